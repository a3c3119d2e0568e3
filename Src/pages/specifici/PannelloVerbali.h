// The sanction records panel of the case-specific page.
#pragma once

#include "Src/model/FormDlGenericNIRDati.h"

#include <QWidget>

class TPannelloVerbali : public QWidget {
    Q_OBJECT
public:
    explicit TPannelloVerbali(QWidget *Parent);

    void Imposta(const TDatiSpecCausa12 &D);
    TDatiSpecCausa12 Dati() const;
    bool Convalida();
    void Impegna();
    QWidget *PrimoCampo() const;

private:
    TDatiSpecCausa12 FDati;
};
