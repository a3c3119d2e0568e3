// foto_nuova_nota CARTELLA: the windows of a new note from a saved one, each
// grabbed into a picture of CARTELLA to look at: the archive with its command
// (archivio.png), the choice of the parties (parti.png), the first page of the
// new note (prima-pagina.png). Run under an X server at the zoom to look at:
//   QT_SCALE_FACTOR=1.5 xvfb-run -a foto_nuova_nota /tmp/foto
#include "Src/app/FormArchivioNote.h"
#include "Src/app/FormAvvio.h"
#include "Src/app/FormDlPartiNuovaNota.h"
#include "Src/model/FileNota.h"
#include "Src/model/NuovaNotaDa.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool Foto(QWidget *W, const QString &File)
{
    W->show();
    W->activateWindow();
    (void)QTest::qWaitForWindowExposed(W);
    QTest::qWait(300);
    return W->grab().save(File);
}

}   // namespace

int main(int argc, char **argv)
{
    TApplicazioneNerva App(argc, argv);
    const QString Uscita = App.arguments().value(1, QStringLiteral(".")) + u'/';
    QDir().mkpath(Uscita);
    QTemporaryDir Casa;
    qputenv("HOME", QFile::encodeName(Casa.path()));
    TFrmAvvio::ImpostaAvviaNota([](const QString &, const QByteArray &, QWidget *) { return true; });
    TFrmAvvio F;
    const QString Note = CartellaNoteNIR() + u'/';
    QDir().mkpath(Note);
    for (const char *N : {"NotaSICC", "NotaSIEC", "NotaGDP", "NotaAPC"})
        for (const char *E : {".xml", ".ini"})
            QFile::copy(QStringLiteral(NIR_SOURCE_DIR "/tests/fixtures/note/") + QLatin1String(N)
                            + QLatin1String(E),
                        Note + QLatin1String(N) + QLatin1String(E));
    bool Ok = true;
    {
        TFrmArchivioNote A(
            Note, [](const QString &) {}, nullptr, [](const QString &) {});
        A.show();
        (void)QTest::qWaitFor([&A] { return A.Aggiornato(); }, 20000);
        Ok = Foto(&A, Uscita + QStringLiteral("archivio.png")) && Ok;
    }
    const QString Base = Note + QStringLiteral("NotaSIEC");
    const TRiaperturaNIR R = RiapriNotaNIR(Base, LeggiFileNota(Base + QStringLiteral(".xml")));
    {
        TFrmDlPartiNuovaNota P(QStringLiteral("NotaSIEC"), PartiSalvate(R.Nota));
        Ok = Foto(&P, Uscita + QStringLiteral("parti.png")) && Ok;
    }
    AdottaNotaRiaperta({QString(), false, QString(), false, NuovaNotaDa(R.Nota, PartiSalvate(R.Nota))});
    gNIRIniziataDa = QStringLiteral("NotaSIEC");
    {
        TFrmDlNIRSelezioneSistema S(nullptr);
        Ok = Foto(&S, Uscita + QStringLiteral("prima-pagina.png")) && Ok;
    }
    return Ok ? 0 : 1;
}
