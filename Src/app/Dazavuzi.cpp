// Nerva nir: the main window and its event loop. A saved note named on the
// command line (Dazavuzi PATH/NOTE.xml) is opened as "Apri nota salvata" opens it.
#include "FormAvvio.h"
#include "InterazioneQt.h"
#include "Src/pages/PagineWizard.h"

#include <QTimer>

int main(int argc, char **argv)
{
    TApplicazioneNerva App(argc, argv);
    App.setApplicationName(QStringLiteral("Nerva nir"));
    TInterazioneQt Interazione;
    ImpostaInterazione(&Interazione);
    // The note commands work once the wizard has its first page.
    if (PagineNIR()[swSelezioneSistema])
        TFrmAvvio::ImpostaAvviaNota(AvviaNIRBarcode);
    TFrmAvvio FrmAvvio;
    FrmAvvio.show();
    const QStringList Argomenti = App.arguments();
    if (Argomenti.size() > 1) {
        const QString Nota = Argomenti.at(1);
        QTimer::singleShot(0, &FrmAvvio, [&FrmAvvio, Nota] { FrmAvvio.ApriNotaDaRigaDiComando(Nota); });
    }
    const int R = App.exec();
    ImpostaInterazione(nullptr);
    return R;
}
