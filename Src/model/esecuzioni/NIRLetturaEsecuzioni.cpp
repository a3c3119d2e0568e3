// Reopening a saved enforcement note.
#include "NIRLetturaEsecuzioni.h"

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRLettura.h"
#include "Src/model/NIRCodici.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRTipi.h"
#include "RecordEsecuzioni.h"
#include "Ctrls/KoXmlLib.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

const QString sDocument = QStringLiteral("document");
const QString sSubDocuments = QStringLiteral("subDocuments");
const QString sDocid = QStringLiteral("docid");

// The properties of one document by name, gathered in one pass: the first property
// of a name (trimmed, as the XML layer reads attributes) wins, a missing one reads
// as the empty text. Values are turned into text only when asked for: a large note
// has thousands of properties.
class TProprieta {
public:
    explicit TProprieta(TKoXmlNode Documento)
    {
        int N = 0;
        const TArIXMLNode L = GetSubListByTagName(Documento, QStringLiteral("property"), N);
        // A document named "property" would list itself: it has no properties.
        if (N == 1 && L[0] == Documento) return;
        V.reserve(N);
        for (const TKoXmlNode &P : L)
            V.append({Spoglia(P.attribute("name").value()), P});
    }
    bool Vuoto() const { return V.isEmpty(); }
    QString operator()(const char *Nome) const
    {
        for (const auto &P : V)
            if (P.first == Nome) return DOM_GetTextValue(P.second);   // all the text it holds, in order
        return QString();
    }

    // Leading and trailing blanks off, as the XML layer reads attributes.
    static std::string_view Spoglia(const char *S)
    {
        std::string_view T(S);
        while (!T.empty() && static_cast<unsigned char>(T.front()) <= 0x20)
            T.remove_prefix(1);
        while (!T.empty() && static_cast<unsigned char>(T.back()) <= 0x20)
            T.remove_suffix(1);
        return T;
    }

private:
    QList<std::pair<std::string_view, TKoXmlNode>> V;
};

bool DiClasse(TKoXmlNode N, const char *NomeClasse)
{
    return TProprieta::Spoglia(N.attribute("class").value()) == NomeClasse;
}

// The first "subDocuments" child of Nodo whose class is NomeClasse, or nothing.
TKoXmlNode GetSubClass(TKoXmlNode Nodo, const char *NomeClasse)
{
    int N = 0;
    const TArIXMLNode L = GetSubListByTagName(Nodo, sSubDocuments, N);
    for (int i = 0; i < N; ++i)
        if (L[i] != Nodo && DiClasse(L[i], NomeClasse)) return L[i];
    return {};
}

// The "document" children of a group (none when the group is missing).
TArIXMLNode Documenti(TKoXmlNode Gruppo)
{
    int N = 0;
    if (!Gruppo) return {};
    TArIXMLNode L = GetSubListByTagName(Gruppo, sDocument, N);
    return L.size() == 1 && L[0] == Gruppo ? TArIXMLNode() : L;
}

QString Maiuscolo(const QString &S) { return S.toUpper(); }

void AssegnaQuantita(Currency &Campo, const QString &Testo) { Campo = StToCurUsaNIR(Testo); }

int IndiceCodiceTabella(const TArCodDes &Tabella, const QString &Codice)
{
    return IndiceCodice(Tabella, Codice);
}

// ---------------------------------------------------------------- the reading

// The lawyers of the note, the first the lawyer of the note with its address.
void LeggiAvvocati(TKoXmlNode Gruppo, TArDatiAvvocato &Avvocati);

class TLettoreSIEC {
public:
    explicit TLettoreSIEC(TNotaNIR Partenza) : Nota(std::move(Partenza)) { }
    bool Leggi(const QByteArray &Testo);
    TNotaNIR Nota;

private:
    TArNIRRefXMLId MappaParti;
    TArNIRRefXMLId MappaBeni;
    TArDiritti DirittiSospesi;   // IdBene still holds the file's "refbene"

    void LeggiRadice(const TProprieta &P);
    void LeggiParte(TKoXmlNode Documento);
    void LeggiTitoli(TKoXmlNode Gruppo);
    void LeggiBeneMobile(const TProprieta &P, const QString &Docid);
    void LeggiBeneImmobile(TKoXmlNode Documento, const TProprieta &P, const QString &Docid);
};

// A text with no element at all (empty, or not XML) is no note; a text that starts
// as XML and breaks somewhere is malformed and its error tells where.
TKoXMLDocumentPtr LeggiDocumento(const QByteArray &Testo)
{
    try {
        return ReadXmlFromString(Testo);
    } catch (const EKoError &) {
        pugi::xml_document D;
        const pugi::xml_parse_result R = D.load_buffer(Testo.constData(), std::size_t(Testo.size()));
        if (R.status == pugi::status_no_document_element) return nullptr;
        throw;
    }
}

bool TLettoreSIEC::Leggi(const QByteArray &Testo)
{
    MappaParti.clear();
    MappaBeni.clear();
    DirittiSospesi.clear();
    const TKoXMLDocumentPtr Doc = LeggiDocumento(Testo);
    if (!Doc) return false;
    const TKoXmlNode Radice = Doc->DocumentElement();
    if (!Radice) return false;

    const TProprieta P(Radice);
    if (!P.Vuoto()) LeggiRadice(P);

    for (const TKoXmlNode &D : Documenti(GetSubClass(Radice, "parti")))
        if (DiClasse(D, "parti")) LeggiParte(D);
    LeggiAvvocati(GetSubClass(Radice, "avvocati"), Nota.ArAvvocati);
    LeggiTitoli(GetSubClass(Radice, "titoli"));

    const QString Oggetto = Nota.CodOggetto;
    const bool Immobili = IsOggImmobiliare(Oggetto);
    if (IsOggEspropriazione(Oggetto)) {
        for (const TKoXmlNode &D : Documenti(GetSubClass(Radice, "beni"))) {
            if (!DiClasse(D, "beni")) continue;
            const TProprieta PB(D);
            if (PB.Vuoto()) continue;
            const QString Docid = Element_GetAttribute(D, sDocid);
            if (Immobili)
                LeggiBeneImmobile(D, PB, Docid);
            else
                LeggiBeneMobile(PB, Docid);
        }
    }
    if (Immobili) {
        for (TArDirittiEle R : std::as_const(DirittiSospesi)) {
            // An empty reference names no good, whatever docid the goods carry.
            R.IdBene = R.IdBene.isEmpty() ? QString() : GetIdByRefXML(MappaBeni, R.IdBene);
            Nota.ArDiritti.append(R);
        }
    }
    return true;
}

void TLettoreSIEC::LeggiRadice(const TProprieta &P)
{
    Nota.ValoreControversia = StToCurUsaNIR(P("valorecausa"));
    Nota.Indeterminato = false;
    Nota.CodOggetto = P("codiceoggetto");
    TDatePrecetto &D = Nota.DatePrecetto;
    D.DataNotificaPrecetto = StToDtEmpty(P("datanotificaprecetto"));
    D.ImportoPrecetto = StToCurUsaNIR(P("importoprecetto"));
    D.DataNotificaPreavviso = StToDtEmpty(P("datanotificapreavviso"));
    D.NumeroPignoramento = P("numeropignoramento");
    // The writer puts here the date of execution for "510001" and the date of service
    // for the other subjects: the dates page shows the one its subject needs.
    D.DataNotificaPignoramento = StToDtEmpty(P("datanotificapignoramento"));
    D.DataEsecuzionePignoramento = D.DataNotificaPignoramento;
    D.DataNotificaPignoramentoTerzo = StToDtEmpty(P("datanotificapignoramentoterzo"));

    // A seizure of movables at the debtor's carries no court fee. Every other
    // subject, the seizure of immovables included, gets back what the lawyer
    // declared: dropping it would put the page's default amount in its place.
    TContribUni &C = Nota.ContribUni;
    if (Nota.CodOggetto == sOggMobiliDebitore) {
        C.Tipo = cuEsente;
        C.Importo = Currency();
    } else {
        C.Tipo = StToBoolNIR(P("esentecontributounificato")) ? cuEsente : cuNonVersato;
        C.Importo = StToCurUsaNIR(P("importocontributounificato"));
    }
    C.ADebito = false;
    C.EstremiVersamento.clear();
}

void TLettoreSIEC::LeggiParte(TKoXmlNode Documento)
{
    const QString Docid = Element_GetAttribute(Documento, sDocid);
    const TProprieta P(Documento);
    if (!P.Vuoto()) {
        TValoriParte V;
        SvuotaValoriParte(V);
        V.Cognome = Maiuscolo(P("cognome"));
        V.Nome = Maiuscolo(P("nome"));
        V.LuogoNascita = Maiuscolo(P("luogonascita"));
        V.DataNascita = StToDtEmpty(P("datanascita"));
        V.Indirizzo = Maiuscolo(P("indirizzo"));
        V.Comune = Maiuscolo(P("city"));
        V.Provincia = Maiuscolo(P("provincia"));
        V.CodiceFiscale = P("codicefiscale");
        V.CodNatura = P("naturaparte");
        // A party of a side the note does not know belongs to none and is left out.
        const std::optional<TTipoParteNIR> Tipo = CodiceDaTesto<TTipoParteNIR>(P("tipoparte"));
        if (Tipo) MappaParti.append({AggiungiParteLetta(Nota, *Tipo, V), Docid});
    }

    for (const TKoXmlNode &D : Documenti(GetSubClass(Documento, "diritti"))) {
        if (!DiClasse(D, "diritti")) continue;
        const TProprieta PD(D);
        if (PD.Vuoto()) continue;
        const int Tipo = IndiceCodiceTabella(gNIRArTipiDiritto, PD("tipodiritto"));
        if (Tipo < 0) continue;
        TArDirittiEle R;
        R.IdParte = GetIdByRefXML(MappaParti, Docid);
        R.IdBene = PD("refbene");
        R.IdxTipoDiritto = Tipo;
        R.Frazione = PD("frazione");
        R.TotaleFrazioni = PD("totalefrazioni");
        DirittiSospesi.append(R);
    }
}

void LeggiAvvocati(TKoXmlNode Gruppo, TArDatiAvvocato &Avvocati)
{
    const TArIXMLNode L = Documenti(Gruppo);
    if (L.isEmpty()) return;
    Avvocati.clear();
    Avvocati.resize(L.size());
    for (int i = 0; i < L.size(); ++i) {
        TDatiAvvocato &A = Avvocati[i];
        SvuotaDatiAvvocato(A);
        if (!DiClasse(L[i], "avvocati")) continue;
        const TProprieta P(L[i]);
        if (P.Vuoto()) continue;
        A.Cognome = Maiuscolo(P("cognome"));
        A.Nome = Maiuscolo(P("nome"));
        A.TesseraNumero = P("numerotessera");
        A.CodiceFiscale = P("codicefiscale");
        const TArIXMLNode Ind = Documenti(GetSubClass(L[i], "indirizzi"));
        if (Ind.isEmpty() || !DiClasse(Ind[0], "indirizzi")) continue;
        const TProprieta PI(Ind[0]);
        if (PI.Vuoto()) continue;
        A.Recapito.Indirizzo = Maiuscolo(PI("indirizzo"));
        A.Recapito.Cap = PI("cap");
        A.Recapito.Comune = Maiuscolo(PI("city"));
        A.Recapito.Provincia = Maiuscolo(PI("provincia"));
    }
}

void TLettoreSIEC::LeggiTitoli(TKoXmlNode Gruppo)
{
    for (const TKoXmlNode &D : Documenti(Gruppo)) {
        if (!DiClasse(D, "titoli")) continue;
        const TProprieta P(D);
        if (P.Vuoto()) continue;
        const QString Ref = P("refcreditore");
        const QString Creditore = Ref.isEmpty() ? QString() : GetIdByRefXML(MappaParti, Ref);
        const int Tipo = IndiceCodiceTabella(gNIRArTipiTitolo, P("tipotitolo"));
        if (Creditore.isEmpty() || Tipo < 0) continue;
        TArTitoliEle T;
        T.IdCreditore = Creditore;
        T.IdxTipoTitolo = Tipo;
        T.Descrizione = P("descrizione");
        Nota.ArTitoli.append(T);
    }
}

void TLettoreSIEC::LeggiBeneMobile(const TProprieta &P, const QString &Docid)
{
    // The owner of a movable is written only as a right of its party.
    QString Proprietario;
    bool Trovato = false;
    for (const TArDirittiEle &R : std::as_const(DirittiSospesi))
        if (R.IdBene == Docid) {
            Proprietario = R.IdParte;
            Trovato = true;
            break;
        }
    if (!Trovato) return;
    const int Tipo = IndiceCodiceTabella(gNIRArTipiBene_IMM, P("tipoclasse"));
    if (Tipo < 0) return;
    TArBeniMobilEle B;
    B.IdParte = Proprietario;
    B.IdxTipoBene = Tipo;
    B.TipoBene = gNIRArTipiBene_IMM[Tipo].Codice + QStringLiteral(" - ")
        + gNIRArTipiBene_IMM[Tipo].Descrizione;
    B.Descrizione = P("descrizione");
    B.Indirizzo = P("indirizzo");
    B.Valore = StToCurUsaNIR(P("valore"));
    Nota.ArBeniMobil.append(B);
}

void TLettoreSIEC::LeggiBeneImmobile(TKoXmlNode Documento, const TProprieta &P, const QString &Docid)
{
    TArBeniImmobilEle B;
    B.Indirizzo = P("indirizzo");
    B.NumeroCivico = P("numerocivico");
    B.Comune = P("comune");
    B.Edificio = P("edificio");
    B.Scala = P("scala");
    B.Interno = P("interno");
    B.Piano = P("piano");
    B.Descrizione = P("descrizione");

    B.CodTipoCatasto = P("tipocatasto");
    B.IdxTipoCatasto = IndiceCodice(CodTipoCatasto, B.CodTipoCatasto);
    if (B.IdxTipoCatasto < 0) return;
    B.DesTipoCatasto = DesTipoCatasto[B.IdxTipoCatasto];

    B.Classato = StToBoolNIR(P("classato"));
    B.IdxTipoClasse = IndiceCodiceTabella(B.Classato ? gNIRArTipiBene_IMC : gNIRArTipiBene_IMN,
                                          P("tipoclasse"));
    if (B.IdxTipoClasse < 0) return;

    B.CodTipoDenuncia = P("tipodenuncia");
    B.IdxTipoDenuncia = IndiceCodice(CodTipoDenuncia, B.CodTipoDenuncia);
    if (B.IdxTipoDenuncia < 0) return;
    B.DesTipoDenuncia = DesTipoDenuncia[B.IdxTipoDenuncia];
    B.NumeroDenuncia = P("numerodenuncia");
    B.AnnoDenuncia = P("annodenuncia");
    B.DataDenuncia = StToDtEmpty(P("datadenuncia"));

    B.CodTipoArea = P("tipoarea");
    B.IdxTipoArea = IndiceCodice(CodTipoArea, B.CodTipoArea);
    if (B.IdxTipoArea < 0) return;
    B.DesTipoArea = DesTipoArea[B.IdxTipoArea];
    AssegnaQuantita(B.Area, P("area"));
    AssegnaQuantita(B.NumeroVani, P("numerovani"));
    AssegnaQuantita(B.MetriCubi, P("metricubi"));
    // The note carries the unit as a plain decimal number ("1234.5"); the goods
    // dialog and the writer work on the Italian form ("1234,5"). Kept as it stands,
    // the next save would drop the point as a thousands separator and write 12345.
    B.UnitaNegoziale = P("unitanegoziale").replace(u'.', u',');

    // Numbered in reading order, as a fresh run's counter numbers them.
    B.IdBene = QStringLiteral("BI") + QString::number(Nota.ArBeniImmobil.size() + 1);
    Nota.ArBeniImmobil.append(B);
    MappaBeni.append({B.IdBene, Docid});

    for (const TKoXmlNode &D : Documenti(GetSubClass(Documento, "datibene"))) {
        if (!DiClasse(D, "datibene")) continue;
        const TProprieta PC(D);
        if (PC.Vuoto()) continue;
        TArCatastoEle C;
        C.IdBene = B.IdBene;
        C.Sezione = PC("sezione");
        C.Foglio = PC("foglio");
        C.Particella = PC("particella");
        C.SubParticella = PC("subparticella");
        C.Subalterno = PC("subalterno");
        C.Subalterno2 = PC("subalterno2");
        C.GraffatoCon = PC("graffatocon");
        Nota.ArCatasto.append(C);
    }
}

// ---------------------------------------------------------------- insolvency

// The first document of class NomeClasse in the group of that class, with its
// properties; empty properties when there is none.
TProprieta DocumentoAPC(TKoXmlNode Radice, const char *NomeClasse)
{
    for (const TKoXmlNode &D : Documenti(GetSubClass(Radice, NomeClasse)))
        if (DiClasse(D, NomeClasse)) return TProprieta(D);
    return TProprieta(TKoXmlNode());
}

// The creditor's kind as the note names it: a subcategory's code, or the code of a
// category with no subcategory chosen; neither, no category.
void LeggiTipoCreditoreAPC(const QString &Codice, TCreditoreAPC &C)
{
    const QList<TCategoriaCreditoreAPC> &Categorie = GetCategorieCreditoreAPC();
    C.IdxCategoria = -1;
    C.IdxSottoCategoria = -1;
    for (int i = 0; i < Categorie.size(); ++i)
        for (int j = 0; j < Categorie[i].SottoCategorie.size(); ++j)
            if (Categorie[i].SottoCategorie[j].Codice == Codice) {
                C.IdxCategoria = i;
                C.IdxSottoCategoria = j;
                return;
            }
    for (int i = 0; i < Categorie.size(); ++i)
        if (Categorie[i].Codice == Codice) {
            C.IdxCategoria = i;
            return;
        }
}

void LeggiCreditoreAPC(const TProprieta &P, TCreditoreAPC &C)
{
    C.Cognome = P("cognome");
    C.Nome = P("nome");
    C.LuogoNascita = P("luogonascita");
    C.DataNascita = StToDtEmpty(P("datanascita"));
    C.Indirizzo = P("indirizzo");
    C.Comune = P("city");
    C.Provincia = P("provincia");
    C.CodiceFiscale = P("codicefiscale");
    LeggiTipoCreditoreAPC(P("idtipocred"), C);
}

// A sole trader or a de facto partnership is named by its kind's code, with the
// owner's names; a company by its legal form's code.
void LeggiDebitoreAPC(const TProprieta &P, TDebitoreAPC &D)
{
    const QString Forma = P("formasocietaria");
    const int Tipo = Forma.isEmpty() ? -1 : IndiceCodice(CodTipoImpresa, Forma);
    if (Tipo >= 0) {
        D.IdxTipoImpresa = Tipo;
        D.Cognome = P("cognome");
        D.Nome = P("nome");
    } else {
        D.IdxTipoImpresa = IndiceCodice(CodTipoImpresa, QString());
        D.IdxRagioneSociale = IndiceCodice(CodRagioneSociale, Forma);
    }
    D.Denominazione = P("ragionesociale");
    D.CodiceFiscale = P("codicefiscaledeb");
    D.PartitaIVA = P("partitaiva");
}

}   // namespace

std::optional<TNotaNIR> LeggiXMLNIR_SIEC(const QByteArray &Testo, TNotaNIR Nota)
{
    TLettoreSIEC L(std::move(Nota));
    if (!L.Leggi(Testo)) return std::nullopt;
    return std::move(L.Nota);
}

std::optional<TNotaNIR> LeggiXMLNIR_APC(const QByteArray &Testo, TNotaNIR Nota)
{
    const TKoXMLDocumentPtr Doc = LeggiDocumento(Testo);
    if (!Doc) return std::nullopt;
    const TKoXmlNode Radice = Doc->DocumentElement();
    if (!Radice || !DiClasse(Radice, "params")) return std::nullopt;
    const TProprieta P(Radice);
    if (P.Vuoto()) return std::nullopt;   // written without its proceedings page: nothing to show

    Nota.ValoreControversia = StToCurUsaNIR(P("valore"));
    Nota.TipoApertura = CodiceLetto<TTipoApertura>(P("tipoapertura"));
    const bool Esente = StToBoolNIR(P("esente"));
    Nota.ContribUni.Tipo = Esente ? cuEsente : cuVersato;
    Nota.ContribUni.Importo = Esente ? Currency() : StToCurUsaNIR(P("importocf"));

    const TProprieta Creditore = DocumentoAPC(Radice, "parti");
    if (!Creditore.Vuoto()) LeggiCreditoreAPC(Creditore, Nota.CreditoreAPC);
    const TProprieta Debitore = DocumentoAPC(Radice, "debitore");
    if (!Debitore.Vuoto()) LeggiDebitoreAPC(Debitore, Nota.DebitoreAPC);
    LeggiAvvocati(GetSubClass(Radice, "avvocati"), Nota.ArAvvocati);
    return Nota;
}

namespace {

bool Adotta(std::optional<TNotaNIR> Nota)
{
    if (!Nota) return false;
    AdottaNotaLetta(std::move(*Nota));
    return true;
}

}   // namespace

bool ParseXMLNIR_SIEC(const QByteArray &Testo) { return Adotta(LeggiXMLNIR_SIEC(Testo, gNota)); }

bool ParseXMLNIR_APC(const QByteArray &Testo) { return Adotta(LeggiXMLNIR_APC(Testo, gNota)); }
