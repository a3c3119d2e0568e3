// Reopening a saved enforcement note.
#include "NIRLetturaEsecuzioni.h"

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Ctrls/KoXmlLib.h"

#include <utility>

namespace {

const QString sDocument = QStringLiteral("document");
const QString sProperty = QStringLiteral("property");
const QString sSubDocuments = QStringLiteral("subDocuments");
const QString sClass = QStringLiteral("class");
const QString sDocid = QStringLiteral("docid");
const QString sName = QStringLiteral("name");

const QString sOggMobiliDebitore = QStringLiteral("510001");
const QString sOggMobiliTerzo = QStringLiteral("510002");
const QString sOggImmobili = QStringLiteral("610001");

// The properties of one document by name, gathered in one pass: the first property
// of a name wins, a missing one reads as the empty text.
class TProprieta {
public:
    explicit TProprieta(TKoXmlNode Documento)
    {
        int N = 0;
        const TArIXMLNode L = GetSubListByTagName(Documento, sProperty, N);
        // A document named "property" would list itself: it has no properties.
        if (N == 1 && L[0] == Documento)
            return;
        V.reserve(N);
        for (const TKoXmlNode &P : L)
            V.append({Element_GetAttribute(P, sName), DOM_GetTextValue(P)});
    }
    bool Vuoto() const { return V.isEmpty(); }
    QString operator()(const QString &Nome) const
    {
        for (const auto &P : V)
            if (P.first == Nome)
                return P.second;
        return QString();
    }

private:
    QList<std::pair<QString, QString>> V;
};

QString Classe(TKoXmlNode N) { return Element_GetAttribute(N, sClass); }

// The first "subDocuments" child of Nodo whose class is NomeClasse, or nothing.
TKoXmlNode GetSubClass(TKoXmlNode Nodo, const QString &NomeClasse)
{
    int N = 0;
    const TArIXMLNode L = GetSubListByTagName(Nodo, sSubDocuments, N);
    for (int i = 0; i < N; ++i)
        if (L[i] != Nodo && Classe(L[i]) == NomeClasse)
            return L[i];
    return {};
}

// The "document" children of a group (none when the group is missing).
TArIXMLNode Documenti(TKoXmlNode Gruppo)
{
    int N = 0;
    if (!Gruppo)
        return {};
    TArIXMLNode L = GetSubListByTagName(Gruppo, sDocument, N);
    return L.size() == 1 && L[0] == Gruppo ? TArIXMLNode() : L;
}

QString Maiuscolo(const QString &S) { return S.toUpper(); }

template <typename T> void AssegnaQuantita(T &Campo, const QString &Testo);
template <> void AssegnaQuantita(Currency &Campo, const QString &Testo) { Campo = StToCurUsaNIR(Testo); }
template <> void AssegnaQuantita(QString &Campo, const QString &Testo)
{
    Campo = CurToStNIR(StToCurUsaNIR(Testo));
}

int IndiceCodiceTabella(const TArCodDes &Tabella, const QString &Codice)
{
    return IndiceCodice(Tabella, Codice);
}

// ---------------------------------------------------------------- the reading

class TLettoreSIEC {
public:
    bool Leggi(const QByteArray &Testo);

private:
    TArNIRRefXMLId MappaParti;
    TArNIRRefXMLId MappaBeni;
    TArDiritti DirittiSospesi;   // IdBene still holds the file's "refbene"

    void LeggiRadice(const TProprieta &P);
    void LeggiParte(TKoXmlNode Documento);
    void LeggiAvvocati(TKoXmlNode Gruppo);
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
        if (R.status == pugi::status_no_document_element)
            return nullptr;
        throw;
    }
}

bool TLettoreSIEC::Leggi(const QByteArray &Testo)
{
    MappaParti.clear();
    MappaBeni.clear();
    DirittiSospesi.clear();
    const TKoXMLDocumentPtr Doc = LeggiDocumento(Testo);
    if (!Doc)
        return false;
    const TKoXmlNode Radice = Doc->DocumentElement();
    if (!Radice)
        return false;

    const TProprieta P(Radice);
    if (!P.Vuoto())
        LeggiRadice(P);

    for (const TKoXmlNode &D : Documenti(GetSubClass(Radice, QStringLiteral("parti"))))
        if (Classe(D) == QStringLiteral("parti"))
            LeggiParte(D);
    LeggiAvvocati(GetSubClass(Radice, QStringLiteral("avvocati")));
    LeggiTitoli(GetSubClass(Radice, QStringLiteral("titoli")));

    const QString Oggetto = gNIRCodOggetto;
    const bool Immobili = Oggetto == sOggImmobili;
    if (Immobili || Oggetto == sOggMobiliDebitore || Oggetto == sOggMobiliTerzo) {
        for (const TKoXmlNode &D : Documenti(GetSubClass(Radice, QStringLiteral("beni")))) {
            if (Classe(D) != QStringLiteral("beni"))
                continue;
            const TProprieta PB(D);
            if (PB.Vuoto())
                continue;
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
            gNIRArDiritti.append(R);
        }
    }
    return true;
}

void TLettoreSIEC::LeggiRadice(const TProprieta &P)
{
    gNIRValoreControversia = StToCurUsaNIR(P(QStringLiteral("valorecausa")));
    gNIRIndeterminato = false;
    gNIRCodOggetto = P(QStringLiteral("codiceoggetto"));
    TDatePrecetto &D = gNIRDatePrecetto;
    D.DataNotificaPrecetto = StToDtEmpty(P(QStringLiteral("datanotificaprecetto")));
    D.ImportoPrecetto = StToCurUsaNIR(P(QStringLiteral("importoprecetto")));
    D.DataNotificaPreavviso = StToDtEmpty(P(QStringLiteral("datanotificapreavviso")));
    D.NumeroPignoramento = P(QStringLiteral("numeropignoramento"));
    // The writer puts here the date of execution for "510001" and the date of service
    // for the other subjects: the dates page shows the one its subject needs.
    D.DataNotificaPignoramento = StToDtEmpty(P(QStringLiteral("datanotificapignoramento")));
    D.DataEsecuzionePignoramento = D.DataNotificaPignoramento;
    D.DataNotificaPignoramentoTerzo = StToDtEmpty(P(QStringLiteral("datanotificapignoramentoterzo")));

    // A seizure of movables at the debtor's carries no court fee. Every other
    // subject, the seizure of immovables included, gets back what the lawyer
    // declared: dropping it would put the page's default amount in its place.
    TContribUni &C = gNIRContribUni;
    if (gNIRCodOggetto == sOggMobiliDebitore) {
        C.Tipo = 0;
        C.Importo = Currency();
    } else {
        C.Tipo = StToBoolNIR(P(QStringLiteral("esentecontributounificato"))) ? 0 : 1;
        C.Importo = StToCurUsaNIR(P(QStringLiteral("importocontributounificato")));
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
        V.Cognome = Maiuscolo(P(QStringLiteral("cognome")));
        V.Nome = Maiuscolo(P(QStringLiteral("nome")));
        V.LuogoNascita = Maiuscolo(P(QStringLiteral("luogonascita")));
        V.DataNascita = StToDtEmpty(P(QStringLiteral("datanascita")));
        V.Indirizzo = Maiuscolo(P(QStringLiteral("indirizzo")));
        V.Comune = Maiuscolo(P(QStringLiteral("city")));
        V.Provincia = Maiuscolo(P(QStringLiteral("provincia")));
        V.CodiceFiscale = P(QStringLiteral("codicefiscale"));
        V.CodNatura = P(QStringLiteral("naturaparte"));
        const QString Tipo = P(QStringLiteral("tipoparte"));
        if (Tipo == QStringLiteral("1000"))
            SetParteNIRFromXML(tpAttore, gNIRAttorePrinc, gNIRArAltriAttori, Docid, MappaParti, V);
        else if (Tipo == QStringLiteral("5000"))
            SetParteNIRFromXML(tpConvenuto, gNIRConvenutoPrinc, gNIRArAltriConvenuti, Docid, MappaParti, V);
        else if (Tipo == QStringLiteral("7000"))
            SetParteNIRFromXML(tpCustode, gNIRCustodePrinc, gNIRArAltriCustodi, Docid, MappaParti, V);
        else if (Tipo == QStringLiteral("5001"))
            SetParteNIRFromXML(tpTerzoPignorato, gNIRTerzoPignoratoPrinc, gNIRArAltriTerziPignorati,
                               Docid, MappaParti, V);
    }

    for (const TKoXmlNode &D : Documenti(GetSubClass(Documento, QStringLiteral("diritti")))) {
        if (Classe(D) != QStringLiteral("diritti"))
            continue;
        const TProprieta PD(D);
        if (PD.Vuoto())
            continue;
        const int Tipo = IndiceCodiceTabella(gNIRArTipiDiritto, PD(QStringLiteral("tipodiritto")));
        if (Tipo < 0)
            continue;
        TArDirittiEle R;
        R.IdParte = GetIdByRefXML(MappaParti, Docid);
        R.IdBene = PD(QStringLiteral("refbene"));
        R.IdxTipoDiritto = Tipo;
        R.Frazione = PD(QStringLiteral("frazione"));
        R.TotaleFrazioni = PD(QStringLiteral("totalefrazioni"));
        DirittiSospesi.append(R);
    }
}

void TLettoreSIEC::LeggiAvvocati(TKoXmlNode Gruppo)
{
    const TArIXMLNode L = Documenti(Gruppo);
    if (L.isEmpty())
        return;
    gNIRArAvvocati.clear();
    gNIRArAvvocati.resize(L.size());
    for (int i = 0; i < L.size(); ++i) {
        TDatiAvvocato &A = gNIRArAvvocati[i];
        SvuotaDatiAvvocato(A);
        if (Classe(L[i]) != QStringLiteral("avvocati"))
            continue;
        const TProprieta P(L[i]);
        if (P.Vuoto())
            continue;
        A.Cognome = Maiuscolo(P(QStringLiteral("cognome")));
        A.Nome = Maiuscolo(P(QStringLiteral("nome")));
        A.TesseraNumero = P(QStringLiteral("numerotessera"));
        A.CodiceFiscale = P(QStringLiteral("codicefiscale"));
        const TArIXMLNode Ind = Documenti(GetSubClass(L[i], QStringLiteral("indirizzi")));
        if (Ind.isEmpty() || Classe(Ind[0]) != QStringLiteral("indirizzi"))
            continue;
        const TProprieta PI(Ind[0]);
        if (PI.Vuoto())
            continue;
        A.Recapito.Indirizzo = Maiuscolo(PI(QStringLiteral("indirizzo")));
        A.Recapito.Cap = PI(QStringLiteral("cap"));
        A.Recapito.Comune = Maiuscolo(PI(QStringLiteral("city")));
        A.Recapito.Provincia = Maiuscolo(PI(QStringLiteral("provincia")));
    }
}

void TLettoreSIEC::LeggiTitoli(TKoXmlNode Gruppo)
{
    for (const TKoXmlNode &D : Documenti(Gruppo)) {
        if (Classe(D) != QStringLiteral("titoli"))
            continue;
        const TProprieta P(D);
        if (P.Vuoto())
            continue;
        const QString Ref = P(QStringLiteral("refcreditore"));
        const QString Creditore = Ref.isEmpty() ? QString() : GetIdByRefXML(MappaParti, Ref);
        const int Tipo = IndiceCodiceTabella(gNIRArTipiTitolo, P(QStringLiteral("tipotitolo")));
        if (Creditore.isEmpty() || Tipo < 0)
            continue;
        TArTitoliEle T;
        T.IdCreditore = Creditore;
        T.IdxTipoTitolo = Tipo;
        T.Descrizione = P(QStringLiteral("descrizione"));
        gNIRArTitoli.append(T);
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
    if (!Trovato)
        return;
    const int Tipo = IndiceCodiceTabella(gNIRArTipiBene_IMM, P(QStringLiteral("tipoclasse")));
    if (Tipo < 0)
        return;
    TArBeniMobilEle B;
    B.IdParte = Proprietario;
    B.IdxTipoBene = Tipo;
    B.TipoBene = gNIRArTipiBene_IMM[Tipo].Codice + QStringLiteral(" - ") + gNIRArTipiBene_IMM[Tipo].Descrizione;
    B.Descrizione = P(QStringLiteral("descrizione"));
    B.Indirizzo = P(QStringLiteral("indirizzo"));
    B.Valore = StToCurUsaNIR(P(QStringLiteral("valore")));
    gNIRArBeniMobil.append(B);
}

void TLettoreSIEC::LeggiBeneImmobile(TKoXmlNode Documento, const TProprieta &P, const QString &Docid)
{
    TArBeniImmobilEle B;
    B.Indirizzo = P(QStringLiteral("indirizzo"));
    B.NumeroCivico = P(QStringLiteral("numerocivico"));
    B.Comune = P(QStringLiteral("comune"));
    B.Edificio = P(QStringLiteral("edificio"));
    B.Scala = P(QStringLiteral("scala"));
    B.Interno = P(QStringLiteral("interno"));
    B.Piano = P(QStringLiteral("piano"));
    B.Descrizione = P(QStringLiteral("descrizione"));

    B.CodTipoCatasto = P(QStringLiteral("tipocatasto"));
    B.IdxTipoCatasto = IndiceCodice(CodTipoCatasto, B.CodTipoCatasto);
    if (B.IdxTipoCatasto < 0)
        return;
    B.DesTipoCatasto = DesTipoCatasto[B.IdxTipoCatasto];

    B.Classato = StToBoolNIR(P(QStringLiteral("classato")));
    B.IdxTipoClasse = IndiceCodiceTabella(B.Classato ? gNIRArTipiBene_IMC : gNIRArTipiBene_IMN,
                                          P(QStringLiteral("tipoclasse")));
    if (B.IdxTipoClasse < 0)
        return;

    B.CodTipoDenuncia = P(QStringLiteral("tipodenuncia"));
    B.IdxTipoDenuncia = IndiceCodice(CodTipoDenuncia, B.CodTipoDenuncia);
    if (B.IdxTipoDenuncia < 0)
        return;
    B.DesTipoDenuncia = DesTipoDenuncia[B.IdxTipoDenuncia];
    B.NumeroDenuncia = P(QStringLiteral("numerodenuncia"));
    B.AnnoDenuncia = P(QStringLiteral("annodenuncia"));
    B.DataDenuncia = StToDtEmpty(P(QStringLiteral("datadenuncia")));

    B.CodTipoArea = P(QStringLiteral("tipoarea"));
    B.IdxTipoArea = IndiceCodice(CodTipoArea, B.CodTipoArea);
    if (B.IdxTipoArea < 0)
        return;
    B.DesTipoArea = DesTipoArea[B.IdxTipoArea];
    AssegnaQuantita(B.Area, P(QStringLiteral("area")));
    AssegnaQuantita(B.NumeroVani, P(QStringLiteral("numerovani")));
    AssegnaQuantita(B.MetriCubi, P(QStringLiteral("metricubi")));
    // The note carries the unit as a plain decimal number ("1234.5"); the goods
    // dialog and the writer work on the Italian form ("1234,5"). Kept as it stands,
    // the next save would drop the point as a thousands separator and write 12345.
    B.UnitaNegoziale = P(QStringLiteral("unitanegoziale")).replace(u'.', u',');

    B.IdBene = GetNewIdBeniImm();
    gNIRArBeniImmobil.append(B);
    MappaBeni.append({B.IdBene, Docid});

    for (const TKoXmlNode &D : Documenti(GetSubClass(Documento, QStringLiteral("datibene")))) {
        if (Classe(D) != QStringLiteral("datibene"))
            continue;
        const TProprieta PC(D);
        if (PC.Vuoto())
            continue;
        TArCatastoEle C;
        C.IdBene = B.IdBene;
        C.Sezione = PC(QStringLiteral("sezione"));
        C.Foglio = PC(QStringLiteral("foglio"));
        C.Particella = PC(QStringLiteral("particella"));
        C.SubParticella = PC(QStringLiteral("subparticella"));
        C.Subalterno = PC(QStringLiteral("subalterno"));
        C.Subalterno2 = PC(QStringLiteral("subalterno2"));
        C.GraffatoCon = PC(QStringLiteral("graffatocon"));
        gNIRArCatasto.append(C);
    }
}

}  // namespace

bool ParseXMLNIR_SIEC(const QByteArray &Testo)
{
    TLettoreSIEC L;
    return L.Leggi(Testo);
}
