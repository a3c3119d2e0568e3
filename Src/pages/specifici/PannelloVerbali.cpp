/*
 * Edits TDatiSpecCausa12 as a tree: a root, the loose reports under it, then one node per bill
 * ('C') and per prefect's order ('O'), each holding its own reports. FDati is the only store.
 * Every action changes it and then calls Ricostruisci, which clears and rebuilds the whole tree
 * and reselects the node a TNodo describes. Each node carries its TNodo in item data roles, so
 * NodoSelezionato recovers the place in FDati from the current item. eventFilter routes Enter and
 * Delete in the tree to Varia and Elimina.
 */
#include "PannelloVerbali.h"

#include "FormDlNIRCartellaOSA.h"
#include "FormDlNIROrdPrefettoOSA.h"
#include "FormDlNIRVerbaleOSA.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"
#include "PannelloPeriodici.h"
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/RecordPagine.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Where a node keeps what it shows.
enum { ruTipo = Qt::UserRole, ruGruppo, ruIdxGruppo, ruIndice };

// Turns a group type, 'C' or 'O', into the caption the tree and the report dialog put before the
// group's number.
QString NomeGruppo(QChar Tipo) { return NomeGruppoVerbali(Tipo); }
}   // namespace

TPannelloVerbali::TPannelloVerbali(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("pnDatiSpecificiCausa12"));
    treeVerbaliOSA = new QTreeWidget(this);
    treeVerbaliOSA->setObjectName(QStringLiteral("treeVerbaliOSA"));
    treeVerbaliOSA->setAccessibleName(QStringLiteral("Verbali"));
    treeVerbaliOSA->setHeaderHidden(true);
    treeVerbaliOSA->setColumnCount(1);
    treeVerbaliOSA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeVerbaliOSA->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long caption is scrolled to, never cut short.
    treeVerbaliOSA->header()->setStretchLastSection(false);
    treeVerbaliOSA->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The panel sees the tree's key presses first, in eventFilter.
    treeVerbaliOSA->installEventFilter(this);

    const auto Bottone = [this](const QString &Testo) {
        auto *B = new TKoBitBtn(Testo, this);
        // Enter in the tree changes a node: the buttons never take it as default.
        B->setAutoDefault(false);
        return B;
    };
    btVerbaleOSANuovo = Bottone(QStringLiteral("&Nuovo Verbale"));
    btVerbaleOSANuovo->BtQGLButtonType = btNuovo;
    btVerbaleOSAVaria = Bottone(QStringLiteral("&Varia"));
    btVerbaleOSAVaria->BtQGLButtonType = btVaria;
    btVerbaleOSAElimina = Bottone(QStringLiteral("&Elimina"));
    btVerbaleOSAElimina->BtQGLButtonType = btElimina;
    btVerbaleOSAAddCartella = Bottone(QStringLiteral("Nuova &Cartella"));
    btVerbaleOSAAddOrdPrefetto = Bottone(QStringLiteral("Nuova &Ordinanza Prefettizia"));

    auto *L = new QHBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(treeVerbaliOSA, 1);
    auto *Bottoni = new QVBoxLayout;
    for (TKoBitBtn *B : {btVerbaleOSANuovo, btVerbaleOSAVaria, btVerbaleOSAElimina, btVerbaleOSAAddCartella,
                         btVerbaleOSAAddOrdPrefetto})
        Bottoni->addWidget(B);
    // The stretch keeps the buttons packed at the top beside the tree.
    Bottoni->addStretch(1);
    L->addLayout(Bottoni);

    connect(btVerbaleOSANuovo, &QPushButton::clicked, this, [this] { EditingVerbaleOSA(); });
    connect(btVerbaleOSAVaria, &QPushButton::clicked, this, [this] { btVerbaleOSAVariaClick(); });
    connect(btVerbaleOSAElimina, &QPushButton::clicked, this, [this] { btVerbaleOSAEliminaClick(); });
    connect(btVerbaleOSAAddCartella, &QPushButton::clicked, this, [this] { EditingVerbaleOSACartella(); });
    connect(btVerbaleOSAAddOrdPrefetto, &QPushButton::clicked, this,
            [this] { EditingVerbaleOSAOrdPrefetto(); });
    // Builds the tree from FDati as constructed, so the root exists and is current before any
    // Imposta.
    Ricostruisci(TNodo());
}

// Number first, then " del " and the date only when DataDaMostrare differs from DataNulla, then
// motivation and lost points only when not empty. For example, number 12 with motivation X and
// nothing else gives " Verb. Nr. 12 - X ". The padding spaces stay in the node text, but the
// tooltip trims them.
QString TPannelloVerbali::DescrizioneVerbale(const TVerbaleOSA &V)
{
    QString S = QStringLiteral("Verb. Nr. ") + V.NumeroVerbale;
    const QString Data = DataDaMostrare(V.DataVerbale);
    if (Data != DataNulla) S += QStringLiteral(" del ") + DtToSt(Data);
    if (!V.Motivazione.isEmpty()) S += QStringLiteral(" - ") + V.Motivazione;
    if (!V.PerditaPunti.isEmpty()) S += QStringLiteral(" - Perdita Punti: ") + V.PerditaPunti;
    return u' ' + S + u' ';
}

// ---------------------------------------------------------------- data

void TPannelloVerbali::Imposta(const TDatiSpecCausa12 &D)
{
    // Replaces the whole working copy and reselects the root.
    FDati = D;
    Ricostruisci(TNodo());
}

TDatiSpecCausa12 TPannelloVerbali::Dati() const { return FDati; }

bool TPannelloVerbali::Convalida()
{
    // Only the first refusal of RifiutiVerbali is shown; with none the data pass.
    const TRifiuti R = RifiutiVerbali(FDati);
    return R.isEmpty() || Rifiuta(R.first());
}

void TPannelloVerbali::MostraRifiuto(TFrmGenericDialog &Pagina, const TRifiuto &R)
{
    Rifiuta(R);
    // InputOk is cleared so the page holds its input as refused.
    Pagina.InputOk = false;
}

bool TPannelloVerbali::Rifiuta(const TRifiuto &R)
{
    // The node at fault is the one selected, so that the next key acts on it.
    if (const auto G = GruppoSenzaVerbali(FDati)) Ricostruisci({G->first, u'L', -1, G->second});
    // Controllo looks R.Campo up by object name among this widget's children, where the tree is
    // named treeVerbaliOSA.
    return RifiutaCampo(R.Messaggio, Controllo(R.Campo));
}

// Impegna copies FDati, not the tree, into gNIRDatiSpecCausa12.
void TPannelloVerbali::Impegna() { gNIRDatiSpecCausa12 = FDati; }

QWidget *TPannelloVerbali::PrimoCampo() const { return treeVerbaliOSA; }

TArVerbaleOSA &TPannelloVerbali::Verbali(QChar Gruppo, int IdxGruppo)
{
    // 'L' selects the loose reports under the root; any other value is taken as a group type, and
    // IdxGruppo must then be a valid index into that group list.
    return Gruppo == u'L' ? FDati.Verbali : Gruppi(Gruppo)[IdxGruppo].Verbali;
}

TArCartellaOSA &TPannelloVerbali::Gruppi(QChar Tipo)
{
    // Every type but 'C' answers the prefect's orders list.
    return Tipo == u'C' ? FDati.Cartelle : FDati.OrdPrefettizie;
}

QString TPannelloVerbali::MessaggioGruppo(QChar Gruppo, int IdxGruppo) const
{
    // Loose reports get an empty group text. For bill number 77, the text is "Verbale della " +
    // NomeGruppo('C') + "77".
    if (Gruppo == u'L') return QString();
    const TArCartellaOSA &G = Gruppo == u'C' ? FDati.Cartelle : FDati.OrdPrefettizie;
    return QStringLiteral("Verbale della ") + NomeGruppo(Gruppo) + G[IdxGruppo].Numero;
}

// ---------------------------------------------------------------- tree

TPannelloVerbali::TNodo TPannelloVerbali::NodoDi(const QTreeWidgetItem *I)
{
    // A null item leaves N as a default TNodo.
    TNodo N;
    if (I) {
        N.Tipo = I->data(0, ruTipo).toChar();
        N.Gruppo = I->data(0, ruGruppo).toChar();
        N.IdxGruppo = I->data(0, ruIdxGruppo).toInt();
        N.Indice = I->data(0, ruIndice).toInt();
    }
    return N;
}

TPannelloVerbali::TNodo TPannelloVerbali::NodoSelezionato() const
{
    const QTreeWidgetItem *I = treeVerbaliOSA->currentItem();
    // With no current item the answer has Tipo '\0', the value on which EditingVerbaleOSA and
    // NuovoGruppo do nothing.
    if (!I) return TNodo{u'\0', u'L', -1, -1};
    return NodoDi(I);
}

void TPannelloVerbali::Ricostruisci(const TNodo &Selezione)
{
    const QStyle *S = style();
    // Reports use the file icon, bills the folder icon and orders the folder-link icon, by index
    // 0, 1 and 2.
    const QIcon Immagini[] = {S->standardIcon(QStyle::SP_FileIcon), S->standardIcon(QStyle::SP_DirIcon),
                              S->standardIcon(QStyle::SP_DirLinkIcon)};
    QTreeWidgetItem *Scelto = nullptr;
    // Creates a node under Padre, or as a top-level item when Padre is null. It stores N in the
    // data roles and keeps the node as Scelto when all four members match Selezione.
    const auto Nodo = [&](QTreeWidgetItem *Padre, const QString &Testo, const TNodo &N) {
        auto *I = Padre ? new QTreeWidgetItem(Padre) : new QTreeWidgetItem(treeVerbaliOSA);
        I->setText(0, Testo);
        I->setToolTip(0, Testo.trimmed());
        I->setData(0, ruTipo, N.Tipo);
        I->setData(0, ruGruppo, N.Gruppo);
        I->setData(0, ruIdxGruppo, N.IdxGruppo);
        I->setData(0, ruIndice, N.Indice);
        if (N.Tipo == Selezione.Tipo && N.Gruppo == Selezione.Gruppo && N.IdxGruppo == Selezione.IdxGruppo
            && N.Indice == Selezione.Indice)
            Scelto = I;
        return I;
    };
    const auto NodiVerbali = [&](QTreeWidgetItem *Padre, QChar Gruppo, int IdxGruppo,
                                 const TArVerbaleOSA &L) {
        for (int i = 0; i < L.size(); ++i)
            Nodo(Padre, DescrizioneVerbale(L[i]), {u'V', Gruppo, IdxGruppo, i})->setIcon(0, Immagini[0]);
    };

    // clear() deletes every item and all are made anew, so no QTreeWidgetItem pointer can be kept
    // across a call.
    treeVerbaliOSA->clear();
    QTreeWidgetItem *Radice = Nodo(nullptr, QStringLiteral(" Verbali "), TNodo());
    NodiVerbali(Radice, u'L', -1, FDati.Verbali);
    // Bills come before orders. A group node's Indice is its position in its own list, and its
    // Gruppo is 'L'.
    for (QChar Tipo : {u'C', u'O'}) {
        const TArCartellaOSA &G = Gruppi(Tipo);
        for (int g = 0; g < G.size(); ++g) {
            QTreeWidgetItem *I = Nodo(Radice, u' ' + NomeGruppo(Tipo) + G[g].Numero + u' ',
                                      {Tipo, u'L', -1, g});
            I->setIcon(0, Immagini[Tipo == u'C' ? 1 : 2]);
            NodiVerbali(I, Tipo, g, G[g].Verbali);
            // A group node opens only when it holds reports.
            I->setExpanded(!G[g].Verbali.isEmpty());
        }
    }
    Radice->setExpanded(true);
    // When Selezione matches no node, for example after the list it pointed into shrank, the root
    // becomes current.
    treeVerbaliOSA->setCurrentItem(Scelto ? Scelto : Radice);
}

// Gives the focus back to the tree after every action, whether or not a dialog was accepted.
void TPannelloVerbali::Fine() { treeVerbaliOSA->setFocus(Qt::OtherFocusReason); }

bool TPannelloVerbali::eventFilter(QObject *O, QEvent *E)
{
    if (O == treeVerbaliOSA && E->type() == QEvent::KeyPress) {
        const auto *K = static_cast<QKeyEvent *>(E);
        // Only plain or keypad keys are taken; with Shift or Ctrl held, the key goes on to the
        // tree.
        if (K->modifiers() == Qt::NoModifier || K->modifiers() == Qt::KeypadModifier) {
            // Enter changes the node (and never reaches the page's default button).
            if (K->key() == Qt::Key_Return || K->key() == Qt::Key_Enter) {
                btVerbaleOSAVariaClick();
                return true;
            }
            if (K->key() == Qt::Key_Delete) {
                btVerbaleOSAEliminaClick();
                return true;
            }
        }
    }
    // Every other event goes on to the tree unchanged.
    return QWidget::eventFilter(O, E);
}

// ---------------------------------------------------------------- actions

void TPannelloVerbali::EditingVerbaleOSA()
{
    const TNodo N = NodoSelezionato();
    // A new report goes to the selected group, or to the group holding the selected report. For
    // any other node with a non-zero Tipo, it goes to the loose list.
    if (N.Tipo != u'\0') {
        // The list of the selected bill or order, or of the one holding the record.
        QChar Gruppo = u'L';
        int IdxGruppo = -1;
        if (N.Tipo == u'C' || N.Tipo == u'O') {
            Gruppo = N.Tipo;
            // For a group node, Indice is the group's own index.
            IdxGruppo = N.Indice;
        } else if (N.Tipo == u'V') {
            Gruppo = N.Gruppo;
            IdxGruppo = N.IdxGruppo;
        }
        TVerbaleOSA V;
        // The dialog fills V in place. It is appended only on Accepted, and the new report, now
        // last in its list, is selected.
        TFrmDlNIRVerbaleOSA D(window(), u'I', &V, MessaggioGruppo(Gruppo, IdxGruppo));
        if (D.exec() == QDialog::Accepted) {
            TArVerbaleOSA &L = Verbali(Gruppo, IdxGruppo);
            L.append(V);
            Ricostruisci({u'V', Gruppo, IdxGruppo, int(L.size()) - 1});
        }
    }
    Fine();
}

bool TPannelloVerbali::EditaNumero(QChar Tipo, QChar Modo, QString &Numero)
{
    // Any type but 'C' opens the prefect's order dialog. Numero is edited in place, and the edit
    // counts only when the dialog is Accepted.
    if (Tipo == u'C') {
        TFrmDlNIRCartellaOSA D(window(), Modo, &Numero);
        return D.exec() == QDialog::Accepted;
    }
    TFrmDlNIROrdPrefettoOSA D(window(), Modo, &Numero);
    return D.exec() == QDialog::Accepted;
}

void TPannelloVerbali::NuovoGruppo(QChar Tipo)
{
    QString Numero;
    // The && short-circuits, so with Tipo '\0' no dialog opens. A new group starts with no
    // reports, goes last in its list and is selected.
    if (NodoSelezionato().Tipo != u'\0' && EditaNumero(Tipo, u'I', Numero)) {
        TArCartellaOSA &G = Gruppi(Tipo);
        G.append(TCartellaOSA{Numero, {}});
        Ricostruisci({Tipo, u'L', -1, int(G.size()) - 1});
    }
    Fine();
}

void TPannelloVerbali::EditingVerbaleOSACartella() { NuovoGruppo(u'C'); }

void TPannelloVerbali::EditingVerbaleOSAOrdPrefetto() { NuovoGruppo(u'O'); }

void TPannelloVerbali::btVerbaleOSAVariaClick()
{
    const TNodo N = NodoSelezionato();
    if (N.Tipo == u'V') {
        // Works on a copy, so a cancelled dialog leaves FDati untouched; only Accepted writes it
        // back and reselects the same node.
        TVerbaleOSA V = Verbali(N.Gruppo, N.IdxGruppo)[N.Indice];
        TFrmDlNIRVerbaleOSA D(window(), u'M', &V, MessaggioGruppo(N.Gruppo, N.IdxGruppo));
        if (D.exec() == QDialog::Accepted) {
            Verbali(N.Gruppo, N.IdxGruppo)[N.Indice] = V;
            Ricostruisci(N);
        }
    } else if (N.Tipo == u'C' || N.Tipo == u'O') {
        // For a group only its number is edited, with the same copy-then-write order.
        QString Numero = Gruppi(N.Tipo)[N.Indice].Numero;
        if (EditaNumero(N.Tipo, u'M', Numero)) {
            Gruppi(N.Tipo)[N.Indice].Numero = Numero;
            Ricostruisci(N);
        }
    }
    Fine();
}

void TPannelloVerbali::btVerbaleOSAEliminaClick()
{
    const TNodo N = NodoSelezionato();
    const auto Conferma = [](const QString &Domanda) {
        // Only an answer of 1 from Msg2 counts as confirmation.
        return Msg2(Domanda, QStringLiteral("Sì"), QStringLiteral("No"), 2, 2) == 1;
    };
    if (N.Tipo == u'V') {
        if (Conferma(QStringLiteral("Eliminare il verbale selezionato?"))) {
            TArVerbaleOSA &L = Verbali(N.Gruppo, N.IdxGruppo);
            // For example, removing index 2 of three reports leaves two, and qMin(2, 1) selects
            // the new last one. Removing the only loose report selects the root.
            L.removeAt(N.Indice);
            // The same place in the list, or the last record, or what held the list.
            if (!L.isEmpty())
                Ricostruisci({u'V', N.Gruppo, N.IdxGruppo, qMin(N.Indice, int(L.size()) - 1)});
            else if (N.Gruppo != u'L')
                Ricostruisci({N.Gruppo, u'L', -1, N.IdxGruppo});
            else
                Ricostruisci(TNodo());
        }
    } else if (N.Tipo == u'C' || N.Tipo == u'O') {
        TArCartellaOSA &G = Gruppi(N.Tipo);
        // A group with reports cannot be removed, so no report is lost together with its group.
        if (!G[N.Indice].Verbali.isEmpty()) {
            ShowMessageNoWait(
                QStringLiteral("E' prima necessario eliminare i verbali del nodo selezionato."));
        } else if (Conferma(N.Tipo == u'C'
                                ? QStringLiteral("Eliminare la cartella selezionata?")
                                : QStringLiteral("Eliminare l'ordinanza prefettizia selezionata?"))) {
            // Later groups shift down one place, keeping their own reports. When the list empties,
            // the root is selected even if loose reports remain.
            G.removeAt(N.Indice);
            if (!G.isEmpty())
                Ricostruisci({N.Tipo, u'L', -1, qMin(N.Indice, int(G.size()) - 1)});
            else
                Ricostruisci(TNodo());
        }
    }
    // Runs on every path, including a refused or cancelled deletion.
    Fine();
}
