// foto_nuova_nota CARTELLA: the windows of a new note from a saved one, each
// grabbed into a picture of CARTELLA to look at: the archive with its command
// (archivio.png), the choice of the parties (parti.png), the first page of the
// new note (prima-pagina.png); then the lawyers page of a new note offered the
// office's lawyer and the last note's (avvocati-proposti.png), the address book's
// editor with its "Avvocato dello studio" box (avvocato-studio.png), the
// insolvency creditor's and debtor's pages on the party form's rows
// (creditore-apc.png, debitore-apc.png). Run under an X server at the zoom to look at:
//   QT_SCALE_FACTOR=1.5 xvfb-run -a foto_nuova_nota /tmp/foto
#include "Src/app/FormArchivioNote.h"
#include "Src/app/FormAvvio.h"
#include "Src/app/FormDlPartiNuovaNota.h"
#include "Src/model/FileNota.h"
#include "Src/model/NuovaNotaDa.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/model/RegoleAvvocati.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/pages/concorsuali/FormDlNIRDatiCreditoreAPC.h"
#include "Src/pages/concorsuali/FormDlNIRDatiDebitoreAPC.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/pages/parti/FormDlNIREdAvvocato.h"
#include "Src/refdata/AppLib.h"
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
    PulisciNIR();
    gNIRSistema = QStringLiteral("SICC");
    TAvvocatoEle Studio;
    Studio.Cognome = QStringLiteral("ROSSI");
    Studio.Nome = QStringLiteral("MARIO");
    Studio.CodiceFiscale = QStringLiteral("RSSMRA70A01H501S");
    Studio.Studio = true;
    TAvvocatoEle Altro;   // a second lawyer in the book: a lone one fills the note by itself
    Altro.Cognome = QStringLiteral("BIANCHI");
    Altro.Nome = QStringLiteral("LUCA");
    GlobAvvocati = {Altro, Studio};
    TDatiAvvocato Ultimo;
    Ultimo.Cognome = QStringLiteral("VERDI");
    Ultimo.Nome = QStringLiteral("ANNA");
    SalvaAvvocatiUltimaNota({Ultimo}, FileAvvocatiUltimaNota());
    {
        TFrmDlNIRDatiAvvocato A(nullptr);
        Ok = Foto(&A, Uscita + QStringLiteral("avvocati-proposti.png")) && Ok;
    }
    {
        TDatiAvvocato Dati = AvvocatoDaRubrica(Studio, true);
        bool DelloStudio = true;
        TFrmDlNIREdAvvocato E(u'M', Dati, false, true, nullptr, &DelloStudio);
        Ok = Foto(&E, Uscita + QStringLiteral("avvocato-studio.png")) && Ok;
    }
    gNIRSistema = QStringLiteral("APC");
    {
        TFrmDlNIRDatiCreditoreAPC C(nullptr);
        Ok = Foto(&C, Uscita + QStringLiteral("creditore-apc.png")) && Ok;
    }
    {
        TFrmDlNIRDatiDebitoreAPC D(nullptr);
        Ok = Foto(&D, Uscita + QStringLiteral("debitore-apc.png")) && Ok;
    }
    return Ok ? 0 : 1;
}
