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

bool IsParcheggio(const pugi::xml_node &N)
{
    return N.type() == pugi::node_element && std::strcmp(N.name(), NomeParcheggio) == 0;
}

std::string U8(const QString &S) { return S.toStdString(); }
QString Q(const char *S) { return QString::fromUtf8(S); }

bool Blank(const QString &S)
{
    for (QChar C : S)
        if (C.unicode() > 0x20) return false;
    return true;
}

QString TrimBlanks(const QString &S)
{
    int A = 0, B = S.size();
    while (A < B && S[A].unicode() <= 0x20) ++A;
    while (B > A && S[B - 1].unicode() <= 0x20) --B;
    return S.mid(A, B - A);
}

// ---- the serializer: one node a line, two blanks a level, text on its element's line

void Escape(std::string &Out, const char *S, bool Attributo)
{
    for (; *S; ++S) {
        switch (*S) {
        case '&': Out += "&amp;"; break;
        case '<': Out += "&lt;"; break;
        case '>': Out += "&gt;"; break;
        case '"':
            if (Attributo) Out += "&quot;";
            else Out += *S;
            break;
        case '\r': Out += "&#13;"; break;
        case '\n':
            if (Attributo) Out += "&#10;";
            else Out += *S;
            break;
        case '\t':
            if (Attributo) Out += "&#9;";
            else Out += *S;
            break;
        default: Out += *S;
        }
    }
}

void ScriviCData(std::string &Out, const char *S)
{
    // "]]>" cannot live inside one section: it is split across two.
    std::string V = S;
    std::string::size_type P = 0;
    while ((P = V.find("]]>", P)) != std::string::npos) {
        V.replace(P, 3, "]]]]><![CDATA[>");
        P += 15;
    }
    Out += "<![CDATA[";
    Out += V;
    Out += "]]>";
}

void ScriviInLinea(std::string &Out, const pugi::xml_node &N);

void ScriviApertura(std::string &Out, const pugi::xml_node &N)
{
    Out += '<';
    Out += N.name();
    for (const pugi::xml_attribute &A : N.attributes()) {
        Out += ' ';
        Out += A.name();
        Out += "=\"";
        Escape(Out, A.value(), true);
        Out += '"';
    }
}

void ScriviFoglia(std::string &Out, const pugi::xml_node &N)
{
    switch (N.type()) {
    case pugi::node_pcdata: Escape(Out, N.value(), false); break;
    case pugi::node_cdata: ScriviCData(Out, N.value()); break;
    case pugi::node_comment:
        Out += "<!--";
        Out += N.value();
        Out += "-->";
        break;
    case pugi::node_pi:
        Out += "<?";
        Out += N.name();
        if (*N.value()) {
            Out += ' ';
            Out += N.value();
        }
        Out += "?>";
        break;
    case pugi::node_doctype:
        Out += "<!DOCTYPE ";
        Out += N.value();
        Out += '>';
        break;
    case pugi::node_element: ScriviInLinea(Out, N); break;
    default: break;
    }
}

void ScriviInLinea(std::string &Out, const pugi::xml_node &N)
{
    ScriviApertura(Out, N);
    if (!N.first_child()) {
        Out += "/>";
        return;
    }
    Out += '>';
    for (const pugi::xml_node &C : N.children()) ScriviFoglia(Out, C);
    Out += "</";
    Out += N.name();
    Out += '>';
}

void ScriviNodo(std::string &Out, const pugi::xml_node &N, int Livello)
{
    if (IsParcheggio(N) || N.type() == pugi::node_declaration) return;
    const std::string Rientro(std::size_t(Livello) * 2, ' ');
    Out += Rientro;
    if (N.type() != pugi::node_element) {
        ScriviFoglia(Out, N);
        Out += '\n';
        return;
    }
    bool Testo = false;
    for (const pugi::xml_node &C : N.children())
        if (C.type() == pugi::node_pcdata || C.type() == pugi::node_cdata) Testo = true;
    if (!N.first_child() || Testo) {
        // Text is never re-indented: it stays exactly as it was given.
        ScriviInLinea(Out, N);
        Out += '\n';
        return;
    }
    ScriviApertura(Out, N);
    Out += ">\n";
    for (const pugi::xml_node &C : N.children()) ScriviNodo(Out, C, Livello + 1);
    Out += Rientro;
    Out += "</";
    Out += N.name();
    Out += ">\n";
}

QString NomeCarattere(char32_t U)
{
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(QString::fromUcs4(&U, 1))
        .arg(uint(U), 4, 16, QChar(u'0'))
        .toUpper();
}

// The serialized text goes from UTF-8 straight to single bytes: the note's text is
// mostly ASCII, which passes through untouched.
QByteArray Codifica(const std::string &Utf8, bool Win1252, const QString &NomeCodifica)
{
    QByteArray R;
    R.resize(qsizetype(Utf8.size()));
    char *Dest = R.data();
    const auto *P = reinterpret_cast<const unsigned char *>(Utf8.data());
    const auto *const Fine = P + Utf8.size();
    while (P < Fine) {
        const unsigned char B0 = *P;
        if (B0 < 0x80) {
            *Dest++ = char(B0);
            ++P;
            continue;
        }
        // Our own serializer wrote this text from valid UTF-8, so the sequence
        // is complete; a stray byte reads as itself and is judged like any other.
        char32_t U = B0;
        int Len = 1;
        if ((B0 & 0xE0) == 0xC0) { U = B0 & 0x1F; Len = 2; }
        else if ((B0 & 0xF0) == 0xE0) { U = B0 & 0x0F; Len = 3; }
        else if ((B0 & 0xF8) == 0xF0) { U = B0 & 0x07; Len = 4; }
        if (Fine - P < Len) Len = 1;
        for (int k = 1; k < Len; ++k) U = (U << 6) | (P[k] & 0x3F);
        P += Len;
        const int B = U > 0xFFFF ? -1
                      : Win1252 ? CarattereWin1252(QChar(char16_t(U)))
                                : (U <= 0xFF ? int(U) : -1);
        if (B < 0) {
            // Dropping it would change the note without a word: the user must decide.
            throw EKoError(QStringLiteral("WriteXmlToString: il carattere %1 non è rappresentabile "
                                          "nella codifica %2")
                               .arg(NomeCarattere(U), NomeCodifica));
        }
        *Dest++ = char(B);
    }
    R.truncate(Dest - R.data());
    return R;
}

// The first occurrence of Cosa, compared ignoring the case of ASCII letters.
void SostituisciPrimoAscii(std::string &Testo, std::string_view Cosa, std::string_view Con)
{
    const auto It = std::search(Testo.begin(), Testo.end(), Cosa.begin(), Cosa.end(),
                                [](char a, char b) {
                                    return std::tolower(static_cast<unsigned char>(a))
                                           == std::tolower(static_cast<unsigned char>(b));
                                });
    if (It != Testo.end()) Testo.replace(std::size_t(It - Testo.begin()), Cosa.size(), Con);
}

void SostituisciPrimo(QString &Testo, const QString &Cosa, const QString &Con)
{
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
    pugi::xml_node C = N.first_child();
    while (C) {
        if (C.type() == pugi::node_pcdata || C.type() == pugi::node_cdata) Out += C.value();
        if (C.type() == pugi::node_element && C.first_child()) {
            C = C.first_child();
            continue;
        }
        while (!C.next_sibling()) {
            C = C.parent();
            if (!C || C == N) return;
        }
        C = C.next_sibling();
    }
}

QString TestoContenuto(const pugi::xml_node &N)
{
    // Most elements hold one text or CDATA node: no joining needed.
    const pugi::xml_node Primo = N.first_child();
    if (Primo && !Primo.next_sibling()
        && (Primo.type() == pugi::node_pcdata || Primo.type() == pugi::node_cdata))
        return QString::fromUtf8(Primo.value());
    std::string S;
    TestoDiscendenti(N, S);
    return QString::fromStdString(S);
}

} // namespace

// ---------------------------------------------------------------- the document

TKoXMLDocument::TKoXMLDocument() = default;

TKoXmlNode TKoXMLDocument::DocumentElement() const
{
    for (const pugi::xml_node &C : Doc.children())
        if (C.type() == pugi::node_element && !IsParcheggio(C)) return C;
    return {};
}

TKoXmlNode TKoXMLDocument::Parcheggio()
{
    for (pugi::xml_node C : Doc.children())
        if (IsParcheggio(C)) return C;
    return Doc.append_child(NomeParcheggio);
}

// ---------------------------------------------------------------- creating and writing

TKoXMLDocumentPtr CreateDocument(const QString &RootName, const QString &Encoding, int)
{
    auto D = std::make_unique<TKoXMLDocument>();
    D->Version = QStringLiteral("1.0");
    if (!Blank(Encoding)) D->Encoding = Encoding;
    if (!Blank(RootName)) D->Dom().append_child(U8(RootName).c_str());
    return D;
}

TKoXmlNode CreateElement(TKoXMLDocument &Doc, const QString &Name, const TVarRecList &AttrNames,
                         const TVarRecList &AttrValues)
{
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
    TKoXmlNode E = Doc.Parcheggio().append_child(U8(Name).c_str());
    for (const auto &C : Coppie) Element_SetAttribute(E, C.first, C.second);
    return E;
}

TKoXmlNode UtilityXML_CreateChild(TKoXMLDocument &Doc, const QString &Name, const QString &Text,
                                  const TVarRecList &AttrNames, const TVarRecList &AttrValues)
{
    TKoXmlNode E = CreateElement(Doc, Name, AttrNames, AttrValues);
    if (!Blank(Text)) E.append_child(pugi::node_pcdata).set_value(U8(Text).c_str());
    return E;
}

TKoXmlNode UtilityXML_CreateChildCDATASection(TKoXMLDocument &Doc, const QString &Name,
                                              const QString &Text, const TVarRecList &AttrNames,
                                              const TVarRecList &AttrValues)
{
    TKoXmlNode E = CreateElement(Doc, Name, AttrNames, AttrValues);
    E.append_child(pugi::node_cdata).set_value(U8(Text).c_str());
    return E;
}

void UtilityXML_AppendChild(TKoXmlNode Parent, TKoXMLDocument &Doc, const QString &Name,
                            const QString &Text)
{
    Node_AppendChild(Parent, UtilityXML_CreateChild(Doc, Name, Text));
}

void Node_AppendChild(TKoXmlNode Parent, TKoXmlNode Child)
{
    if (!Parent || !Child || Parent == Child) return;
    if (Parent.type() == pugi::node_document) {
        // The holding place stays last, so the document element comes first.
        for (pugi::xml_node C : Parent.children())
            if (IsParcheggio(C)) {
                Parent.insert_move_before(Child, C);
                return;
            }
    }
    Parent.append_move(Child);
}

void Element_SetAttribute(TKoXmlNode Element, const QString &Name, const QString &Value)
{
    if (!Element) return;
    const std::string N = U8(Name);
    pugi::xml_attribute A = Element.attribute(N.c_str());
    if (!A) A = Element.append_attribute(N.c_str());
    A.set_value(U8(Value).c_str());
}

QByteArray WriteXmlToString(const TKoXMLDocument *Doc)
{
    if (!Doc) return {};
    std::string Out = "<?xml version=\"" + U8(Doc->Version) + "\" encoding=\"UTF-8\"?>\n";
    for (const pugi::xml_node &C : Doc->Dom().children()) ScriviNodo(Out, C, 0);

    const QString Enc = Doc->Encoding;
    if (Enc.isEmpty() || Enc.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
        return QByteArray::fromStdString(Out);
    if (Enc.compare(u"ISO-8859-1", Qt::CaseInsensitive) == 0) {
        SostituisciPrimoAscii(Out, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
        return Codifica(Out, false, QStringLiteral("ISO-8859-1"));
    }
    if (Enc.compare(u"WINDOWS-1252", Qt::CaseInsensitive) == 0) {
        SostituisciPrimoAscii(Out, "encoding=\"UTF-8\"", "encoding=\"Windows-1252\"");
        return Codifica(Out, true, QStringLiteral("Windows-1252"));
    }
    throw EKoError(QStringLiteral("WriteXmlToString: codifica \"%1\" non gestita").arg(Enc));
}

// ---------------------------------------------------------------- reading and querying

TKoXMLDocumentPtr ReadXmlFromString(const QByteArray &Text)
{
    if (Text.trimmed().isEmpty()) return nullptr;
    // XML has no NUL character; the parser would end the text there and the rest
    // of a note would vanish without a word.
    if (const qsizetype Nul = Text.indexOf('\0'); Nul >= 0)
        throw EKoError(QStringLiteral("Testo XML non valido: contiene un carattere nullo (byte %1)").arg(Nul));
    QByteArray Buf = Text;
    const QByteArray Maiuscolo = Text.toUpper();
    for (const char Apice : {'"', '\''}) {
        const QByteArray Dich = QByteArray("ENCODING=") + Apice + "WINDOWS-1252" + Apice;
        if (!Maiuscolo.contains(Dich)) continue;
        // The parser knows UTF-8 and ISO-8859-1 only.
        QString T = DecodificaWin1252(Text);
        const QString A = QChar(QLatin1Char(Apice));
        SostituisciPrimo(T, QStringLiteral("encoding=") + A + QStringLiteral("Windows-1252") + A,
                         QStringLiteral("encoding=") + A + QStringLiteral("UTF-8") + A);
        Buf = T.toUtf8();
        break;
    }
    auto D = std::make_unique<TKoXMLDocument>();
    const unsigned Opzioni = pugi::parse_default | pugi::parse_comments | pugi::parse_pi
                             | pugi::parse_doctype;
    const pugi::xml_parse_result R =
        D->Dom().load_buffer(Buf.constData(), std::size_t(Buf.size()), Opzioni, pugi::encoding_auto);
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
    return TrimBlanks(Q(Element.attribute(U8(Name).c_str()).value()));
}

QString DOM_GetTextValue(TKoXmlNode Node)
{
    if (!Node) return {};
    if (Node.type() == pugi::node_element) return TestoContenuto(Node);
    const QString V = Q(Node.value());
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
    if (Tag == Node.name()) {
        L.append(Node);
    } else {
        const bool Tutti = Blank(TagName);
        for (const pugi::xml_node &C : Node.children())
            if (C.type() == pugi::node_element && !IsParcheggio(C) && (Tutti || Tag == C.name()))
                L.append(C);
    }
    Count = int(L.size());
    return L;
}

TKoXmlNode GetSubListEle(const TArIXMLNode &List, int Count, const QString &Name)
{
    const std::string N = U8(Name);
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
    if (!Primo || Primo.next_sibling()) return {};
    if (Primo.type() != pugi::node_pcdata && Primo.type() != pugi::node_cdata) return {};
    return Q(Primo.value());
}

QString GetSubListPropValue(const TArIXMLNode &List, int Count, const QString &PropName)
{
    const int Fine = std::min<int>(Count, int(List.size()));
    for (int i = 0; i < Fine; ++i)
        if (Element_GetAttribute(List[i], QStringLiteral("name")) == PropName)
            return TestoContenuto(List[i]);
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
    case QMetaType::SChar:
        return QString::number(Value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return QString::number(Value.toUInt());
    case QMetaType::Bool: return Value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    case QMetaType::QChar: return QString(Value.toChar());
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
            while (Esp.size() > 1 && Esp.startsWith(u'0')) Esp.remove(0, 1);
            S = S.left(E) + (Neg ? QStringLiteral("E-") : QStringLiteral("E")) + Esp;
        }
        return S;
    }
    case QMetaType::QString: return Value.toString();
    case QMetaType::QByteArray: return QString::fromUtf8(Value.toByteArray());
    case QMetaType::ULongLong:
        throw EKoError(QStringLiteral("ConvVarRecToStr: VType \"%1\" non gestito").arg(17));
    case QMetaType::VoidStar:
        throw EKoError(QStringLiteral("ConvVarRecToStr: VType \"%1\" non gestito").arg(5));
    default: break;
    }
    if (T == QMetaType::fromType<Currency>()) {
        const Currency C = Value.value<Currency>();
        return C.IsZero() ? QStringLiteral("0") : CurToStNIR(C);
    }
    if (T.flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject *O = Value.value<QObject *>();
        return O ? Q(O->metaObject()->className()) : QString();
    }
    if (Value.canConvert<QString>()) return Value.toString();
    throw EKoError(QStringLiteral("ConvVarRecToStr: VType \"%1\" non gestito").arg(T.id()));
}

QString NodeName(TKoXmlNode Node)
{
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
