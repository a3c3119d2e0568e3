// The press register panel of the case-specific page.
#pragma once

#include "Src/model/FormDlGenericNIRDati.h"

#include <QWidget>

class TPannelloPeriodici : public QWidget {
    Q_OBJECT
public:
    explicit TPannelloPeriodici(QWidget *Parent);

    void Imposta(const TDatiSpecCausa4 &D);
    TDatiSpecCausa4 Dati() const;
    bool Convalida();
    void Impegna();
    QWidget *PrimoCampo() const;

private:
    TDatiSpecCausa4 FDati;
};
