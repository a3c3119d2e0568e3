#include "NIRLettura.h"

#include "ElementiNIR.h"
#include "NIRCodici.h"
#include "NIRTabelleCodici.h"

namespace {

// The element children of a node, and their number.
struct TFigli {
    TArIXMLNode Lista;
    int Conta = 0;

    explicit TFigli(TKoXmlNode Nodo) { Lista = GetSubListByTagName(Nodo, QString(), Conta); }
    QString Valore(const char *Nome) const
    {
        return GetSubListEleValue(Lista, Conta, QString::fromLatin1(Nome));
    }
    TKoXmlNode Ele(const char *Nome) const { return GetSubListEle(Lista, Conta, QString::fromLatin1(Nome)); }
    QString Data(const char *Nome) const { return StToDtEmpty(Valore(Nome)); }
    Currency Importo(const char *Nome) const { return StToCur(Valore(Nome)); }
    QString Maiuscolo(const char *Nome) const { return Valore(Nome).toUpper(); }
};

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
    TKoXmlNode E = F.Ele(Nome);
    return HaFigliElemento(E) ? E : TKoXmlNode();
}

bool Blank(const QString &S) { return S.trimmed().isEmpty(); }

// The plain fields of a record from its element, as its table lists them.
template <class R> void LeggiElementi(const TFigli &F, const TElementiNIR<R> &Tabella, R &C)
{
    for (const TCampoNIR<R> &E : Tabella.Campi)
        C.*E.Campo = E.Data ? F.Data(E.Elemento) : F.Valore(E.Elemento);
}

// The record's element, when the note has one, read into C by its table.
template <class R> void LeggiRecord(const TFigli &Radice, const TElementiNIR<R> &Tabella, R &C)
{
    if (const TKoXmlNode E = ConFigli(Radice, Tabella.Radice)) LeggiElementi(TFigli(E), Tabella, C);
}

void LeggiProcuratori(TKoXmlNode Procuratori)
{
    const TFigli Figli(Procuratori);
    gNIRArAvvocati = TArDatiAvvocato(Figli.Conta);
    for (int i = 0; i < Figli.Conta; ++i) {
        TDatiAvvocato &A = gNIRArAvvocati[i];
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

void LeggiNumAnno(const TFigli &F, const char *Nome, QString &Numero, QString &Anno)
{
    SpezzaNumProc(F.Valore(Nome), Numero, Anno);
}

void LeggiGrado(const TFigli &Radice)
{
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAppello")) {
        const TFigli F(E);
        TDatiAppello &A = gNIRDatiAppello;
        LeggiNumAnno(F, "NumProcPrimoGrado", A.NumPrimoGrado, A.AnnoPrimoGrado);
        LeggiNumAnno(F, "SentenzaAppellata", A.NumSentenza, A.AnnoSentenza);
        A.CodUfficioEmissione = F.Valore("UfficioDiEmissione");
        A.Giudice = F.Valore("DenominazGiudice");
        LeggiNumAnno(F, "EvProcPendente", A.NumProcPendente, A.AnnoProcPendente);
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiOppDecIng")) {
        const TFigli F(E);
        TDatiOppDecIng &O = gNIRDatiOppDecIng;
        LeggiNumAnno(F, "NumRicorso", O.NumRicorso, O.AnnoRicorso);
        LeggiNumAnno(F, "NumDecreto", O.NumDecreto, O.AnnoDecreto);
        O.DataDecreto = F.Data("DataDecreto");
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiRiasProcCaut")) {
        const TFigli F(E);
        LeggiNumAnno(F, "Numero", gNIRDatiRiasProcCaut.Numero, gNIRDatiRiasProcCaut.Anno);
        gNIRDatiRiasProcCaut.DataProvvedimento = F.Data("DataProvvedimento");
    }
}

void LeggiRiassunzione(const TFigli &Radice)
{
    if (const TKoXmlNode E = Radice.Ele("DatiRiaSenCas")) {
        gNIRRiassunzioneSentCass = true;
        if (HaFigliElemento(E)) {
            const TFigli F(E);
            TDatiRiaSenCas &S = gNIRDatiRiaSenCas;
            S.CodUfficioCausaCassata = F.Valore("UfficioCausaCassata");
            LeggiNumAnno(F, "NumRicorso", S.NumRicorso, S.AnnoRicorso);
            LeggiNumAnno(F, "NumPrimoGrado", S.NumPrimoGrado, S.AnnoPrimoGrado);
            LeggiNumAnno(F, "NumSentenza", S.NumSentenza, S.AnnoSentenza);
        }
    } else if (const TKoXmlNode E = Radice.Ele("DatiRiassunzioneCassazione")) {
        gNIRRiassunzioneSentCass = true;
        if (HaFigliElemento(E)) {
            const TFigli F(E);
            TDatiRiassunzioneGDP &G = gNIRDatiRiassunzioneGDP;
            G.CodUfficioProvenienza = F.Valore("UfficioProvenienza");
            LeggiNumAnno(F, "NumRiassunzione", G.NumRiassunzione, G.AnnoRiassunzione);
        }
    } else {
        gNIRRiassunzioneSentCass = false;
    }
}

void LeggiExArt615(const TFigli &Radice)
{
    gNIRDatiSpecExArt615 = TDatiSpecExArt615();
    const TKoXmlNode E = Radice.Ele("exart615");
    if (!E) return;
    gNIRExArt615 = true;
    int Conta = 0;
    const TArIXMLNode Cartelle = GetSubListByTagName(E, QStringLiteral("Cartella"), Conta);
    const QString Prima = GetSubListEleValue(Cartelle, Conta, QStringLiteral("Cartella"));
    if (!Blank(Prima)) {
        // Older notes: the number is the text of the element itself.
        gNIRDatiSpecExArt615.Cartelle = QStringList{Prima};
        return;
    }
    for (int i = 0; i < Conta; ++i) {
        if (!HaFigliElemento(Cartelle[i])) continue;
        const QString N = TFigli(Cartelle[i]).Valore("NumeroCartella");
        if (!Blank(N)) gNIRDatiSpecExArt615.Cartelle.append(N);
    }
}

void LeggiOSA(TKoXmlNode OSA)
{
    TDatiSpecCausa12 &D = gNIRDatiSpecCausa12;
    int Conta = 0;
    const TArIXMLNode Cartelle = GetSubListByTagName(OSA, QStringLiteral("CartellaOSA"), Conta);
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
    if (F.Conta == 0) return;
    TCartellaOSA C;
    if (!Blank(C.Numero = F.Valore("Cartella"))) {
        LeggiVerbaliOSA(OSA, C.Verbali);
        D.Cartelle = {C};
    } else if (!Blank(C.Numero = F.Valore("OrdPrefettizia"))) {
        LeggiVerbaliOSA(OSA, C.Verbali);
        D.OrdPrefettizie = {C};
    } else {
        LeggiVerbaliOSA(OSA, D.Verbali);
    }
}

void LeggiDatiSpecifici(const TFigli &Radice)
{
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviAC")) {
        const TFigli F(E);
        TDatiSpecCausa0 &C = gNIRDatiSpecCausa0;
        LeggiNumAnno(F, "Numero", C.Numero, C.Anno);
        C.CodiceUfficio = F.Valore("CodiceUfficio");
        C.CodiceOggetto = F.Valore("CodiceOggetto");
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviCS")) {
        const TFigli F(E);
        TDatiSpecCausa1 &C = gNIRDatiSpecCausa1;
        C.DataSfratto = F.Data("DataSfratto");
        C.Provincia = F.Valore("Provincia");
        C.PresenteInCapoluogo = F.Valore("PresenteInCapoluogo") == QLatin1String("S");
    }
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviCauseFamiglia")) {
        const TFigli F(E);
        TDatiSpecCausa2 &C = gNIRDatiSpecCausa2;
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
        TDatiSpecCausa3_8 &C = gNIRDatiSpecCausa3_8;
        C.TipoDecreto = F.Valore("TipoDecreto");
        C.TipoEsecutivita = CodiceLetto<TEsecutivita>(F.Valore("TipoEsecutivita"));
        C.ValoreRichiesto = F.Importo("ValoreRichiesto");
    }
    if (const TKoXmlNode E = ConFigli(Radice, ElementiRegistroStampa.Radice)) {
        const TFigli F(E);
        LeggiElementi(F, ElementiRegistroStampa, gNIRDatiSpecCausa4);
        if (const TKoXmlNode P = F.Ele("Periodicita")) LeggiPeriodicita(P);
    }
    LeggiRecord(Radice, ElementiAdozMaggiorenni, gNIRDatiSpecCausa5);
    LeggiRecord(Radice, ElementiSuccessione, gNIRDatiSpecCausa6);
    LeggiRecord(Radice, ElementiTuteleCuratele, gNIRDatiSpecCausa7);
    LeggiRecord(Radice, ElementiPresuntoDefunto, gNIRDatiSpecCausa9);
    LeggiRecord(Radice, ElementiAmmSost, gNIRDatiSpecCausa10);
    LeggiRecord(Radice, ElementiSigilli, gNIRDatiSpecCausa11);
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviOSA")) LeggiOSA(E);
    if (const TKoXmlNode E = ConFigli(Radice, "DatiAggiuntiviRD"))
        gNIRDatiSpecCausa13.LesioniPersonali = StToBoolNIR(TFigli(E).Valore("LesioniPersonali"));
}

}   // namespace

void LeggiParte(TKoXmlNode Parte, TArNIRRefXMLId &Mappa)
{
    // A party of a role the note does not know is read (its dates are checked as
    // any) and then left out: it belongs to neither side.
    const std::optional<TRuoloParte> Ruolo = CodiceDaTesto<TRuoloParte>(
        Element_GetAttribute(Parte, QStringLiteral("Tipo")));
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

    if (!Ruolo) return;
    if (const TKoXmlNode Proc = F.Ele("Procuratori")) {
        if (IsRuoloPrincipale(*Ruolo))
            LeggiProcuratori(Proc);
        else if (*Ruolo == TRuoloParte::AltroAttore)
            P.AvvDefault = true;
    }

    const QString Vuoto;
    if (IsRuoloAttore(*Ruolo))
        SetParteNIRFromXML(tpAttore, gNIRAttorePrinc, gNIRArAltriAttori, Vuoto, Mappa, P);
    else
        SetParteNIRFromXML(tpConvenuto, gNIRConvenutoPrinc, gNIRArAltriConvenuti, Vuoto, Mappa, P);
}

void LeggiVerbaliOSA(TKoXmlNode Elemento, TArVerbaleOSA &Lista)
{
    static const QString MotivazioneVecchia = QStringLiteral("Fermo Aministrativo ex Art. 86 DPR 602/73");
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
        if (V.PerditaPunti.isEmpty()) V.PerditaPunti = QStringLiteral("0");
        if (V.Motivazione == MotivazioneVecchia) V.Motivazione = DesMotVerbaleOSA[0];
        V.IdxMotivazione = -1;
        for (int m = 0; m < DesMotVerbaleOSA.size(); ++m)
            if (DesMotVerbaleOSA[m].compare(V.Motivazione, Qt::CaseInsensitive) == 0) {
                V.IdxMotivazione = m;
                break;
            }
        if (V.IdxMotivazione >= 0) Lista.append(V);
    }
}

void LeggiPeriodicita(TKoXmlNode Periodicita)
{
    TArPeriodico &Lista = gNIRDatiSpecCausa4.Periodicita;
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
    pugi::xml_document D;
    return D.load_buffer(Testo.constData(), size_t(Testo.size())).status == pugi::status_no_document_element;
}

bool ParseXMLNIR(const QByteArray &Testo)
{
    TArNIRRefXMLId Mappa;
    if (SenzaElementoRadice(Testo)) return false;
    const TKoXMLDocumentPtr Doc = ReadXmlFromString(Testo);
    if (!Doc) return false;
    const TKoXmlNode Radice = Doc->DocumentElement();
    if (!Radice) return false;
    const TFigli R(Radice);
    if (R.Conta == 0) return false;

    gNIRCodTipoParte = CodiceLetto<TTipoParteCitazione>(R.Valore("CitazioneInGiudizio"));
    gNIRCodTipoAtto = CodiceLetto<TTipoAtto>(R.Valore("TipoAttoIntroduttivo"));
    gNIRValoreRiconvenzionale = R.Importo("ValoreDomandaRiconvenzionale");
    gNIRCodGradoAtto = CodiceLetto<TGradoAtto>(R.Valore("GradoAtto"));
    const QString CodiceAvvocato = R.Valore("CodiceAvvocato");
    if (R.Ele("CodiceAvvocato")) {
        if (gNIRArAvvocati.isEmpty()) gNIRArAvvocati.append(TDatiAvvocato());
        SvuotaDatiAvvocato(gNIRArAvvocati[0]);
        gNIRArAvvocati[0].NumAvvocato = CodiceAvvocato;
    }
    if (const TKoXmlNode V = R.Ele("ValoreControversia")) {
        gNIRValoreControversia = R.Importo("ValoreControversia");
        gNIRIndeterminato = StToBoolNIR(Element_GetAttribute(V, QStringLiteral("Indeterminato")));
    } else {
        gNIRValoreControversia = Currency();
        gNIRIndeterminato = false;
    }
    gNIRCodOggetto = R.Valore("CodiceRuoloMateriaOggetto");
    gNIRCodRuolo = R.Valore("Rito");

    // Court fee.
    if (const TKoXmlNode CU = R.Ele("ContributoUnificato")) {
        if (HaFigliElemento(CU)) {
            const TFigli F(CU);
            const TKoXmlNode Imp = F.Ele("ImportoContributo");
            const QString T = Imp ? Element_GetAttribute(Imp, QStringLiteral("TipoContributo")) : QString();
            const QString X = Imp ? Element_GetAttribute(Imp, QStringLiteral("Esenzione")) : QString();
            TContribUni &C = gNIRContribUni;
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
            if (T != QLatin1String("E")) C.Tipo = C.EstremiVersamento.isEmpty() ? cuNonVersato : cuVersato;
        }
    } else {
        gNIRContribUni.Tipo = cuEsente;
    }

    // Dates; a justice of the peace note keeps its first hearing elsewhere.
    gNIRData1Udi = R.Data("DataUdienza");
    gNIRDataNotifica = R.Data("DataDiNotifica");
    gNIRDataRicorso = R.Data("DataRicorso");
    if (Blank(gNIRData1Udi)) gNIRData1Udi = R.Data("DataUdienzaCitazione");

    if (const TKoXmlNode Parti = R.Ele("Parti")) {
        const TFigli F(Parti);
        for (int i = 0; i < F.Conta; ++i)
            LeggiParte(F.Lista[i], Mappa);
    }
    // A block of lawyers without the code (or a note whose filing party has none)
    // keeps the code the note carries at its top.
    if (!CodiceAvvocato.isEmpty() && !gNIRArAvvocati.isEmpty() && gNIRArAvvocati[0].NumAvvocato.isEmpty())
        gNIRArAvvocati[0].NumAvvocato = CodiceAvvocato;

    LeggiGrado(R);
    LeggiRiassunzione(R);
    LeggiExArt615(R);
    LeggiDatiSpecifici(R);
    return true;
}
