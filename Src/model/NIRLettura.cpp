/*
 * Reads a saved note's XML text into a TNotaNIR. ParseXMLNIR hands LeggiXMLNIR a copy of gNota, so
 * any field whose element the text lacks keeps the value it already had. LeggiXMLNIR first checks
 * that the text has a root element with element children, then reads the top-level codes, the
 * court fee and the dates. It passes each party to LeggiParte, which files it on a side through
 * AggiungiParteLetta, and then reads the grade, resumption, art. 615 and case-specific blocks.
 * Only on success does AdottaNotaLetta replace gNota and reset the global counters to match the
 * lists just read. TFigli is the small helper that every reader uses to look up a node's children
 * by name.
 */
#include "NIRLettura.h"

#include "ElementiNIR.h"
#include "NIRCodici.h"
#include "NIRTabelleCodici.h"

namespace {

// The element children of a node, and their number.
struct TFigli {
    // Lista holds the children that GetSubListByTagName returns, and Conta is their number as that
    // same call reports it; every lookup below passes both.
    TArIXMLNode Lista;
    int Conta = 0;

    // An empty tag name is passed, so the list is not filtered to one name.
    explicit TFigli(TKoXmlNode Nodo) { Lista = GetSubListByTagName(Nodo, QString(), Conta); }
    QString Valore(const char *Nome) const
    {
        // The value of the child named Nome, looked up in the list built at construction.
        return GetSubListEleValue(Lista, Conta, QString::fromLatin1(Nome));
    }
    TKoXmlNode Ele(const char *Nome) const { return GetSubListEle(Lista, Conta, QString::fromLatin1(Nome)); }
    // Data, Importo and Maiuscolo all go through Valore, then convert with StToDtEmpty and StToCur
    // or upper-case the text.
    QString Data(const char *Nome) const { return StToDtEmpty(Valore(Nome)); }
    Currency Importo(const char *Nome) const { return StToCur(Valore(Nome)); }
    QString Maiuscolo(const char *Nome) const { return Valore(Nome).toUpper(); }
};

// True only for a non-null node with at least one direct element child; text or comments alone
// give false. The readers use it to skip empty or text-only elements before building a TFigli on
// them.
bool HaFigliElemento(TKoXmlNode Nodo)
{
    if (!Nodo) return false;
    for (TKoXmlNode F = Nodo.first_child(); F; F = F.next_sibling())
        if (F.type() == pugi::node_element) return true;
    return false;
}

// The element when it is there and holds element children, otherwise nothing.
TKoXmlNode ConFigli(const TFigli &F, const char *Nome)
{
    // A missing element and one holding only text give the same null node, so callers can test the
    // result once.
    TKoXmlNode E = F.Ele(Nome);
    return HaFigliElemento(E) ? E : TKoXmlNode();
}

// Whitespace-only text counts as empty.
bool Blank(const QString &S) { return S.trimmed().isEmpty(); }

// The plain fields of a record from its element, as its table lists them.
template <class R> void LeggiElementi(const TFigli &F, const TElementiNIR<R> &Tabella, R &C)
{
    // Each table entry names an element and a member pointer; its Data flag chooses date
    // conversion over plain text.
    for (const TCampoNIR<R> &E : Tabella.Campi)
        C.*E.Campo = E.Data ? F.Data(E.Elemento) : F.Valore(E.Elemento);
}

// The record's element, when the note has one, read into C by its table.
template <class R> void LeggiRecord(const TFigli &Radice, const TElementiNIR<R> &Tabella, R &C)
{
    // When the record's element is missing or childless, C is left as it was, so it keeps the
    // value from the note passed in.
    if (const TKoXmlNode E = ConFigli(Radice, Tabella.Radice)) LeggiElementi(TFigli(E), Tabella, C);
}

void LeggiProcuratori(TKoXmlNode Procuratori, TNotaNIR &Nota)
{
    // The lawyer list is rebuilt with one entry per child of Procuratori, in order, and each entry
    // is emptied first. A child without element children therefore leaves an empty lawyer at its
    // index instead of shifting the ones after it.
    const TFigli Figli(Procuratori);
    Nota.ArAvvocati = TArDatiAvvocato(Figli.Conta);
    for (int i = 0; i < Figli.Conta; ++i) {
        TDatiAvvocato &A = Nota.ArAvvocati[i];
        SvuotaDatiAvvocato(A);
        const TKoXmlNode P = Figli.Lista[i];
        if (!HaFigliElemento(P)) continue;
        const TFigli C(P);
        A.Cognome = C.Maiuscolo("Cognome");
        A.Nome = C.Maiuscolo("Nome");
        A.CodiceFiscale = C.Valore("CodiceFiscale");
        A.EMail = C.Valore("Email");
        A.Pec = C.Valore("Pec");
        // The lawyer's code and card number go back too: without them a reopened
        // note would be printed and saved without the principal lawyer's code.
        A.NumAvvocato = C.Valore("NumAvvocato");
        A.TesseraNumero = C.Valore("TesseraNumero");
        // The address is read only when Domicilio holds elements; otherwise it stays as
        // SvuotaDatiAvvocato left it.
        const TKoXmlNode Dom = ConFigli(C, "Domicilio");
        if (Dom) {
            const TFigli D(Dom);
            A.Recapito.Indirizzo = D.Maiuscolo("Indirizzo");
            A.Recapito.Cap = D.Valore("Cap");
            A.Recapito.Comune = D.Maiuscolo("Comune");
            A.Recapito.Provincia = D.Maiuscolo("Provincia");
        }
    }
}

// Number and year are stored as one text; SpezzaNumProc splits it into the two fields.
void LeggiNumAnno(const TFigli &F, const char *Nome, QString &Numero, QString &Anno)
{
    SpezzaNumProc(F.Valore(Nome), Numero, Anno);
}

void LeggiGrado(const TFigli &Radice, TNotaNIR &Nota)
{
    // Each grade block is read only when present with children; an absent block keeps the values
    // of the note passed in.
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAppello")) {
        const TFigli F(E);
        TDatiAppello &A = Nota.DatiAppello;
        LeggiNumAnno(F, "NumProcPrimoGrado", A.NumPrimoGrado, A.AnnoPrimoGrado);
        LeggiNumAnno(F, "SentenzaAppellata", A.NumSentenza, A.AnnoSentenza);
        A.CodUfficioEmissione = F.Valore("UfficioDiEmissione");
        A.Giudice = F.Valore("DenominazGiudice");
        LeggiNumAnno(F, "EvProcPendente", A.NumProcPendente, A.AnnoProcPendente);
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiOppDecIng")) {
        const TFigli F(E);
        TDatiOppDecIng &O = Nota.DatiOppDecIng;
        LeggiNumAnno(F, "NumRicorso", O.NumRicorso, O.AnnoRicorso);
        LeggiNumAnno(F, "NumDecreto", O.NumDecreto, O.AnnoDecreto);
        O.DataDecreto = F.Data("DataDecreto");
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiRiasProcCaut")) {
        const TFigli F(E);
        LeggiNumAnno(F, "Numero", Nota.DatiRiasProcCaut.Numero, Nota.DatiRiasProcCaut.Anno);
        Nota.DatiRiasProcCaut.DataProvvedimento = F.Data("DataProvvedimento");
    }
}

// DatiRiaSenCas wins when both elements are present. Either element sets the flag even when empty,
// but its details are read only when it holds elements. Only when neither is there does the flag
// become false.
void LeggiRiassunzione(const TFigli &Radice, TNotaNIR &Nota)
{
    if (const TKoXmlNode E = Radice.Ele("DatiRiaSenCas")) {
        Nota.RiassunzioneSentCass = true;
        if (HaFigliElemento(E)) {
            const TFigli F(E);
            TDatiRiaSenCas &S = Nota.DatiRiaSenCas;
            S.CodUfficioCausaCassata = F.Valore("UfficioCausaCassata");
            LeggiNumAnno(F, "NumRicorso", S.NumRicorso, S.AnnoRicorso);
            LeggiNumAnno(F, "NumPrimoGrado", S.NumPrimoGrado, S.AnnoPrimoGrado);
            LeggiNumAnno(F, "NumSentenza", S.NumSentenza, S.AnnoSentenza);
        }
    } else if (const TKoXmlNode E = Radice.Ele("DatiRiassunzioneCassazione")) {
        Nota.RiassunzioneSentCass = true;
        if (HaFigliElemento(E)) {
            const TFigli F(E);
            TDatiRiassunzioneGDP &G = Nota.DatiRiassunzioneGDP;
            G.CodUfficioProvenienza = F.Valore("UfficioProvenienza");
            LeggiNumAnno(F, "NumRiassunzione", G.NumRiassunzione, G.AnnoRiassunzione);
        }
    } else {
        Nota.RiassunzioneSentCass = false;
    }
}

void LeggiExArt615(const TFigli &Radice, TNotaNIR &Nota)
{
    // The folder list is reset on every call. ExArt615 itself is only set when the element exists;
    // otherwise it keeps the value of the note passed in.
    Nota.DatiSpecExArt615 = TDatiSpecExArt615();
    const TKoXmlNode E = Radice.Ele("exart615");
    if (!E) return;
    Nota.ExArt615 = true;
    int Conta = 0;
    const TArIXMLNode Cartelle = GetSubListByTagName(E, QStringLiteral("Cartella"), Conta);
    // A Cartella whose own text is not blank marks the older form, which yields exactly one entry
    // and ends the read.
    const QString Prima = GetSubListEleValue(Cartelle, Conta, QStringLiteral("Cartella"));
    if (!Blank(Prima)) {
        // Older notes: the number is the text of the element itself.
        Nota.DatiSpecExArt615.Cartelle = QStringList{Prima};
        return;
    }
    // Newer form: each Cartella with element children adds its NumeroCartella in document order,
    // and blank numbers are dropped.
    for (int i = 0; i < Conta; ++i) {
        if (!HaFigliElemento(Cartelle[i])) continue;
        const QString N = TFigli(Cartelle[i]).Valore("NumeroCartella");
        if (!Blank(N)) Nota.DatiSpecExArt615.Cartelle.append(N);
    }
}

// Bills and prefectural orders share one record type; the type text decides which list a record
// joins.
void LeggiOSA(TKoXmlNode OSA, TNotaNIR &Nota)
{
    TDatiSpecCausa12 &D = Nota.DatiSpecCausa12;
    int Conta = 0;
    const TArIXMLNode Cartelle = GetSubListByTagName(OSA, QStringLiteral("CartellaOSA"), Conta);
    // Newer form: a CartellaOSA is kept only when both number and type are non-blank. Type "CART"
    // goes to the bills and any other type to the prefectural orders. Each keeps its own Verbale
    // records, and the Verbale records directly under the element go to the note.
    if (Conta > 0) {
        for (int i = 0; i < Conta; ++i) {
            if (!HaFigliElemento(Cartelle[i])) continue;
            const TFigli F(Cartelle[i]);
            const QString N = F.Valore("NUMCARTELLA");
            const QString K = F.Valore("TIPOCARTELLA");
            if (Blank(N) || Blank(K)) continue;
            TCartellaOSA C;
            C.Numero = N;
            LeggiVerbaliOSA(Cartelle[i], C.Verbali);
            (K == QLatin1String("CART") ? D.Cartelle : D.OrdPrefettizie).append(C);
        }
        LeggiVerbaliOSA(OSA, D.Verbali);
        return;
    }
    // Older notes: at most one bill or order, its records directly under the element.
    const TFigli F(OSA);
    // An element with no element children adds nothing.
    if (F.Conta == 0) return;
    TCartellaOSA C;
    // The assignment inside the test stores the number before checking it, and Cartella is tried
    // before OrdPrefettizia.
    if (!Blank(C.Numero = F.Valore("Cartella"))) {
        LeggiVerbaliOSA(OSA, C.Verbali);
        D.Cartelle = {C};
    } else if (!Blank(C.Numero = F.Valore("OrdPrefettizia"))) {
        LeggiVerbaliOSA(OSA, C.Verbali);
        D.OrdPrefettizie = {C};
    } else {
        // With neither number, the records belong to the note itself rather than to a bill or
        // order.
        LeggiVerbaliOSA(OSA, D.Verbali);
    }
}

void LeggiDatiSpecifici(const TFigli &Radice, TNotaNIR &Nota)
{
    // Each case block is read only when present with element children; a missing one keeps the
    // values of the note passed in.
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviAC")) {
        const TFigli F(E);
        TDatiSpecCausa0 &C = Nota.DatiSpecCausa0;
        LeggiNumAnno(F, "Numero", C.Numero, C.Anno);
        C.CodiceUfficio = F.Valore("CodiceUfficio");
        C.CodiceOggetto = F.Valore("CodiceOggetto");
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviCS")) {
        const TFigli F(E);
        TDatiSpecCausa1 &C = Nota.DatiSpecCausa1;
        C.DataSfratto = F.Data("DataSfratto");
        C.Provincia = F.Valore("Provincia");
        // Only the exact text "S" reads as true; anything else, empty included, reads as false.
        C.PresenteInCapoluogo = F.Valore("PresenteInCapoluogo") == QLatin1String("S");
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviCauseFamiglia")) {
        const TFigli F(E);
        TDatiSpecCausa2 &C = Nota.DatiSpecCausa2;
        C.TipoDivorzio = StToInt(F.Valore("TipoDivorzio"));
        C.Parte1 = F.Valore("Parte1");
        C.Parte2 = F.Valore("Parte2");
        C.NumeroMatrimonio = F.Valore("NumeroMatrimonio");
        C.RegistroMatrimonio = F.Valore("RegistroMatrimonio");
        C.Serie = F.Valore("Serie");
        C.Citta = F.Valore("Citta");
        C.Provincia = F.Valore("Provincia");
        C.DataCelebrazione = F.Data("DataCelebrazione");
        C.DataOmologazione = F.Data("DataOmologazione");
        C.LuogoTrascrizione = F.Valore("LuogoTrascrizione");
        C.AnnoRegistrazione = F.Valore("AnnoRegistrazione");
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviDI")) {
        const TFigli F(E);
        TDatiSpecCausa3_8 &C = Nota.DatiSpecCausa3_8;
        C.TipoDecreto = F.Valore("TipoDecreto");
        // "A" and "D" map to their codes, and any other text gives the enum's default value
        // through CodiceLetto.
        C.TipoEsecutivita = CodiceLetto<TEsecutivita>(F.Valore("TipoEsecutivita"));
        C.ValoreRichiesto = F.Importo("ValoreRichiesto");
    }
    if (const TKoXmlNode E = ConFigli(Radice, ElementiRegistroStampa.Radice)) {
        const TFigli F(E);
        LeggiElementi(F, ElementiRegistroStampa, Nota.DatiSpecCausa4);
        // Periodicita is a list and not a plain field, so it is read apart from the table. Its
        // presence alone clears and rebuilds the list.
        if (const TKoXmlNode P = F.Ele("Periodicita")) LeggiPeriodicita(P, Nota.DatiSpecCausa4.Periodicita);
    }
    LeggiRecord(Radice, ElementiAdozMaggiorenni, Nota.DatiSpecCausa5);
    LeggiRecord(Radice, ElementiSuccessione, Nota.DatiSpecCausa6);
    LeggiRecord(Radice, ElementiTuteleCuratele, Nota.DatiSpecCausa7);
    LeggiRecord(Radice, ElementiPresuntoDefunto, Nota.DatiSpecCausa9);
    LeggiRecord(Radice, ElementiAmmSost, Nota.DatiSpecCausa10);
    LeggiRecord(Radice, ElementiSigilli, Nota.DatiSpecCausa11);
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviOSA")) LeggiOSA(E, Nota);
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviRD"))
        Nota.DatiSpecCausa13.LesioniPersonali = StToBoolNIR(TFigli(E).Valore("LesioniPersonali"));
}

}   // namespace

// The side defaults to the plaintiff's pair of fields; the switch points elsewhere only for the
// three other sides. An unknown nature code falls back to index 0, and the code is then rewritten
// from the table, so code, index and description always agree.
QString AggiungiParteLetta(TNotaNIR &Nota, TTipoParteNIR Tipo, TValoriParte Parte)
{
    TValoriParte *Principale = &Nota.AttorePrinc;
    TArValoriParte *Altri = &Nota.ArAltriAttori;
    switch (Tipo) {
    case tpConvenuto:
        Principale = &Nota.ConvenutoPrinc;
        Altri = &Nota.ArAltriConvenuti;
        break;
    case tpCustode:
        Principale = &Nota.CustodePrinc;
        Altri = &Nota.ArAltriCustodi;
        break;
    case tpTerzoPignorato:
        Principale = &Nota.TerzoPignoratoPrinc;
        Altri = &Nota.ArAltriTerziPignorati;
        break;
    case tpAttore: break;
    }
    const int i = IndiceCodice(CodNatGiur, Parte.CodNatura);
    Parte.IdxNatura = i >= 0 ? i : 0;
    Parte.CodNatura = CodNatGiur[Parte.IdxNatura];
    Parte.DesNatura = DesNatGiur[Parte.IdxNatura];
    // The principal party's identifier counts nothing: it gives the side's prefix.
    const QString IdPrincipale = GetNewIdParte(Tipo, true);
    // A side whose principal has no identifier takes this party as principal. Every later party
    // becomes an "other" whose identifier replaces the prefix's last character with the list size
    // plus 2: with two others already listed, the next one ends in "4".
    if (Principale->IdParte.isEmpty()) {
        Parte.IdParte = IdPrincipale;
        *Principale = Parte;
    } else {
        Parte.IdParte = IdPrincipale.chopped(1) + QString::number(Altri->size() + 2);
        Altri->append(Parte);
    }
    return Parte.IdParte;
}

// The counters are set after the assignment, from the sizes of the global lists. Parties get size
// plus 2, the same suffix AggiungiParteLetta gives the next other, and properties get size plus 1.
void AdottaNotaLetta(TNotaNIR Nota)
{
    gNota = std::move(Nota);
    gNIRAttoriCounter = int32_t(gNIRArAltriAttori.size() + 2);
    gNIRConvenutiCounter = int32_t(gNIRArAltriConvenuti.size() + 2);
    gNIRCustodiCounter = int32_t(gNIRArAltriCustodi.size() + 2);
    gNIRTerziPignoratiCounter = int32_t(gNIRArAltriTerziPignorati.size() + 2);
    gNIRBeniImmobiliCounter = int32_t(gNIRArBeniImmobil.size() + 1);
}

void LeggiParte(TKoXmlNode Parte, TNotaNIR &Nota)
{
    // A party of a role the note does not know is read (its dates are checked as
    // any) and then left out: it belongs to neither side.
    const std::optional<TRuoloParte> Ruolo = CodiceDaTesto<TRuoloParte>(
        Element_GetAttribute(Parte, QStringLiteral("Tipo")));
    // A party with no element children is skipped entirely.
    if (!HaFigliElemento(Parte)) return;
    const TFigli F(Parte);
    TValoriParte P;
    SvuotaValoriParte(P);
    P.CodNatura = F.Valore("NaturaGiuridica");
    P.Cognome = F.Maiuscolo("CognomeODenominazione");
    P.Nome = F.Maiuscolo("Nome");
    P.DataNascita = F.Data("DataDiNascita");
    P.LuogoNascita = F.Maiuscolo("LuogoDiNascita");
    P.Indirizzo = F.Maiuscolo("Indirizzo");
    P.Comune = F.Maiuscolo("Comune");
    P.Provincia = F.Maiuscolo("Provincia");
    P.StatoProvenienza = F.Maiuscolo("StatoProvenienza");
    P.EMail = F.Maiuscolo("Email");
    P.Pec = F.Maiuscolo("Pec");
    P.ImportoRichiesto = F.Importo("ImportoRichiesto");
    P.CodiceFiscale = F.Valore("CodiceFiscale");

    // An unknown role is dropped here, after its fields were read.
    if (!Ruolo) return;
    // Only a principal role replaces the note's lawyers. An AltroAttore with its own lawyers is
    // just flagged AvvDefault, and other roles ignore the block.
    if (const TKoXmlNode Proc = F.Ele("Procuratori")) {
        if (IsRuoloPrincipale(*Ruolo))
            LeggiProcuratori(Proc, Nota);
        else if (*Ruolo == TRuoloParte::AltroAttore)
            P.AvvDefault = true;
    }

    // Every non-plaintiff role becomes a defendant, so custodians and garnished third parties
    // never come from this path.
    AggiungiParteLetta(Nota, IsRuoloAttore(*Ruolo) ? tpAttore : tpConvenuto, P);
}

void LeggiVerbaliOSA(TKoXmlNode Elemento, TArVerbaleOSA &Lista)
{
    // The older motivation text is mapped to the first description before matching.
    static const QString MotivazioneVecchia = QStringLiteral("Fermo Aministrativo ex Art. 86 DPR 602/73");
    // The list is cleared first, so a call replaces any earlier records.
    Lista.clear();
    int Conta = 0;
    const TArIXMLNode Verbali = GetSubListByTagName(Elemento, QStringLiteral("Verbale"), Conta);
    for (int i = 0; i < Conta; ++i) {
        if (!HaFigliElemento(Verbali[i])) continue;
        const TFigli F(Verbali[i]);
        TVerbaleOSA V;
        V.NumeroVerbale = F.Valore("NumeroVerbale");
        V.DataVerbale = F.Data("DataVerbale");
        V.Motivazione = F.Valore("Motivazione");
        V.PerditaPunti = F.Valore("PerditaPunti");
        // A missing points loss reads as "0".
        if (V.PerditaPunti.isEmpty()) V.PerditaPunti = QStringLiteral("0");
        if (V.Motivazione == MotivazioneVecchia) V.Motivazione = DesMotVerbaleOSA[0];
        V.IdxMotivazione = -1;
        // Matching ignores case. A record whose motivation matches no description keeps index -1
        // and is dropped.
        for (int m = 0; m < DesMotVerbaleOSA.size(); ++m)
            if (DesMotVerbaleOSA[m].compare(V.Motivazione, Qt::CaseInsensitive) == 0) {
                V.IdxMotivazione = m;
                break;
            }
        if (V.IdxMotivazione >= 0) Lista.append(V);
    }
}

void LeggiPeriodicita(TKoXmlNode Periodicita, TArPeriodico &Lista)
{
    // As with the records, the list is rebuilt from scratch.
    Lista.clear();
    int Conta = 0;
    const TArIXMLNode Righe = GetSubListByTagName(Periodicita, QStringLiteral("Diffusione"), Conta);
    for (int i = 0; i < Conta; ++i) {
        if (!HaFigliElemento(Righe[i])) continue;
        const TFigli F(Righe[i]);
        TPeriodico L;
        L.CodDiffusione = F.Valore("Tipo");
        L.CodPeriodicita = F.Valore("Periodicita");
        L.Periodo = F.Valore("Periodo");
        L.Note = F.Valore("Note");
        L.IdxDiffusione = IndiceCodice(CodDiffusione, L.CodDiffusione);
        L.IdxPeriodicita = IndiceCodice(CodPeriodicita, L.CodPeriodicita);
        // A row is kept only when both codes are in their tables; its descriptions come from the
        // same indices.
        if (L.IdxDiffusione < 0 || L.IdxPeriodicita < 0) continue;
        L.DesDiffusione = DesDiffusione[L.IdxDiffusione];
        L.DesPeriodicita = DesPeriodicita[L.IdxPeriodicita];
        Lista.append(L);
    }
}

// A text that holds no element at all (nothing but a declaration or comments, or
// plain text) is not a note: it is answered like an empty text, not as an error.
static bool SenzaElementoRadice(const QByteArray &Testo)
{
    // Only status_no_document_element counts here. Other parse failures return false and are left
    // to ReadXmlFromString.
    pugi::xml_document D;
    return D.load_buffer(Testo.constData(), size_t(Testo.size())).status == pugi::status_no_document_element;
}

std::optional<TNotaNIR> LeggiXMLNIR(const QByteArray &Testo, TNotaNIR Nota)
{
    // Three cases give no note and leave the caller's note unused: text with no root, text that
    // does not parse, and a root with no element children.
    if (SenzaElementoRadice(Testo)) return std::nullopt;
    const TKoXMLDocumentPtr Doc = ReadXmlFromString(Testo);
    if (!Doc) return std::nullopt;
    const TKoXmlNode Radice = Doc->DocumentElement();
    if (!Radice) return std::nullopt;
    const TFigli R(Radice);
    if (R.Conta == 0) return std::nullopt;

    // Codes go through CodiceLetto, so unknown texts read as no code instead of failing the whole
    // read.
    Nota.CodTipoParte = CodiceLetto<TTipoParteCitazione>(R.Valore("CitazioneInGiudizio"));
    Nota.CodTipoAtto = CodiceLetto<TTipoAtto>(R.Valore("TipoAttoIntroduttivo"));
    Nota.ValoreRiconvenzionale = R.Importo("ValoreDomandaRiconvenzionale");
    Nota.CodGradoAtto = CodiceLetto<TGradoAtto>(R.Valore("GradoAtto"));
    const QString CodiceAvvocato = R.Valore("CodiceAvvocato");
    // The mere presence of CodiceAvvocato, even empty, empties the first lawyer and gives it that
    // code, creating the lawyer when the list is empty.
    if (R.Ele("CodiceAvvocato")) {
        if (Nota.ArAvvocati.isEmpty()) Nota.ArAvvocati.append(TDatiAvvocato());
        SvuotaDatiAvvocato(Nota.ArAvvocati[0]);
        Nota.ArAvvocati[0].NumAvvocato = CodiceAvvocato;
    }
    // Without the element the value is zero and not indeterminate, rather than kept from the note
    // passed in.
    if (const TKoXmlNode V = R.Ele("ValoreControversia")) {
        Nota.ValoreControversia = R.Importo("ValoreControversia");
        Nota.Indeterminato = StToBoolNIR(Element_GetAttribute(V, QStringLiteral("Indeterminato")));
    } else {
        Nota.ValoreControversia = Currency();
        Nota.Indeterminato = false;
    }
    Nota.CodOggetto = R.Valore("CodiceRuoloMateriaOggetto");
    Nota.CodRuolo = R.Valore("Rito");

    // Court fee.
    if (const TKoXmlNode CU = R.Ele("ContributoUnificato")) {
        // A ContributoUnificato with no element children leaves the fee exactly as the note passed
        // in had it.
        if (HaFigliElemento(CU)) {
            const TFigli F(CU);
            const TKoXmlNode Imp = F.Ele("ImportoContributo");
            const QString T = Imp ? Element_GetAttribute(Imp, QStringLiteral("TipoContributo")) : QString();
            const QString X = Imp ? Element_GetAttribute(Imp, QStringLiteral("Esenzione")) : QString();
            TContribUni &C = Nota.ContribUni;
            if (Imp) {
                C.Importo = F.Importo("ImportoContributo");
                C.ADebito = T == QLatin1String("D");
                if (X == QLatin1String("AR32"))
                    C.Tipo = cuEsenteArt32;
                else if (X == QLatin1String("AR19"))
                    C.Tipo = cuEsenteArt19;
                else if (T == QLatin1String("E"))
                    C.Tipo = cuEsente;
            }
            C.EstremiVersamento = F.Valore("EstremiVersamento");
            // Unless the fee type is "E", the presence of payment details decides the type: empty
            // gives cuNonVersato, otherwise cuVersato.
            if (T != QLatin1String("E")) C.Tipo = C.EstremiVersamento.isEmpty() ? cuNonVersato : cuVersato;
        }
    } else {
        // A note with no fee element reads as exempt.
        Nota.ContribUni.Tipo = cuEsente;
    }

    // Dates; a justice of the peace note keeps its first hearing elsewhere.
    Nota.Data1Udi = R.Data("DataUdienza");
    Nota.DataNotifica = R.Data("DataDiNotifica");
    Nota.DataRicorso = R.Data("DataRicorso");
    // The fallback is used only when DataUdienza is blank after trimming.
    if (Blank(Nota.Data1Udi)) Nota.Data1Udi = R.Data("DataUdienzaCitazione");

    // Parties are read in document order, so the first party of each side becomes its principal.
    if (const TKoXmlNode Parti = R.Ele("Parti")) {
        const TFigli F(Parti);
        for (int i = 0; i < F.Conta; ++i)
            LeggiParte(F.Lista[i], Nota);
    }
    // A block of lawyers without the code (or a note whose filing party has none)
    // keeps the code the note carries at its top.
    if (!CodiceAvvocato.isEmpty() && !Nota.ArAvvocati.isEmpty() && Nota.ArAvvocati[0].NumAvvocato.isEmpty())
        Nota.ArAvvocati[0].NumAvvocato = CodiceAvvocato;

    // These blocks run after the parties and do not depend on them.
    LeggiGrado(R, Nota);
    LeggiRiassunzione(R, Nota);
    LeggiExArt615(R, Nota);
    LeggiDatiSpecifici(R, Nota);
    return Nota;
}

bool ParseXMLNIR(const QByteArray &Testo)
{
    // Reading works on a copy of gNota: on failure gNota is untouched, and on success the copy
    // replaces it whole.
    std::optional<TNotaNIR> Nota = LeggiXMLNIR(Testo, gNota);
    if (!Nota) return false;
    AdottaNotaLetta(std::move(*Nota));
    return true;
}
