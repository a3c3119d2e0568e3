#include "FormDlContributoUnif.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPageControl.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QHeaderView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The tabs, in their order.
enum { iGenerale, iEsenzioni, iRicorsi, iScaglioni, iPenale };

// The mark an amount link carries before its whole euros.
const QString MarcaImporto = QStringLiteral("NERVA");

QString SenzaAmp(QString S) { return S.remove(QLatin1Char('&')); }

// A heading row of the bands, which cannot be chosen.
bool Intestazione(const TContribUnifScaglioniEle &S) { return S.Intestazione == QLatin1String("S"); }

void TitoliGriglia(TKoStringGrid *G, const QString &T1, const QString &T2)
{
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
    if (Num == Den || Num <= 0 || Den <= 0) return;
    QTextCursor C(D);
    for (QTextBlock B = D->begin(); B.isValid(); B = B.next())
        for (auto It = B.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            if (!F.charFormat().hasProperty(QTextFormat::FontPointSize)) continue;
            QTextCharFormat Nuovo;
            Nuovo.setFontPointSize(F.charFormat().fontPointSize() * Num / Den);
            C.setPosition(F.position());
            C.setPosition(F.position() + F.length(), QTextCursor::KeepAnchor);
            C.mergeCharFormat(Nuovo);
        }
}

// One empty data row, as a grid shows an empty table.
void RigaVuota(TKoStringGrid *G)
{
    G->SetRowCount(2);
    G->SetCells(1, 1, QString());
    G->SetCells(2, 1, QString());
}

}   // namespace

// ---------------------------------------------------------------- tables

QString DesScaglioneContribUni(const TGlobContribUnifScaglioni &Scaglioni, int I, QString &PrecLimite)
{
    QString T = Scaglioni[I].DesScaglione;
    while (T.endsWith(QLatin1Char(' ')))
        T.chop(1);
    if (!T.isEmpty()) return T;
    const QString L = QStringLiteral("euro ") + CurToSt(Scaglioni[I].Limite, 2);
    if (I == 0)
        T = QStringLiteral("di valore fino a ") + L;
    else if (I <= 5)
        T = QStringLiteral("di valore superiore a ") + PrecLimite + QStringLiteral(" e fino a ") + L;
    else if (I == 6)
        T = QStringLiteral("di valore superiore a ") + PrecLimite;
    PrecLimite = L;
    return T;
}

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

QTextBrowser *TFrmDlContributoUnif::PaginaHtml(const QString &Caption, QWidget *&Tab)
{
    Tab = new QWidget(tbpContribUni);
    auto *L = new QVBoxLayout(Tab);
    auto *B = new QTextBrowser(Tab);
    // Links are ours to follow: an amount comes back, nothing else navigates here.
    B->setOpenLinks(false);
    B->setOpenExternalLinks(false);
    B->setAccessibleName(SenzaAmp(Caption));
    L->addWidget(B);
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

    wbAltro = PaginaHtml(QStringLiteral("G&enerale"), tabAltro);
    wbEsenzioni = PaginaHtml(QStringLiteral("&Esenzioni"), tabEsenzioni);
    wbRicorsi = PaginaHtml(QStringLiteral("&Ricorsi"), tabRicorsi);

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
        B->setHtml(DecodificaWin1252(LoadFileToByteArray(Cartella + QLatin1String(Nome))));
        ScalaPagina(B->document(), RapportoRes.Num, RapportoRes.Den);
    }
    tbpContribUni->setCurrentIndex(iGenerale);
}

void TFrmDlContributoUnif::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    tbpContribUniChange();
    // The dialog opens on the page it shows, whose links Tab goes through.
    if (Prima) wbAltro->setFocus(Qt::TabFocusReason);
}

void TFrmDlContributoUnif::tbpContribUniChange()
{
    switch (tbpContribUni->currentIndex()) {
    case iEsenzioni:
    case iPenale:
        btConferma->setText(QStringLiteral("Ese&nte"));
        btConferma->show();
        break;
    case iScaglioni:
        btConferma->setText(QStringLiteral("&Conferma"));
        btConferma->show();
        break;
    default: btConferma->hide(); break;
    }
}

void TFrmDlContributoUnif::RefreshGrigliaCNU()
{
    const TGlobContribUnif &T = GlobContribUnif;
    FRigaCNU = 0;
    if (T.isEmpty()) {
        RigaVuota(grCNU);
        lbDes->clear();
        lbNote->clear();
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
    FRigaCNU = Row;
    if (Row < 1 || Row > GlobContribUnif.size()) return;
    const TContribUnifEle &E = GlobContribUnif[Row - 1];
    lbDes->setText(E.Descrizione);
    lbNote->setText(E.Note);
    const QChar K = E.TipoCalcolo.isEmpty() ? QChar() : E.TipoCalcolo.at(0);
    if (K >= QLatin1Char('1') && K <= QLatin1Char('4')) {
        grCNS->setEnabled(true);
        RefreshGrigliaCNS(K.digitValue());
    } else if (K == QLatin1Char('E') || K == QLatin1Char('F') || K == QLatin1Char('N')) {
        grCNS->setEnabled(false);
        RefreshGrigliaCNS(1);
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
        grCNS->SetCells(1, i + 1, DesScaglioneContribUni(S, i, PrecLimite));
        QString Importo;
        if (!grCNS->isEnabled())
            Importo = QStringLiteral("-");
        else if (S[i].Importo <= Currency())
            Importo = i == 0 ? QStringLiteral("esente") : QString();
        else
            Importo = CurToSt(ImportoScaglioneContribUni(S[i].Importo, K), 2);
        grCNS->SetCells(2, i + 1, Importo);
    }
    const int Riga = qMin(RigaScaglioneContribUni(S, FValore, FTipo), int(S.size()));
    grCNS->SetRow(Riga);
    // The band before the chosen one stays in sight above it.
    grCNS->scrollTo(grCNS->model()->index(qMax(Riga - 2, 0), 0), QAbstractItemView::PositionAtTop);
}

void TFrmDlContributoUnif::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields || tbpContribUni->currentIndex() != iScaglioni || !grCNS->isEnabled()
        || GlobContribUnifScaglioni.isEmpty())
        return;
    const int Riga = grCNS->Row();
    if (Riga < 1 || Riga > GlobContribUnifScaglioni.size()) return;
    if (Intestazione(GlobContribUnifScaglioni[Riga - 1])) {
        grCNS->scrollTo(grCNS->model()->index(Riga - 1, 0));
        Rifiuta(QStringLiteral("Specificare uno degli scaglioni sottoelencati"), grCNS);
    }
}

void TFrmDlContributoUnif::CommitChanges()
{
    switch (tbpContribUni->currentIndex()) {
    case iEsenzioni:
    case iPenale:
        Risultato.clear();
        Esente = true;
        TipoScaglioni = -1;
        return;
    case iScaglioni: break;
    default: return;
    }
    const int RigaTipo = grCNU->Row();
    if (RigaTipo < 1 || RigaTipo > GlobContribUnif.size()) return;
    const TContribUnifEle &E = GlobContribUnif[RigaTipo - 1];
    const QChar K = E.TipoCalcolo.isEmpty() ? QChar() : E.TipoCalcolo.at(0);
    TipoScaglioni = -1;
    if (MoltiplicatoreContribUni(E) > 0) {
        const TGlobContribUnifScaglioni &S = GlobContribUnifScaglioni;
        const int Riga = grCNS->Row();
        if (!grCNS->isEnabled() || S.isEmpty() || Riga < 1 || Riga > S.size()) return;
        Currency Importo;
        if (ImportoDellaRigaContribUni(E, S[Riga - 1], Importo)) {
            Risultato = CurToSt(Importo, 2);
            Esente = false;
        } else {
            Risultato.clear();
            Esente = true;
        }
        TipoScaglioni = RigaTipo - 1;
    } else if (K == QLatin1Char('E') || K == QLatin1Char('N')) {
        Risultato.clear();
        Esente = true;
    } else if (K == QLatin1Char('F')) {
        Risultato = CurToSt(E.ImportoFisso, 2);
        Esente = false;
    }
}

void TFrmDlContributoUnif::webBrowserHotClick(const QUrl &Link)
{
    const QString Target = Link.toString().toUpper();
    const qsizetype P = Target.indexOf(MarcaImporto);
    if (P >= 0) {
        // An amount link chooses the amount and closes at once, without checks.
        Risultato = Target.mid(P + MarcaImporto.size()) + QStringLiteral(",00");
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
