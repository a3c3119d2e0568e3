// The office picker: the judicial offices as a tree (region, kind of office,
// office) with a search box. The register page opens it, and so do the pages that
// name another office (degree, resumption, case-specific data). An office missing
// from the list can be added here, and changed or removed later; it is kept in the
// private folder.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/RegoleCausa.h"

class QTreeWidgetItem;
class TKoBitBtn;
class TKoEdit;
class TKoLabel;
class TKoTreeViewXML;
class TRicercaAlbero;

class TFrmDlXMLUffGiud : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Opens on the office Codice (none selected when empty).
    TFrmDlXMLUffGiud(const QString &Codice, const QString &Descrizione, QWidget *Owner = nullptr);

    // The picker shown modally: true and the chosen office when confirmed.
    static bool Scegli(const QString &Codice, const QString &Descrizione, TUfficioScelto &Scelto,
                       QWidget *Owner = nullptr);
    // The code of the chosen office, or empty when the picker was cancelled.
    static QString ScegliCodice(const QString &Codice, QWidget *Owner = nullptr);

    TKoTreeViewXML *treeUffici = nullptr;
    TKoLabel *lbCerca = nullptr;
    TKoEdit *edCerca = nullptr;
    TKoBitBtn *btCerca = nullptr;
    TKoBitBtn *btAggiungi = nullptr;
    TKoBitBtn *btModifica = nullptr;   // enabled on an office the user added
    TKoBitBtn *btRimuovi = nullptr;

    // The results, valid once the picker closed with OK.
    TUfficioScelto Risultato;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    void RiempiTreeView();
    void btCercaClick();
    void btAggiungiClick();
    void btModificaClick();
    void btRimuoviClick();
    // The office node with that code (a node without children), or null.
    QTreeWidgetItem *NodoUfficio(const QString &Codice) const;

private:
    // The user's office of the selected node; false on any other node.
    bool UfficioUtenteSelezionato(TUffGiudEle &U) const;
    void AggiornaBottoniUtente();
    QString FCodice;
    TRicercaAlbero *FRicerca = nullptr;
};
