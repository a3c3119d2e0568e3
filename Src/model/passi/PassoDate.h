// The step of the dates, payment and court-fee page.
#pragma once

#include "Passo.h"
#include "Src/model/RegoleDate.h"

#include <optional>

class TPassoDateVersamento : public TPasso {
public:
    TStatoWiz Stato() const override { return swDateEstremiVersamento; }
    // The page created from the note and shown (Attiva).
    void Semina() override;
    TRifiuti Valida() const override;
    // Keeps a payment reference only for "Versato".
    void Conferma(TRecordNota &Nota) override;

    // The showing of the page for the register, act and subject of the model:
    // the view, the fee reset or brought among the options offered, and which fee
    // controls the option leaves enabled.
    void Attiva();
    // The fee that follows a new value of the case by itself; the notice the page
    // shows under the amount, none when there is nothing to say.
    std::optional<QString> SeguiValore();
    // The question a changed value of the case asks on "Avanti" about a fee the
    // user chose; none when there is nothing to ask.
    std::optional<QString> DomandaValore() const;
    // The answer: "Sì" takes the new band's fee (a fee to recalculate stays as it
    // is), "No" keeps the fee. False when the page must stay for the calculator;
    // Avviso the notice the page then shows.
    bool RispostaValore(bool Si, QString &Avviso);
    // The user chose an option: an exempt one has no amount and nothing "a debito".
    void ScegliOpzione();
    // The calculator's amount for kind TipoScaglioni (-1: not from the bands): the
    // fee now goes with the value the calculator was given.
    void PrendiCalcolo(Currency Importo, int TipoScaglioni);

    TRecordDateVersamento Record;
    TMemoriaDate Memoria;
    TVistaDate Vista;
    // Before any option is applied every fee control is enabled.
    TAbilitazioniContribUni Abilitazioni{true, true, true, true};
};
