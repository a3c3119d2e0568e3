// The note XML of the enforcement and insolvency registers.
#include "NIRXmlEsecuzioni.h"

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRCodici.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRXmlBase.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/RegoleEsecuzioni.h"

#include <QHash>
#include <cstring>

namespace {

// ---------------------------------------------------------------- elements of the form

// A large note holds thousands of properties: its elements are made in place on the
// XML layer's document model, each already under its parent and with its attributes
// in the layer's order (by name, upper case), which is what CreateElement and
// UtilityXML_CreateChild would give one at a time.

bool Vuoto(const QString &S)
{
    // Returns true when every character is a space or a control character at or below 0x20, so an
    // empty text counts as blank and " \t" does too; a non-breaking space (0xA0) counts as
    // content.
    for (QChar C : S)
        if (C.unicode() > 0x20) return false;
    return true;
}

// The attribute is appended after the element's existing ones, so the order of the calls is the
// order in the element, as "class" before "docid" in Documento.
void Attributo(TKoXmlNode E, const char *Nome, const QString &Valore)
{
    Attribute_SetValue(E.append_attribute(Nome), Valore);
}

TKoXmlNode Documento(TKoXmlNode Padre, const QString &Classe, const QString &Docid)
{
    // The new document becomes the last child of Padre, so sibling documents keep the order in
    // which the callers write them.
    TKoXmlNode D = Padre.append_child("document");
    Attributo(D, "class", Classe);
    Attributo(D, "docid", Docid);
    return D;
}

TKoXmlNode Gruppo(TKoXmlNode Padre, const QString &Classe)
{
    // A group carries only its class; the documents of a list are appended under the node returned
    // here.
    TKoXmlNode G = Padre.append_child("subDocuments");
    Attributo(G, "class", Classe);
    return G;
}

// A text element: no text at all when the value is blank.
TKoXmlNode Elemento(TKoXmlNode Padre, const char *Elem, const char *Nome, const char *Tipo,
                    const QString &Valore, bool CData = false)
{
    // "name" and "type" take the C strings as they are; only the value goes through Node_SetValue.
    // A blank value leaves the element with no child node at all, not an empty text node.
    TKoXmlNode P = Padre.append_child(Elem);
    P.append_attribute("name").set_value(Nome);
    P.append_attribute("type").set_value(Tipo);
    if (!Vuoto(Valore)) Node_SetValue(P.append_child(CData ? pugi::node_cdata : pugi::node_pcdata), Valore);
    return P;
}

void Prop(TKoXmlNode Padre, const char *Nome, const char *Tipo, const QString &Valore)
{
    // strcmp compares the text, not the pointer, so any "memo" type gets a CDATA section and every
    // other type gets plain text.
    Elemento(Padre, "property", Nome, Tipo, Valore, std::strcmp(Tipo, "memo") == 0);
}

void PropStr(TKoXmlNode Padre, const char *Nome, const QString &Valore)
{
    Prop(Padre, Nome, "string", Valore);
}

void PropData(TKoXmlNode Padre, const char *Nome, const QString &Data)
{
    Prop(Padre, Nome, "date", DtToStSlash(Data));
}

void PropImporto(TKoXmlNode Padre, const char *Nome, Currency Valore)
{
    Prop(Padre, Nome, "float", CurToStUsaNIR(Valore, 2));
}

void PropBool(TKoXmlNode Padre, const char *Nome, bool Valore)
{
    Prop(Padre, Nome, "boolean", BoolToStNIR(Valore));
}

// The reference carried by a document: its text decides where the document goes.
void Riferimento(TKoXmlNode Padre, const char *Nome, const QString &Valore)
{
    // The element is named after the reference and also carries it as its "name" attribute, e.g. a
    // "refparte" element with name "refparte" and type "string".
    Elemento(Padre, Nome, Nome, "string", Valore);
}

// Quantities of an immovable good: the shortest decimal form, empty for zero.
QString TestoQuantita(Currency C) { return CurToStNIR(C); }

QString CodiceA(const TArCodDes &Tabella, int Indice)
{
    // An index outside the table, including -1 for nothing chosen, gives the empty text, which
    // Elemento then writes as an element with no text.
    return Indice >= 0 && Indice < Tabella.size() ? Tabella[Indice].Codice : QString();
}

// The code of a party, or the empty text when the list does not hold it: the
// references of goods and rights then match no party and are written nowhere.
QString CodiceSeEsiste(const TArNIRParte &Lista, const QString &Id)
{
    // An empty id is not looked up; a negative index from the lookup means the list does not hold
    // the party. The numeric Codice becomes its decimal text, e.g. 2 gives "2".
    const int i = Id.isEmpty() ? -1 : IndexOfArNIRParte(Lista, Id);
    return i >= 0 ? QString::number(Lista[i].Codice) : QString();
}

QString PosizioneBeneImmobile(const TNotaNIR &Nota, const QString &IdBene)
{
    // The position is one-based, so the good at index 0 gives "1", the same number BeneImmobileLow
    // writes as its docid and "numero".
    const int i = IdBene.isEmpty() ? -1 : IndexOfArBeniImmobili(IdBene, Nota);
    return i >= 0 ? QString::number(i + 1) : QString();
}

QString CodiceProprietarioMobile(const TNotaNIR &Nota, int Pos)
{
    // The owner is looked up among the debtors (ArEsecutati). Pos must be a valid index of
    // ArBeniMobil; TContesto and GetBeneMobileXML keep it in range.
    return CodiceSeEsiste(Nota.ArEsecutati, Nota.ArBeniMobil[Pos].IdParte);
}

// ---------------------------------------------------------------- one item of each list

TKoXmlNode TitoloLow(TKoXmlNode Padre, const TNotaNIR &Nota, int Pos)
{
    const TArTitoliEle &T = Nota.ArTitoli[Pos];
    // Titles are numbered by list position: the title at index 0 gets docid "1".
    TKoXmlNode D = Documento(Padre, QStringLiteral("titoli"), QString::number(Pos + 1));
    PropStr(D, "tipotitolo", CodiceA(gNIRArTipiTitolo, T.IdxTipoTitolo));
    PropStr(D, "refcreditore", GetCodArNIRParte(Nota.ArAttori, T.IdCreditore));
    PropStr(D, "descrizione", T.Descrizione);
    return D;
}

// With ConRiferimento the owner's code travels in "refparte"; in the note it is
// written only when empty, since the owner is told by the rights of its party.
TKoXmlNode BeneMobileLow(TKoXmlNode Padre, const TNotaNIR &Nota, int Pos, const QString &Proprietario,
                         bool ConRiferimento)
{
    const TArBeniMobilEle &B = Nota.ArBeniMobil[Pos];
    TKoXmlNode D = Documento(Padre, QStringLiteral("beni"), QString::number(Pos + 1));
    // Owner code "2" in the note: no "refparte" is written. With no owner, an empty "refparte"
    // element is written. For a page's own document (ConRiferimento) the element is always
    // written.
    if (ConRiferimento || Proprietario.isEmpty()) Riferimento(D, "refparte", Proprietario);
    PropStr(D, "tipoclasse", CodiceA(gNIRArTipiBene_IMM, B.IdxTipoBene));
    PropStr(D, "descrizione", B.Descrizione);
    PropStr(D, "indirizzo", B.Indirizzo);
    PropImporto(D, "valore", B.Valore);
    return D;
}

TKoXmlNode BeneImmobileLow(TKoXmlNode Padre, const TNotaNIR &Nota, int Pos)
{
    const TArBeniImmobilEle &B = Nota.ArBeniImmobil[Pos];
    TKoXmlNode D = Documento(Padre, QStringLiteral("beni"), QString::number(Pos + 1));
    // "numero" equals the docid, Pos + 1, which is what rights and cadastral entries carry in
    // "refbene".
    Prop(D, "numero", "integer", QString::number(Pos + 1));
    PropStr(D, "indirizzo", B.Indirizzo);
    PropStr(D, "numerocivico", B.NumeroCivico);
    PropStr(D, "comune", B.Comune);
    PropStr(D, "edificio", B.Edificio);
    PropStr(D, "scala", B.Scala);
    PropStr(D, "interno", B.Interno);
    PropStr(D, "piano", B.Piano);
    PropStr(D, "descrizione", B.Descrizione);
    PropStr(D, "tipocatasto", ElementoA(CodTipoCatasto, B.IdxTipoCatasto));
    PropBool(D, "classato", B.Classato);
    // The same IdxTipoClasse picks from a different table depending on Classato, so changing
    // Classato changes the code written for an unchanged index.
    PropStr(D, "tipoclasse", CodiceA(B.Classato ? gNIRArTipiBene_IMC : gNIRArTipiBene_IMN, B.IdxTipoClasse));
    PropStr(D, "tipodenuncia", ElementoA(CodTipoDenuncia, B.IdxTipoDenuncia));
    PropStr(D, "numerodenuncia", B.NumeroDenuncia);
    Prop(D, "annodenuncia", "integer", B.AnnoDenuncia);
    PropData(D, "datadenuncia", B.DataDenuncia);
    PropStr(D, "tipoarea", ElementoA(CodTipoArea, B.IdxTipoArea));
    // A zero quantity gives the empty text, so "area", "numerovani" and "metricubi" then have no
    // text.
    Prop(D, "area", "float", TestoQuantita(B.Area));
    Prop(D, "numerovani", "float", TestoQuantita(B.NumeroVani));
    Prop(D, "metricubi", "float", TestoQuantita(B.MetriCubi));
    // The court's reader takes a plain decimal number: no thousands point, a decimal point.
    QString Unita = B.UnitaNegoziale;
    // "1.234,5" becomes "1234.5". The dots must go before the comma is replaced; the other order
    // would also delete the decimal point just made.
    Unita.remove(u'.').replace(u',', u'.');
    PropStr(D, "unitanegoziale", Unita);
    return D;
}

TKoXmlNode DatoCatastaleLow(TKoXmlNode Padre, const TNotaNIR &Nota, int Pos, const QString &Docid)
{
    const TArCatastoEle &C = Nota.ArCatasto[Pos];
    // In the note the caller numbers entries within their good ("1", "2", ...); for the holding
    // place the docid is empty.
    TKoXmlNode D = Documento(Padre, QStringLiteral("datibene"), Docid);
    PropStr(D, "sezione", C.Sezione);
    PropStr(D, "foglio", C.Foglio);
    PropStr(D, "particella", C.Particella);
    PropStr(D, "subparticella", C.SubParticella);
    PropStr(D, "subalterno", C.Subalterno);
    PropStr(D, "subalterno2", C.Subalterno2);
    PropStr(D, "graffatocon", C.GraffatoCon);
    return D;
}

// Shared by the rights over immovables and by the ownership of movables, so both write the same
// four properties in the same order.
void ProprietaDiritto(TKoXmlNode D, const QString &RefBene, const QString &TipoDiritto,
                      const QString &Frazione, const QString &Totale)
{
    PropStr(D, "refbene", RefBene);
    PropStr(D, "tipodiritto", TipoDiritto);
    Prop(D, "frazione", "integer", Frazione);
    Prop(D, "totalefrazioni", "integer", Totale);
}

TKoXmlNode DirittoLow(TKoXmlNode Padre, const TNotaNIR &Nota, int Pos, const QString &Docid,
                      const QString &RefBene)
{
    const TArDirittiEle &R = Nota.ArDiritti[Pos];
    TKoXmlNode D = Documento(Padre, QStringLiteral("diritti"), Docid);
    ProprietaDiritto(D, RefBene, CodiceA(gNIRArTipiDiritto, R.IdxTipoDiritto), R.Frazione, R.TotaleFrazioni);
    return D;
}

// ---------------------------------------------------------------- what the note holds

// The values of one note, taken once from the pages' records (or from the note for
// a page that the run did not create), and the links between its lists worked out
// once rather than for every party and every good.
struct TContesto {
    // Both references are held, so a TContesto must not outlive the note and the pages it was
    // built from; DocumentoSIEC keeps it local.
    const TNotaNIR &Nota;
    const TRecordNota &Pagine;
    // The payment dates come from the page record when the run has that page, otherwise they are
    // rebuilt from the note.
    TRecordDateVersamento Date;
    QString Oggetto;
    // Each list flag is true only when the subject admits the list, its page is in the run and the
    // list has entries. Catasto only tests the page, because cadastral entries are written inside
    // the immovables loop.
    bool Titoli = false;
    bool BeniMobili = false;
    bool BeniImmobili = false;
    bool Catasto = false;
    bool Diritti = false;
    QList<int> BeneDelCatasto;     // position of the good of each cadastral entry, -1 none
    QStringList BeneDelDiritto;    // position + 1 of the good of each right, or empty
    QStringList ParteDelDiritto;   // the code of the right's debtor, or empty
    QStringList ParteDelMobile;    // the code of the good's owner, or empty

    TContesto(const TNotaNIR &No, const TRecordNota &P)
        : Nota(No), Pagine(P), Date(P.DateVersamento ? *P.DateVersamento : RecordDateVersamentoDaModello(No)),
          Oggetto(No.CodOggetto)
    {
        const TRecordEsecuzioni &E = P.Esecuzioni;
        const bool Mobili = IsOggMobiliare(Oggetto);
        Titoli = IsOggEspropriazione(Oggetto) && E.Titoli && !No.ArTitoli.isEmpty();
        BeniMobili = Mobili && E.BeniMobil && !No.ArBeniMobil.isEmpty();
        BeniImmobili = IsOggImmobiliare(Oggetto) && E.BeniImmobil && !No.ArBeniImmobil.isEmpty();
        Catasto = E.Catasto.has_value();
        Diritti = IsOggImmobiliare(Oggetto) && E.Diritti && !No.ArDiritti.isEmpty();
        // This runs in the constructor, and DocumentoSIEC builds the context before creating the
        // document, so anything it raises comes before any element exists.
        ControllaPartiDelleVoci({Titoli, BeniMobili, Diritti}, No.ArAttori, No.ArEsecutati, No.ArControparti,
                                No);

        QHash<QString, int> PosBene;
        // The goods are walked backwards so that insert, which replaces, leaves the earliest
        // position for a repeated id: ids A, B, A map A to 0.
        for (int i = int(No.ArBeniImmobil.size()) - 1; i >= 0; --i)
            PosBene.insert(No.ArBeniImmobil[i].IdBene, i);
        const auto Posizione = [&PosBene](const QString &Id) {
            // An empty id maps to -1 without a lookup, and an id that no good has also maps to -1.
            return Id.isEmpty() ? -1 : PosBene.value(Id, -1);
        };
        // BeneDelCatasto runs parallel to ArCatasto: entry k refers to the good at position
        // BeneDelCatasto[k].
        for (const TArCatastoEle &C : No.ArCatasto)
            BeneDelCatasto.append(Posizione(C.IdBene));
        for (const TArDirittiEle &R : No.ArDiritti) {
            const int Pos = Posizione(R.IdBene);
            // A right on the good at index 2 stores "3"; a right on no known good stores the empty
            // text.
            BeneDelDiritto.append(Pos >= 0 ? QString::number(Pos + 1) : QString());
            // The debtor of a right is looked up among ArControparti; DirittiBeniImmobili compares
            // its code with each debtor's code.
            ParteDelDiritto.append(CodiceSeEsiste(No.ArControparti, R.IdParte));
        }
        // ParteDelMobile runs parallel to ArBeniMobil and holds each good's owner code taken from
        // the debtors.
        for (int i = 0; i < No.ArBeniMobil.size(); ++i)
            ParteDelMobile.append(CodiceProprietarioMobile(No, i));
    }
};

// ---------------------------------------------------------------- lawyers

TKoXmlNode AvvocatoEsec(TKoXmlNode Padre, const TDatiAvvocato &A, const QString &Docid)
{
    // The caller passes the one-based position as Docid, the number that LinkAvvocato writes in
    // "refavvocato".
    TKoXmlNode D = Documento(Padre, QStringLiteral("avvocati"), Docid);
    PropStr(D, "cognome", A.Cognome);
    PropStr(D, "nome", A.Nome);
    PropStr(D, "numerotessera", A.TesseraNumero);
    PropStr(D, "codicefiscale", A.CodiceFiscale);
    return D;
}

void DomicilioAvvocatoEsec(TKoXmlNode Padre, const TDatiAvvocato &A)
{
    // The single address document has docid "1", which is what the first lawyer's link refers to
    // in "refindirizzo".
    TKoXmlNode D = Documento(Gruppo(Padre, QStringLiteral("indirizzi")), QStringLiteral("indirizzi"),
                             QStringLiteral("1"));
    PropStr(D, "indirizzo", A.Recapito.Indirizzo);
    PropStr(D, "cap", A.Recapito.Cap);
    PropStr(D, "city", A.Recapito.Comune);
    PropStr(D, "provincia", A.Recapito.Provincia);
}

// The lawyer of the note with the address of domicile, then the others. A note
// without lawyers gets an empty group rather than a lawyer made up of nothing.
void AvvocatiEsec(TKoXmlNode Padre, const TArDatiAvvocato &Avvocati)
{
    // The group is written even for an empty list.
    TKoXmlNode G = Gruppo(Padre, QStringLiteral("avvocati"));
    for (int i = 0; i < Avvocati.size(); ++i) {
        TKoXmlNode D = AvvocatoEsec(G, Avvocati[i], QString::number(i + 1));
        // Only the first lawyer gets the address of domicile.
        if (i == 0) DomicilioAvvocatoEsec(D, Avvocati[0]);
    }
}

void LinkAvvocato(TKoXmlNode Padre, const QString &Classe, int Pos)
{
    // The link at position i gets docid and "refavvocato" both i + 1, so it points at the lawyer
    // document with that docid.
    const QString N = QString::number(Pos + 1);
    TKoXmlNode D = Documento(Padre, Classe, N);
    PropStr(D, "refavvocato", N);
    // Only the first link names address "1", since only the first lawyer has an address written.
    PropStr(D, "refindirizzo", Pos == 0 ? QStringLiteral("1") : QString());
    // "domiciliato" is always written false.
    PropBool(D, "domiciliato", false);
}

// The links of a party to the lawyers: the first of the group's own class, the
// others always of class "linkavvocati". Nothing when the note has no lawyer.
void LinkAvvocati(TKoXmlNode Padre, const TArDatiAvvocato &Avvocati, const QString &Classe)
{
    // Unlike AvvocatiEsec, no group is made at all when there are no lawyers.
    if (Avvocati.isEmpty()) return;
    TKoXmlNode G = Gruppo(Padre, Classe);
    // Callers pass "linkavvocati", or "linkavvocatideb" for the insolvency debtor; only the first
    // link takes that class.
    LinkAvvocato(G, Classe, 0);
    for (int i = 1; i < Avvocati.size(); ++i)
        LinkAvvocato(G, QStringLiteral("linkavvocati"), i);
}

// ---------------------------------------------------------------- parties

// A party's document; nothing when its surname or company name is empty. With
// ConRiferimento a debtor or third party keeps its own code in "refparte".
TKoXmlNode ParteEsec(TKoXmlNode Padre, TTipoParteNIR Tipo, const TValoriParte &P, const QString &Codice,
                     bool ConRiferimento)
{
    // Only an empty surname is tested, not a blank one. The null node returned here is what
    // callers test before adding links or rights.
    if (P.Cognome.isEmpty()) return {};
    TKoXmlNode D = Documento(Padre, QStringLiteral("parti"), Codice);
    PropStr(D, "cognome", P.Cognome);
    PropStr(D, "nome", P.Nome);
    PropStr(D, "luogonascita", P.LuogoNascita);
    PropData(D, "datanascita", P.DataNascita);
    PropStr(D, "indirizzo", P.Indirizzo);
    PropStr(D, "city", P.Comune);
    PropStr(D, "provincia", P.Provincia.trimmed());
    PropStr(D, "codicefiscale", P.CodiceFiscale);
    PropStr(D, "naturaparte", P.CodNatura);
    PropStr(D, "tipoparte", TestoCodice(Tipo));
    // The party's own code goes in "refparte" only for debtors and third parties, and only when
    // asked. DebitoreEsec never asks; TerzoEsec asks except for movables at a third party.
    if (ConRiferimento && (Tipo == tpConvenuto || Tipo == tpTerzoPignorato))
        Riferimento(D, "refparte", Codice);
    return D;
}

// The rights of a debtor over the immovables, numbered within the debtor; the
// group only when the debtor holds one.
void DirittiBeniImmobili(const TContesto &C, TKoXmlNode Parte, const QString &Codice)
{
    // Without the rights list in this run, no debtor gets a rights group.
    if (!C.Diritti) return;
    TKoXmlNode G;
    int N = 0;
    for (int i = 0; i < C.Nota.ArDiritti.size(); ++i) {
        // The empty test keeps rights whose debtor was not found out, even when Codice itself is
        // empty.
        if (C.ParteDelDiritto[i].isEmpty() || C.ParteDelDiritto[i] != Codice) continue;
        // The group is made on the first matching right, so a debtor without rights has no group.
        if (!G) G = Gruppo(Parte, QStringLiteral("diritti"));
        // Rights are numbered within each debtor: the two rights of one debtor get docids "1" and
        // "2", whatever their positions in ArDiritti.
        DirittoLow(G, C.Nota, i, QString::number(++N), C.BeneDelDiritto[i]);
    }
}

// The owner of a movable good is told as a full ownership of the good.
void DirittiBeniMobili(const TContesto &C, TKoXmlNode Parte, const QString &Codice)
{
    // Without the movables list in this run, nothing is written.
    if (!C.BeniMobili) return;
    TKoXmlNode G;
    for (int i = 0; i < C.Nota.ArBeniMobil.size(); ++i) {
        if (C.ParteDelMobile[i].isEmpty() || C.ParteDelMobile[i] != Codice) continue;
        if (!G) G = Gruppo(Parte, QStringLiteral("diritti"));
        // Unlike immovable rights, the number is the good's position + 1: the owned good at index
        // 2 gives docid "3" and refbene "3".
        const QString N = QString::number(i + 1);
        // Right type "1", fraction 1 of a total of 1.
        ProprietaDiritto(Documento(G, QStringLiteral("diritti"), N), N, QStringLiteral("1"),
                         QStringLiteral("1"), QStringLiteral("1"));
    }
}

// A party of the page's record when the run has that page, else the note's.
const TValoriParte &ParteDaPagina(const std::optional<TRecordParte> &Pagina, const TValoriParte &Modello)
{
    // The returned reference aliases one of the arguments, so it lives only as long as they do.
    return Pagina ? Pagina->Parte : Modello;
}

void DebitoreEsec(const TContesto &C, TKoXmlNode Gr, const TValoriParte &P, const QString &IdParte,
                  bool Principale)
{
    // A debtor without an id is skipped entirely.
    if (IdParte.isEmpty()) return;
    const QString Codice = GetCodArNIRParte(C.Nota.ArControparti, IdParte);
    TKoXmlNode D = ParteEsec(Gr, tpConvenuto, P, Codice, false);
    // A debtor with no surname gets no document, and so no lawyer links or rights either.
    if (!D) return;
    // Lawyers are linked to the main debtor only when the note's party is the defendant; PartiEsec
    // links them to the main creditor when it is the plaintiff.
    if (Principale && C.Nota.CodTipoParte == TTipoParteCitazione::Convenuto)
        LinkAvvocati(D, C.Nota.ArAvvocati, QStringLiteral("linkavvocati"));
    // Rights over immovables are written for the immovables subject, movable ownership for
    // movables at the debtor, and for other subjects neither.
    if (C.Oggetto == sOggImmobili)
        DirittiBeniImmobili(C, D, Codice);
    else if (C.Oggetto == sOggMobiliDebitore)
        DirittiBeniMobili(C, D, Codice);
}

void TerzoEsec(const TContesto &C, TKoXmlNode Gr, const TValoriParte &P, const QString &IdParte)
{
    // The code comes from ArTerziPignorati; with movables at a third party, the goods are matched
    // against it through ParteDelMobile.
    const QString Codice = GetCodArNIRParte(C.Nota.ArTerziPignorati, IdParte);
    const bool Mobili = C.Oggetto == sOggMobiliTerzo;
    TKoXmlNode D = ParteEsec(Gr, tpTerzoPignorato, P, Codice, !Mobili);
    if (D && Mobili) DirittiBeniMobili(C, D, Codice);
}

void PartiEsec(TKoXmlNode Radice, const TContesto &C)
{
    const TNotaNIR &N = C.Nota;
    const TRecordNota &Pag = C.Pagine;
    // All parties share one group, in this order: creditors, debtors, custodians, garnished third
    // parties.
    TKoXmlNode Gr = Gruppo(Radice, QStringLiteral("parti"));

    // Creditors: the main one is always "1".
    TKoXmlNode D = ParteEsec(Gr, tpAttore, ParteDaPagina(Pag.Attore, N.AttorePrinc), QStringLiteral("1"),
                             false);
    // With a note on the plaintiff's side, the lawyers' links go on the main creditor.
    if (D && N.CodTipoParte == TTipoParteCitazione::Attore)
        LinkAvvocati(D, N.ArAvvocati, QStringLiteral("linkavvocati"));
    // The other creditors come from the note, not from a page, and never get lawyer links.
    for (const TValoriParte &P : N.ArAltriAttori)
        ParteEsec(Gr, tpAttore, P, GetCodArNIRParte(N.ArAttori, P.IdParte), false);

    // Debtors.
    DebitoreEsec(C, Gr, ParteDaPagina(Pag.Convenuto, N.ConvenutoPrinc), N.ConvenutoPrinc.IdParte, true);
    // The other debtors pass Principale false, so they can get rights but not lawyer links.
    for (const TValoriParte &P : N.ArAltriConvenuti)
        DebitoreEsec(C, Gr, P, P.IdParte, false);

    // Custodians.
    if (!N.CustodePrinc.IdParte.isEmpty())
        ParteEsec(Gr, tpCustode, ParteDaPagina(Pag.Custode, N.CustodePrinc),
                  GetCodArNIRParte(N.ArCustodi, N.CustodePrinc.IdParte), false);
    // The main custodian is written only when it has an id; the others are written as they come.
    for (const TValoriParte &P : N.ArAltriCustodi)
        ParteEsec(Gr, tpCustode, P, GetCodArNIRParte(N.ArCustodi, P.IdParte), false);

    // Garnished third parties.
    if (!N.TerzoPignoratoPrinc.IdParte.isEmpty())
        TerzoEsec(C, Gr, ParteDaPagina(Pag.TerzoPignorato, N.TerzoPignoratoPrinc),
                  N.TerzoPignoratoPrinc.IdParte);
    // The other third parties get the same treatment as the main one, including movable ownership.
    for (const TValoriParte &P : N.ArAltriTerziPignorati)
        TerzoEsec(C, Gr, P, P.IdParte);
}

// ---------------------------------------------------------------- goods and titles

void TitoliEsec(TKoXmlNode Radice, const TNotaNIR &Nota)
{
    // The group is written whenever this is called; DocumentoSIEC calls it only when C.Titoli is
    // true.
    TKoXmlNode G = Gruppo(Radice, QStringLiteral("titoli"));
    for (int i = 0; i < Nota.ArTitoli.size(); ++i)
        TitoloLow(G, Nota, i);
}

void BeniMobiliEsec(TKoXmlNode Radice, const TContesto &C)
{
    TKoXmlNode G = Gruppo(Radice, QStringLiteral("beni"));
    // The note's own form: "refparte" appears only for goods without an owner.
    for (int i = 0; i < C.Nota.ArBeniMobil.size(); ++i)
        BeneMobileLow(G, C.Nota, i, C.ParteDelMobile[i], false);
}

void BeniImmobiliEsec(TKoXmlNode Radice, const TContesto &C)
{
    TKoXmlNode G = Gruppo(Radice, QStringLiteral("beni"));
    for (int i = 0; i < C.Nota.ArBeniImmobil.size(); ++i) {
        TKoXmlNode D = BeneImmobileLow(G, C.Nota, i);
        // Without the cadastre page, immovables carry no "datibene" group.
        if (!C.Catasto) continue;
        // Every good has its group, also when no entry belongs to it.
        TKoXmlNode Dati = Gruppo(D, QStringLiteral("datibene"));
        // Entries are numbered within their good. Every good scans all entries, so the cost grows
        // as goods times entries.
        int N = 0;
        for (int k = 0; k < C.Nota.ArCatasto.size(); ++k)
            if (C.BeneDelCatasto[k] == i) DatoCatastaleLow(Dati, C.Nota, k, QString::number(++N));
    }
}

// ---------------------------------------------------------------- the two trees

TKoXMLDocumentPtr DocumentoSIEC(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    // The context, with its party checks, is built before the document is created.
    const TContesto C(Nota, Pagine);
    TKoXMLDocumentPtr Doc = CreateDocumentNIR(QStringLiteral("document"));
    TKoXmlNode R = Doc->DocumentElement();
    // The root is the "params" document with docid "1", and every group hangs under it.
    Attributo(R, "class", QStringLiteral("params"));
    Attributo(R, "docid", QStringLiteral("1"));

    // The case value comes from the introductory page's record when the run has it, otherwise from
    // the note.
    PropImporto(R, "valorecausa",
                Pagine.AttoIntroduttivo ? Pagine.AttoIntroduttivo->Valore : Nota.ValoreControversia);
    PropStr(R, "ufficio", Nota.CodUfficio);
    PropStr(R, "codiceoggetto", C.Oggetto);

    const TDatePrecetto &P = C.Date.DatePrecetto;
    PropData(R, "datanotificaprecetto", P.DataNotificaPrecetto);
    if (IsOggEspropriazione(C.Oggetto)) {
        PropImporto(R, "importoprecetto", P.ImportoPrecetto);
        PropStr(R, "numeropignoramento", P.NumeroPignoramento);
        // Movables at the debtor send the execution date of the seizure here; the other
        // enforcement subjects send its notification date.
        PropData(R, "datanotificapignoramento",
                 C.Oggetto == sOggMobiliDebitore ? P.DataEsecuzionePignoramento : P.DataNotificaPignoramento);
        if (C.Oggetto == sOggMobiliTerzo)
            PropData(R, "datanotificapignoramentoterzo", P.DataNotificaPignoramentoTerzo);
    } else if (IsOggPreavvisoSfratto(C.Oggetto)) {
        PropData(R, "datanotificapreavviso", P.DataNotificaPreavviso);
    }
    // These properties are always present but fixed: no number and no year, "manuale" false, null
    // dates and an empty memo with no CDATA.
    Prop(R, "numero", "integer", QString());
    Prop(R, "anno", "integer", QString());
    PropBool(R, "manuale", false);
    PropData(R, "dataiscrizione", DataNulla);
    PropData(R, "datanotificatitolo", DataNulla);
    Prop(R, "note", "memo", QString());
    // Movables at the debtor carry no court fee properties.
    if (C.Oggetto != sOggMobiliDebitore) {
        const bool Esente = C.Date.ContribUni.Tipo == cuEsente;
        PropBool(R, "esentecontributounificato", Esente);
        // An exempt note sends a zero amount whatever amount is stored.
        PropImporto(R, "importocontributounificato", Esente ? Currency() : C.Date.ContribUni.Importo);
    }

    // The groups follow in a fixed order: parties, lawyers, titles, movables, immovables.
    PartiEsec(R, C);
    AvvocatiEsec(R, Nota.ArAvvocati);
    if (C.Titoli) TitoliEsec(R, Nota);
    if (C.BeniMobili) BeniMobiliEsec(R, C);
    if (C.BeniImmobili) BeniImmobiliEsec(R, C);
    return Doc;
}

// The counter of the insolvency documents: read, then incremented.
QString GetNewId_APC(int &Contatore) { return QString::number(Contatore++); }

void CreditoreAPC(TKoXmlNode D, const TCreditoreAPC &Cr, const std::optional<TRecordCreditoreAPC> &Pagina)
{
    PropStr(D, "cognome", Cr.Cognome);
    PropStr(D, "nome", Cr.Nome);
    PropStr(D, "luogonascita", Cr.LuogoNascita);
    PropData(D, "datanascita", Cr.DataNascita);
    PropStr(D, "indirizzo", Cr.Indirizzo);
    PropStr(D, "city", Cr.Comune);
    PropStr(D, "provincia", Cr.Provincia.trimmed());
    PropStr(D, "codicefiscale", Cr.CodiceFiscale);
    PropStr(D, "idtipocred", Pagina ? GetCodTipoCreditoreAPC(*Pagina) : QString());
}

void DebitoreAPC(TKoXmlNode D, const TDebitoreAPC &De, const TRecordDebitoreAPC &Pagina)
{
    if (DebitoreAPCSocietario(Pagina)) {
        PropStr(D, "formasocietaria", ElementoA(CodRagioneSociale, Pagina.IdxRagioneSociale));
        PropStr(D, "formasocietariadesc", ElementoA(DesRagioneSociale, Pagina.IdxRagioneSociale));
    } else {
        PropStr(D, "formasocietaria", ElementoA(CodTipoImpresa, Pagina.IdxTipoImpresa));
        PropStr(D, "formasocietariadesc", ElementoA(DesTipoImpresa, Pagina.IdxTipoImpresa));
        PropStr(D, "nome", De.Nome);
        PropStr(D, "cognome", De.Cognome);
    }
    PropStr(D, "ragionesociale", De.Denominazione);
    PropStr(D, "codicefiscaledeb", De.CodiceFiscale);
    PropStr(D, "partitaiva", De.PartitaIVA);
}

TKoXMLDocumentPtr DocumentoAPC(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    TKoXMLDocumentPtr Doc = CreateDocumentNIR(QStringLiteral("document"));
    TKoXmlNode R = Doc->DocumentElement();
    Attributo(R, "class", QStringLiteral("params"));
    const TRecordEsecuzioni &E = Pagine.Esecuzioni;
    // Without the proceedings page, the document is only the root with its class: no docid and no
    // properties.
    if (!E.DatiConcorsuali) return Doc;
    const TRecordDatiConcorsuali &Conc = *E.DatiConcorsuali;
    // Ids start at "0" and follow creation order: the parties document gets "0" and the debtor
    // "1", or "0" when no parties document is written.
    int Contatore = 0;

    PropBool(R, "manuale", false);
    PropImporto(R, "valore", Nota.ValoreControversia);
    PropStr(R, "tipoapertura", TestoCodice(Nota.TipoApertura));
    PropStr(R, "tipoiscrizione", ElementoA(CodTipoIscrizione, Conc.IdxTipoIscrizione));
    // Unlike the SIEC note, the amount below is written even when the fee is exempt.
    PropBool(R, "esente", IsContribUniEsente(Conc.ContribUni.Tipo));
    PropImporto(R, "importocf", Conc.ContribUni.Importo);

    bool ConParti = false;
    // The parties document exists only for the first registration type and an opening that is not
    // the debtor's. Only a creditor's opening fills in creditor data; other openings get a
    // document holding just the lawyer links.
    if (Conc.IdxTipoIscrizione == 0 && Nota.TipoApertura != TTipoApertura::Debitore) {
        ConParti = true;
        TKoXmlNode D = Documento(Gruppo(R, QStringLiteral("parti")), QStringLiteral("parti"),
                                 GetNewId_APC(Contatore));
        if (Nota.TipoApertura == TTipoApertura::Creditore) CreditoreAPC(D, Nota.CreditoreAPC, E.CreditoreAPC);
        LinkAvvocati(D, Nota.ArAvvocati, QStringLiteral("linkavvocati"));
    }
    if (E.DebitoreAPC) {
        TKoXmlNode D = Documento(Gruppo(R, QStringLiteral("debitore")), QStringLiteral("debitore"),
                                 GetNewId_APC(Contatore));
        DebitoreAPC(D, Nota.DebitoreAPC, *E.DebitoreAPC);
        // The lawyers are linked to the debtor, with class "linkavvocatideb", only when no parties
        // document took them.
        if (!ConParti) LinkAvvocati(D, Nota.ArAvvocati, QStringLiteral("linkavvocatideb"));
    }
    // The lawyers group comes last, after parties and debtor.
    AvvocatiEsec(R, Nota.ArAvvocati);
    return Doc;
}

}   // namespace

TKoXMLDocumentPtr GetDocumentXMLEsecuzioni(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    // The register is chosen by the note's system: APC notes get the insolvency tree and every
    // other note gets the enforcement tree.
    if (IsAPC(Nota.Sistema)) return DocumentoAPC(Nota, Pagine);
    return DocumentoSIEC(Nota, Pagine);
}

// The pages' own documents wait in the layer's holding place until they are appended.

TKoXmlNode GetTitoloXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota)
{
    // A position outside the list, negative included, gives a null node and writes nothing.
    if (Posizione < 0 || Posizione >= Nota.ArTitoli.size()) return {};
    // Parcheggio is the holding place, so the document is made without being placed in the tree.
    return TitoloLow(Doc.Parcheggio(), Nota, Posizione);
}

TKoXmlNode GetBeneMobileXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota)
{
    if (Posizione < 0 || Posizione >= Nota.ArBeniMobil.size()) return {};
    // ConRiferimento true: the page's document always carries "refparte", empty when the good has
    // no owner among the debtors.
    return BeneMobileLow(Doc.Parcheggio(), Nota, Posizione, CodiceProprietarioMobile(Nota, Posizione), true);
}

TKoXmlNode GetBeneImmobileXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota)
{
    if (Posizione < 0 || Posizione >= Nota.ArBeniImmobil.size()) return {};
    return BeneImmobileLow(Doc.Parcheggio(), Nota, Posizione);
}

TKoXmlNode GetDatoCatastaleXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota)
{
    if (Posizione < 0 || Posizione >= Nota.ArCatasto.size()) return {};
    // Empty docid. "refbene" is appended after the properties and is empty when the entry names no
    // good or one not in the list.
    TKoXmlNode D = DatoCatastaleLow(Doc.Parcheggio(), Nota, Posizione, QString());
    Riferimento(D, "refbene", PosizioneBeneImmobile(Nota, Nota.ArCatasto[Posizione].IdBene));
    return D;
}

TKoXmlNode GetDirittoXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota)
{
    if (Posizione < 0 || Posizione >= Nota.ArDiritti.size()) return {};
    TKoXmlNode D = DirittoLow(Doc.Parcheggio(), Nota, Posizione, QString(),
                              PosizioneBeneImmobile(Nota, Nota.ArDiritti[Posizione].IdBene));
    // The right's debtor is looked up among ArControparti and appended after "refbene"; the code
    // is empty when the debtor is not there.
    Riferimento(D, "refparte", CodiceSeEsiste(Nota.ArControparti, Nota.ArDiritti[Posizione].IdParte));
    return D;
}
