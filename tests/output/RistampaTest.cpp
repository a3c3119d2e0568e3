// Reprinting a saved note from the command line, without any window.
#include "tests/support/LettoreBarcode.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/CasaDiProva.h"
#include "tests/support/InterazioneTest.h"

#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleCausa.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty array, so a comparison with saved content fails
// instead of stopping the test.
QByteArray Leggi(const QString &FileName)
{
    QFile F(FileName);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// ASSERT_TRUE here leaves only this helper on failure; the calling test carries on with the
// failure recorded.
void Scrivi(const QString &FileName, const QByteArray &Dati)
{
    QFile F(FileName);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Dati);
}

// Only regular files, sorted by name, so two listings are equal exactly when the folder holds the
// same file names.
QStringList FileIn(const QString &Cartella)
{
    QStringList L = QDir(Cartella).entryList(QDir::Files, QDir::Name);
    return L;
}

// Each test gets its own TCasaDiProva; its paths hold the saved notes, the output folder, and the
// home and runtime folders given to the child process.
class Ristampa : public ::testing::Test {
protected:
    TCasaDiProva Casa;
    QString Note, Uscita, Nota;

    void SetUp() override
    {
        ASSERT_TRUE(Casa.Valida());
        Note = Casa.Percorso(QStringLiteral("Note"));
        Uscita = Casa.Percorso(QStringLiteral("uscita"));
        QDir().mkpath(Note);
        // The non-ASCII letter checks that the name survives saving, command-line arguments and
        // reprinting.
        Nota = Note + QStringLiteral("/Causa Niccolò.xml");
    }
    // Clearing after each test keeps one test's global model out of the next.
    void TearDown() override { PulisciNIR(); }
    // A note printed by the program and saved where the wizard saves it.
    QByteArray SalvaNotaTipica()
    {
        // Utente collects the messages the print would show; they are attached to the failure when
        // printing does not complete.
        TInterazioneTest Utente;
        const TRecordNota P = NotaSICCTipica();
        TOpzioniStampa O;
        O.CartellaStampa = Casa.Percorso(QStringLiteral("prima"));
        O.ApriBrowser = false;
        // The note is saved under Nota's name without extension, next to its .ini; E.TestoXML is
        // the reference every reprint is compared to.
        const TEsitoStampa E = StampaNIR(P, EstraiNomeSenzaExt(Nota), O);
        EXPECT_TRUE(E.Completata) << Utente.Testi().join(u'\n').toStdString();
        // Cleared again so anything the reprint shows can only come from the saved files.
        PulisciNIR();
        return E.TestoXML;
    }
    // The command-line program: exit code and what it wrote on standard error.
    int Lancia(const QStringList &Argomenti, QString &Errore, QString *Uscito = nullptr)
    {
        QProcess P;
        P.setProgram(QStringLiteral(NIR_BIN_DIR "/dazavuzi-stampa"));
        P.setArguments(Argomenti);
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // HOME and XDG_RUNTIME_DIR point inside the test home, so tests can check what the program
        // creates there and where its temporary folder lies.
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Casa.Percorso(QStringLiteral("tmp")));
        Env.insert(QStringLiteral("HOME"), Casa.Percorso(QStringLiteral("casa")));
        P.setProcessEnvironment(Env);
        P.start();
        // After 60 seconds the result is -1 and standard error is not read, so Errore keeps
        // whatever it held before.
        if (!P.waitForFinished(60000)) return -1;
        Errore = QString::fromLocal8Bit(P.readAllStandardError());
        if (Uscito) *Uscito = QString::fromLocal8Bit(P.readAllStandardOutput());
        // A crash also returns -1; only a normal exit passes its own code, e.g. 2 for wrong
        // arguments.
        return P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    }
};

TEST_F(Ristampa, AReprintedNoteCarriesTheSameXml)
{
    const QByteArray Salvato = SalvaNotaTipica();
    ASSERT_FALSE(Salvato.isEmpty());
    // Listed before the run to show the reprint adds no file beside the note.
    const QStringList NotePrima = FileIn(Note);

    QString Errore;
    ASSERT_EQ(Lancia({Nota, Uscita}, Errore), 0) << Errore.toStdString();
    EXPECT_EQ(FileIn(Note), NotePrima);   // the note is not saved back
    EXPECT_EQ(Leggi(Nota), Salvato);
    // Neither the redirected home nor the runtime subfolder may still exist once the run ends.
    EXPECT_FALSE(QFileInfo::exists(Casa.Percorso(QStringLiteral("casa"))));
    EXPECT_FALSE(QFileInfo::exists(Casa.Percorso(QStringLiteral("tmp/KoTmpNerva"))));

    EXPECT_EQ(Leggi(Uscita + QStringLiteral("/Causa Niccolò.xml")), Salvato);
    const QStringList Scritti = FileIn(Uscita);
    EXPECT_TRUE(Scritti.contains(QStringLiteral("DAZAVUZI.html")));
    EXPECT_TRUE(Scritti.contains(QStringLiteral("DAZAVUZI_PDF417.html")));
    EXPECT_TRUE(Scritti.contains(QStringLiteral("ckd.gif")));
    EXPECT_TRUE(Scritti.contains(QStringLiteral("unckd.gif")));
    QStringList Immagini = Scritti.filter(QStringLiteral(".bmp"));
    ASSERT_EQ(Immagini.size(), 3);
    // Shorter names first, then alphabetical, so a name ending in 9 precedes one ending in 10; the
    // payloads must be joined in that order to rebuild the XML.
    std::sort(Immagini.begin(), Immagini.end(), [](const QString &A, const QString &B) {
        return A.size() != B.size() ? A.size() < B.size() : A < B;
    });
    QByteArray Uniti;
    for (const QString &I : Immagini) {
        const QList<QByteArray> Letti = LeggiPDF417DaFile(Uscita + QLatin1Char('/') + I);
        // Each image must hold exactly one symbol; together the three must give back the saved XML
        // byte for byte.
        ASSERT_EQ(Letti.size(), 1) << I.toStdString();
        Uniti += Letti.first();
    }
    EXPECT_EQ(Uniti, Salvato);

    // the reopened note shows the office and subject as the pages would
    const QString Pagina = QString::fromLatin1(Leggi(Uscita + QStringLiteral("/DAZAVUZI_PDF417.html")));
    EXPECT_TRUE(Pagina.contains(QStringLiteral("<center>TRIBUNALE ORDINARIO DI ROMA</center>")));
    // The name comes back HTML-escaped: Ò as &#210;, & as &amp;, angle brackets as &lt; and &gt;,
    // then the first name.
    EXPECT_TRUE(Pagina.contains(QStringLiteral("NICCOL&#210; &amp; FIGLI &lt;B&gt;X&lt;/B&gt; CATERINA")));
    // the subject's description, then its code
    EXPECT_TRUE(Pagina.contains(QStringLiteral(
        "<b>Oggetto e Codice domanda </b>Altri contratti tipici ed obbligazioni non rientranti nelle altre "
        "materie - 140999<")));
}

TEST_F(Ristampa, WithoutAFolderTheNoteIsPrintedWhereTheProgramPrints)
{
    const QByteArray Salvato = SalvaNotaTipica();
    QString Errore, Uscito;
    ASSERT_EQ(Lancia({Nota}, Errore, &Uscito), 0) << Errore.toStdString();
    // Without a folder argument the program prints the folder it used on standard output; trimming
    // drops the final newline.
    const QString Cartella = Uscito.trimmed();
    EXPECT_TRUE(Cartella.startsWith(Casa.Percorso(QStringLiteral("tmp/KoTmpNerva/tmp"))))
        << Cartella.toStdString();
    // The file name is appended without a slash, so the printed folder must end with a separator.
    EXPECT_EQ(Leggi(Cartella + QStringLiteral("Causa Niccolò.xml")), Salvato);
    EXPECT_TRUE(QFileInfo::exists(Cartella + QStringLiteral("DAZAVUZI_PDF417.html")));
    EXPECT_FALSE(QFileInfo::exists(Casa.Percorso(QStringLiteral("casa"))));
}

TEST_F(Ristampa, AnOfficeTheUserAddedKeepsItsNameWithoutSettingAnything)
{
    ASSERT_FALSE(SalvaNotaTipica().isEmpty());
    // the note was printed for an office the user added in the program
    ScriviInfoExtra(EstraiNomeSenzaExt(Nota) + QStringLiteral(".ini"),
                    {QStringLiteral("SICC"), QStringLiteral("GDPPROVA1")});
    const QString Privata = Casa.Percorso(QStringLiteral("casa/Documenti/Dazavuzi"));
    ASSERT_TRUE(QDir().mkpath(Privata));
    Scrivi(Privata + QStringLiteral("/UfficiUtente.txt"),
           "GDPPROVA1\tGIUDICE DI PACE DI PROVA\tLAZ\tLAZIO\tGIUDICE DI PACE\r\n");
    const QStringList CasaPrima = FileIn(Privata);

    QString Errore;
    ASSERT_EQ(Lancia({Nota, Uscita}, Errore), 0) << Errore.toStdString();
    const QString Pagina = QString::fromLatin1(Leggi(Uscita + QStringLiteral("/DAZAVUZI_PDF417.html")));
    EXPECT_TRUE(Pagina.contains(QStringLiteral("<center>GIUDICE DI PACE DI PROVA</center>")));
    // The listing must stay the same: looking the office up adds no file there.
    EXPECT_EQ(FileIn(Privata), CasaPrima);   // looked up, nothing written there
}

// An enforcement note on immovable goods: titles, goods, cadastre and rights come
// back from the saved file and are printed again unchanged.
TEST_F(Ristampa, AReprintedEnforcementNoteCarriesTheSameXml)
{
    NotaDaStampare(QStringLiteral("SIEC"), QStringLiteral("610001"));
    gNIRCodRuolo = QStringLiteral("6");
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRValoreControversia = Currency::FromInt(120000);
    gNIRDatePrecetto.DataNotificaPrecetto = QStringLiteral("20260105");
    gNIRDatePrecetto.ImportoPrecetto = Currency::FromInt(15000);
    gNIRDatePrecetto.NumeroPignoramento = QStringLiteral("321");
    gNIRDatePrecetto.DataNotificaPignoramento = QStringLiteral("20260210");
    gNIRContribUni.Tipo = 2;
    gNIRContribUni.Importo = Currency::FromInt(278);
    TRecordNota P;
    P.Attore = ParteDiProva(tpAttore, QStringLiteral("BANCA DEL LAGO SPA"), QString(), 1);
    P.Attore->Parte.CodiceFiscale = QStringLiteral("01234567890");
    gNIRAttorePrinc = P.Attore->Parte;
    P.Convenuto = ParteDiProva(tpConvenuto, QStringLiteral("FERRARI"), QStringLiteral("LUCIA"));
    TDatiAvvocato A;
    A.Cognome = QStringLiteral("BIANCHI");
    A.Nome = QStringLiteral("LUCA");
    A.CodiceFiscale = QStringLiteral("BNCLCU75C12H501Y");
    A.Recapito = {QStringLiteral("VIA PO 2"), QStringLiteral("00198"), QStringLiteral("ROMA"),
                  QStringLiteral("RM")};
    gNIRArAvvocati = {A};
    gNIRArTitoli = {TArTitoliEle{QStringLiteral("AT1"), 0, QStringLiteral("Mutuo fondiario")}};
    TArBeniImmobilEle B;
    // The catasto entry and the right below both refer to the good through this id.
    B.IdBene = GetNewIdBeniImm();
    B.Indirizzo = QStringLiteral("VIA VERDI");
    B.NumeroCivico = QStringLiteral("4");
    B.Comune = QStringLiteral("COMO");
    B.Descrizione = QStringLiteral("Appartamento");
    // a good as its page leaves it: registry, class, declaration and area unit chosen
    B.IdxTipoCatasto = 0;
    B.CodTipoCatasto = CodTipoCatasto.at(0);
    B.DesTipoCatasto = DesTipoCatasto.at(0);
    B.Classato = true;
    B.IdxTipoClasse = 2;
    B.IdxTipoDenuncia = 0;
    B.IdxTipoArea = 0;
    gNIRArBeniImmobil = {B};
    TArCatastoEle Catasto;
    Catasto.IdBene = B.IdBene;
    Catasto.Foglio = QStringLiteral("9");
    Catasto.Particella = QStringLiteral("120");
    gNIRArCatasto = {Catasto};
    gNIRArDiritti = {
        TArDirittiEle{QStringLiteral("CO1"), B.IdBene, 0, QStringLiteral("1"), QStringLiteral("1")}};
    P.AttoIntroduttivo = RecordAttoIntroduttivoDaModello();
    P.Oggetto = RecordOggettoDaModello();
    P.DateVersamento = RecordDateVersamentoDaModello();
    P.Esecuzioni.Titoli.emplace();
    P.Esecuzioni.BeniImmobil.emplace();
    P.Esecuzioni.Catasto.emplace();
    P.Esecuzioni.Diritti.emplace();

    TInterazioneTest Utente;
    TOpzioniStampa O;
    O.CartellaStampa = Casa.Percorso(QStringLiteral("prima"));
    O.ApriBrowser = false;
    const TEsitoStampa Prima = StampaNIR(P, EstraiNomeSenzaExt(Nota), O);
    ASSERT_TRUE(Prima.Completata) << Utente.Testi().join(u'\n').toStdString();
    // Prima.Cartella is joined without a slash, so it ends with a separator.
    const QString PaginaPrima = QString::fromLatin1(Leggi(Prima.Cartella + QStringLiteral("DAZAVUZI.html")));
    // Cleared before RistampaNota, which runs in this process, so the reprint rebuilds the model
    // from the files alone.
    PulisciNIR();

    RistampaNota(Nota, Uscita);
    EXPECT_EQ(Leggi(Uscita + QStringLiteral("/Causa Niccolò.xml")), Prima.TestoXML);
    const QString Pagina = QString::fromLatin1(Leggi(Uscita + QStringLiteral("/DAZAVUZI.html")));
    // Each string is checked on both pages, so a failure shows whether the first print or the
    // reprint lost it.
    for (const char *Atteso :
         {"RUOLO GENERALE DELLE ESPROPRIAZIONI IMMOBILIARI", "<i><b>TITOLO</b></i>",
          "<b>CREDITORE </b>BANCA DEL LAGO SPA", "<b>DESCRIZIONE</b>&nbsp;Appartamento",
          "<b>BENE </b>[1] Appartamento", "<b>PARTE </b>FERRARI LUCIA", "<b>CLASSATO</b>&nbsp;Si",
          "<b>BENE</b>&nbsp;[1] Appartamento", "<b>Numero cronologico del pignoramento </b>321"}) {
        EXPECT_TRUE(Pagina.contains(QLatin1String(Atteso))) << Atteso;
        EXPECT_TRUE(PaginaPrima.contains(QLatin1String(Atteso))) << Atteso;
    }
}

// One refusal case: Nome selects how the loop spoils the files, and Inizio is how the error
// message must begin.
struct CasoErrore {
    const char *Nome;
    const char *Inizio;   // the message begins so
};

TEST_F(Ristampa, NotesThatCannotBeReprintedAreRefusedWithOneLine)
{
    const QByteArray Salvato = SalvaNotaTipica();
    const QString Ini = EstraiNomeSenzaExt(Nota) + QStringLiteral(".ini");
    const QByteArray IniSalvato = Leggi(Ini);
    const CasoErrore Casi[] = {
        {"missing note", "File della nota non trovato: "},
        {"no information file", "Manca il file di informazioni della nota "},
        {"no register", "Il file "},
        // an information file that says insolvency over a note that is not one
        {"insolvency", "Il file "},
        {"malformed XML", "Il file "},
        {"no note in the XML", "Il file "},
        {"output folder is the note's", "La cartella "},
    };
    for (const CasoErrore &C : Casi) {
        // Note and .ini are restored first, so each case sees only its own damage.
        Scrivi(Nota, Salvato);
        Scrivi(Ini, IniSalvato);
        QString File = Nota, Cartella = Uscita;
        const QLatin1String N(C.Nome);
        if (N == QLatin1String("missing note"))
            File = Note + QStringLiteral("/Assente.xml");
        else if (N == QLatin1String("no information file"))
            QFile::remove(Ini);
        else if (N == QLatin1String("no register"))
            Scrivi(Ini, "[InfoExtra]\nUfficio=0580910098\n");
        else if (N == QLatin1String("insolvency"))
            Scrivi(Ini, "[InfoExtra]\nSistema=APC\nUfficio=0580910098\n");
        else if (N == QLatin1String("malformed XML"))
            Scrivi(Nota, Salvato.left(Salvato.size() / 2));
        else if (N == QLatin1String("no note in the XML"))
            Scrivi(Nota, "   ");
        else if (N == QLatin1String("output folder is the note's"))
            Cartella = Note;

        QString Errore;
        const int Esito = Lancia({File, Cartella}, Errore);
        EXPECT_NE(Esito, 0) << C.Nome;
        EXPECT_TRUE(Errore.startsWith(QLatin1String(C.Inizio))) << C.Nome << ": " << Errore.toStdString();
        // Exactly one newline: the refusal is a single line on standard error.
        EXPECT_EQ(Errore.count(u'\n'), 1) << C.Nome << ": " << Errore.toStdString();
        // No case may produce a page; Uscita is shared, so a page left by one case would also fail
        // every later check.
        EXPECT_FALSE(QFileInfo::exists(Uscita + QStringLiteral("/DAZAVUZI.html"))) << C.Nome;
        // The two cases that rewrote the note itself are exempt from the unchanged-note check.
        if (N != QLatin1String("malformed XML") && N != QLatin1String("no note in the XML")) {
            EXPECT_EQ(Leggi(Nota), Salvato) << C.Nome;
        }
    }
    QString Errore;
    // Three arguments are a usage error: exit code 2 and the usage line.
    EXPECT_EQ(Lancia({Nota, Uscita, Uscita}, Errore), 2);
    EXPECT_TRUE(Errore.startsWith(QStringLiteral("Uso: dazavuzi-stampa")));
}

// Two notes as the program saves them: one its pages take as it is, and the same
// with the plaintiff firm's codice fiscale left out.
TEST_F(Ristampa, LaVerificaElencaCioCheLePagineRifiuterebbero)
{
    // The fixtures are copied into the test home, so the program works on copies and the source
    // tree stays untouched.
    const QString Fixture = QStringLiteral(NIR_SOURCE_DIR "/tests/fixtures/note/");
    const struct {
        const char *Nota;
        int Esito;
        QString Uscita;
    } Casi[] = {
        {"NotaValida", 0, QString()},
        {"NotaSenzaCodiceFiscale", 1,
         QStringLiteral("Parte attrice: edCodFisc: Il codice fiscale è un campo obbligatorio\n")},
    };
    for (const auto &C : Casi) {
        const QString Base = Note + QLatin1Char('/') + QLatin1String(C.Nota);
        for (const char *Ext : {".xml", ".ini"})
            Scrivi(Base + QLatin1String(Ext), Leggi(Fixture + QLatin1String(C.Nota) + QLatin1String(Ext)));
        const QByteArray Salvato = Leggi(Base + QStringLiteral(".xml"));
        ASSERT_FALSE(Salvato.isEmpty()) << C.Nota;
        QString Errore, Uscito;
        // A check exits 0 for a complete note and 1 when fields are missing, listing each problem
        // on standard output with nothing on standard error.
        EXPECT_EQ(Lancia({QStringLiteral("--verifica"), Base + QStringLiteral(".xml")}, Errore, &Uscito),
                  C.Esito)
            << C.Nota << ": " << Errore.toStdString();
        EXPECT_EQ(Uscito, C.Uscita) << C.Nota;
        EXPECT_TRUE(Errore.isEmpty()) << C.Nota << ": " << Errore.toStdString();
        // A check prints nothing and leaves the note as it was.
        EXPECT_EQ(Leggi(Base + QStringLiteral(".xml")), Salvato) << C.Nota;
        // A check never creates the output folder.
        EXPECT_FALSE(QFileInfo::exists(Uscita)) << C.Nota;
    }

    // A note that cannot be reopened is told apart from one with holes.
    QString Errore, Uscito;
    // A note that cannot be opened exits 2, not 1, with its message on standard error and nothing
    // on standard output.
    EXPECT_EQ(Lancia({QStringLiteral("--verifica"), Note + QStringLiteral("/Assente.xml")}, Errore, &Uscito),
              2);
    EXPECT_TRUE(Errore.startsWith(QStringLiteral("File della nota non trovato: "))) << Errore.toStdString();
    EXPECT_TRUE(Uscito.isEmpty());
}

}   // namespace
