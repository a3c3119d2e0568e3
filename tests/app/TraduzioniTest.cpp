// Qt's own windows in Italian: the standard buttons come from Qt's translations,
// and a machine without them still starts the program, in English.
#include "Src/app/TraduzioniQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Testo(QDialogButtonBox::StandardButton B)
{
    QDialogButtonBox Box(B);
    return Box.button(B)->text().remove(u'&');
}

}   // namespace

TEST(TraduzioniQt, StandardButtonsSpeakItalianAndAMissingFolderIsNoError)
{
    QTemporaryDir Vuota;
    ASSERT_TRUE(Vuota.isValid());
    EXPECT_FALSE(CaricaTraduzioniQt(*qApp, Vuota.path()));
    EXPECT_EQ(Testo(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));

    ASSERT_TRUE(CaricaTraduzioniQt(*qApp)) << "qtbase_it.qm missing: install qt6-translations-l10n";
    EXPECT_EQ(Testo(QDialogButtonBox::Cancel), QStringLiteral("Annulla"));
    EXPECT_EQ(Testo(QDialogButtonBox::Open), QStringLiteral("Apri"));
}
