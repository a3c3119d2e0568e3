#include "FileNota.h"

#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoLib.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Citato(const QString &FileName)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(FileName) + QLatin1Char('"');
}

} // namespace

QString CartellaNoteNIR()
{
    return PrivatePath + QStringLiteral("Note");
}

TNomeNotaNIR ControllaNomeNotaNIR(const QString &Nome)
{
    TNomeNotaNIR R;
    if (Nome.isEmpty()) {
        R.Messaggio = QStringLiteral("Il nome è un campo obbligatorio");
        return R;
    }
    const QString Cartella = QDir::cleanPath(QDir(CartellaNoteNIR()).absolutePath());
    const QString File = CleanFileName(Nome, false) + QStringLiteral(".xml");
    const QFileInfo Percorso(Cartella + QLatin1Char('/') + File);
    // The file must land in the notes folder itself, under the name typed.
    if (!IsFileNameValid(Nome) || Percorso.fileName() != File
        || QDir::cleanPath(Percorso.absolutePath()) != Cartella) {
        R.Messaggio = QStringLiteral("Il nome specificato contiene caratteri non validi");
        return R;
    }
    if (Percorso.exists()) {
        R.Messaggio = QStringLiteral("Nota \"%1\" già esistente").arg(Nome);
        return R;
    }
    R.Base = EstraiNomeSenzaExt(Percorso.filePath());
    return R;
}

QByteArray LeggiFileNota(const QString &FileXml)
{
    const QFileInfo Info(FileXml);
    if (!Info.isFile())
        throw EKoError(QStringLiteral("File della nota non trovato: %1").arg(Citato(FileXml)));
    if (Info.size() > MaxByteNotaNIR)
        throw EKoError(QStringLiteral("Il file %1 è troppo grande per essere una nota (%2 MB): non viene aperto")
                           .arg(Citato(FileXml))
                           .arg(Info.size() / (1024 * 1024)));
    try {
        return LoadFileToByteArray(FileXml);
    } catch (const EKoError &) {
        throw EKoError(QStringLiteral("Impossibile leggere il file %1").arg(Citato(FileXml)));
    }
}
