// The parties' book as a picker: the parties kept, narrowed as the user types a
// name or a codice fiscale; Enter takes the party chosen.
#pragma once

#include "Src/model/RubricaParti.h"
#include "Src/scelte/FormDlSceltaLuogo.h"

class TFrmDlRubricaParti : public TFrmDlSceltaLuogo {
    Q_OBJECT
public:
    TFrmDlRubricaParti(QWidget *Owner, const TRubricaParti &Rubrica);

    // After confirmation: the position of the chosen party in the book.
    int Scelta() const;

protected:
    int NumVoci() const override;
    QString Nome(int Voce) const override;
    QString Colonna(int Voce, int Colonna) const override;
    bool Trovata(int Voce, const QString &Filtro) const override;

private:
    const TRubricaParti &FRubrica;
};
