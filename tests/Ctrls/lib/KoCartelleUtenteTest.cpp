// The user's private print folder: where it goes, what it refuses, how old
// printouts go away.
#include "Ctrls/KoCartelleUtente.h"
#include "Ctrls/KoLib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace {

// Sets environment variables for one test and puts them back afterwards.
class TAmbiente {
public:
    // Restores each variable recorded by Ricorda to its value before the first change made through
    // this object, and unsets those that were unset. A test can therefore set the same name
    // several times and still leave the environment as it found it.
    ~TAmbiente()
    {
        for (const auto &[Nome, Valore] : FVecchi)
            if (Valore.has_value())
                qputenv(Nome.c_str(), *Valore);
            else
                qunsetenv(Nome.c_str());
    }
    void Imposta(const char *Nome, const QString &Valore)
    {
        Ricorda(Nome);
        qputenv(Nome, QFile::encodeName(Valore));
    }
    void Togli(const char *Nome)
    {
        Ricorda(Nome);
        qunsetenv(Nome);
    }

private:
    // Only the first call for a name records anything. Otherwise a later call would save the
    // test's own value, and the destructor would put that back instead of the original.
    void Ricorda(const char *Nome)
    {
        if (FVecchi.count(Nome)) return;
        FVecchi[Nome] = qEnvironmentVariableIsSet(Nome) ? std::optional<QByteArray>(qgetenv(Nome))
                                                        : std::nullopt;
    }
    // Keyed by variable name. std::nullopt means the variable was not set at all, which is not the
    // same as set but empty.
    std::map<std::string, std::optional<QByteArray>> FVecchi;
};

// lstat reports a symlink itself rather than its target, so a link never shows the mode of the
// folder it points to. On failure the full 07777 is returned, which matches none of the modes the
// tests expect.
mode_t Permessi(const QString &Percorso)
{
    struct stat St { };
    if (::lstat(QFile::encodeName(Percorso).constData(), &St) != 0) return 07777;
    return St.st_mode & 07777;
}

void Retrodata(const QString &Percorso, int Giorni)
{
    // Both access and modification times move back by whole days of 86400 seconds; for 31 days
    // that is 2678400 seconds before now. AT_SYMLINK_NOFOLLOW ages a link itself, not its target.
    const timespec T{::time(nullptr) - time_t(Giorni) * 86400, 0};
    const timespec Tempi[2] = {T, T};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Percorso).constData(), Tempi, AT_SYMLINK_NOFOLLOW), 0);
}

void Scrivi(const QString &File, const QByteArray &Dati)
{
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Dati);
}

// Returns the EKoError message, or an empty string when F throws nothing, so a comparison with an
// expected reason fails if no error was raised.
QString Motivo(const std::function<void()> &F)
{
    try {
        F();
    } catch (const EKoError &E) {
        return E.Messaggio();
    }
    return QString();
}

class CartellaStampe : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Base;
    TAmbiente Ambiente;
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Base is not created here, so the first CartellaStampeIn call must also make the missing
        // parent.
        Base = Dir.path() + QStringLiteral("/base");
    }
};

TEST_F(CartellaStampe, IsMadePrivateAndReused)
{
    // created with the missing parents, closed to others
    const QString C = CartellaStampeIn(Base, ::geteuid());
    // The path ends with a slash, so callers append file names directly, as Scrivi does below.
    EXPECT_EQ(C, Base + QStringLiteral("/KoTmpNerva/"));
    EXPECT_EQ(Permessi(C), mode_t(0700));
    EXPECT_EQ(Permessi(Base), mode_t(0700));
    // a folder of the user left open is closed again, its contents kept
    Scrivi(C + QStringLiteral("resta"), "x");
    // Opening the folder to others checks that a later call repairs the mode of a folder owned by
    // the user instead of refusing it.
    ASSERT_EQ(::chmod(QFile::encodeName(C).constData(), 0755), 0);
    EXPECT_EQ(CartellaStampeIn(Base, ::geteuid()), C);
    EXPECT_EQ(Permessi(C), mode_t(0700));
    EXPECT_TRUE(QFile::exists(C + QStringLiteral("resta")));
}

TEST_F(CartellaStampe, RefusesWhatSomeoneElseCouldHavePutThere)
{
    QTemporaryDir Altrove;
    ASSERT_TRUE(Altrove.isValid());
    ASSERT_TRUE(QDir().mkpath(Base));
    const QString Posto = Base + QStringLiteral("/KoTmpNerva");
    const QString Inizio = QStringLiteral("Impossibile creare la cartella \"%1/\": ").arg(Posto);

    // a link to a folder elsewhere: never followed, nothing written there
    ASSERT_TRUE(QFile::link(Altrove.path(), Posto));
    EXPECT_EQ(Motivo([&] { CartellaStampeIn(Base, ::geteuid()); }),
              Inizio + QStringLiteral("al suo posto c'è un collegamento simbolico"));
    EXPECT_TRUE(QDir(Altrove.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(Permessi(Altrove.path()), mode_t(0700));   // not "repaired" through the link
    ASSERT_TRUE(QFile::remove(Posto));

    // a file
    Scrivi(Posto, "");
    EXPECT_EQ(Motivo([&] { CartellaStampeIn(Base, ::geteuid()); }),
              Inizio + QStringLiteral("al suo posto c'è un file"));
    ASSERT_TRUE(QFile::remove(Posto));

    // a folder of another user: as root a real one; otherwise the user the folder
    // must belong to is another
    ASSERT_TRUE(QDir().mkdir(Posto));
    ASSERT_EQ(::chmod(QFile::encodeName(Posto).constData(), 0777), 0);
    // Without root no other owner can be set, so the test passes a uid one above its own as the
    // expected owner. As root, it gives the folder to another uid and expects root.
    unsigned Utente = ::geteuid() + 1;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(Posto).constData(), 54321, 54321), 0);
        Utente = 0;
    }
    EXPECT_EQ(Motivo([&] { CartellaStampeIn(Base, Utente); }),
              Inizio + QStringLiteral("la cartella appartiene a un altro utente"));
    EXPECT_EQ(Permessi(Posto), mode_t(0777));   // left as it is
}

TEST_F(CartellaStampe, ARuntimeFolderFirstElseTheCache)
{
    const QString Runtime = Dir.path() + QStringLiteral("/run");
    const QString Cache = Dir.path() + QStringLiteral("/cache");
    const QString Casa = Dir.path() + QStringLiteral("/casa");
    ASSERT_TRUE(QDir().mkpath(Runtime) && QDir().mkpath(Casa));
    ASSERT_EQ(::chmod(QFile::encodeName(Runtime).constData(), 0700), 0);
    Ambiente.Imposta("XDG_RUNTIME_DIR", Runtime);
    Ambiente.Imposta("XDG_CACHE_HOME", Cache);
    Ambiente.Imposta("HOME", Casa);

    struct TCaso {
        const char *Nome;
        std::function<void()> Prepara;
        QString Atteso;
    };
    // The cases run in order, and each builds on the state the previous one left: the runtime
    // folder is still 0755 in the third case, and the fourth removes both variables.
    const TCaso Casi[] = {
        {"runtime folder of the user", [] {}, Runtime + QStringLiteral("/KoTmpNerva/")},
        {"runtime folder open to others: not the user's own",
         [&] { ::chmod(QFile::encodeName(Runtime).constData(), 0755); },
         Cache + QStringLiteral("/KoTmpNerva/")},
        {"relative runtime folder", [&] { Ambiente.Imposta("XDG_RUNTIME_DIR", QStringLiteral("run")); },
         Cache + QStringLiteral("/KoTmpNerva/")},
        {"no runtime folder, no cache variable: the home's cache",
         [&] {
             Ambiente.Togli("XDG_RUNTIME_DIR");
             Ambiente.Togli("XDG_CACHE_HOME");
         },
         Casa + QStringLiteral("/.cache/KoTmpNerva/")},
    };
    for (const TCaso &C : Casi) {
        C.Prepara();
        // CartellaStampeUtente and GetKoTmpFolder must give the same path in every case.
        EXPECT_EQ(CartellaStampeUtente(), C.Atteso) << C.Nome;
        EXPECT_EQ(GetKoTmpFolder(), C.Atteso) << C.Nome;
    }
}

TEST_F(CartellaStampe, EachPrintGetsAFolderNoOneCanGuess)
{
    const QString C = CartellaStampeIn(Base, ::geteuid());
    const QString A = CreaSottocartellaStampa(C);
    const QString B = CreaSottocartellaStampa(C);
    EXPECT_NE(A, B);
    for (const QString &S : {A, B}) {
        EXPECT_TRUE(S.startsWith(C + QStringLiteral("tmp"))) << S.toStdString();
        // The result is nine characters longer than the base: the "tmp" prefix, six more
        // characters, and no trailing slash.
        EXPECT_EQ(S.size(), C.size() + 9);
        EXPECT_EQ(Permessi(S), mode_t(0700));
    }
    // nowhere to make it: the system's reason
    EXPECT_EQ(Motivo([&] { CreaSottocartellaStampa(Dir.path() + QStringLiteral("/manca")); }),
              QStringLiteral("Impossibile creare la cartella \"%1/manca/tmpXXXXXX\": file o cartella "
                             "inesistente")
                  .arg(Dir.path()));
}

TEST_F(CartellaStampe, PrintoutsOlderThanThirtyDaysGo)
{
    const QString Runtime = Dir.path() + QStringLiteral("/run");
    ASSERT_TRUE(QDir().mkpath(Runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(Runtime).constData(), 0700), 0);
    Ambiente.Imposta("XDG_RUNTIME_DIR", Runtime);
    Ambiente.Imposta("XDG_CACHE_HOME", Dir.path() + QStringLiteral("/cache"));
    const QString C = CartellaStampeUtente();
    QTemporaryDir Altrove;
    ASSERT_TRUE(Altrove.isValid());
    Scrivi(Altrove.path() + QStringLiteral("/f"), "dati");
    // Altrove is aged too, so that if the link inside the old print folder were followed, age
    // alone would not keep its file.
    Retrodata(Altrove.path(), 90);

    const QString Vecchia = CreaSottocartellaStampa(C);
    Scrivi(Vecchia + QStringLiteral("/DAZAVUZI.html"), "x");
    ASSERT_TRUE(QFile::link(Altrove.path(), Vecchia + QStringLiteral("/collegamento")));
    // Aging comes after the contents are written, because adding entries to a folder updates its
    // modification time.
    Retrodata(Vecchia, 31);
    const QString Recente = CreaSottocartellaStampa(C);
    Retrodata(Recente, 29);
    const QString Altro = C + QStringLiteral("altro");   // not a print's folder
    ASSERT_TRUE(QDir().mkdir(Altro));
    Retrodata(Altro, 90);
    ASSERT_TRUE(QFile::link(Altrove.path(), C + QStringLiteral("tmpLink")));
    Retrodata(C + QStringLiteral("tmpLink"), 90);

    // Only Vecchia qualifies: it starts with "tmp", is a real folder and is 31 days old. Recente
    // is only 29 days old, "altro" lacks the prefix and "tmpLink" is a link, so the count is one.
    EXPECT_EQ(RimuoviStampeVecchieUtente(30), 1);
    EXPECT_FALSE(QFileInfo::exists(Vecchia));
    EXPECT_TRUE(QFileInfo(Recente).isDir());
    EXPECT_TRUE(QFileInfo(Altro).isDir());
    EXPECT_TRUE(QFileInfo(C + QStringLiteral("tmpLink")).isSymLink());
    EXPECT_TRUE(QFile::exists(Altrove.path() + QStringLiteral("/f")));   // links never followed
    // a folder that is not there: nothing to do
    EXPECT_EQ(RimuoviStampeVecchie(Dir.path() + QStringLiteral("/manca"), QDateTime::currentDateTime()), 0);
}

}   // namespace
