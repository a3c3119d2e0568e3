/*
 * Builds the XML document of a registration note from the note and its filled-in pages, then turns
 * the serialized text into the final bytes. GetDocumentXML numbers the parties on a copy of the
 * note. It either hands the note to the executions builder or fills an IscrizioneNotaRuolo root.
 * Sections are appended in a fixed order, one for each page that is present and needed.
 * TestoFinaleXML walks the serialized text, copying CDATA contents unchanged and passing every
 * markup stretch through one rewriting pass. GetTestoFinaleNota chains the two steps, and the
 * single-argument overloads read the global gNota.
 */
#include "NIRXml.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "Src/model/NIRCodici.h"

#include "ElementiNIR.h"
#include "Src/model/esecuzioni/NIRXmlEsecuzioni.h"

namespace {

// A string of blanks alone counts as empty, so whitespace-only input is treated as absent.
bool Blank(const QString &S) { return S.trimmed().isEmpty(); }

// A blank date becomes empty text, so its element is still written but has no value.
QString Data(const QString &D) { return Blank(D) ? QString() : DtToStSlash(D); }

// A zero amount becomes empty text rather than "0,00"; otherwise the amount is formatted with two
// decimals.
QString Importo(Currency C) { return C.IsZero() ? QString() : CurToStItaNIR(C, 2); }

// Always joins with a slash, so two empty parts give "/", and "12" with "21" gives "12/21".
QString NumAnno(const QString &Numero, const QString &Anno) { return Numero + QLatin1Char('/') + Anno; }

// Appends a child element with plain text to Padre.
void Testo(TKoXmlNode Padre, TKoXMLDocument &Doc, const QString &Nome, const QString &Valore)
{
    UtilityXML_AppendChild(Padre, Doc, Nome, Valore);
}

// Appends a child element whose value sits in a CDATA section, so markup characters in typed text
// pass through unescaped.
void CData(TKoXmlNode Padre, TKoXMLDocument &Doc, const QString &Nome, const QString &Valore)
{
    Node_AppendChild(Padre, UtilityXML_CreateChildCDATASection(Doc, Nome, Valore));
}

// CDATA when the value is there, otherwise an element without text.
void CDataOVuoto(TKoXmlNode Padre, TKoXMLDocument &Doc, const QString &Nome, const QString &Valore,
                 bool Presente)
{
    if (Presente)
        CData(Padre, Doc, Nome, Valore);
    else
        Testo(Padre, Doc, Nome, QString());
}

// Writes one report with its four fields; DataVerbale goes through Data, so a blank date leaves an
// empty element.
void Verbale(TKoXmlNode Padre, TKoXMLDocument &Doc, const TVerbaleOSA &V)
{
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("Verbale"));
    Testo(E, Doc, QStringLiteral("NumeroVerbale"), V.NumeroVerbale);
    Testo(E, Doc, QStringLiteral("DataVerbale"), Data(V.DataVerbale));
    Testo(E, Doc, QStringLiteral("Motivazione"), V.Motivazione);
    Testo(E, Doc, QStringLiteral("PerditaPunti"), V.PerditaPunti);
    Node_AppendChild(Padre, E);
}

// Tipo is set by the caller (CART for cartelle, ORDP for prefectural orders), and the folder's own
// reports are nested after the type.
void CartellaOSA(TKoXmlNode Padre, TKoXMLDocument &Doc, const TCartellaOSA &C, const QString &Tipo)
{
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("CartellaOSA"));
    Testo(E, Doc, QStringLiteral("NUMCARTELLA"), C.Numero);
    Testo(E, Doc, QStringLiteral("TIPOCARTELLA"), Tipo);
    for (const TVerbaleOSA &V : C.Verbali)
        Verbale(E, Doc, V);
    Node_AppendChild(Padre, E);
}

// The element of a record with its plain fields, as its table lists them.
template <class R> TKoXmlNode Elementi(TKoXMLDocument &Doc, const TElementiNIR<R> &Tabella, const R &C)
{
    // The element name and field list come from the table, so the child order is the table's
    // order.
    TKoXmlNode E = CreateElement(Doc, QString::fromLatin1(Tabella.Radice));
    // Each field is read through its pointer to member, and fields flagged as dates are formatted
    // by Data.
    for (const TCampoNIR<R> &F : Tabella.Campi)
        Testo(E, Doc, QString::fromLatin1(F.Elemento), F.Data ? Data(C.*F.Campo) : C.*F.Campo);
    return E;
}

}   // namespace

// ---------------------------------------------------------------- root elements

void AttoIntroduttivoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TNotaNIR &Nota,
                           const TRecordAttoIntroduttivo &R)
{
    // Writes straight onto the root rather than into a wrapper element, so the order of these
    // calls is the order of the elements in the document.
    Testo(Radice, Doc, QStringLiteral("CitazioneInGiudizio"), TestoCodice(R.CodTipoParte));
    Testo(Radice, Doc, QStringLiteral("TipoAttoIntroduttivo"), TestoCodice(R.CodTipoAtto));
    // The counterclaim value exists only for GDP registers.
    if (IsGDP(Nota.Sistema))
        Testo(Radice, Doc, QStringLiteral("ValoreDomandaRiconvenzionale"), Importo(R.ValoreRiconvenzionale));
    Testo(Radice, Doc, QStringLiteral("GradoAtto"), TestoCodice(R.CodGradoAtto));
    // The first lawyer of the note supplies the code; with no lawyers the element is written
    // empty.
    Testo(Radice, Doc, QStringLiteral("CodiceAvvocato"),
          Nota.ArAvvocati.isEmpty() ? QString() : Nota.ArAvvocati[0].NumAvvocato);
    // An indeterminate value leaves the text empty and carries the flag in the Indeterminato
    // attribute; the currency attribute is always Euro.
    Node_AppendChild(Radice,
                     UtilityXML_CreateChild(Doc, QStringLiteral("ValoreControversia"),
                                            R.Indeterminato ? QString() : Importo(R.Valore),
                                            {QStringLiteral("Indeterminato"), QStringLiteral("TipoValuta")},
                                            {BoolToStNIR(R.Indeterminato), QStringLiteral("Euro")}));
}

void OggettoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TNotaNIR &Nota)
{
    // Values come from the note itself; the Oggetto page only decides whether this is called. Rito
    // is omitted when the role code is empty.
    Testo(Radice, Doc, QStringLiteral("CodiceRuoloMateriaOggetto"), Nota.CodOggetto);
    if (!Nota.CodRuolo.isEmpty()) Testo(Radice, Doc, QStringLiteral("Rito"), Nota.CodRuolo);
}

// The contribution type is E for any exempt kind, otherwise D when charged on debit and C when
// paid. GDP registers add an Esenzione attribute naming the article, or empty for other kinds.
static TKoXmlNode ContributoUnificato(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TContribUni &C)
{
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("ContributoUnificato"));
    const QString Tipo = IsContribUniEsente(C.Tipo) ? QStringLiteral("E")
                                                    : (C.ADebito ? QStringLiteral("D") : QStringLiteral("C"));
    TVarRecList Nomi = {QStringLiteral("TipoValuta"), QStringLiteral("TipoContributo")};
    TVarRecList Valori = {QStringLiteral("Euro"), Tipo};
    if (IsGDP(Nota.Sistema)) {
        Nomi.append(QStringLiteral("Esenzione"));
        Valori.append(C.Tipo == cuEsenteArt32       ? QStringLiteral("AR32")
                          : C.Tipo == cuEsenteArt19 ? QStringLiteral("AR19")
                                                    : QString());
    }
    Node_AppendChild(
        E,
        UtilityXML_CreateChild(Doc, QStringLiteral("ImportoContributo"), Importo(C.Importo), Nomi, Valori));
    CData(E, Doc, QStringLiteral("EstremiVersamento"), C.EstremiVersamento);
    return E;
}

void DateVersamentoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TNotaNIR &Nota,
                         const TRecordDateVersamento &R)
{
    // For a Citazione, GDP writes one hearing date, while other registers write the hearing and
    // notification dates. Other act types write neither.
    const bool Citazione = Nota.CodTipoAtto == TTipoAtto::Citazione;
    if (Citazione && IsGDP(Nota.Sistema))
        Testo(Radice, Doc, QStringLiteral("DataUdienzaCitazione"), Data(R.Data1Udi));
    if (Citazione && !IsGDP(Nota.Sistema)) {
        Testo(Radice, Doc, QStringLiteral("DataUdienza"), Data(R.Data1Udi));
        Testo(Radice, Doc, QStringLiteral("DataDiNotifica"), Data(R.DataNotifica));
    }
    // The contribution block always follows the dates, and DataRicorso, written only for a
    // Ricorso, comes after it.
    Node_AppendChild(Radice, ContributoUnificato(Doc, Nota, R.ContribUni));
    if (Nota.CodTipoAtto == TTipoAtto::Ricorso)
        Testo(Radice, Doc, QStringLiteral("DataRicorso"), Data(R.DataRicorso));
}

// ---------------------------------------------------------------- parties and lawyers

TKoXmlNode ValoriParteToXMLCodiceBarreLow(TKoXMLDocument &Doc, const TValoriParte &P, TRuoloParte Ruolo)
{
    // A party with no surname produces a null node; every caller tests the node and skips such a
    // party.
    if (P.Cognome.isEmpty()) return TKoXmlNode();
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("Parte"), {QStringLiteral("Tipo")},
                                 {TestoCodice(Ruolo)});
    Testo(E, Doc, QStringLiteral("NaturaGiuridica"), P.CodNatura);
    CData(E, Doc, QStringLiteral("CognomeODenominazione"), P.Cognome);
    CData(E, Doc, QStringLiteral("Nome"), P.Nome);
    // Optional fields are written only when present. Birth date and province use Blank, so
    // whitespace alone counts as absent, while the others need a truly empty string to be left
    // out.
    if (!Blank(P.DataNascita)) CData(E, Doc, QStringLiteral("DataDiNascita"), DtToStSlash(P.DataNascita));
    if (!P.LuogoNascita.isEmpty()) CData(E, Doc, QStringLiteral("LuogoDiNascita"), P.LuogoNascita);
    if (!P.Indirizzo.isEmpty()) CData(E, Doc, QStringLiteral("Indirizzo"), P.Indirizzo);
    if (!P.Comune.isEmpty()) CData(E, Doc, QStringLiteral("Comune"), P.Comune);
    if (!Blank(P.Provincia)) CData(E, Doc, QStringLiteral("Provincia"), P.Provincia.trimmed());
    if (!P.StatoProvenienza.isEmpty()) CData(E, Doc, QStringLiteral("StatoProvenienza"), P.StatoProvenienza);
    if (!P.EMail.isEmpty()) CData(E, Doc, QStringLiteral("Email"), P.EMail);
    if (!P.Pec.isEmpty()) CData(E, Doc, QStringLiteral("Pec"), P.Pec);
    // Only a positive requested amount is written.
    if (P.ImportoRichiesto > Currency())
        CData(E, Doc, QStringLiteral("ImportoRichiesto"), CurToStItaNIR(P.ImportoRichiesto, 2));
    // The tax code element is always present, empty when the code is blank.
    CDataOVuoto(E, Doc, QStringLiteral("CodiceFiscale"), P.CodiceFiscale, !Blank(P.CodiceFiscale));
    return E;
}

TKoXmlNode GetDomicilioAvvocato(TKoXMLDocument &Doc, const TDatiAvvocato &A, const QString &Suffisso)
{
    // The ID joins the lawyer's tax code with the caller's suffix: "/1" for the first lawyer and
    // "/0" for the others.
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("Domicilio"), {QStringLiteral("ID")},
                                 {A.CodiceFiscale + Suffisso});
    CData(E, Doc, QStringLiteral("Indirizzo"), A.Recapito.Indirizzo);
    CData(E, Doc, QStringLiteral("Cap"), A.Recapito.Cap);
    CData(E, Doc, QStringLiteral("Comune"), A.Recapito.Comune);
    CData(E, Doc, QStringLiteral("Provincia"), A.Recapito.Provincia);
    return E;
}

// The first lawyer of the note is marked as domiciled (S) and may carry register and card numbers.
// On GDP, Pec and Email are always present, empty when missing.
TKoXmlNode GetAvvocato(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TDatiAvvocato &A)
{
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("Procuratore"), {QStringLiteral("Domiciliato")},
                                 {QStringLiteral("S")});
    CData(E, Doc, QStringLiteral("Cognome"), A.Cognome);
    CData(E, Doc, QStringLiteral("Nome"), A.Nome);
    if (!A.NumAvvocato.isEmpty()) CData(E, Doc, QStringLiteral("NumAvvocato"), A.NumAvvocato);
    if (!A.TesseraNumero.isEmpty()) CData(E, Doc, QStringLiteral("TesseraNumero"), A.TesseraNumero);
    CDataOVuoto(E, Doc, QStringLiteral("CodiceFiscale"), A.CodiceFiscale, !A.CodiceFiscale.isEmpty());
    if (IsGDP(Nota.Sistema)) {
        CDataOVuoto(E, Doc, QStringLiteral("Pec"), A.Pec, !A.Pec.isEmpty());
        CDataOVuoto(E, Doc, QStringLiteral("Email"), A.EMail, !A.EMail.isEmpty());
    }
    Node_AppendChild(E, GetDomicilioAvvocato(Doc, A, QStringLiteral("/1")));
    return E;
}

// Further lawyers are marked N, carry no register or card number, and on GDP get Pec and Email
// only when they have them.
TKoXmlNode GetAltriAvvocati(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TDatiAvvocato &A)
{
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("Procuratore"), {QStringLiteral("Domiciliato")},
                                 {QStringLiteral("N")});
    CData(E, Doc, QStringLiteral("Cognome"), A.Cognome);
    CData(E, Doc, QStringLiteral("Nome"), A.Nome);
    CDataOVuoto(E, Doc, QStringLiteral("CodiceFiscale"), A.CodiceFiscale, !A.CodiceFiscale.isEmpty());
    if (IsGDP(Nota.Sistema)) {
        if (!A.Pec.isEmpty()) CData(E, Doc, QStringLiteral("Pec"), A.Pec);
        if (!A.EMail.isEmpty()) CData(E, Doc, QStringLiteral("Email"), A.EMail);
    }
    Node_AppendChild(E, GetDomicilioAvvocato(Doc, A, QStringLiteral("/0")));
    return E;
}

// The first entry of ArAvvocati becomes the domiciled lawyer and the rest the others. An empty
// list gives an empty Procuratori element.
TKoXmlNode GetProcuratoriXML(TKoXMLDocument &Doc, const TNotaNIR &Nota)
{
    TKoXmlNode E = CreateElement(Doc, QStringLiteral("Procuratori"));
    for (int i = 0; i < Nota.ArAvvocati.size(); ++i)
        Node_AppendChild(E,
                         i == 0 ? GetAvvocato(Doc, Nota, Nota.ArAvvocati[i])
                                : GetAltriAvvocati(Doc, Nota, Nota.ArAvvocati[i]));
    return E;
}

// The page's own values as the Parte of a principal party.
static TValoriParte ValoriDellaPagina(const TRecordParte &R)
{
    // Works on a copy, so the page record keeps its own AvvDefault.
    TValoriParte P = R.Parte;
    P.AvvDefault = false;
    return P;
}

// Parties are written in this order: principal plaintiff, other plaintiffs, principal defendant,
// other defendants. The lawyer list goes to the side the filer belongs to. On GDP the principal
// roles come from GetTipoPartePrincipaleGDP; elsewhere they are fixed.
TKoXmlNode GetPartiXML(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    TKoXmlNode Parti = CreateElement(Doc, QStringLiteral("Parti"));
    const bool FilerAttore = Nota.CodTipoParte == TTipoParteCitazione::Attore;
    const bool FilerConvenuto = Nota.CodTipoParte == TTipoParteCitazione::Convenuto;

    if (Pagine.Attore) {
        TKoXmlNode P = ValoriParteToXMLCodiceBarreLow(
            Doc, ValoriDellaPagina(*Pagine.Attore),
            IsGDP(Nota.Sistema) ? GetTipoPartePrincipaleGDP(true, Nota) : TRuoloParte::AttorePrincipale);
        if (P) {
            if (FilerAttore) Node_AppendChild(P, GetProcuratoriXML(Doc, Nota));
            Node_AppendChild(Parti, P);
        }
    }
    for (const TValoriParte &A : Nota.ArAltriAttori) {
        TKoXmlNode P = ValoriParteToXMLCodiceBarreLow(Doc, A, TRuoloParte::AltroAttore);
        if (!P) continue;
        // A further plaintiff gets the lawyers only when the filer is a plaintiff and the party is
        // flagged AvvDefault.
        if (FilerAttore && A.AvvDefault) Node_AppendChild(P, GetProcuratoriXML(Doc, Nota));
        Node_AppendChild(Parti, P);
    }
    // The principal defendant needs both an IdParte on the note and the defendant page.
    if (!Nota.ConvenutoPrinc.IdParte.isEmpty() && Pagine.Convenuto) {
        TKoXmlNode P = ValoriParteToXMLCodiceBarreLow(
            Doc, ValoriDellaPagina(*Pagine.Convenuto),
            IsGDP(Nota.Sistema) ? GetTipoPartePrincipaleGDP(false, Nota) : TRuoloParte::ConvenutoPrincipale);
        if (P) {
            // Each of these two conditions appends its own Procuratori element.
            if (FilerConvenuto) Node_AppendChild(P, GetProcuratoriXML(Doc, Nota));
            // Joint applications: both sides act with the same lawyers.
            if (IsRicorsoCongiunto(Nota.CodOggetto)) Node_AppendChild(P, GetProcuratoriXML(Doc, Nota));
            Node_AppendChild(Parti, P);
        }
    }
    // Further defendants never get a lawyer list.
    for (const TValoriParte &C : Nota.ArAltriConvenuti) {
        TKoXmlNode P = ValoriParteToXMLCodiceBarreLow(Doc, C, TRuoloParte::AltroConvenuto);
        if (P) Node_AppendChild(Parti, P);
    }
    return Parti;
}

// ---------------------------------------------------------------- degree, resumption

TKoXmlNode GradoProcedimentoToXML(TKoXMLDocument &Doc, const TNotaNIR &Nota,
                                  const TRecordGradoProcedimento &R)
{
    // Stays a null node for any other grade, and the caller then appends nothing.
    TKoXmlNode E;
    // Number and year pairs are joined by NumAnno, so a missing pair shows as "/".
    if (Nota.CodGradoAtto == TGradoAtto::Appello) {
        E = CreateElement(Doc, QStringLiteral("DatiAppello"));
        const TDatiAppello &A = R.Appello;
        Testo(E, Doc, QStringLiteral("NumProcPrimoGrado"), NumAnno(A.NumPrimoGrado, A.AnnoPrimoGrado));
        Testo(E, Doc, QStringLiteral("SentenzaAppellata"), NumAnno(A.NumSentenza, A.AnnoSentenza));
        Testo(E, Doc, QStringLiteral("UfficioDiEmissione"), A.CodUfficioEmissione);
        Testo(E, Doc, QStringLiteral("DenominazGiudice"), A.Giudice);
        Testo(E, Doc, QStringLiteral("EvProcPendente"), NumAnno(A.NumProcPendente, A.AnnoProcPendente));
    } else if (Nota.CodGradoAtto == TGradoAtto::OpposizioneDecreto) {
        E = CreateElement(Doc, QStringLiteral("DatiOppDecIng"));
        const TDatiOppDecIng &O = R.OppDecIng;
        Testo(E, Doc, QStringLiteral("NumRicorso"), NumAnno(O.NumRicorso, O.AnnoRicorso));
        Testo(E, Doc, QStringLiteral("NumDecreto"), NumAnno(O.NumDecreto, O.AnnoDecreto));
        Testo(E, Doc, QStringLiteral("DataDecreto"), Data(O.DataDecreto));
    } else if (Nota.CodGradoAtto == TGradoAtto::MeritoCautelare) {
        E = CreateElement(Doc, QStringLiteral("DatiRiasProcCaut"));
        const TDatiRiasProcCaut &C = R.RiasProcCaut;
        Testo(E, Doc, QStringLiteral("Numero"), NumAnno(C.Numero, C.Anno));
        Testo(E, Doc, QStringLiteral("DataProvvedimento"), Data(C.DataProvvedimento));
    }
    return E;
}

TKoXmlNode DatiRiassunzioneToXML(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TRecordDatiRiassunzione &R)
{
    TKoXmlNode E;
    // GDP writes the origin office and resumption number. Other registers write the data of the
    // quashed case with three number pairs.
    if (IsGDP(Nota.Sistema)) {
        E = CreateElement(Doc, QStringLiteral("DatiRiassunzioneCassazione"));
        const TDatiRiassunzioneGDP &G = R.RiassunzioneGDP;
        Testo(E, Doc, QStringLiteral("UfficioProvenienza"), G.CodUfficioProvenienza);
        Testo(E, Doc, QStringLiteral("NumRiassunzione"), NumAnno(G.NumRiassunzione, G.AnnoRiassunzione));
    } else {
        E = CreateElement(Doc, QStringLiteral("DatiRiaSenCas"));
        const TDatiRiaSenCas &S = R.RiaSenCas;
        Testo(E, Doc, QStringLiteral("UfficioCausaCassata"), S.CodUfficioCausaCassata);
        Testo(E, Doc, QStringLiteral("NumRicorso"), NumAnno(S.NumRicorso, S.AnnoRicorso));
        Testo(E, Doc, QStringLiteral("NumPrimoGrado"), NumAnno(S.NumPrimoGrado, S.AnnoPrimoGrado));
        Testo(E, Doc, QStringLiteral("NumSentenza"), NumAnno(S.NumSentenza, S.AnnoSentenza));
    }
    return E;
}

// ---------------------------------------------------------------- case-specific data

TKoXmlNode DatiSpecificiCausaToXML(TKoXMLDocument &Doc, const TNotaNIR &Nota,
                                   const TRecordDatiSpecificiCausa &R)
{
    // Helpers that take Latin-1 names, keeping the many elements below to one line each.
    auto Nuovo = [&Doc](const char *Nome) { return CreateElement(Doc, QString::fromLatin1(Nome)); };
    auto T = [&Doc](TKoXmlNode E, const char *Nome, const QString &Valore) {
        Testo(E, Doc, QString::fromLatin1(Nome), Valore);
    };
    TKoXmlNode E;
    // The kind of additional data is decided from the note. daNessuno leaves a null node that the
    // caller skips.
    const TTipoDatiAggiuntivi Tipo = GetTipoDatiAggiuntivi(Nota);
    switch (Tipo) {
    case daCausaRiferimento: {
        const TDatiSpecCausa0 &C = R.Causa0;
        E = Nuovo("DatiAggiuntiviAC");
        // The number is written only when both number and year exist, so a half-filled pair gives
        // empty text instead of a lone slash.
        T(E, "Numero", !C.Numero.isEmpty() && !C.Anno.isEmpty() ? NumAnno(C.Numero, C.Anno) : QString());
        T(E, "CodiceUfficio", C.CodiceUfficio);
        T(E, "CodiceOggetto", C.CodiceOggetto);
        break;
    }
    case daSfratto: {
        const TDatiSpecCausa1 &C = R.Causa1;
        E = Nuovo("DatiAggiuntiviCS");
        T(E, "DataSfratto", Data(C.DataSfratto));
        T(E, "Provincia", C.Provincia.trimmed());
        T(E, "PresenteInCapoluogo", C.PresenteInCapoluogo ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    }
    case daCauseFamiglia: {
        const TDatiSpecCausa2 &C = R.Causa2;
        E = Nuovo("DatiAggiuntiviCauseFamiglia");
        // TipoDivorzio is written only when the page showed it.
        if (R.TipoDivorzioVisibile) T(E, "TipoDivorzio", QString::number(C.TipoDivorzio));
        T(E, "Parte1", C.Parte1);
        T(E, "Parte2", C.Parte2);
        T(E, "NumeroMatrimonio", C.NumeroMatrimonio);
        T(E, "RegistroMatrimonio", C.RegistroMatrimonio);
        T(E, "Serie", C.Serie);
        T(E, "Citta", C.Citta);
        T(E, "Provincia", C.Provincia.trimmed());
        T(E, "DataCelebrazione", Data(C.DataCelebrazione));
        T(E, "DataOmologazione", Data(C.DataOmologazione));
        T(E, "LuogoTrascrizione", C.LuogoTrascrizione);
        T(E, "AnnoRegistrazione", C.AnnoRegistrazione);
        break;
    }
    case daDecretoIngiuntivo:
    case daDecretoIngiuntivoLavoro: {
        // Both decree kinds write the same element and fields; only the source record differs.
        const TDatiSpecCausa3_8 &C = Tipo == daDecretoIngiuntivo ? R.Causa3 : R.Causa8;
        E = Nuovo("DatiAggiuntiviDI");
        T(E, "TipoDecreto", C.TipoDecreto);
        T(E, "TipoEsecutivita", TestoCodice(C.TipoEsecutivita));
        T(E, "ValoreRichiesto", Importo(C.ValoreRichiesto));
        break;
    }
    case daRegistroStampa: {
        const TDatiSpecCausa4 &C = R.Causa4;
        // The table writes the plain fields. The Periodicita wrapper is appended even when the
        // list is empty.
        E = Elementi(Doc, ElementiRegistroStampa, C);
        TKoXmlNode Per = Nuovo("Periodicita");
        for (const TPeriodico &L : C.Periodicita) {
            TKoXmlNode D = Nuovo("Diffusione");
            T(D, "Tipo", L.CodDiffusione);
            T(D, "Periodicita", L.CodPeriodicita);
            T(D, "Periodo", L.Periodo);
            T(D, "Note", L.Note);
            Node_AppendChild(Per, D);
        }
        Node_AppendChild(E, Per);
        break;
    }
    case daAdozMaggiorenni: {
        const TDatiSpecCausa5 &C = R.Causa5;
        E = Elementi(Doc, ElementiAdozMaggiorenni, C);
        break;
    }
    case daSuccessione: {
        const TDatiSpecCausa6 &C = R.Causa6;
        E = Elementi(Doc, ElementiSuccessione, C);
        break;
    }
    case daTuteleCuratele: {
        const TDatiSpecCausa7 &C = R.Causa7;
        E = Elementi(Doc, ElementiTuteleCuratele, C);
        // The trim drops the joining blank when a part is missing: an empty address with city "X"
        // gives " X" and then "X".
        T(E, "IndirizzoCitta", (C.Indirizzo + QLatin1Char(' ') + C.Citta).trimmed());
        break;
    }
    case daPresuntoDefunto: {
        const TDatiSpecCausa9 &C = R.Causa9;
        E = Elementi(Doc, ElementiPresuntoDefunto, C);
        break;
    }
    case daAmmSost: {
        const TDatiSpecCausa10 &C = R.Causa10;
        E = Elementi(Doc, ElementiAmmSost, C);
        break;
    }
    case daSigilli: {
        const TDatiSpecCausa11 &C = R.Causa11;
        E = Elementi(Doc, ElementiSigilli, C);
        break;
    }
    case daOSA: {
        const TDatiSpecCausa12 &C = R.Causa12;
        // Loose reports come first, then the cartelle, then the prefectural orders, each folder
        // with its own reports nested.
        E = Nuovo("DatiAggiuntiviOSA");
        for (const TVerbaleOSA &V : C.Verbali)
            Verbale(E, Doc, V);
        for (const TCartellaOSA &K : C.Cartelle)
            CartellaOSA(E, Doc, K, QStringLiteral("CART"));
        for (const TCartellaOSA &K : C.OrdPrefettizie)
            CartellaOSA(E, Doc, K, QStringLiteral("ORDP"));
        break;
    }
    case daRisarcimentoDanno:
        E = Nuovo("DatiAggiuntiviRD");
        T(E, "LesioniPersonali", BoolToStNIR(R.Causa13.LesioniPersonali));
        break;
    case daExArt615:
        E = Nuovo("exart615");
        // Each folder number becomes its own Cartella element.
        for (const QString &N : R.ExArt615.Cartelle) {
            TKoXmlNode K = Nuovo("Cartella");
            T(K, "NumeroCartella", N);
            Node_AppendChild(E, K);
        }
        break;
    case daNessuno: break;
    }
    return E;
}

// ---------------------------------------------------------------- the document

namespace {

// The document of a note whose parties are numbered.
TKoXMLDocumentPtr DocumentoNumerato(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    // Document-system registers get their whole document from the executions builder, bypassing
    // everything below.
    if (IsSistemaDocumenti(Nota.Sistema)) return GetDocumentXMLEsecuzioni(Nota, Pagine);

    TKoXMLDocumentPtr Doc = CreateDocumentNIR(QStringLiteral("IscrizioneNotaRuolo"));
    TKoXmlNode Radice = Doc->DocumentElement();
    // The root carries the format version as attribute v.
    Element_SetAttribute(Radice, QStringLiteral("v"), VersioneNIR);

    // A missing page drops its section. The last three sections also need their necessity check
    // and a non-null node.
    if (Pagine.AttoIntroduttivo) AttoIntroduttivoToXML(*Doc, Radice, Nota, *Pagine.AttoIntroduttivo);
    if (Pagine.Oggetto) OggettoToXML(*Doc, Radice, Nota);
    if (Pagine.DateVersamento) DateVersamentoToXML(*Doc, Radice, Nota, *Pagine.DateVersamento);
    Node_AppendChild(Radice, GetPartiXML(*Doc, Nota, Pagine));
    if (GradoProcedimento_IsNecessario(Nota) && Pagine.GradoProcedimento) {
        if (TKoXmlNode E = GradoProcedimentoToXML(*Doc, Nota, *Pagine.GradoProcedimento))
            Node_AppendChild(Radice, E);
    }
    if (DatiRiassunzione_IsNecessario(Nota) && Pagine.DatiRiassunzione) {
        if (TKoXmlNode E = DatiRiassunzioneToXML(*Doc, Nota, *Pagine.DatiRiassunzione))
            Node_AppendChild(Radice, E);
    }
    if (DatiSpecificiCausa_IsNecessario(Nota) && Pagine.DatiSpecificiCausa) {
        if (TKoXmlNode E = DatiSpecificiCausaToXML(*Doc, Nota, *Pagine.DatiSpecificiCausa))
            Node_AppendChild(Radice, E);
    }
    return Doc;
}

}   // namespace

// The parties are numbered anew every time, on a copy: a party added after a page
// built its list (going back in the wizard) must be numbered too, and the note
// handed over stays as it is. A note without a register has no document; the
// caller says so.
TKoXMLDocumentPtr GetDocumentXML(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    if (Blank(Nota.Sistema)) return nullptr;
    TNotaNIR Numerata = Nota;
    GeneraCodiciArNIRParti(Numerata, true);
    return DocumentoNumerato(Numerata, Pagine);
}

// Uses the global note gNota.
TKoXMLDocumentPtr GetDocumentXML(const TRecordNota &Pagine) { return GetDocumentXML(gNota, Pagine); }

// ---------------------------------------------------------------- final text

namespace {

// Empty elements the court's reader wants as an empty CDATA section.
struct TRiscrittura {
    // Exact byte text to find at a '<'.
    std::string_view Da;
    // Text written in its place.
    std::string_view A;
};
// RendiFinale matches these at a '<' only when the next byte is N, p or E, so a new entry starting
// with another letter needs that test extended.
constexpr TRiscrittura Riscritture[] = {
    {"<Nome/>", "<Nome><![CDATA[]]></Nome>"},
    {"<property name=\"note\" type=\"memo\"/>",
     "<property name=\"note\" type=\"memo\"><![CDATA[]]></property>"},
    {"<EstremiVersamento/>", "<EstremiVersamento><![CDATA[]]></EstremiVersamento>"},
};
// Both forms are removed, but only from a stretch that holds "standalone=".
constexpr std::string_view Standalone[] = {" standalone=\"no\"", " standalone=\"yes\""};

bool Inizia(const char *P, const char *Fine, std::string_view S)
{
    // The length check comes first, so a pattern that would run past Fine is never compared.
    return std::size_t(Fine - P) >= S.size() && std::memcmp(P, S.data(), S.size()) == 0;
}

// Where the final text goes: written through a cursor. Only a rewrite writes more
// than it reads, so the room for the rest of the input is made before each one and
// the copying in between needs no check.
struct TTestoFinale {
    // Its size is the room reserved, not the length written; the end of the text is where D
    // stands, and the array is cut there at the end.
    QByteArray R;
    // Null until the first Garantisci.
    char *D = nullptr;

    // Makes sure N bytes fit after the cursor, growing to the larger of what is needed and one and
    // a half times the size. Example: size 100 with 90 used and N of 20 resizes to 150. The cursor
    // is rebuilt from its offset because resizing can move the data.
    void Garantisci(std::size_t N)
    {
        const qsizetype Usati = D ? D - R.data() : 0;
        if (R.size() - Usati >= qsizetype(N)) return;
        R.resize(std::max(Usati + qsizetype(N), R.size() + R.size() / 2));
        D = R.data() + Usati;
    }
    // Has no bound check of its own and relies on an earlier Garantisci.
    void Copia(const char *P, std::size_t N)
    {
        std::memcpy(D, P, N);
        D += N;
    }
};

// The bytes that end a stretch copied as it is.
struct TFineTratto {
    // Only a blank, a CR and a '<' can start a special case, so only they stop the plain copy.
    bool B[256] = {};
    constexpr TFineTratto() { B[' '] = B['\r'] = B['<'] = true; }
};
constexpr TFineTratto FineTratto;

// One pass over a stretch of markup (never the content of a CDATA section, where a
// typed value must reach the court exactly as typed) without its standalone
// attribute. The result is the one of applying the rewrites one after the other:
// the first CR LF of the text becomes a line feed, the empty elements above get their
// CDATA section, the indentation before a tag shrinks by 12, 10, 8, 6, 4 and 2
// blanks in turn (each where it still can), and the remaining CR LFs go.
void RendiFinale(const char *P, const char *Fine, TTestoFinale &Out, bool &PrimoCRLFFatto, bool PrimoCRLFQui)
{
    // Kept so the CR LF case can look one byte back without reading before this stretch.
    const char *const Inizio = P;
    // Blanks only shrink, CR LFs shrink, and plain bytes copy one for one, so the length of the
    // input is enough until a rewrite asks for more.
    Out.Garantisci(std::size_t(Fine - P));
    while (P < Fine) {
        const char C = *P;
        // A run of blanks is measured as a whole. Before a tag it shrinks by each step it still
        // covers: 14 loses 12 and then 2, leaving 0; 7 loses 6, leaving 1; 20 loses 12 and then 8.
        if (C == ' ') {
            const char *Q = P;
            while (Q < Fine && *Q == ' ')
                ++Q;
            std::size_t K = std::size_t(Q - P);
            if (Q < Fine && *Q == '<')
                for (std::size_t N : {12, 10, 8, 6, 4, 2})
                    if (K >= N) K -= N;
            if (K == 1)   // between attributes: most runs
                *Out.D++ = ' ';
            else {
                std::memset(Out.D, ' ', K);
                Out.D += K;
            }
            P = Q;
            continue;
        }
        // Every CR LF is dropped, except the first of the whole text when this stretch may handle
        // it; that one becomes a line feed.
        if (C == '\r' && P + 1 < Fine && P[1] == '\n') {
            if (PrimoCRLFQui && !PrimoCRLFFatto) {
                // A CR just before it makes a new CR LF with the line feed, which
                // goes with the others.
                if (P > Inizio && P[-1] == '\r')
                    --Out.D;
                else
                    *Out.D++ = '\n';
                PrimoCRLFFatto = true;
            }
            P += 2;
            continue;
        }
        // The first byte after '<' is a cheap filter before comparing the rewrite patterns.
        if (C == '<' && P + 1 < Fine && (P[1] == 'N' || P[1] == 'p' || P[1] == 'E')) {
            bool Riscritto = false;
            for (const TRiscrittura &R : Riscritture)
                if (Inizia(P, Fine, R.Da)) {
                    P += R.Da.size();
                    // Reserves the rewrite plus the rest of the input, so the room rule of the
                    // cursor holds again afterwards.
                    Out.Garantisci(std::size_t(Fine - P) + R.A.size());
                    Out.Copia(R.A.data(), R.A.size());
                    Riscritto = true;
                    break;
                }
            if (Riscritto) continue;
        }
        // The first byte is always copied, even a stop byte that matched nothing (a lone CR or an
        // unmatched '<'), so the loop always advances. The copy then runs with a local cursor up
        // to the next stop byte.
        char *W = Out.D;
        *W++ = *P++;
        while (P < Fine && !FineTratto.B[static_cast<unsigned char>(*P)])
            *W++ = *P++;
        Out.D = W;
    }
}

}   // namespace

// Splits the text into markup stretches, each running up to and including "<![CDATA[", and CDATA
// contents, each running up to "]]>". For "<a><![CDATA[x]]></a>", the markup is "<a><![CDATA[",
// the content "x" is copied byte for byte, and "]]></a>" starts the next stretch.
QByteArray TestoFinaleXML(const QByteArray &Serializzato)
{
    const std::string_view Testo(Serializzato.constData(), std::size_t(Serializzato.size()));
    constexpr std::string_view Apri = "<![CDATA[";
    constexpr std::string_view Chiudi = "]]>";
    const auto Cerca = [&Testo](std::string_view Cosa, std::size_t Da) {
        const std::size_t p = Testo.find(Cosa, Da);
        return p == std::string_view::npos ? Testo.size() : p;
    };
    TTestoFinale Risultato;
    // Reserves some extra room beyond the input; larger growth from rewrites is still handled by
    // Garantisci.
    Risultato.Garantisci(Testo.size() + 256);
    bool PrimoCRLFFatto = false;
    // Position of the next "standalone=", moved forward lazily as the stretches advance; it is the
    // text size when there is none.
    std::size_t Standalone1 = Cerca("standalone=", 0);
    std::size_t Pos = 0;
    while (Pos < Testo.size()) {
        const std::size_t Inizio = Cerca(Apri, Pos);
        // The opener belongs to the markup stretch. The min covers the last stretch, where Inizio
        // is already the text size.
        const std::size_t FineMarkup = std::min(Testo.size(), Inizio + Apri.size());
        const std::string_view Markup = Testo.substr(Pos, FineMarkup - Pos);
        // Stops at the first occurrence at or after Pos. A missing one yields the text size, which
        // ends the loop because Pos is smaller.
        while (Standalone1 < Pos)
            Standalone1 = Cerca("standalone=", Standalone1 + 1);
        // 11 is the length of "standalone=", so this holds only when the whole attribute name lies
        // inside the stretch.
        if (Standalone1 + 11 <= FineMarkup) {
            // Only the declaration holds it: the first CR LF and the attribute are
            // handled first, so that what they leave is seen by the rest exactly
            // as the rewrites order it.
            QByteArray Copia(Markup.data(), qsizetype(Markup.size()));
            if (!PrimoCRLFFatto) {
                const qsizetype p = Copia.indexOf("\r\n");
                if (p >= 0) {
                    Copia.replace(p, 2, "\n");
                    PrimoCRLFFatto = true;
                }
            }
            for (std::string_view S : Standalone)
                Copia.replace(QByteArrayView(S.data(), qsizetype(S.size())), "");
            // The first CR LF of this stretch was already settled above, so RendiFinale must not
            // handle it again.
            RendiFinale(Copia.constData(), Copia.constData() + Copia.size(), Risultato, PrimoCRLFFatto,
                        false);
        } else {
            RendiFinale(Markup.data(), Markup.data() + Markup.size(), Risultato, PrimoCRLFFatto, true);
        }
        // No opener was left, so the last stretch ran to the end.
        if (Inizio >= Testo.size()) break;
        // With no closer, the content runs to the end of the text.
        const std::size_t Fine = Cerca(Chiudi, FineMarkup);
        Risultato.Garantisci(Fine - FineMarkup);
        Risultato.Copia(Testo.data() + FineMarkup, Fine - FineMarkup);
        Pos = Fine;
    }
    // Cuts the reserved array to the bytes actually written.
    Risultato.R.truncate(Risultato.D ? Risultato.D - Risultato.R.data() : 0);
    return std::move(Risultato.R);
}

QByteArray GetTestoFinaleNota(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    const TKoXMLDocumentPtr Doc = GetDocumentXML(Nota, Pagine);
    // A note with a blank register has no document and yields an empty byte array.
    return Doc ? TestoFinaleXML(WriteXmlToString(Doc.get())) : QByteArray();
}

// Uses the global note gNota.
QByteArray GetTestoFinaleNota(const TRecordNota &Pagine) { return GetTestoFinaleNota(gNota, Pagine); }
