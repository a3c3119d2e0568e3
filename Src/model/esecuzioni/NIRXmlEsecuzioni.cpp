// The note XML of the enforcement and insolvency registers.
#include "NIRXmlEsecuzioni.h"

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordPagine.h"

#include <QHash>

namespace {

const QString sDocument = QStringLiteral("document");
const QString sProperty = QStringLiteral("property");
const QString sSubDocuments = QStringLiteral("subDocuments");
const QString sClass = QStringLiteral("class");
const QString sDocid = QStringLiteral("docid");
const QString sName = QStringLiteral("name");
const QString sType = QStringLiteral("type");
const QString sString = QStringLiteral("string");
const QString sDate = QStringLiteral("date");
const QString sFloat = QStringLiteral("float");
const QString sInteger = QStringLiteral("integer");
const QString sBoolean = QStringLiteral("boolean");
const QString sMemo = QStringLiteral("memo");
const QString sRefParte = QStringLiteral("refparte");
const QString sRefBene = QStringLiteral("refbene");

const QString sOggMobiliDebitore = QStringLiteral("510001");
const QString sOggMobiliTerzo = QStringLiteral("510002");
const QString sOggImmobili = QStringLiteral("610001");

// ---------------------------------------------------------------- elements of the form

TKoXmlNode Documento(TKoXMLDocument &Doc, const QString &Classe, const QString &Docid)
{
    return CreateElement(Doc, sDocument, {sClass, sDocid}, {Classe, Docid});
}

TKoXmlNode DocumentoSenzaId(TKoXMLDocument &Doc, const QString &Classe)
{
    return CreateElement(Doc, sDocument, {sClass}, {Classe});
}

TKoXmlNode Gruppo(TKoXMLDocument &Doc, const QString &Classe)
{
    return CreateElement(Doc, sSubDocuments, {sClass}, {Classe});
}

void Prop(TKoXMLDocument &Doc, TKoXmlNode Padre, const QString &Nome, const QString &Tipo,
          const QString &Valore)
{
    TKoXmlNode P;
    if (Tipo == sMemo && !Valore.trimmed().isEmpty())
        P = UtilityXML_CreateChildCDATASection(Doc, sProperty, Valore, {sName, sType}, {Nome, Tipo});
    else
        P = UtilityXML_CreateChild(Doc, sProperty, Valore, {sName, sType}, {Nome, Tipo});
    Node_AppendChild(Padre, P);
}

void PropStr(TKoXMLDocument &Doc, TKoXmlNode Padre, const QString &Nome, const QString &Valore)
{
    Prop(Doc, Padre, Nome, sString, Valore);
}

void PropData(TKoXMLDocument &Doc, TKoXmlNode Padre, const QString &Nome, const QString &Data)
{
    Prop(Doc, Padre, Nome, sDate, DtToStSlash(Data));
}

void PropImporto(TKoXMLDocument &Doc, TKoXmlNode Padre, const QString &Nome, Currency Valore)
{
    Prop(Doc, Padre, Nome, sFloat, CurToStUsaNIR(Valore, 2));
}

void PropBool(TKoXMLDocument &Doc, TKoXmlNode Padre, const QString &Nome, bool Valore)
{
    Prop(Doc, Padre, Nome, sBoolean, BoolToStNIR(Valore));
}

// The reference carried by a document: its text decides where the document goes.
void Riferimento(TKoXMLDocument &Doc, TKoXmlNode Padre, const QString &Nome, const QString &Valore)
{
    Node_AppendChild(Padre, UtilityXML_CreateChild(Doc, Nome, Valore, {sName, sType}, {Nome, sString}));
}

// Quantities of an immovable good: the shortest decimal form, empty for zero.
QString TestoQuantita(Currency C) { return CurToStNIR(C); }
QString TestoQuantita(const QString &S) { return CurToStNIR(StToCurUsaNIR(S)); }

QString CodiceA(const TArCodDes &Tabella, int Indice)
{
    return Indice >= 0 && Indice < Tabella.size() ? Tabella[Indice].Codice : QString();
}

// The code of a party, or the empty text when the list does not hold it: the
// references of goods and rights then match no party and are written nowhere.
QString CodiceSeEsiste(const TArNIRParte &Lista, const QString &Id)
{
    const int i = Id.isEmpty() ? -1 : IndexOfArNIRParte(Lista, Id);
    return i >= 0 ? QString::number(Lista[i].Codice) : QString();
}

QString PosizioneBeneImmobile(const QString &IdBene)
{
    const int i = IdBene.isEmpty() ? -1 : IndexOfArBeniImmobili(IdBene);
    return i >= 0 ? QString::number(i + 1) : QString();
}

// ---------------------------------------------------------------- one item of each list

TKoXmlNode TitoloLow(TKoXMLDocument &Doc, int Pos)
{
    const TArTitoliEle &T = gNIRArTitoli[Pos];
    TKoXmlNode D = Documento(Doc, QStringLiteral("titoli"), QString::number(Pos + 1));
    PropStr(Doc, D, QStringLiteral("tipotitolo"), CodiceA(gNIRArTipiTitolo, T.IdxTipoTitolo));
    PropStr(Doc, D, QStringLiteral("refcreditore"), GetCodArNIRParte(gNIRArAttori, T.IdCreditore));
    PropStr(Doc, D, QStringLiteral("descrizione"), T.Descrizione);
    return D;
}

QString CodiceProprietarioMobile(int Pos)
{
    return CodiceSeEsiste(gNIRArEsecutati, gNIRArBeniMobil[Pos].IdParte);
}

// With ConRiferimento the owner's code travels in "refparte"; in the note it is
// written only when empty, since the owner is told by the rights of its party.
TKoXmlNode BeneMobileLow(TKoXMLDocument &Doc, int Pos, bool ConRiferimento)
{
    const TArBeniMobilEle &B = gNIRArBeniMobil[Pos];
    TKoXmlNode D = Documento(Doc, QStringLiteral("beni"), QString::number(Pos + 1));
    const QString Codice = CodiceProprietarioMobile(Pos);
    if (ConRiferimento || Codice.isEmpty())
        Riferimento(Doc, D, sRefParte, Codice);
    PropStr(Doc, D, QStringLiteral("tipoclasse"), CodiceA(gNIRArTipiBene_IMM, B.IdxTipoBene));
    PropStr(Doc, D, QStringLiteral("descrizione"), B.Descrizione);
    PropStr(Doc, D, QStringLiteral("indirizzo"), B.Indirizzo);
    PropImporto(Doc, D, QStringLiteral("valore"), B.Valore);
    return D;
}

TKoXmlNode BeneImmobileLow(TKoXMLDocument &Doc, int Pos)
{
    const TArBeniImmobilEle &B = gNIRArBeniImmobil[Pos];
    TKoXmlNode D = Documento(Doc, QStringLiteral("beni"), QString::number(Pos + 1));
    Prop(Doc, D, QStringLiteral("numero"), sInteger, QString::number(Pos + 1));
    PropStr(Doc, D, QStringLiteral("indirizzo"), B.Indirizzo);
    PropStr(Doc, D, QStringLiteral("numerocivico"), B.NumeroCivico);
    PropStr(Doc, D, QStringLiteral("comune"), B.Comune);
    PropStr(Doc, D, QStringLiteral("edificio"), B.Edificio);
    PropStr(Doc, D, QStringLiteral("scala"), B.Scala);
    PropStr(Doc, D, QStringLiteral("interno"), B.Interno);
    PropStr(Doc, D, QStringLiteral("piano"), B.Piano);
    PropStr(Doc, D, QStringLiteral("descrizione"), B.Descrizione);
    PropStr(Doc, D, QStringLiteral("tipocatasto"), ElementoA(CodTipoCatasto, B.IdxTipoCatasto));
    PropBool(Doc, D, QStringLiteral("classato"), B.Classato);
    PropStr(Doc, D, QStringLiteral("tipoclasse"),
            CodiceA(B.Classato ? gNIRArTipiBene_IMC : gNIRArTipiBene_IMN, B.IdxTipoClasse));
    PropStr(Doc, D, QStringLiteral("tipodenuncia"), ElementoA(CodTipoDenuncia, B.IdxTipoDenuncia));
    PropStr(Doc, D, QStringLiteral("numerodenuncia"), B.NumeroDenuncia);
    Prop(Doc, D, QStringLiteral("annodenuncia"), sInteger, B.AnnoDenuncia);
    PropData(Doc, D, QStringLiteral("datadenuncia"), B.DataDenuncia);
    PropStr(Doc, D, QStringLiteral("tipoarea"), ElementoA(CodTipoArea, B.IdxTipoArea));
    Prop(Doc, D, QStringLiteral("area"), sFloat, TestoQuantita(B.Area));
    Prop(Doc, D, QStringLiteral("numerovani"), sFloat, TestoQuantita(B.NumeroVani));
    Prop(Doc, D, QStringLiteral("metricubi"), sFloat, TestoQuantita(B.MetriCubi));
    // The court's reader takes a plain decimal number: no thousands point, a decimal point.
    QString Unita = B.UnitaNegoziale;
    Unita.remove(u'.').replace(u',', u'.');
    PropStr(Doc, D, QStringLiteral("unitanegoziale"), Unita);
    return D;
}

TKoXmlNode DatoCatastaleLow(TKoXMLDocument &Doc, int Pos, const QString &Docid)
{
    const TArCatastoEle &C = gNIRArCatasto[Pos];
    TKoXmlNode D = Documento(Doc, QStringLiteral("datibene"), Docid);
    PropStr(Doc, D, QStringLiteral("sezione"), C.Sezione);
    PropStr(Doc, D, QStringLiteral("foglio"), C.Foglio);
    PropStr(Doc, D, QStringLiteral("particella"), C.Particella);
    PropStr(Doc, D, QStringLiteral("subparticella"), C.SubParticella);
    PropStr(Doc, D, QStringLiteral("subalterno"), C.Subalterno);
    PropStr(Doc, D, QStringLiteral("subalterno2"), C.Subalterno2);
    PropStr(Doc, D, QStringLiteral("graffatocon"), C.GraffatoCon);
    return D;
}

void ProprietaDiritto(TKoXMLDocument &Doc, TKoXmlNode D, const QString &RefBene,
                      const QString &TipoDiritto, const QString &Frazione, const QString &Totale)
{
    PropStr(Doc, D, sRefBene, RefBene);
    PropStr(Doc, D, QStringLiteral("tipodiritto"), TipoDiritto);
    Prop(Doc, D, QStringLiteral("frazione"), sInteger, Frazione);
    Prop(Doc, D, QStringLiteral("totalefrazioni"), sInteger, Totale);
}

TKoXmlNode DirittoLow(TKoXMLDocument &Doc, int Pos, const QString &Docid)
{
    const TArDirittiEle &R = gNIRArDiritti[Pos];
    TKoXmlNode D = Documento(Doc, QStringLiteral("diritti"), Docid);
    ProprietaDiritto(Doc, D, PosizioneBeneImmobile(R.IdBene),
                     CodiceA(gNIRArTipiDiritto, R.IdxTipoDiritto), R.Frazione, R.TotaleFrazioni);
    return D;
}

// ---------------------------------------------------------------- what the note holds

// The values of one note, taken once from the pages' records (or from the model for
// a page that the run did not create).
struct TContesto {
    const TRecordNota &Nota;
    TRecordDateVersamento Date;
    QString Oggetto;
    bool Titoli = false;
    bool BeniMobili = false;
    bool BeniImmobili = false;
    bool Catasto = false;
    bool Diritti = false;
    // Position of the good of each cadastral entry and right (-1 none), worked out once.
    QList<int> BeneDelCatasto;
    QList<QString> ParteDelDiritto;   // the code of the right's debtor, or empty
    QList<QString> ParteDelMobile;    // the code of the good's owner, or empty

    explicit TContesto(const TRecordNota &N)
        : Nota(N),
          Date(N.DateVersamento ? *N.DateVersamento : RecordDateVersamentoDaModello()),
          Oggetto(gNIRCodOggetto)
    {
        const TRecordEsecuzioni &E = N.Esecuzioni;
        const bool Esecuzione = Oggetto == sOggMobiliDebitore || Oggetto == sOggMobiliTerzo
                                || Oggetto == sOggImmobili;
        const bool Mobili = Oggetto == sOggMobiliDebitore || Oggetto == sOggMobiliTerzo;
        Titoli = Esecuzione && E.Titoli && !gNIRArTitoli.isEmpty();
        BeniMobili = Mobili && E.BeniMobil && !gNIRArBeniMobil.isEmpty();
        BeniImmobili = Oggetto == sOggImmobili && E.BeniImmobil && !gNIRArBeniImmobil.isEmpty();
        Catasto = E.Catasto.has_value();
        Diritti = Oggetto == sOggImmobili && E.Diritti && !gNIRArDiritti.isEmpty();

        QHash<QString, int> PosBene;
        for (int i = gNIRArBeniImmobil.size() - 1; i >= 0; --i)
            PosBene.insert(gNIRArBeniImmobil[i].IdBene, i);
        for (const TArCatastoEle &C : gNIRArCatasto)
            BeneDelCatasto.append(C.IdBene.isEmpty() ? -1 : PosBene.value(C.IdBene, -1));
        for (const TArDirittiEle &R : gNIRArDiritti)
            ParteDelDiritto.append(CodiceSeEsiste(gNIRArControparti, R.IdParte));
        for (int i = 0; i < gNIRArBeniMobil.size(); ++i)
            ParteDelMobile.append(CodiceProprietarioMobile(i));
    }
};

// ---------------------------------------------------------------- lawyers

TKoXmlNode AvvocatoEsec(TKoXMLDocument &Doc, const TDatiAvvocato &A, const QString &Docid)
{
    TKoXmlNode D = Documento(Doc, QStringLiteral("avvocati"), Docid);
    PropStr(Doc, D, QStringLiteral("cognome"), A.Cognome);
    PropStr(Doc, D, QStringLiteral("nome"), A.Nome);
    PropStr(Doc, D, QStringLiteral("numerotessera"), A.TesseraNumero);
    PropStr(Doc, D, QStringLiteral("codicefiscale"), A.CodiceFiscale);
    return D;
}

TKoXmlNode DomicilioAvvocatoEsec(TKoXMLDocument &Doc, const TDatiAvvocato &A)
{
    TKoXmlNode G = Gruppo(Doc, QStringLiteral("indirizzi"));
    TKoXmlNode D = Documento(Doc, QStringLiteral("indirizzi"), QStringLiteral("1"));
    PropStr(Doc, D, QStringLiteral("indirizzo"), A.Recapito.Indirizzo);
    PropStr(Doc, D, QStringLiteral("cap"), A.Recapito.Cap);
    PropStr(Doc, D, QStringLiteral("city"), A.Recapito.Comune);
    PropStr(Doc, D, QStringLiteral("provincia"), A.Recapito.Provincia);
    Node_AppendChild(G, D);
    return G;
}

// The lawyer of the note with the address of domicile, then the others. A note
// without lawyers gets an empty group rather than a lawyer made up of nothing.
TKoXmlNode AvvocatiEsec(TKoXMLDocument &Doc)
{
    TKoXmlNode G = Gruppo(Doc, QStringLiteral("avvocati"));
    for (int i = 0; i < gNIRArAvvocati.size(); ++i) {
        TKoXmlNode D = AvvocatoEsec(Doc, gNIRArAvvocati[i], QString::number(i + 1));
        if (i == 0)
            Node_AppendChild(D, DomicilioAvvocatoEsec(Doc, gNIRArAvvocati[0]));
        Node_AppendChild(G, D);
    }
    return G;
}

TKoXmlNode LinkAvvocato(TKoXMLDocument &Doc, const QString &Classe, int Pos)
{
    const QString N = QString::number(Pos + 1);
    TKoXmlNode D = Documento(Doc, Classe, N);
    PropStr(Doc, D, QStringLiteral("refavvocato"), N);
    PropStr(Doc, D, QStringLiteral("refindirizzo"), Pos == 0 ? QStringLiteral("1") : QString());
    PropBool(Doc, D, QStringLiteral("domiciliato"), false);
    return D;
}

// The links of a party to the lawyers: the first of the group's own class, the
// others always of class "linkavvocati". Nothing when the note has no lawyer.
TKoXmlNode LinkAvvocati(TKoXMLDocument &Doc, const QString &Classe)
{
    if (gNIRArAvvocati.isEmpty())
        return {};
    TKoXmlNode G = Gruppo(Doc, Classe);
    Node_AppendChild(G, LinkAvvocato(Doc, Classe, 0));
    for (int i = 1; i < gNIRArAvvocati.size(); ++i)
        Node_AppendChild(G, LinkAvvocato(Doc, QStringLiteral("linkavvocati"), i));
    return G;
}

void AppendiSeEsiste(TKoXmlNode Padre, TKoXmlNode Figlio)
{
    if (Figlio)
        Node_AppendChild(Padre, Figlio);
}

// ---------------------------------------------------------------- parties

enum class TTipoDocParte { Creditore, Debitore, Custode, Terzo };

// A party's document; nothing when its surname or company name is empty. With
// ConRiferimento a debtor or third party keeps its own code in "refparte".
TKoXmlNode ParteEsec(TKoXMLDocument &Doc, TTipoDocParte Tipo, const TValoriParte &P,
                     const QString &Codice, bool ConRiferimento)
{
    if (P.Cognome.isEmpty())
        return {};
    TKoXmlNode D = Documento(Doc, QStringLiteral("parti"), Codice);
    PropStr(Doc, D, QStringLiteral("cognome"), P.Cognome);
    PropStr(Doc, D, QStringLiteral("nome"), P.Nome);
    PropStr(Doc, D, QStringLiteral("luogonascita"), P.LuogoNascita);
    PropData(Doc, D, QStringLiteral("datanascita"), P.DataNascita);
    PropStr(Doc, D, QStringLiteral("indirizzo"), P.Indirizzo);
    PropStr(Doc, D, QStringLiteral("city"), P.Comune);
    PropStr(Doc, D, QStringLiteral("provincia"), P.Provincia.trimmed());
    PropStr(Doc, D, QStringLiteral("codicefiscale"), P.CodiceFiscale);
    PropStr(Doc, D, QStringLiteral("naturaparte"), P.CodNatura);
    QString TipoParte;
    switch (Tipo) {
    case TTipoDocParte::Creditore: TipoParte = QStringLiteral("1000"); break;
    case TTipoDocParte::Debitore: TipoParte = QStringLiteral("5000"); break;
    case TTipoDocParte::Custode: TipoParte = QStringLiteral("7000"); break;
    case TTipoDocParte::Terzo: TipoParte = QStringLiteral("5001"); break;
    }
    PropStr(Doc, D, QStringLiteral("tipoparte"), TipoParte);
    if (ConRiferimento && (Tipo == TTipoDocParte::Debitore || Tipo == TTipoDocParte::Terzo))
        Riferimento(Doc, D, sRefParte, Codice);
    return D;
}

// The rights of a debtor over the immovables, numbered within the debtor.
void DirittiBeniImmobili(TKoXMLDocument &Doc, const TContesto &C, TKoXmlNode Parte,
                         const QString &Codice)
{
    if (!C.Diritti)
        return;
    TKoXmlNode G;
    int N = 0;
    for (int i = 0; i < gNIRArDiritti.size(); ++i) {
        if (C.ParteDelDiritto[i].isEmpty() || C.ParteDelDiritto[i] != Codice)
            continue;
        if (!G)
            G = Gruppo(Doc, QStringLiteral("diritti"));
        Node_AppendChild(G, DirittoLow(Doc, i, QString::number(++N)));
    }
    AppendiSeEsiste(Parte, G);
}

// The owner of a movable good is told as a full ownership of the good.
void DirittiBeniMobili(TKoXMLDocument &Doc, const TContesto &C, TKoXmlNode Parte,
                       const QString &Codice)
{
    if (!C.BeniMobili)
        return;
    TKoXmlNode G;
    for (int i = 0; i < gNIRArBeniMobil.size(); ++i) {
        if (C.ParteDelMobile[i].isEmpty() || C.ParteDelMobile[i] != Codice)
            continue;
        if (!G)
            G = Gruppo(Doc, QStringLiteral("diritti"));
        const QString N = QString::number(i + 1);
        TKoXmlNode D = Documento(Doc, QStringLiteral("diritti"), N);
        ProprietaDiritto(Doc, D, N, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
        Node_AppendChild(G, D);
    }
    AppendiSeEsiste(Parte, G);
}

// A party of the page's record when the run has that page, else the model's.
const TValoriParte &ParteDaPagina(const std::optional<TRecordParte> &Pagina,
                                  const TValoriParte &Modello)
{
    return Pagina ? Pagina->Parte : Modello;
}

void DebitoreEsec(TKoXMLDocument &Doc, const TContesto &C, TKoXmlNode Gr, const TValoriParte &P,
                  const QString &IdParte, bool Principale)
{
    if (IdParte.isEmpty())
        return;
    const QString Codice = GetCodArNIRParte(gNIRArControparti, IdParte);
    TKoXmlNode D = ParteEsec(Doc, TTipoDocParte::Debitore, P, Codice, false);
    if (!D)
        return;
    if (Principale && gNIRCodTipoParte == QStringLiteral("CO"))
        AppendiSeEsiste(D, LinkAvvocati(Doc, QStringLiteral("linkavvocati")));
    if (C.Oggetto == sOggImmobili)
        DirittiBeniImmobili(Doc, C, D, Codice);
    else if (C.Oggetto == sOggMobiliDebitore)
        DirittiBeniMobili(Doc, C, D, Codice);
    Node_AppendChild(Gr, D);
}

void TerzoEsec(TKoXMLDocument &Doc, const TContesto &C, TKoXmlNode Gr, const TValoriParte &P,
               const QString &IdParte)
{
    const QString Codice = GetCodArNIRParte(gNIRArTerziPignorati, IdParte);
    const bool Mobili = C.Oggetto == sOggMobiliTerzo;
    TKoXmlNode D = ParteEsec(Doc, TTipoDocParte::Terzo, P, Codice, !Mobili);
    if (!D)
        return;
    if (Mobili)
        DirittiBeniMobili(Doc, C, D, Codice);
    Node_AppendChild(Gr, D);
}

TKoXmlNode PartiEsec(TKoXMLDocument &Doc, const TContesto &C)
{
    const TRecordNota &N = C.Nota;
    TKoXmlNode Gr = Gruppo(Doc, QStringLiteral("parti"));

    // Creditors: the main one is always "1".
    if (TKoXmlNode D = ParteEsec(Doc, TTipoDocParte::Creditore,
                                 ParteDaPagina(N.Attore, gNIRAttorePrinc), QStringLiteral("1"), false)) {
        if (gNIRCodTipoParte == QStringLiteral("AT"))
            AppendiSeEsiste(D, LinkAvvocati(Doc, QStringLiteral("linkavvocati")));
        Node_AppendChild(Gr, D);
    }
    for (const TValoriParte &P : gNIRArAltriAttori)
        AppendiSeEsiste(Gr, ParteEsec(Doc, TTipoDocParte::Creditore, P,
                                      GetCodArNIRParte(gNIRArAttori, P.IdParte), false));

    // Debtors.
    DebitoreEsec(Doc, C, Gr, ParteDaPagina(N.Convenuto, gNIRConvenutoPrinc), gNIRConvenutoPrinc.IdParte,
                 true);
    for (const TValoriParte &P : gNIRArAltriConvenuti)
        DebitoreEsec(Doc, C, Gr, P, P.IdParte, false);

    // Custodians.
    if (!gNIRCustodePrinc.IdParte.isEmpty())
        AppendiSeEsiste(Gr, ParteEsec(Doc, TTipoDocParte::Custode,
                                      ParteDaPagina(N.Custode, gNIRCustodePrinc),
                                      GetCodArNIRParte(gNIRArCustodi, gNIRCustodePrinc.IdParte), false));
    for (const TValoriParte &P : gNIRArAltriCustodi)
        AppendiSeEsiste(Gr, ParteEsec(Doc, TTipoDocParte::Custode, P,
                                      GetCodArNIRParte(gNIRArCustodi, P.IdParte), false));

    // Garnished third parties.
    if (!gNIRTerzoPignoratoPrinc.IdParte.isEmpty())
        TerzoEsec(Doc, C, Gr, ParteDaPagina(N.TerzoPignorato, gNIRTerzoPignoratoPrinc),
                  gNIRTerzoPignoratoPrinc.IdParte);
    for (const TValoriParte &P : gNIRArAltriTerziPignorati)
        TerzoEsec(Doc, C, Gr, P, P.IdParte);
    return Gr;
}

// ---------------------------------------------------------------- goods and titles

TKoXmlNode TitoliEsec(TKoXMLDocument &Doc)
{
    TKoXmlNode G = Gruppo(Doc, QStringLiteral("titoli"));
    for (int i = 0; i < gNIRArTitoli.size(); ++i)
        Node_AppendChild(G, TitoloLow(Doc, i));
    return G;
}

TKoXmlNode BeniMobiliEsec(TKoXMLDocument &Doc)
{
    TKoXmlNode G = Gruppo(Doc, QStringLiteral("beni"));
    for (int i = 0; i < gNIRArBeniMobil.size(); ++i)
        Node_AppendChild(G, BeneMobileLow(Doc, i, false));
    return G;
}

TKoXmlNode BeniImmobiliEsec(TKoXMLDocument &Doc, const TContesto &C)
{
    TKoXmlNode G = Gruppo(Doc, QStringLiteral("beni"));
    for (int i = 0; i < gNIRArBeniImmobil.size(); ++i) {
        TKoXmlNode D = BeneImmobileLow(Doc, i);
        if (C.Catasto) {
            TKoXmlNode Dati = Gruppo(Doc, QStringLiteral("datibene"));
            int N = 0;
            for (int k = 0; k < gNIRArCatasto.size(); ++k)
                if (C.BeneDelCatasto[k] == i)
                    Node_AppendChild(Dati, DatoCatastaleLow(Doc, k, QString::number(++N)));
            Node_AppendChild(D, Dati);
        }
        Node_AppendChild(G, D);
    }
    return G;
}

// ---------------------------------------------------------------- the two trees

TKoXMLDocumentPtr DocumentoSIEC(const TRecordNota &Nota)
{
    const TContesto C(Nota);
    TKoXMLDocumentPtr Doc = CreateDocumentNIR(sDocument);
    TKoXMLDocument &X = *Doc;
    TKoXmlNode R = X.DocumentElement();
    Element_SetAttribute(R, sClass, QStringLiteral("params"));
    Element_SetAttribute(R, sDocid, QStringLiteral("1"));

    PropImporto(X, R, QStringLiteral("valorecausa"),
                Nota.AttoIntroduttivo ? Nota.AttoIntroduttivo->Valore : gNIRValoreControversia);
    PropStr(X, R, QStringLiteral("ufficio"), gNIRCodUfficio);
    PropStr(X, R, QStringLiteral("codiceoggetto"), C.Oggetto);

    const TDatePrecetto &P = C.Date.DatePrecetto;
    PropData(X, R, QStringLiteral("datanotificaprecetto"), P.DataNotificaPrecetto);
    if (C.Oggetto == sOggMobiliDebitore || C.Oggetto == sOggMobiliTerzo || C.Oggetto == sOggImmobili) {
        PropImporto(X, R, QStringLiteral("importoprecetto"), P.ImportoPrecetto);
        PropStr(X, R, QStringLiteral("numeropignoramento"), P.NumeroPignoramento);
        PropData(X, R, QStringLiteral("datanotificapignoramento"),
                 C.Oggetto == sOggMobiliDebitore ? P.DataEsecuzionePignoramento
                                                 : P.DataNotificaPignoramento);
        if (C.Oggetto == sOggMobiliTerzo)
            PropData(X, R, QStringLiteral("datanotificapignoramentoterzo"),
                     P.DataNotificaPignoramentoTerzo);
    } else if (C.Oggetto == QStringLiteral("511010") || C.Oggetto == QStringLiteral("511011")) {
        PropData(X, R, QStringLiteral("datanotificapreavviso"), P.DataNotificaPreavviso);
    }
    Prop(X, R, QStringLiteral("numero"), sInteger, QString());
    Prop(X, R, QStringLiteral("anno"), sInteger, QString());
    PropBool(X, R, QStringLiteral("manuale"), false);
    PropData(X, R, QStringLiteral("dataiscrizione"), DataNulla);
    PropData(X, R, QStringLiteral("datanotificatitolo"), DataNulla);
    Prop(X, R, QStringLiteral("note"), sMemo, QString());
    if (C.Oggetto != sOggMobiliDebitore) {
        const bool Esente = C.Date.ContribUni.Tipo == 0;
        PropBool(X, R, QStringLiteral("esentecontributounificato"), Esente);
        PropImporto(X, R, QStringLiteral("importocontributounificato"),
                    Esente ? Currency() : C.Date.ContribUni.Importo);
    }

    Node_AppendChild(R, PartiEsec(X, C));
    Node_AppendChild(R, AvvocatiEsec(X));
    if (C.Titoli)
        Node_AppendChild(R, TitoliEsec(X));
    if (C.BeniMobili)
        Node_AppendChild(R, BeniMobiliEsec(X));
    if (C.BeniImmobili)
        Node_AppendChild(R, BeniImmobiliEsec(X, C));
    return Doc;
}

// The counter of the insolvency documents: read, then incremented.
QString GetNewId_APC(int &Contatore) { return QString::number(Contatore++); }

void CreditoreAPC(TKoXMLDocument &Doc, TKoXmlNode D, const std::optional<TRecordCreditoreAPC> &Pagina)
{
    const TCreditoreAPC &Cr = gNIRCreditoreAPC;
    PropStr(Doc, D, QStringLiteral("cognome"), Cr.Cognome);
    PropStr(Doc, D, QStringLiteral("nome"), Cr.Nome);
    PropStr(Doc, D, QStringLiteral("luogonascita"), Cr.LuogoNascita);
    PropData(Doc, D, QStringLiteral("datanascita"), Cr.DataNascita);
    PropStr(Doc, D, QStringLiteral("indirizzo"), Cr.Indirizzo);
    PropStr(Doc, D, QStringLiteral("city"), Cr.Comune);
    PropStr(Doc, D, QStringLiteral("provincia"), Cr.Provincia.trimmed());
    PropStr(Doc, D, QStringLiteral("codicefiscale"), Cr.CodiceFiscale);
    PropStr(Doc, D, QStringLiteral("idtipocred"), Pagina ? GetCodTipoCreditoreAPC(*Pagina) : QString());
}

void DebitoreAPC(TKoXMLDocument &Doc, TKoXmlNode D, const TRecordDebitoreAPC &Pagina)
{
    const TDebitoreAPC &De = gNIRDebitoreAPC;
    if (DebitoreAPCSocietario(Pagina)) {
        PropStr(Doc, D, QStringLiteral("formasocietaria"),
                ElementoA(CodRagioneSociale, Pagina.IdxRagioneSociale));
        PropStr(Doc, D, QStringLiteral("formasocietariadesc"),
                ElementoA(DesRagioneSociale, Pagina.IdxRagioneSociale));
    } else {
        PropStr(Doc, D, QStringLiteral("formasocietaria"), ElementoA(CodTipoImpresa, Pagina.IdxTipoImpresa));
        PropStr(Doc, D, QStringLiteral("formasocietariadesc"),
                ElementoA(DesTipoImpresa, Pagina.IdxTipoImpresa));
        PropStr(Doc, D, QStringLiteral("nome"), De.Nome);
        PropStr(Doc, D, QStringLiteral("cognome"), De.Cognome);
    }
    PropStr(Doc, D, QStringLiteral("ragionesociale"), De.Denominazione);
    PropStr(Doc, D, QStringLiteral("codicefiscaledeb"), De.CodiceFiscale);
    PropStr(Doc, D, QStringLiteral("partitaiva"), De.PartitaIVA);
}

TKoXMLDocumentPtr DocumentoAPC(const TRecordNota &Nota)
{
    TKoXMLDocumentPtr Doc = CreateDocumentNIR(sDocument);
    TKoXMLDocument &X = *Doc;
    TKoXmlNode R = X.DocumentElement();
    Element_SetAttribute(R, sClass, QStringLiteral("params"));
    const TRecordEsecuzioni &E = Nota.Esecuzioni;
    if (!E.DatiConcorsuali)
        return Doc;
    const TRecordDatiConcorsuali &Conc = *E.DatiConcorsuali;
    int Contatore = 0;

    PropBool(X, R, QStringLiteral("manuale"), false);
    PropImporto(X, R, QStringLiteral("valore"), gNIRValoreControversia);
    PropStr(X, R, QStringLiteral("tipoapertura"), gNIRTipoApertura);
    PropStr(X, R, QStringLiteral("tipoiscrizione"), ElementoA(CodTipoIscrizione, Conc.IdxTipoIscrizione));
    PropBool(X, R, QStringLiteral("esente"), Conc.IdxContribUni == 0);
    PropImporto(X, R, QStringLiteral("importocf"), Conc.ImportoContribUni);

    bool ConParti = false;
    if (Conc.IdxTipoIscrizione == 0 && gNIRTipoApertura != QStringLiteral("0002")) {
        ConParti = true;
        TKoXmlNode G = Gruppo(X, QStringLiteral("parti"));
        TKoXmlNode D = Documento(X, QStringLiteral("parti"), GetNewId_APC(Contatore));
        if (gNIRTipoApertura == QStringLiteral("0000"))
            CreditoreAPC(X, D, E.CreditoreAPC);
        AppendiSeEsiste(D, LinkAvvocati(X, QStringLiteral("linkavvocati")));
        Node_AppendChild(G, D);
        Node_AppendChild(R, G);
    }
    if (E.DebitoreAPC) {
        TKoXmlNode G = Gruppo(X, QStringLiteral("debitore"));
        TKoXmlNode D = Documento(X, QStringLiteral("debitore"), GetNewId_APC(Contatore));
        DebitoreAPC(X, D, *E.DebitoreAPC);
        if (!ConParti)
            AppendiSeEsiste(D, LinkAvvocati(X, QStringLiteral("linkavvocatideb")));
        Node_AppendChild(G, D);
        Node_AppendChild(R, G);
    }
    Node_AppendChild(R, AvvocatiEsec(X));
    return Doc;
}

}  // namespace

TKoXMLDocumentPtr GetDocumentXMLEsecuzioni(const TRecordNota &Nota)
{
    if (gNIRSistema == QStringLiteral("APC"))
        return DocumentoAPC(Nota);
    return DocumentoSIEC(Nota);
}

TKoXmlNode GetTitoloXML(TKoXMLDocument &Doc, int Posizione)
{
    if (Posizione < 0 || Posizione >= gNIRArTitoli.size())
        return {};
    return TitoloLow(Doc, Posizione);
}

TKoXmlNode GetBeneMobileXML(TKoXMLDocument &Doc, int Posizione)
{
    if (Posizione < 0 || Posizione >= gNIRArBeniMobil.size())
        return {};
    return BeneMobileLow(Doc, Posizione, true);
}

TKoXmlNode GetBeneImmobileXML(TKoXMLDocument &Doc, int Posizione)
{
    if (Posizione < 0 || Posizione >= gNIRArBeniImmobil.size())
        return {};
    return BeneImmobileLow(Doc, Posizione);
}

TKoXmlNode GetDatoCatastaleXML(TKoXMLDocument &Doc, int Posizione)
{
    if (Posizione < 0 || Posizione >= gNIRArCatasto.size())
        return {};
    TKoXmlNode D = DatoCatastaleLow(Doc, Posizione, QString());
    Riferimento(Doc, D, sRefBene, PosizioneBeneImmobile(gNIRArCatasto[Posizione].IdBene));
    return D;
}

TKoXmlNode GetDirittoXML(TKoXMLDocument &Doc, int Posizione)
{
    if (Posizione < 0 || Posizione >= gNIRArDiritti.size())
        return {};
    TKoXmlNode D = DirittoLow(Doc, Posizione, QString());
    Riferimento(Doc, D, sRefParte,
                CodiceSeEsiste(gNIRArControparti, gNIRArDiritti[Posizione].IdParte));
    return D;
}
