// The resumption step: a case taken up again after a judgment of the Court of
// Cassation. The justice of the peace asks for the case to resume and its office
// of origin; every other register for the judgment, the first-degree case, the
// petition and the office of the quashed case.
#pragma once

#include "Passo.h"

// What the page shows for the note's register.
struct TVistaRiassunzione {
    bool Cassazione = false;   // pnDatiRiassunzione
    bool GDP = false;          // pnDatiRiassunzioneGDP
    QString Titolo;
};

class TPassoRiassunzione : public TPasso {
public:
    TStatoWiz Stato() const override { return swDatiRiassunzione; }
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;

    // The register from the note in the model (at every showing); the values stay.
    void Attiva();
    TVistaRiassunzione Vista() const;

    TRecordDatiRiassunzione Record;
    bool GDP = false;
};
