/*
 * Saves one generated note as the print does: its final text as XML, then its information file,
 * both under one base name built from the index.
 */
#include "NoteGenerateSalvate.h"

#include "GeneratoreNote.h"

#include "Src/model/NIRXml.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoLib.h"

QString SalvaNotaGenerata(const QString &Cartella, int Indice, unsigned Seme)
{
    const TNotaGenerata Nota = GeneraNota(Indice, Seme);
    // Indice 42 gives Cartella + "00042"; nothing is put between them, so Cartella must end with a
    // separator.
    const QString Base = Cartella + QStringLiteral("%1").arg(Indice, 5, 10, QLatin1Char('0'));
    // what the print saves, in its order: the text, then the information file
    const QByteArray Testo = GetTestoFinaleNota(gNota, Nota.Pagine);
    if (Testo.isEmpty()) throw EKoError(QStringLiteral("%1: nessun documento").arg(Nota.Nome));
    SaveXmlNirToFile(Testo, Base + QStringLiteral(".xml"));
    ScriviInfoExtra(
        Base + QStringLiteral(".ini"),
        InfoExtraDellaNota(gNota,
                           Nota.Pagine.DateVersamento ? Nota.Pagine.DateVersamento->ContribUni.Tipo : -1));
    return Nota.Nome;
}
