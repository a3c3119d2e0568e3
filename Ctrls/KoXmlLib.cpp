/*
 * Wraps pugixml in a small DOM-style API: making documents and elements, setting values and
 * attributes, writing the document as bytes in UTF-8, ISO-8859-1 or Windows-1252, and parsing and
 * querying it. An element made by CreateElement waits under a hidden holder element until
 * Node_AppendChild moves it into place, and the writer and the queries skip that holder.
 * WriteXmlToString drives TScrittoreXml through ScriviNodo, which puts one node on each line with
 * two blanks per level but keeps an element holding text on a single line. TScrittoreXml fills a
 * growing QByteArray and converts UTF-8 to a single-byte encoding as it goes, throwing EKoError on
 * a character that encoding lacks. ReadXmlFromString rejects NUL bytes and DOCTYPE, and rewrites a
 * Windows-1252 text to UTF-8 before parsing.
 */
#include "KoXmlLib.h"

#include <QObject>
#include <QMetaType>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// pugixml keeps no node outside a tree: an element made but not yet appended waits
// under this document child, whose name no parsed document can hold.
constexpr const char *NomeParcheggio = "#parcheggio";

// No parsed name starts with "#": most names are told apart by their first letter.
bool NomeDelParcheggio(const char *Nome) { return Nome[0] == '#' && std::strcmp(Nome, NomeParcheggio) == 0; }

// The node must be an element with exactly the holder's name; the names of other node types are
// never compared.
bool IsParcheggio(const pugi::xml_node &N)
{
    return N.type() == pugi::node_element && NomeDelParcheggio(N.name());
}

// toStdString yields UTF-8, the encoding pugixml is given throughout.
std::string U8(const QString &S) { return S.toStdString(); }

// The value of an attribute or a node from a QString. Most values of a note are
// short and ASCII: they go in from a buffer on the stack, with no allocation.
template <class T> void ImpostaValore(T Dest, const QString &S)
{
    // The fast path takes at most 128 characters; a longer string always goes through the UTF-8
    // conversion.
    constexpr qsizetype Max = 128;
    const qsizetype N = S.size();
    if (N <= Max) {
        char Buf[Max];
        const QChar *U = S.constData();
        qsizetype i = 0;
        // A NUL or a character at or above 0x80 stops the copy, and the whole string then takes
        // the UTF-8 path: for "Città" the copy stops at i = 3, so i != N.
        while (i < N && U[i].unicode() != 0 && U[i].unicode() < 0x80) {
            Buf[i] = char(U[i].unicode());
            ++i;
        }
        if (i == N) {
            // The length is passed, so Buf needs no terminating NUL; an empty string comes here
            // with N = 0.
            Dest.set_value(Buf, std::size_t(N));
            return;
        }
    }
    Dest.set_value(U8(S).c_str());
}
// pugixml hands back UTF-8 text.
QString Q(const char *S) { return QString::fromUtf8(S); }

// Every code unit up to 0x20 counts as blank, control characters included, and an empty string is
// blank.
bool Blank(const QString &S)
{
    for (QChar C : S)
        if (C.unicode() > 0x20) return false;
    return true;
}

// Cuts exactly the code units up to 0x20 from both ends and nothing above them, so a non-breaking
// space stays.
QString TrimBlanks(const QString &S)
{
    int A = 0, B = S.size();
    while (A < B && S[A].unicode() <= 0x20)
        ++A;
    while (B > A && S[B - 1].unicode() <= 0x20)
        --B;
    return S.mid(A, B - A);
}

// ---- the serializer: one node a line, two blanks a level, text on its element's line

QString NomeCarattere(char32_t U)
{
    // toUpper applies to the whole text, so the hex digits come out upper-case, and so does a
    // letter shown in quotes: U+00E9 reads "\"É\" (U+00E9)".
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(QString::fromUcs4(&U, 1))
        .arg(uint(U), 4, 16, QChar(u'0'))
        .toUpper();
}

[[noreturn]] Q_DECL_COLD_FUNCTION void NonRappresentabile(char32_t U, const QString &NomeCodifica)
{
    throw EKoError(QStringLiteral("WriteXmlToString: il carattere %1 non è rappresentabile "
                                  "nella codifica %2")
                       .arg(NomeCarattere(U), NomeCodifica));
}

enum class TCodificaXml { Utf8, Latin1, Win1252 };

// What a byte of the document's text needs on the way out: nothing (copied with its
// run), an entity, or, in a single-byte encoding, the decoding of its UTF-8 sequence.
enum TTrattamento : unsigned char { tCopia, tFine, tEntita, tMultibyte };
enum class TModoTesto { Grezzo, Elemento, Attributo };

struct TTabellaTesto {
    TTrattamento T[256];
};

// Builds one table per mode. A NUL ends the text, and bytes from 0x80 need decoding only for a
// single-byte output. Element text escapes & < > and CR. Attributes also escape the quote, LF and
// tab, which a parser would otherwise turn into blanks. Raw mode escapes nothing.
constexpr TTabellaTesto Tabella(TModoTesto Modo, bool Multibyte)
{
    TTabellaTesto R{};
    for (int c = 0; c < 256; ++c)
        R.T[c] = (c >= 0x80 && Multibyte) ? tMultibyte : tCopia;
    R.T[0] = tFine;
    if (Modo != TModoTesto::Grezzo) R.T['&'] = R.T['<'] = R.T['>'] = R.T['\r'] = tEntita;
    if (Modo == TModoTesto::Attributo) R.T['"'] = R.T['\n'] = R.T['\t'] = tEntita;
    return R;
}

// Indexed as [single-byte output][mode] and built at compile time.
constexpr TTabellaTesto Tabelle[2][3] = {
    {Tabella(TModoTesto::Grezzo, false), Tabella(TModoTesto::Elemento, false),
     Tabella(TModoTesto::Attributo, false)},
    {Tabella(TModoTesto::Grezzo, true), Tabella(TModoTesto::Elemento, true),
     Tabella(TModoTesto::Attributo, true)},
};

// The serialized text is written straight into the result, already in the
// document's encoding: the note is mostly ASCII, copied a run at a time.
class TScrittoreXml {
public:
    TScrittoreXml(TCodificaXml Codifica, const QString &NomeCodifica)
        : Codifica(Codifica), NomeCodifica(NomeCodifica)
    {
        // Latin-1 and Windows-1252 both take row 1, the one that decodes multibyte sequences.
        for (int m = 0; m < 3; ++m)
            Tab[m] = Tabelle[Codifica != TCodificaXml::Utf8][m].T;
        // The buffer starts at 16 KiB: P is the write cursor and Lim the end of the room
        // available.
        R.resize(16 * 1024);
        P = R.data();
        Lim = P + R.size();
    }

    QByteArray Risultato()
    {
        // The buffer is sized beyond what is written, so the unused tail is cut before the bytes
        // are handed over.
        R.truncate(P - R.data());
        return std::move(R);
    }

    void Markup(std::string_view S)
    {
        // Every write asks for room first; Cresci may move the buffer, and it rebases P when it
        // does.
        Spazio(S.size());
        std::memcpy(P, S.data(), S.size());
        P += S.size();
    }
    void Markup(char C)
    {
        Spazio(1);
        *P++ = C;
    }
    void Rientro(int Livello)
    {
        // Two blanks per level, so level 3 writes 6 blanks.
        const std::size_t N = std::size_t(Livello) * 2;
        Spazio(N);
        std::memset(P, ' ', N);
        P += N;
    }

    // A text of the document (a name, a value): entities as Modo wants them, each
    // character in the document's encoding. Copied a block at a time, so that the
    // room left is checked once a block rather than once a byte.
    void Testo(const char *S, TModoTesto Modo)
    {
        constexpr std::size_t Blocco = 64;
        const TTrattamento *const T = Tab[int(Modo)];
        auto Q = reinterpret_cast<const unsigned char *>(S);
        for (;;) {
            // Each round reserves 64 bytes, and the inner loop writes at most that many, so the
            // loop needs no check per byte.
            Spazio(Blocco);
            // A local cursor: a store through P could otherwise be P itself.
            char *D = P;
            const char *const Stop = D + Blocco;
            while (D != Stop && T[*Q] == tCopia)
                *D++ = char(*Q++);
            P = D;
            // A full block met no special byte, so another block is reserved and the copy goes on.
            if (D == Stop) continue;
            if (T[*Q] == tFine) return;
            // An entity or a decoded character is written through Markup, which checks its own
            // room.
            Q = NonCopiato(Q, T[*Q]);
        }
    }

    // "]]>" cannot live inside one section: it is split across two.
    void CData(const char *S)
    {
        Markup("<![CDATA[");
        // For "a]]>b" this writes <![CDATA[a]]]]><![CDATA[>b]]>, which a parser reads back as
        // a]]>b.
        for (const char *F; (F = std::strstr(S, "]]>")); S = F + 3) {
            // The copy gives Testo a NUL-terminated piece that ends before the "]]>".
            Testo(std::string(S, F).c_str(), TModoTesto::Grezzo);
            Markup("]]]]><![CDATA[>");
        }
        Testo(S, TModoTesto::Grezzo);
        Markup("]]>");
    }

private:
    void Spazio(std::size_t N)
    {
        // The buffer grows only when fewer than N bytes remain.
        if (std::size_t(Lim - P) < N) Cresci(N);
    }

    Q_NEVER_INLINE void Cresci(std::size_t N)
    {
        const qsizetype Usati = P - R.data();
        // The buffer at least doubles, or grows to exactly what is needed when that is more: 16384
        // bytes all used with N = 64 gives 32768. The used count is kept because resize may move
        // the data.
        R.resize(std::max<qsizetype>(Usati + qsizetype(N), R.size() * 2));
        P = R.data() + Usati;
        Lim = R.data() + R.size();
    }

    // Only the seven bytes the tables mark as entities reach here, so the default case is the tab.
    static std::string_view Entita(unsigned char C)
    {
        switch (C) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\r': return "&#13;";
        case '\n': return "&#10;";
        default: return "&#9;";
        }
    }

    // An entity, or a character of a single-byte encoding: out of the copying loop.
    Q_NEVER_INLINE const unsigned char *NonCopiato(const unsigned char *Q, TTrattamento T)
    {
        if (T == tEntita) {
            Markup(Entita(*Q));
            return Q + 1;
        }
        return Carattere(Q);
    }

    // One character of the UTF-8 text as a single byte. Our own document holds
    // valid UTF-8, so a sequence is complete; a stray byte reads as itself and is
    // judged like any other.
    const unsigned char *Carattere(const unsigned char *Q)
    {
        // The lead byte gives the length (110xxxxx two bytes, 1110xxxx three, 11110xxx four). "é",
        // C3 A9, decodes to U = (0x03 << 6) | 0x29 = 0xE9, Len = 2.
        const unsigned char B0 = *Q;
        char32_t U = B0;
        int Len = 1;
        if ((B0 & 0xE0) == 0xC0) {
            U = B0 & 0x1F;
            Len = 2;
        } else if ((B0 & 0xF0) == 0xE0) {
            U = B0 & 0x0F;
            Len = 3;
        } else if ((B0 & 0xF8) == 0xF0) {
            U = B0 & 0x07;
            Len = 4;
        }
        for (int k = 1; k < Len; ++k) {
            // The text ends early: the lead byte stands alone.
            if (Q[k] == 0) {
                U = B0;
                Len = 1;
                break;
            }
            U = (U << 6) | (Q[k] & 0x3F);
        }
        // Code points above U+FFFF never fit. Latin-1 keeps U up to 0xFF as the byte itself, and
        // Windows-1252 asks CarattereWin1252. A negative result throws, so "€" (U+20AC) stops a
        // Latin-1 write.
        const int B = U > 0xFFFF                ? -1
            : Codifica == TCodificaXml::Win1252 ? CarattereWin1252(QChar(char16_t(U)))
                                                : (U <= 0xFF ? int(U) : -1);
        // Dropping it would change the note without a word: the user must decide.
        if (B < 0) NonRappresentabile(U, NomeCodifica);
        Markup(char(B));
        return Q + Len;
    }

    TCodificaXml Codifica;
    QString NomeCodifica;
    const TTrattamento *Tab[3];
    QByteArray R;
    char *P = nullptr;
    char *Lim = nullptr;
};

// Declared ahead because ScriviFoglia and ScriviInLinea call each other.
void ScriviInLinea(TScrittoreXml &Out, const pugi::xml_node &N, const char *Nome, const pugi::xml_node &Primo,
                   pugi::xml_node_type TipoPrimo);

void ScriviApertura(TScrittoreXml &Out, const pugi::xml_node &N, const char *Nome)
{
    Out.Markup('<');
    Out.Testo(Nome, TModoTesto::Grezzo);
    // Attributes come out in their stored order; names are written raw and values with the
    // attribute escapes.
    for (pugi::xml_attribute A = N.first_attribute(); A; A = A.next_attribute()) {
        Out.Markup(' ');
        Out.Testo(A.name(), TModoTesto::Grezzo);
        Out.Markup("=\"");
        Out.Testo(A.value(), TModoTesto::Attributo);
        Out.Markup('"');
    }
}

void ScriviChiusura(TScrittoreXml &Out, const char *Nome)
{
    Out.Markup("</");
    Out.Testo(Nome, TModoTesto::Grezzo);
    Out.Markup('>');
}

void ScriviFoglia(TScrittoreXml &Out, const pugi::xml_node &N, pugi::xml_node_type Tipo)
{
    switch (Tipo) {
    // Element text escapes & < > and CR, while the other characters pass through as the encoding
    // allows.
    case pugi::node_pcdata: Out.Testo(N.value(), TModoTesto::Elemento); break;
    case pugi::node_cdata: Out.CData(N.value()); break;
    case pugi::node_comment:
        Out.Markup("<!--");
        Out.Testo(N.value(), TModoTesto::Grezzo);
        Out.Markup("-->");
        break;
    case pugi::node_pi:
        Out.Markup("<?");
        Out.Testo(N.name(), TModoTesto::Grezzo);
        // The blank before the value is written only when the value is non-empty: <?name?> or
        // <?name value?>.
        if (*N.value()) {
            Out.Markup(' ');
            Out.Testo(N.value(), TModoTesto::Grezzo);
        }
        Out.Markup("?>");
        break;
    case pugi::node_doctype:
        Out.Markup("<!DOCTYPE ");
        Out.Testo(N.value(), TModoTesto::Grezzo);
        Out.Markup('>');
        break;
    // An element inside text is written whole on the same line, its children inline as well.
    case pugi::node_element: {
        const pugi::xml_node Primo = N.first_child();
        ScriviInLinea(Out, N, N.name(), Primo, Primo.type());
        break;
    }
    // Declarations and any other types write nothing here; WriteXmlToString writes the declaration
    // itself.
    default: break;
    }
}

void ScriviInLinea(TScrittoreXml &Out, const pugi::xml_node &N, const char *Nome, const pugi::xml_node &Primo,
                   pugi::xml_node_type TipoPrimo)
{
    ScriviApertura(Out, N, Nome);
    // An element with no children closes itself, as in <a x="1"/>.
    if (!Primo) {
        Out.Markup("/>");
        return;
    }
    Out.Markup('>');
    ScriviFoglia(Out, Primo, TipoPrimo);
    for (pugi::xml_node C = Primo.next_sibling(); C; C = C.next_sibling())
        ScriviFoglia(Out, C, C.type());
    ScriviChiusura(Out, Nome);
}

void ScriviNodo(TScrittoreXml &Out, const pugi::xml_node &N, int Livello)
{
    const pugi::xml_node_type Tipo = N.type();
    // The stored declaration is dropped, because WriteXmlToString writes one from Version and
    // Encoding.
    if (Tipo == pugi::node_declaration) return;
    if (Tipo != pugi::node_element) {
        Out.Rientro(Livello);
        ScriviFoglia(Out, N, Tipo);
        Out.Markup('\n');
        return;
    }
    const char *const Nome = N.name();
    // The holder is skipped together with every element still waiting in it.
    if (NomeDelParcheggio(Nome)) return;
    Out.Rientro(Livello);
    const pugi::xml_node Primo = N.first_child();
    const pugi::xml_node_type TipoPrimo = Primo.type();
    const auto DiTesto = [](pugi::xml_node_type T) {
        return T == pugi::node_pcdata || T == pugi::node_cdata;
    };
    // An empty element, or one with any text or CDATA child, is written on one line. Line breaks
    // and indentation would add blanks to its text. So <a>x<b/></a> stays on one line, while
    // <a><b/><c/></a> takes four.
    bool Testo = !Primo || DiTesto(TipoPrimo);
    for (pugi::xml_node C = Primo.next_sibling(); C && !Testo; C = C.next_sibling())
        Testo = DiTesto(C.type());
    if (Testo) {
        // Text is never re-indented: it stays exactly as it was given.
        ScriviInLinea(Out, N, Nome, Primo, TipoPrimo);
        Out.Markup('\n');
        return;
    }
    ScriviApertura(Out, N, Nome);
    Out.Markup(">\n");
    // Element-only content: each child goes on its own line, one level deeper.
    for (pugi::xml_node C = Primo; C; C = C.next_sibling())
        ScriviNodo(Out, C, Livello + 1);
    Out.Rientro(Livello);
    ScriviChiusura(Out, Nome);
    Out.Markup('\n');
}

void SostituisciPrimo(QString &Testo, const QString &Cosa, const QString &Con)
{
    // Only the first match is replaced, and letter case is ignored.
    const int P = int(Testo.indexOf(Cosa, 0, Qt::CaseInsensitive));
    if (P >= 0) Testo.replace(P, Cosa.size(), Con);
}

QString DescrizioneErrore(pugi::xml_parse_status S)
{
    switch (S) {
    case pugi::status_no_document_element: return QStringLiteral("manca l'elemento radice");
    case pugi::status_end_element_mismatch: return QStringLiteral("tag di chiusura non corrispondente");
    case pugi::status_unrecognized_tag: return QStringLiteral("tag non riconosciuto");
    case pugi::status_bad_start_element: return QStringLiteral("tag di apertura malformato");
    case pugi::status_bad_end_element: return QStringLiteral("tag di chiusura malformato");
    case pugi::status_bad_attribute: return QStringLiteral("attributo malformato");
    case pugi::status_bad_cdata: return QStringLiteral("sezione CDATA malformata");
    case pugi::status_bad_comment: return QStringLiteral("commento malformato");
    case pugi::status_bad_pcdata: return QStringLiteral("testo malformato");
    case pugi::status_bad_pi: return QStringLiteral("istruzione di elaborazione malformata");
    case pugi::status_bad_doctype: return QStringLiteral("dichiarazione DOCTYPE malformata");
    default: return QStringLiteral("documento non leggibile");
    }
}

// Walked without recursion: a saved note nested a hundred thousand levels deep
// must not exhaust the stack.
void TestoDiscendenti(const pugi::xml_node &N, std::string &Out)
{
    // Descends into an element that has children; otherwise it climbs until a node with a next
    // sibling. Text and CDATA are gathered in document order, and comments and processing
    // instructions are skipped.
    pugi::xml_node C = N.first_child();
    while (C) {
        if (C.type() == pugi::node_pcdata || C.type() == pugi::node_cdata) Out += C.value();
        if (C.type() == pugi::node_element && C.first_child()) {
            C = C.first_child();
            continue;
        }
        while (!C.next_sibling()) {
            C = C.parent();
            // Stopping at N keeps the walk from going on to N's own siblings.
            if (!C || C == N) return;
        }
        C = C.next_sibling();
    }
}

QString TestoContenuto(const pugi::xml_node &N)
{
    // Most elements hold one text or CDATA node: no joining needed.
    const pugi::xml_node Primo = N.first_child();
    // A single text or CDATA child is returned directly, with no std::string built.
    if (Primo && !Primo.next_sibling()
        && (Primo.type() == pugi::node_pcdata || Primo.type() == pugi::node_cdata))
        return QString::fromUtf8(Primo.value());
    std::string S;
    TestoDiscendenti(N, S);
    return QString::fromStdString(S);
}

}   // namespace

// ---------------------------------------------------------------- the document

TKoXMLDocument::TKoXMLDocument() = default;

// The first element that is not the holder, or a null node when the document has no root.
TKoXmlNode TKoXMLDocument::DocumentElement() const
{
    for (const pugi::xml_node &C : Doc.children())
        if (C.type() == pugi::node_element && !IsParcheggio(C)) return C;
    return {};
}

// The holder is made on first need, after the children already there.
TKoXmlNode TKoXMLDocument::Parcheggio()
{
    for (pugi::xml_node C : Doc.children())
        if (IsParcheggio(C)) return C;
    return Doc.append_child(NomeParcheggio);
}

// ---------------------------------------------------------------- creating and writing

TKoXMLDocumentPtr CreateDocument(const QString &RootName, const QString &Encoding, int)
{
    // The version is always 1.0; a blank encoding leaves Encoding as it is.
    auto D = std::make_unique<TKoXMLDocument>();
    D->Version = QStringLiteral("1.0");
    if (!Blank(Encoding)) D->Encoding = Encoding;
    // A blank RootName leaves a document with no root element.
    if (!Blank(RootName)) D->Dom().append_child(U8(RootName).c_str());
    return D;
}

TKoXmlNode CreateElement(TKoXMLDocument &Doc, const QString &Name, const TVarRecList &AttrNames,
                         const TVarRecList &AttrValues)
{
    // Names and values pair by position, so lists of different lengths throw.
    if (AttrNames.size() != AttrValues.size())
        throw EKoError(QStringLiteral("CreateElement: %1 nomi di attributo e %2 valori")
                           .arg(AttrNames.size())
                           .arg(AttrValues.size()));
    QList<QPair<QString, QString>> Coppie;
    for (int i = 0; i < AttrNames.size(); ++i)
        Coppie.append({ConvVarRecToStr(AttrNames[i]), ConvVarRecToStr(AttrValues[i])});
    // Stable insertion sort on the upper-case names: the attribute order of the note.
    for (int i = 1; i < Coppie.size(); ++i)
        for (int j = i; j > 0 && Coppie[j].first.toUpper() < Coppie[j - 1].first.toUpper(); --j)
            Coppie.swapItemsAt(j, j - 1);
    // The element is born under the holder and stays there until Node_AppendChild moves it. Two
    // equal names give one attribute holding the later value.
    TKoXmlNode E = Doc.Parcheggio().append_child(U8(Name).c_str());
    for (const auto &C : Coppie)
        Element_SetAttribute(E, C.first, C.second);
    return E;
}

TKoXmlNode UtilityXML_CreateChild(TKoXMLDocument &Doc, const QString &Name, const QString &Text,
                                  const TVarRecList &AttrNames, const TVarRecList &AttrValues)
{
    TKoXmlNode E = CreateElement(Doc, Name, AttrNames, AttrValues);
    // Blank text adds no text node at all.
    if (!Blank(Text)) Node_SetValue(E.append_child(pugi::node_pcdata), Text);
    return E;
}

TKoXmlNode UtilityXML_CreateChildCDATASection(TKoXMLDocument &Doc, const QString &Name, const QString &Text,
                                              const TVarRecList &AttrNames, const TVarRecList &AttrValues)
{
    TKoXmlNode E = CreateElement(Doc, Name, AttrNames, AttrValues);
    // The CDATA node is added even for an empty text.
    Node_SetValue(E.append_child(pugi::node_cdata), Text);
    return E;
}

void UtilityXML_AppendChild(TKoXmlNode Parent, TKoXMLDocument &Doc, const QString &Name, const QString &Text)
{
    Node_AppendChild(Parent, UtilityXML_CreateChild(Doc, Name, Text));
}

void Node_AppendChild(TKoXmlNode Parent, TKoXmlNode Child)
{
    // A null parent or child, or a node appended to itself, is ignored.
    if (!Parent || !Child || Parent == Child) return;
    // Under the document the child goes before the holder; with no holder it is appended at the
    // end.
    if (Parent.type() == pugi::node_document) {
        // The holding place stays last, so the document element comes first.
        for (pugi::xml_node C : Parent.children())
            if (IsParcheggio(C)) {
                Parent.insert_move_before(Child, C);
                return;
            }
    }
    // append_move takes the child out of its current parent, the holder included.
    Parent.append_move(Child);
}

void Element_SetAttribute(TKoXmlNode Element, const QString &Name, const QString &Value)
{
    if (!Element) return;
    const std::string N = U8(Name);
    // An existing attribute is overwritten in place and keeps its position.
    pugi::xml_attribute A = Element.attribute(N.c_str());
    if (!A) A = Element.append_attribute(N.c_str());
    Attribute_SetValue(A, Value);
}

void Node_SetValue(TKoXmlNode Node, const QString &Value) { ImpostaValore(Node, Value); }

void Attribute_SetValue(pugi::xml_attribute Attribute, const QString &Value)
{
    ImpostaValore(Attribute, Value);
}

QByteArray WriteXmlToString(const TKoXMLDocument *Doc)
{
    if (!Doc) return {};
    const QString Enc = Doc->Encoding;
    TCodificaXml Codifica = TCodificaXml::Utf8;
    QString Dichiarata = QStringLiteral("UTF-8");
    // Names compare case-insensitively, and an empty encoding means UTF-8. The declared name is
    // written in one fixed spelling: "windows-1252" is declared "Windows-1252".
    if (Enc.isEmpty() || Enc.compare(u"UTF-8", Qt::CaseInsensitive) == 0) {
    } else if (Enc.compare(u"ISO-8859-1", Qt::CaseInsensitive) == 0) {
        Codifica = TCodificaXml::Latin1;
        Dichiarata = QStringLiteral("ISO-8859-1");
    } else if (Enc.compare(u"WINDOWS-1252", Qt::CaseInsensitive) == 0) {
        Codifica = TCodificaXml::Win1252;
        Dichiarata = QStringLiteral("Windows-1252");
    } else {
        // Any other encoding throws before a byte is written.
        throw EKoError(QStringLiteral("WriteXmlToString: codifica \"%1\" non gestita").arg(Enc));
    }
    TScrittoreXml Out(Codifica, Dichiarata);
    Out.Markup("<?xml version=\"");
    // The version is written raw, without escapes.
    Out.Testo(U8(Doc->Version).c_str(), TModoTesto::Grezzo);
    Out.Markup("\" encoding=\"");
    Out.Markup(Dichiarata.toStdString());
    Out.Markup("\"?>\n");
    // Every top-level child starts at level 0; ScriviNodo skips the stored declaration and the
    // holder.
    for (pugi::xml_node C = Doc->Dom().first_child(); C; C = C.next_sibling())
        ScriviNodo(Out, C, 0);
    return Out.Risultato();
}

// ---------------------------------------------------------------- reading and querying

TKoXMLDocumentPtr ReadXmlFromString(const QByteArray &Text)
{
    // A text made only of whitespace yields no document and throws nothing.
    if (Text.trimmed().isEmpty()) return nullptr;
    // XML has no NUL character; the parser would end the text there and the rest
    // of a note would vanish without a word.
    if (const qsizetype Nul = Text.indexOf('\0'); Nul >= 0)
        throw EKoError(
            QStringLiteral("Testo XML non valido: contiene un carattere nullo (byte %1)").arg(Nul));
    QByteArray Buf = Text;
    const QByteArray Maiuscolo = Text.toUpper();
    for (const char Apice : {'"', '\''}) {
        const QByteArray Dich = QByteArray("ENCODING=") + Apice + "WINDOWS-1252" + Apice;
        // The upper-cased text must hold the declaration exactly, with no blanks around "=", in
        // either quote style.
        if (!Maiuscolo.contains(Dich)) continue;
        // The parser knows UTF-8 and ISO-8859-1 only.
        QString T = DecodificaWin1252(Text);
        const QString A = QChar(QLatin1Char(Apice));
        // The comparison ignores case, so "WINDOWS-1252" is found as well.
        SostituisciPrimo(T, QStringLiteral("encoding=") + A + QStringLiteral("Windows-1252") + A,
                         QStringLiteral("encoding=") + A + QStringLiteral("UTF-8") + A);
        Buf = T.toUtf8();
        break;
    }
    auto D = std::make_unique<TKoXMLDocument>();
    // DOCTYPE is parsed so that the check below can see it; encoding_auto takes the encoding from
    // a BOM or from the declaration.
    const unsigned Opzioni = pugi::parse_default | pugi::parse_comments | pugi::parse_pi
        | pugi::parse_doctype;
    const pugi::xml_parse_result R = D->Dom().load_buffer(Buf.constData(), std::size_t(Buf.size()), Opzioni,
                                                          pugi::encoding_auto);
    if (!R) {
        const qsizetype Off = std::clamp<qsizetype>(R.offset, 0, Buf.size());
        const QByteArray Prima = Buf.left(Off);
        const qsizetype Riga = Prima.count('\n') + 1;
        const qsizetype Colonna = Off - (Prima.lastIndexOf('\n') + 1) + 1;
        throw EKoError(QStringLiteral("Testo XML non valido alla riga %1, colonna %2 (byte %3): %4")
                           .arg(Riga)
                           .arg(Colonna)
                           .arg(Off)
                           .arg(DescrizioneErrore(R.status)));
    }
    // A note never declares a document type; one that does is not ours, and its
    // entities are never looked at, let alone fetched.
    for (const pugi::xml_node &C : D->Dom().children())
        if (C.type() == pugi::node_doctype)
            throw EKoError(QStringLiteral("Testo XML non accettato: contiene una dichiarazione DOCTYPE"));
    return D;
}

QString Element_GetAttribute(TKoXmlNode Element, const QString &Name)
{
    if (!Element) return {};
    // A missing attribute reads as an empty value; blanks and control characters are trimmed from
    // both ends.
    return TrimBlanks(Q(Element.attribute(U8(Name).c_str()).value()));
}

QString DOM_GetTextValue(TKoXmlNode Node)
{
    if (!Node) return {};
    // An element returns the text of all its descendants joined together.
    if (Node.type() == pugi::node_element) return TestoContenuto(Node);
    const QString V = Q(Node.value());
    // Otherwise the node's own value comes first. A node without one, such as the document, looks
    // at its children: the first real element ends the search with an empty result, and the first
    // non-blank text or the first CDATA is returned.
    if (!V.isEmpty()) return V;
    for (const pugi::xml_node &C : Node.children()) {
        switch (C.type()) {
        case pugi::node_element:
            if (!IsParcheggio(C)) return {};
            break;
        case pugi::node_pcdata:
            if (!Blank(Q(C.value()))) return Q(C.value());
            break;
        case pugi::node_cdata: return Q(C.value());
        default: break;
        }
    }
    return {};
}

TArIXMLNode GetSubListByTagName(TKoXmlNode Node, const QString &TagName, int &Count)
{
    TArIXMLNode L;
    Count = 0;
    if (!Node || Node.type() != pugi::node_element) return L;
    const std::string Tag = U8(TagName);
    // A node that itself bears the name is the only result, and its children are not looked at.
    if (Tag == Node.name()) {
        L.append(Node);
    } else {
        // A blank name takes every child element except the holder.
        const bool Tutti = Blank(TagName);
        for (const pugi::xml_node &C : Node.children())
            if (C.type() == pugi::node_element && !IsParcheggio(C) && (Tutti || Tag == C.name())) L.append(C);
    }
    Count = int(L.size());
    return L;
}

TKoXmlNode GetSubListEle(const TArIXMLNode &List, int Count, const QString &Name)
{
    const std::string N = U8(Name);
    // Only the first Count entries are searched, never past the list's end, and the first name
    // that matches wins.
    const int Fine = std::min<int>(Count, int(List.size()));
    for (int i = 0; i < Fine; ++i)
        if (N == List[i].name()) return List[i];
    return {};
}

QString GetSubListEleValue(const TArIXMLNode &List, int Count, const QString &Name)
{
    const TKoXmlNode E = GetSubListEle(List, Count, Name);
    if (!E || E.type() != pugi::node_element) return {};
    const pugi::xml_node Primo = E.first_child();
    // Only an element with exactly one child, a text or CDATA, gives a value; anything else gives
    // an empty string.
    if (!Primo || Primo.next_sibling()) return {};
    if (Primo.type() != pugi::node_pcdata && Primo.type() != pugi::node_cdata) return {};
    return Q(Primo.value());
}

QString GetSubListPropValue(const TArIXMLNode &List, int Count, const QString &PropName)
{
    const int Fine = std::min<int>(Count, int(List.size()));
    // The trimmed "name" attribute must equal PropName exactly, case included.
    for (int i = 0; i < Fine; ++i)
        if (Element_GetAttribute(List[i], QStringLiteral("name")) == PropName) return TestoContenuto(List[i]);
    return {};
}

QString ConvVarRecToStr(const TVarRec &Value)
{
    const QMetaType T = Value.metaType();
    switch (T.id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    // Signed types go through toLongLong and unsigned ones through toUInt.
    case QMetaType::SChar: return QString::number(Value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar: return QString::number(Value.toUInt());
    // Booleans are written as "T" or "F".
    case QMetaType::Bool: return Value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    case QMetaType::QChar: return QString(Value.toChar());
    // A char is read as an unsigned byte, so char(0xE9) becomes U+00E9.
    case QMetaType::Char: return QString(QChar(uchar(Value.value<char>())));
    case QMetaType::Char16: return QString(QChar(Value.value<char16_t>()));
    case QMetaType::Double:
    case QMetaType::Float: {
        // General form with 15 significant digits, exponent written as E+n.
        QString S = QString::number(Value.toDouble(), 'g', 15).toUpper();
        const int E = int(S.indexOf(u'E'));
        if (E >= 0) {
            QString Esp = S.mid(E + 1);
            const bool Neg = Esp.startsWith(u'-');
            Esp.remove(u'+').remove(u'-');
            while (Esp.size() > 1 && Esp.startsWith(u'0'))
                Esp.remove(0, 1);
            S = S.left(E) + (Neg ? QStringLiteral("E-") : QStringLiteral("E")) + Esp;
        }
        return S;
    }
    case QMetaType::QString: return Value.toString();
    case QMetaType::QByteArray: return QString::fromUtf8(Value.toByteArray());
    case QMetaType::ULongLong:
        // 64-bit unsigned values and void pointers are refused with an error.
        throw EKoError(QStringLiteral("ConvVarRecToStr: VType \"%1\" non gestito").arg(17));
    case QMetaType::VoidStar:
        throw EKoError(QStringLiteral("ConvVarRecToStr: VType \"%1\" non gestito").arg(5));
    default: break;
    }
    if (T == QMetaType::fromType<Currency>()) {
        const Currency C = Value.value<Currency>();
        // A zero amount is written as "0"; any other amount goes through CurToStNIR.
        return C.IsZero() ? QStringLiteral("0") : CurToStNIR(C);
    }
    if (T.flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject *O = Value.value<QObject *>();
        // A QObject pointer gives its class name, or an empty string when it is null.
        return O ? Q(O->metaObject()->className()) : QString();
    }
    // Any other type that converts to QString is accepted; the rest throw.
    if (Value.canConvert<QString>()) return Value.toString();
    throw EKoError(QStringLiteral("ConvVarRecToStr: VType \"%1\" non gestito").arg(T.id()));
}

QString NodeName(TKoXmlNode Node)
{
    // Names follow the DOM convention; the other node types, such as doctype and declaration, give
    // an empty string.
    switch (Node.type()) {
    case pugi::node_element:
    case pugi::node_pi: return Q(Node.name());
    case pugi::node_pcdata: return QStringLiteral("#text");
    case pugi::node_cdata: return QStringLiteral("#cdata-section");
    case pugi::node_comment: return QStringLiteral("#comment");
    case pugi::node_document: return QStringLiteral("#document");
    default: return {};
    }
}
