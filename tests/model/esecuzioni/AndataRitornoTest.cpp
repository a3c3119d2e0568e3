// Enforcement notes written, reopened and written again give the same final text.
//
// Insolvency ("APC") notes go back and forth through their pages in
// tests/pages/concorsuali.
#include "XmlEsecuzioni.h"

#include <QDate>
#include <QRandomGenerator>

namespace {

class TGeneratore {
public:
    explicit TGeneratore(quint32 Seme) : R(Seme) { }

    int Tra(int Min, int Max) { return int(R.bounded(Min, Max + 1)); }
    bool Moneta() { return R.bounded(2) == 1; }
    template <typename T> const T &Uno(const QList<T> &L) { return L[Tra(0, int(L.size()) - 1)]; }

    QString Maiuscolo()
    {
        static const QStringList Parole = {"ROSSI",  "D'ANGELO",    "NICOLÒ",           "FERRARI & C.",
                                           "CARÀ",   "DE LUCA",     "BANCA <POPOLARE>", "SAN GIÙ",
                                           "È VERO", "\"ALFA\" SRL"};
        return Uno(Parole) + (Moneta() ? QString(" ") + Uno(Parole) : QString());
    }
    QString Libero()
    {
        static const QStringList Parole = {"Appartamento", "al piano",        "terra",  "con box",
                                           "città",        "n. 3/b",          "l'orto", "A&B",
                                           "<cantina>",    "prezzo 1.000,50", "perché", "]]>"};
        QString S = Uno(Parole);
        for (int i = Tra(0, 3); i > 0; --i)
            S += " " + Uno(Parole);
        return S;
    }
    QString Cifre(int N)
    {
        QString S;
        for (int i = 0; i < N; ++i)
            S += QChar(u'0' + Tra(0, 9));
        return S;
    }
    QString Data() { return DateTimeToDt(QDate(1950, 1, 1).addDays(Tra(0, 27000))); }
    QString DataForse() { return Moneta() ? Data() : DataNulla; }
    // Cents, the precision the pages keep.
    Currency Importo(int Max) { return Currency::FromRaw(int64_t(Tra(0, Max)) * 100); }
    Currency ImportoNonZero(int Max) { return Currency::FromRaw(int64_t(Tra(1, Max)) * 100); }

private:
    QRandomGenerator R;
};

const QStringList Oggetti = {"510001", "510002", "610001", "511010", "511011", "140999"};

TValoriParte ParteCasuale(TGeneratore &G)
{
    TValoriParte P = Persona(G.Maiuscolo(), G.Moneta() ? G.Maiuscolo() : QString(),
                             CodNatGiur[G.Tra(0, int(CodNatGiur.size()) - 1)]);
    P.DataNascita = G.DataForse();
    P.LuogoNascita = G.Moneta() ? G.Maiuscolo() : QString();
    P.Indirizzo = G.Moneta() ? "VIA " + G.Maiuscolo() + " " + G.Cifre(2) : QString();
    P.Comune = G.Moneta() ? G.Maiuscolo() : QString();
    P.Provincia = G.Moneta() ? QString("RM") : QString();
    P.CodiceFiscale = G.Moneta() ? "RSSMRA80A01H501" + G.Cifre(1) : G.Cifre(11);
    // Values the enforcement form does not carry.
    P.EMail = "a@b.it";
    P.Pec = "a@pec.it";
    P.StatoProvenienza = "ITALIA";
    P.ImportoRichiesto = Currency::FromInt(5);
    P.NumIscrReg = "123";
    return P;
}

QStringList Lato(TGeneratore &G, TTipoParteNIR Tipo, int Min, int Max)
{
    QStringList Id;
    for (int i = G.Tra(Min, Max); i > 0; --i)
        Id << AggiungiParte(Tipo, ParteCasuale(G));
    return Id;
}

// A note of the enforcement register with everything its pages can hold.
void NotaCasuale(TGeneratore &G)
{
    const QString Oggetto = G.Uno(Oggetti);
    NotaDelCreditore("SIEC", Oggetto);
    gNIRCodTipoParte = G.Moneta() ? TTipoParteCitazione::Attore : TTipoParteCitazione::Convenuto;
    gNIRValoreControversia = G.Importo(2000000);
    TDatePrecetto &D = gNIRDatePrecetto;
    D.DataNotificaPrecetto = G.Data();
    D.ImportoPrecetto = G.ImportoNonZero(900000);
    D.NumeroPignoramento = G.Cifre(G.Tra(0, 6));
    D.DataNotificaPignoramento = G.DataForse();
    D.DataEsecuzionePignoramento = Oggetto == sOggMobiliDebitore ? D.DataNotificaPignoramento : G.DataForse();
    D.DataNotificaPignoramentoTerzo = G.DataForse();
    D.DataNotificaPreavviso = G.DataForse();
    gNIRContribUni.Tipo = G.Tra(0, 2);
    gNIRContribUni.Importo = gNIRContribUni.Tipo == 0 ? Currency() : G.ImportoNonZero(200000);
    gNIRContribUni.ADebito = G.Moneta();
    gNIRContribUni.EstremiVersamento = "CRO 1234";

    const QStringList Creditori = Lato(G, tpAttore, 1, 3);
    const QStringList Debitori = Lato(G, tpConvenuto, 1, 3);
    Lato(G, tpCustode, 0, 2);
    const QStringList Terzi = Lato(G, tpTerzoPignorato, Oggetto == sOggMobiliTerzo ? 1 : 0, 2);
    for (int i = G.Tra(0, 3); i > 0; --i) {
        AggiungiAvvocato(G.Maiuscolo(), G.Maiuscolo());
        gNIRArAvvocati.last().NumAvvocato = "99";
        gNIRArAvvocati.last().EMail = "avv@b.it";
    }

    if (IsOggEspropriazione(Oggetto))
        for (int i = G.Tra(0, 4); i > 0; --i)
            AggiungiTitolo(G.Uno(Creditori), G.Tra(0, int(gNIRArTipiTitolo.size()) - 1), G.Libero());

    if (IsOggMobiliare(Oggetto)) {
        const QStringList &Proprietari = Oggetto == sOggMobiliDebitore ? Debitori : Terzi;
        for (int i = G.Tra(1, 5); i > 0; --i)
            AggiungiBeneMobile(G.Uno(Proprietari), G.Tra(0, int(gNIRArTipiBene_IMM.size()) - 1), G.Libero(),
                               G.Importo(50000));
    }

    if (IsOggImmobiliare(Oggetto)) {
        for (int i = G.Tra(1, 6); i > 0; --i) {
            const QString Id = AggiungiBeneImmobile(G.Libero());
            TArBeniImmobilEle &B = gNIRArBeniImmobil.last();
            B.Indirizzo = G.Libero();
            B.NumeroCivico = G.Cifre(G.Tra(0, 3));
            B.Comune = G.Libero();
            B.Edificio = G.Moneta() ? G.Cifre(1) : QString();
            B.Scala = G.Moneta() ? "B" : QString();
            B.Interno = G.Cifre(G.Tra(0, 2));
            B.Piano = G.Moneta() ? "2" : QString();
            B.IdxTipoCatasto = G.Tra(0, 1);
            B.Classato = G.Moneta();
            B.IdxTipoClasse = G.Tra(0,
                                    int((B.Classato ? gNIRArTipiBene_IMC : gNIRArTipiBene_IMN).size()) - 1);
            B.IdxTipoDenuncia = G.Tra(0, 3);
            B.NumeroDenuncia = G.Cifre(G.Tra(0, 5));
            B.AnnoDenuncia = G.Moneta() ? "20" + G.Cifre(2) : QString();
            B.DataDenuncia = G.Moneta() ? G.Data() : DataNulla;
            B.IdxTipoArea = G.Tra(0, 4);
            B.Area = Currency::FromRaw(int64_t(G.Tra(0, 99999)) * 100);
            B.NumeroVani = Currency::FromRaw(int64_t(G.Tra(0, 20)) * 5000);
            B.MetriCubi = Currency::FromRaw(int64_t(G.Tra(0, 99999)) * 100);
            B.UnitaNegoziale = G.Moneta() ? QString("1") : QString("1.234,5");
            for (int k = G.Tra(0, 3); k > 0; --k) {
                AggiungiCatasto(Id, G.Cifre(G.Tra(1, 3)));
                TArCatastoEle &C = gNIRArCatasto.last();
                C.Sezione = G.Moneta() ? "A" : QString();
                C.SubParticella = G.Cifre(G.Tra(0, 2));
                C.Subalterno = G.Cifre(G.Tra(0, 2));
                C.Subalterno2 = G.Moneta() ? "7" : QString();
                C.GraffatoCon = G.Moneta() ? G.Libero() : QString();
            }
            for (int k = G.Tra(1, 2); k > 0; --k)
                AggiungiDiritto(G.Uno(Debitori), Id, G.Tra(0, int(gNIRArTipiDiritto.size()) - 1), G.Cifre(1),
                                G.Cifre(2));
        }
        if (G.Moneta()) AggiungiDiritto(G.Uno(Debitori), QString(), G.Tra(0, 13), "1", "1");
    }
}

// What a reopening takes from elsewhere: the register and office from the note's
// information file, the filing side from the introductory-act page.
struct TDaAltrove {
    QString Sistema, Ufficio;
    TTipoParteCitazione TipoParte;
};

TDaAltrove Ricorda() { return {gNIRSistema, gNIRCodUfficio, gNIRCodTipoParte}; }

void RiapriDa(const QByteArray &Testo, const TDaAltrove &A)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = A.Sistema;
    gNIRCodUfficio = A.Ufficio;
    ASSERT_TRUE(ParseXMLNIR_SIEC(Testo));
    gNIRCodTipoParte = A.TipoParte;
}

TEST(AndataRitorno, NoteGenerateRiscritteUguali)
{
    for (quint32 Seme = 1; Seme <= 250; ++Seme) {
        TGeneratore G(Seme);
        NotaCasuale(G);
        const QString Oggetto = gNIRCodOggetto;
        const TDaAltrove A = Ricorda();
        const QByteArray Primo = TestoNota();
        Analizza(Primo);
        RiapriDa(Primo, A);
        const QByteArray Secondo = TestoNota();
        ASSERT_EQ(Primo.toStdString(), Secondo.toStdString())
            << "seed " << Seme << ", subject " << Oggetto.toStdString();
        // A third round changes nothing either: the reader is stable on its own output.
        RiapriDa(Secondo, A);
        ASSERT_EQ(TestoNota(), Secondo) << "seed " << Seme;
    }
}

// The writer reads the note it is given and nothing else: with another note in the
// model the text is the same, and the model's note is left as it was.
TEST(AndataRitorno, LaScritturaLeggeSoloLaNotaData)
{
    for (quint32 Seme = 1; Seme <= 40; ++Seme) {
        TGeneratore G(Seme);
        NotaCasuale(G);
        const QByteArray Atteso = TestoNota();
        const TNotaNIR Nota = gNota;
        const TRecordNota Pagine = PagineDellaNota();
        NotaCasuale(G);
        const TNotaNIR Altra = gNota;
        ASSERT_EQ(GetTestoFinaleNota(Nota, Pagine).toStdString(), Atteso.toStdString()) << "seed " << Seme;
        EXPECT_TRUE(gNota == Altra) << "seed " << Seme;
    }
}

TEST(AndataRitorno, ModelloRiletto)
{
    TGeneratore G(4242);
    do {
        NotaCasuale(G);
    } while (gNIRCodOggetto != "610001" || gNIRArAltriConvenuti.isEmpty() || gNIRArCatasto.isEmpty());
    const TValoriParte Debitore = gNIRArAltriConvenuti.last();
    const TArBeniImmobil Beni = gNIRArBeniImmobil;
    const TArCatasto Catasto = gNIRArCatasto;
    const TArDiritti Diritti = gNIRArDiritti;
    const TArTitoli Titoli = gNIRArTitoli;
    const int Avvocati = gNIRArAvvocati.size();
    const TDatePrecetto Date = gNIRDatePrecetto;
    const Currency Valore = gNIRValoreControversia;
    RiapriDa(TestoNota(), Ricorda());

    EXPECT_EQ(gNIRValoreControversia, Valore);
    EXPECT_EQ(gNIRDatePrecetto.DataNotificaPrecetto, Date.DataNotificaPrecetto);
    EXPECT_EQ(gNIRDatePrecetto.ImportoPrecetto, Date.ImportoPrecetto);
    EXPECT_EQ(gNIRDatePrecetto.DataNotificaPignoramento, Date.DataNotificaPignoramento);
    const TValoriParte &Riletto = gNIRArAltriConvenuti.last();
    EXPECT_EQ(Riletto.Cognome, Debitore.Cognome);
    EXPECT_EQ(Riletto.Nome, Debitore.Nome);
    EXPECT_EQ(Riletto.DataNascita, Debitore.DataNascita);
    EXPECT_EQ(Riletto.CodiceFiscale, Debitore.CodiceFiscale);
    EXPECT_EQ(Riletto.IdxNatura, Debitore.IdxNatura);
    EXPECT_EQ(gNIRArAvvocati.size(), Avvocati);
    EXPECT_EQ(gNIRArTitoli.size(), Titoli.size());

    // Goods numbered afresh in document order, with their cadastral entries.
    ASSERT_EQ(gNIRArBeniImmobil.size(), Beni.size());
    for (int i = 0; i < Beni.size(); ++i) {
        EXPECT_EQ(gNIRArBeniImmobil[i].IdBene, "BI" + QString::number(i + 1));
        EXPECT_EQ(gNIRArBeniImmobil[i].Descrizione, Beni[i].Descrizione);
        EXPECT_EQ(gNIRArBeniImmobil[i].IdxTipoClasse, Beni[i].IdxTipoClasse);
        EXPECT_EQ(gNIRArBeniImmobil[i].IdxTipoDenuncia, Beni[i].IdxTipoDenuncia);
        EXPECT_EQ(gNIRArBeniImmobil[i].Area, Beni[i].Area);
        EXPECT_EQ(gNIRArBeniImmobil[i].NumeroVani, Beni[i].NumeroVani);
        EXPECT_EQ(gNIRArBeniImmobil[i].MetriCubi, Beni[i].MetriCubi);
    }
    EXPECT_EQ(gNIRArCatasto.size(), Catasto.size());
    EXPECT_EQ(gNIRArDiritti.size(), Diritti.size());
    EXPECT_EQ(GetNewIdBeniImm(), "BI" + QString::number(Beni.size() + 1))
        << "goods added after reopening never reuse a number";
}

// What the reopening deliberately does not restore, each for its reason.
TEST(AndataRitorno, CioCheLaRiaperturaNonRipristina)
{
    TGeneratore G(7);
    do {
        NotaCasuale(G);
    } while (gNIRCodOggetto != "510002" || gNIRArAvvocati.size() < 2 || gNIRContribUni.Tipo != 2);
    const QByteArray Testo = TestoNota();
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = "SIEC";
    ASSERT_TRUE(ParseXMLNIR_SIEC(Testo));

    // The office comes from the information file, the filing side from its page.
    EXPECT_TRUE(gNIRCodUfficio.isEmpty());
    EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Nessuna);
    // The enforcement form carries no contacts, no amount claimed, no register
    // number of a party and no "Avv. default".
    const TValoriParte &P = gNIRAttorePrinc;
    EXPECT_TRUE(P.EMail.isEmpty() && P.Pec.isEmpty() && P.StatoProvenienza.isEmpty()
                && P.NumIscrReg.isEmpty());
    EXPECT_TRUE(P.ImportoRichiesto.IsZero());
    EXPECT_FALSE(P.AvvDefault);
    // Nor the lawyers' code, e-mail and PEC, nor the address of the other lawyers.
    EXPECT_TRUE(gNIRArAvvocati[0].NumAvvocato.isEmpty() && gNIRArAvvocati[0].EMail.isEmpty());
    EXPECT_TRUE(gNIRArAvvocati[1].Recapito.Indirizzo.isEmpty());
    // The fee is exempt or owed: "paid", "a debito" and the payment reference are not
    // in the form.
    EXPECT_EQ(gNIRContribUni.Tipo, 1);
    EXPECT_FALSE(gNIRContribUni.ADebito);
    EXPECT_TRUE(gNIRContribUni.EstremiVersamento.isEmpty());
    // The form has one date of the seizure: both fields get it.
    EXPECT_EQ(gNIRDatePrecetto.DataEsecuzionePignoramento, gNIRDatePrecetto.DataNotificaPignoramento);
    // The numbered party lists are rebuilt when the note is written again.
    EXPECT_TRUE(gNIRArAttori.isEmpty());
}

TEST(AndataRitorno, TestoDelClasseDiUnImmobileNonRipristinato)
{
    NotaDelCreditore("SIEC", "610001");
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    AggiungiBeneImmobile("Casa");
    gNIRArBeniImmobil[0].TipoClasse = "A - Appartamento";
    RiapriDa(TestoNota(), Ricorda());
    ASSERT_EQ(gNIRArBeniImmobil.size(), 1);
    // The pages and the printout work from the index.
    EXPECT_TRUE(gNIRArBeniImmobil[0].TipoClasse.isEmpty());
    EXPECT_EQ(gNIRArBeniImmobil[0].IdxTipoClasse, 0);
}

}   // namespace

namespace {

// The negotiating unit is saved as a plain decimal number: reopened and saved again
// it keeps its decimal point instead of growing tenfold.
TEST(AndataRitorno, UnitaNegozialeDecimaleSopravviveAlleRiaperture)
{
    for (const char *Unita : {"1.234,5", "0,5", "2"}) {
        NotaDelCreditore("SIEC", "610001");
        AggiungiParte(tpConvenuto, Persona("VERDI"));
        AggiungiBeneImmobile("Casa");
        gNIRArBeniImmobil[0].UnitaNegoziale = Unita;
        const QString Scritta = Prop(
            Nodo(Analizza(TestoNota())->document_element(), "subDocuments[@class='beni']/document"),
            "unitanegoziale");
        for (int Volta = 0; Volta < 2; ++Volta) {
            RiapriDa(TestoNota(), Ricorda());
            const QString Riscritta = Prop(
                Nodo(Analizza(TestoNota())->document_element(), "subDocuments[@class='beni']/document"),
                "unitanegoziale");
            EXPECT_EQ(Riscritta, Scritta) << Unita << " reopened " << Volta + 1 << " times";
            // Back in the form the goods dialog shows.
            EXPECT_EQ(gNIRArBeniImmobil[0].UnitaNegoziale, QString(Scritta).replace('.', ','));
        }
    }
}

}   // namespace
