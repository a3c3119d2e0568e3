// The sanction-record panel and its three dialogs, driven by keyboard on the real
// widgets: records standing by themselves and under a bill or an order, changes
// and deletions that keep every node on its own entry, the dialogs' rules, the
// panel's rule, and a saved value shown back.
#include "SupportoGdp.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Src/pages/specifici/FormDlNIRCartellaOSA.h"
#include "Src/pages/specifici/FormDlNIROrdPrefettoOSA.h"
#include "Src/pages/specifici/FormDlNIRVerbaleOSA.h"
#include "Src/pages/specifici/PannelloVerbali.h"

namespace {

// Seventeen characters, the length the bill dialog requires.
const QString Bolletta = QStringLiteral("07120240001234567");   // 17 characters

// The panel is opened on empty data in SetUp. Members are built in declaration order, so O exists
// before the reference P is bound to O.Pannello.
class Verbali : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuovaNotaDiPagina(QStringLiteral("GDP"));
        P.Imposta(TDatiSpecCausa12());
        ASSERT_TRUE(Apri(O));
        P.PrimoCampo()->setFocus();
    }
    void TearDown() override { PulisciNIR(); }

    // Selects the one node whose text holds Inizio.
    void Seleziona(const QString &Inizio)
    {
        // The search covers the whole tree. Exactly one match is required, so texts are chosen to
        // be unique, such as "Verb. Nr. V1 " with a trailing blank. A failed ASSERT here only
        // returns from Seleziona.
        const auto Trovati = P.treeVerbaliOSA->findItems(Inizio, Qt::MatchContains | Qt::MatchRecursive);
        ASSERT_EQ(Trovati.size(), 1) << Inizio.toStdString();
        P.treeVerbaliOSA->setCurrentItem(Trovati.first());
        P.treeVerbaliOSA->setFocus();
    }
    TInterazioneTest Utente;
    TOspite<TPannelloVerbali> O;
    TPannelloVerbali &P = *O.Pannello;
};

TEST_F(Verbali, RecordsBillsAndOrdersBuiltByKeyboard)
{
    EXPECT_EQ(P.objectName(), QStringLiteral("pnDatiSpecificiCausa12"));
    EXPECT_EQ(QApplication::focusWidget(), P.treeVerbaliOSA);
    // The empty tree holds only the root node.
    EXPECT_EQ(Albero(P.treeVerbaliOSA), QStringList{" Verbali "});

    // On the root: a record standing by itself.
    EXPECT_EQ(NuovoVerbale(&O, QStringLiteral("a/123"), QStringLiteral("05012024"), QStringLiteral("3")),
              QStringLiteral("(none)"));
    EXPECT_EQ(O.focusWidget(), P.treeVerbaliOSA);
    EXPECT_EQ(P.treeVerbaliOSA->currentItem()->text(0),
              QStringLiteral(" Verb. Nr. A/123 del 05-01-2024 - Fermo Amministrativo ex art. 86 DPR 602/73 - "
                             "Perdita Punti: 3 "));

    // A bill, selected once added; records added on it or on one of its records go under it.
    NuovoNumero(&O, Qt::Key_C, Bolletta.toLower());
    EXPECT_EQ(P.treeVerbaliOSA->currentItem()->text(0), QStringLiteral(" Cartella Nr. ") + Bolletta + u' ');
    EXPECT_EQ(NuovoVerbale(&O, QStringLiteral("B1"), QString(), QString()),
              QStringLiteral("Verbale della Cartella Nr. ") + Bolletta);
    // The second record gets the same message, so it too is added under the bill.
    EXPECT_EQ(NuovoVerbale(&O, QStringLiteral("B2"), QString(), QString()),
              QStringLiteral("Verbale della Cartella Nr. ") + Bolletta);

    // An order; a record on a record inside it goes to the order too.
    NuovoNumero(&O, Qt::Key_O, QStringLiteral("prot. 9/2024"));
    // The order's number is uppercased, like the bill's.
    EXPECT_EQ(NuovoVerbale(&O, QStringLiteral("O1"), QString(), QString()),
              QStringLiteral("Verbale della Ordinanza Prefettizia Nr. PROT. 9/2024"));
    EXPECT_EQ(NuovoVerbale(&O, QStringLiteral("O2"), QString(), QStringLiteral("12")),
              QStringLiteral("Verbale della Ordinanza Prefettizia Nr. PROT. 9/2024"));

    // A record directly under the root adds to the records standing by themselves.
    Seleziona(QStringLiteral("Verb. Nr. A/123"));
    NuovoVerbale(&O, QStringLiteral("A2"), QString(), QString());

    const QString Fermo = QStringLiteral(" - Fermo Amministrativo ex art. 86 DPR 602/73 - Perdita Punti: ");
    EXPECT_EQ(Albero(P.treeVerbaliOSA),
              (QStringList{" Verbali ", "   Verb. Nr. A/123 del 05-01-2024" + Fermo + "3 ",
                           "   Verb. Nr. A2" + Fermo + "0 ", "   Cartella Nr. " + Bolletta + " ",
                           "     Verb. Nr. B1" + Fermo + "0 ", "     Verb. Nr. B2" + Fermo + "0 ",
                           "   Ordinanza Prefettizia Nr. PROT. 9/2024 ", "     Verb. Nr. O1" + Fermo + "0 ",
                           "     Verb. Nr. O2" + Fermo + "12 "}));
    // Dati lists the standalone records first, then the bills as "CART", then the orders as
    // "ORDP". Records with no date hold DataNulla.
    const QString F = QStringLiteral(" | 0 Fermo Amministrativo ex art. 86 DPR 602/73 | ");
    EXPECT_EQ(
        Testo(P.Dati()),
        (QStringList{"A/123 | 20240105" + F + "3", "A2 | " + DataNulla + F + "0", "CART " + Bolletta,
                     "  B1 | " + DataNulla + F + "0", "  B2 | " + DataNulla + F + "0", "ORDP PROT. 9/2024",
                     "  O1 | " + DataNulla + F + "0", "  O2 | " + DataNulla + F + "12"}));
    EXPECT_TRUE(P.Convalida());
    EXPECT_TRUE(Utente.Testi().isEmpty());
    // No key typed in this test reached the window's default button.
    EXPECT_EQ(O.Premuto, 0);
}

TEST_F(Verbali, EnterChangesTheSelectedNodeAndNeverPressesThePageButton)
{
    TDatiSpecCausa12 D;
    D.Verbali = {Verbale("V1"), Verbale("V2"), Verbale("V3")};
    D.OrdPrefettizie = {{QStringLiteral("ORD1"), {Verbale("O1")}}};
    P.Imposta(D);
    P.treeVerbaliOSA->setFocus();

    // Enter on the root does nothing.
    QTest::keyClick(P.treeVerbaliOSA, Qt::Key_Return);
    EXPECT_EQ(O.Premuto, 0);
    EXPECT_TRUE(O.isVisible());

    // The first of three records deleted by the Delete key: the next one takes its place.
    Seleziona(QStringLiteral("Verb. Nr. V1 "));
    Utente.Risposte = {1};
    QTest::keyClick(P.treeVerbaliOSA, Qt::Key_Delete);
    EXPECT_EQ(Utente.Testi(), QStringList{"Eliminare il verbale selezionato?"});
    EXPECT_TRUE(P.treeVerbaliOSA->currentItem()->text(0).startsWith(QStringLiteral(" Verb. Nr. V2 ")));

    // Then the last one changed by Enter: the dialog opens on that record and the change lands there.
    QTest::keyClick(P.treeVerbaliOSA, Qt::Key_Down);
    EXPECT_TRUE(P.treeVerbaliOSA->currentItem()->text(0).startsWith(QStringLiteral(" Verb. Nr. V3 ")));
    // Opened on V3, whose index 3 shows as ZTL. A standalone record has no message line. Typing
    // "Sem" picks index 4.
    SulDialogoModale([&](QDialog &Dl) {
        auto &F = static_cast<TFrmDlNIRVerbaleOSA &>(Dl);
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Dati Verbale: modifica"));
        EXPECT_EQ(F.edNumVerbale->TVal(), QStringLiteral("V3"));
        EXPECT_EQ(F.edMotivazione->NVal(), 3);
        EXPECT_FALSE(F.lbMsg->isVisible());
        QTest::keyClick(&F, Qt::Key_P, Qt::AltModifier);
        Scrivi(QStringLiteral("5"));
        QTest::keyClick(&F, Qt::Key_M, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), F.edMotivazione);
        Scrivi(QStringLiteral("Sem"));   // "Semaforo Rosso"
        Conferma(Dl);
    });
    QTest::keyClick(P.treeVerbaliOSA, Qt::Key_Return);
    EXPECT_EQ(O.Premuto, 0);
    // V1 is gone, so V3 is now at index 1, and V2 is left unchanged.
    EXPECT_EQ(Testo(P.Dati().Verbali[1]), "V3 | " + DataNulla + " | 4 Semaforo Rosso | 5");
    EXPECT_EQ(Testo(P.Dati().Verbali[0]), Testo(Verbale("V2")));
    EXPECT_EQ(P.treeVerbaliOSA->currentItem()->text(0),
              QStringLiteral(" Verb. Nr. V3 - Semaforo Rosso - Perdita Punti: 5 "));

    // The order's number changed from its node keeps its record.
    Seleziona(QStringLiteral("Ordinanza"));
    SulDialogoModale([&](QDialog &Dl) {
        auto &F = static_cast<TFrmDlNIROrdPrefettoOSA &>(Dl);
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Nr Ordinanza Prefettizia: modifica"));
        EXPECT_EQ(F.edOrdPrefettoOSA->TVal(), QStringLiteral("ORD1"));
        QTest::keyClick(F.edOrdPrefettoOSA, Qt::Key_End);
        Scrivi(QStringLiteral("-BIS"));
        Conferma(Dl);
    });
    Premi(&O, Qt::Key_V);
    EXPECT_EQ(Testo(P.Dati()).mid(2), (QStringList{"ORDP ORD1-BIS", "  " + Testo(Verbale("O1"))}));
}

// A bill with one record, an empty bill and an empty order.
TEST_F(Verbali, ABillOrOrderIsDeletedOnlyOnceEmpty)
{
    TDatiSpecCausa12 D;
    D.Cartelle = {{Bolletta, {Verbale("B1")}}, {QStringLiteral("12345678901234567"), {}}};
    D.OrdPrefettizie = {{QStringLiteral("ORD1"), {}}};
    P.Imposta(D);

    // The empty order stops the panel after the bills, here the empty bill first.
    EXPECT_FALSE(P.Convalida());
    EXPECT_EQ(Utente.Testi(),
              QStringList{"Cartella Nr. 12345678901234567: si deve inserire almeno un verbale"});
    EXPECT_EQ(QApplication::focusWidget(), P.treeVerbaliOSA);
    EXPECT_EQ(P.treeVerbaliOSA->currentItem()->text(0), QStringLiteral(" Cartella Nr. 12345678901234567 "));
    Utente.Pulisci();
    Utente.Risposte = {1};
    // With the bill selected, Alt+E asks before deleting it.
    Premi(&O, Qt::Key_E);
    EXPECT_EQ(Utente.Testi(), QStringList{"Eliminare la cartella selezionata?"});
    Utente.Pulisci();
    EXPECT_FALSE(P.Convalida());
    EXPECT_EQ(Utente.Testi(),
              QStringList{"Ordinanza Prefettizia Nr. ORD1: si deve inserire almeno un verbale"});

    // A bill that still covers a record is refused, "No" keeps a record.
    Seleziona(QStringLiteral("Cartella Nr. ") + Bolletta);
    Utente.Pulisci();
    // A bill that still holds records is refused without asking, so no answer is used up.
    Premi(&O, Qt::Key_E);
    EXPECT_EQ(Utente.Testi(), QStringList{"E' prima necessario eliminare i verbali del nodo selezionato."});
    EXPECT_EQ(P.Dati().Cartelle.size(), 1);
    Seleziona(QStringLiteral("Verb. Nr. B1"));
    Utente.Pulisci();
    // "No" keeps B1. Its question stays in Testi and is the first of the four checked below.
    Utente.Risposte = {2};
    Premi(&O, Qt::Key_E);
    EXPECT_EQ(P.Dati().Cartelle[0].Verbali.size(), 1);
    // Its last record gone, the bill is selected, and then it can go.
    Utente.Risposte = {1, 1};
    Premi(&O, Qt::Key_E);
    EXPECT_EQ(P.treeVerbaliOSA->currentItem()->text(0), QStringLiteral(" Cartella Nr. ") + Bolletta + u' ');
    Premi(&O, Qt::Key_E);
    Seleziona(QStringLiteral("Ordinanza"));
    Utente.Risposte = {1};
    Premi(&O, Qt::Key_E);
    EXPECT_EQ(Utente.Testi(),
              (QStringList{"Eliminare il verbale selezionato?", "Eliminare il verbale selezionato?",
                           "Eliminare la cartella selezionata?",
                           "Eliminare l'ordinanza prefettizia selezionata?"}));
    // Everything is removed, and an empty tree passes validation.
    EXPECT_EQ(Albero(P.treeVerbaliOSA), QStringList{" Verbali "});
    EXPECT_TRUE(P.Convalida());
}

TEST_F(Verbali, TheDialogsRefuseWhatTheirRulesRefuse)
{
    struct Caso {
        const char *Nome;
        char Dialogo;   // 'V' record, 'C' bill, 'O' order
        const char *Digitato;
        const char *Messaggio;   // none: confirmed
        const char *Salvato;
    };
    // Blanks do not count toward a bill's 17 characters: sixteen digits between blanks are
    // refused. Eighteen characters typed are cut to 17 and accepted. Accepted numbers are stored
    // in uppercase.
    const Caso Casi[] = {
        {"RecordWithoutNumber", 'V', "", "Il numero del verbale è un campo obbligatorio", ""},
        {"RecordNumberOfBlanks", 'V', "   ", "Il numero del verbale è un campo obbligatorio", ""},
        {"Record", 'V', "x1", nullptr, "X1"},
        {"BillOf16", 'C', "1234567890123456",
         "Numero della cartella non valido (deve essere di 17 caratteri)", ""},
        {"BillOf18IsCutAt17", 'C', "123456789012345678", nullptr, "12345678901234567"},
        {"BillOf17WithBlanks", 'C', " 1234567890123456 ",
         "Numero della cartella non valido (deve essere di 17 caratteri)", ""},
        {"BillOf17", 'C', "abcdefghijklmnopq", nullptr, "ABCDEFGHIJKLMNOPQ"},
        {"OrderEmpty", 'O', "", "Il numero della Ordinanza Prefettizia è un campo obbligatorio", ""},
        {"OrderOfBlanks", 'O', "  ", "Il numero della Ordinanza Prefettizia è un campo obbligatorio", ""},
        {"Order", 'O', "n. 4 del 2024", nullptr, "N. 4 DEL 2024"},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TVerbaleOSA V;
        QString Numero;
        // u'I' opens each dialog to insert. The bill and order dialogs write into Numero, the
        // record dialog into V.
        std::unique_ptr<TFrmGenericDialog> D;
        if (C.Dialogo == 'V')
            D = std::make_unique<TFrmDlNIRVerbaleOSA>(nullptr, u'I', &V);
        else if (C.Dialogo == 'C')
            D = std::make_unique<TFrmDlNIRCartellaOSA>(nullptr, u'I', &Numero);
        else
            D = std::make_unique<TFrmDlNIROrdPrefettoOSA>(nullptr, u'I', &Numero);
        Utente.Pulisci();
        // Campo is the field that has focus when the dialog opens. After a refusal, focus must be
        // back on it.
        QWidget *Campo = nullptr, *Fuoco = nullptr;
        SulDialogoModale([&](QDialog &) {
            Campo = QApplication::focusWidget();
            Scrivi(QString::fromUtf8(C.Digitato));
            Conferma(*D);
            Fuoco = QApplication::focusWidget();
        });
        const bool Confermato = D->exec() == QDialog::Accepted;
        // Accepted exactly when the case expects no message.
        EXPECT_EQ(Confermato, C.Messaggio == nullptr);
        EXPECT_EQ(Utente.Testi(), C.Messaggio ? QStringList{QString::fromUtf8(C.Messaggio)} : QStringList());
        if (C.Messaggio) {
            EXPECT_EQ(Fuoco, Campo);
        }
        // A refused value writes nothing, so the target stays empty.
        EXPECT_EQ(C.Dialogo == 'V' ? V.NumeroVerbale : Numero, QString::fromUtf8(C.Salvato));
    }
}

// Values of a reopened note: a bill number longer than the box is shown whole, so
// that the check of 17 characters names it; a record dated 31/02 opens with no date.
TEST_F(Verbali, AReopenedValueIsShownWholeAndADateThatIsNotOneAsNone)
{
    QString Numero = QStringLiteral("123456789012345678");
    // Opened to change, the 18-character value is shown whole. The length check refuses it, and
    // Numero is not touched.
    TFrmDlNIRCartellaOSA C(nullptr, u'M', &Numero);
    EXPECT_EQ(C.edCartellaOSA->TVal(), Numero);
    Utente.Pulisci();
    EXPECT_FALSE(ConfermaSubito(C));
    EXPECT_EQ(Utente.Testi(),
              QStringList{QStringLiteral("Numero della cartella non valido (deve essere di 17 caratteri)")});
    EXPECT_EQ(Numero, QStringLiteral("123456789012345678"));

    // The date 31/02 is not a real date, so the dialog opens with DataNulla and confirming writes
    // DataNulla back. The message text passed in makes the message line visible.
    TVerbaleOSA V = Verbale("V1", QStringLiteral("20240231"), 5, QStringLiteral("0"));
    TFrmDlNIRVerbaleOSA D(nullptr, u'M', &V, QStringLiteral("Verbale della Cartella Nr. X"));
    EXPECT_EQ(D.edDataVerbale->DVal(), DataNulla);
    EXPECT_TRUE(ConfermaSubito(D));
    EXPECT_EQ(V.DataVerbale, DataNulla);
    // The tree of the page names it without a date.
    TDatiSpecCausa12 Dati;
    // Index 5 shows as Divieto di Sosta, and the undated node leaves out the "del" part.
    Dati.Verbali = {Verbale("V2", QStringLiteral("20240231"), 5, QStringLiteral("0"))};
    P.Imposta(Dati);
    EXPECT_EQ(Albero(P.treeVerbaliOSA).value(1),
              QStringLiteral("   Verb. Nr. V2 - Divieto di Sosta - Perdita Punti: 0 "));
}

TEST_F(Verbali, PointsAreAWholeNumberFromZeroTo99)
{
    struct Caso {
        const char *Salvati;    // what the record holds when opened
        const char *Digitati;   // typed over the box, after selecting it all
        const char *Scritti;
    };
    // A stored value is kept when nothing is typed. A typed "0" is accepted. Typing "123" keeps
    // only the first two digits, "12".
    const Caso Casi[] = {{"7", nullptr, "7"}, {"0", nullptr, "0"}, {"3", "0", "0"}, {"3", "123", "12"}};
    for (const Caso &C : Casi) {
        // The trace reads as the stored value and what was typed, for example "3 123", or "7 -"
        // when nothing was typed.
        SCOPED_TRACE(C.Salvati + std::string(" ") + (C.Digitati ? C.Digitati : "-"));
        TVerbaleOSA V = Verbale("N", DataNulla, 10, QString::fromUtf8(C.Salvati));
        TFrmDlNIRVerbaleOSA D(nullptr, u'M', &V, QStringLiteral("Verbale della Cartella Nr. X"));
        SulDialogoModale([&](QDialog &) {
            // A message text was passed to the dialog, so its message line is visible.
            EXPECT_TRUE(D.lbMsg->isVisible());
            if (C.Digitati) {
                QTest::keyClick(&D, Qt::Key_P, Qt::AltModifier);
                D.edPerditaPunti->selectAll();
                Scrivi(QString::fromUtf8(C.Digitati));
            }
            Conferma(D);
        });
        EXPECT_EQ(D.exec(), QDialog::Accepted);
        EXPECT_EQ(V.PerditaPunti, QString::fromUtf8(C.Scritti));
        // Index 10 is saved as "Altro".
        EXPECT_EQ(V.Motivazione, QStringLiteral("Altro"));
    }
}

TEST_F(Verbali, ASavedValueIsShownBackAndCommitted)
{
    TDatiSpecCausa12 D;
    D.Verbali = {Verbale("V1", QStringLiteral("20231231"), 5, QStringLiteral("0"))};
    D.Cartelle = {
        {Bolletta, {Verbale("B1"), Verbale("B2", QStringLiteral("20240229"), 10, QStringLiteral("6"))}}};
    D.OrdPrefettizie = {{QStringLiteral("ORD1"), {Verbale("O1")}}};
    P.Imposta(D);
    EXPECT_EQ(
        Albero(P.treeVerbaliOSA),
        (QStringList{" Verbali ", "   Verb. Nr. V1 del 31-12-2023 - Divieto di Sosta - Perdita Punti: 0 ",
                     "   Cartella Nr. " + Bolletta + " ", "     Verb. Nr. B1 - ZTL - Perdita Punti: 0 ",
                     "     Verb. Nr. B2 del 29-02-2024 - Altro - Perdita Punti: 6 ",
                     "   Ordinanza Prefettizia Nr. ORD1 ", "     Verb. Nr. O1 - ZTL - Perdita Punti: 0 "}));
    // The root, the bill node (child 1) and the order node (child 2) must all be expanded once
    // shown. Child 0 is the standalone V1.
    for (const QTreeWidgetItem *I :
         {P.treeVerbaliOSA->topLevelItem(0), P.treeVerbaliOSA->topLevelItem(0)->child(1),
          P.treeVerbaliOSA->topLevelItem(0)->child(2)})
        EXPECT_TRUE(I->isExpanded()) << I->text(0).toStdString();
    EXPECT_EQ(Testo(P.Dati()), Testo(D));
    // Impegna writes the panel's data into the global model record, which must then equal D.
    P.Impegna();
    EXPECT_EQ(Testo(gNIRDatiSpecCausa12), Testo(D));
}

}   // namespace
