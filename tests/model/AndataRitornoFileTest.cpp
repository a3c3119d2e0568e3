// Notes read and written again. A note the program wrote comes back byte for byte;
// any other note the program reads comes back the same from the second writing on;
// a generated note written, reopened as the wizard reopens it and written again
// gives the same text, and reading that text again gives the same note.
#include "tests/support/GeneratoreNote.h"
#include "tests/support/NotaDiProva.h"

#include "Src/model/NIRLettura.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/output/RistampaNota.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoLib.h"

#include <QDir>
#include <QFile>
#include "tests/support/CasaDiProva.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString Sorgenti = QStringLiteral(NIR_SOURCE_DIR "/");

QByteArray LeggiTutto(const QString &File)
{
    QFile F(File);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Empty when the texts are the same, otherwise the first line where they part.
std::string PrimaRigaDiversa(const QByteArray &Atteso, const QByteArray &Ottenuto)
{
    if (Atteso == Ottenuto) return {};
    const QList<QByteArray> A = Atteso.split('\n'), B = Ottenuto.split('\n');
    for (qsizetype i = 0; i < qMax(A.size(), B.size()); ++i) {
        const QByteArray RA = A.value(i, "(fine del testo)"), RB = B.value(i, "(fine del testo)");
        if (RA != RB)
            return "riga " + std::to_string(i + 1) + ": atteso \"" + RA.toStdString() + "\", scritto \""
                + RB.toStdString() + "\"";
    }
    return "i testi differiscono";
}

// The note written as the print writes it, with the records its pages start from.
QByteArray Scrivi(const TNotaNIR &Nota) { return GetTestoFinaleNota(Nota, PagineDellaNota(Nota)); }

// What a saved note does not carry and the reopening puts back from elsewhere:
// the register and office (the information file), the subject's description
// (the subject list) and, in the document form, the filing side (the act page).
TNotaNIR Partenza(const TNotaNIR &Originale)
{
    TNotaNIR N;
    N.Sistema = Originale.Sistema;
    N.CodUfficio = Originale.CodUfficio;
    N.DesOggetto = Originale.DesOggetto;
    if (IsSistemaDocumenti(N.Sistema)) N.CodTipoParte = Originale.CodTipoParte;
    return N;
}

std::optional<TNotaNIR> Leggi(const QByteArray &Testo, const TNotaNIR &Originale)
{
    const TNotaNIR P = Partenza(Originale);
    if (IsAPC(P.Sistema)) return LeggiXMLNIR_APC(Testo, P);
    if (IsSIEC(P.Sistema)) return LeggiXMLNIR_SIEC(Testo, P);
    return LeggiXMLNIR(Testo, P);
}

// A saved note beside its information file, reopened as the wizard reopens it.
class Cartella {
public:
    Cartella() { EXPECT_TRUE(Dir.isValid()); }
    TRiaperturaNIR Riapri(const QByteArray &Xml, const TInfoExtra &Info)
    {
        ScriviInfoExtra(Base() + QStringLiteral(".ini"), Info);
        return RiapriNotaNIR(Base(), Xml);
    }
    // The note saved here, reopened as the reprint reopens it (every page
    // confirmed as it opens) and written again.
    QByteArray Riscrivi(const QByteArray &Xml, const TInfoExtra &Info)
    {
        ScriviInfoExtra(Base() + QStringLiteral(".ini"), Info);
        SaveByteArrayToFile(Xml, Base() + QStringLiteral(".xml"));
        const TRecordNota Pagine = RiapriNotaSalvata(Base() + QStringLiteral(".xml"));
        return GetTestoFinaleNota(gNota, Pagine);
    }

private:
    QString Base() const { return Dir.filePath(QStringLiteral("nota")); }
    QTemporaryDir Dir;
};

struct TFileNota {
    QString File;          // from the source folder
    QString Sistema;       // the register its information file names
    int Salto = 0;         // bytes before the note (the reprint fuzzer's register byte)
    bool Scritto = true;   // the text is what the program writes today
};

// Every saved note of the fixtures and of the fuzzers' corpora that the program
// reads as a note.
QList<TFileNota> FileDiNote()
{
    QList<TFileNota> L;
    const QString Note = QStringLiteral("tests/fixtures/note/");
    for (const char *S : {"SICC", "GDP", "SIEC", "APC"})
        L.append({Note + QStringLiteral("Nota%1.xml").arg(QLatin1String(S)), QString::fromLatin1(S)});
    // The register is the name's first word ("SIEC_610001.xml").
    const auto Corpus = [&](const QString &Cartella, int Salto) {
        const QDir D(Sorgenti + Cartella);
        for (const QString &F : D.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            // Written before a good held by a third party was written as that party's
            // right: the good has no owner and is not read back.
            L.append({Cartella + F, F.section(u'.', 0, 0).section(u'_', 0, 0), Salto,
                      F != QLatin1String("SIEC_510002.xml")});
    };
    Corpus(QStringLiteral("fuzz/corpus/parse_nir/"), 0);
    Corpus(QStringLiteral("fuzz/corpus/parse_nir_siec/"), 0);
    Corpus(QStringLiteral("fuzz/corpus/ristampa/"), 1);
    Corpus(QStringLiteral("fuzz/corpus/xml_andata_ritorno/"), 0);
    return L;
}

// The reprint reads the tables beside the program and the user's own offices.
class AndataRitornoFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Casa.Valida()); }
    void TearDown() override { PulisciNIR(); }
    TCasaDiProva Casa;
};

TEST_F(AndataRitornoFile, OgniNotaSalvataTornaComeEraScritta)
{
    const QList<TFileNota> Files = FileDiNote();
    ASSERT_GE(Files.size(), 4);
    for (const TFileNota &F : Files) {
        SCOPED_TRACE(F.File.toStdString());
        const QByteArray Intero = LeggiTutto(Sorgenti + F.File);
        ASSERT_FALSE(Intero.isEmpty());
        const QByteArray Xml = Intero.mid(F.Salto);
        // the information file as the print wrote it, or as a reopening finds it
        TInfoExtra Info = LeggiInfoExtra(Sorgenti + EstraiNomeSenzaExt(F.File) + QStringLiteral(".ini"));
        if (Info.Sistema.isEmpty()) Info = {F.Sistema, InfoExtraDaXml(Xml).Ufficio, -1, {}};
        ASSERT_EQ(Info.Sistema, F.Sistema);

        Cartella C;
        const QByteArray Scritto = C.Riscrivi(Xml, Info);
        if (F.Scritto) EXPECT_EQ(PrimaRigaDiversa(Xml, Scritto), "");
        const TNotaNIR Prima = gNota;
        EXPECT_EQ(PrimaRigaDiversa(Scritto, C.Riscrivi(Scritto, Info)), "");
        EXPECT_TRUE(gNota == Prima);
    }
}

// Notes of every register and path, drawn at random: read back, they write the
// same text, and reading that text again gives the same note.
TEST(AndataRitornoGenerate, OgniNotaGenerataTornaUguale)
{
    const int Quante = NumeroPercorsiGenerati() * 20;
    for (int i = 0; i < Quante; ++i) {
        const TNotaGenerata N = GeneraNota(i, 7u);
        SCOPED_TRACE(N.Nome.toStdString());
        const TNotaNIR Generata = gNota;
        const QByteArray Testo = GetTestoFinaleNota(Generata, N.Pagine);
        ASSERT_FALSE(Testo.isEmpty());

        const std::optional<TNotaNIR> Letta = Leggi(Testo, Generata);
        ASSERT_TRUE(Letta.has_value());
        const QByteArray Riscritto = Scrivi(*Letta);
        EXPECT_EQ(PrimaRigaDiversa(Testo, Riscritto), "");
        const std::optional<TNotaNIR> Riletta = Leggi(Riscritto, Generata);
        ASSERT_TRUE(Riletta.has_value());
        EXPECT_TRUE(*Riletta == *Letta);
    }
}

// Reading touches nothing but the note it returns, and writing changes nothing.
TEST(AndataRitornoGenerate, LetturaEScritturaNonToccanoLaNotaDellaCorsa)
{
    Cartella C;
    for (int i = 0; i < NumeroPercorsiGenerati(); ++i) {
        const TNotaGenerata N = GeneraNota(i, 11u);
        SCOPED_TRACE(N.Nome.toStdString());
        const TNotaNIR Generata = gNota;
        const QByteArray Testo = GetTestoFinaleNota(gNota, N.Pagine);
        EXPECT_TRUE(gNota == Generata);
        const TInfoExtra Info = InfoExtraDellaNota(Generata, -1);

        // another note in the model: the readers leave it as it is
        GeneraNota(i + 1, 12u);
        const TNotaNIR Corsa = gNota;
        const TRiaperturaNIR R = C.Riapri(Testo, Info);
        ASSERT_TRUE(R.Letto);
        EXPECT_TRUE(gNota == Corsa);
        EXPECT_EQ(R.Nota.Sistema, Generata.Sistema);
        const std::optional<TNotaNIR> Letta = IsAPC(Generata.Sistema) ? LeggiXMLNIR_APC(Testo)
            : IsSIEC(Generata.Sistema)                                ? LeggiXMLNIR_SIEC(Testo)
                                                                      : LeggiXMLNIR(Testo);
        ASSERT_TRUE(Letta.has_value());
        EXPECT_TRUE(gNota == Corsa);
        EXPECT_EQ(Letta->CodOggetto, R.Nota.CodOggetto);
    }
}

// The wizard takes the note reopened as its own: a party or good added then gets a
// number that none read back has.
TEST(AndataRitornoGenerate, DopoLaRiaperturaUnaParteNuovaHaUnNumeroLibero)
{
    Cartella C;
    for (int i = 0; i < NumeroPercorsiGenerati() * 3; ++i) {
        const TNotaGenerata N = GeneraNota(i, 13u);
        SCOPED_TRACE(N.Nome.toStdString());
        const QByteArray Testo = GetTestoFinaleNota(gNota, N.Pagine);
        const TRiaperturaNIR R = C.Riapri(Testo, InfoExtraDellaNota(gNota, -1));
        ASSERT_TRUE(R.Letto);
        PulisciNIR();
        AdottaNotaRiaperta(R);
        EXPECT_TRUE(gNIRLettoXmlSave);
        EXPECT_TRUE(gNota == R.Nota);

        QStringList Letti;
        for (const TValoriParte *P :
             {&gNIRAttorePrinc, &gNIRConvenutoPrinc, &gNIRCustodePrinc, &gNIRTerzoPignoratoPrinc})
            Letti.append(P->IdParte);
        for (const TArValoriParte *L :
             {&gNIRArAltriAttori, &gNIRArAltriConvenuti, &gNIRArAltriCustodi, &gNIRArAltriTerziPignorati})
            for (const TValoriParte &P : *L)
                Letti.append(P.IdParte);
        for (const TArBeniImmobilEle &B : std::as_const(gNIRArBeniImmobil))
            Letti.append(B.IdBene);
        for (TTipoParteNIR Lato : {tpAttore, tpConvenuto, tpCustode, tpTerzoPignorato}) {
            const QString Nuovo = GetNewIdParte(Lato, false);
            EXPECT_FALSE(Letti.contains(Nuovo)) << Nuovo.toStdString();
        }
        const QString Bene = GetNewIdBeniImm();
        EXPECT_FALSE(Letti.contains(Bene)) << Bene.toStdString();
    }
}

}   // namespace
