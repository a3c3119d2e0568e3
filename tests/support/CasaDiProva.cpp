/*
 * Makes the program work in a temporary folder for one test and puts everything back afterwards.
 * The constructor copies PrivatePath, ExePath, XDG_RUNTIME_DIR, gNoOpenSave and the four reference
 * tables into its fields. It then redirects them and fills only the tables whose flags were
 * passed. The destructor writes the saved values back, again only for those tables.
 * StampaSenzaBrowser hands out print options whose folders sit inside the same temporary folder.
 */
#include "CasaDiProva.h"

#include "Src/model/FileNota.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

// The old values are taken in the initialiser list, before the body overwrites the globals, so the
// destructor has the originals to restore.
TCasaDiProva::TCasaDiProva(unsigned Tabelle)
    : FTabelle(Tabelle), FVecchioPrivate(PrivatePath), FVecchioExe(ExePath),
      FVecchioTmp(qgetenv("XDG_RUNTIME_DIR")), FVecchioNoOpenSave(gNoOpenSave), FVecchiUffici(GlobUffGiud),
      FVecchiComuni(GlobComuni), FVecchieNazioni(GlobNazioni), FVecchioContribUnif(GlobContribUnif),
      FVecchiScaglioni(GlobContribUnifScaglioni)
{
    EXPECT_TRUE(FDir.isValid());
    QLocale::setDefault(QLocale::c());
    PrivatePath = FDir.filePath(QStringLiteral("privata/"));
    ExePath = QStringLiteral(NIR_SOURCE_DIR "/data/");
    EXPECT_TRUE(QDir().mkpath(CartellaNoteNIR()));
    // The print folder goes into the runtime folder: one of the test, private to
    // the user as the system's is.
    EXPECT_TRUE(QDir().mkpath(CartellaTmp()));
    QFile::setPermissions(CartellaTmp(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(CartellaTmp()));
    gNoOpenSave = false;
    if (Tabelle & tabUffici) RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    if (Tabelle & tabComuni) RiempiComuni(ExePath + QStringLiteral("Comuni.txt"));
    if (Tabelle & tabNazioni) RiempiNazioni(ExePath + QStringLiteral("Nazioni.txt"));
    if (Tabelle & tabContribUnif) {
        RiempiContribUnif(ExePath + QStringLiteral("ContribUnif.txt"));
        RiempiContribUnifScaglioni(ExePath + QStringLiteral("ContribUnif_Scaglioni.txt"));
    }
}

TCasaDiProva::~TCasaDiProva()
{
    PrivatePath = FVecchioPrivate;
    ExePath = FVecchioExe;
    // A null value means the variable was not set when the test began, so it is removed rather
    // than set to an empty string.
    if (FVecchioTmp.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", FVecchioTmp);
    gNoOpenSave = FVecchioNoOpenSave;
    if (FTabelle & tabUffici) GlobUffGiud = FVecchiUffici;
    if (FTabelle & tabComuni) GlobComuni = FVecchiComuni;
    if (FTabelle & tabNazioni) GlobNazioni = FVecchieNazioni;
    if (FTabelle & tabContribUnif) {
        GlobContribUnif = FVecchioContribUnif;
        GlobContribUnifScaglioni = FVecchiScaglioni;
    }
}

TOpzioniStampa TCasaDiProva::StampaSenzaBrowser()
{
    TOpzioniStampa O;
    O.ApriBrowser = false;
    // FStampe is incremented before use, so the first call gives "stampa1", the second "stampa2",
    // and no two prints share a folder.
    O.CartellaStampa = Percorso(QStringLiteral("stampa%1").arg(++FStampe));
    return O;
}
