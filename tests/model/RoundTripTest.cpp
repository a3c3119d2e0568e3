#include "Src/model/NIRLettura.h"
#include "tests/support/CodiciProva.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RecordNota.h"
#include "tests/support/NotaDiProva.h"
#include "XmlLetto.h"

#include <gtest/gtest.h>

#include <random>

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

class Generatore {
public:
    explicit Generatore(unsigned Seme) : Rng(Seme) { }

    int Tra(int Da, int A) { return std::uniform_int_distribution<int>(Da, A)(Rng); }
    bool Moneta() { return Tra(0, 1) == 1; }
    template <typename T> const T &Uno(const QList<T> &L) { return L[Tra(0, int(L.size()) - 1)]; }

    QString Parola()
    {
        static const QStringList Parole = {
            "ROSSI",         "BIANCHI",    "D'ANGELO", "NICCOL\u00d2", "SOCIET\u00c0 & C.", "VIA <PO>",
            "CORSO  ITALIA", "DE' MEDICI", "O'NEIL",   "PI\u00d9",     "\u00c8ZIO",         "A]B"};
        return Uno(Parole);
    }
    QString Testo() { return Moneta() ? Parola() : Parola() + " " + Parola(); }
    QString ForseTesto() { return Moneta() ? Testo() : QString(); }
    QString Numero() { return QString::number(Tra(1, 99999)); }
    QString Anno() { return QString::number(Tra(1990, 2025)); }
    QString Data()
    {
        return Moneta() ? QString::asprintf("%04d%02d%02d", Tra(1950, 2025), Tra(1, 12), Tra(1, 28))
                        : DataNulla;
    }
    Currency Importo() { return Moneta() ? Currency::FromRaw(qint64(Tra(1, 9999999)) * 100) : Currency(); }

    TValoriParte Parte()
    {
        TValoriParte P;
        P.CodNatura = Uno(CodNatGiur);
        P.Cognome = Testo();
        P.Nome = P.CodNatura == "PFI" ? Testo() : QString();
        P.DataNascita = Data();
        P.LuogoNascita = ForseTesto();
        P.Indirizzo = ForseTesto();
        P.Comune = ForseTesto();
        P.Provincia = Moneta() ? QStringLiteral("RM") : QString();
        P.StatoProvenienza = ForseTesto();
        P.EMail = Moneta() ? QStringLiteral("PARTE@ESEMPIO.IT") : QString();
        P.Pec = Moneta() ? QStringLiteral("PARTE@PEC.IT") : QString();
        P.ImportoRichiesto = Importo();
        P.CodiceFiscale = Moneta() ? QStringLiteral("RSSMRA80A01H501U") : QString();
        return P;
    }

    TDatiAvvocato Avvocato(bool Principale)
    {
        TDatiAvvocato A;
        A.Cognome = Testo();
        A.Nome = Testo();
        A.CodiceFiscale = Moneta() ? QStringLiteral("BNCLCU70A01H501X") : QString();
        if (Principale) {
            A.NumAvvocato = Moneta() ? QStringLiteral("RM") + Numero() : QString();
            A.TesseraNumero = Moneta() ? Numero() : QString();
        }
        if (IsGDP(gNIRSistema)) {
            A.EMail = Moneta() ? QStringLiteral("avv@studio.it") : QString();
            A.Pec = Moneta() ? QStringLiteral("avv@pec.it") : QString();
        }
        A.Recapito = {ForseTesto(), Moneta() ? QStringLiteral("00100") : QString(), ForseTesto(),
                      Moneta() ? QStringLiteral("RM") : QString()};
        return A;
    }

    TVerbaleOSA Verbale()
    {
        TVerbaleOSA V;
        V.NumeroVerbale = Numero();
        V.DataVerbale = Data();
        V.IdxMotivazione = Tra(0, 10);
        V.Motivazione = DesMotVerbaleOSA[V.IdxMotivazione];
        V.PerditaPunti = QString::number(Tra(0, 10));
        return V;
    }

    // Fills the model with a note of Sistema whose case-specific data are of kind Tipo.
    void Nota(const QString &Sistema, TTipoDatiAggiuntivi Tipo)
    {
        NuovaNota(Sistema);
        gNIRCodUfficio = "0580910098";
        gNIRCodTipoParte = Moneta() ? TTipoParteCitazione::Attore : TTipoParteCitazione::Convenuto;
        static const QStringList Atti = {"C", "I", "R", "A", "X"};
        gNIRCodTipoAtto = Cod<TTipoAtto>(Uno(Atti));
        static const QStringList Gradi = {"1OR", "1OR", "2OR", "1OP", "1PC"};
        gNIRCodGradoAtto = Cod<TGradoAtto>(Uno(Gradi));
        gNIRRiassunzioneSentCass = Tra(0, 3) == 0;
        gNIRValoreControversia = Importo();
        gNIRIndeterminato = Tra(0, 3) == 0;
        gNIRValoreRiconvenzionale = Importo();
        gNIRContribUni.Tipo = Tra(0, 4);
        gNIRContribUni.Importo = Importo();
        gNIRContribUni.ADebito = Moneta();
        gNIRContribUni.EstremiVersamento = gNIRContribUni.Tipo == 2 ? Testo() : QString();
        gNIRData1Udi = Data();
        gNIRDataNotifica = Data();
        gNIRDataRicorso = Data();
        gNIRDatiAppello = {Numero(),
                           Anno(),
                           Numero(),
                           Anno(),
                           "UFF1",
                           ForseTesto(),
                           Moneta() ? Numero() : QString(),
                           Moneta() ? Anno() : QString()};
        gNIRDatiOppDecIng = {Numero(), Anno(), Numero(), Anno(), Data()};
        gNIRDatiRiasProcCaut = {Numero(), Anno(), Data()};
        gNIRDatiRiaSenCas = {"UFF2", Numero(), Anno(), Numero(), Anno(), Numero(), Anno()};
        gNIRDatiRiassunzioneGDP = {"UFF3", Numero(), Anno()};

        // Parties: the filing side always has its principal party.
        gNIRAttorePrinc = Parte();
        gNIRAttorePrinc.IdParte = GetNewIdParte(tpAttore, true);
        for (int i = Tra(0, 3); i > 0; --i) {
            TValoriParte P = Parte();
            P.IdParte = GetNewIdParte(tpAttore, false);
            P.AvvDefault = Moneta();
            gNIRArAltriAttori.append(P);
        }
        if (gNIRCodTipoParte == TTipoParteCitazione::Convenuto || Tra(0, 4) > 0) {
            gNIRConvenutoPrinc = Parte();
            gNIRConvenutoPrinc.IdParte = GetNewIdParte(tpConvenuto, true);
        }
        for (int i = gNIRConvenutoPrinc.IdParte.isEmpty() ? 0 : Tra(0, 3); i > 0; --i) {
            TValoriParte P = Parte();
            P.IdParte = GetNewIdParte(tpConvenuto, false);
            gNIRArAltriConvenuti.append(P);
        }
        for (int i = Tra(0, 3); i > 0; --i)
            gNIRArAvvocati.append(Avvocato(gNIRArAvvocati.isEmpty()));

        Specifici(Tipo);
    }

    void Specifici(TTipoDatiAggiuntivi Tipo)
    {
        const bool Gdp = IsGDP(gNIRSistema);
        gNIRCodOggetto = "140999";
        gNIRCodRuolo = Moneta() ? "1" : "";
        switch (Tipo) {
        case daCausaRiferimento:
            gNIRCodOggetto = Moneta() ? "011001" : "211001";
            gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
            gNIRDatiSpecCausa0 = {Numero(), Moneta() ? Anno() : QString(), "UFF4", "140999"};
            break;
        case daSfratto:
            gNIRCodOggetto = "030001";
            gNIRDatiSpecCausa1 = {Data(), Moneta() ? "MI" : "", Moneta()};
            break;
        case daCauseFamiglia: {
            gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
            gNIRCodOggetto = Moneta() ? "111020" : "111010";
            gNIRDesOggetto = gNIRCodOggetto == "111020" ? "Divorzio" : "Separazione";
            TDatiSpecCausa2 &C = gNIRDatiSpecCausa2;
            C = {Tra(0, 1), Testo(),      Testo(),      Numero(),
                 Testo(),   ForseTesto(), Testo(),      Moneta() ? "RM" : "",
                 Data(),    Data(),       ForseTesto(), Moneta() ? Anno() : ""};
            break;
        }
        case daDecretoIngiuntivo:
        case daDecretoIngiuntivoLavoro:
            gNIRCodOggetto = Tipo == daDecretoIngiuntivo ? "010002" : "210002";
            if (Tipo == daDecretoIngiuntivoLavoro) gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
            gNIRDatiSpecCausa3_8 = {QString(QChar('A' + Tra(0, Tipo == daDecretoIngiuntivo ? 3 : 2))),
                                    Moneta() ? TEsecutivita::NonEsecutivo : TEsecutivita::Esecutivo,
                                    Importo()};
            break;
        case daRegistroStampa: {
            gNIRCodOggetto = "400000";
            TDatiSpecCausa4 &C = gNIRDatiSpecCausa4;
            C = {Testo(), Testo(), Testo(), Testo(), ForseTesto(), Testo(), Testo(), {}};
            for (int i = Tra(0, 3); i > 0; --i) {
                TPeriodico L;
                L.IdxDiffusione = Tra(0, 12);
                L.CodDiffusione = CodDiffusione[L.IdxDiffusione];
                L.IdxPeriodicita = Tra(0, 10);
                L.CodPeriodicita = CodPeriodicita[L.IdxPeriodicita];
                L.Periodo = ForseTesto();
                L.Note = ForseTesto();
                C.Periodicita.append(L);
            }
            break;
        }
        case daAdozMaggiorenni:
            gNIRCodOggetto = "411620";
            gNIRDatiSpecCausa5 = {Testo(), Testo(), Testo(), Data(), Testo(), Testo()};
            break;
        case daSuccessione:
            gNIRCodOggetto = "420302";
            gNIRDatiSpecCausa6 = {Moneta() ? Uno(CodTipoAttoIntro_PN6) : QString(),
                                  Testo(),
                                  Testo(),
                                  ForseTesto(),
                                  Data(),
                                  ForseTesto(),
                                  ForseTesto(),
                                  Data(),
                                  Moneta() ? "RSSMRA80A01H501U" : "",
                                  Uno(CodTipoTestamento),
                                  Uno(CodParteCheAgisce),
                                  Uno(CodQualitaRappr)};
            break;
        case daTuteleCuratele:
            gNIRCodOggetto = "413017";
            gNIRDatiSpecCausa7 = {Uno(CodTipoAttoIntro_PN7),
                                  Uno(CodTipoRappr),
                                  Testo(),
                                  Testo(),
                                  ForseTesto(),
                                  Data(),
                                  ForseTesto(),
                                  ForseTesto()};
            break;
        case daPresuntoDefunto:
            gNIRCodOggetto = "400220";
            gNIRDatiSpecCausa9 = {Testo(), Testo(), Data(), ForseTesto(), ForseTesto()};
            break;
        case daAmmSost:
            gNIRCodOggetto = "413061";
            gNIRDatiSpecCausa10 = {Testo(),      Testo(),      ForseTesto(), Data(),
                                   ForseTesto(), ForseTesto(), ForseTesto(), ForseTesto()};
            break;
        case daSigilli:
            gNIRCodOggetto = "472001";
            gNIRDatiSpecCausa11 = {Testo(), ForseTesto(), Moneta() ? "01234567890" : "", ForseTesto(),
                                   ForseTesto()};
            break;
        case daOSA: {
            gNIRCodOggetto = Moneta() ? "180001" : "180099";
            TDatiSpecCausa12 &C = gNIRDatiSpecCausa12;
            for (int i = Tra(0, 2); i > 0; --i)
                C.Verbali.append(Verbale());
            for (int i = Tra(0, 2); i > 0; --i)
                C.Cartelle.append({"1234567890123456" + QString::number(i), {Verbale()}});
            for (int i = Tra(0, 2); i > 0; --i)
                C.OrdPrefettizie.append({"ORD " + Numero(), {Verbale(), Verbale()}});
            break;
        }
        case daRisarcimentoDanno:
            gNIRCodOggetto = "145009";
            gNIRDatiSpecCausa13.LesioniPersonali = Moneta();
            break;
        case daExArt615:
            gNIRCodOggetto = "150001";
            gNIRExArt615 = true;
            for (int i = Tra(0, 3); i > 0; --i)
                gNIRDatiSpecExArt615.Cartelle.append(Numero());
            break;
        case daNessuno: break;
        }
        if (!Gdp && Tipo >= daSigilli) ADD_FAILURE() << "tipo " << Tipo << " solo nel giudice di pace";
    }

private:
    std::mt19937 Rng;
};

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
    const struct {
        const char *Sistema;
        QList<TTipoDatiAggiuntivi> Tipi;
    } Famiglie[] = {
        {"SICC",
         {daNessuno, daCausaRiferimento, daSfratto, daCauseFamiglia, daDecretoIngiuntivo,
          daDecretoIngiuntivoLavoro}},
        {"SIL", {daNessuno, daCausaRiferimento, daSfratto, daDecretoIngiuntivo}},
        {"SIVG",
         {daNessuno, daRegistroStampa, daAdozMaggiorenni, daSuccessione, daTuteleCuratele, daPresuntoDefunto,
          daAmmSost}},
        {"GDP",
         {daNessuno, daCausaRiferimento, daDecretoIngiuntivo, daSigilli, daOSA, daRisarcimentoDanno,
          daExArt615}},
    };
    int Note = 0;
    for (const auto &F : Famiglie) {
        for (TTipoDatiAggiuntivi Tipo : F.Tipi) {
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
