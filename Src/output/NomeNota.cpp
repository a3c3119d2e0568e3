/*
 * Checks that a note name stays a single file inside the notes folder, builds a saved note's base
 * path from folder and name, and tests whether the note's XML already exists.
 */
#include "NomeNota.h"

#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoLib.h"

#include <QDir>
#include <QFileInfo>

bool NomeNotaValido(const QString &Nome)
{
    if (Nome.isEmpty() || Nome == u"." || Nome == u"..")
        return false;
    if (Nome.contains(u'/') || Nome.contains(u'\\') || QDir::isAbsolutePath(Nome))
        return false;
    if (!IsFileNameValid(Nome))
        return false;
    // Whatever the platform makes of the name, the file stays in the folder.
    const QString Cartella = QStringLiteral("/Note");
    // The name is joined to a fixed folder and the path cleaned: any name whose parent does not
    // come out as that same folder is refused.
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
    // Unlike NoteBaseDaNome, the name is cleaned with CleanFileName, not validated, so nothing is
    // raised here.
    return QFileInfo::exists(ConSeparatore(Cartella) + CleanFileName(Nome, false) + QStringLiteral(".xml"));
}
