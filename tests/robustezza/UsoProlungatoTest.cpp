// Long use in one process: note after note of every path, new and reopened,
// through the model, the XML writer, the readers and the print pipeline, and whole
// runs of the wizard through the program's own pages typed at the keyboard.
// Memory stays flat, nothing is left in the temporary folder but the print
// folders, and every printout's barcodes read back to the note saved with it.
//
// Each kind of run is one entry of Corse(). NIR_CORSE_USO sets how many runs
// (default 24; the full check is 200, run by scripts/test-lungo).
#include "tests/percorsi/Percorso.h"
#include "tests/support/Collaudo.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/Memoria.h"
#include "tests/support/NoteDiOgniRegistro.h"
#include "Supporto.h"

#include "Src/model/FileNota.h"
#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

class UsoProlungato;

struct TContesto {
    TInterazioneTest &Utente;
    int Corsa;
    UsoProlungato &Prova;
};

// The print as the wizard runs it, checked: pages written, no message, our page
// handed to the browser, the note saved as printed, the barcodes read back to it.
TEsitoStampa StampaVerificata(const TRecordNota &P, const QString &Base, TContesto &C)
{
    C.Utente.Pulisci();
    const TEsitoStampa E = EseguiStampaNIR(P, Base);
    EXPECT_TRUE(E.Completata) << C.Utente.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(C.Utente.Messaggi.isEmpty()) << C.Utente.Testi().join(u'\n').toStdString();
    EXPECT_EQ(C.Utente.DocumentiAperti, QStringList{E.Cartella + NomePaginaPDF417HTML});
    EXPECT_EQ(LeggiTutto(Base + QStringLiteral(".xml")), E.TestoXML);
    EXPECT_EQ(LettoDaiBarcode(E), E.TestoXML);
    return E;
}

// The house of the typed notes (the address book, the delivered tables, the
// private folder) for every run.
class UsoProlungato : public TPercorso {
public:
    // A new note of case C typed page after page and printed; then reopened from
    // its file, every page confirmed as shown, and printed again in place.
    void NotaDigitataERiaperta(const TCasoPercorso &C, int Corsa)
    {
        // The name box takes 30 characters.
        const QString Nome =
            QStringLiteral("Digitata %1 n. %2").arg(QString::fromLatin1(C.Sistema)).arg(Corsa);
        Utente.Pulisci();
        Mostrate.clear();
        CopioniNotaNuova(C, Nome);
        const TNotaStampata N = Esegui();
        EXPECT_EQ(Mostrate, PagineDelPercorso());
        EXPECT_EQ(Utente.Testi(), QStringList()) << "no message along the way";
        ASSERT_TRUE(N.Stampata);
        ASSERT_TRUE(N.Esito.Completata);
        EXPECT_EQ(Utente.DocumentiAperti, QStringList{N.Esito.Cartella + NomePaginaPDF417HTML});
        const QByteArray Xml = LeggiTutto(N.NoteBase + QStringLiteral(".xml"));
        ASSERT_FALSE(Xml.isEmpty());
        EXPECT_EQ(Xml, N.Esito.TestoXML);
        EXPECT_EQ(LettoDaiBarcode(N.Esito), Xml);
        PulisciNIR();

        Utente.Pulisci();
        Mostrate.clear();
        CopioniNotaInvariata();
        const TNotaStampata R = Esegui(N.NoteBase, Xml);
        ASSERT_TRUE(R.Stampata) << Utente.Testi().join(u'|').toStdString();
        EXPECT_EQ(Mostrate, PagineDelPercorso());
        EXPECT_EQ(Utente.Testi(), QStringList{TInterazioneTest::DomandaSostituzione(Nome)});
        EXPECT_EQ(R.NoteBase, N.NoteBase);
        EXPECT_EQ(LeggiTutto(N.NoteBase + QStringLiteral(".xml")), Xml)
            << "reopened unchanged, saved the same";
        EXPECT_EQ(LettoDaiBarcode(R.Esito), Xml);
        PulisciNIR();
        ResetIdNIR();
    }
};

struct TCorsa {
    QString Nome;
    std::function<void(TContesto &)> Esegui;
};

QList<TCorsa> Corse()
{
    QList<TCorsa> L;
    for (const TPercorsoNota &P : PercorsiNota()) {
        const QString Nome = QString::fromLatin1(P.Nome);
        // A new note, named on the summary page, printed and saved; then, for the
        // notes the program reads back, reopened and printed again in place.
        L.append({Nome, [P, Nome](TContesto &C) {
                      const TNomeNotaNIR N = ControllaNomeNotaNIR(
                          QStringLiteral("%1 n. %2").arg(Nome).arg(C.Corsa));
                      ASSERT_TRUE(N.Messaggio.isEmpty()) << N.Messaggio.toStdString();
                      const TEsitoStampa Prima = StampaVerificata(P.Prepara(), N.Base, C);
                      PulisciNIR();
                      if (!P.Riapribile) return;
                      const TRecordNota Riaperta = RiapriNotaSalvata(N.Base + QStringLiteral(".xml"));
                      const TEsitoStampa Dopo = StampaVerificata(Riaperta, N.Base, C);
                      EXPECT_EQ(Dopo.TestoXML, Prima.TestoXML) << "reopened unchanged, printed the same";
                      PulisciNIR();
                  }});
    }
    // Whole wizard runs through the real pages, driven by keys.
    for (const TCasoPercorso &P : CasiPercorso())
        L.append({QStringLiteral("typed ") + QString::fromLatin1(P.Nome),
                  [P](TContesto &C) { C.Prova.NotaDigitataERiaperta(P, C.Corsa); }});
    return L;
}

// Resident memory may move by this much between run 20 and the last run: the
// caches of the first runs (fonts, the pages' first showing, the allocator's own
// pools) are full by run 20; a leak of a note, a page or a barcode picture per run
// passes it within a few runs, and over the full length a leak of a few kilobytes
// a run does too.
constexpr long long MargineMemoria = 1024 * 1024;

TEST_F(UsoProlungato, CorseDiOgniPercorso)
{
    const int Quante = qEnvironmentVariableIsSet("NIR_CORSE_USO")
        ? qEnvironmentVariableIntValue("NIR_CORSE_USO")
        : 24;
    ASSERT_GE(Quante, 20);
    const QString Tmp = Casa.CartellaTmp();
    const QList<TCorsa> Tipi = Corse();
    long long Dopo20 = 0;
    for (int I = 1; I <= Quante && !HasFatalFailure(); ++I) {
        const TCorsa &T = Tipi[(I - 1) % Tipi.size()];
        SCOPED_TRACE(QStringLiteral("run %1, %2").arg(I).arg(T.Nome).toStdString());
        TContesto C{Utente, I, *this};
        T.Esegui(C);
        if (I == 20) Dopo20 = MemoriaResidente();
    }
    const long long Fine = MemoriaResidente();
    RecordProperty("MemoriaDopo20", QString::number(Dopo20).toStdString());
    RecordProperty("MemoriaAllaFine", QString::number(Fine).toStdString());
    // Under AddressSanitizer freed memory waits in quarantine: LeakSanitizer speaks
    // for the leaks there instead.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(std::llabs(Fine - Dopo20), MargineMemoria)
        << Dopo20 << " bytes after run 20, " << Fine << " after run " << Quante;
#endif

    // Only the print folders in the temporary folder, each with its own files.
    const QRegularExpression Stampa(
        QStringLiteral("^KoTmpNerva/tmp[^/]{6}/(DAZAVUZI\\.html|DAZAVUZI_PDF417\\.html|"
                       "ckd\\.gif|unckd\\.gif|DAZAVUZI\\d+_?\\d*\\.bmp)$"));
    for (const QString &F : FileSotto(Tmp))
        EXPECT_TRUE(Stampa.match(F).hasMatch()) << F.toStdString();
    // In the notes folder, each note and its information file.
    for (const QString &F : FileSotto(CartellaNoteNIR()))
        EXPECT_TRUE(F.endsWith(QLatin1String(".xml")) || F.endsWith(QLatin1String(".ini")))
            << F.toStdString();
}

}   // namespace
