// The archive of saved notes: what each note of the notes folder is (register,
// office, subject, principal parties, value, when it was saved), read with the
// readers the reopening uses, and kept in an index in the private folder so that
// a folder of thousands of notes opens at once. Nothing here touches the note of
// the wizard run or shows a window: the archive is built off the interface thread.
#pragma once

#include <QList>
#include <QStringList>
#include <QString>
#include <QStringList>

struct TVoceArchivio {
    QString File;   // the note's XML, absolute path
    QString Nome;   // the file name without ".xml"
    // What the index compares with the files on disk: sizes and modification
    // times of the XML and of its information file.
    QString Impronta;
    QString Sistema;
    QString CodUfficio;
    QString CodOggetto;
    QString DesOggetto;
    // The principal parties as "SURNAME NAME", and their codici fiscali.
    QStringList Parti;
    QStringList CodiciFiscali;
    QString Valore;    // the value of the case as the pages show it ("1.234,56"), empty for none
    QString Salvata;   // when the XML was last written, "yyyy-mm-dd hh:mm"
    // Why the note cannot be read (the reader's message); empty when it was read.
    QString Errore;
    bool operator==(const TVoceArchivio &) const = default;
};
using TArchivio = QList<TVoceArchivio>;

// The folder of a note moved away by the user; a note is restored from there.
inline const QString CartellaCestino = QStringLiteral("Cestino");

class TDescrizioniOggetti;

// What a note of the folder is, read now. A note that cannot be read gives an
// entry with its name, its file data and Errore. The subject's description comes
// from Oggetti when given and holding it (the XML does not carry it).
TVoceArchivio LeggiVoceArchivio(const QString &FileXml, const TDescrizioniOggetti *Oggetti = nullptr);

// The notes of Cartella (its ".xml" files, the bin excepted) in name order: an
// entry of Precedente whose file has not changed is kept as it is, every other
// note is read (with Oggetti as LeggiVoceArchivio). Letti, when given, counts the
// notes read.
TArchivio AggiornaArchivio(const QString &Cartella, const TArchivio &Precedente, int *Letti = nullptr,
                           const TDescrizioniOggetti *Oggetti = nullptr);

// PrivatePath + "ArchivioNote.txt".
QString FileIndiceArchivio();
// The index of Cartella kept in File: empty when the file is missing, unreadable
// or the index of another folder. Never raises.
TArchivio LeggiIndiceArchivio(const QString &File, const QString &Cartella);
// Replaces File with the index. Raises EKoError when it cannot be written.
void SalvaIndiceArchivio(const TArchivio &Archivio, const QString &File, const QString &Cartella);

// Whether Testo finds the entry: every word of Testo, without regard to case, in
// its name, register, office, subject code or description, a party's name or
// codice fiscale, its value or the date saved ("2026-03").
bool VoceTrovata(const TVoceArchivio &V, const QString &Testo);

// Moves the note (XML and information file) into the bin of its folder, under a
// name no other note of the bin has. Answers the new path of the XML. Raises
// EKoError when it cannot be moved (the note then stays where it was).
QString SpostaNelCestino(const QString &FileXml);
// Moves a note of the bin back into the folder above it, under a name no note
// there has. Answers the new path of the XML. Raises EKoError as SpostaNelCestino.
QString RipristinaDalCestino(const QString &FileXml);
