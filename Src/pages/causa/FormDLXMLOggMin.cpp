/*
 * Dialog that builds a three-level tree (rite, matter, subject) from GlobOggMin. RiempiAlbero
 * walks GlobOggMin in order and splits each CodOggMT with ParseCodOggMT. It opens a new node
 * whenever a code differs from the previous entry's code, so only consecutive entries share a
 * group node. Subject nodes carry their GlobOggMin index and code. ValidateInput refuses anything
 * but a leaf, CommitChanges stores the current node's index in Risultato, and Scegli returns that
 * index only when the dialog is accepted. treeOggMNChange keeps the rite and matter labels in step
 * with the current node.
 */
#include "FormDLXMLOggMin.h"

#include "Ctrls/KoAccessibile.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoTreeView.h"
#include "Src/pages/RicercaAlbero.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLib.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTreeWidgetItemIterator>

namespace {

// The item data roles that Nodo writes and that Indice and Codice read back.
constexpr int RuoloIndice = Qt::UserRole;
constexpr int RuoloCodice = Qt::UserRole + 1;

QTreeWidgetItem *Nodo(QTreeWidget *Albero, QTreeWidgetItem *Padre, int Indice, const QString &Codice,
                      const QString &Caption)
{
    auto *N = Padre ? new QTreeWidgetItem(Padre) : new QTreeWidgetItem(Albero);
    // Each text is padded with spaces, for example " C - D " for code C and caption D. Contiene
    // trims texts, so the search ignores the padding.
    N->setText(0, QLatin1Char(' ') + Codice + QStringLiteral(" - ") + Caption + QLatin1Char(' '));
    // Rite and matter nodes get index 0, the same as the first subject; only FogliaSelezionata
    // tells them apart.
    N->setData(0, RuoloIndice, Indice);
    N->setData(0, RuoloCodice, Codice);
    return N;
}

}   // namespace

TFrmDLXMLOggMin::TFrmDLXMLOggMin(const QString &Codice, QWidget *Owner) : TFrmGenericDialog(Owner)
{
    setWindowTitle(QStringLiteral("Oggetti ministeriali della pratica"));
    resize(640, 500);
    AlwaysCommit = true;
    // Enter never confirms: the user picks a subject and then presses "Conferma".
    for (TKoBitBtn *B : {btConferma, btAnnulla})
        B->setAutoDefault(false);
    btConferma->setDefault(false);

    treeOggMN = new TKoTreeView(Corpo());
    treeOggMN->AllowRootCollapse = true;
    treeOggMN->setAccessibleName(QStringLiteral("Oggetti ministeriali"));
    // The selection stays visible when the focus moves to the search box.
    QPalette P = treeOggMN->palette();
    // The active highlight colours are copied into the inactive group, so the selection looks the
    // same whether or not the tree has focus.
    P.setColor(QPalette::Inactive, QPalette::Highlight, P.color(QPalette::Active, QPalette::Highlight));
    P.setColor(QPalette::Inactive, QPalette::HighlightedText,
               P.color(QPalette::Active, QPalette::HighlightedText));
    treeOggMN->setPalette(P);
    // Long subjects are read whole, scrolling sideways, never cut short.
    treeOggMN->setUniformRowHeights(true);
    treeOggMN->header()->setStretchLastSection(false);
    // The column is sized to its contents and no longer stretched, so long texts widen it and the
    // tree scrolls sideways.
    treeOggMN->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lbCerca = new TKoLabel(QStringLiteral("Ce&rca"), Corpo());
    edCerca = new TKoEdit(Corpo());
    lbCerca->setBuddy(edCerca);
    btCerca = new TKoBitBtn(QStringLiteral("C&erca"), Corpo());
    btCerca->setAutoDefault(false);
    lbRuolo = new TKoLabel(QStringLiteral("Ruolo"), Corpo());
    lbRuoloDes = new TKoLabel(Corpo());
    lbMateria = new TKoLabel(QStringLiteral("Materia"), Corpo());
    lbMateriaDes = new TKoLabel(Corpo());
    for (TKoLabel *L : {lbRuoloDes, lbMateriaDes}) {
        L->setWordWrap(true);
        L->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    auto *G = new QGridLayout(Corpo());
    G->setContentsMargins(0, 0, 0, 0);
    G->addWidget(treeOggMN, 0, 0, 1, 3);
    G->addWidget(lbCerca, 1, 0);
    G->addWidget(edCerca, 1, 1);
    G->addWidget(btCerca, 1, 2);
    G->addWidget(lbRuolo, 2, 0);
    G->addWidget(lbRuoloDes, 2, 1, 1, 2);
    G->addWidget(lbMateria, 3, 0);
    G->addWidget(lbMateriaDes, 3, 1, 1, 2);
    G->setColumnStretch(1, 1);
    G->setRowStretch(0, 1);
    // Tab goes from the tree to the search box and then to the search button.
    setTabOrder(treeOggMN, edCerca);
    setTabOrder(edCerca, btCerca);

    // With Predefinito false, btConferma is never made the default again when the search box loses
    // focus.
    FRicerca = new TRicercaAlbero(edCerca, btCerca, treeOggMN, btConferma, false);
    connect(treeOggMN, &QTreeWidget::currentItemChanged, this, [this] { treeOggMNChange(); });

    // ---- FormCreate
    Risultato = -1;
    Clessidra(true);
    RiempiAlbero(Codice);
    Clessidra(false);
}

int TFrmDLXMLOggMin::Scegli(const QString &Codice, QWidget *Owner)
{
    TFrmDLXMLOggMin D(Codice, Owner);
    // Risultato is read only when the dialog is accepted; any other outcome answers -1.
    return D.exec() == QDialog::Accepted ? D.Risultato : -1;
}

int TFrmDLXMLOggMin::Indice(const QTreeWidgetItem *N) { return N ? N->data(0, RuoloIndice).toInt() : -1; }
QString TFrmDLXMLOggMin::Codice(const QTreeWidgetItem *N)
{
    return N ? N->data(0, RuoloCodice).toString() : QString();
}

void TFrmDLXMLOggMin::RiempiAlbero(const QString &CodiceScelto)
{
    treeOggMN->clear();
    // Updates are off during the bulk insertion and come back on before the selection, so
    // SelezionaNodo lays out and scrolls a tree that is painting.
    treeOggMN->setUpdatesEnabled(false);
    QString Rito, Materia, Codice;
    QTreeWidgetItem *NodoRito = nullptr;
    QTreeWidgetItem *NodoMateria = nullptr;
    QTreeWidgetItem *Scelto = nullptr;
    for (qsizetype I = 0; I < GlobOggMin.size(); ++I) {
        const TOggMinEle &O = GlobOggMin[I];
        QString R, M, C;
        ParseCodOggMT(O.CodOggMT, R, M, C);
        // The null check opens the first rite even though Rito starts out empty.
        if (!NodoRito || R != Rito) {
            Rito = R;
            NodoRito = Nodo(treeOggMN, nullptr, 0, R, O.DesRuolo);
            // A new rite opens its own matters, also when the first one repeats
            // the number the previous rite ended with.
            NodoMateria = nullptr;
        }
        if (!NodoMateria || M != Materia) {
            Materia = M;
            NodoMateria = Nodo(treeOggMN, NodoRito, 0, M, O.DesMateria);
        }
        if (C != Codice) {
            Codice = C;
            // The subject node stores I, its position in GlobOggMin, which Risultato later
            // returns.
            QTreeWidgetItem *N = Nodo(treeOggMN, NodoMateria, int(I), C, O.DesOggetto);
            // Only the first matching subject is kept, and an empty CodiceScelto never matches.
            if (!Scelto && !CodiceScelto.isEmpty() && C == CodiceScelto) Scelto = N;
        }
    }
    // The rites open on their matters.
    for (int I = 0; I < treeOggMN->topLevelItemCount(); ++I)
        treeOggMN->topLevelItem(I)->setExpanded(true);
    treeOggMN->setUpdatesEnabled(true);
    // When nothing matched, the first rite is selected. With an empty GlobOggMin this is null, and
    // SelezionaNodo then does nothing.
    if (!Scelto) Scelto = treeOggMN->topLevelItem(0);
    SelezionaNodo(treeOggMN, Scelto);
    // Called directly as well, so the labels are set even when no node was selected and
    // currentItemChanged never fired.
    treeOggMNChange();
}

void TFrmDLXMLOggMin::treeOggMNChange()
{
    const QTreeWidgetItem *N = treeOggMN->currentItem();
    // Only a node with a grandparent is a subject; for a rite or a matter both labels are cleared.
    const bool Oggetto = N && N->parent() && N->parent()->parent();
    KoNominaValore(lbMateriaDes, lbMateria->text(), Oggetto ? N->parent()->text(0).trimmed() : QString());
    KoNominaValore(lbRuoloDes, lbRuolo->text(),
                   Oggetto ? N->parent()->parent()->text(0).trimmed() : QString());
}

void TFrmDLXMLOggMin::ValidateInput(bool AllFields, QWidget *)
{
    // Only a full check refuses a node that is not a leaf.
    if (!AllFields) return;
    if (!FogliaSelezionata(treeOggMN))
        Rifiuta(QStringLiteral("Selezionare uno degli oggetti elencati"), treeOggMN);
}

void TFrmDLXMLOggMin::CommitChanges()
{
    // Indice answers -1 when there is no current item.
    if (treeOggMN->topLevelItemCount() > 0) Risultato = Indice(treeOggMN->currentItem());
}
