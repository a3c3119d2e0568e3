// The named codes of the note and their text in a saved note: every code has the
// text the ministry's XML expects, the text gives back the same code, and a text
// that is no code is refused where a note is read.
#include "Src/model/NIRCodici.h"
#include "Src/model/NIRLettura.h"
#include "tests/support/NotaDiProva.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

template <typename E> struct TAttesa {
    E Codice;
    const char *Testo;
};

// The codes as the note XML carries them, written out here rather than taken from
// the program's own table.
const std::vector<TAttesa<TTipoParteCitazione>> Parti = {
    {TTipoParteCitazione::Nessuna, ""},
    {TTipoParteCitazione::Attore, "AT"},
    {TTipoParteCitazione::Convenuto, "CO"},
};
const std::vector<TAttesa<TTipoAtto>> Atti = {
    {TTipoAtto::Nessuno, ""},  {TTipoAtto::Citazione, "C"}, {TTipoAtto::Istanza, "I"},
    {TTipoAtto::Ricorso, "R"}, {TTipoAtto::Altro, "A"},     {TTipoAtto::AltroGDP, "X"},
};
const std::vector<TAttesa<TGradoAtto>> Gradi = {
    {TGradoAtto::Nessuno, ""},
    {TGradoAtto::PrimoGrado, "1OR"},
    {TGradoAtto::Appello, "2OR"},
    {TGradoAtto::OpposizioneDecreto, "1OP"},
    {TGradoAtto::MeritoCautelare, "1PC"},
};
const std::vector<TAttesa<TRuoloParte>> Ruoli = {
    {TRuoloParte::AttorePrincipale, "AP"},    {TRuoloParte::AltroAttore, "AS"},
    {TRuoloParte::ConvenutoPrincipale, "CP"}, {TRuoloParte::AltroConvenuto, "CS"},
    {TRuoloParte::AttoreOggetto0, "AR"},      {TRuoloParte::ConvenutoOggetto0, "CR"},
    {TRuoloParte::AttoreOggetto7, "AC"},      {TRuoloParte::ConvenutoOggetto7, "CC"},
};
const std::vector<TAttesa<TEsecutivita>> Esecutivita = {
    {TEsecutivita::Nessuna, ""},
    {TEsecutivita::Esecutivo, "A"},
    {TEsecutivita::NonEsecutivo, "D"},
};
const std::vector<TAttesa<TTipoParteNIR>> LatiDocumento = {
    {tpAttore, "1000"},
    {tpConvenuto, "5000"},
    {tpCustode, "7000"},
    {tpTerzoPignorato, "5001"},
};
const std::vector<TAttesa<TTipoApertura>> Aperture = {
    {TTipoApertura::Nessuna, ""},
    {TTipoApertura::Creditore, "0000"},
    {TTipoApertura::PubblicoMinistero, "0001"},
    {TTipoApertura::Debitore, "0002"},
    {TTipoApertura::Ufficio, "0003"},
    {TTipoApertura::Curatore, "0004"},
};

// Every enumerator, from the first to the last one listed above (the enums count
// from 0 without gaps), has its text, and the text gives the enumerator back.
template <typename E> void ControllaAndataRitorno(const std::vector<TAttesa<E>> &Attese, const char *Nome)
{
    SCOPED_TRACE(Nome);
    ASSERT_EQ(TestiCodice(E{}).size(), Attese.size()) << "a code without its expected text";
    std::set<int> Visti;
    for (const TAttesa<E> &A : Attese) {
        const QString Testo = QString::fromLatin1(A.Testo);
        EXPECT_EQ(TestoCodice(A.Codice), Testo);
        const std::optional<E> Indietro = CodiceDaTesto<E>(Testo);
        ASSERT_TRUE(Indietro.has_value()) << A.Testo;
        EXPECT_EQ(*Indietro, A.Codice) << A.Testo;
        EXPECT_EQ(CodiceLetto<E>(Testo), A.Codice) << A.Testo;
        Visti.insert(int(A.Codice));
    }
    EXPECT_EQ(Visti.size(), Attese.size()) << "two texts for one code";
    EXPECT_EQ(*Visti.begin(), 0);
    EXPECT_EQ(*Visti.rbegin(), int(Attese.size()) - 1);
}

TEST(Codici, OgniCodiceHaIlSuoTestoEIlTestoRidaIlCodice)
{
    ControllaAndataRitorno(Parti, "CitazioneInGiudizio");
    ControllaAndataRitorno(Atti, "TipoAttoIntroduttivo");
    ControllaAndataRitorno(Gradi, "GradoAtto");
    ControllaAndataRitorno(Ruoli, "Tipo di Parte");
    ControllaAndataRitorno(Aperture, "tipoapertura");
    ControllaAndataRitorno(Esecutivita, "TipoEsecutivita");
    ControllaAndataRitorno(LatiDocumento, "tipoparte");
}

// A text is a code only exactly as written: no blanks, no other case, no near miss.
TEST(Codici, UnTestoCheNonECodiceNonDiventaNessunCodice)
{
    for (const char *T : {" AT", "at", "AT ", "XX", "A T"})
        EXPECT_FALSE(CodiceDaTesto<TTipoParteCitazione>(QString::fromLatin1(T))) << T;
    for (const char *T : {"c", " C ", "CI", "Citazione"})
        EXPECT_FALSE(CodiceDaTesto<TTipoAtto>(QString::fromLatin1(T))) << T;
    for (const char *T : {"1or", "9XX", "1OR ", "OPP", "CAU"})
        EXPECT_FALSE(CodiceDaTesto<TGradoAtto>(QString::fromLatin1(T))) << T;
    // A party's role has no empty code: a Parte without Tipo belongs to no side.
    for (const char *T : {"", "ap", "AT", "ZZ"})
        EXPECT_FALSE(CodiceDaTesto<TRuoloParte>(QString::fromLatin1(T))) << T;
    for (const char *T : {"0", "000", "0005", " 0000"})
        EXPECT_FALSE(CodiceDaTesto<TTipoApertura>(QString::fromLatin1(T))) << T;
    for (const char *T : {"a", "X", "N", "DD"})
        EXPECT_FALSE(CodiceDaTesto<TEsecutivita>(QString::fromLatin1(T))) << T;
    for (const char *T : {"", "1001", "100", "AT"})
        EXPECT_FALSE(CodiceDaTesto<TTipoParteNIR>(QString::fromLatin1(T))) << T;
}

QByteArray Nota(const QByteArray &Corpo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo v=\"3.4.0\">")
        + Corpo + "</IscrizioneNotaRuolo>";
}

// A saved note whose code is none of the program's still opens: the code reads as
// none (what the pages show for a value they cannot show, and ask for where they
// must), never as some other code, and the rest of the note is read.
TEST(Codici, UnCodiceSconosciutoInUnaNotaSalvataSiLeggeComeNessunCodice)
{
    const struct {
        const char *Elemento, *Valore, *Padre;
    } Casi[] = {
        {"CitazioneInGiudizio", "XX", ""},
        {"CitazioneInGiudizio", " AT", ""},
        {"TipoAttoIntroduttivo", "Z", ""},
        {"TipoAttoIntroduttivo", "c", ""},
        {"GradoAtto", "9XX", ""},
        {"GradoAtto", "1OR ", ""},
        {"TipoEsecutivita", "N", "DatiAggiuntiviDI"},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(std::string(C.Elemento) + " '" + C.Valore + "'");
        NuovaNota(QString());
        gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
        gNIRCodTipoAtto = TTipoAtto::Ricorso;
        gNIRCodGradoAtto = TGradoAtto::Appello;
        gNIRDatiSpecCausa3_8.TipoEsecutivita = TEsecutivita::Esecutivo;
        QByteArray Corpo = QByteArray("<") + C.Elemento + "><![CDATA[" + C.Valore + "]]></" + C.Elemento
            + ">";
        if (*C.Padre)
            Corpo = QByteArray("<") + C.Padre + "><TipoDecreto>B</TipoDecreto>" + Corpo + "</" + C.Padre
                + ">";
        ASSERT_TRUE(
            ParseXMLNIR(Nota("<CodiceRuoloMateriaOggetto>140999</CodiceRuoloMateriaOggetto>" + Corpo)));
        EXPECT_EQ(gNIRCodOggetto, QStringLiteral("140999"));
        EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Nessuna);
        EXPECT_EQ(gNIRCodTipoAtto, TTipoAtto::Nessuno);
        EXPECT_EQ(gNIRCodGradoAtto, TGradoAtto::Nessuno);
        if (*C.Padre) EXPECT_EQ(gNIRDatiSpecCausa3_8.TipoEsecutivita, TEsecutivita::Nessuna);
    }
}

// The element missing altogether is no code at all, as in a new note.
TEST(Codici, UnCodiceAssenteENessunCodice)
{
    NuovaNota(QString());
    gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
    gNIRCodGradoAtto = TGradoAtto::Appello;
    ASSERT_TRUE(ParseXMLNIR(Nota("<TipoAttoIntroduttivo>R</TipoAttoIntroduttivo>")));
    EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Nessuna);
    EXPECT_EQ(gNIRCodTipoAtto, TTipoAtto::Ricorso);
    EXPECT_EQ(gNIRCodGradoAtto, TGradoAtto::Nessuno);
}

// A party of a role the note does not know belongs to neither side and is left out;
// the parties of known roles around it are read as usual.
TEST(Codici, UnaParteDiRuoloSconosciutoNonEAttribuita)
{
    NuovaNota(QString());
    ASSERT_TRUE(ParseXMLNIR(Nota("<Parti>"
                                 "<Parte Tipo=\"ZZ\"><NaturaGiuridica>PFI</NaturaGiuridica>"
                                 "<CognomeODenominazione>IGNOTO</CognomeODenominazione></Parte>"
                                 "<Parte Tipo=\"CS\"><NaturaGiuridica>PFI</NaturaGiuridica>"
                                 "<CognomeODenominazione>VERDI</CognomeODenominazione></Parte>"
                                 "<Parte Tipo=\"AR\"><NaturaGiuridica>PFI</NaturaGiuridica>"
                                 "<CognomeODenominazione>ROSSI</CognomeODenominazione></Parte>"
                                 "</Parti>")));
    EXPECT_EQ(gNIRAttorePrinc.Cognome, QStringLiteral("ROSSI"));
    EXPECT_EQ(gNIRConvenutoPrinc.Cognome, QStringLiteral("VERDI"));
    EXPECT_TRUE(gNIRArAltriAttori.isEmpty());
    EXPECT_TRUE(gNIRArAltriConvenuti.isEmpty());
}

}   // namespace
