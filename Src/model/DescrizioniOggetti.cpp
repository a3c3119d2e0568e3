/*
 * Builds a table from "register code" keys to subject descriptions, for five registers, out of the
 * subjects file. Descrizione forms the same key for a note's role and subject.
 */
#include "DescrizioniOggetti.h"

#include "NIRTipi.h"
#include "RegoleCausa.h"
#include "Src/refdata/AppLib.h"

TDescrizioniOggetti TDescrizioniOggetti::DaFile(const QString &FileOggetti)
{
    TDescrizioniOggetti D;
    const QStringList Sistemi = {sSistemaSICC, sSistemaSIL, sSistemaSIVG, sSistemaSIEC, sSistemaGDP};
    const QList<TGlobOggMin> Liste = LeggiOggMin(Sistemi, FileOggetti, false);
    // Liste[i] is taken as the list of Sistemi[i].
    for (qsizetype i = 0; i < Sistemi.size(); ++i)
        for (const QString &Sistema = Sistemi[i]; const TOggMinEle &O : Liste[i]) {
            const QString Chiave = Sistema + u' ' + O.CodOggMT;
            // the first of equal keys, as the subject page finds it
            if (!D.FDescrizioni.contains(Chiave))
                D.FDescrizioni.insert(Chiave, DesOggettoDelSistema(O, Sistema));
        }
    return D;
}

QString TDescrizioniOggetti::Descrizione(const QString &Sistema, const QString &CodRuolo,
                                         const QString &CodOggetto) const
{
    if (CodOggetto.isEmpty()) return {};
    // With no role, the first character of the subject code stands as the role.
    const QString Ruolo = CodRuolo.isEmpty() ? CodOggetto.left(1) : CodRuolo;
    return FDescrizioni.value(Sistema + u' ' + GetCodOggMT(Ruolo, CodOggetto));
}
