// The archive of saved notes driven by keys from the main window: opened with its
// Alt letter, every note of the folder listed (a broken one with its reason),
// narrowed by a codice fiscale typed in the search, the note opened with Enter,
// moved to the bin and restored.
#include "Src/app/FormArchivioNote.h"
#include "Src/app/FormAvvio.h"
#include "Src/model/FileNota.h"
#include "Src/refdata/AppLibAvvio.h"
#include "tests/support/DialogoModale.h"
#include "tests/support/Tastiera.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Fixture = QStringLiteral(NIR_SOURCE_DIR "/tests/fixtures/note/");

class ArchivioDaTastiera : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.isValid());
        Vecchia = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(Casa.path()));
        TFrmAvvio::ImpostaAvviaNota([this](const QString &Base, const QByteArray &, QWidget *) {
            Aperte << Base;
            return true;
        });
    }
    void TearDown() override
    {
        TFrmAvvio::ImpostaAvviaNota({});
        qputenv("HOME", Vecchia);
    }
    void Note()
    {
        const QString C = CartellaNoteNIR() + u'/';
        ASSERT_TRUE(QDir().mkpath(C));
        for (const char *N : {"NotaSICC", "NotaSIEC", "NotaGDP"})
            for (const char *E : {".xml", ".ini"})
                QFile::copy(Fixture + QString::fromLatin1(N) + QString::fromLatin1(E),
                            C + QString::fromLatin1(N) + QString::fromLatin1(E));
        QFile Rotta(C + QStringLiteral("Rotta.xml"));
        ASSERT_TRUE(Rotta.open(QIODevice::WriteOnly));
        Rotta.write("<IscrizioneNotaRuolo><Troncata");
    }
    QTemporaryDir Casa;
    QByteArray Vecchia;
    QStringList Aperte;
};

void Aspetta(TFrmArchivioNote *D) { QTRY_VERIFY_WITH_TIMEOUT(D->Aggiornato(), 20000); }

}   // namespace

TEST_F(ArchivioDaTastiera, CercaApriCestinoERipristino)
{
    TFrmAvvio F;
    F.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F));
    Note();

    QStringList Tutte, Trovate, Stato;
    AlProssimo<TFrmArchivioNote>([&](TFrmArchivioNote *D) {
        Aspetta(D);
        EXPECT_EQ(QApplication::focusWidget(), D->edCerca);
        Tutte = D->NomiElencati();
        Stato << D->lbStato->text();
        // a party's codice fiscale finds its note
        QTest::keyClicks(D->edCerca, QStringLiteral("rssmra80a01h501u sicc"));
        Trovate = D->NomiElencati();
        // Down into the list, Enter opens the note
        QTest::keyClick(D->edCerca, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), D->grNote);
        QTest::keyClick(D->grNote, Qt::Key_Return);
        Aspetta(D);
        // Alt+C moves it to the bin: it leaves the list
        PremiAcceleratore(D, Qt::Key_C);
        QTRY_VERIFY_WITH_TIMEOUT(D->Aggiornato() && !D->NomiElencati().contains(QStringLiteral("NotaSICC")),
                                 20000);
        Stato << D->lbStato->text();
        // the bin shows it; Alt+P restores it
        PremiAcceleratore(D, Qt::Key_V);
        D->edCerca->clear();
        QTRY_VERIFY_WITH_TIMEOUT(
            D->Aggiornato() && D->NomiElencati() == QStringList{QStringLiteral("NotaSICC")}, 20000);
        D->grNote->setFocus();
        PremiAcceleratore(D, Qt::Key_P);
        QTRY_VERIFY_WITH_TIMEOUT(D->Aggiornato() && D->NomiElencati().isEmpty(), 20000);
        PremiAcceleratore(D, Qt::Key_V);
        QTRY_VERIFY_WITH_TIMEOUT(D->Aggiornato() && D->NomiElencati().size() == 4, 20000);
        PremiAcceleratore(D, Qt::Key_S);
    });
    PremiAcceleratore(&F, Qt::Key_R);

    Tutte.sort();
    EXPECT_EQ(Tutte, (QStringList{"NotaGDP", "NotaSICC", "NotaSIEC", "Rotta"}));
    EXPECT_EQ(Trovate, QStringList{QStringLiteral("NotaSICC")});
    ASSERT_EQ(Aperte.size(), 1);
    EXPECT_EQ(Aperte[0], CartellaNoteNIR() + QStringLiteral("/NotaSICC"));
    ASSERT_EQ(Stato.size(), 2);
    EXPECT_EQ(Stato[0], QStringLiteral("4 note, 1 non leggibili"));
    EXPECT_EQ(Stato[1], QStringLiteral("3 note, 1 non leggibili"));
    EXPECT_TRUE(QFile::exists(CartellaNoteNIR() + QStringLiteral("/NotaSICC.xml")));
    EXPECT_TRUE(QFile::exists(CartellaNoteNIR() + QStringLiteral("/NotaSICC.ini")));
    // the index is kept in the private folder for the next opening
    EXPECT_TRUE(QFile::exists(PrivatePath + QStringLiteral("ArchivioNote.txt")));
}
