/*
 * A tabbed dialog for choosing the unified contribution. Four tabs are HTML pages read from the
 * program folder and decoded from Windows-1252, with their point sizes scaled by the program's
 * ratio. The "&Scaglioni" tab has two grids filled from GlobContribUnif and
 * GlobContribUnifScaglioni. Risultato, Esente and TipoScaglioni get set in one of two ways. An
 * amount link or list item sets them in webBrowserHotClick and closes the dialog at once.
 * Otherwise CommitChanges sets them according to the current tab. The confirm button's text
 * follows the tab, and FRigaCNU records the procedure row already shown so that it is not refilled
 * twice.
 */
#include "FormDlContributoUnif.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPageControl.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using enum TSchedaContribUni;

// Removes the mnemonic ampersands, so the page's accessible name does not include them.
QString SenzaAmp(QString S) { return S.remove(QLatin1Char('&')); }

void TitoliGriglia(TKoStringGrid *G, const QString &T1, const QString &T2)
{
    // Three columns: titles go on columns 1 and 2, column 0 takes the leftover width, and column 2
    // is fixed at 110.
    G->SetColCount(3);
    G->verticalHeader()->hide();
    G->SetColTitle(1, T1);
    G->SetColTitle(2, T2);
    G->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    G->SetColWidth(2, 110);
}

// Sizes a page gives in points do not follow the window's font: they grow by the
// program's ratio here, as everything else in the window does.
void ScalaPagina(QTextDocument *D, int Num, int Den)
{
    // A ratio of 1, or a zero or negative term, leaves the page untouched.
    if (Num == Den || Num <= 0 || Den <= 0) return;
    QTextCursor C(D);
    for (QTextBlock B = D->begin(); B.isValid(); B = B.next())
        for (auto It = B.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            // Only text with an explicit point size is rescaled; the rest already follows the
            // widget's font.
            if (!F.charFormat().hasProperty(QTextFormat::FontPointSize)) continue;
            QTextCharFormat Nuovo;
            // For example, 10 points with a ratio of 5/4 become 12.5 points. mergeCharFormat
            // changes only the size and keeps the rest of the formatting.
            Nuovo.setFontPointSize(F.charFormat().fontPointSize() * Num / Den);
            C.setPosition(F.position());
            C.setPosition(F.position() + F.length(), QTextCursor::KeepAnchor);
            C.mergeCharFormat(Nuovo);
        }
}

// One empty data row, as a grid shows an empty table.
void RigaVuota(TKoStringGrid *G)
{
    // The header row plus one blank data row.
    G->SetRowCount(2);
    G->SetCells(1, 1, QString());
    G->SetCells(2, 1, QString());
}

// The text between two positions of a page, on one line.
QString TestoTra(QTextDocument *D, int Da, int A)
{
    QTextCursor C(D);
    C.setPosition(Da);
    C.setPosition(A, QTextCursor::KeepAnchor);
    // selectedText separates paragraphs with U+2029; these become spaces, and simplified collapses
    // the runs of white space.
    return C.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' ')).simplified();
}

// What an amount link stands for: the first cell of its table row (the band, the
// kind of proceedings), or the sentence before it.
QString VoceDelLink(QTextDocument *D, const QTextFragment &F)
{
    QTextCursor C(D);
    C.setPosition(F.position());
    if (QTextTable *T = C.currentTable()) {
        const int Riga = T->cellAt(C).row();
        const QTextTableCell Prima = T->cellAt(Riga, 0);
        // The first cell has to differ from the link's own cell, so a link sitting in column 0
        // falls back to the sentence before it.
        if (Riga >= 0 && Prima.column() == 0 && Prima != T->cellAt(C))
            return TestoTra(D, Prima.firstPosition(), Prima.lastPosition());
    }
    // For example, "Per le cause: " before the link becomes "Per le cause" once the trailing
    // colons and spaces are chopped.
    QString Prima = TestoTra(D, C.block().position(), F.position());
    while (Prima.endsWith(QLatin1Char(':')) || Prima.endsWith(QLatin1Char(' ')))
        Prima.chop(1);
    return Prima;
}

}   // namespace

// ---------------------------------------------------------------- controls

TFrmDlContributoUnif::TFrmDlContributoUnif(Currency Valore, QChar Tipo, QWidget *Owner)
    : TFrmGenericDialog(Owner), FValore(Valore), FTipo(Tipo)
{
    setWindowTitle(QStringLiteral("Contributo unificato"));
    setObjectName(QStringLiteral("FrmDlContributoUnif"));
    resize(640, 480);
    // The result is computed at every confirmation, whatever was touched.
    AlwaysCommit = true;
    CreaControlli();
    FormCreate();
}

QTextBrowser *TFrmDlContributoUnif::PaginaHtml(const QString &Caption, QWidget *&Tab, QListWidget **Importi)
{
    // Tab is an output parameter; the caller keeps the tab's page widget.
    Tab = new QWidget(tbpContribUni);
    auto *L = new QVBoxLayout(Tab);
    auto *B = new QTextBrowser(Tab);
    // Links are ours to follow: an amount comes back, nothing else navigates here.
    B->setOpenLinks(false);
    B->setOpenExternalLinks(false);
    B->setAccessibleName(SenzaAmp(Caption));
    // The page is read with the caret; its links are for the mouse. A link that
    // Tab had reached was never heard, and Enter on it filled the note unasked:
    // the keyboard chooses an amount from the list below, whose items are read.
    B->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                               | Qt::LinksAccessibleByMouse);
    L->addWidget(B, 3);
    // The list of amounts is optional: the "&Esenzioni" and "&Penale" pages get none.
    if (Importi) {
        auto *Etichetta = new TKoLabel(QStringLiteral("&Importi"), Tab);
        auto *Lista = new QListWidget(Tab);
        Lista->setSelectionMode(QAbstractItemView::SingleSelection);
        Etichetta->setBuddy(Lista);
        Lista->setAccessibleName(QStringLiteral("Importi"));
        // The filter handles Enter and focus entry on the list; see eventFilter.
        Lista->installEventFilter(this);
        connect(Lista, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem *I) { webBrowserHotClick(I->data(Qt::UserRole).toUrl()); });
        L->addWidget(Etichetta);
        L->addWidget(Lista, 2);
        *Importi = Lista;
    }
    tbpContribUni->addTab(Tab, Caption);
    connect(B, &QTextBrowser::anchorClicked, this, [this, B](const QUrl &U) {
        // An anchor of the page itself only scrolls it.
        if (U.isRelative() && U.path().isEmpty() && U.hasFragment()) {
            B->scrollToAnchor(U.fragment());
            return;
        }
        webBrowserHotClick(U);
    });
    return B;
}

void TFrmDlContributoUnif::CreaControlli()
{
    auto *L = new QVBoxLayout(Corpo());
    L->setContentsMargins(0, 0, 0, 0);
    tbpContribUni = new TKoPageControl(Corpo());
    L->addWidget(tbpContribUni);

    // The order in which tabs are added fixes their indices, and currentIndex is cast to
    // TSchedaContribUni wherever the tab matters.
    wbAltro = PaginaHtml(QStringLiteral("G&enerale"), tabAltro, &lsImportiAltro);
    wbEsenzioni = PaginaHtml(QStringLiteral("&Esenzioni"), tabEsenzioni);
    wbRicorsi = PaginaHtml(QStringLiteral("&Ricorsi"), tabRicorsi, &lsImportiRicorsi);

    tabScaglioni = new QWidget(tbpContribUni);
    auto *S = new QVBoxLayout(tabScaglioni);
    grCNU = new TKoStringGrid(tabScaglioni);
    grCNU->setAccessibleName(QStringLiteral("Tipi di procedimento"));
    lbDes = new TKoLabel(QStringLiteral("Descrizione"), tabScaglioni);
    lbNote = new TKoLabel(QStringLiteral("Note"), tabScaglioni);
    for (TKoLabel *T : {lbDes, lbNote}) {
        T->setWordWrap(true);
        T->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    grCNS = new TKoStringGrid(tabScaglioni);
    grCNS->setAccessibleName(QStringLiteral("Scaglioni di valore"));
    S->addWidget(grCNU, 2);
    S->addWidget(lbDes);
    S->addWidget(lbNote);
    S->addWidget(grCNS, 3);
    tbpContribUni->addTab(tabScaglioni, QStringLiteral("&Scaglioni"));

    wbPenale = PaginaHtml(QStringLiteral("&Penale"), tabPenale);

    connect(tbpContribUni, &TKoPageControl::Change, this, [this] { tbpContribUniChange(); });
    connect(grCNU, &QTableWidget::currentCellChanged, this, [this](int Riga, int, int, int) {
        // The Qt row plus one is the row number that SetRow and FRigaCNU use. The handler runs
        // only when that differs from FRigaCNU, so a row that grCNUSelectCell has already shown is
        // not refilled.
        if (Riga + 1 != FRigaCNU) grCNUSelectCell(Riga + 1);
    });
}

// ---------------------------------------------------------------- rules

void TFrmDlContributoUnif::FormCreate()
{
    TitoliGriglia(grCNU, QStringLiteral("Descrizione"), QStringLiteral("Normativa"));
    TitoliGriglia(grCNS, QStringLiteral("Scaglioni"), QStringLiteral("Importo"));
    grCNS->SetColAlign(2, Qt::AlignRight);
    RefreshGrigliaCNU();
    // The results start empty: not exempt, and no band type.
    Risultato.clear();
    Esente = false;
    TipoScaglioni = -1;
    const QString Cartella = CartellaProgramma();
    const std::pair<QTextBrowser *, const char *> Pagine[] = {
        {wbAltro, "ContribUnif_Altro.htm"},
        {wbEsenzioni, "ContribUnif_Esenzioni.htm"},
        {wbRicorsi, "ContribUnif_Ricorsi.htm"},
        {wbPenale, "ContribUnif_Penale.htm"},
    };
    for (const auto &[B, Nome] : Pagine) {
        // Each page is read from the program folder as bytes, decoded from Windows-1252, and set
        // as HTML.
        B->setHtml(DecodificaWin1252(LoadFileToByteArray(Cartella + QLatin1String(Nome))));
        ScalaPagina(B->document(), RapportoRes.Num, RapportoRes.Den);
    }
    // The amount lists are built from the pages already loaded, so they have to follow the loop
    // above.
    RiempiImporti(wbAltro, lsImportiAltro);
    RiempiImporti(wbRicorsi, lsImportiRicorsi);
    tbpContribUni->setCurrentIndex(int(iGenerale));
}

void TFrmDlContributoUnif::RiempiImporti(QTextBrowser *Pagina, QListWidget *Importi)
{
    Importi->clear();
    QTextDocument *D = Pagina->document();
    for (QTextBlock Bl = D->begin(); Bl.isValid(); Bl = Bl.next()) {
        QString Href, Testo;
        QTextFragment Primo;
        // A link drawn in more than one piece is one amount.
        const auto Chiudi = [&] {
            if (ImportoDelLinkContribUni(Href)) {
                const QString Importo = Testo.simplified();
                const QString Voce = VoceDelLink(D, Primo);
                // For example, a Voce of "Fino a X" with an Importo of "43,00" gives "Fino a X:
                // euro 43,00"; with no Voce the item is just "euro 43,00".
                auto *I = new QListWidgetItem((Voce.isEmpty() ? QString() : Voce + QStringLiteral(": "))
                                                  + QStringLiteral("euro ") + Importo,
                                              Importi);
                I->setData(Qt::UserRole, QUrl(Href));
                I->setData(Qt::AccessibleDescriptionRole,
                           QStringLiteral("Invio riporta ") + Importo + QStringLiteral(" nella nota"));
            }
            Href.clear();
            Testo.clear();
        };
        for (auto It = Bl.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            const QString H = F.charFormat().isAnchor() ? F.charFormat().anchorHref() : QString();
            // A change of href, including into or out of plain text, closes the previous run.
            // Adjacent fragments with the same href join into one amount.
            if (H != Href) {
                Chiudi();
                Href = H;
                Primo = F;
            }
            if (!H.isEmpty()) Testo += F.text();
        }
        // Closes a link that ends the block. Href restarts empty in each block, so a link never
        // spans two blocks.
        Chiudi();
    }
    const bool Vuota = Importi->count() == 0;
    // With no amounts, both the list and the label whose buddy it is are hidden.
    Importi->setVisible(!Vuota);
    if (QWidget *E = Importi->parentWidget())
        for (QLabel *L : E->findChildren<QLabel *>())
            if (L->buddy() == Importi) L->setVisible(!Vuota);
}

bool TFrmDlContributoUnif::eventFilter(QObject *O, QEvent *E)
{
    // Enter chooses the amount the reader has just read; it is never passed on
    // to the window (whose default button may stand for another tab).
    auto *Lista = qobject_cast<QListWidget *>(O);
    if (!Lista || (Lista != lsImportiAltro && Lista != lsImportiRicorsi))
        return TFrmGenericDialog::eventFilter(O, E);
    if (E->type() == QEvent::KeyPress) {
        const int K = static_cast<QKeyEvent *>(E)->key();
        if (K == Qt::Key_Return || K == Qt::Key_Enter) {
            // Enter is consumed even when there is no current item, so it never reaches the
            // dialog.
            if (QListWidgetItem *I = Lista->currentItem()) webBrowserHotClick(I->data(Qt::UserRole).toUrl());
            return true;
        }
    } else if (E->type() == QEvent::FocusIn) {
        // Entering the list, the reader hears the item Enter would take, not
        // the list alone (after the platform's own word on the list).
        if (!Lista->currentItem() && Lista->count() > 0) Lista->setCurrentRow(0);
        // Deferred so that the platform's own focus report for the list comes first. It does
        // nothing if the list lost focus meanwhile, has no row, or no accessibility client is
        // active.
        QTimer::singleShot(0, Lista, [Lista] {
            if (!Lista->hasFocus() || Lista->currentRow() < 0 || !QAccessible::isActive()) return;
            QAccessibleEvent Fuoco(Lista, QAccessible::Focus);
            Fuoco.setChild(Lista->currentRow());
            QAccessible::updateAccessibility(&Fuoco);
        });
    }
    return TFrmGenericDialog::eventFilter(O, E);
}

void TFrmDlContributoUnif::FormActivate()
{
    // FirstActivation is read before the base call, which may change it.
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    tbpContribUniChange();
    // The dialog opens on the page it shows, whose links Tab goes through.
    if (Prima) wbAltro->setFocus(Qt::TabFocusReason);
}

void TFrmDlContributoUnif::tbpContribUniChange()
{
    const QString Bottone = BottoneSchedaContribUni(TSchedaContribUni(tbpContribUni->currentIndex()));
    btConferma->setText(Bottone);
    // An empty text hides the button, so on such a tab there is nothing to confirm with the
    // button.
    btConferma->setVisible(!Bottone.isEmpty());
}

void TFrmDlContributoUnif::RefreshGrigliaCNU()
{
    const TGlobContribUnif &T = GlobContribUnif;
    // Resetting to 0 means SetRow(1) below reaches grCNUSelectCell through currentCellChanged,
    // which sets FRigaCNU to 1. The direct call then runs only if that signal did not fire.
    FRigaCNU = 0;
    if (T.isEmpty()) {
        RigaVuota(grCNU);
        lbDes->clear();
        lbNote->clear();
        // With no procedure types, the bands grid is disabled and shows one blank row.
        grCNS->setEnabled(false);
        RigaVuota(grCNS);
        return;
    }
    grCNU->SetRowCount(int(T.size()) + 1);
    for (int i = 0; i < T.size(); ++i) {
        grCNU->SetCells(1, i + 1, T[i].Descrizione);
        grCNU->SetCells(2, i + 1, T[i].Normativa);
    }
    grCNU->SetRow(1);
    if (FRigaCNU != 1) grCNUSelectCell(1);
}

void TFrmDlContributoUnif::grCNUSelectCell(int Row)
{
    // FRigaCNU is recorded before the range check, so an out-of-range row leaves the labels and
    // the bands grid as they were.
    FRigaCNU = Row;
    if (Row < 1 || Row > GlobContribUnif.size()) return;
    const TContribUnifEle &E = GlobContribUnif[Row - 1];
    lbDes->setText(E.Descrizione);
    lbNote->setText(E.Note);
    bool Abilitati = false;
    // A zero answer leaves the bands grid untouched. Abilitati is an output that decides whether
    // the grid can be used.
    if (const int K = ScaglioniDelTipoContribUni(E, Abilitati)) {
        grCNS->setEnabled(Abilitati);
        RefreshGrigliaCNS(K);
    }
}

void TFrmDlContributoUnif::RefreshGrigliaCNS(int K)
{
    const TGlobContribUnifScaglioni &S = GlobContribUnifScaglioni;
    if (S.isEmpty()) {
        RigaVuota(grCNS);
        return;
    }
    grCNS->SetRowCount(int(S.size()) + 1);
    QString PrecLimite;
    for (int i = 0; i < S.size(); ++i) {
        // PrecLimite carries the previous band's limit from one row to the next, so each
        // description can depend on the row before it.
        grCNS->SetCells(1, i + 1, DesScaglioneContribUni(S, i, PrecLimite));
        // The amount text depends on whether the grid is enabled, so setEnabled in grCNUSelectCell
        // has to come before this refresh.
        grCNS->SetCells(2, i + 1, TestoImportoScaglioneContribUni(S, i, K, grCNS->isEnabled()));
    }
    // For example, an answer of 20 with 12 bands selects row 12, the last one.
    const int Riga = qMin(RigaScaglioneContribUni(S, FValore, FTipo), int(S.size()));
    grCNS->SetRow(Riga);
    // The band before the chosen one stays in sight above it.
    grCNS->scrollTo(grCNS->model()->index(qMax(Riga - 2, 0), 0), QAbstractItemView::PositionAtTop);
}

void TFrmDlContributoUnif::ValidateInput(bool AllFields, QWidget *)
{
    // Bands are checked only on the "&Scaglioni" tab, only while that grid is enabled, and only
    // for a full check.
    if (!AllFields || TSchedaContribUni(tbpContribUni->currentIndex()) != iScaglioni || !grCNS->isEnabled())
        return;
    if (const int Riga = grCNS->Row(); IntestazioneScaglioneContribUni(Riga)) {
        // The header row being refused is scrolled into view before the refusal.
        grCNS->scrollTo(grCNS->model()->index(Riga - 1, 0));
        Rifiuta(QStringLiteral("Specificare uno degli scaglioni sottoelencati"), grCNS);
    }
}

void TFrmDlContributoUnif::CommitChanges()
{
    switch (TSchedaContribUni(tbpContribUni->currentIndex())) {
    // The "&Esenzioni" and "&Penale" tabs mean exempt, with no amount and no band type.
    case iEsenzioni:
    case iPenale:
        Risultato.clear();
        Esente = true;
        TipoScaglioni = -1;
        return;
    case iScaglioni: break;
    // On the other tabs the results are left as they are; their amounts come only from links.
    default: return;
    }
    const TRisultatoContribUni R = RisultatoScaglioniContribUni(grCNU->Row(), grCNS->Row(),
                                                                grCNS->isEnabled());
    // When Cambia is false nothing changes. When Importo is false only TipoScaglioni is updated,
    // and Risultato and Esente keep their values.
    if (!R.Cambia) return;
    TipoScaglioni = R.TipoScaglioni;
    if (R.Importo) {
        Risultato = R.Risultato;
        Esente = R.Esente;
    }
}

void TFrmDlContributoUnif::webBrowserHotClick(const QUrl &Link)
{
    // The result fields are all set before close, and Confirmed is set too, so the dialog ends as
    // confirmed without going through ValidateInput or CommitChanges.
    if (const std::optional<QString> Importo = ImportoDelLinkContribUni(Link.toString())) {
        // An amount link chooses the amount and closes at once, without checks.
        Risultato = *Importo;
        Esente = false;
        TipoScaglioni = -1;
        Confirmed = true;
        close();
        return;
    }
    // Any other link goes to the browser, and only when it is a web or mail address.
    const QString Schema = Link.scheme().toLower();
    if (Schema == QLatin1String("http") || Schema == QLatin1String("https")
        || Schema == QLatin1String("mailto"))
        LanciaDefaultBrowser(Link.toString());
}
