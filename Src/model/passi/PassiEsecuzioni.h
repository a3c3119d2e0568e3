// The steps of the enforcement lists: titles, movable goods, immovable goods,
// cadastral entries, rights. Their lists are the note's own (a list's editor
// changes the note at once): a step says only what the list as a whole lacks.
#pragma once

#include "Passo.h"

class TPassoElencoEsecuzioni : public TPasso {
public:
    // Stato: swTitoli, swBeniMobil, swBeniImmobil, swCatasto or swDiritti.
    explicit TPassoElencoEsecuzioni(TStatoWiz Stato) : FStato(Stato) { }

    TStatoWiz Stato() const override { return FStato; }
    // The numbered parties the list's cells and editors name (creditors, debtors,
    // counterparties), and the immovable goods' dates as an editor shows them.
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override { CompilaRecord(Nota); }
    void CompilaRecord(TRecordNota &Nota) const;

    // The list may not be left empty, and its label says so.
    bool Obbligatorio() const { return FStato == swBeniImmobil || FStato == swDiritti; }
    // The field of the list (the grid) that a refusal names.
    QString CampoElenco() const;

private:
    TStatoWiz FStato;
};
