// The degree step: the earlier stage of a case that is not an ordinary first-degree
// act. The act's degree says which of the three groups of values is asked (an
// appeal, an opposition to an injunction, a trial on the merits after a
// precautionary proceeding); the register says whether the decree's date is.
#pragma once

#include "Passo.h"
#include "Src/model/NIRTipi.h"

// What the page shows for the act's degree.
struct TVistaGrado {
    bool Appello = false;                   // pnDatiAppello
    bool OpposizioneDecreto = false;        // pnDatiOpposDecrIng
    bool MeritoCautelare = false;           // pnDatiGiudizioMerito
    bool DataDecretoObbligatoria = false;   // the decree's date label maroon
    QString Titolo;                         // the window's title
};

// A year is valid when it has exactly four characters.
bool AnnoValido(const QString &Anno);

class TPassoGrado : public TPasso {
public:
    // What the step is shown for: read from the note at every showing, since an
    // earlier page may have changed it.
    struct TContesto {
        TGradoAtto Grado = TGradoAtto::Nessuno;
        bool GDP = false;
    };

    TStatoWiz Stato() const override { return swGradoProcedimento; }
    void Semina() override;
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &Nota) override;

    // The context from the note in the model; the values stay.
    void Attiva();
    TVistaGrado Vista() const;

    TRecordGradoProcedimento Record;
    TContesto Contesto;
};
