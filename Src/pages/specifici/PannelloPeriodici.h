// The panel of a periodical entered in the register of the press: title, seat,
// place of publication, publisher, responsible editor, and its periodicity lines
// (one or more), each edited in TFrmDlNIRPeriodico.
#pragma once

#include "PannelloSpecifico.h"
#include "Src/pages/ListaWizard.h"
#include "Src/model/FormDlGenericNIRDati.h"

#include <QWidget>

class TKoEdit;
class TKoLabel;

// A refused rule of a panel: the message, then the focus on Campo. Answers false.
bool RifiutaCampo(const QString &Messaggio, QWidget *Campo);

class TPannelloPeriodici : public QWidget, public TPannelloSpecifico {
    Q_OBJECT
public:
    explicit TPannelloPeriodici(QWidget *Parent);

    TKoEdit *edPeriodTitolo = nullptr;
    TKoEdit *edPeriodSede = nullptr;
    TKoEdit *edPeriodLocPub = nullptr;
    TKoEdit *edPeriodCognomeEditor = nullptr;
    TKoEdit *edPeriodNomeEditor = nullptr;
    TKoEdit *edPeriodCognomeDirResp = nullptr;
    TKoEdit *edPeriodNomeDirResp = nullptr;
    TKoLabel *lbPeriod = nullptr;
    TListaWizard *Lista = nullptr;   // the grid grPeriod and its buttons
    TKoStringGrid *grPeriod = nullptr;

    // Controls and working list from D.
    void Imposta(const TDatiSpecCausa4 &D);
    TDatiSpecCausa4 Dati() const;
    // The step's rules of the panel in order; the first refused shows its message,
    // takes the focus to its field and answers false.
    bool Convalida();
    // The confirmed data become the note's.
    void Impegna();
    QWidget *PrimoCampo() const override;

    QWidget *Widget() override { return this; }
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override { Imposta(R.Causa4); }
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override { R.Causa4 = Dati(); }
    void MostraRifiuto(TFrmGenericDialog &Pagina, const TRifiuto &R) override;

private:
    TArPeriodico FRighe;
    TElencoModello<TPeriodico> FElenco{FRighe};
};
