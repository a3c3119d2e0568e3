// The steps of an insolvency note: the proceedings, the debtor and the creditor.
#pragma once

#include "Passo.h"

// The proceedings: registration type, debt value, petitioning party, court fee.
class TPassoDatiConcorsuali : public TPasso {
public:
    TRecordDatiConcorsuali Record;
    Currency ValoreDebito;

    // The amount of the fee is typed only for "Euro".
    struct TVista {
        bool Importo = false;
    };
    TVista Vista() const;

    TStatoWiz Stato() const override { return swConcorsuali; }
    void Semina() override;
    TRifiuti Valida() const override { return {}; }
    void Conferma(TRecordNota &Nota) override;
    void ConfermaNelModello() const;
    void CompilaRecord(TRecordNota &Nota) const;
};

// The debtor: a company or a sole trader, with its codes.
class TPassoDebitoreAPC : public TPasso {
public:
    TDebitoreAPC Valori;

    struct TVista {
        bool RagioneSociale = false;   // a company: its legal form
        bool Persona = true;           // surname and name
        bool PersonaObbligatoria = false;
    };
    TVista Vista() const;
    TRecordDebitoreAPC Record() const;

    TStatoWiz Stato() const override { return swDebitoreAPC; }
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;
    void ConfermaNelModello() const;
    void CompilaRecord(TRecordNota &Nota) const;
};

// The petitioning creditor: category, subcategory and the person or body.
class TPassoCreditoreAPC : public TPasso {
public:
    TCreditoreAPC Valori;

    struct TVista {
        bool Persona = false;   // name and birth data
    };
    TVista Vista() const;
    TRecordCreditoreAPC Record() const;

    TStatoWiz Stato() const override { return swCreditoreAPC; }
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;
    void ConfermaNelModello() const;
    void CompilaRecord(TRecordNota &Nota) const;
};
