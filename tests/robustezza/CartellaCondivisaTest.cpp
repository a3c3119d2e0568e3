// A notes folder shared by two workstations: two processes save notes into it in a
// loop, each as the print saves one (it took the file as it found it, then saves
// over it). Neither ever reads a file cut or mixed, and no save silently replaces
// another's: every save that went through was made over the version its process
// had found, so the saves of one note form a single line of versions. The user of
// each process answers "No" whenever the file changed under it.
#include "Supporto.h"

#include "tests/support/InterazioneTest.h"

#include "Src/output/SalvaNota.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TInfoExtra InfoSICC()
{
    TInfoExtra I;
    I.Sistema = QStringLiteral("SICC");
    I.Ufficio = QStringLiteral("0580910098");
    return I;
}

const QByteArray Testa = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo>"
    + QByteArray(20000, 'n') + "</IscrizioneNotaRuolo>\n";

// A version of the note: the same text, told apart by its mark.
QByteArray Versione(const QByteArray &Marca) { return Testa + "<!-- " + Marca + " -->\n"; }

// The mark of a whole version; empty when the text is not one.
QByteArray MarcaDi(const QByteArray &Testo)
{
    if (!Testo.startsWith(Testa) || !Testo.endsWith(" -->\n")) return {};
    const QByteArray M = Testo.mid(Testa.size() + 5, Testo.size() - Testa.size() - 5 - 5);
    return Versione(M) == Testo ? M : QByteArray();
}

struct TSalvataggio {
    QByteArray Trovata;   // the mark of the version found ("-" none)
    QByteArray Scritta;
    TEsitoSalvaNota Esito;
};

// One workstation: Giri saves of the note NoteBase, each over the file as it found
// it a moment before. Runs in a child process; writes its log and leaves.
[[noreturn]] void Postazione(const QString &NoteBase, const QByteArray &Nome, int Giri,
                             const QString &Registro)
{
    int Uscita = 0;
    QByteArray Log;
    {
        TInterazioneTest Utente;   // answers every question with its default, "No"
        const QString FileXml = NoteBase + QStringLiteral(".xml");
        for (int I = 0; I < Giri && Uscita == 0; ++I) {
            std::optional<TImprontaNota> Atteso = TImprontaNota{};
            QByteArray Trovata = "-";
            QFile F(FileXml);
            if (F.open(QIODevice::ReadOnly)) {
                const QByteArray Testo = F.readAll();
                Trovata = MarcaDi(Testo);
                if (Trovata.isEmpty()) Uscita = 3;   // a cut or mixed file
                Atteso = ImprontaDiTesto(Testo);
            }
            usleep(QRandomGenerator::global()->bounded(300));
            const QByteArray Marca = Nome + '-' + QByteArray::number(I);
            const TEsitoSalvaNota E = SalvaNotaNIR(NoteBase, Versione(Marca), InfoSICC(), Atteso);
            Log += Trovata + ' ' + Marca + ' ' + QByteArray::number(static_cast<int>(E)) + '\n';
        }
    }
    QFile L(Registro);
    if (!L.open(QIODevice::WriteOnly) || L.write(Log) != Log.size()) Uscita = 4;
    L.close();
    _exit(Uscita);
}

QList<TSalvataggio> LeggiRegistro(const QString &File)
{
    QList<TSalvataggio> R;
    for (const QByteArray &Riga : LeggiTutto(File).split('\n')) {
        const QList<QByteArray> C = Riga.split(' ');
        if (C.size() == 3) R.append({C[0], C[1], static_cast<TEsitoSalvaNota>(C[2].toInt())});
    }
    return R;
}

class CartellaCondivisa : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Cartella.isValid()); }

    // Two workstations at once, each on its note; the logs of both.
    QList<TSalvataggio> DuePostazioni(const QString &NotaA, const QString &NotaB, int Giri)
    {
        pid_t Figli[2];
        const QString Note[2] = {NotaA, NotaB};
        for (int P = 0; P < 2; ++P) {
            Figli[P] = fork();
            if (Figli[P] == 0)
                Postazione(Cartella.filePath(Note[P]), P ? "B" : "A", Giri,
                           Cartella.filePath(QStringLiteral("registro%1").arg(P)));
        }
        QList<TSalvataggio> Tutti;
        for (int P = 0; P < 2; ++P) {
            int Stato = 0;
            EXPECT_EQ(waitpid(Figli[P], &Stato, 0), Figli[P]);
            EXPECT_TRUE(WIFEXITED(Stato) && WEXITSTATUS(Stato) == 0)
                << "workstation " << P << " ended with " << Stato << " (3: it read a cut or mixed note)";
            const QList<TSalvataggio> L = LeggiRegistro(
                Cartella.filePath(QStringLiteral("registro%1").arg(P)));
            EXPECT_EQ(L.size(), Giri);
            Tutti += L;
        }
        return Tutti;
    }

    QTemporaryDir Cartella;
};

TEST_F(CartellaCondivisa, TwoWorkstationsSavingOneNoteNeverReplaceEachOthersVersion)
{
    const QList<TSalvataggio> Log = DuePostazioni(QStringLiteral("Causa"), QStringLiteral("Causa"), 400);

    // Every save that went through was made over a different version: two made
    // over the same one would mean the second replaced the first unasked.
    QSet<QByteArray> Basi;
    QSet<QByteArray> Scritte;
    int Rifiutate = 0;
    for (const TSalvataggio &S : Log) {
        EXPECT_NE(S.Esito, TEsitoSalvaNota::Occupata);
        if (S.Esito == TEsitoSalvaNota::Rifiutata) ++Rifiutate;
        if (S.Esito != TEsitoSalvaNota::Salvata) continue;
        EXPECT_FALSE(Basi.contains(S.Trovata)) << "two saves over version " << S.Trovata.constData();
        Basi.insert(S.Trovata);
        Scritte.insert(S.Scritta);
    }
    // ... and each was made over the first state of the folder or a version
    // saved by one of the two: one line of versions from the empty folder to the
    // file left, which is the one version nobody saved over.
    QSet<QByteArray> Fine = Scritte;
    for (const QByteArray &B : Basi) {
        EXPECT_TRUE(B == "-" || Scritte.contains(B)) << B.constData();
        Fine.remove(B);
    }
    EXPECT_TRUE(Basi.contains("-"));
    ASSERT_EQ(Fine.size(), 1);
    EXPECT_EQ(MarcaDi(LeggiTutto(Cartella.filePath(QStringLiteral("Causa.xml")))), *Fine.begin());
    EXPECT_EQ(Scritte.size() + Rifiutate, 800);
    // The lock beside the note goes with the save.
    EXPECT_FALSE(QFile::exists(Cartella.filePath(QStringLiteral("Causa.xml.lock"))));
    RecordProperty("saved", static_cast<int>(Scritte.size()));
    RecordProperty("refused", Rifiutate);
}

TEST_F(CartellaCondivisa, TwoWorkstationsSavingTheirOwnNotesAreNeverAsked)
{
    const QList<TSalvataggio> Log = DuePostazioni(QStringLiteral("Causa A"), QStringLiteral("Causa B"), 300);
    for (const TSalvataggio &S : Log)
        EXPECT_EQ(S.Esito, TEsitoSalvaNota::Salvata) << S.Scritta.constData();
    EXPECT_EQ(MarcaDi(LeggiTutto(Cartella.filePath(QStringLiteral("Causa A.xml")))), "A-299");
    EXPECT_EQ(MarcaDi(LeggiTutto(Cartella.filePath(QStringLiteral("Causa B.xml")))), "B-299");
    EXPECT_EQ(LeggiInfoExtra(Cartella.filePath(QStringLiteral("Causa A.ini"))).Sistema,
              QStringLiteral("SICC"));
}

}   // namespace
