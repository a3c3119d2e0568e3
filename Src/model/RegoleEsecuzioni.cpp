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
    const int i = Id.isEmpty() ? -1 : IndexOfArBeniImmobili(Id);
    return i >= 0 ? gNIRArBeniImmobil[i].Descrizione : QString();
}

void EliminaBeneImmobile(int Indice)
{
    if (Indice < 0 || Indice >= gNIRArBeniImmobil.size())
        return;
    const QString Id = gNIRArBeniImmobil[Indice].IdBene;
    gNIRArCatasto.removeIf([&](const TArCatastoEle &C) { return C.IdBene == Id; });
    gNIRArDiritti.removeIf([&](const TArDirittiEle &D) { return D.IdBene == Id; });
    gNIRArBeniImmobil.removeAt(Indice);
}

int PrimoBeneSenzaDiritti()
{
    for (int i = 0; i < gNIRArBeniImmobil.size(); ++i) {
        const QString &Id = gNIRArBeniImmobil[i].IdBene;
        const bool Nominato = std::any_of(gNIRArDiritti.cbegin(), gNIRArDiritti.cend(),
                                          [&](const TArDirittiEle &D) { return D.IdBene == Id; });
        if (!Nominato)
            return i;
    }
    return -1;
}

QString ErroreFrazione(const QString &Frazione, const QString &Totale)
{
    // Ten digits at most: they fit in 64 bits.
    const qulonglong N = Frazione.trimmed().toULongLong();
    const qulonglong T = Totale.trimmed().toULongLong();
    if (T == 0)
        return MsgTotaleFrazioniZero;
    if (N == 0)
        return MsgFrazioneZero;
    if (N > T)
        return MsgFrazioneOltreTotale;
    return {};
}
