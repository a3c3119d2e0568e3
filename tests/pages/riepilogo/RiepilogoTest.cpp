// The summary page: what it shows, the rules of the note's name, saving switched
// off. Driven through its real controls.
#include "tests/support/CasaDiProva.h"
#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/FileNota.h"
#include "Src/model/esecuzioni/RecordEsecuzioni.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/refdata/AppLibAvvio.h"
#include "tests/support/Tastiera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types Testo key by key, accented letters included.
void Digita(QWidget *W, const QString &Testo)
{
    // ASCII characters go through keyClick, which turns each into a key press. Any other character
    // is sent as Qt::Key_unknown carrying the character as its text, so the box still receives it
    // as typed input. In "Niccolò & figli", only the "ò" takes the second path.
    for (QChar C : Testo) {
        if (C.unicode() < 0x80)
            QTest::keyClick(W, char(C.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, W, Qt::Key_unknown, QString(C), Qt::NoModifier);
    }
}

class Riepilogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps gtest from running the test body. Every test therefore
        // starts with a valid home and with the note globals cleared by PulisciNIR.
        ASSERT_TRUE(Casa.Valida());
        PulisciNIR();
        gNIRFirstPage = false;
    }
    // The note globals are cleared again so that the system, parties and flags a test sets cannot
    // carry over into the next test.
    void TearDown() override { PulisciNIR(); }
    // Shows the page modally, runs Azione on it once it is up, answers the result.
    int Mostra(TFrmDlNIRRiepilogo &P, const std::function<void(TFrmDlNIRRiepilogo &)> &Azione)
    {
        // The script is keyed by the page's class name, so the interaction helper runs Azione once
        // this dialog is on screen. It captures P and Azione by reference, and it is used only
        // while MostraModale below is running.
        Utente.CopioniPagine[QStringLiteral("TFrmDlNIRRiepilogo")] = [&](QDialog *) { Azione(P); };
        // Returns the dialog's result code, for example QDialog::Accepted when the page confirms.
        // A page closed by ChiudiSeAperta returns -1 instead.
        return Interazione().MostraModale(&P);
    }
    // Types Nome into the empty name box and presses Enter ("S&tampa" is the default).
    static void StampaCon(TFrmDlNIRRiepilogo &P, const QString &Nome)
    {
        // The box gets the focus first so that the typed keys and the Enter land in it. Enter then
        // triggers the default "S&tampa" button, not a key handler of the box.
        P.edDesSave->setFocus();
        Digita(P.edDesSave, Nome);
        QTest::keyClick(P.edDesSave, Qt::Key_Return);
    }
    static void ChiudiSeAperta(TFrmDlNIRRiepilogo &P)
    {
        // Calls QDialog::done with a qualified name, so any override in the page is bypassed, and
        // the modal loop ends with -1, which is neither Accepted nor Rejected. The visibility
        // check skips pages that have already closed themselves on confirmation.
        if (P.isVisible()) P.QDialog::done(-1);
    }
    void SalvaNota(const QString &Nome)
    {
        // The folder may not exist yet. An empty file opened with WriteOnly is enough to make the
        // name count as an existing note for the duplicate check.
        QDir().mkpath(CartellaNoteNIR());
        QFile F(CartellaNoteNIR() + u'/' + Nome + QStringLiteral(".xml"));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }

    // Records each message the page shows, with its text, buttons, default and cancel. It also
    // hands out the answers in Risposte, in order.
    TInterazioneTest Utente;
    TCasaDiProva Casa;
};

TEST_F(Riepilogo, ShowsTheNoteItIsAbout)
{
    struct Caso {
        const char *Sistema;
        const char *Descrizione;
        const char *Parti;
    };
    const Caso Casi[] = {
        {"SICC", "Affari Civili", "ROSSI/BIANCHI"},
        {"SIL", "Diritto del Lavoro", "ROSSI/BIANCHI"},
        {"SIVG", "Volontaria Giurisdizione", "ROSSI/BIANCHI"},
        {"SIEC", "Esecuzioni Mobiliari e Immobiliari", "ROSSI/BIANCHI"},
        {"APC", "Procedure Concorsuali", "VERDI/NERI SPA"},
        {"GDP", "Giudice Di Pace", "ROSSI/BIANCHI"},
        {"XYZ", "", "ROSSI/BIANCHI"},
    };
    // Every global the labels read is set again in each case, before the page is built, so each
    // case stands on its own values.
    for (const Caso &C : Casi) {
        gNIRSistema = QString::fromLatin1(C.Sistema);
        gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
        gNIRDesOggetto = QStringLiteral("140999 - Altri contratti atipici");
        gNIRAttorePrinc.IdParte = QStringLiteral("AT1");
        gNIRAttorePrinc.Cognome = QStringLiteral("ROSSI");
        gNIRConvenutoPrinc.IdParte = QStringLiteral("CO1");
        gNIRConvenutoPrinc.Cognome = QStringLiteral("BIANCHI");
        gNIRCreditoreAPC.Cognome = QStringLiteral("VERDI");
        gNIRDebitoreAPC.Cognome = QStringLiteral("NERI SPA");
        gNIRTipoApertura = TTipoApertura::Creditore;   // a creditor's petition
        TFrmDlNIRRiepilogo P;
        // The page is closed as soon as it is up; only the labels it filled in are checked
        // afterwards.
        Mostra(P, [](TFrmDlNIRRiepilogo &P) { ChiudiSeAperta(P); });
        // A system the page does not know, such as "XYZ", must leave the description empty rather
        // than keep a stale one.
        EXPECT_EQ(P.lbSistemaDes->text(), QString::fromUtf8(C.Descrizione)) << C.Sistema;
        EXPECT_EQ(P.lbUfficioDes->text(), gNIRDesUfficio);
        // An insolvency note has no subject: its proceeding is shown there.
        EXPECT_EQ(P.lbOggettoDes->text(),
                  C.Sistema == QLatin1String("APC")
                      ? QStringLiteral("Prefallimentare - parte istante: Creditore")
                      : gNIRDesOggetto);
        // For "APC", the parties come from the creditor and the debtor ("VERDI/NERI SPA"), not
        // from the plaintiff and the defendant.
        EXPECT_EQ(P.lbPartiDes->text(), QString::fromLatin1(C.Parti)) << C.Sistema;
    }
    // The name box stands out in yellow.
    TFrmDlNIRRiepilogo P;
    // Checked on a fresh page that is never shown, so the yellow background is set at
    // construction.
    EXPECT_EQ(P.edDesSave->ColoreSfondo(), QColor(255, 255, 0));
}

// The parties the note will carry, as the pages hand them to the print, and an
// insolvency note's proceeding where a subject would be.
TEST_F(Riepilogo, NamesThePartiesAndTheProceedingTheNoteCarries)
{
    // Builds a party record with only a surname. The tests need no more to check the parties line.
    const auto Parte = [](const char *Cognome) {
        TRecordParte R;
        R.Parte.Cognome = QString::fromLatin1(Cognome);
        return R;
    };
    struct Caso {
        const char *Nome;
        std::function<void(TRecordNota &)> Prepara;
        const char *Parti;
        const char *Oggetto;
    };
    // Each case starts from ROSSI/BIANCHI and changes one thing. An empty defendant still leaves
    // the separator ("ROSSI/"), and a third party seized in an SIEC case is appended as a third
    // name.
    const Caso Casi[] = {
        {"SICC", [](TRecordNota &) {}, "ROSSI/BIANCHI", "140999 - Altri contratti atipici"},
        // Emptied on its page after it was confirmed: the note no longer carries it.
        {"SICC convenuto svuotato", [&](TRecordNota &N) { N.Convenuto = Parte(""); }, "ROSSI/", nullptr},
        {"SIEC presso terzi",
         [&](TRecordNota &N) {
             gNIRSistema = QStringLiteral("SIEC");
             gNIRCodOggetto = QStringLiteral("510002");
             N.TerzoPignorato = Parte("GIALLI");
         },
         "ROSSI/BIANCHI/GIALLI", nullptr},
        {"APC società, ricorso del creditore",
         [](TRecordNota &N) {
             gNIRSistema = QStringLiteral("APC");
             gNIRTipoApertura = TTipoApertura::Creditore;
             // With the debtor's surname cleared, the expected "VERDI/NERI SPA" can come only from
             // Denominazione.
             gNIRDebitoreAPC.Cognome.clear();
             gNIRDebitoreAPC.Denominazione = QStringLiteral("NERI SPA");
             N.Esecuzioni.DatiConcorsuali = TRecordDatiConcorsuali{0, 1, {cuEsente, Currency()}};
             N.Esecuzioni.DebitoreAPC = TRecordDebitoreAPC{
                 int32_t(DesTipoImpresa.indexOf(QStringLiteral("Societaria"))), 3};
         },
         "VERDI/NERI SPA", "Prefallimentare - parte istante: Creditore"},
        // The creditor typed before the petition became the debtor's is not carried.
        {"APC ricorso del debitore",
         [](TRecordNota &N) {
             gNIRSistema = QStringLiteral("APC");
             gNIRTipoApertura = TTipoApertura::Debitore;
             N.Esecuzioni.DatiConcorsuali = TRecordDatiConcorsuali{0, 0, {cuEsente, Currency()}};
             N.Esecuzioni.DebitoreAPC = TRecordDebitoreAPC{0, 0};
         },
         "NERI", "Prefallimentare - parte istante: Debitore"},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        // Prepara changes globals such as the system and the opening type, so they are reset
        // before each case rebuilds its base.
        PulisciNIR();
        gNIRSistema = QStringLiteral("SICC");
        gNIRDesOggetto = QStringLiteral("140999 - Altri contratti atipici");
        gNIRAttorePrinc.Cognome = QStringLiteral("ROSSI");
        gNIRConvenutoPrinc.Cognome = QStringLiteral("BIANCHI");
        gNIRCreditoreAPC.Cognome = QStringLiteral("VERDI");
        gNIRDebitoreAPC.Cognome = QStringLiteral("NERI");
        TRecordNota N;
        N.Attore = Parte("ROSSI");
        N.Convenuto = Parte("BIANCHI");
        // Runs after the base values are set, so a case can override any of them.
        C.Prepara(N);
        TFrmDlNIRRiepilogo P;
        // The parties line is built from the record passed here. In the "APC ricorso del debitore"
        // case it shows only "NERI", even though N still carries ROSSI and BIANCHI.
        P.ImpostaPagine(N);
        Mostra(P, [](TFrmDlNIRRiepilogo &P) { ChiudiSeAperta(P); });
        EXPECT_EQ(P.lbPartiDes->text(), QString::fromUtf8(C.Parti));
        // A null Oggetto means the case does not check the subject label.
        if (C.Oggetto) EXPECT_EQ(P.lbOggettoDes->text(), QString::fromUtf8(C.Oggetto));
    }
}

TEST_F(Riepilogo, TheNameIsCheckedBeforePrinting)
{
    // This file makes "Causa Rossi" an existing note, so the duplicate case is refused while
    // "Causa Rossi bis" is accepted.
    SalvaNota(QStringLiteral("Causa Rossi"));
    struct Caso {
        const char *Nome;        // typed
        const char *Messaggio;   // null: the page confirms
    };
    // Reserved device names are refused whatever their case ("CON", "com1"), but only as whole
    // names: "Console" passes. So do names starting with a dot and "..".
    const Caso Casi[] = {
        {"", "Il nome è un campo obbligatorio"},
        {"CON", "Il nome specificato contiene caratteri non validi"},
        {"com1", "Il nome specificato contiene caratteri non validi"},
        {".nascosta", "Il nome specificato contiene caratteri non validi"},
        {"..", "Il nome specificato contiene caratteri non validi"},
        {"Causa Rossi", "Nota \"Causa Rossi\" già esistente"},
        {"Causa Rossi bis", nullptr},
        {"Console", nullptr},
        {"Niccolò & figli", nullptr},
    };
    for (const Caso &C : Casi) {
        // Clears the messages recorded by the previous case so that Testi() holds only this case's
        // messages.
        Utente.Pulisci();
        TFrmDlNIRRiepilogo P;
        bool Aperta = false;
        const int R = Mostra(P, [&](TFrmDlNIRRiepilogo &P) {
            StampaCon(P, QString::fromUtf8(C.Nome));
            // Visibility is read before the page is closed. A refused name must leave the page
            // open with the focus back on the name box.
            Aperta = P.isVisible();
            if (Aperta) {
                EXPECT_TRUE(P.edDesSave->hasFocus()) << C.Nome;
            }
            ChiudiSeAperta(P);
        });
        if (C.Messaggio) {
            // Exactly one message is expected: the first rule broken, with no second message after
            // it.
            EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)}) << C.Nome;
            EXPECT_TRUE(Aperta) << C.Nome;
        } else {
            EXPECT_TRUE(Utente.Testi().isEmpty()) << C.Nome << Utente.Testi().join(u'|').toStdString();
            // A valid name confirms through Enter, because "S&tampa" is the default button, and
            // the dialog ends as Accepted.
            EXPECT_EQ(R, QDialog::Accepted) << C.Nome;
        }
    }
}

TEST_F(Riepilogo, ANameOutsideTheNotesFolderIsRefusedEvenWhenPasted)
{
    // Typed, a separator never reaches the box.
    {
        TFrmDlNIRRiepilogo P;
        Mostra(P, [](TFrmDlNIRRiepilogo &P) {
            P.edDesSave->setFocus();
            QTest::keyClicks(P.edDesSave, QStringLiteral("../a/b\\c:d*e?f|g<h>\"i"));
            EXPECT_EQ(P.edDesSave->text(), QStringLiteral("..abcdefghi"));
            ChiudiSeAperta(P);
        });
    }
    // Pasted or put there otherwise: refused on confirmation.
    for (const char *Nome : {"../x", "/tmp/x", "a/b", "..\\x", "x/.."}) {
        Utente.Pulisci();
        TFrmDlNIRRiepilogo P;
        Mostra(P, [&](TFrmDlNIRRiepilogo &P) {
            P.edDesSave->setFocus();
            // insert puts the whole string in at once. These names are expected to be refused by
            // the check run on Enter, not by the typing filter.
            P.edDesSave->insert(QString::fromLatin1(Nome));
            QTest::keyClick(P.edDesSave, Qt::Key_Return);
            ChiudiSeAperta(P);
        });
        // Each of these names, including "x/.." with its separator, gives the same "caratteri non
        // validi" message.
        EXPECT_EQ(Utente.Testi(),
                  QStringList{QStringLiteral("Il nome specificato contiene caratteri non validi")})
            << Nome;
    }
}

TEST_F(Riepilogo, LeavingTheNameEmptyIsToldAtOnce)
{
    TFrmDlNIRRiepilogo P;
    Mostra(P, [this](TFrmDlNIRRiepilogo &P) {
        P.edDesSave->setFocus();
        QTest::keyClicks(P.edDesSave, QStringLiteral("Rossi"));
        // Leaving the box with a name in it raises nothing. This separates the on-leave check from
        // the check run on confirmation.
        QTest::keyClick(P.edDesSave, Qt::Key_Tab);   // left with a name: nothing to say
        EXPECT_TRUE(Utente.Messaggi.isEmpty());
        P.edDesSave->setFocus();
        P.edDesSave->selectAll();
        QTest::keyClick(P.edDesSave, Qt::Key_Delete);
        // Leaving an emptied box reports the missing name at once, not only on printing, and keeps
        // the focus in the box.
        QTest::keyClick(P.edDesSave, Qt::Key_Tab);
        EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Il nome è un campo obbligatorio")});
        EXPECT_TRUE(P.edDesSave->hasFocus());
        ChiudiSeAperta(P);
    });
}

// A reopened note keeps its name whatever the folder holds, and is printed (and
// saved back over its file) only when the user says "Sì": Enter, or Alt+S pressed
// to leave as on every other page, never overwrites it.
TEST_F(Riepilogo, AReopenedNoteIsSavedOverItsFileOnlyOnYes)
{
    SalvaNota(QStringLiteral("Causa Rossi"));
    TFrmDlNIRRiepilogo P;
    // As the wizard prepares it for a reopened note.
    P.edDesSave->SetTVal(QStringLiteral("Causa Rossi"));
    P.edDesSave->setEnabled(false);
    int Domande = -1;
    bool Aperta = false;
    // Answers are used in the order the questions come: "No" to the overwrite question raised by
    // Enter, "No" to the leave question from Alt+S, then "Sì" (button 1) to the overwrite question
    // from Alt+T.
    Utente.Risposte = {2, 2, 1};   // Enter's default "No" twice, then "Sì"
    const int R = Mostra(P, [&](TFrmDlNIRRiepilogo &P) {
        // With the name box disabled, the focus starts on the confirm button.
        EXPECT_TRUE(P.btConferma->hasFocus());
        QTest::keyClick(&P, Qt::Key_Return);
        PremiAcceleratore(&P, Qt::Key_S);   // "E&sci": the question to leave, "No"
        Domande = int(Utente.Messaggi.size());
        Aperta = P.isVisible();
        PremiAcceleratore(&P, Qt::Key_T);   // "S&tampa", "Sì"
    });
    // Two questions, and the page still open after both "No" answers, show that neither Enter nor
    // Alt+S overwrote the note.
    EXPECT_EQ(Domande, 2);
    EXPECT_TRUE(Aperta);
    EXPECT_EQ(R, QDialog::Accepted);
    ASSERT_EQ(Utente.Messaggi.size(), 3);
    // Both overwrite questions carry the same text, with button 2 ("No") as both default and
    // cancel, so Enter or Escape on the question never overwrites.
    for (int i : {0, 2}) {
        const TMessaggioRegistrato &M = Utente.Messaggi[i];
        EXPECT_EQ(M.Testo,
                  QStringLiteral("La nota salvata \"Causa Rossi\" verrà sostituita da quella che si "
                                 "sta stampando. Proseguire?"));
        EXPECT_EQ(M.Default, 2);
        EXPECT_EQ(M.Cancel, 2);
    }
    EXPECT_TRUE(
        Utente.Messaggi[1].Testo.endsWith(QStringLiteral("Uscire dalla nota di iscrizione a ruolo?")));
    EXPECT_EQ(Utente.Messaggi[1].Default, 2);
}

TEST_F(Riepilogo, WithSavingSwitchedOffItAsksInstead)
{
    // With gNoOpenSave set there is no name to ask for, so the name box, its companion bvNome and
    // the edNoDithering box are all hidden at construction.
    gNoOpenSave = true;
    gNIRNoDithering = true;
    gNIRTipoStampa = 1;
    TFrmDlNIRRiepilogo P;
    EXPECT_TRUE(P.edDesSave->isHidden());
    EXPECT_TRUE(P.bvNome->isHidden());
    EXPECT_TRUE(P.edNoDithering->isHidden());
    // Button 2 is "No" and button 1 is "Sì", matching the Bottoni list checked below.
    Utente.Risposte = {2, 1};
    int Domande = -1;
    const int R = Mostra(P, [&](TFrmDlNIRRiepilogo &P) {
        QTest::keyClick(&P, Qt::Key_Return);   // "No": the page stays
        Domande = int(Utente.Messaggi.size());
        EXPECT_TRUE(P.isVisible());
        QTest::keyClick(&P, Qt::Key_Return);   // "Sì"
    });
    EXPECT_EQ(Domande, 1);
    EXPECT_EQ(R, QDialog::Accepted);
    ASSERT_EQ(Utente.Messaggi.size(), 2);
    const TMessaggioRegistrato &M = Utente.Messaggi[0];
    EXPECT_EQ(M.Testo,
              QStringLiteral("Il processo di compilazione è stato completato:\r\nproseguendo la nota "
                             "verrà stampata senza possibilità di rimodificarla. Proseguire?"));
    // Buttons are numbered from 1 in this order, which is why answer 1 means "Sì".
    EXPECT_EQ(M.Bottoni, (QStringList{QStringLiteral("Sì"), QStringLiteral("No")}));
    EXPECT_EQ(M.Default, 2);
    EXPECT_EQ(M.Cancel, 2);
    // After confirmation the print type reads 0 even though it was set to 1. gNIRNoDithering keeps
    // its value although its box was hidden.
    EXPECT_EQ(gNIRTipoStampa, 0);
    EXPECT_TRUE(gNIRNoDithering);
}

TEST_F(Riepilogo, TheNameBoxIsNamedByItsLabelAndTheButtonPrints)
{
    TFrmDlNIRRiepilogo P;
    EXPECT_EQ(P.windowTitle(), QStringLiteral("Stampa"));
    EXPECT_EQ(P.btConferma->text(), QStringLiteral("S&tampa"));
    EXPECT_EQ(P.lbDesSave->buddy(), P.edDesSave);
    // A limit of 30 characters on the name box.
    EXPECT_EQ(P.edDesSave->maxLength(), 30);
    // The name first, then "S&tampa", "&Indietro", "E&sci"; no letter taken twice.
    QStringList Ordine;
    Mostra(P, [&](TFrmDlNIRRiepilogo &P) {
        EXPECT_TRUE(P.edDesSave->hasFocus());
        // Three Tabs from the name box visit the three buttons in order. Widgets that are not
        // buttons are left out of Ordine.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (auto *B = qobject_cast<QAbstractButton *>(QApplication::focusWidget())) Ordine << B->text();
        }
        ChiudiSeAperta(P);
    });
    EXPECT_EQ(Ordine,
              (QStringList{QStringLiteral("S&tampa"), QStringLiteral("&Indietro"), QStringLiteral("E&sci")}));
    QStringList Lettere = AcceleratoriVisibili(&P);
    const qsizetype Tutte = Lettere.size();
    // removeDuplicates shortens the list only if a letter is taken twice, so equal sizes mean
    // every visible accelerator is unique.
    Lettere.removeDuplicates();
    EXPECT_EQ(Lettere.size(), Tutte) << AcceleratoriVisibili(&P).join(u' ').toStdString();
    // Alt+T prints.
    const int R = Mostra(P, [&](TFrmDlNIRRiepilogo &P) {
        // The same page object is shown a second time, and its focus again starts in the name box,
        // so typing needs no setFocus.
        Digita(P.edDesSave, QStringLiteral("Causa Rossi"));
        PremiAcceleratore(&P, Qt::Key_T);
        ChiudiSeAperta(P);
    });
    EXPECT_EQ(R, QDialog::Accepted);
}

TEST(NomeNota, OnlyAPlainNameInsideTheNotesFolder)
{
    // A dot inside a name is allowed ("a..b", "Causa.Rossi"). A leading or trailing dot, any
    // separator, a colon, a newline or a reserved name is refused.
    const std::pair<const char *, bool> Casi[] = {
        {"Causa Rossi", true}, {"Causa.Rossi", true}, {"Niccolò", true}, {"a..b", true},   {"", false},
        {".", false},          {"..", false},         {"../x", false},   {"..\\x", false}, {"/tmp/x", false},
        {"a/b", false},        {"x/..", false},       {".x", false},     {"x.", false},    {"CON", false},
        {"nota\nx", false},    {"a:b", false},
    };
    for (const auto &[Nome, Valido] : Casi)
        EXPECT_EQ(NomeNotaValido(QString::fromUtf8(Nome)), Valido) << Nome;
    // A valid name is appended to the folder with a "/"; a name that leaves the folder throws
    // EKoError instead of returning a path.
    EXPECT_EQ(NoteBaseDaNome(QStringLiteral("/casa/Note"), QStringLiteral("Causa")),
              QStringLiteral("/casa/Note/Causa"));
    EXPECT_THROW(NoteBaseDaNome(QStringLiteral("/casa/Note"), QStringLiteral("../Causa")), EKoError);
}

}   // namespace
