#include "DescrizioniOggetti.h"

#include "NIRTipi.h"
#include "RegoleCausa.h"
#include "Src/refdata/AppLib.h"

TDescrizioniOggetti TDescrizioniOggetti::DaFile(const QString &FileOggetti)
{
    TDescrizioniOggetti D;
    for (const QLatin1String Sistema : {sSistemaSICC, sSistemaSIL, sSistemaSIVG, sSistemaSIEC, sSistemaGDP})
        for (const TOggMinEle &O : LeggiOggMin(Sistema, FileOggetti, false)) {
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
    const QString Ruolo = CodRuolo.isEmpty() ? CodOggetto.left(1) : CodRuolo;
    return FDescrizioni.value(Sistema + u' ' + GetCodOggMT(Ruolo, CodOggetto));
}
