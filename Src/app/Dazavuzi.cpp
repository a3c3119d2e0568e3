// Nerva nir: the main window and its event loop.
#include "FormAvvio.h"
#include "InterazioneQt.h"

int main(int argc, char **argv)
{
    TApplicazioneNerva App(argc, argv);
    App.setApplicationName(QStringLiteral("Nerva nir"));
    TInterazioneQt Interazione;
    ImpostaInterazione(&Interazione);
    TFrmAvvio FrmAvvio;
    FrmAvvio.show();
    const int R = App.exec();
    ImpostaInterazione(nullptr);
    return R;
}
