// The parties' book on disk: what goes in comes back, a broken line is named and
// kept, and the searches of the picker.
#include "tests/support/StampaDiProva.h"
#include "Src/model/RubricaParti.h"
#include "Src/model/NIRTabelleCodici.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The index and description are looked up from the nature code in the two parallel tables. An
// unknown code gives index -1 from indexOf, and value() then returns an empty description.
TValoriParte Parte(const QString &CodNatura, const QString &Cognome, const QString &Nome, const QString &CF)
{
    TValoriParte P;
    P.CodNatura = CodNatura;
    P.IdxNatura = int32_t(CodNatGiur.indexOf(CodNatura));
    P.DesNatura = DesNatGiur.value(P.IdxNatura);
    P.Cognome = Cognome;
    P.Nome = Nome;
    P.CodiceFiscale = CF;
    return P;
}

}   // namespace

TEST(RubricaParti, CioCheSiSalvaSiRilegge)
{
    QTemporaryDir D;
    const QString F = D.filePath(QStringLiteral("RubricaParti.txt"));
    TRubricaParti R;
    // The name holds a tab, double quotes and a backslash, and the address below holds a line
    // break: these are the characters a tab-separated line has to escape to read back equal.
    TValoriParte Banca = Parte(QStringLiteral("SOC"), QStringLiteral("BANCA\tDEL \"CENTRO\" \\ S.P.A."), {},
                               QStringLiteral("01234567890"));
    Banca.Indirizzo = QStringLiteral("VIA ROMA 1\nSCALA B");
    // Accented letters, checked at the end against the UTF-8 bytes of the file.
    Banca.Comune = QStringLiteral("FORLÌ");
    Banca.Provincia = QStringLiteral("FC");
    Banca.Pec = QStringLiteral("banca@pec.it");
    TValoriParte Cliente = Parte(QStringLiteral("PFI"), QStringLiteral("NICOLÒ"), QStringLiteral("ANNA"),
                                 QStringLiteral("NCLNNA80A41H501X"));
    Cliente.DataNascita = QStringLiteral("19800101");
    Cliente.LuogoNascita = QStringLiteral("ROMA");
    // what ties a party to one note is not kept
    Cliente.IdParte = QStringLiteral("AT1");
    Cliente.NumIscrReg = QStringLiteral("123");
    Cliente.AvvDefault = true;
    AggiungiARubricaParti(R, Banca);
    AggiungiARubricaParti(R, Cliente);
    SalvaRubricaParti(R, F);

    const TRubricaParti L = LeggiRubricaParti(F);
    EXPECT_TRUE(L.Avvisi.isEmpty()) << L.Avvisi.join(u'\n').toStdString();
    ASSERT_EQ(L.Voci.size(), 2);
    EXPECT_EQ(L.Voci[0], Banca);
    // The client reads back as VoceRubricaParti(Cliente), the party without its per-note fields;
    // the three checks below confirm that IdParte, NumIscrReg and AvvDefault come back empty or
    // false.
    EXPECT_EQ(L.Voci[1], VoceRubricaParti(Cliente));
    EXPECT_TRUE(L.Voci[1].IdParte.isEmpty());
    EXPECT_TRUE(L.Voci[1].NumIscrReg.isEmpty());
    EXPECT_FALSE(L.Voci[1].AvvDefault);
    // the text is UTF-8
    EXPECT_TRUE(LeggiFile(F).contains(QStringLiteral("NICOLÒ").toUtf8()));
}

TEST(RubricaParti, UnaRigaRottaSiNominaESiConserva)
{
    QTemporaryDir D;
    const QString F = D.filePath(QStringLiteral("RubricaParti.txt"));
    TRubricaParti R;
    AggiungiARubricaParti(R,
                          Parte(QStringLiteral("PFI"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), {}));
    SalvaRubricaParti(R, F);
    QByteArray Buona = LeggiFile(F).split('\n').value(1);
    Buona.chop(1);   // the "\r"; the empty fields at the end stay
    const QByteArray Rotte[] = {
        "solo\ttre\tcampi",
        "XYZ\tROSSI\tMARIO\t\t\t\t\t\t\t\t\t",           // a nature no table knows
        "PFI\tROSSI\\q\tMARIO\t\t\t\t\t\t\t\t\t",        // an escape that means nothing
        "PFI\tROSSI\tMARIO\t20230231\t\t\t\t\t\t\t\t",   // no such date
        "PFI\t \tMARIO\t\t\t\t\t\t\t\t\t",               // nobody
    };
    QByteArray Testo = "RubricaParti 1\r\n" + Buona + "\r\n";
    for (const QByteArray &Riga : Rotte)
        Testo += Riga + "\r\n";
    ScriviFile(F, Testo);

    TRubricaParti L = LeggiRubricaParti(F);
    ASSERT_EQ(L.Voci.size(), 1);
    EXPECT_EQ(L.Voci[0].Cognome, QStringLiteral("ROSSI"));
    // One warning per broken line, in file order, and no entry for any of them.
    ASSERT_EQ(L.Avvisi.size(), std::size(Rotte));
    EXPECT_TRUE(L.Avvisi[0].contains(QStringLiteral("La riga 3 del file"))) << L.Avvisi[0].toStdString();
    EXPECT_TRUE(L.Avvisi[0].contains(QStringLiteral("RubricaParti.txt")));

    // a save keeps the lines it could not read, as they were
    AggiungiARubricaParti(
        L, Parte(QStringLiteral("PFI"), QStringLiteral("BIANCHI"), QStringLiteral("LUCIA"), {}));
    // The broken lines were never parsed into entries, yet the test expects each to be written
    // back byte for byte next to the valid ones.
    SalvaRubricaParti(L, F);
    const QByteArray Dopo = LeggiFile(F);
    for (const QByteArray &Riga : Rotte)
        EXPECT_TRUE(Dopo.contains(Riga + "\r\n")) << Riga.toStdString();
    // Reading again gives ROSSI and BIANCHI; the kept broken lines still fail and still add no
    // entry.
    EXPECT_EQ(LeggiRubricaParti(F).Voci.size(), 2);
}

TEST(RubricaParti, FileMancanteRubricaVuota)
{
    QTemporaryDir D;
    // A file that does not exist is an empty book, not an error: no entries and no warnings.
    const TRubricaParti R = LeggiRubricaParti(D.filePath(QStringLiteral("non-esiste.txt")));
    EXPECT_TRUE(R.Voci.isEmpty());
    EXPECT_TRUE(R.Avvisi.isEmpty());
}

TEST(RubricaParti, LaStessaParteSiAggiornaNonSiRipete)
{
    TRubricaParti R;
    const QString CF = QStringLiteral("RSSMRA80A01H501U");
    // The return value is the index of the entry that was added or replaced.
    EXPECT_EQ(AggiungiARubricaParti(
                  R, Parte(QStringLiteral("PFI"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), CF)),
              0);
    TValoriParte Trasferito = Parte(QStringLiteral("PFI"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"),
                                    CF.toLower());
    Trasferito.Comune = QStringLiteral("MILANO");
    EXPECT_EQ(AggiungiARubricaParti(R, Trasferito), 0);   // same codice fiscale: replaced
    EXPECT_EQ(R.Voci[0].Comune, QStringLiteral("MILANO"));
    // without a codice fiscale: the same names and birth date
    EXPECT_EQ(AggiungiARubricaParti(
                  R, Parte(QStringLiteral("PFI"), QStringLiteral("VERDI"), QStringLiteral("ANNA"), {})),
              1);
    // Without a codice fiscale, names compared without case and the same empty birth date find
    // entry 1 again.
    EXPECT_EQ(AggiungiARubricaParti(
                  R, Parte(QStringLiteral("PFI"), QStringLiteral("verdi"), QStringLiteral("anna"), {})),
              1);
    TValoriParte Omonima = Parte(QStringLiteral("PFI"), QStringLiteral("VERDI"), QStringLiteral("ANNA"), {});
    Omonima.DataNascita = QStringLiteral("19700101");
    // Same names but a different birth date make a new entry at index 2.
    EXPECT_EQ(AggiungiARubricaParti(R, Omonima), 2);
    EXPECT_EQ(R.Voci.size(), 3);
}

TEST(RubricaParti, RicercaPerNomeOCodiceFiscale)
{
    TRubricaParti R;
    AggiungiARubricaParti(R,
                          Parte(QStringLiteral("SOC"), QStringLiteral("BANCA DEL CENTRO S.P.A."), {},
                                QStringLiteral("01234567890")));
    AggiungiARubricaParti(R,
                          Parte(QStringLiteral("PFI"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"),
                                QStringLiteral("RSSMRA80A01H501U")));
    AggiungiARubricaParti(
        R, Parte(QStringLiteral("PFI"), QStringLiteral("CENTRONE"), QStringLiteral("LUCA"), {}));
    struct Caso {
        const char *Testo;
        QList<int> Attese;
    };
    // Expected indexes per search: empty text lists every entry; each word must occur, in any
    // order and case, in the name or codice fiscale of the same entry, so "luca rossi" matches
    // nothing. "centro" is found inside CENTRONE too, leading and repeated spaces are ignored, and
    // a prefix of a codice fiscale is enough.
    const Caso Casi[] = {
        {"", {0, 1, 2}},   {"centro", {0, 2}}, {"mario rossi", {1}},  {"  MARIO   ", {1}},
        {"01234567", {0}}, {"rssmra80", {1}},  {"centro banca", {0}}, {"luca rossi", {}},
    };
    for (const Caso &C : Casi)
        EXPECT_EQ(CercaInRubricaParti(R, QString::fromUtf8(C.Testo)), C.Attese) << C.Testo;
}
