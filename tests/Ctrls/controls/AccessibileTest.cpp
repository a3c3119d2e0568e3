// What the controls tell a screen reader through Qt's accessibility interfaces: the
// names and descriptions it reads (the events are heard on the bus, tests/accessibilita).
#include "FinestraProva.h"

#include "Ctrls/KoAccessibile.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoStringGrid.h"

#include <QAccessible>
#include <QFormLayout>
#include <QToolButton>

namespace {

QString Testo(QObject *O, QAccessible::Text T)
{
    QAccessibleInterface *I = QAccessible::queryAccessibleInterface(O);
    return I ? I->text(T) : QStringLiteral("<nessuna interfaccia>");
}

// A date named by its label in a form, as the pages lay them out: the text part,
// the stepper and the weekday box are read with that name, and the empty mask
// says its format; a maroon label adds "obbligatorio".
TEST(Accessibile, LaDataSiChiamaComeLaSuaEtichettaEDiceIlFormato)
{
    struct {
        bool Obbligatoria;
        const char *Descrizione;
    } Casi[] = {{false, "gg/mm/aaaa"}, {true, "gg/mm/aaaa, obbligatorio"}};
    for (const auto &C : Casi) {
        TFinestraProva F;
        auto *Form = new QFormLayout;
        F.Layout->addLayout(Form);
        auto *L = new TKoLabel(QStringLiteral("Data di &nascita"));
        auto *D = new TKoDate;
        Form->addRow(L, D);
        L->setBuddy(D);
        if (C.Obbligatoria) L->SetColoreFont(KoColoreObbligatorio);
        ASSERT_TRUE(F.Attiva());
        EXPECT_EQ(Testo(D->Editor(), QAccessible::Name), QStringLiteral("Data di nascita"));
        EXPECT_EQ(Testo(D->Editor(), QAccessible::Description), QString::fromLatin1(C.Descrizione));
        EXPECT_EQ(Testo(D->BtSu(), QAccessible::Name), QStringLiteral("Giorno successivo (Data di nascita)"));
        EXPECT_EQ(Testo(D->BtGiu(), QAccessible::Name),
                  QStringLiteral("Giorno precedente (Data di nascita)"));
        EXPECT_EQ(Testo(D->BoxGiorno(), QAccessible::Name), QStringLiteral("Giorno della settimana"));
        // The colour going back to normal takes the mark away.
        L->SetColoreFont(Qt::black);
        EXPECT_EQ(Testo(D->Editor(), QAccessible::Description), QStringLiteral("gg/mm/aaaa"));
    }
}

// The mark follows the label also when the buddy comes after the colour, as in
// the windows that colour a row before they tie it to its field.
TEST(Accessibile, IlCampoObbligatorioLoDiceAncheSeLEtichettaLoTrovaDopo)
{
    TFinestraProva F;
    auto *L = F.Aggiungi(new TKoLabel(QStringLiteral("&Cognome")));
    auto *E = F.Aggiungi(new TKoEdit);
    L->SetColoreFont(KoColoreObbligatorio);
    L->setBuddy(E);
    ASSERT_TRUE(F.Attiva());
    EXPECT_EQ(Testo(E, QAccessible::Name), QStringLiteral("Cognome"));
    EXPECT_EQ(Testo(E, QAccessible::Description), QStringLiteral("obbligatorio"));
    EXPECT_TRUE(KoObbligatorio(E));
}

// Enter on the focused button presses it, also on a button that is not the
// dialog's default.
TEST(Accessibile, InvioSulBottoneConIlFuocoLoPreme)
{
    TFinestraProva F;
    auto *Altro = F.Aggiungi(new TKoEdit);
    auto *B = F.Aggiungi(new TKoBitBtn(QStringLiteral("&Conferma")));
    B->setAutoDefault(false);
    int Premuto = 0;
    QObject::connect(B, &QPushButton::clicked, [&] { ++Premuto; });
    ASSERT_TRUE(F.Attiva());
    for (Qt::Key K : {Qt::Key_Return, Qt::Key_Enter}) {
        B->setFocus(Qt::TabFocusReason);
        QTest::keyClick(B, K);
    }
    EXPECT_EQ(Premuto, 2);
    // Enter elsewhere does not reach the button.
    Entra(Altro);
    QTest::keyClick(Altro, Qt::Key_Return);
    EXPECT_EQ(Premuto, 2);
}

// The blank row of an empty list reads "nessun elemento"; a filled cell reads its text.
TEST(Accessibile, LaRigaVuotaDiUnElencoSiLeggeNessunElemento)
{
    TKoStringGrid G;
    G.SetColCount(3);
    G.SetRowCount(2);
    G.SetCells(1, 1, QString());
    G.SetTestoLetto(1, 1, QStringLiteral("nessun elemento"));
    EXPECT_EQ(G.item(0, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("nessun elemento"));
    EXPECT_EQ(G.Cells(1, 1), QString());
    G.SetCells(1, 1, QStringLiteral("ROSSI"));
    EXPECT_FALSE(G.item(0, 0)->data(Qt::AccessibleTextRole).isValid());
}

TEST(Accessibile, IlTestoLettoNonHaIMarcatoriDegliAcceleratori)
{
    EXPECT_EQ(KoTestoLetto(QStringLiteral("Ca&lcola")), QStringLiteral("Calcola"));
    EXPECT_EQ(KoTestoLetto(QStringLiteral("Rossi && Figli")), QStringLiteral("Rossi & Figli"));
    EXPECT_EQ(KoTestoLetto(QStringLiteral(" &Data\n udienza ")), QStringLiteral("Data udienza"));
}

}   // namespace
