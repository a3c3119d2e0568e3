/*
 * A picker dialog that shows GlobUffGiud as a three-level tree (group, sub-group, office) with a
 * search box. FCodice names the office to select after each rebuild of the tree. The add, change
 * and remove buttons go through TFrmDlUfficioUtente or RimuoviUfficioUtente and then rebuild the
 * tree. User offices carry a tag, so the change and remove buttons are enabled only on them.
 * ValidateInput requires an office leaf, CommitChanges copies it into Risultato, and Scegli and
 * ScegliCodice run the dialog modally.
 */
#include "FormDlXMLUffGiud.h"

#include "FormDlUfficioUtente.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoTreeViewXML.h"
#include "RicercaAlbero.h"
#include "Src/refdata/UfficiUtente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTreeWidgetItemIterator>

namespace {

// The tag of nodes for offices the user added; every other node has tag 0.
constexpr int TagUfficioUtente = 1;

// An empty caption is shown as <Altro>.
QString OAltro(const QString &Caption) { return Caption.isEmpty() ? QStringLiteral("<Altro>") : Caption; }

}   // namespace

TFrmDlXMLUffGiud::TFrmDlXMLUffGiud(const QString &Codice, const QString &Descrizione, QWidget *Owner)
    : TFrmGenericDialog(Owner), FCodice(Codice.trimmed())
{
    Q_UNUSED(Descrizione);   // the picker starts from the code; the name comes from the table
    setWindowTitle(QStringLiteral("Uffici Giudiziari"));
    resize(520, 460);
    // Choosing a node changes no input control: the choice is confirmed all the same.
    AlwaysCommit = true;

    auto *G = new QGridLayout(Corpo());
    G->setContentsMargins(0, 0, 0, 0);
    treeUffici = new TKoTreeViewXML(Corpo());
    treeUffici->setAccessibleName(QStringLiteral("Uffici Giudiziari"));
    lbCerca = new TKoLabel(QStringLiteral("Ce&rca"), Corpo());
    edCerca = new TKoEdit(Corpo());
    lbCerca->setBuddy(edCerca);
    btCerca = new TKoBitBtn(QStringLiteral("C&erca"), Corpo());
    btCerca->setAutoDefault(false);
    btAggiungi = new TKoBitBtn(QStringLiteral("A&ggiungi ufficio..."), Corpo());
    btAggiungi->setAutoDefault(false);
    btAggiungi->setToolTip(QStringLiteral("Aggiunge all'elenco un ufficio che manca"));
    btModifica = new TKoBitBtn(QStringLiteral("&Varia ufficio..."), Corpo());
    btModifica->setAutoDefault(false);
    btModifica->setToolTip(QStringLiteral("Cambia la denominazione o il gruppo di un ufficio aggiunto"));
    btRimuovi = new TKoBitBtn(QStringLiteral("E&limina ufficio"), Corpo());
    btRimuovi->setAutoDefault(false);
    btRimuovi->setToolTip(QStringLiteral("Toglie dall'elenco un ufficio aggiunto"));
    G->addWidget(treeUffici, 0, 0, 1, 3);
    G->addWidget(lbCerca, 1, 0);
    G->addWidget(edCerca, 1, 1);
    G->addWidget(btCerca, 1, 2);
    auto *Uffici = new QHBoxLayout;
    Uffici->addStretch(1);
    Uffici->addWidget(btAggiungi);
    Uffici->addWidget(btModifica);
    Uffici->addWidget(btRimuovi);
    G->addLayout(Uffici, 2, 0, 1, 3);
    G->setColumnStretch(1, 1);
    setTabOrder(treeUffici, edCerca);
    setTabOrder(edCerca, btCerca);
    setTabOrder(btCerca, btAggiungi);
    setTabOrder(btAggiungi, btModifica);
    setTabOrder(btModifica, btRimuovi);

    // The search object works on the search box, its button, the tree and the base dialog's
    // confirm button.
    FRicerca = new TRicercaAlbero(edCerca, btCerca, treeUffici, btConferma, true);
    connect(btAggiungi, &QPushButton::clicked, this, [this] { btAggiungiClick(); });
    connect(btModifica, &QPushButton::clicked, this, [this] { btModificaClick(); });
    connect(btRimuovi, &QPushButton::clicked, this, [this] { btRimuoviClick(); });
    // The change and remove buttons follow the current node.
    connect(treeUffici, &QTreeWidget::currentItemChanged, this, [this] { AggiornaBottoniUtente(); });

    Clessidra(true);
    RiempiTreeView();
    AggiornaBottoniUtente();
    Clessidra(false);
}

bool TFrmDlXMLUffGiud::Scegli(const QString &Codice, const QString &Descrizione, TUfficioScelto &Scelto,
                              QWidget *Owner)
{
    TFrmDlXMLUffGiud D(Codice, Descrizione, Owner);
    if (D.exec() != QDialog::Accepted) return false;
    Scelto = D.Risultato;
    return true;
}

QString TFrmDlXMLUffGiud::ScegliCodice(const QString &Codice, QWidget *Owner)
{
    TUfficioScelto S;
    return Scegli(Codice, QString(), S, Owner) ? S.Codice : QString();
}

void TFrmDlXMLUffGiud::RiempiTreeView()
{
    // The whole tree is cleared first, so a rebuild after an add, change or remove shows
    // GlobUffGiud as it is now.
    CancellaFigliTreeXML(treeUffici, nullptr);
    treeUffici->setUpdatesEnabled(false);
    QString Gruppo, Sottogruppo, UltimoCodice;
    QTreeWidgetItem *NodoGruppo = nullptr;
    QTreeWidgetItem *NodoSottogruppo = nullptr;
    for (const TUffGiudEle &U : GlobUffGiud) {
        // A group node opens whenever CodGruppo changes from the previous office's, so the order
        // of GlobUffGiud decides the shape of the tree.
        if (!NodoGruppo || U.CodGruppo != Gruppo) {
            Gruppo = U.CodGruppo;
            NodoGruppo = treeUffici->AddNodo(nullptr, 0, Gruppo, OAltro(U.DesGruppo));
            // A new group opens its own sub-groups, also when its first one has the
            // caption the previous group ended with.
            NodoSottogruppo = nullptr;
        }
        // Sub-group nodes carry an empty code and are opened when the caption changes within the
        // group.
        if (!NodoSottogruppo || U.DesSottogruppo != Sottogruppo) {
            Sottogruppo = U.DesSottogruppo;
            NodoSottogruppo = treeUffici->AddNodo(NodoGruppo, 0, QString(), OAltro(Sottogruppo));
        }
        // An office is added only when its code differs from the previous office's, so a run of
        // equal codes gives one node.
        if (U.CodUfficio != UltimoCodice) {
            UltimoCodice = U.CodUfficio;
            // The node gets the trimmed code, which is what NodoUfficio and CommitChanges compare
            // and return.
            QTreeWidgetItem *N = treeUffici->AddNodo(NodoSottogruppo, U.Utente ? TagUfficioUtente : 0,
                                                     U.CodUfficio.trimmed(), U.DesUfficio);
            N->setToolTip(0,
                          U.Utente ? U.DesUfficio + QStringLiteral(" (aggiunto dall'utente, codice ")
                                  + U.CodUfficio + QLatin1Char(')')
                                   : U.DesUfficio);
        }
    }
    treeUffici->setUpdatesEnabled(true);

    // An empty FCodice leaves nothing selected.
    if (FCodice.isEmpty()) return;
    QTreeWidgetItem *N = NodoUfficio(FCodice);
    // A code that is not found selects the first group instead.
    if (!N) N = treeUffici->topLevelItem(0);
    SelezionaNodo(treeUffici, N);
}

QTreeWidgetItem *TFrmDlXMLUffGiud::NodoUfficio(const QString &Codice) const
{
    // NoChildren visits only leaves, including sub-groups with no offices, whose code is empty;
    // the first matching code wins.
    for (QTreeWidgetItemIterator It(treeUffici, QTreeWidgetItemIterator::NoChildren); *It; ++It) {
        TDataNodeXML D;
        if (DatiNodo(*It, D) && D.Codice == Codice) return *It;
    }
    return nullptr;
}

void TFrmDlXMLUffGiud::btCercaClick() { FRicerca->Cerca(); }

void TFrmDlXMLUffGiud::btAggiungiClick()
{
    // The new office goes, unless the user says otherwise, where the selection is.
    QString CodGruppo, Sottogruppo;
    // The group code comes from the root. The sub-group is the parent when an office is selected,
    // or the node itself when a sub-group is; a top-level node gives no sub-group.
    if (QTreeWidgetItem *N = treeUffici->currentItem()) {
        QTreeWidgetItem *Radice = N;
        while (Radice->parent())
            Radice = Radice->parent();
        TDataNodeXML D;
        if (DatiNodo(Radice, D)) CodGruppo = D.Codice;
        QTreeWidgetItem *Secondo = N->parent() ? (N->parent()->parent() ? N->parent() : N) : nullptr;
        if (Secondo && DatiNodo(Secondo, D)) Sottogruppo = D.Caption;
    }
    const QString Codice = TFrmDlUfficioUtente::Aggiungi(CodGruppo, Sottogruppo, this);
    // An empty code means the add was cancelled; otherwise FCodice makes the rebuild select the
    // new office.
    if (Codice.isEmpty()) return;
    FCodice = Codice;
    RiempiTreeView();
    treeUffici->setFocus();
}

bool TFrmDlXMLUffGiud::UfficioUtenteSelezionato(TUffGiudEle &U) const
{
    TDataNodeXML D;
    // Both the tag and GlobUffGiud must agree that the node is a user office; a node no longer in
    // the list gives false.
    if (!DatiNodo(treeUffici->currentItem(), D) || D.Tag != TagUfficioUtente) return false;
    const int I = TrovaUfficio(D.Codice);
    if (I < 0 || !GlobUffGiud[I].Utente) return false;
    U = GlobUffGiud[I];
    return true;
}

void TFrmDlXMLUffGiud::AggiornaBottoniUtente()
{
    TUffGiudEle U;
    const bool Utente = UfficioUtenteSelezionato(U);
    btModifica->setEnabled(Utente);
    btRimuovi->setEnabled(Utente);
}

void TFrmDlXMLUffGiud::btModificaClick()
{
    TUffGiudEle U;
    if (!UfficioUtenteSelezionato(U) || !TFrmDlUfficioUtente::Modifica(U, this)) return;
    // The code does not change, so the rebuild selects the same office with its new name or group.
    FCodice = U.CodUfficio;
    RiempiTreeView();
    treeUffici->setFocus();
}

void TFrmDlXMLUffGiud::btRimuoviClick()
{
    TUffGiudEle U;
    if (!UfficioUtenteSelezionato(U)) return;
    const int R = Msg2(QStringLiteral("Eliminare dall'elenco l'ufficio ") + U.DesUfficio
                           + QStringLiteral(" (codice ") + U.CodUfficio
                           + QStringLiteral(")?\r\nLe note già salvate con questo ufficio ne "
                                            "conservano il codice."),
                       QStringLiteral("Sì"), QStringLiteral("No"), 2, 2);
    // Any answer but the first button cancels the removal.
    if (R != 1) return;
    try {
        RimuoviUfficioUtente(FileUfficiUtente(), U.CodUfficio);
    } catch (const EKoError &E) {
        // On a failed removal the tree is left as it was.
        ShowMessageNoWait(E.Messaggio());
        return;
    }
    // The selection goes to the sub-group the office was in.
    FCodice.clear();
    // The captions are read before the rebuild deletes the items. After it, the group is matched
    // by caption, and the last child with the sub-group caption is selected, or else the group
    // itself; if no group matches, nothing is selected.
    QTreeWidgetItem *Padre = treeUffici->currentItem() ? treeUffici->currentItem()->parent() : nullptr;
    const QString Gruppo = Padre && Padre->parent() ? Padre->parent()->text(0) : QString();
    const QString Sottogruppo = Padre ? Padre->text(0) : QString();
    RiempiTreeView();
    for (int I = 0; I < treeUffici->topLevelItemCount(); ++I) {
        QTreeWidgetItem *G = treeUffici->topLevelItem(I);
        if (G->text(0) != Gruppo) continue;
        QTreeWidgetItem *Scelto = G;
        for (int J = 0; J < G->childCount(); ++J)
            if (G->child(J)->text(0) == Sottogruppo) Scelto = G->child(J);
        SelezionaNodo(treeUffici, Scelto);
        break;
    }
    // The new selection is not a user office, so the buttons are refreshed.
    AggiornaBottoniUtente();
    treeUffici->setFocus();
}

void TFrmDlXMLUffGiud::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    // Only a leaf is accepted, not a group or sub-group node.
    if (!FogliaSelezionata(treeUffici))
        Rifiuta(QStringLiteral("Selezionare uno degli uffici elencati"), treeUffici);
}

void TFrmDlXMLUffGiud::CommitChanges()
{
    TDataNodeXML D;
    // With an empty tree or a node without data, Risultato is left as it was; otherwise it is
    // reset and filled, with DesMaiuscolo as the upper-case name.
    if (treeUffici->topLevelItemCount() == 0 || !DatiNodo(treeUffici->currentItem(), D)) return;
    Risultato = TUfficioScelto{};
    Risultato.Codice = D.Codice.trimmed();
    Risultato.Descrizione = D.Caption.trimmed();
    Risultato.DesMaiuscolo = Risultato.Descrizione.toUpper();
}
