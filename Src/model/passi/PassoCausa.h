// The steps of the pages of the case: register and office, introductory act,
// subject, and the summary that names the note.
#pragma once

#include "Passo.h"
#include "Src/model/RegoleCausa.h"

class TPassoSelezioneSistema : public TPasso {
public:
    TStatoWiz Stato() const override { return swSelezioneSistema; }
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;

    int Indice = 0;       // the register's item
    QString CodUfficio;   // the office chosen (the picker stores it in the note at once)
    // A reopened note keeps its register.
    bool SistemaAbilitato = true;
};

class TPassoEstremiAtto : public TPasso {
public:
    TStatoWiz Stato() const override { return swEstremiAtto; }
    void Semina() override { Scelta = SceltaAttoDaModello(); }
    TRifiuti Valida() const override { return {}; }
    void Conferma(TRecordNota &Nota) override;
    // How the page looks in the note's register.
    TConfigAtto Vista() const { return ConfigAttoPerSistema(gNIRSistema); }

    TSceltaAtto Scelta;
};

class TPassoOggetto : public TPasso {
public:
    TStatoWiz Stato() const override { return swOggetto; }
    void Semina() override { Record = RecordOggettoDaModello(); }
    // Reads the register's list of subjects (RiempiOggMin).
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;

    TRecordOggetto Record;
};

class TPassoRiepilogo : public TPasso {
public:
    TStatoWiz Stato() const override { return swRiepilogo; }
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;

    QString Nome;
    // No name is asked when nothing is saved; a reopened note keeps its own.
    bool NomeVisibile = true;
    bool NomeAbilitato = true;
    bool NoDithering = false;
};
