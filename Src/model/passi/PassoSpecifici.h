// The case-specific step: the data some subjects require, one kind per note (the
// related case, the eviction, the marriage, the injunction, the succession, ...),
// chosen from the subject, the degree and the register each time the page is
// shown. The step holds the values of every kind, so that what was typed for a
// kind stays when an earlier page changes the subject and back; only the kind
// shown is checked and, where the note keeps it, confirmed into the note.
#pragma once

#include "Passo.h"
#include "Src/model/NIRTipi.h"

#include <optional>

// What the page shows for the note's kind.
struct TVistaSpecifici {
    TTipoDatiAggiuntivi Tipo = daNessuno;   // the panel shown, none for daNessuno
    QString Titolo;                         // lbTitolo
    bool TipoDivorzio = false;              // lbTipoDivorzio and edTipoDivorzio
    bool Dettaglio = false;                 // lbDettaglio_PN3 and grDettaglio_PN3
};

// A code the user is asked to keep when it does not check: a question, never a
// refusal, asked once every rule of the page has passed.
struct TCodiceDaConfermare {
    QString Campo;
    QString Codice;
    bool OPartitaIva = false;   // a code beginning with a digit is a VAT number
};

// The rules of the press panel, in the order of its fields.
TRifiuti RifiutiPeriodici(const TDatiSpecCausa4 &D);
// Every bill, then every order, must cover at least one record.
TRifiuti RifiutiVerbali(const TDatiSpecCausa12 &D);
// The first bill ('C') or order ('O') that covers no record, as its type and
// index; nullopt when there is none.
std::optional<std::pair<QChar, int>> GruppoSenzaVerbali(const TDatiSpecCausa12 &D);
// "Cartella Nr. " or "Ordinanza Prefettizia Nr. ": the caption of a group.
QString NomeGruppoVerbali(QChar Tipo);

class TPassoSpecifici : public TPasso {
public:
    struct TContesto {
        TTipoDatiAggiuntivi Tipo = daNessuno;
        bool GDP = false;
    };

    TStatoWiz Stato() const override { return swDatiSpecificiCausa; }
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;

    // The kind, the divorce list and the register from the note in the model, read
    // at every showing; the values stay.
    void Attiva();
    TVistaSpecifici Vista() const;
    std::optional<TCodiceDaConfermare> CodiceDaConfermare() const;

    // The record as the outputs take it: a code box's blanks around it are no part
    // of the code.
    static TRecordDatiSpecificiCausa RecordConfermato(TRecordDatiSpecificiCausa R);

    TRecordDatiSpecificiCausa Record;
    TContesto Contesto;
};
