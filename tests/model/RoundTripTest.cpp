#include "Src/model/NIRLettura.h"
#include "tests/support/CodiciProva.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RecordNota.h"
#include "tests/support/GeneratoreNote.h"
#include "tests/support/NotaDiProva.h"
#include "XmlLetto.h"

#include <gtest/gtest.h>

// A note written, read back and written again gives the same final text.
//
// What the reader does not restore, and the generator therefore avoids or puts back:
// - the register, the office and the subject's description are not in the XML: the
//   driver takes the first two from the note's information file and the pages look
//   the description up in the subject list (it decides whether the divorce type is
//   written), so the test sets them again after reading;
// - names, places, addresses and e-mail addresses of parties and the lawyers' names
//   and addresses come back in upper case: they are generated in upper case;
// - amounts are written with two decimals: they are generated in cents;
// - the filing party always has its principal party (the wizard requires it):
//   otherwise the lawyers, written only inside a party, would not come back;
// - further defendants come only with a principal defendant: the first party of a
//   side read back is its principal party, so a lone further defendant would come
//   back as the principal one (the last test shows it);
// - a further party's registration number and the lawyers' e-mail outside "GDP" are
//   never written, and neither are the further lawyers' code and card number;
// - empty case-specific lists are written with their first item (the page starts
//   there), the divorce type only when shown.

namespace {

void VerificaDichiarazioneECodifica(const QByteArray &Testo, const char *Caso)
{
    EXPECT_TRUE(Testo.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n")) << Caso;
    TXmlLetto X;
    Leggi(Testo, X);
    ASSERT_TRUE(X.Ok) << Caso << "\n" << Testo.toStdString();
    EXPECT_EQ(X.Conta("/IscrizioneNotaRuolo"), 1) << Caso;
    // One node a line, no indentation.
    for (const QByteArray &Linea : Testo.split('\n')) {
        if (!Linea.isEmpty()) {
            EXPECT_FALSE(Linea.startsWith(' ')) << Caso << ": " << Linea.toStdString();
        }
    }
}

TEST(RoundTrip, NoteGenerateRilette)
{
    int Note = 0;
    for (const TFamigliaNote &F : FamiglieNote()) {
        for (TTipoDatiAggiuntivi Tipo : F.Tipi) {
            if (!IsGDP(F.Sistema)) ASSERT_LT(Tipo, daSigilli) << F.Sistema << " tipo " << Tipo;
            for (unsigned Seme = 1; Seme <= 12; ++Seme) {
                const std::string Caso = std::string(F.Sistema) + " tipo " + std::to_string(Tipo) + " seme "
                    + std::to_string(Seme);
                Generatore G(Seme * 7919u + unsigned(Tipo + 1) * 104729u);
                G.Nota(F.Sistema, Tipo);
                const QString DesOggetto = gNIRDesOggetto;
                const QByteArray Primo = TestoNota();
                ASSERT_FALSE(Primo.isEmpty()) << Caso;
                VerificaDichiarazioneECodifica(Primo, Caso.c_str());

                NuovaNota(QString());
                ASSERT_TRUE(ParseXMLNIR(Primo)) << Caso;
                gNIRSistema = F.Sistema;
                gNIRCodUfficio = "0580910098";
                gNIRDesOggetto = DesOggetto;
                const QByteArray Secondo = TestoNota();
                EXPECT_EQ(Secondo.toStdString(), Primo.toStdString()) << Caso;
                ++Note;
            }
        }
    }
    EXPECT_GT(Note, 0);
}

// The writer reads the note it is given and nothing else: with another note in the
// model the text is the same, and the model's note is left as it was.
TEST(RoundTrip, LaScritturaLeggeSoloLaNotaData)
{
    const TTipoDatiAggiuntivi Tipi[] = {
        daNessuno,        daCausaRiferimento, daCauseFamiglia, daDecretoIngiuntivo,
        daRegistroStampa, daSuccessione,      daOSA,           daExArt615};
    unsigned Seme = 1;
    for (const char *Sistema : {"SICC", "GDP", "SIVG"})
        for (TTipoDatiAggiuntivi Tipo : Tipi) {
            if (!IsGDP(Sistema) && Tipo >= daSigilli) continue;
            Generatore G(++Seme);
            G.Nota(Sistema, Tipo);
            const QByteArray Atteso = TestoNota();
            const TNotaNIR Nota = gNota;
            const TRecordNota Pagine = RecordNotaDaModello();
            G.Nota(IsGDP(Sistema) ? "SICC" : "GDP", daNessuno);
            const TNotaNIR Altra = gNota;
            EXPECT_EQ(GetTestoFinaleNota(Nota, Pagine).toStdString(), Atteso.toStdString())
                << Sistema << " tipo " << Tipo;
            EXPECT_TRUE(gNota == Altra);
        }
}

TEST(RoundTrip, LaNotaRilettaConservaIlCodiceDellAvvocato)
{
    NotaBase("SICC");
    gNIRArAvvocati[0].NumAvvocato = "RM123";
    gNIRArAvvocati[0].TesseraNumero = "T77";
    const QByteArray Testo = TestoNota();
    NuovaNota(QString());
    ASSERT_TRUE(ParseXMLNIR(Testo));
    ASSERT_EQ(gNIRArAvvocati.size(), 1);
    EXPECT_EQ(gNIRArAvvocati[0].NumAvvocato, "RM123");
    EXPECT_EQ(gNIRArAvvocati[0].TesseraNumero, "T77");
}

TEST(RoundTrip, UnAltroConvenutoSenzaPrincipaleTornaComePrincipale)
{
    NotaBase("SICC");
    TValoriParte Altro = gNIRConvenutoPrinc;
    Altro.IdParte = GetNewIdParte(tpConvenuto, false);
    gNIRArAltriConvenuti = {Altro};
    gNIRConvenutoPrinc.IdParte.clear();
    const QByteArray Primo = TestoNota();
    ASSERT_TRUE(Primo.contains("<Parte Tipo=\"CS\">"));
    NuovaNota(QString());
    ASSERT_TRUE(ParseXMLNIR(Primo));
    EXPECT_EQ(gNIRConvenutoPrinc.IdParte, "CO1");
    EXPECT_EQ(gNIRConvenutoPrinc.Cognome, "ACME SPA");
    EXPECT_TRUE(gNIRArAltriConvenuti.isEmpty());
}

}   // namespace
