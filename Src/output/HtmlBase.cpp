#include "HtmlBase.h"

QString NotaValoreHTML()
{
    return QStringLiteral("<tr><td colspan=4><FONT face=Arial size=1>Il valore ") + QStringLiteral("&#232;")
        + QStringLiteral(" determinato ai sensi dell'art. 9 Legge 23.12.1999 n.488;</font></td></tr>");
}

QString AddCheckBoxImgHTML(bool Ticked, const QString &Voce)
{
    // The alternative text says what the picture shows, for a reader of the page
    // who cannot see it; the printed paper shows the picture alone, as before.
    const QString Alt = (Ticked ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + EscHTML(Voce);
    return QStringLiteral("<IMG src='") + (Ticked ? QStringLiteral("ckd.gif'") : QStringLiteral("unckd.gif'"))
        + QStringLiteral(" alt='") + Alt + QStringLiteral("'>");
}

QString GetSiNoHTML(bool Value) { return Value ? QStringLiteral("Si") : QStringLiteral("No"); }

QString EscHTML(const QString &Value)
{
    QString R;
    R.reserve(Value.size() + 8);
    for (QChar C : Value) {
        switch (C.unicode()) {
        case '&': R += QLatin1String("&amp;"); break;
        case '<': R += QLatin1String("&lt;"); break;
        case '>': R += QLatin1String("&gt;"); break;
        case '"': R += QLatin1String("&quot;"); break;
        case '\'': R += QLatin1String("&#39;"); break;
        default: R += C;
        }
    }
    return R;
}

QByteArray PaginaHTMLToBytes(const QString &Html)
{
    QByteArray B;
    B.reserve(Html.size() + 64);
    const int N = Html.size();
    for (int I = 0; I < N; ++I) {
        const char16_t C = Html.at(I).unicode();
        if (C < 0x80) {
            B.append(static_cast<char>(C));
            continue;
        }
        char32_t Cp = C;
        if (QChar::isHighSurrogate(C) && I + 1 < N && QChar::isLowSurrogate(Html.at(I + 1).unicode())) {
            Cp = QChar::surrogateToUcs4(C, Html.at(I + 1).unicode());
            ++I;
        } else if (QChar::isSurrogate(C)) {
            Cp = 0xFFFD;   // a lone half of a pair has no character to show
        }
        B.append("&#");
        B.append(QByteArray::number(static_cast<uint>(Cp)));
        B.append(';');
    }
    return B;
}
