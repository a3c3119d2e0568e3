/*
 * Encodes and decodes lines of tab-separated fields. Escape turns each backslash, tab, line feed
 * and carriage return into a two-character escape, so a field never holds a raw separator.
 * Unescape undoes this and refuses a trailing or unknown escape.
 */
#include "RigheCampi.h"

namespace {

QString Escape(const QString &S)
{
    QString R;
    R.reserve(S.size());
    for (const QChar C : S) {
        if (C == u'\\')
            R += QStringLiteral("\\\\");
        else if (C == u'\t')
            R += QStringLiteral("\\t");
        else if (C == u'\n')
            R += QStringLiteral("\\n");
        else if (C == u'\r')
            R += QStringLiteral("\\r");
        else
            R += C;
    }
    return R;
}

std::optional<QString> Unescape(const QString &S)
{
    QString R;
    R.reserve(S.size());
    for (qsizetype i = 0; i < S.size(); ++i) {
        if (S[i] != u'\\') {
            R += S[i];
            continue;
        }
        // A backslash ending a field, as in "ab\", makes the whole line unreadable instead of
        // being kept.
        if (++i == S.size()) return std::nullopt;
        switch (S[i].unicode()) {
        case u'\\': R += u'\\'; break;
        case u't': R += u'\t'; break;
        case u'n': R += u'\n'; break;
        case u'r': R += u'\r'; break;
        default: return std::nullopt;
        }
    }
    return R;
}

}   // namespace

QString RigaDiCampi(const QStringList &Campi)
{
    QStringList E;
    E.reserve(Campi.size());
    for (const QString &C : Campi)
        E << Escape(C);
    return E.join(QLatin1Char('\t'));
}

std::optional<QStringList> CampiDiRiga(const QString &Riga)
{
    QStringList R;
    // Splitting on raw tabs works because Escape leaves none inside a field; an empty line gives
    // one empty field.
    for (const QString &G : Riga.split(QLatin1Char('\t'))) {
        const std::optional<QString> V = Unescape(G);
        if (!V) return std::nullopt;
        R << *V;
    }
    return R;
}

bool ParoleTrovate(const QString &Testo, const QString &Dove)
{
    // simplified() collapses runs of blanks, so "  rossi   mario " looks for "rossi" and "mario"
    // in any order.
    for (const QString &W : Testo.simplified().split(u' ', Qt::SkipEmptyParts))
        if (!Dove.contains(W, Qt::CaseInsensitive)) return false;
    return true;
}

QStringList RigheDelTesto(const QString &Testo)
{
    QStringList Righe = Testo.split(QLatin1Char('\n'));
    for (QString &R : Righe)
        if (R.endsWith(u'\r')) R.chop(1);
    return Righe;
}
