// The lawyers' address book: both record layouts, the saved form, and the names
// that the fixed-width file cannot hold.
#include "Src/refdata/AppLib.h"
#include "tests/support/InterazioneTest.h"
#include "Supporto.h"

namespace {

// Builds a complete entry in layout "00002" with fixed values in every field except the two names,
// so each test varies only surname and first name and compares the rest as stored.
TAvvocatoEle Avvocato(const QString &Cognome, const QString &Nome)
{
    TAvvocatoEle A;
    A.Versione = QStringLiteral("00002");
    A.Cognome = Cognome;
    A.Nome = Nome;
    A.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    A.Indirizzo = QStringLiteral("Via del Corso 1");
    A.Comune = QStringLiteral("Roma");
    A.Cap = QStringLiteral("00186");
    A.Provincia = QStringLiteral("RM");
    A.EMail = QStringLiteral("studio@example.it");
    A.Pec = QStringLiteral("avvocato@pec.example.it");
    A.TesseraNumero = QStringLiteral("T-123");
    A.NumAvvocato = QStringLiteral("A-456");
    return A;
}

// The eleven data fields in record order, leaving out Versione, so one comparison checks every
// field while the layout version is checked on its own.
QStringList Campi(const TAvvocatoEle &A)
{
    return {A.Cognome,   A.Nome,  A.CodiceFiscale, A.Indirizzo,     A.Comune,     A.Cap,
            A.Provincia, A.EMail, A.Pec,           A.TesseraNumero, A.NumAvvocato};
}

// The record of layout "00002" as it must be written.
QString Record2(const TAvvocatoEle &A)
{
    // The widths add up to 443; with the five-character version an all-ASCII entry takes 448
    // characters, the size checked after the save below.
    return QStringLiteral("00002")
        + Rec({{A.Cognome, 40},
               {A.Nome, 30},
               {A.CodiceFiscale, 16},
               {A.Indirizzo, 50},
               {A.Comune, 40},
               {A.Cap, 5},
               {A.Provincia, 2},
               {A.EMail, 100},
               {A.Pec, 100},
               {A.TesseraNumero, 30},
               {A.NumAvvocato, 30}});
}

TEST(Avvocati, Tracciato00001LettoCortoESalvatoCome00002)
{
    TCartellaDati D;
    const TAvvocatoEle A = Avvocato(QStringLiteral("Bianchi"), QStringLiteral("Giovanna"));
    // Layout "00001" has narrower fields for names, address, town, e-mail and PEC: 5 + 303 = 308
    // characters, which the next assertion confirms.
    const QString Riga1 = QStringLiteral("00001")
        + Rec({{A.Cognome, 30},
               {A.Nome, 20},
               {A.CodiceFiscale, 16},
               {A.Indirizzo, 40},
               {A.Comune, 30},
               {A.Cap, 5},
               {A.Provincia, 2},
               {A.EMail, 50},
               {A.Pec, 50},
               {A.TesseraNumero, 30},
               {A.NumAvvocato, 30}});
    ASSERT_EQ(Riga1.size(), 308);
    const QString File = D.Scrivi(QStringLiteral("Avvocati.txt"), Riga1.toUtf8());

    RiempiAvvocati(File);
    ASSERT_EQ(GlobAvvocati.size(), 1);
    // The version read stays "00001" in memory; only the save rewrites the entry in the wider
    // layout.
    EXPECT_EQ(GlobAvvocati[0].Versione, "00001");
    EXPECT_EQ(Campi(GlobAvvocati[0]), Campi(A));

    SalvaAvvocati(File);
    const QByteArray Scritto = D.Leggi(QStringLiteral("Avvocati.txt"));
    // The file holds exactly one "00002" record, with no line break after it.
    EXPECT_EQ(Scritto, Record2(A).toUtf8());
    EXPECT_EQ(Scritto.size(), 448);
}

TEST(Avvocati, RigheSeparateDaCrLfSenzaACapoFinaleEDatiConservati)
{
    TCartellaDati D;
    const QString File = D.Percorso(QStringLiteral("Avvocati.txt"));
    // Letters of Windows-1252 beyond ASCII take one position each, and are stored
    // in UTF-8.
    const TAvvocatoEle A = Avvocato(QStringLiteral("Dell'Orto Ségolène"), QStringLiteral("Nicolò"));
    TAvvocatoEle B = Avvocato(QStringLiteral("Müller"), QStringLiteral("Œdipe"));
    B.Indirizzo = QStringLiteral("Piazza “Grande” 2 – €");
    GlobAvvocati = {A, B};
    // Two entries become two records joined by CR LF, with nothing after the last one.
    SalvaAvvocati(File);
    EXPECT_EQ(D.Leggi(QStringLiteral("Avvocati.txt")),
              (Record2(A) + QStringLiteral("\r\n") + Record2(B)).toUtf8());

    // Emptied first, so the two entries found afterwards can only come from the file.
    GlobAvvocati.clear();
    RiempiAvvocati(File);
    ASSERT_EQ(GlobAvvocati.size(), 2);
    EXPECT_EQ(Campi(GlobAvvocati[0]), Campi(A));
    EXPECT_EQ(Campi(GlobAvvocati[1]), Campi(B));
    EXPECT_EQ(GlobAvvocati[1].Versione, "00002");
}

TEST(Avvocati, CampoPiuLungoDelTracciatoVieneTagliato)
{
    TCartellaDati D;
    const QString File = D.Percorso(QStringLiteral("Avvocati.txt"));
    // A 45-character surname against the 40-character surname field.
    TAvvocatoEle A = Avvocato(QString(45, QLatin1Char('C')), QStringLiteral("Anna"));
    GlobAvvocati = {A};
    SalvaAvvocati(File);
    RiempiAvvocati(File);
    ASSERT_EQ(GlobAvvocati.size(), 1);
    EXPECT_EQ(GlobAvvocati[0].Cognome, QString(40, QLatin1Char('C')));
    // The surname is cut to 40 and the first name still reads from its own position, so the cut
    // leaves every later field in place.
    EXPECT_EQ(GlobAvvocati[0].Nome, "Anna");
}

TEST(Avvocati, RubricaVuota)
{
    TCartellaDati D;
    const QString File = D.Scrivi(QStringLiteral("Avvocati.txt"), "vecchio contenuto");
    GlobAvvocati.clear();
    // An empty book replaces the old content with an empty file.
    SalvaAvvocati(File);
    EXPECT_EQ(D.Leggi(QStringLiteral("Avvocati.txt")), QByteArray());
    GlobAvvocati = {Avvocato(QStringLiteral("Rossi"), QStringLiteral("Maria"))};
    // Loading an empty file leaves the book empty, dropping the entry put there just before.
    RiempiAvvocati(File);
    EXPECT_TRUE(GlobAvvocati.isEmpty());
}

TEST(Avvocati, LetteraFuoriDaWindows1252NonVieneAlterata)
{
    const struct {
        const char *Caso;
        QString Cognome;
        QString Nome;
        QString Carattere;
    } Casi[] = {
        {"polacco", QStringLiteral("Wałęsa"), QStringLiteral("Lech"), QStringLiteral("ł")},
        {"ceco", QStringLiteral("Dvořák"), QStringLiteral("Antonín"), QStringLiteral("ř")},
        {"nome", QStringLiteral("Popescu"), QStringLiteral("Ştefan"), QStringLiteral("Ş")},
        {"fuori dal piano di base", QStringLiteral("Rossi"), QStringLiteral("Ada 😀"), QStringLiteral("😀")},
    };
    // Each case gets its own folder holding an old book, so a save that wrote anything would show
    // in the check after the catch.
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Caso);
        TCartellaDati D;
        const QString File = D.Scrivi(QStringLiteral("Avvocati.txt"), "rubrica precedente");
        GlobAvvocati = {Avvocato(QStringLiteral("Verdi"), QStringLiteral("Luca")),
                        Avvocato(C.Cognome, C.Nome)};
        try {
            SalvaAvvocati(File);
            ADD_FAILURE() << "salvata una rubrica che avrebbe cambiato il nome";
        } catch (const EKoError &E) {
            // The message names the offending character and the surname, also when the character
            // is in the first name, as with "Ştefan".
            EXPECT_TRUE(E.Messaggio().contains(C.Carattere)) << E.Messaggio().toStdString();
            EXPECT_TRUE(E.Messaggio().contains(C.Cognome)) << E.Messaggio().toStdString();
        }
        // The book on disk is left as it was, and so is the one in memory.
        EXPECT_EQ(D.Leggi(QStringLiteral("Avvocati.txt")), QByteArray("rubrica precedente"));
        EXPECT_EQ(GlobAvvocati[1].Cognome, C.Cognome);
    }
}

TEST(Avvocati, ErroriDiLetturaEDiScrittura)
{
    TCartellaDati D;
    TInterazioneTest Utente;
    GlobAvvocati = {Avvocato(QStringLiteral("Rossi"), QStringLiteral("Maria"))};
    // Unlike the reference tables, where a missing file gives an empty table, a missing address
    // book makes the load throw.
    EXPECT_ANY_THROW(RiempiAvvocati(D.Percorso(QStringLiteral("manca.txt"))));
    // The busy pointer comes back also when the load fails.
    EXPECT_EQ(Utente.Clessidre, QList<bool>({true, false}));

    GlobAvvocati = {Avvocato(QStringLiteral("Rossi"), QStringLiteral("Maria"))};
    // Saving into a folder that does not exist throws EKoError.
    EXPECT_THROW(SalvaAvvocati(D.Percorso(QStringLiteral("cartella-mancante/Avvocati.txt"))), EKoError);
}

}   // namespace
