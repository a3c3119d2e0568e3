/*
 * Finds and prepares the user's folders: home, runtime, cache, a named private folder, and the
 * print folder with its per-print sub-folders and their removal. The print path goes
 * CartellaStampeUtente, BasiCartellaStampe (runtime first, then cache), CartellaStampeIn, which
 * creates the folder and accepts it only after checks made on an open handle, then
 * CreaSottocartellaStampa for each print; RimuoviStampeVecchieUtente later deletes old
 * sub-folders. Failed creation raises EKoError through NonCreata with a reason from MotivoErrno,
 * while lookups answer an empty string.
 */
#include "KoCartelleUtente.h"

#include "KoLib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void NonCreata(const QString &Cartella, const QString &Motivo)
{
    throw EKoError(QStringLiteral("Impossibile creare la cartella \"%1\": %2")
                       .arg(QDir::toNativeSeparators(Cartella), Motivo));
}

// Absolute, or nothing: a relative XDG variable is to be ignored.
QString PercorsoAssoluto(const QByteArray &Valore)
{
    // "relative/dir" gives an empty result, so the caller falls back to its default.
    return Valore.startsWith('/') ? QFile::decodeName(Valore) : QString();
}

// Creates the missing folders of Percorso one by one, mode 0700, as the XDG rules
// ask for the folders they name. Leaves errno set on failure.
bool CreaConGenitori(const QString &Percorso)
{
    // cleanPath removes doubled separators and "..", so the split yields plain names; an existing
    // folder answers at once.
    const QString Pulito = QDir::cleanPath(Percorso);
    if (QFileInfo(Pulito).isDir()) return true;
    QString Parziale;
    const QStringList Parti = Pulito.split(u'/', Qt::SkipEmptyParts);
    for (const QString &P : Parti) {
        Parziale += u'/' + P;
        const QByteArray N = QFile::encodeName(Parziale);
        // Each prefix is made in turn and EEXIST lets existing parents pass; since EEXIST also
        // comes for a file, the stat below confirms the end is a folder.
        if (::mkdir(N.constData(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat St { };
    if (::stat(QFile::encodeName(Pulito).constData(), &St) != 0) return false;
    if (!S_ISDIR(St.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

}   // namespace

QString MotivoErrno(int Errore)
{
    switch (Errore) {
    case EACCES:
    case EPERM: return QStringLiteral("permesso negato");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("spazio su disco esaurito");
    case EROFS: return QStringLiteral("il disco è di sola lettura");
    case ENOENT: return QStringLiteral("file o cartella inesistente");
    case ENOTDIR: return QStringLiteral("una parte del percorso non è una cartella");
    case ELOOP: return QStringLiteral("il percorso passa per un collegamento simbolico");
    case ENAMETOOLONG: return QStringLiteral("percorso troppo lungo");
    // Codes not listed use the system's own text.
    default: return QString::fromLocal8Bit(std::strerror(Errore));
    }
}

QString CartellaCasaUtente()
{
    const QString Home = QFile::decodeName(qgetenv("HOME"));
    if (!Home.isEmpty()) return Home;
    // Started without HOME (a service, a cron job, env -i): the account's own.
    if (const passwd *Pw = ::getpwuid(::geteuid()); Pw && Pw->pw_dir && *Pw->pw_dir) {
        const QString Dir = QFile::decodeName(Pw->pw_dir);
        if (QFileInfo(Dir).isDir()) return Dir;
    }
    return {};
}

QString CartellaPrivataUtente(const QString &Nome, bool Crea)
{
    const QString Home = qEnvironmentVariable("HOME");
    QString P = GetPrivatePathIn(Home, Nome, Crea);
    // Without HOME (a service, a cleaned environment) the account's own home.
    if (P.isEmpty() && Home.isEmpty()) P = GetPrivatePathIn(CartellaCasaUtente(), Nome, Crea);
    if (!P.isEmpty()) return P;
    // No home at all: the user's runtime folder, private to him. Installed, the
    // program's folder is not writable, and what is saved there would be lost.
    const QString Runtime = CartellaRuntimeUtente();
    if (Runtime.isEmpty()) return {};
    const QString Cartella = Runtime + Nome;
    // The result of mkdir is not checked; the isDir test below decides.
    if (Crea) ::mkdir(QFile::encodeName(Cartella).constData(), 0700);
    return QFileInfo(Cartella).isDir() ? ConSeparatore(Cartella) : QString();
}

QString CartellaRuntimeUtente()
{
    const QString R = PercorsoAssoluto(qgetenv("XDG_RUNTIME_DIR"));
    if (R.isEmpty()) return {};
    struct stat St { };
    if (::lstat(QFile::encodeName(R).constData(), &St) != 0) return {};
    // lstat refuses a link; the folder must belong to the effective user and grant nothing to
    // group or others.
    if (!S_ISDIR(St.st_mode) || St.st_uid != ::geteuid() || (St.st_mode & 077) != 0) return {};
    return ConSeparatore(R);
}

QString CartellaCacheUtente()
{
    const QString C = PercorsoAssoluto(qgetenv("XDG_CACHE_HOME"));
    if (!C.isEmpty()) return ConSeparatore(C);
    const QString Home = CartellaCasaUtente();
    return Home.isEmpty() ? QString() : ConSeparatore(Home) + QStringLiteral(".cache/");
}

QStringList BasiCartellaStampe()
{
    QStringList L;
    // A path already listed is not added twice.
    for (const QString &B : {CartellaRuntimeUtente(), CartellaCacheUtente()})
        if (!B.isEmpty() && !L.contains(B)) L << B;
    return L;
}

QString CartellaStampeIn(const QString &Base, unsigned Proprietario)
{
    const QString Cartella = ConSeparatore(Base) + NomeCartellaStampe;
    const QString Citata = Cartella + u'/';
    // Base's missing parents are created first, otherwise the mkdir below would fail with ENOENT.
    if (!CreaConGenitori(Base)) NonCreata(Citata, MotivoErrno(errno));
    const QByteArray Nome = QFile::encodeName(Cartella);
    // EEXIST passes: what is already there is checked below.
    if (::mkdir(Nome.constData(), 0700) != 0 && errno != EEXIST) NonCreata(Citata, MotivoErrno(errno));

    // What is there now is checked through its own handle: a link is never
    // followed, and the checks and the repair apply to the folder opened.
    struct stat St { };
    if (::lstat(Nome.constData(), &St) != 0) NonCreata(Citata, MotivoErrno(errno));
    if (S_ISLNK(St.st_mode)) NonCreata(Citata, QStringLiteral("al suo posto c'è un collegamento simbolico"));
    if (!S_ISDIR(St.st_mode)) NonCreata(Citata, QStringLiteral("al suo posto c'è un file"));
    // O_NOFOLLOW makes the open fail if a link took the folder's place after the lstat, so fstat
    // and fchmod act on the folder that was checked.
    const int Fd = ::open(Nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0) NonCreata(Citata, MotivoErrno(errno));
    QString Motivo;
    if (::fstat(Fd, &St) != 0)
        Motivo = MotivoErrno(errno);
    else if (St.st_uid != Proprietario)
        Motivo = QStringLiteral("la cartella appartiene a un altro utente");
    else if ((St.st_mode & 077) != 0 && ::fchmod(Fd, 0700) != 0)
        Motivo = QStringLiteral("non si riesce a renderla privata (%1)").arg(MotivoErrno(errno));
    ::close(Fd);
    // The handle is closed before raising, so no error path leaks it.
    if (!Motivo.isEmpty()) NonCreata(Citata, Motivo);
    return Citata;
}

QString CartellaStampeUtente()
{
    const QStringList Basi = BasiCartellaStampe();
    if (Basi.isEmpty())
        throw EKoError(QStringLiteral("Impossibile creare la cartella delle stampe: non c'è una cartella "
                                      "personale dell'utente (HOME o XDG_RUNTIME_DIR)"));
    // Bases are tried in order; an earlier failure is swallowed and only the last one is raised
    // again.
    for (qsizetype I = 0; I < Basi.size(); ++I) {
        try {
            return CartellaStampeIn(Basi[I], ::geteuid());
        } catch (const EKoError &) {
            if (I + 1 == Basi.size()) throw;
        }
    }
    return {};
}

QString CreaSottocartellaStampa(const QString &Cartella)
{
    const QString Schema = ConSeparatore(Cartella) + QStringLiteral("tmpXXXXXX");
    QByteArray Modello = QFile::encodeName(Schema);
    // On failure mkdtemp may leave a tried name in Modello: the message names the pattern.
    if (!::mkdtemp(Modello.data())) NonCreata(Schema, MotivoErrno(errno));
    return QFile::decodeName(Modello);
}

int RimuoviStampeVecchie(const QString &Cartella, const QDateTime &Limite)
{
    int Rimosse = 0;
    const QDir D(Cartella);
    const QStringList Nomi = D.entryList(
        {QStringLiteral("tmp*")}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &N : Nomi) {
        const QString Percorso = D.filePath(N);
        struct stat St { };
        // lstat skips links and plain files without following them.
        if (::lstat(QFile::encodeName(Percorso).constData(), &St) != 0 || !S_ISDIR(St.st_mode)) continue;
        // Compared by whole seconds of the last change; a folder changed at or after Limite is
        // kept.
        if (QDateTime::fromSecsSinceEpoch(St.st_mtim.tv_sec) >= Limite) continue;
        // removeRecursively removes a link it meets, never what it points to.
        if (QDir(Percorso).removeRecursively()) ++Rimosse;
    }
    return Rimosse;
}

int RimuoviStampeVecchieUtente(int Giorni)
{
    // Giorni 30 sets the limit to this moment thirty days ago.
    const QDateTime Limite = QDateTime::currentDateTime().addDays(-Giorni);
    int Rimosse = 0;
    for (const QString &B : BasiCartellaStampe()) {
        const QString Cartella = B + NomeCartellaStampe;
        struct stat St { };
        if (::lstat(QFile::encodeName(Cartella).constData(), &St) != 0) continue;
        // Only a real folder owned by the effective user is cleaned; a missing one is skipped,
        // never created.
        if (!S_ISDIR(St.st_mode) || St.st_uid != ::geteuid()) continue;
        Rimosse += RimuoviStampeVecchie(Cartella, Limite);
    }
    return Rimosse;
}
