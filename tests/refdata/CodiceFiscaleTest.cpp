// Codice fiscale and partita IVA: published codes computed back from their data,
// the rules' corner cases, and the questions asked when a code does not check.
#include "Src/refdata/AppLib.h"
#include "tests/support/InterazioneTest.h"

#include <gtest/gtest.h>

namespace {

class CodiceFiscaleReale : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RiempiComuni(QStringLiteral(NIR_SOURCE_DIR "/data/Comuni.txt"));
        RiempiNazioni(QStringLiteral(NIR_SOURCE_DIR "/data/Nazioni.txt"));
    }
};

// Codes published as worked examples (tax-code documentation and the test suites
// of public codice fiscale libraries), with the person's data they come from. The
// place code is taken from our own tables, by name, as the calculator does.
TEST_F(CodiceFiscaleReale, CodiciPubblicatiRicalcolatiDaiDati)
{
    const struct {
        const char *Cognome, *Nome, *Data, *Luogo;
        bool Estero;
        char Sesso;
        const char *Atteso;
    } Casi[] = {
        {"Rossi", "Mario", "19851210", "San Giuliano Terme", false, 'M', "RSSMRA85T10A562S"},
        {"Moretti", "Matteo", "19250409", "Milano", false, 'M', "MRTMTT25D09F205Z"},
        {"Rossi", "Mario", "19800101", "Roma", false, 'M', "RSSMRA80A01H501U"},
        {"Moreno", "Luca", "20000101", "Roma", false, 'M', "MRNLCU00A01H501J"},
        {"Rossi", "Mario", "19800101", "Bolzano", false, 'M', "RSSMRA80A01A952F"},
        {"Rossi", "Mario", "19801225", "Calendasco", false, 'M', "RSSMRA80T25B405Z"},
        {"Rossi", "Mario", "19800201", "Milano", false, 'M', "RSSMRA80B01F205W"},
        {"Moreno", "Luca", "20000101", "Albania", true, 'M', "MRNLCU00A01Z100P"},
        {"Rossi", "Maria", "19900910", "Turkmenistan", true, 'F', "RSSMRA90P50Z258M"},
        {"Rossi", "Maria", "19900910", "Azerbaigian", true, 'F', "RSSMRA90P50Z253A"},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Atteso);
        const QString Luogo = QString::fromLatin1(C.Luogo);
        const int I = C.Estero ? TrovaNazione(Luogo) : TrovaComune(Luogo);
        ASSERT_GE(I, 0);
        const QString Codice = C.Estero ? GlobNazioni[I].CodNazione : GlobComuni[I].CodCatastale;
        const QString Cf = CalcoloCodFisc(QString::fromLatin1(C.Cognome), QString::fromLatin1(C.Nome),
                                          QString::fromLatin1(C.Data), Codice, QLatin1Char(C.Sesso));
        EXPECT_EQ(Cf, C.Atteso);
        EXPECT_TRUE(IsCodiceFiscale(Cf));
    }
}

TEST(CodiceFiscale, CognomeENome)
{
    const struct {
        QString Testo;
        const char *Cognome;   // three letters as a surname
        const char *Nome;      // three letters as a name
    } Casi[] = {
        {"Fo", "FOX", "FOX"},         {"Ia", "IAX", "IAX"},
        {"O", "OXX", "OXX"},          {"", "XXX", "XXX"},
        {"Marco", "MRC", "MRC"},                                    // three consonants
        {"Gianfranco", "GNF", "GFR"},                               // four or more: first, third, fourth
        {"Alberto", "LBR", "LRT"},    {"De Rossi", "DRS", "DSS"},   // blanks are skipped
        {"D'Amico", "DMC", "DMC"},                                  // so are apostrophes
        {"Nicolò", "NCL", "NCL"},                                   // accented letters count as nothing
        {"Luca2", "LCU", "LCU"},      {"àèìòù Ia", "IAX", "IAX"},
        {"bianchi", "BNC", "BCH"},   // lower case is folded
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Testo.toStdString());
        const QString Cf = CalcoloCodFisc(C.Testo, C.Testo, QStringLiteral("19800101"),
                                          QStringLiteral("H501"), QLatin1Char('M'));
        EXPECT_EQ(Cf.left(3), C.Cognome);
        EXPECT_EQ(Cf.mid(3, 3), C.Nome);
    }
}

TEST(CodiceFiscale, DataESesso)
{
    const struct {
        const char *Data;
        char Sesso;
        const char *Atteso;   // year, month letter and day
    } Casi[] = {
        {"19800101", 'M', "80A01"}, {"19800101", 'F', "80A41"}, {"20050415", 'F', "05D55"},
        {"19990531", 'M', "99E31"}, {"19990630", 'M', "99H30"}, {"19990731", 'F', "99L71"},
        {"19990831", 'M', "99M31"}, {"19990930", 'M', "99P30"}, {"19991031", 'M', "99R31"},
        {"19991130", 'M', "99S30"}, {"20001231", 'F', "00T71"}, {"19800229", 'X', "80B29"},
        {"18991103", 'f', "99S03"},   // only an upper-case F means a woman
    };
    for (const auto &C : Casi) {
        const QString Cf = CalcoloCodFisc(QStringLiteral("Rossi"), QStringLiteral("Mario"),
                                          QString::fromLatin1(C.Data), QStringLiteral("H501"),
                                          QLatin1Char(C.Sesso));
        EXPECT_EQ(Cf.mid(6, 5), C.Atteso) << C.Data << ' ' << C.Sesso;
        EXPECT_TRUE(IsCodiceFiscale(Cf)) << Cf.toStdString();
    }
}

TEST(CodiceFiscale, IsCodiceFiscale)
{
    const struct {
        const char *Codice;
        bool Atteso;
    } Casi[] = {
        {"RSSMRA85T10A562S", true},
        {"rssmra85t10a562s", false},   // lower case is not accepted
        {"RSSMRA85T10A562s", false},
        {"RSSMRA85T10A562", false},     // 15 characters
        {"RSSMRA85T10A562SS", false},   // 17 characters
        {"RSSMRA85T10A562T", false},    // wrong control character
        {"RSSMRA85T10A562 ", false},
        {"RSSMRA85T10A56 S", false},
        {"RSS-RA85T10A562S", false},
        {"", false},
        // Omocodia: digits replaced by letters, control character recomputed.
        {"BNZVCN32S10E573Z", true},
        {"BNZVCN32S10E57PV", true},
        {"BNZVCNPNSMLERTPX", true},
        {"CCHGNN67R05H1S3I", true},
        // Positions are not checked: a code made of digits only passes on its control.
        {"123456789012345A", true},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(IsCodiceFiscale(QString::fromLatin1(C.Codice)), C.Atteso) << C.Codice;
    EXPECT_FALSE(IsCodiceFiscale(QStringLiteral("RSSMRÀ85T10A562S")));
}

TEST(CodiceFiscale, IsPartitaIva)
{
    const struct {
        const char *Codice;
        bool Atteso;
    } Casi[] = {
        // Published numbers: Agenzia delle Entrate, Eni, Telecom Italia.
        {"06363391001", true},   {"00484960588", true},  {"00488410010", true},
        {"12345678903", true},   {"06363391002", false},   // wrong control digit
        {"00000000000", false},   // characters 1-7 are zero, although the digit checks
        {"00000001230", false},  {"12345670009", false},   // characters 8-10 are zero, although the digit checks
        {"0636339100A", false},  {"063633910O1", false}, {"0636339100", false},
        {"063633910011", false}, {" 6363391001", false}, {"", false},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(IsPartitaIva(QString::fromLatin1(C.Codice)), C.Atteso) << C.Codice;
}

TEST(CodiceFiscale, DomandeQuandoIlCodiceNonEValido)
{
    const QString DomandaCf = QStringLiteral("Codice fiscale \"%1\" non valido: proseguire comunque?");
    const QString DomandaPi = QStringLiteral("Partita IVA \"%1\" non valida: proseguire comunque?");
    const struct {
        const char *Caso;
        bool (*Controllo)(const QString &);
        const char *Codice;
        QString Domanda;   // empty: no question
    } Casi[] = {
        {"vuoto", CheckCodFiscPartIva, "", {}},
        {"cf valido", CheckCodFiscPartIva, "RSSMRA85T10A562S", {}},
        {"piva valida", CheckCodFiscPartIva, "06363391001", {}},
        // A code beginning with a digit is a partita IVA, but the question speaks of
        // a codice fiscale all the same.
        {"piva non valida", CheckCodFiscPartIva, "12345678901", DomandaCf.arg("12345678901")},
        {"cf non valido", CheckCodFiscPartIva, "RSSMRA85T10A562X", DomandaCf.arg("RSSMRA85T10A562X")},
        {"cf che inizia con una cifra", CheckCodFiscPartIva, "123456789012345A",
         DomandaCf.arg("123456789012345A")},
        {"solo cf: vuoto", CheckCodFisc, "", {}},
        {"solo cf: valido", CheckCodFisc, "BNZVCNPNSMLERTPX", {}},
        {"solo cf: una piva", CheckCodFisc, "06363391001", DomandaCf.arg("06363391001")},
        {"solo piva: vuoto", CheckPartIva, "", {}},
        {"solo piva: valida", CheckPartIva, "00484960588", {}},
        {"solo piva: un cf", CheckPartIva, "RSSMRA85T10A562S", DomandaPi.arg("RSSMRA85T10A562S")},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Caso);
        for (int Risposta : {1, 2}) {
            TInterazioneTest Utente;
            Utente.Risposte = {Risposta};
            const bool Esito = C.Controllo(QString::fromLatin1(C.Codice));
            if (C.Domanda.isEmpty()) {
                EXPECT_TRUE(Esito);
                EXPECT_TRUE(Utente.Messaggi.isEmpty());
                continue;
            }
            ASSERT_EQ(Utente.Messaggi.size(), 1);
            const TMessaggioRegistrato &M = Utente.Messaggi[0];
            EXPECT_EQ(M.Testo, C.Domanda);
            EXPECT_EQ(M.Bottoni, QStringList({QStringLiteral("Sì"), QStringLiteral("No")}));
            EXPECT_EQ(M.Default, 2);   // Enter keeps nothing doubtful
            EXPECT_EQ(M.Cancel, 2);
            EXPECT_EQ(Esito, Risposta == 1);   // "Sì" goes on, "No" stops
        }
    }
}

}   // namespace
