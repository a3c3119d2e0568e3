// The office picker: its tree, the search from the keyboard, the choice, and the
// offices the user adds.
#include "Src/pages/FormDlUfficioUtente.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Guida.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoTreeViewXML.h"
#include "Src/pages/RicercaAlbero.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/refdata/UfficiUtente.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace {

// Builds a table row with just these five fields set; anything else TUffGiudEle holds keeps its
// default.
TUffGiudEle Ufficio(const char *Gruppo, const char *DesGruppo, const char *Sottogruppo, const char *Codice,
                    const char *Nome)
{
    TUffGiudEle U;
    U.CodGruppo = QString::fromUtf8(Gruppo);
    U.DesGruppo = QString::fromUtf8(DesGruppo);
    U.DesSottogruppo = QString::fromUtf8(Sottogruppo);
    U.CodUfficio = QString::fromUtf8(Codice);
    U.DesUfficio = QString::fromUtf8(Nome);
    return U;
}

// In tree order. A group without caption, a group whose first sub-group has the
// caption the previous group ended with, an office without sub-group, and a row
// that repeats the previous office's code.
TGlobUffGiud Fixture()
{
    // Group 13 has no caption and shows as "<Altro>", group 14 has no sub-group caption and shows
    // " <Altro>", and the second 0020000002 row does not appear in the tree, as
    // TreeOfGroupsKindsAndOffices expects.
    return {Ufficio("12", "LAZIO", "Corti d'Appello", "0580910065", "Corte d'Appello di Roma"),
            Ufficio("12", "LAZIO", "Giudici di Pace", "0580910156", "Giudice di Pace di Roma"),
            Ufficio("12", "LAZIO", "Giudici di Pace", "0581040155", "Giudice di Pace di Tivoli"),
            Ufficio("12", "LAZIO", "Tribunali", "0580910098", "Tribunale di Roma"),
            Ufficio("13", "", "Tribunali", "0010000001", "Tribunale di Aosta"),
            Ufficio("14", "LOMBARDIA", "", "0020000002", "Tribunale di Milano"),
            Ufficio("14", "LOMBARDIA", "", "0020000002", "Tribunale di Milano bis")};
}

// The tree as lines, one blank of indent a level.
QStringList Albero(const QTreeWidget *T)
{
    QStringList R;
    // QTreeWidgetItemIterator walks the tree in pre-order and needs a non-const tree; the depth
    // comes from counting parents, so "  Tribunale di Roma" is at level 2.
    for (QTreeWidgetItemIterator It(const_cast<QTreeWidget *>(T)); *It; ++It) {
        int Livello = 0;
        for (auto *P = (*It)->parent(); P; P = P->parent())
            ++Livello;
        R << QString(Livello, QLatin1Char(' ')) + Testo(*It);
    }
    return R;
}

// The first node in tree order whose trimmed text equals S; nullptr when none matches.
QTreeWidgetItem *NodoConTesto(QTreeWidget *T, const QString &S)
{
    for (QTreeWidgetItemIterator It(T); *It; ++It)
        if (Testo(*It) == S) return *It;
    return nullptr;
}

class UffGiud : public TPaginaCausa {
protected:
    void SetUp() override
    {
        TPaginaCausa::SetUp();
        // Each test starts from the fixture table instead of the one read from file.
        GlobUffGiud = Fixture();
        ASSERT_TRUE(Privata.isValid());
        // User-added offices go to a temporary private folder, with the trailing '/' that ExePath
        // also has, so nothing outside the test is written.
        PrivatePath = Privata.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        GlobUffGiud.clear();
        TPaginaCausa::TearDown();
    }
    // Types Testo in the search box, as the user does, and presses Enter.
    static void Cerca(TFrmDlXMLUffGiud &D, const QString &Testo)
    {
        // Alt+R focuses the search box; selectAll makes the typed text replace any earlier search,
        // and Enter runs it.
        QTest::keyClick(&D, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(Fuoco(), D.edCerca);
        D.edCerca->selectAll();
        QTest::keyClicks(D.edCerca, Testo);
        QTest::keyClick(D.edCerca, Qt::Key_Return);
    }
    QByteArray FileUtente() const
    {
        QFile F(FileUfficiUtente());
        // Empty when the user file cannot be opened, as when nothing has been added yet.
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    QTemporaryDir Privata;
};

TEST_F(UffGiud, TreeOfGroupsKindsAndOffices)
{
    TFrmDlXMLUffGiud D{QString(), QString()};
    // Group 13 appears as "<Altro>" with its own "Tribunali", and Milano appears once although two
    // rows carry its code.
    EXPECT_EQ(Albero(D.treeUffici),
              (QStringList{"LAZIO", " Corti d'Appello", "  Corte d'Appello di Roma", " Giudici di Pace",
                           "  Giudice di Pace di Roma", "  Giudice di Pace di Tivoli", " Tribunali",
                           "  Tribunale di Roma",
                           // a new group has its own sub-groups, even with a caption
                           // the previous group ended with
                           "<Altro>", " Tribunali", "  Tribunale di Aosta", "LOMBARDIA", " <Altro>",
                           "  Tribunale di Milano"}));
    TDataNodeXML Dati;
    // DatiNodo reads the data kept on a node: an office node's Caption is its name, a group node's
    // Codice its CodGruppo.
    ASSERT_TRUE(DatiNodo(D.NodoUfficio("0580910098"), Dati));
    EXPECT_EQ(Dati.Caption, "Tribunale di Roma");
    ASSERT_TRUE(DatiNodo(D.treeUffici->topLevelItem(0), Dati));
    EXPECT_EQ(Dati.Codice, "12");
}

TEST_F(UffGiud, OpensOnTheOfficeOfTheNote)
{
    // Codes are trimmed before lookup; an unknown code falls back to the first node, LAZIO, and an
    // empty one selects nothing.
    const struct {
        const char *Codice;
        const char *Selezionato;   // "" = none
    } Casi[] = {{"0581040155", "Giudice di Pace di Tivoli"},
                {" 0581040155 ", "Giudice di Pace di Tivoli"},
                {"9999999999", "LAZIO"},   // unknown: the first node
                {"", ""}};
    for (const auto &C : Casi) {
        TFrmDlXMLUffGiud D(QString::fromUtf8(C.Codice), QString());
        EXPECT_EQ(Testo(Selezionato(D.treeUffici)), QString::fromUtf8(C.Selezionato)) << C.Codice;
    }
}

TEST_F(UffGiud, ConfirmsAnOfficeOnlyAndAnswersItsNames)
{
    // Enter in the tree confirms only an office: with the unknown code the picker sits on the
    // LAZIO group and refuses with a message, with no code nothing is selected and it refuses too,
    // and Escape then closes it.
    const struct {
        const char *Codice;
        bool Confermato;
    } Casi[] = {{"0581040155", true}, {"9999999999", false}, {"", false}};
    for (const auto &C : Casi) {
        Utente.Pulisci();
        TFrmDlXMLUffGiud D(QString::fromUtf8(C.Codice), QString());
        bool Aperta = false;
        const int R = Mostra(D, [&] {
            D.treeUffici->setFocus();
            QTest::keyClick(D.treeUffici, Qt::Key_Return);
            Aperta = D.isVisible();
            if (Aperta) {
                EXPECT_EQ(Fuoco(), D.treeUffici);
                QTest::keyClick(&D, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(R == QDialog::Accepted, C.Confermato) << C.Codice;
        EXPECT_EQ(Aperta, !C.Confermato);
        EXPECT_EQ(Utente.Testi(),
                  C.Confermato ? QStringList() : QStringList{"Selezionare uno degli uffici elencati"});
        if (C.Confermato) {
            EXPECT_EQ(D.Risultato.Codice, "0581040155");
            EXPECT_EQ(D.Risultato.Descrizione, "Giudice di Pace di Tivoli");
            // Risultato carries the code, the name as listed, its upper-case form and an empty
            // second part.
            EXPECT_EQ(D.Risultato.DesMaiuscolo, "GIUDICE DI PACE DI TIVOLI");
            EXPECT_EQ(D.Risultato.Descrizione2, "");
        }
    }
}

TEST_F(UffGiud, TheCodeOfTheChoiceOrEmptyWhenCancelled)
{
    AlProssimo<TFrmDlXMLUffGiud>([](TFrmDlXMLUffGiud *D) {
        SelezionaNodo(D->treeUffici, D->NodoUfficio("0580910098"));
        Premi(D->btConferma);
    });
    // ScegliCodice opens the picker on its argument and answers the code confirmed, here a
    // different office than the one it opened on.
    EXPECT_EQ(TFrmDlXMLUffGiud::ScegliCodice(QStringLiteral("0580910065")), "0580910098");
    AlProssimo<TFrmDlXMLUffGiud>([](TFrmDlXMLUffGiud *D) { QTest::keyClick(D, Qt::Key_Escape); });
    // Escape answers an empty code.
    EXPECT_EQ(TFrmDlXMLUffGiud::ScegliCodice(QStringLiteral("0580910065")), "");
}

TEST_F(UffGiud, SearchFromTheKeyboard)
{
    // Search is case-insensitive and trimmed, begins after the selected node and wraps round: from
    // Tribunale di Roma, "roma" finds nothing further down (Aosta, Milano) and wraps to Corte
    // d'Appello di Roma. A blank search, or one with no match, leaves the selection as it was.
    const struct {
        const char *Partenza;   // the node selected before the search ("" none)
        const char *Cerca;
        const char *Trovato;
    } Casi[] = {
        {"", "roma", "Corte d'Appello di Roma"},
        {"Corte d'Appello di Roma", "ROMA", "Giudice di Pace di Roma"},    // on to the next
        {"Tribunale di Roma", "roma", "Corte d'Appello di Roma"},          // wraps to the top
        {"Tribunale di Milano", " di roma ", "Corte d'Appello di Roma"},   // from the last node
        {"", "tribunali", "Tribunali"},                                    // groups count too
        {"", "lazio", "LAZIO"},                                            // the start node is looked at last
        {"Giudice di Pace di Tivoli", "tivoli", "Giudice di Pace di Tivoli"},
        {"Giudice di Pace di Tivoli", "napoli", "Giudice di Pace di Tivoli"},   // unchanged
        {"", "napoli", ""},
        {"Tribunale di Aosta", "   ", "Tribunale di Aosta"},
    };
    for (const auto &C : Casi) {
        TFrmDlXMLUffGiud D{QString(), QString()};
        // Sets the starting selection; with an empty Partenza NodoConTesto finds no node.
        SelezionaNodo(D.treeUffici, NodoConTesto(D.treeUffici, QString::fromUtf8(C.Partenza)));
        bool Aperta = false;
        Mostra(D, [&] {
            Cerca(D, QString::fromUtf8(C.Cerca));
            // Enter in the box searches: the picker stays open.
            Aperta = D.isVisible();
            EXPECT_EQ(Fuoco(), D.edCerca);
            // Enter kept the picker open, so it is closed with reject.
            D.reject();
        });
        EXPECT_TRUE(Aperta) << C.Cerca;
        EXPECT_EQ(Testo(Selezionato(D.treeUffici)), QString::fromUtf8(C.Trovato))
            << C.Partenza << " / " << C.Cerca;
    }
}

TEST_F(UffGiud, DownInTheSearchBoxMovesTheTreeAndEnterThenConfirms)
{
    TFrmDlXMLUffGiud D(QStringLiteral("0580910156"), QString());
    const int R = Mostra(D, [&] {
        // Starting on Giudice di Pace di Roma, "pace di roma" finds no later node and wraps back
        // to it; Down in the box then moves the tree to Tivoli while the focus stays in the box.
        Cerca(D, QStringLiteral("pace di roma"));
        QTest::keyClick(D.edCerca, Qt::Key_Down);
        EXPECT_EQ(Fuoco(), D.edCerca);
        EXPECT_EQ(Testo(Selezionato(D.treeUffici)), "Giudice di Pace di Tivoli");
        // While the box has the focus btConferma is not the default button, so Enter there
        // searches instead of confirming.
        EXPECT_FALSE(D.btConferma->isDefault());
        // Leaving the box gives Enter back to the confirm button.
        QTest::keyClick(D.edCerca, Qt::Key_Backtab);
        EXPECT_EQ(Fuoco(), D.treeUffici);
        EXPECT_TRUE(D.btConferma->isDefault());
        QTest::keyClick(D.treeUffici, Qt::Key_Return);
    });
    // Enter in the tree confirmed Tivoli, the node Down moved to.
    EXPECT_EQ(R, QDialog::Accepted);
    EXPECT_EQ(D.Risultato.Codice, "0581040155");
}

TEST_F(UffGiud, TabOrder)
{
    TFrmDlXMLUffGiud D(QStringLiteral("0580910156"), QString());
    Mostra(D, [&] {
        D.treeUffici->setFocus();
        QStringList Ordine;
        for (int I = 0; I < 6; ++I) {
            // Each stop is named by its accessible name, else its objectName; buttons by their
            // text and the search box by a fixed label.
            Ordine << (Fuoco()->accessibleName().isEmpty() ? Fuoco()->objectName()
                                                           : Fuoco()->accessibleName());
            if (auto *B = qobject_cast<QAbstractButton *>(Fuoco())) Ordine.last() = B->text();
            if (Fuoco() == D.edCerca) Ordine.last() = QStringLiteral("edCerca");
            QTest::keyClick(Fuoco(), Qt::Key_Tab);
        }
        // Modifica and Rimuovi are absent: the selected Giudice di Pace di Roma is not a user
        // office, so both are disabled and Tab skips them.
        EXPECT_EQ(Ordine,
                  (QStringList{"Uffici Giudiziari", "edCerca", "C&erca", "A&ggiungi ufficio...", "&Conferma",
                               "&Annulla"}));
        D.reject();
    });
}

// ---------------------------------------------------------------- offices the user adds

// Fills the add dialog from the keyboard: code, name, then the group and sub-group
// as they were proposed.
void Compila(TFrmDlUfficioUtente *A, const QString &Codice, const QString &Nome)
{
    // Alt+O reaches the code box and Tab the name box; the group and sub-group boxes keep what the
    // dialog proposed.
    QTest::keyClick(A, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(Fuoco(), A->edCodice);
    QTest::keyClicks(A->edCodice, Codice);
    QTest::keyClick(A->edCodice, Qt::Key_Tab);
    EXPECT_EQ(Fuoco(), A->edNome);
    QTest::keyClicks(A->edNome, Nome);
}

TEST_F(UffGiud, AnOfficeAddedGoesUnderItsGroupIsChosenAndKept)
{
    // Opened on Tivoli, so the add dialog proposes Tivoli's group and sub-group, LAZIO and Giudici
    // di Pace.
    TFrmDlXMLUffGiud D(QStringLiteral("0581040155"), QString());
    QString Gruppo, Sottogruppo;
    const int R = Mostra(D, [&] {
        AlProssimo<TFrmDlUfficioUtente>([&](TFrmDlUfficioUtente *A) {
            // Proposed: where the selection is.
            Gruppo = A->edGruppo->currentText();
            Sottogruppo = A->edSottogruppo->currentText();
            // The name is typed starting in lower case; the office is then listed as "Giudice di
            // Pace di Agnone", with the first letter raised.
            Compila(A, QStringLiteral("0940020153"), QStringLiteral("giudice di Pace di Agnone"));
            Premi(A->btConferma);
        });
        Premi(D.btAggiungi);
        // Back in the picker: the new office is chosen.
        EXPECT_EQ(Testo(Selezionato(D.treeUffici)), "Giudice di Pace di Agnone");
        // The new node's tooltip marks it as added by the user.
        EXPECT_TRUE(D.treeUffici->currentItem()->toolTip(0).contains("aggiunto dall'utente"));
        QTest::keyClick(D.treeUffici, Qt::Key_Return);
    });
    EXPECT_EQ(Gruppo, "LAZIO");
    EXPECT_EQ(Sottogruppo, "Giudici di Pace");
    EXPECT_EQ(R, QDialog::Accepted);
    EXPECT_EQ(D.Risultato.Codice, "0940020153");
    // Rows 3 to 6 are the Giudici di Pace sub-group, with Agnone placed ahead of Roma and Tivoli.
    EXPECT_EQ(Albero(D.treeUffici).mid(3, 4),
              (QStringList{" Giudici di Pace", "  Giudice di Pace di Agnone", "  Giudice di Pace di Roma",
                           "  Giudice di Pace di Tivoli"}));
    EXPECT_TRUE(Utente.Messaggi.isEmpty());

    // Kept in the private folder: UTF-8, one office a line.
    const QByteArray F = FileUtente();
    // Line format: code, name, CodGruppo, DesGruppo, DesSottogruppo, separated by tabs and ending
    // in CR LF.
    EXPECT_TRUE(F.endsWith("0940020153\tGiudice di Pace di Agnone\t12\tLAZIO\tGiudici di Pace\r\n"))
        << F.constData();
    // Known to the look-up by code (a reopened note finds its name).
    QString Des, Des2;
    // GetDesUfficioByCode answers the name in upper case.
    EXPECT_EQ(GetDesUfficioByCode(QStringLiteral("0940020153"), Des, Des2), "GIUDICE DI PACE DI AGNONE");
    // And back at the next start.
    GlobUffGiud = Fixture();
    // The table is reset to the fixture, as at a fresh start, and the user file read back in; the
    // office returns under its sub-group.
    RiempiUffGiudUtente(FileUfficiUtente());
    TFrmDlXMLUffGiud Dopo(QStringLiteral("0940020153"), QString());
    EXPECT_EQ(Testo(Selezionato(Dopo.treeUffici)), "Giudice di Pace di Agnone");
    EXPECT_EQ(Testo(Selezionato(Dopo.treeUffici)->parent()), "Giudici di Pace");
}

TEST_F(UffGiud, AddingAnOfficeIsRefusedWithAReason)
{
    // The common tail of the question asked when a code does not have the expected shape; each
    // case prefixes "Il codice" and its code.
    const QString Forma = QStringLiteral(
        " non ha la forma dei codici degli uffici giudiziari (10 cifre con la cifra di controllo, "
        "oppure 11 cifre).\r\nUn codice sbagliato fa arrivare la nota a un altro ufficio.\r\n"
        "Aggiungere comunque l'ufficio?");
    // Risposte are the answers queued for questions, 1 for "Sì" and 2 for "No". Checks run in
    // order: code present, letters and digits only, not already listed, name present, then shape.
    // 0940020153 passes the shape check where 0940020154 is asked about; with no answer queued, as
    // for 06304911553, the office is not added.
    const struct {
        const char *Codice;
        const char *Nome;
        QList<int> Risposte;
        QStringList Messaggi;
        bool Aggiunto;
    } Casi[] = {
        {"", "Giudice di Pace di X", {}, {"Il codice dell'ufficio è obbligatorio"}, false},
        {"0940-02015",
         "Giudice di Pace di X",
         {},
         {"Il codice dell'ufficio è fatto solo di lettere e cifre"},
         false},
        {"0580910098",
         "Giudice di Pace di X",
         {},
         {"Il codice 0580910098 è già nell'elenco: Tribunale di Roma"},
         false},
        {"0940020153", "", {}, {"La denominazione dell'ufficio è obbligatoria"}, false},
        // The shape is checked last, and asked about.
        {"0940020154", "Giudice di Pace di X", {2}, {QStringLiteral("Il codice 0940020154") + Forma}, false},
        {"06304911553", "Giudice di Pace di X", {}, {QStringLiteral("Il codice 06304911553") + Forma}, false},
        {"12345", "Giudice di Pace di X", {1}, {QStringLiteral("Il codice 12345") + Forma}, true},
        {"06304911552", "Giudice di Pace di Barra", {}, {}, true},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Codice);
        // Each case starts from the fixture and no user file, so a code added by an earlier case
        // is not found as a duplicate.
        GlobUffGiud = Fixture();
        QFile::remove(FileUfficiUtente());
        Utente.Pulisci();
        Utente.Risposte = C.Risposte;
        TFrmDlUfficioUtente A(QStringLiteral("12"), QStringLiteral("Giudici di Pace"));
        bool Aperta = false;
        const int R = Mostra(A, [&] {
            Compila(&A, QString::fromUtf8(C.Codice), QString::fromUtf8(C.Nome));
            Premi(A.btConferma);
            // A refused dialog is still open and is closed here; an accepted one has already gone.
            Aperta = A.isVisible();
            if (Aperta) A.reject();
        });
        EXPECT_EQ(R == QDialog::Accepted, C.Aggiunto);
        EXPECT_EQ(Aperta, !C.Aggiunto);
        EXPECT_EQ(Utente.Testi(), C.Messaggi);
        // Only a question has buttons; it offers Sì and No, with No (2) as the default.
        if (!C.Messaggi.isEmpty() && Utente.Messaggi.size() == 1 && !Utente.Messaggi[0].Bottoni.isEmpty()) {
            EXPECT_EQ(Utente.Messaggi[0].Bottoni, (QStringList{"Sì", "No"}));
            EXPECT_EQ(Utente.Messaggi[0].Default, 2);
        }
        // The user file is written and the table grows only when the office is added.
        EXPECT_EQ(QFile::exists(FileUfficiUtente()), C.Aggiunto);
        EXPECT_EQ(TrovaUfficio(QString::fromUtf8(C.Codice)) >= 0 && GlobUffGiud.size() > Fixture().size(),
                  C.Aggiunto);
    }
}

TEST_F(UffGiud, AnOfficeAddedCanBeChangedAndRemovedAndANoteWithItKeepsItsCode)
{
    // Two user offices are written through AggiungiUfficioUtente before the picker opens on the
    // first of them.
    AggiungiUfficioUtente(
        FileUfficiUtente(),
        Ufficio("12", "LAZIO", "Giudici di Pace", "0940020153", "Giudice di Pace di Agnone"));
    AggiungiUfficioUtente(
        FileUfficiUtente(),
        Ufficio("12", "LAZIO", "Giudici di Pace", "0630491155", "Giudice di Pace di Barra"));
    TFrmDlXMLUffGiud D(QStringLiteral("0940020153"), QString());
    bool SoloUtente = false, CodiceFisso = false;
    Mostra(D, [&] {
        // only an office the user added can be changed or removed
        SelezionaNodo(D.treeUffici, D.NodoUfficio(QStringLiteral("0580910156")));
        // Modifica and Rimuovi are disabled on a table office and enabled on a user one;
        // SoloUtente records both states.
        SoloUtente = !D.btModifica->isEnabled() && !D.btRimuovi->isEnabled();
        SelezionaNodo(D.treeUffici, D.NodoUfficio(QStringLiteral("0940020153")));
        SoloUtente = SoloUtente && D.btModifica->isEnabled() && D.btRimuovi->isEnabled();
        // and both are reached with Tab, after "Aggiungi"
        D.btAggiungi->setFocus();
        QTest::keyClick(Fuoco(), Qt::Key_Tab);
        EXPECT_EQ(Fuoco(), D.btModifica);
        QTest::keyClick(Fuoco(), Qt::Key_Tab);
        EXPECT_EQ(Fuoco(), D.btRimuovi);
        D.treeUffici->setFocus();

        AlProssimo<TFrmDlUfficioUtente>([&](TFrmDlUfficioUtente *M) {
            // In the edit dialog the code is shown read-only, so only the name can change; Alt+D
            // reaches the name box.
            CodiceFisso = M->edCodice->isReadOnly() && M->edCodice->TVal() == u"0940020153";
            QTest::keyClick(M, Qt::Key_D, Qt::AltModifier);
            EXPECT_EQ(Fuoco(), M->edNome);
            M->edNome->selectAll();
            QTest::keyClicks(M->edNome, QStringLiteral("Giudice di Pace di Agnone (IS)"));
            Premi(M->btConferma);
        });
        Premi(D.btModifica);
        EXPECT_EQ(Testo(Selezionato(D.treeUffici)), "Giudice di Pace di Agnone (IS)");

        // "No", the default, keeps it; "Sì" removes it
        Utente.Risposte = {2, 1};
        // The queued answers are used one per question, in order.
        Premi(D.btRimuovi);
        EXPECT_TRUE(D.NodoUfficio(QStringLiteral("0940020153")));
        Premi(D.btRimuovi);
        EXPECT_FALSE(D.NodoUfficio(QStringLiteral("0940020153")));
        // After removal the selection falls back to the removed office's sub-group.
        EXPECT_EQ(Testo(Selezionato(D.treeUffici)), "Giudici di Pace");
        D.reject();
    });
    EXPECT_TRUE(SoloUtente);
    EXPECT_TRUE(CodiceFisso);
    ASSERT_EQ(Utente.Messaggi.size(), 2);
    // The first message is the removal question, naming the office by its edited name.
    EXPECT_EQ(
        Utente.Messaggi[0].Testo,
        QStringLiteral("Eliminare dall'elenco l'ufficio Giudice di Pace di Agnone (IS) (codice "
                       "0940020153)?\r\nLe note già salvate con questo ufficio ne conservano il codice."));
    EXPECT_EQ(Utente.Messaggi[0].Bottoni, (QStringList{"Sì", "No"}));
    EXPECT_EQ(Utente.Messaggi[0].Default, 2);

    // the file keeps the other office, and the next start knows only that one
    EXPECT_FALSE(FileUtente().contains("0940020153"));
    // Removal rewrites the user file without that office's line but keeps the other one.
    EXPECT_TRUE(
        FileUtente().contains("0630491155\tGiudice di Pace di Barra\t12\tLAZIO\tGiudici di Pace\r\n"));
    GlobUffGiud = Fixture();
    RiempiUffGiudUtente(FileUfficiUtente());
    EXPECT_LT(TrovaUfficio(QStringLiteral("0940020153")), 0);
    EXPECT_GE(TrovaUfficio(QStringLiteral("0630491155")), 0);

    // a note saved with the removed office still shows its code on the register page
    gNIRCodUfficio = QStringLiteral("0940020153");
    QString Des1, Des2;
    // With 0940020153 gone from the table, the page shows the bare code and the not-in-table
    // warning.
    gNIRDesUfficio = GetDesUfficioByCode(gNIRCodUfficio, Des1, Des2);
    TFrmDlNIRSelezioneSistema P(nullptr);
    EXPECT_EQ(P.edUfficio->TVal(), QStringLiteral("0940020153"));
    EXPECT_FALSE(P.lbUfficioAssente->isHidden());
}

TEST_F(UffGiud, AnOfficeThatCannotBeSavedIsNotAdded)
{
    // The private folder is a file: nothing can be written there.
    QFile Blocco(Privata.filePath(QStringLiteral("UfficiUtente.txt")));
    // mkpath makes a directory at the user file's path, so the file cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(Blocco.fileName()));
    TFrmDlUfficioUtente A(QStringLiteral("12"), QStringLiteral("Giudici di Pace"));
    bool Aperta = false;
    Mostra(A, [&] {
        Compila(&A, QStringLiteral("0940020153"), QStringLiteral("Giudice di Pace di Agnone"));
        Premi(A.btConferma);
        Aperta = A.isVisible();
        A.reject();
    });
    EXPECT_TRUE(Aperta);
    // A single message reports the failure, and neither the table nor the code look-up gains the
    // office.
    ASSERT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_EQ(GlobUffGiud.size(), Fixture().size());
    EXPECT_LT(TrovaUfficio(QStringLiteral("0940020153")), 0);
}

}   // namespace
