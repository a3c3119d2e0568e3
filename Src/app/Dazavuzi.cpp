// Nerva nir: the main window and its event loop. A saved note named on the
// command line (Dazavuzi PATH/NOTE.xml) is opened as "Apri nota salvata" opens it.
#include "FormAvvio.h"
#include "InterazioneQt.h"
#include "MisuraAvvio.h"
#include "TraduzioniQt.h"
#include "Src/pages/PagineWizard.h"

#include <QTimer>

int main(int argc, char **argv)
{
    MisuraAvvio::Attiva(argc, argv);
    TApplicazioneNerva App(argc, argv);
    App.setApplicationName(QStringLiteral("Nerva nir"));
    // The menu entry the desktop shows for the running program (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("nerva-nir"));
    CaricaTraduzioniQt(App);
    MisuraAvvio::Segna("applicazione Qt");
    TInterazioneQt Interazione;
    ImpostaInterazione(&Interazione);
    // The note commands work once the wizard has its first page.
    if (PagineNIR()[swSelezioneSistema]) TFrmAvvio::ImpostaAvviaNota(AvviaNIRBarcode);
    TFrmAvvio FrmAvvio;
    MisuraAvvio::AllaPrimaImmagine(&FrmAvvio);
    FrmAvvio.show();
    MisuraAvvio::Segna("show()");
    // The first argument that is not an option of ours is the note to open.
    const QStringList Argomenti = App.arguments();
    if (Argomenti.size() > 1 && !Argomenti.at(1).startsWith(QLatin1String("--"))) {
        const QString Nota = Argomenti.at(1);
        QTimer::singleShot(0, &FrmAvvio, [&FrmAvvio, Nota] { FrmAvvio.ApriNotaDaRigaDiComando(Nota); });
    }
    const int R = App.exec();
    ImpostaInterazione(nullptr);
    return R;
}
