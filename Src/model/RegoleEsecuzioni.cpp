/*
 * Builds the texts the enforcement lists show and looks up parties, coded entries and immovable
 * goods by position or identifier, returning an empty string wherever the position or identifier
 * is not found. It also keeps the note's links consistent. Deleting a good also drops the
 * cadastral entries and rights tied to its identifier in the shared global lists. Before writing,
 * the note's titles, movable goods and rights are checked against the party lists, and the first
 * one without its party stops with an EKoError. A typed share is checked against its total.
 */
#include "RegoleEsecuzioni.h"

#include <algorithm>

QStringList DescrizioniParti(const TArNIRParte &Lista)
{
    QStringList R;
    for (const TArNIRParteEle &P : Lista)
        R << P.Descrizione;
    return R;
}

QString IdParteA(const TArNIRParte &Lista, int Indice)
{
    return Indice >= 0 && Indice < Lista.size() ? Lista[Indice].IdParte : QString();
}

QString DescrizioneParte(const TArNIRParte &Lista, const QString &Id)
{
    const int i = IndexOfArNIRParte(Lista, Id);
    return i >= 0 ? Lista[i].Descrizione : QString();
}

QStringList VociCodDes(const TArCodDes &Tabella)
{
    QStringList R;
    for (const TCodDesEle &E : Tabella)
        R << E.Codice + QStringLiteral(" - ") + E.Descrizione;
    return R;
}

QStringList DescrizioniCodDes(const TArCodDes &Tabella)
{
    QStringList R;
    for (const TCodDesEle &E : Tabella)
        R << E.Descrizione;
    return R;
}

QString DescrizioneCodDes(const TArCodDes &Tabella, int Indice)
{
    return Indice >= 0 && Indice < Tabella.size() ? Tabella[Indice].Descrizione : QString();
}

QStringList VociBeniImmobili()
{
    QStringList R;
    for (int i = 0; i < gNIRArBeniImmobil.size(); ++i)
        R << QStringLiteral("[%1] %2").arg(i + 1).arg(gNIRArBeniImmobil[i].Descrizione);
    return R;
}

QString IdBeneImmobileA(int Indice)
{
    return Indice >= 0 && Indice < gNIRArBeniImmobil.size() ? gNIRArBeniImmobil[Indice].IdBene : QString();
}

QString DescrizioneBeneImmobile(const QString &Id)
{
    // An empty identifier is never looked up, so it yields an empty description.
    const int i = Id.isEmpty() ? -1 : IndexOfArBeniImmobili(Id);
    return i >= 0 ? gNIRArBeniImmobil[i].Descrizione : QString();
}

void EliminaBeneImmobile(int Indice)
{
    // An index outside the list deletes nothing.
    if (Indice < 0 || Indice >= gNIRArBeniImmobil.size()) return;
    // The identifier is copied before anything is removed, because removeAt would otherwise leave
    // the name of the good unreachable.
    const QString Id = gNIRArBeniImmobil[Indice].IdBene;
    gNIRArCatasto.removeIf([&](const TArCatastoEle &C) { return C.IdBene == Id; });
    gNIRArDiritti.removeIf([&](const TArDirittiEle &D) { return D.IdBene == Id; });
    gNIRArBeniImmobil.removeAt(Indice);
}

// For example, with goods A, B and C and rights naming only A and C, the result is 1.
int PrimoBeneSenzaDiritti()
{
    for (int i = 0; i < gNIRArBeniImmobil.size(); ++i) {
        const QString &Id = gNIRArBeniImmobil[i].IdBene;
        const bool Nominato = std::any_of(gNIRArDiritti.cbegin(), gNIRArDiritti.cend(),
                                          [&](const TArDirittiEle &D) { return D.IdBene == Id; });
        if (!Nominato) return i;
    }
    return -1;
}

namespace {

// Never returns: the message names the item, the kind of party it lacks, and the page where it can
// be corrected.
[[noreturn]] void VoceSenzaParte(const QString &Voce, const QString &Parte, const QString &Pagina)
{
    throw EKoError(
        Voce + QStringLiteral(" indica ") + Parte
        + QStringLiteral(" che non è più tra le parti della nota: correggerlo o eliminarlo nella pagina ")
        + Pagina + QStringLiteral("."));
}

}   // namespace

void ControllaPartiDelleVoci(const TVociDaScrivere &Voci, const TArNIRParte &Creditori,
                             const TArNIRParte &Esecutati, const TArNIRParte &Debitori, const TNotaNIR &Nota)
{
    // An item with an empty identifier counts as lacking its party too, not only one naming a
    // party that has been removed.
    const auto Manca = [](const TArNIRParte &Lista, const QString &Id) {
        return Id.isEmpty() || IndexOfArNIRParte(Lista, Id) < 0;
    };
    // Titles are checked first, then goods, then rights; the first miss throws, so later items go
    // unchecked.
    if (Voci.Titoli)
        for (int i = 0; i < Nota.ArTitoli.size(); ++i)
            if (Manca(Creditori, Nota.ArTitoli[i].IdCreditore))
                VoceSenzaParte(
                    QStringLiteral("Il titolo n. %1 (%2)").arg(i + 1).arg(Nota.ArTitoli[i].Descrizione),
                    QStringLiteral("un creditore"), QStringLiteral("dei titoli"));
    if (Voci.BeniMobili)
        for (int i = 0; i < Nota.ArBeniMobil.size(); ++i)
            if (Manca(Esecutati, Nota.ArBeniMobil[i].IdParte))
                VoceSenzaParte(QStringLiteral("Il bene mobile n. %1 (%2)")
                                   .arg(i + 1)
                                   .arg(Nota.ArBeniMobil[i].Descrizione),
                               QStringLiteral("un esecutato"), QStringLiteral("dei beni mobiliari"));
    if (Voci.Diritti)
        for (int i = 0; i < Nota.ArDiritti.size(); ++i)
            if (Manca(Debitori, Nota.ArDiritti[i].IdParte)) {
                const TArDirittiEle &D = Nota.ArDiritti[i];
                // The right is described by its type, with " su " and the good added only when the
                // good is still in the note.
                QString Cosa = DescrizioneCodDes(gNIRArTipiDiritto, D.IdxTipoDiritto);
                if (const QString Bene = DescrizioneBeneImmobile(D.IdBene); !Bene.isEmpty())
                    Cosa += QStringLiteral(" su ") + Bene;
                VoceSenzaParte(QStringLiteral("Il diritto n. %1 (%2)").arg(i + 1).arg(Cosa),
                               QStringLiteral("una controparte"), QStringLiteral("dei diritti"));
            }
}

QString ErroreFrazione(const QString &Frazione, const QString &Totale)
{
    // Ten digits at most: they fit in 64 bits.
    const qulonglong N = Frazione.trimmed().toULongLong();
    const qulonglong T = Totale.trimmed().toULongLong();
    // The total is tested first, so "0" over "0" reports the total. "3" over "2" passes both zero
    // tests and fails on N > T.
    if (T == 0) return MsgTotaleFrazioniZero;
    if (N == 0) return MsgFrazioneZero;
    if (N > T) return MsgFrazioneOltreTotale;
    return {};
}
