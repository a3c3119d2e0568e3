// The folders that belong to the user who runs the program: the home folder, the
// runtime and cache folders, and the private folder the printouts go to.
//
// A printout carries names, codici fiscali and addresses of the parties, and on a
// computer shared by several accounts the system's temporary folder is shared too:
// a fixed name there can be claimed first by another account, which could then read
// the pages or swap one before the browser opens it. So each user prints into a
// folder of his own (mode 0700, checked to be his and not a link before anything
// is written), and each print into a sub-folder with a name nobody can guess.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The name of the print folder inside the runtime or cache folder.
inline const QString NomeCartellaStampe = QStringLiteral("KoTmpNerva");

// The home folder: $HOME, else the one the system's user database gives; empty when
// neither names an existing folder.
QString CartellaCasaUtente();

// GetPrivatePath (KoLib.h) from the home folder Home; with Crea false the folder
// is only looked for (empty when it does not exist).
QString GetPrivatePathIn(const QString &Home, const QString &SubFolder, bool Crea);

// The user's private folder Nome: GetPrivatePath; without HOME, the same in the
// home folder of the system's user database; without any home, Nome in the user's
// runtime folder (mode 0700). Created when Crea (the program); only looked for
// otherwise (the tools, which create nothing outside their output). With a
// trailing separator; empty when there is none.
QString CartellaPrivataUtente(const QString &Nome, bool Crea);

// $XDG_RUNTIME_DIR with a trailing separator when it is an absolute path to a
// folder of this user that no one else may enter (as the XDG rules want it);
// empty otherwise.
QString CartellaRuntimeUtente();

// $XDG_CACHE_HOME when absolute, else the home folder's ".cache", with a trailing
// separator; empty without a home folder. Not created here.
QString CartellaCacheUtente();

// The folders the print folder may live in, in order of preference: the runtime
// folder, then the cache folder (those that are known).
QStringList BasiCartellaStampe();

// Folder Base + NomeCartellaStampe, created (with Base's missing parents) mode 0700
// when missing, and accepted only when it is a real folder (not a link), owned by
// the user Proprietario, and closed to others (a folder of his left open by an
// older umask is closed again). Answers it with a trailing separator; raises
// EKoError "Impossibile creare la cartella "PATH": reason" otherwise.
QString CartellaStampeIn(const QString &Base, unsigned Proprietario);

// The user's print folder: CartellaStampeIn on the first of BasiCartellaStampe
// that works, owned by the effective user. Raises EKoError as CartellaStampeIn
// (with the reason of the last folder tried) when none does.
QString CartellaStampeUtente();

// A new sub-folder "tmp" + six random characters of Cartella, made in one step
// (mkdtemp: it fails rather than take a name that exists), mode 0700. Answers its
// path without a trailing separator; raises EKoError with the system's reason.
QString CreaSottocartellaStampa(const QString &Cartella);

// Removes the print sub-folders of Cartella ("tmp" + anything, real folders, not
// links) last changed before Limite. Links are removed, never followed. Answers
// how many sub-folders went; never raises.
int RimuoviStampeVecchie(const QString &Cartella, const QDateTime &Limite);

// RimuoviStampeVecchie, for printouts older than Giorni days, in the print folder
// of each of BasiCartellaStampe that exists and is the user's (none is created).
int RimuoviStampeVecchieUtente(int Giorni = 30);

// The reason of a failed system call, in Italian for the usual ones, otherwise in
// the system's own words.
QString MotivoErrno(int Errore);
