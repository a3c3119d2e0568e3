// Opens one window of the program and keeps it up for a screen reader to read:
//   sonda-accessibile about      the main window, then the About box from its menu
//   sonda-accessibile riepilogo  the summary page of the note wizard
//   sonda-accessibile messaggio  a question in the program's message window
//   sonda-accessibile semplice   a plain message (ShowMessageNoWait)
//   sonda-accessibile foto FILE.png ZOOM   the summary page at ZOOM per cent,
//                                          grabbed into FILE.png (to look at)
//   sonda-accessibile schermo FILE.png     the whole screen grabbed into FILE.png
//   sonda-accessibile contributo FILE.png ZOOM  the court-fee calculator at ZOOM
//                                          per cent, on its list of amounts
// It ends by itself after a while, or when the window closes.
#include "Src/app/FormAvvio.h"
#include "Src/app/InterazioneQt.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/pages/causa/FormDlContributoUnif.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"

#include <QAction>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>

int main(int argc, char **argv)
{
    TApplicazioneNerva App(argc, argv);
    App.setApplicationName(QStringLiteral("sonda-accessibile"));
    const QString Cosa = App.arguments().value(1);
    QTimer::singleShot(60000, &App, &QCoreApplication::quit);
    if (Cosa == u"schermo") {
        QScreen *S = QGuiApplication::primaryScreen();
        return S && S->grabWindow(0).save(App.arguments().value(2)) ? 0 : 1;
    }
    if (Cosa == u"contributo") {
        RapportoRes = {App.arguments().value(3).toInt(), 100};
        TFrmDlContributoUnif K(Currency::FromInt(25000), QLatin1Char('D'), nullptr);
        K.show();
        QTest::qWaitForWindowExposed(&K);
        K.lsImportiAltro->setFocus(Qt::TabFocusReason);
        QTest::keyClick(K.lsImportiAltro, Qt::Key_Down);
        QTest::keyClick(K.lsImportiAltro, Qt::Key_Down);
        QApplication::processEvents();
        return K.grab().save(App.arguments().value(2)) ? 0 : 1;
    }
    if (Cosa == u"about") {
        TFrmAvvio F;
        F.show();
        QTimer::singleShot(300, F.mnvcHelpAbout, &QAction::trigger);
        return App.exec();
    }
    gNIRSistema = QStringLiteral("SICC");
    gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
    gNIRDesOggetto = QStringLiteral(
        "140999 - Altri contratti atipici e obbligazioni non altrimenti qualificate");
    gNIRAttorePrinc.Cognome = QStringLiteral("NICCOLÒ & FIGLI SRL");
    gNIRConvenutoPrinc.Cognome = QStringLiteral("ÉDILE SRL");
    if (Cosa == u"messaggio") {
        TInterazioneQt Qt;
        ImpostaInterazione(&Qt);
        Msg2(QStringLiteral("Uscire dalla nota di iscrizione a ruolo?"), QStringLiteral("Sì"),
             QStringLiteral("No"), 1, 2);
        return 0;
    }
    if (Cosa == u"semplice") {
        TInterazioneQt Qt;
        ImpostaInterazione(&Qt);
        ShowMessageNoWait(QStringLiteral("L'ufficio è un campo obbligatorio"));
        return 0;
    }
    if (Cosa == u"riepilogo") {
        TFrmDlNIRRiepilogo P;
        P.exec();
        return 0;
    }
    if (Cosa == u"foto") {
        const int Zoom = App.arguments().value(3).toInt();
        RapportoRes = {Zoom, 100};
        TFrmDlNIRRiepilogo P;
        P.show();
        P.edDesSave->setFocus();
        QTest::keyClicks(P.edDesSave, QStringLiteral("Causa Rossi"));
        QApplication::processEvents();
        return P.grab().save(App.arguments().value(2)) ? 0 : 1;
    }
    return 2;
}
