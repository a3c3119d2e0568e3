/*
 * Turns a typed note name into a path that stays inside the notes folder, reads a saved note's
 * bytes under a size limit, and takes SHA-256 digests of text and of the file on disk.
 * ControllaNomeNotaNIR runs its checks in order (empty, NomeNotaValido, NotaGiaSalvata) and only
 * then builds the path with NoteBaseDaNome, which repeats the validity check and throws on
 * failure. Each failure to read is raised as EKoError with a message naming the file.
 */
#include "FileNota.h"

#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoLib.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Wraps the path in double quotes with the platform's separators, for the messages below.
QString Citato(const QString &FileName)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(FileName) + QLatin1Char('"');
}

}   // namespace

QString CartellaNoteNIR() { return PrivatePath + QStringLiteral("Note"); }

bool NomeNotaValido(const QString &Nome)
{
    if (Nome.isEmpty() || Nome == u"." || Nome == u"..") return false;
    if (Nome.contains(u'/') || Nome.contains(u'\\') || QDir::isAbsolutePath(Nome)) return false;
    if (!IsFileNameValid(Nome)) return false;
    // Whatever the platform makes of the name, the file stays in the folder.
    const QString Cartella = QStringLiteral("/Note");
    // cleanPath folds any "." or ".." segments; only a name whose cleaned path still has "/Note"
    // as its parent passes.
    return QFileInfo(QDir::cleanPath(Cartella + u'/' + Nome)).path() == Cartella;
}

QString NoteBaseDaNome(const QString &Cartella, const QString &Nome)
{
    if (!NomeNotaValido(Nome))
        throw EKoError(QStringLiteral("Il nome %1 non può essere il nome di una nota").arg(FileCitato(Nome)));
    return QDir::cleanPath(Cartella) + u'/' + Nome;
}

bool NotaGiaSalvata(const QString &Cartella, const QString &Nome)
{
    // Looks for the name as CleanFileName turns it, with ".xml" appended, not for the raw typed
    // name.
    return QFileInfo::exists(ConSeparatore(Cartella) + CleanFileName(Nome, false) + QStringLiteral(".xml"));
}

TNomeNotaNIR ControllaNomeNotaNIR(const QString &Nome)
{
    TNomeNotaNIR R;
    if (Nome.isEmpty())
        R.Messaggio = QStringLiteral("Il nome è un campo obbligatorio");
    else if (!NomeNotaValido(Nome))
        R.Messaggio = QStringLiteral("Il nome specificato contiene caratteri non validi");
    else if (NotaGiaSalvata(CartellaNoteNIR(), Nome))
        R.Messaggio = QStringLiteral("Nota \"%1\" già esistente").arg(Nome);
    else
        R.Base = NoteBaseDaNome(CartellaNoteNIR(), Nome);
    return R;
}

QByteArray LeggiFileNota(const QString &FileXml)
{
    const QFileInfo Info(FileXml);
    if (!Info.isFile())
        throw EKoError(QStringLiteral("File della nota non trovato: %1").arg(Citato(FileXml)));
    // Checked before reading so an oversized file is never loaded; the message gives whole
    // megabytes, e.g. 9437184 bytes shows as 9.
    if (Info.size() > MaxByteNotaNIR)
        throw EKoError(
            QStringLiteral("Il file %1 è troppo grande per essere una nota (%2 MB): non viene aperto")
                .arg(Citato(FileXml))
                .arg(Info.size() / (1024 * 1024)));
    try {
        return LoadFileToByteArray(FileXml);
    } catch (const EKoError &) {
        throw EKoError(QStringLiteral("Impossibile leggere il file %1").arg(Citato(FileXml)));
    }
}

TImprontaNota ImprontaDiTesto(const QByteArray &Testo)
{
    return {true, QCryptographicHash::hash(Testo, QCryptographicHash::Sha256)};
}

TImprontaNota ImprontaSuDisco(const QString &FileXml)
{
    QFile F(FileXml);
    // A missing file gives the default value, Esiste false with no digest.
    if (!F.exists()) return {};
    if (!F.open(QIODevice::ReadOnly))
        throw EKoError(
            QStringLiteral("Impossibile leggere il file %1: %2").arg(Citato(FileXml), F.errorString()));
    QCryptographicHash H(QCryptographicHash::Sha256);
    // addData reads the whole opened device into the hash; false means the read failed part way.
    if (!H.addData(&F))
        throw EKoError(
            QStringLiteral("Impossibile leggere il file %1: %2").arg(Citato(FileXml), F.errorString()));
    return {true, H.result()};
}
