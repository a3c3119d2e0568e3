// The lawyers a new note is offered (the office's own lawyers of the book, then the
// lawyers of the last note printed), the file that remembers the last note's
// lawyers, and the marks of the office's lawyers kept beside the address book.
#include "tests/support/StampaDiProva.h"
#include "Src/model/RegoleAvvocati.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TAvvocatoEle Voce(const QString &Cognome, const QString &Nome, const QString &CF, bool Studio)
{
    TAvvocatoEle V;
    V.Versione = QStringLiteral("00002");
    V.Cognome = Cognome;
    V.Nome = Nome;
    V.CodiceFiscale = CF;
    V.Indirizzo = QStringLiteral("VIA DEL LIBRO 1");
    V.Comune = QStringLiteral("BOLOGNA");
    V.Cap = QStringLiteral("40121");
    V.Provincia = QStringLiteral("BO");
    V.TesseraNumero = QStringLiteral("T1");
    V.NumAvvocato = QStringLiteral("A1");
    V.Studio = Studio;
    return V;
}

TDatiAvvocato Avvocato(const QString &Cognome, const QString &Nome, const QString &CF)
{
    TDatiAvvocato A;
    A.Cognome = Cognome;
    A.Nome = Nome;
    A.CodiceFiscale = CF;
    A.Recapito = {QStringLiteral("VIA DELLA NOTA 2"), QStringLiteral("00184"), QStringLiteral("ROMA"),
                  QStringLiteral("RM")};
    A.TesseraNumero = QStringLiteral("T9");
    return A;
}

// A lawyer offered as the test names it: surname, where it comes from ("S" the
// office, "U" the last note) and the municipality, which tells the book's data from
// the last note's.
QStringList Descritti(const QList<TAvvocatoProposto> &Proposti)
{
    QStringList R;
    for (const TAvvocatoProposto &P : Proposti)
        R << QStringLiteral("%1 %2 %3")
                 .arg(P.Avvocato.Cognome, P.Origine == TOrigineProposta::Studio ? "S" : "U",
                      P.Avvocato.Recapito.Comune);
    return R;
}

}   // namespace

TEST(AvvocatiProposti, TheOfficesLawyersFirstThenTheLastNotesEachOnce)
{
    const TAvvocatoEle Rossi = Voce("ROSSI", "MARIO", "RSSMRA80A01H501U", true);
    const TAvvocatoEle Bianchi = Voce("BIANCHI", "ANNA", "BNCNNA80A41H501X", false);
    const TAvvocatoEle Verdi = Voce("VERDI", "LUCA", "VRDLCU80A01H501Z", true);
    const TAvvocatoEle NeriSenzaCodice = Voce("NERI", "PAOLO", "", true);
    const TDatiAvvocato BianchiNota = Avvocato("BIANCHI", "ANNA", "BNCNNA80A41H501X");
    // the same lawyer as the book's VERDI, the code in lower case
    const TDatiAvvocato VerdiNota = Avvocato("VERDI", "LUCA", "vrdlcu80a01h501z");
    const TDatiAvvocato NeriNota = Avvocato("Neri ", "paolo", "NREPLA80A01H501K");
    const TDatiAvvocato GialliNota = Avvocato("GIALLI", "EVA", "");
    const struct {
        const char *Nome;
        TArDatiAvvocato Nota;
        bool Riaperta;
        QList<TAvvocatoEle> Rubrica;
        TArDatiAvvocato UltimaNota;
        QStringList Attesi;
    } Casi[] = {
        {"nothing to offer", {}, false, {Bianchi}, {}, {}},
        {"the office's lawyers in book order",
         {},
         false,
         {Rossi, Bianchi, Verdi},
         {},
         {"ROSSI S BOLOGNA", "VERDI S BOLOGNA"}},
        {"the last note's lawyers as filed",
         {},
         false,
         {Bianchi},
         {BianchiNota, GialliNota},
         {"BIANCHI U ROMA", "GIALLI U ROMA"}},
        {"a lawyer of both is the office's, with the book's data",
         {},
         false,
         {Rossi, Bianchi, Verdi},
         {BianchiNota, VerdiNota},
         {"ROSSI S BOLOGNA", "VERDI S BOLOGNA", "BIANCHI U ROMA"}},
        {"without a codice fiscale the name tells",
         {},
         false,
         {NeriSenzaCodice},
         {NeriNota, GialliNota},
         {"NERI S BOLOGNA", "GIALLI U ROMA"}},
        {"a lawyer twice in the book is offered once", {}, false, {Rossi, Rossi}, {}, {"ROSSI S BOLOGNA"}},
        {"a reopened note is offered nothing", {}, true, {Rossi}, {BianchiNota}, {}},
        {"a note with a lawyer is offered nothing", {GialliNota}, false, {Rossi}, {BianchiNota}, {}},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome);
        const QList<TAvvocatoProposto> P = AvvocatiDaProporre(C.Nota, C.Riaperta, C.Rubrica, C.UltimaNota);
        EXPECT_EQ(Descritti(P), C.Attesi) << Descritti(P).join(u'|').toStdString();
    }

    // The office's lawyer comes as the only lawyer of a book comes: without the
    // codes, which a note takes only from the editor; the last note's as it was.
    const QList<TAvvocatoProposto> P = AvvocatiDaProporre({}, false, {Rossi}, {BianchiNota});
    ASSERT_EQ(P.size(), 2);
    EXPECT_EQ(P[0].Avvocato, AvvocatoDaRubrica(Rossi, false));
    EXPECT_EQ(P[1].Avvocato, BianchiNota);
}

TEST(AvvocatiProposti, TheLineThatNamesThem)
{
    TAvvocatoProposto Rossi{Avvocato("ROSSI", "MARIO", "X"), TOrigineProposta::Studio};
    TAvvocatoProposto Solo{Avvocato("DE ANGELIS", "", "Y"), TOrigineProposta::UltimaNota};
    EXPECT_EQ(TestoAvvocatiProposti({}), QString());
    EXPECT_EQ(TestoAvvocatiProposti({Rossi}),
              QStringLiteral("Avvocati proposti: ROSSI MARIO (avvocato dello studio)"));
    EXPECT_EQ(TestoAvvocatiProposti({Rossi, Solo}),
              QStringLiteral("Avvocati proposti: ROSSI MARIO (avvocato dello studio); DE ANGELIS (avvocato "
                             "dell'ultima nota stampata)"));
}

TEST(AvvocatiProposti, TheLastNotesLawyersComeBackFromTheirFile)
{
    QTemporaryDir D;
    const QString F = D.filePath(QStringLiteral("AvvocatiUltimaNota.txt"));
    TDatiAvvocato Strano = Avvocato("D'ANNUNZIÒ\tDEL \"FORO\" \\", "ANNA\r\nMARIA", "X");
    Strano.EMail = QStringLiteral("a@b.it");
    Strano.Pec = QStringLiteral("a@pec.it 😀");
    Strano.NumAvvocato = QStringLiteral("A7");
    const TArDatiAvvocato Avvocati = {Strano, Avvocato("BIANCHI", "ANNA", "")};
    SalvaAvvocatiUltimaNota(Avvocati, F);
    EXPECT_EQ(LeggiAvvocatiUltimaNota(F), Avvocati);

    // A line broken by hand is left out, the others are read.
    QByteArray B = LeggiFile(F);
    B.insert(B.indexOf('\n') + 1, "riga rotta\r\n");
    ScriviFile(F, B);
    EXPECT_EQ(LeggiAvvocatiUltimaNota(F), Avvocati);

    // Not our file, no file, no folder: nobody.
    ScriviFile(F, "Cognome\tNome\r\nROSSI\tMARIO\r\n");
    EXPECT_TRUE(LeggiAvvocatiUltimaNota(F).isEmpty());
    EXPECT_TRUE(LeggiAvvocatiUltimaNota(D.filePath(QStringLiteral("manca.txt"))).isEmpty());
    EXPECT_TRUE(LeggiAvvocatiUltimaNota(D.path()).isEmpty());
    EXPECT_TRUE(LeggiAvvocatiUltimaNota(QString()).isEmpty());
}

TEST(AvvocatiProposti, APrintedNoteLeavesItsLawyersInThePrivateFolder)
{
    QTemporaryDir D;
    const QString Vecchio = PrivatePath;
    const TArDatiAvvocato Avvocati = {Avvocato("ROSSI", "MARIO", "X")};

    PrivatePath.clear();   // no private folder known: nothing written anywhere
    RicordaAvvocatiUltimaNota(Avvocati);
    EXPECT_TRUE(FileAvvocatiUltimaNota().isEmpty());

    PrivatePath = D.path() + QLatin1Char('/');
    RicordaAvvocatiUltimaNota({});   // a note without lawyers changes nothing
    EXPECT_FALSE(QFile::exists(D.filePath(QStringLiteral("AvvocatiUltimaNota.txt"))));
    RicordaAvvocatiUltimaNota(Avvocati);
    EXPECT_EQ(LeggiAvvocatiUltimaNota(FileAvvocatiUltimaNota()), Avvocati);

    // A file that cannot be written is no error of the print.
    PrivatePath = D.filePath(QStringLiteral("manca/nemmeno/"));
    EXPECT_NO_THROW(RicordaAvvocatiUltimaNota(Avvocati));
    PrivatePath = Vecchio;
}

TEST(AvvocatiStudio, TheMarksLiveBesideTheBookWhoseLinesStayAsTheyWere)
{
    QTemporaryDir D;
    const QString Libro = D.filePath(QStringLiteral("Avvocati.txt"));
    const QString Segni = D.filePath(QStringLiteral("AvvocatiStudio.txt"));
    const TGlobAvvocati Rubrica = {Voce("ROSSI", "MARIO", "RSSMRA80A01H501U", true),
                                   Voce("BIANCHI", "ANNA", "BNCNNA80A41H501X", false),
                                   Voce("VERDI", "LUCA", "", true)};
    const auto Segnati = [] {
        QList<bool> S;
        for (const TAvvocatoEle &A : GlobAvvocati)
            S << A.Studio;
        return S;
    };

    // The book as a program that knows no marks writes it.
    GlobAvvocati = Rubrica;
    for (TAvvocatoEle &A : GlobAvvocati)
        A.Studio = false;
    SalvaAvvocati(Libro);
    const QByteArray SenzaSegni = LeggiFile(Libro);
    EXPECT_FALSE(QFile::exists(Segni));   // nobody marked: no file of marks

    GlobAvvocati = Rubrica;
    SalvaAvvocati(Libro);
    EXPECT_EQ(LeggiFile(Libro), SenzaSegni);
    EXPECT_EQ(QString::fromUtf8(LeggiFile(Segni)),
              QStringLiteral("# Avvocati dello studio: cognome, nome, codice fiscale (separati da TAB)\r\n"
                             "ROSSI\tMARIO\tRSSMRA80A01H501U\r\nVERDI\tLUCA\t\r\n"));
    GlobAvvocati.clear();
    RiempiAvvocati(Libro);
    EXPECT_EQ(Segnati(), (QList<bool>{true, false, true}));

    // Another program changed Rossi's code: the mark stays with nobody.
    TGlobAvvocati Cambiata = Rubrica;
    Cambiata[0].CodiceFiscale = QStringLiteral("RSSMRA80A01H501V");
    GlobAvvocati = Cambiata;
    for (TAvvocatoEle &A : GlobAvvocati)
        A.Studio = false;
    const QByteArray MarchiPrima = LeggiFile(Segni);
    QFile::remove(Segni);
    SalvaAvvocati(Libro);   // the other program: no marks written
    ScriviFile(Segni, MarchiPrima);
    RiempiAvvocati(Libro);
    EXPECT_EQ(Segnati(), (QList<bool>{false, false, true}));

    // The last mark taken away: the file says so.
    for (TAvvocatoEle &A : GlobAvvocati)
        A.Studio = false;
    SalvaAvvocati(Libro);
    RiempiAvvocati(Libro);
    EXPECT_EQ(Segnati(), (QList<bool>{false, false, false}));

    // A file of marks that is not text marks nobody and stops nothing.
    GlobAvvocati = Rubrica;
    SalvaAvvocati(Libro);
    ScriviFile(Segni, QByteArray("\xff\xfe\x00R", 4));
    RiempiAvvocati(Libro);
    EXPECT_EQ(Segnati(), (QList<bool>{false, false, false}));
    GlobAvvocati.clear();
}
