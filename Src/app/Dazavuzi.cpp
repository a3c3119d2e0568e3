// Nerva nir: the main window and its event loop.
#include "FormAvvio.h"
#include "InterazioneQt.h"
#include "MisuraAvvio.h"

int main(int argc, char **argv)
{
    MisuraAvvio::Attiva(argc, argv);
    TApplicazioneNerva App(argc, argv);
    App.setApplicationName(QStringLiteral("Nerva nir"));
    // The menu entry the desktop shows for the running program (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("nerva-nir"));
    MisuraAvvio::Segna("applicazione Qt");
    TInterazioneQt Interazione;
    ImpostaInterazione(&Interazione);
    TFrmAvvio FrmAvvio;
    MisuraAvvio::AllaPrimaImmagine(&FrmAvvio);
    FrmAvvio.show();
    MisuraAvvio::Segna("show()");
    const int R = App.exec();
    ImpostaInterazione(nullptr);
    return R;
}
