/*
 * Helpers for the proceeding pages. They make labelled fields with accessible names, a frameless
 * panel with a grid, object names for controls, and number/year pairs of fixed-width numeric
 * boxes. They also provide an office field that is read-only and filled only through the judicial
 * office chooser.
 */
#include "CampiProcedimento.h"

#include "Src/pages/FormDlXMLUffGiud.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPanel.h"
#include "Ctrls/KoSpeedButton.h"
#include "Src/pages/RicercaAlbero.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>

const QColor ColoreObbligatorioProcedimento(128, 0, 0);

TKoLabel *EtichettaCampo(const QString &Testo, QWidget *Campo, QWidget *Parent)
{
    auto *L = new TKoLabel(Testo, Parent);
    // When the field has a focus proxy, that proxy is the buddy, so the Alt letter reaches the
    // widget that really takes the focus.
    QWidget *Fuoco = Campo->focusProxy() ? Campo->focusProxy() : Campo;
    L->setBuddy(Fuoco);
    QString Nome = Testo;
    // The accessible name drops the accelerator mark: "&Numero" becomes "Numero", and it is set on
    // both the field and its proxy.
    Nome.remove(QLatin1Char('&'));
    Campo->setAccessibleName(Nome);
    Fuoco->setAccessibleName(Nome);
    return L;
}

TKoPanel *PannelloProcedimento(QWidget *Parent, QGridLayout *&G)
{
    auto *P = new TKoPanel(Parent);
    P->setFrameShape(QFrame::NoFrame);
    // The grid is handed back through G. Column 1, where the fields sit, takes the extra width.
    G = new QGridLayout(P);
    G->setColumnStretch(1, 1);
    return P;
}

void NominaControlli(std::initializer_list<std::pair<QWidget *, const char *>> Controlli)
{
    for (const auto &[W, Nome] : Controlli)
        W->setObjectName(QString::fromLatin1(Nome));
}

namespace {

// Each numeric box stores its usual digit count under this property so that ImpostaNumero can go
// back to it.
const char *const PropCifre = "CifreNumero";

TKoEdit *BoxNumerico(int Cifre, QWidget *Parent)
{
    auto *E = new TKoEdit(Parent);
    E->SetCaseType(ctNumeric);
    E->setMaxLength(Cifre);
    E->setProperty(PropCifre, Cifre);
    // Wide enough for every digit it takes, and a little more.
    E->setFixedWidth(E->fontMetrics().horizontalAdvance(QString(Cifre + 2, QLatin1Char('0'))) + 12);
    return E;
}

}   // namespace

TNumeroAnno RigaNumeroAnno(QGridLayout *G, int Riga, const QString &Testo, QWidget *Parent)
{
    TNumeroAnno R;
    // The number takes up to 8 digits and the year 4. The label's buddy is the number, and the two
    // boxes get distinct names such as "Ruolo, numero" and "Ruolo, anno".
    R.Numero = BoxNumerico(8, Parent);
    R.Anno = BoxNumerico(4, Parent);
    R.Etichetta = EtichettaCampo(Testo, R.Numero, Parent);
    QString Nome = Testo;
    Nome.remove(QLatin1Char('&'));
    R.Numero->setAccessibleName(Nome + QStringLiteral(", numero"));
    R.Anno->setAccessibleName(Nome + QStringLiteral(", anno"));
    auto *Coppia = new QHBoxLayout;
    Coppia->addWidget(R.Numero);
    Coppia->addWidget(new TKoLabel(QStringLiteral(" / "), Parent));
    Coppia->addWidget(R.Anno);
    Coppia->addWidget(new TKoLabel(QStringLiteral("(numero / anno)"), Parent));
    Coppia->addStretch(1);
    G->addWidget(R.Etichetta, Riga, 0);
    G->addLayout(Coppia, Riga, 1);
    return R;
}

void ImpostaNumero(TKoEdit *Box, const QString &Valore)
{
    // The limit is the larger of the usual digits and the trimmed value's length. A 10-character
    // value in an 8-digit box is therefore shown whole, and a shorter value brings the limit back
    // to 8. A box without the property gets 0 from toInt, so the value's length decides.
    Box->setMaxLength(qMax(Box->property(PropCifre).toInt(), int(Valore.trimmed().size())));
    Box->SetTVal(Valore);
}

// The object is a child of Parent and is destroyed with it. The box is read-only, so only the
// chooser changes the office.
TCampoUfficio::TCampoUfficio(QGridLayout *G, int Riga, const QString &Testo, QWidget *Parent)
    : QObject(Parent)
{
    Box = new TKoEdit(Parent);
    Box->SetCaseType(ctCapitalized);
    Box->setReadOnly(true);
    Box->setToolTip(QStringLiteral("Barra spaziatrice o F4: elenco degli uffici"));
    Etichetta = EtichettaCampo(Testo, Box, Parent);
    Bottone = new TKoSpeedButton(Parent);
    Bottone->setIcon(Parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Bottone->setToolTip(QStringLiteral("Uffici"));
    Bottone->setAccessibleName(QStringLiteral("Uffici"));
    // Reachable with Tab like any button the user presses.
    Bottone->setFocusPolicy(Qt::StrongFocus);
    auto *Coppia = new QHBoxLayout;
    Coppia->addWidget(Box, 1);
    Coppia->addWidget(Bottone);
    G->addWidget(Etichetta, Riga, 0);
    G->addLayout(Coppia, Riga, 1);
    // The keyboard (space or F4, as the tooltip says) and the button both open the chooser.
    ApriElencoDaTastiera(Box, [this] { Scegli(); });
    connect(Bottone, &QToolButton::clicked, this, [this] { Scegli(); });
}

void TCampoUfficio::Imposta(const QString &Codice, const QString &Descrizione)
{
    // Every other field of the chosen office is reset; only the code and the upper-case
    // description are set.
    FUfficio = TUfficioScelto{};
    FUfficio.Codice = Codice;
    FUfficio.DesMaiuscolo = Descrizione;
    Mostra();
}

void TCampoUfficio::Scegli()
{
    TUfficioScelto Scelto;
    // The chooser starts from the current office. On cancel FUfficio stays as it was, and the
    // focus returns to the box in both cases.
    if (TFrmDlXMLUffGiud::Scegli(FUfficio.Codice, FUfficio.DesMaiuscolo, Scelto, Box->window())) {
        FUfficio = Scelto;
        Mostra();
    }
    Box->setFocus(Qt::OtherFocusReason);
}

void TCampoUfficio::Mostra()
{
    // An empty code shows an empty box even when a description is present; otherwise the box shows
    // the code, " - " and the description.
    Box->SetTVal(FUfficio.Codice.isEmpty() ? QString()
                                           : FUfficio.Codice + QStringLiteral(" - ") + FUfficio.DesMaiuscolo);
}
