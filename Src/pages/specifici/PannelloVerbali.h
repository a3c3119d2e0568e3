// The panel of an opposition to administrative sanctions before the justice of the
// peace: the tree of the contested records, standing by themselves or covered by a
// tax bill or a prefect's order, with the buttons that edit it.
#pragma once

#include "PannelloSpecifico.h"
#include "Src/model/FormDlGenericNIRDati.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class TKoBitBtn;

class TPannelloVerbali : public QWidget, public TPannelloSpecifico {
    Q_OBJECT
public:
    explicit TPannelloVerbali(QWidget *Parent);

    QTreeWidget *treeVerbaliOSA = nullptr;
    TKoBitBtn *btVerbaleOSANuovo = nullptr;
    TKoBitBtn *btVerbaleOSAVaria = nullptr;
    TKoBitBtn *btVerbaleOSAElimina = nullptr;
    TKoBitBtn *btVerbaleOSAAddCartella = nullptr;
    TKoBitBtn *btVerbaleOSAAddOrdPrefetto = nullptr;

    void Imposta(const TDatiSpecCausa12 &D);
    TDatiSpecCausa12 Dati() const;
    // The step's rule of the panel: the first bill or order that covers no record
    // is selected, its message shown, and the answer is false.
    bool Convalida();
    void Impegna();
    QWidget *PrimoCampo() const override;

    QWidget *Widget() override { return this; }
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override { Imposta(R.Causa12); }
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override { R.Causa12 = Dati(); }
    void MostraRifiuto(TFrmGenericDialog &Pagina, const TRifiuto &R) override;

    // The caption of a record's node.
    static QString DescrizioneVerbale(const TVerbaleOSA &V);

    // The buttons' actions, each on the selected node; the tree has the focus after.
    void EditingVerbaleOSA();
    void EditingVerbaleOSACartella();
    void EditingVerbaleOSAOrdPrefetto();
    void btVerbaleOSAVariaClick();
    void btVerbaleOSAEliminaClick();

protected:
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    // What a node shows: the root, a record of a list, a bill or an order. A
    // record's list is that of the records standing by themselves (Gruppo 'L'),
    // or that of bill or order IdxGruppo (Gruppo 'C' or 'O').
    struct TNodo {
        QChar Tipo = u'R';   // 'R' root, 'V' record, 'C' bill, 'O' order
        QChar Gruppo = u'L';
        int IdxGruppo = -1;
        int Indice = -1;
    };
    static TNodo NodoDi(const QTreeWidgetItem *I);
    TNodo NodoSelezionato() const;
    TArVerbaleOSA &Verbali(QChar Gruppo, int IdxGruppo);
    TArCartellaOSA &Gruppi(QChar Tipo);
    // The line above the record dialog: the bill or order it belongs to.
    QString MessaggioGruppo(QChar Gruppo, int IdxGruppo) const;
    // The tree rebuilt from the data, Selezione selected (the root when it is gone).
    void Ricostruisci(const TNodo &Selezione);
    void NuovoGruppo(QChar Tipo);
    bool EditaNumero(QChar Tipo, QChar Modo, QString &Numero);
    void Fine();
    bool Rifiuta(const TRifiuto &R);

    TDatiSpecCausa12 FDati;
};
