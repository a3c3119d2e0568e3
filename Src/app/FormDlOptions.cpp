/*
 * A dialog with one list of zoom percentages, read from and written to the Zoom key of section
 * ParametriGenerali in the start settings file. While it is open it redraws itself at the chosen
 * zoom as a preview, removing the previous ratio before applying the next, but only at 96 dots per
 * inch; at any other density the list is disabled. Confirming writes the value and tells the user
 * it counts from the next start. Every input is accepted.
 */
#include "FormDlOptions.h"

#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoInterazione.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

// A positive value is used in place of the screen's density; zero makes Dpi read it from the
// screen.
int TFrmDlOptions::DpiSchermo = 0;

namespace {
const QString Sezione = QStringLiteral("ParametriGenerali");
const QString Chiave = QStringLiteral("Zoom");

int Dpi(const QWidget *W)
{
    if (TFrmDlOptions::DpiSchermo > 0) return TFrmDlOptions::DpiSchermo;
    // The primary screen stands in when the widget has no screen yet, and 96 when there is no
    // screen at all.
    const QScreen *S = W->screen() ? W->screen() : QGuiApplication::primaryScreen();
    return S ? qRound(S->logicalDotsPerInch()) : 96;
}
}   // namespace

TFrmDlOptions::TFrmDlOptions(QWidget *Owner) : TFrmGenericDialog(Owner)
{
    setWindowTitle(QStringLiteral("Impostazioni di visualizzazione"));
    resize(206, 106);

    // The two buttons on top, cancel first.
    QHBoxLayout *Barra = BarraBottoni();
    while (QLayoutItem *I = Barra->takeAt(0))
        delete I;
    Barra->addWidget(btAnnulla);
    Barra->addWidget(btConferma);
    Barra->addWidget(btHelp);
    Barra->addStretch(1);
    BottoniInAlto();

    auto *L = new QHBoxLayout(Corpo());
    lbZoom = new QLabel(QStringLiteral("&Zoom"), Corpo());
    edZoom = new TKoComboBox(Corpo());
    edZoom->addItems({"100", "130", "150", "175", "200", "250", "300", "400"});
    lbPercento = new QLabel(QStringLiteral("%"), Corpo());
    lbZoom->setBuddy(edZoom);
    L->addStretch(1);
    L->addWidget(lbZoom);
    L->addWidget(edZoom);
    L->addWidget(lbPercento);
    L->addStretch(1);

    const int Zoom = IniLeggiIntero(StartIniFile, Sezione, Chiave, 100);
    edZoom->SetTVal(QString::number(Zoom));
    FZoomCorrente = Zoom;
    if (Dpi(this) == 96) {
        // Drawn at the stored magnification rather than at the running one.
        KoScalaWidget(this, RapportoRes.Den, RapportoRes.Num);
        const TRapportoRes R = CalcolaRapportoRes(Zoom);
        KoScalaWidget(this, R.Num, R.Den);
    } else {
        edZoom->setEnabled(false);   // magnification counts only at 96 dots per inch
    }
    AlwaysCommit = true;
    connect(edZoom, &TKoComboBox::Change, this, [this] { edZoomChange(); });
}

void TFrmDlOptions::edZoomChange()
{
    // The previous zoom's ratio is removed before the new one is applied, so the scalings do not
    // pile up. FZoomCorrente must always match what is on screen, which is why it is updated last.
    const TRapportoRes Prima = CalcolaRapportoRes(FZoomCorrente);
    const int Nuovo = edZoom->TVal().toInt();
    const TRapportoRes Dopo = CalcolaRapportoRes(Nuovo);
    KoScalaWidget(this, Prima.Den, Prima.Num);
    KoScalaWidget(this, Dopo.Num, Dopo.Den);
    FZoomCorrente = Nuovo;
}

void TFrmDlOptions::ValidateInput(bool, QWidget *) { }

void TFrmDlOptions::CommitChanges()
{
    IniScriviIntero(StartIniFile, Sezione, Chiave, edZoom->TVal().toInt());
    Msg1(QStringLiteral("Per poter rendere effettive le eventuali modifiche delle impostazioni "
                        "è necessario uscire da Nerva nir e poi rientrare."));
}
