/*
 * Builds test notes directly in the global model the wizard fills, so each helper changes shared
 * state and a note must begin with NuovaNota, which empties the model and resets the identifier
 * counters. The starting points build on each other: NuovaNota, then NotaDelCreditore or
 * NotaDaStampare, then NotaBase or NotaSICCTipica. The party, lawyer and enforcement helpers
 * append to the model's lists, tying goods, rights and titles to parties through the identifiers
 * they return. PagineDellaNota and TestoNota read the model back as page records and as the final
 * text.
 */
#include "NotaDiProva.h"

#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordNota.h"
#include "Src/model/RegoleParti.h"

#include <utility>

namespace {

// The principal party and the further parties of a side.
std::pair<TValoriParte *, TArValoriParte *> Lato(TTipoParteNIR Tipo)
{
    // Any type not listed, tpAttore included, falls through to the plaintiff's lists.
    switch (Tipo) {
    case tpConvenuto: return {&gNIRConvenutoPrinc, &gNIRArAltriConvenuti};
    case tpCustode: return {&gNIRCustodePrinc, &gNIRArAltriCustodi};
    case tpTerzoPignorato: return {&gNIRTerzoPignoratoPrinc, &gNIRArAltriTerziPignorati};
    case tpAttore: break;
    }
    return {&gNIRAttorePrinc, &gNIRArAltriAttori};
}

}   // namespace

// ---------------------------------------------------------------- starting a note

void NuovaNota(const QString &Sistema, const QString &CodOggetto)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRLettoXmlSave = false;
    gNIRNoDithering = true;
    gNIRSistema = Sistema;
    gNIRCodOggetto = CodOggetto;
}

void NotaDelCreditore(const QString &Sistema, const QString &CodOggetto)
{
    NuovaNota(Sistema, CodOggetto);
    gNIRCodUfficio = QStringLiteral("0580910099");
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
}

void NotaDaStampare(const QString &Sistema, const QString &CodOggetto)
{
    NuovaNota(Sistema, CodOggetto);
    gNIRCodUfficio = QStringLiteral("0580910098");
    gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
    // The rite is the subject code's first character: "140999" gives "1"; an empty subject gives
    // an empty rite.
    gNIRCodRuolo = CodOggetto.left(1);
    gNIRDesOggetto = QStringLiteral("Contratti e obbligazioni varie");
    gNIRDesRuolo = QStringLiteral("CONTENZIOSO CIVILE");
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRCodTipoAtto = TTipoAtto::Citazione;
    gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
}

void NotaBase(const QString &Sistema)
{
    // Starts from NuovaNota, not NotaDaStampare, so no office or descriptions are set.
    NuovaNota(Sistema, QStringLiteral("140999"));
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRCodTipoAtto = TTipoAtto::Ricorso;
    gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
    gNIRCodRuolo = QStringLiteral("1");
    gNIRValoreControversia = Currency::FromInt(1000);
    gNIRDataRicorso = QStringLiteral("20240315");
    gNIRContribUni.Tipo = cuVersato;
    gNIRContribUni.Importo = Currency::FromInt(43);
    gNIRContribUni.EstremiVersamento = QStringLiteral("F23 n. 1");
    // Parties go through AggiungiParte, so each becomes the principal of its empty side.
    TValoriParte Attore = Persona(QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    Attore.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    AggiungiParte(tpAttore, Attore);
    TValoriParte Convenuto = Persona(QStringLiteral("ACME SPA"), QString(), QStringLiteral("SOC"));
    Convenuto.CodiceFiscale = QStringLiteral("01234567890");
    AggiungiParte(tpConvenuto, Convenuto);
    // Replaces the lawyer list rather than appending to it.
    gNIRArAvvocati = {Avvocato(QStringLiteral("BIANCHI"), QStringLiteral("BNCLCU70A01H501X"))};
}

TRecordNota NotaSICCTipica()
{
    NotaDaStampare(QStringLiteral("SICC"), QStringLiteral("140999"));
    gNIRDesOggetto = QStringLiteral("140999 - Altri contratti atipici");
    gNIRDesTipoParte = QStringLiteral("Attore - Appellante - Ricorrente");
    gNIRDesTipoAtto = QStringLiteral("Citazione");
    gNIRDesGradoAtto = QStringLiteral("Primo Grado");
    gNIRValoreControversia = Currency::FromInt(25000);
    gNIRData1Udi = QStringLiteral("20270315");
    gNIRContribUni.Tipo = cuVersato;
    gNIRContribUni.Importo = Currency::FromInt(545);

    ParteDiProva(tpAttore, QStringLiteral("NICCOLÒ & FIGLI <B>X</B>"), QStringLiteral("CATERINA"));
    gNIRAttorePrinc.CodiceFiscale = QStringLiteral("NCCCRN70E61D704X");
    ParteDiProva(tpConvenuto, QStringLiteral("ÉDILE SRL"), QString(), 1);
    gNIRArAvvocati.append(Avvocato(QStringLiteral("BIANCHI"), QStringLiteral("BNCLCU75C12H501Y")));
    // This address has no postcode or province, unlike the one Avvocato sets.
    gNIRArAvvocati[0].Recapito = {QStringLiteral("VIA ROMA 1"), QString(), QStringLiteral("ROMA"), QString()};
    // The records are read here, before the padding below, and the text is measured with them.
    const TRecordNota P = RecordNotaDaModello();

    // The lawyer's street takes up any difference, so that the note keeps its size
    // (and its three images) through small changes of the XML.
    const qsizetype Obiettivo = 1450;
    // A text of 1,300 bytes gets 150 X's added to the street; one already at 1,450 or more is left
    // as is.
    const qsizetype Ora = GetTestoFinaleNota(gNota, P).size();
    if (Ora < Obiettivo) gNIRArAvvocati[0].Recapito.Indirizzo += QString(Obiettivo - Ora, QLatin1Char('X'));
    return P;
}

// ---------------------------------------------------------------- parties and lawyers

TValoriParte Persona(const QString &Cognome, const QString &Nome, const QString &CodNatura)
{
    TValoriParte P;
    P.Cognome = Cognome;
    P.Nome = Nome;
    P.CodNatura = CodNatura;
    P.IdxNatura = IndiceCodice(CodNatGiur, CodNatura);
    P.DesNatura = ElementoA(DesNatGiur, P.IdxNatura);
    return P;
}

QString AggiungiParte(TTipoParteNIR Tipo, TValoriParte P)
{
    const auto [Principale, Altri] = Lato(Tipo);
    // An empty IdParte means the side has no principal yet; later parties go to the further list
    // with a non-principal identifier.
    if (Principale->IdParte.isEmpty()) {
        P.IdParte = GetNewIdParte(Tipo, true);
        *Principale = P;
    } else {
        P.IdParte = GetNewIdParte(Tipo, false);
        Altri->append(P);
    }
    return P.IdParte;
}

TRecordParte ParteDiProva(TTipoParteNIR Tipo, const QString &Cognome, const QString &Nome, int IdxNatura)
{
    // Always overwrites the principal of the side, never appends, and takes a new principal
    // identifier each call; CodNatGiur.at expects IdxNatura to be in range.
    TValoriParte P = Persona(Cognome, Nome, CodNatGiur.at(IdxNatura));
    P.IdParte = GetNewIdParte(Tipo, true);
    *Lato(Tipo).first = P;
    return RecordParteDaModello(Tipo);
}

TDatiAvvocato Avvocato(const QString &Cognome, const QString &CodiceFiscale, const QString &Nome)
{
    TDatiAvvocato A;
    A.Cognome = Cognome;
    A.Nome = Nome;
    A.CodiceFiscale = CodiceFiscale;
    A.Recapito = {QStringLiteral("VIA ROMA 1"), QStringLiteral("00100"), QStringLiteral("ROMA"),
                  QStringLiteral("RM")};
    return A;
}

void AggiungiAvvocato(const QString &Cognome, const QString &Nome)
{
    // "VERDI" gets the codice fiscale "CFVERDI"; the card number counts the list before appending,
    // so on an empty list the first lawyer gets "T10" and the next "T11".
    TDatiAvvocato A = Avvocato(Cognome, QStringLiteral("CF") + Cognome, Nome);
    A.TesseraNumero = QStringLiteral("T") + QString::number(gNIRArAvvocati.size() + 10);
    gNIRArAvvocati.append(A);
}

// ---------------------------------------------------------------- enforcement lists

QString AggiungiBeneImmobile(const QString &Descrizione)
{
    TArBeniImmobilEle B;
    // Identifiers come from a counter that NuovaNota resets, so the same sequence of calls gives
    // the same identifiers.
    B.IdBene = GetNewIdBeniImm();
    B.Descrizione = Descrizione;
    B.Indirizzo = QStringLiteral("Via Dante");
    B.Comune = QStringLiteral("Milano");
    // Each index is set with the code and description at the same position of their tables, so the
    // three fields agree.
    B.IdxTipoCatasto = 0;
    B.CodTipoCatasto = CodTipoCatasto[0];
    B.DesTipoCatasto = DesTipoCatasto[0];
    B.IdxTipoClasse = 0;
    B.IdxTipoDenuncia = 0;
    B.IdxTipoArea = 4;
    B.CodTipoArea = CodTipoArea[4];
    B.DesTipoArea = DesTipoArea[4];
    B.DataDenuncia = DataNulla;
    B.UnitaNegoziale = QStringLiteral("1");
    gNIRArBeniImmobil.append(B);
    return B.IdBene;
}

void AggiungiCatasto(const QString &IdBene, const QString &Foglio)
{
    TArCatastoEle C;
    C.IdBene = IdBene;
    C.Foglio = Foglio;
    C.Particella = QStringLiteral("12");
    gNIRArCatasto.append(C);
}

void AggiungiDiritto(const QString &IdParte, const QString &IdBene, int IdxTipo, const QString &Frazione,
                     const QString &Totale)
{
    gNIRArDiritti.append(TArDirittiEle{IdParte, IdBene, IdxTipo, Frazione, Totale});
}

void AggiungiBeneMobile(const QString &IdParte, int IdxTipo, const QString &Descrizione, Currency Valore)
{
    TArBeniMobilEle B;
    B.IdParte = IdParte;
    B.IdxTipoBene = IdxTipo;
    // TipoBene reads "code - description" from the entry at IdxTipo, which must exist in
    // gNIRArTipiBene_IMM.
    B.TipoBene = gNIRArTipiBene_IMM[IdxTipo].Codice + QStringLiteral(" - ")
        + gNIRArTipiBene_IMM[IdxTipo].Descrizione;
    B.Descrizione = Descrizione;
    B.Indirizzo = QStringLiteral("Via Verdi 3");
    B.Valore = Valore;
    gNIRArBeniMobil.append(B);
}

void AggiungiTitolo(const QString &IdCreditore, int IdxTipo, const QString &Descrizione)
{
    gNIRArTitoli.append(TArTitoliEle{IdCreditore, IdxTipo, Descrizione});
}

// ---------------------------------------------------------------- the pages and the text

TRecordNota PagineDellaNota(const TNotaNIR &Nota)
{
    // The enforcement records are read separately and added to the note's records.
    TRecordNota P = RecordNotaDaModello(Nota);
    P.Esecuzioni = RecordEsecuzioniDaModello(Nota);
    return P;
}

QByteArray TestoNota() { return TestoNota(PagineDellaNota()); }

QByteArray TestoNota(const TRecordNota &Pagine) { return GetTestoFinaleNota(gNota, Pagine); }
