// The panel of an opposition under art. 615 of the code of civil procedure before
// the justice of the peace: the plain list of the tax bills opposed.
#pragma once

#include "PannelloSpecifico.h"
#include "Src/pages/ListaWizard.h"
#include "Src/model/FormDlGenericNIRDati.h"

#include <QWidget>

class TKoLabel;

class TPannelloCartelle615 : public QWidget, public TPannelloSpecifico {
    Q_OBJECT
public:
    explicit TPannelloCartelle615(QWidget *Parent);

    TKoLabel *lbCartelle = nullptr;
    TListaWizard *Lista = nullptr;   // the grid grCartelleOSA and its buttons
    TKoStringGrid *grCartelleOSA = nullptr;

    void Imposta(const TDatiSpecExArt615 &D);
    TDatiSpecExArt615 Dati() const;
    // The list may be empty: nothing to refuse.
    bool Convalida();
    void Impegna();
    QWidget *PrimoCampo() const override;

    QWidget *Widget() override { return this; }
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override { Imposta(R.ExArt615); }
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override { R.ExArt615 = Dati(); }

private:
    QStringList FCartelle;
    TElencoModello<QString> FElenco{FCartelle};
};
