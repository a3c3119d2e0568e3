// The tax bills panel (opposition under art. 615) of the case-specific page.
#pragma once

#include "Src/model/FormDlGenericNIRDati.h"

#include <QWidget>

class TPannelloCartelle615 : public QWidget {
    Q_OBJECT
public:
    explicit TPannelloCartelle615(QWidget *Parent);

    void Imposta(const TDatiSpecExArt615 &D);
    TDatiSpecExArt615 Dati() const;
    bool Convalida();
    void Impegna();
    QWidget *PrimoCampo() const;

private:
    TDatiSpecExArt615 FDati;
};
