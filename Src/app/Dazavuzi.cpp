// Nerva nir: the main window and its event loop. A saved note named on the
// command line (Dazavuzi PATH/NOTE.xml) is opened as "Apri nota salvata" opens it.
// At start-up, printouts older than 30 days are removed from the print folder.
// "--version" prints the version and exits.
#include "FormAvvio.h"
#include "InterazioneQt.h"
#include "MisuraAvvio.h"
#include "TraduzioniQt.h"
#include "Src/pages/PagineWizard.h"
#include "Ctrls/KoCartelleUtente.h"

#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    // Answered before anything starts: no window, no folder, no display needed.
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], "--version") == 0) {
            std::printf("Nerva nir %s\n", VersioneNerva.toUtf8().constData());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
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
    if (PagineNIR()[swSelezioneSistema]) {
        TFrmAvvio::ImpostaAvviaNota(AvviaNIRBarcode);
        TFrmAvvio::ImpostaAvviaNotaDa([](const TNotaNIR &Nota, const QString &Origine, QWidget *Owner) {
            TWizardNIR Wizard(PagineNIR());
            return Wizard.EseguiNuovaDa(Nota, Origine, Owner);
        });
    }
    TFrmAvvio FrmAvvio;
    MisuraAvvio::AllaPrimaImmagine(&FrmAvvio);
    FrmAvvio.show();
    MisuraAvvio::Segna("show()");
    // Printouts carry the parties' personal data: after 30 days they go. Off the
    // window's thread, so that a full folder never delays the program.
    QThreadPool::globalInstance()->start([] { RimuoviStampeVecchieUtente(30); });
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
