// Files handed to the program that are broken or hostile: reference tables, the
// address book and saved notes. Each gets a message naming the file, the program
// goes on, and a good file already on disk is left as it was.
#include "tests/support/CasaDiProva.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/NotaDiProva.h"
#include "Supporto.h"
#include "tests/refdata/Supporto.h"

#include "Src/model/FileNota.h"
#include "Src/model/NIRLettura.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Messages are checked against the native form of the path. On Windows that form has backslashes;
// elsewhere the path is unchanged.
QString Nativo(const QString &F) { return QDir::toNativeSeparators(F); }

// The one message shown, which names the file.
void UnMessaggioSulFile(const TInterazioneTest &Utente, const QString &File, const char *Frammento)
{
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on to
    // its own checks. On failure, every message shown is printed, joined by newlines.
    ASSERT_EQ(Utente.Messaggi.size(), 1) << Utente.Testi().join(u'\n').toStdString();
    const QString &T = Utente.Messaggi.first().Testo;
    // Both checks are made on the same single message: it must name the file and carry the
    // expected fragment.
    EXPECT_TRUE(T.contains(Nativo(File))) << T.toStdString();
    EXPECT_TRUE(T.contains(QString::fromUtf8(Frammento))) << T.toStdString();
}

QByteArray Utf8(const QString &S) { return S.toUtf8(); }

// ---------------------------------------------------------------- reference tables

struct CasoTabella {
    const char *Nome;
    const char *File;
    // An empty function means the case writes no content of its own; the loop then builds a sparse
    // file instead.
    std::function<QByteArray()> Contenuto;
    // Called with the full path of the file written in the fresh data folder.
    std::function<void(const QString &)> Carica;
    const char *Messaggio;            // a piece of the message
    std::function<void()> Verifica;   // what the table holds afterwards
};

// The field widths add up to 10+25+80+60+15+80 = 270, the layout length quoted by the short-line
// message. The code field ends at character 190.
const QString UfficioForli = Rec({{QStringLiteral("1"), 10},
                                  {QStringLiteral("Tribunali"), 25},
                                  {QStringLiteral("TRIBUNALE DI FORLÌ"), 80},
                                  {QStringLiteral("Romagna"), 60},
                                  {QStringLiteral("0400130099"), 15},
                                  {QString(), 80}});

TEST(FileOstili, TabelleDiRiferimento)
{
    // Each case writes one file and loads it. It then expects exactly one message naming that
    // file, and checks what the global table kept.
    const CasoTabella Casi[] = {
        {"Uffici.txt in UTF-8", "Uffici.txt", [] { return Utf8(UfficioForli); }, RiempiUffGiud, "UTF-8",
         [] {
             ASSERT_EQ(GlobUffGiud.size(), 1);
             EXPECT_EQ(GlobUffGiud[0].DesUfficio, QStringLiteral("TRIBUNALE DI FORLÌ"));
             EXPECT_EQ(GlobUffGiud[0].CodUfficio, QStringLiteral("0400130099"));
         }},
        {"oggetti.txt in UTF-8", "oggetti.txt",
         [] {
             return Utf8(Rec({{QStringLiteral("CONTENZIOSO CIVILE"), 100},
                              {QStringLiteral("Contratti"), 80},
                              {QStringLiteral("01 1.40.999"), 11},
                              {QStringLiteral("Altri contratti atipici: più"), 250},
                              {QString(), 250},
                              {QString(), 250}}));
         },
         [](const QString &F) { RiempiOggMin(QStringLiteral("SICC"), F); }, "UTF-8",
         [] {
             ASSERT_EQ(GlobOggMin.size(), 1);
             EXPECT_EQ(GlobOggMin[0].DesOggetto, QStringLiteral("Altri contratti atipici: più"));
         }},
        {"lines cut short", "Uffici.txt",
         [] {
             return (UfficioForli.toLatin1() + "\r\n"
                     + UfficioForli.left(190).toLatin1().replace("0400130099", "0400130100") + "\r\n"
                     + UfficioForli.left(40).toLatin1());
         },
         RiempiUffGiud, "2 righe più corte dei 270 caratteri del tracciato (la prima è la riga 2)",
         [] {
             // the office whose alternative name was cut keeps its code; the line
             // without a code is dropped as always
             ASSERT_EQ(GlobUffGiud.size(), 2);
             // Index 1 is the office from the cut second line, recognised by its changed code.
             EXPECT_EQ(GlobUffGiud[1].CodUfficio, QStringLiteral("0400130100"));
         }},
        {"a Comuni.txt of 100 MB",
         "Comuni.txt",
         {},
         RiempiComuni,
         "troppo grande",
         [] { EXPECT_TRUE(GlobComuni.isEmpty()); }},
        {"a binary file", "Nazioni.txt",
         [] {
             // Because 7 is odd, I*7 taken modulo 256 runs through every byte value once per 256
             // steps. Over 512 steps each byte, NUL included (at I=0), appears exactly twice.
             QByteArray B;
             for (int I = 0; I < 512; ++I)
                 B.append(char(I * 7));
             return B;
         },
         RiempiNazioni, "non è un file di testo", [] { EXPECT_TRUE(GlobNazioni.isEmpty()); }},
    };
    // Each case gets its own TCartellaDati, so tables and files from one case cannot leak into the
    // next.
    for (const CasoTabella &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TCartellaDati D;
        QString File = D.Percorso(QString::fromLatin1(C.File));
        if (C.Contenuto) {
            D.Scrivi(QString::fromLatin1(C.File), C.Contenuto());
        } else {
            // sparse: costs no disk and no time to write
            QFile F(File);
            ASSERT_TRUE(F.open(QIODevice::WriteOnly));
            // A real first line makes the start of the file look like text. The size check must
            // therefore refuse the file on its 100 MiB (104,857,600 bytes) before reading the
            // zeros beyond.
            F.write("ROMA;RM;H501;1\r\n");
            ASSERT_TRUE(F.resize(100LL * 1024 * 1024));
        }
        // Created before the load, so everything shown during Carica is recorded for the checks
        // below.
        TInterazioneTest Utente;
        C.Carica(File);
        UnMessaggioSulFile(Utente, File, C.Messaggio);
        C.Verifica();
        // Two entries: the busy pointer set at the start of the load and restored at its end, on
        // the failing paths too.
        EXPECT_EQ(Utente.Clessidre.size(), 2) << "the busy pointer is put back";
    }
}

TEST(FileOstili, CartellaDeiDatiMancante)
{
    QTemporaryDir Vuota;
    // The dati subfolder is never created, so the folder itself is missing, not just its files.
    const QString Cartella = Vuota.filePath(QStringLiteral("dati"));
    // each loader still stays silent on its own
    TInterazioneTest Utente;
    RiempiUffGiud(Cartella + QStringLiteral("/Uffici.txt"));
    RiempiComuni(Cartella + QStringLiteral("/Comuni.txt"));
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    EXPECT_TRUE(GlobUffGiud.isEmpty());
    // start-up says once which files are missing, and where
    const QString M = MessaggioTabelleMancanti(Cartella);
    EXPECT_TRUE(M.contains(Nativo(Cartella))) << M.toStdString();
    for (const char *N : {"Uffici.txt", "oggetti.txt", "ContribUnif.txt", "ContribUnif_Scaglioni.txt",
                          "Comuni.txt", "Nazioni.txt"})
        EXPECT_TRUE(M.contains(QLatin1String(N))) << N;
    // The program's own folder is expected to hold every table, so nothing is reported for it.
    EXPECT_TRUE(MessaggioTabelleMancanti(CartellaProgramma()).isEmpty());
}

// ---------------------------------------------------------------- the address book

QByteArray RigaAvvocato(const QByteArray &Marcatore, const QString &Cognome)
{
    // The five-character marker is followed by fields of 40+30+16+50+40+5+2+100+100+30+30 = 443
    // characters, for 448 in all. The address fields end at offset 188.
    return Marcatore
        + Utf8(Rec({{Cognome, 40},
                    {QStringLiteral("ANNA"), 30},
                    {QStringLiteral("RSSNNA70A41H501X"), 16},
                    {QStringLiteral("VIA PO 1"), 50},
                    {QStringLiteral("ROMA"), 40},
                    {QStringLiteral("00100"), 5},
                    {QStringLiteral("RM"), 2},
                    {QString(), 100},
                    {QString(), 100},
                    {QString(), 30},
                    {QString(), 30}}));
}

TEST(FileOstili, RubricaConUnaRigaDiAltroTracciato)
{
    const struct {
        const char *Nome;
        QByteArray Estranea;
        const char *Messaggio;
    } Casi[] = {
        {"unknown marker", "ZZ;ROSSI;ANNA;RSSNNA70A41H501X;VIA PO 1;ROMA",
         "ha una riga che non segue il tracciato della rubrica (la riga 2)"},
        {"text beyond the layout", RigaAvvocato("00002", QStringLiteral("BIANCHI")) + "ALTRO TESTO",
         "(la riga 2)"},
        {"a line cut short", RigaAvvocato("00002", QStringLiteral("BIANCHI")).left(200), "(la riga 2)"},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TCartellaDati D;
        // The accented surname checks that the good lines around the foreign one still decode
        // correctly.
        const QByteArray Buono = RigaAvvocato("00002", QStringLiteral("NICCOLÒ"));
        const QString File = D.Scrivi(QStringLiteral("Avvocati.txt"),
                                      Buono + "\r\n" + C.Estranea + "\r\n" + Buono);
        TInterazioneTest Utente;
        RiempiAvvocati(File);
        UnMessaggioSulFile(Utente, File, C.Messaggio);
        // The foreign line still takes a slot, so the two good lines keep positions 0 and 2.
        ASSERT_EQ(GlobAvvocati.size(), 3);
        EXPECT_EQ(GlobAvvocati[0].Cognome, QStringLiteral("NICCOLÒ"));
        EXPECT_EQ(GlobAvvocati[2].Cognome, QStringLiteral("NICCOLÒ"));
    }
}

TEST(FileOstili, RubricaScrittaInWindows1252)
{
    TCartellaDati D;
    const QByteArray Riga = RigaAvvocato("00002", QStringLiteral("NICCOLÒ"));
    // Re-encoding as Latin-1 turns Ò into a single byte that is not valid UTF-8, which triggers
    // the encoding message.
    const QString File = D.Scrivi(QStringLiteral("Avvocati.txt"), QString::fromUtf8(Riga).toLatin1());
    TInterazioneTest Utente;
    RiempiAvvocati(File);
    UnMessaggioSulFile(Utente, File, "non è scritto in UTF-8");
    ASSERT_EQ(GlobAvvocati.size(), 1);
    // the accented letter survives, and the next save writes it in UTF-8
    EXPECT_EQ(GlobAvvocati[0].Cognome, QStringLiteral("NICCOLÒ"));
    SalvaAvvocati(File);
    // Comparing against the original UTF-8 bytes shows the save writes UTF-8 with the same layout,
    // byte for byte.
    EXPECT_EQ(D.Leggi(QStringLiteral("Avvocati.txt")), Riga);
}

// ---------------------------------------------------------------- saved notes

class NoteOstili : public ::testing::Test {
protected:
    QTemporaryDir Lavoro;
    QString Nota;
    QByteArray Testo;
    void SetUp() override
    {
        ASSERT_TRUE(Lavoro.isValid());
        Nota = Lavoro.filePath(QStringLiteral("Causa.xml"));
        // The companion .ini is written beside Causa.xml, so between tests only the note's own
        // content varies.
        SalvaInfoNotaNIR(Lavoro.filePath(QStringLiteral("Causa.ini")), QStringLiteral("SICC"),
                         QStringLiteral("0580910098"));
    }
    // Clears the globals filled by the note parsers, so the next test starts from an empty note.
    void TearDown() override { PulisciNIR(); }
    // The reopening refuses the file with a message naming it, and leaves it as it was.
    void RifiutataConMessaggio(const QString &Frammento)
    {
        try {
            RistampaNota(Nota, Lavoro.filePath(QStringLiteral("stampa")));
            // Reached only if the reprint returned normally; a refused note must throw EKoError.
            ADD_FAILURE() << "reprinted";
        } catch (const EKoError &E) {
            EXPECT_TRUE(E.Messaggio().contains(Nativo(Nota))) << E.Messaggio().toStdString();
            EXPECT_TRUE(E.Messaggio().contains(Frammento)) << E.Messaggio().toStdString();
        }
        // The refusal must come before any page is written to the print folder.
        EXPECT_FALSE(QFileInfo::exists(Lavoro.filePath(QStringLiteral("stampa/DAZAVUZI.html"))));
    }
};

TEST_F(NoteOstili, NotaDi50MB)
{
    {
        QFile F(Nota);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo>");
        // Grows the file to 52,428,800 bytes; everything after the opening tag is zeros.
        ASSERT_TRUE(F.resize(50LL * 1024 * 1024));
    }
    RifiutataConMessaggio(QStringLiteral("troppo grande per essere una nota (50 MB)"));
    // The size is unchanged: the refused file was neither truncated nor rewritten.
    EXPECT_EQ(QFileInfo(Nota).size(), 50LL * 1024 * 1024);
}

TEST_F(NoteOstili, NotaAnnidataCentomilaLivelli)
{
    const int Livelli = 100000;
    // The nesting alone is 3×100,000 + 4×100,000 = 700,000 bytes around one character.
    Testo = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo>"
        + QByteArray("<a>").repeated(Livelli) + "x" + QByteArray("</a>").repeated(Livelli)
        + "</IscrizioneNotaRuolo>";
    ScriviTutto(Nota, Testo);
    // the readers walk only the levels a note has: nothing is read, nothing breaks
    EXPECT_TRUE(ParseXMLNIR(Testo));
    EXPECT_TRUE(gNIRCodOggetto.isEmpty());
    // Run between the two parsers so the second does not inherit anything from the first.
    PulisciNIR();
    EXPECT_TRUE(ParseXMLNIR_SIEC(Testo));
    // The reprint is refused for the empty subject, not for the depth.
    RifiutataConMessaggio(QStringLiteral("L'oggetto (vuoto) della nota"));
    EXPECT_EQ(LeggiTutto(Nota), Testo);
}

TEST_F(NoteOstili, DichiarazioneDoctypeEdEntitaEsterna)
{
    const QString Segreto = Lavoro.filePath(QStringLiteral("segreto.txt"));
    // A local file with known content, pointed to by the external entity in the first text.
    ScriviTutto(Segreto, "SEGRETISSIMO");
    const QList<QByteArray> Testi = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE IscrizioneNotaRuolo [<!ENTITY xxe SYSTEM "
        "\"file://"
            + Segreto.toUtf8()
            + "\">]>\n<IscrizioneNotaRuolo><Parti><Parte Tipo=\"AP\"><CognomeODenominazione>&xxe;"
              "</CognomeODenominazione></Parte></Parti></IscrizioneNotaRuolo>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE IscrizioneNotaRuolo SYSTEM \"http://127.0.0.1:9/nota.dtd\">\n"
        "<IscrizioneNotaRuolo><Rito>1</Rito></IscrizioneNotaRuolo>",
    };
    for (const QByteArray &T : Testi) {
        Testo = T;
        ScriviTutto(Nota, Testo);
        for (auto Leggi : {ParseXMLNIR, ParseXMLNIR_SIEC}) {
            // Reset before each parser so that a value left by the previous parse cannot mask an
            // expanded entity.
            PulisciNIR();
            try {
                Leggi(Testo);
                ADD_FAILURE() << "read";
            } catch (const EKoError &E) {
                EXPECT_TRUE(E.Messaggio().contains(QStringLiteral("DOCTYPE"))) << E.Messaggio().toStdString();
            }
            // The surname stays empty, so the entity was not expanded before the document was
            // refused.
            EXPECT_TRUE(gNIRAttorePrinc.Cognome.isEmpty());
        }
        RifiutataConMessaggio(QStringLiteral("DOCTYPE"));
        EXPECT_EQ(LeggiTutto(Nota), Testo);
    }
}

TEST_F(NoteOstili, UnByteNullo)
{
    Testo = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo><Parti><Parte Tipo=\"AP\">"
            "<CognomeODenominazione>ROSSI";
    // Appending a char adds the NUL byte itself; inside a string literal it would end the literal.
    Testo += '\0';
    Testo += "BIANCHI</CognomeODenominazione></Parte></Parti></IscrizioneNotaRuolo>";
    ScriviTutto(Nota, Testo);
    // The offset is zero-based and equals the length of the text before the NUL.
    RifiutataConMessaggio(QStringLiteral("carattere nullo (byte %1)").arg(Testo.indexOf('\0')));
    EXPECT_EQ(LeggiTutto(Nota), Testo);
}

// ---------------------------------------------------------------- saving

class SalvataggiFalliti : public ::testing::Test {
protected:
    TCasaDiProva Casa;
    QString Note;
    void SetUp() override
    {
        ASSERT_TRUE(Casa.Valida());
        // A path under the test home; each test decides whether it becomes a folder, a file or
        // nothing.
        Note = Casa.Percorso(QStringLiteral("Note"));
    }
    void TearDown() override { PulisciNIR(); }
    // The print as the wizard runs it: the error is shown, the run goes on.
    TEsitoStampa Stampa(const QString &Base, TInterazioneTest &Utente)
    {
        TOpzioniStampa O;
        // Keeps the test from opening a browser; the checks below also expect no document opened.
        O.ApriBrowser = false;
        const TEsitoStampa E = EseguiStampaNIR(NotaSICCTipica(), Base, O);
        EXPECT_FALSE(E.Completata);
        EXPECT_TRUE(Utente.DocumentiAperti.isEmpty());
        return E;
    }
};

TEST_F(SalvataggiFalliti, CartellaDelleNoteNonScrivibile)
{
    // A file where the folder should be: nothing can be written inside, even by root.
    ScriviTutto(Note, "non una cartella");
    const QString Base = Note + QStringLiteral("/Causa");
    TInterazioneTest Utente;
    Stampa(Base, Utente);
    UnMessaggioSulFile(Utente, Base + QStringLiteral(".xml"), "Impossibile scrivere il file");
    EXPECT_EQ(LeggiTutto(Note), QByteArray("non una cartella"));

    // A folder without write permission, where the permission counts.
    if (geteuid() == 0) return;
    QFile::remove(Note);
    QDir().mkpath(Note);
    // Read and search only for the owner: the folder can be listed but nothing can be created in
    // it.
    QFile(Note).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TInterazioneTest Utente2;
    Stampa(Base, Utente2);
    UnMessaggioSulFile(Utente2, Base + QStringLiteral(".xml"), "Impossibile scrivere il file");
    // Reached even when the checks above fail, because the helper's ASSERT returns only from the
    // helper.
    QFile(Note).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SalvataggiFalliti, DiscoPienoMentreSiSalvaLaNota)
{
    QDir().mkpath(Note);
    const QString Base = Note + QStringLiteral("/Causa");
    const QByteArray Vecchia = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo/>";
    ScriviTutto(Base + QStringLiteral(".xml"), Vecchia);
    TInterazioneTest Utente;
    {
        // The limit holds only inside this block, so the reads below work normally.
        TDiscoPieno Pieno(1000);   // the note is some 1,450 bytes
        Stampa(Base, Utente);
    }
    UnMessaggioSulFile(Utente, Base + QStringLiteral(".xml"), "spazio su disco esaurito");
    EXPECT_EQ(LeggiTutto(Base + QStringLiteral(".xml")), Vecchia);
    // The only file left is the old note: no temporary copy remains from the failed save.
    EXPECT_EQ(FileSotto(Note), QStringList{QStringLiteral("Causa.xml")}) << "no half-written copy left";
}

TEST_F(SalvataggiFalliti, DiscoPienoMentreSiSalvaLaRubrica)
{
    const QString File = Casa.Percorso(QStringLiteral("Avvocati.txt"));
    const QByteArray Vecchia = RigaAvvocato("00002", QStringLiteral("ROSSI"));
    ScriviTutto(File, Vecchia);
    // Replaces the loaded list with ten lawyers, enough to pass the 2,000-byte limit.
    GlobAvvocati.clear();
    for (int I = 0; I < 10; ++I) {
        TAvvocatoEle A;
        A.Cognome = QStringLiteral("VERDI %1").arg(I);
        A.Nome = QStringLiteral("ANNA");
        GlobAvvocati.append(A);
    }
    {
        TDiscoPieno Pieno(2000);   // ten lawyers take some 4,500 bytes
        try {
            SalvaAvvocati(File);
            ADD_FAILURE() << "saved";
        } catch (const EKoError &E) {
            EXPECT_TRUE(E.Messaggio().contains(Nativo(File))) << E.Messaggio().toStdString();
            EXPECT_TRUE(E.Messaggio().startsWith(QStringLiteral("Impossibile scrivere il file")))
                << E.Messaggio().toStdString();
            // The message names the file and ends with the disk-full cause.
            EXPECT_TRUE(E.Messaggio().endsWith(QStringLiteral("spazio su disco esaurito")))
                << E.Messaggio().toStdString();
        }
    }
    EXPECT_EQ(LeggiTutto(File), Vecchia);
    // No temporary copy sits beside the untouched address book.
    EXPECT_EQ(FileSotto(Casa.Radice()), QStringList{QStringLiteral("Avvocati.txt")});
    // Empties the global list so later tests do not see these ten lawyers.
    GlobAvvocati.clear();
}

}   // namespace
