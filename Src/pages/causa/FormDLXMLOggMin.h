// The subject picker: the ministerial subjects of the note's register as a tree
// (rite, matter, subject) with a search box. Enter never confirms it: it searches
// in the box and does nothing in the tree.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"

class QTreeWidgetItem;
class TKoBitBtn;
class TKoEdit;
class TKoLabel;
class TKoTreeView;
class TRicercaAlbero;

class TFrmDLXMLOggMin : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Opens on the subject with that six-digit code (the first node when none).
    explicit TFrmDLXMLOggMin(const QString &Codice, QWidget *Owner = nullptr);

    // The picker shown modally: the index in GlobOggMin of the chosen subject, or
    // -1 when it was cancelled.
    static int Scegli(const QString &Codice, QWidget *Owner = nullptr);

    TKoTreeView *treeOggMN = nullptr;
    TKoLabel *lbCerca = nullptr;
    TKoEdit *edCerca = nullptr;
    TKoBitBtn *btCerca = nullptr;
    TKoLabel *lbRuolo = nullptr;
    TKoLabel *lbRuoloDes = nullptr;
    TKoLabel *lbMateria = nullptr;
    TKoLabel *lbMateriaDes = nullptr;

    int Risultato = -1;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;
    void treeOggMNChange();

    // The data each node carries.
    static int Indice(const QTreeWidgetItem *N);
    static QString Codice(const QTreeWidgetItem *N);

private:
    void RiempiAlbero(const QString &Codice);
    TRicercaAlbero *FRicerca = nullptr;
};
