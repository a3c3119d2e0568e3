// The lawyers a new note is offered on its lawyers page, driven by keys through the
// real widgets: the line that names them, "Usa &questi avvocati" (Alt+Q) that takes
// them, nothing taken without the key, nothing offered to a reopened note; the
// address book's "Avvocato dello &studio" (Alt+S) that marks the office's own; and
// a note made with the lawyers taken prints as the same note with them typed.
#include "ImprontaPagina.h"
#include "SupportoParti.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/RegoleAvvocati.h"
#include "Src/pages/ListaWizard.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/dialogs/WizardNIR.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The office's lawyer in the book, as the lawyer typed below would be.
TAvvocatoEle VoceStudio()
{
    TAvvocatoEle V;
    V.Versione = QStringLiteral("00002");
    V.Cognome = QStringLiteral("ROSSI");
    V.Nome = QStringLiteral("MARIO");
    V.CodiceFiscale = CodFiscDiProva();
    V.Indirizzo = QStringLiteral("VIA ROMA 1");
    V.Cap = QStringLiteral("40121");
    V.Comune = QStringLiteral("BOLOGNA");
    V.Provincia = QStringLiteral("BO");
    // what the book keeps and a note takes only from the editor
    V.EMail = QStringLiteral("rossi@example.org");
    V.TesseraNumero = QStringLiteral("T77");
    V.NumAvvocato = QStringLiteral("A88");
    V.Studio = true;
    return V;
}
TAvvocatoDigitato RossiDigitato()
{
    return {QStringLiteral("rossi"),      QStringLiteral("mario"), CodFiscDiProva(),
            QStringLiteral("via roma 1"), QStringLiteral("40121"), QStringLiteral("bologna"),
            QStringLiteral("bo")};
}
TAvvocatoEle AltraVoce()
{
    TAvvocatoEle V = VoceStudio();
    V.Cognome = QStringLiteral("NERI");
    V.CodiceFiscale = CodFiscDiProva(QStringLiteral("NREPLA70A01H501"));
    V.Studio = false;
    return V;
}
// The last note's lawyer as the typed SecondoAvvocato() is stored.
TDatiAvvocato VerdiDellUltimaNota()
{
    const TAvvocatoDigitato D = SecondoAvvocato();
    TDatiAvvocato A;
    A.Cognome = D.Cognome.toUpper();
    A.Nome = D.Nome.toUpper();
    A.CodiceFiscale = D.CodiceFiscale;
    A.Recapito = {D.Indirizzo.toUpper(), D.Cap, D.Comune.toUpper(), D.Provincia.toUpper()};
    return A;
}

QStringList Cognomi()
{
    QStringList C;
    for (const TDatiAvvocato &A : gNIRArAvvocati)
        C << A.Cognome;
    return C;
}

class AvvocatiProposti : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Cartella.isValid());
        FVecchioPrivato = PrivatePath;
        PrivatePath = Cartella.path() + QLatin1Char('/');
        Prepara();
    }
    // A book with the office's lawyer and another, a note printed with another
    // lawyer, and a new note.
    static void Prepara()
    {
        PulisciNIR();
        gNIRLettoXmlSave = false;
        GlobAvvocati = {VoceStudio(), AltraVoce()};
        SalvaAvvocatiUltimaNota({VerdiDellUltimaNota()}, FileAvvocatiUltimaNota());
        NuovaNotaDiPagina(QStringLiteral("SICC"));
    }
    void TearDown() override
    {
        PulisciNIR();
        GlobAvvocati.clear();
        gNIRLettoXmlSave = false;
        PrivatePath = FVecchioPrivato;
    }
    TInterazioneTest Utente;
    QTemporaryDir Cartella;
    QString FVecchioPrivato;
};

TEST_F(AvvocatiProposti, OneKeyTakesTheOfficesLawyerAndTheLastNotes)
{
    TFrmDlNIRDatiAvvocato P;
    ASSERT_TRUE(Apri(P));
    EXPECT_TRUE(P.lbProposti->isVisible());
    EXPECT_EQ(P.lbProposti->text(),
              QStringLiteral("Avvocati proposti: ROSSI MARIO (avvocato dello studio); VERDI ANNA (avvocato "
                             "dell'ultima nota stampata)"));
    EXPECT_EQ(P.btProposti->text(), QStringLiteral("Usa &questi avvocati"));
    EXPECT_EQ(P.btProposti->accessibleDescription(), P.lbProposti->text());
    EXPECT_EQ(ProblemiAcceleratori(&P), QStringList());
    // Offered, not taken.
    EXPECT_TRUE(gNIRArAvvocati.isEmpty());
    EXPECT_FALSE(P.lsAvv->btVaria->isEnabled());

    Premi(&P, Qt::Key_Q);
    EXPECT_EQ(Cognomi(), (QStringList{"ROSSI", "VERDI"}));
    EXPECT_EQ(gNIRArAvvocati[0], AvvocatoDaRubrica(VoceStudio(), false));
    EXPECT_EQ(gNIRArAvvocati[1], VerdiDellUltimaNota());
    EXPECT_EQ(P.lsAvv->grLista->Cells(1, 1), QStringLiteral("ROSSI"));
    EXPECT_EQ(P.lsAvv->grLista->Cells(1, 2), QStringLiteral("VERDI"));
    EXPECT_FALSE(P.btProposti->isVisible());
    EXPECT_FALSE(P.lbProposti->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), P.lsAvv->grLista);

    // Taken once: the key now reaches nothing.
    Premi(&P, Qt::Key_Q);
    EXPECT_EQ(gNIRArAvvocati.size(), 2);
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(P.result(), QDialog::Accepted) << Utente.Testi().join(u'|').toStdString();
}

TEST_F(AvvocatiProposti, ALawyerTypedTakesThePlaceOfTheOffer)
{
    TFrmDlNIRDatiAvvocato P;
    ASSERT_TRUE(Apri(P));
    DigitaAvvocato(P, SecondoAvvocato());
    EXPECT_EQ(Cognomi(), QStringList{"VERDI"});
    EXPECT_FALSE(P.btProposti->isVisible());
    Premi(&P, Qt::Key_Q);
    EXPECT_EQ(Cognomi(), QStringList{"VERDI"});
}

TEST_F(AvvocatiProposti, WhenNothingIsOffered)
{
    const struct {
        const char *Nome;
        std::function<void()> Prepara;
        QStringList Avvocati;   // the note's lawyers as the page opens
    } Casi[] = {
        {"a reopened note", [] { gNIRLettoXmlSave = true; }, {}},
        {"a note that has its lawyer", [] { gNIRArAvvocati = {VerdiDellUltimaNota()}; }, {"VERDI"}},
        // The only lawyer of a book comes into the note as it always did.
        {"a book of one lawyer", [] { GlobAvvocati = {VoceStudio()}; }, {"ROSSI"}},
        {"nobody of the office, no note printed",
         [] {
             GlobAvvocati = {AltraVoce(), AltraVoce()};
             QFile::remove(FileAvvocatiUltimaNota());
         },
         {}},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome);
        Prepara();
        C.Prepara();
        TFrmDlNIRDatiAvvocato P;
        ASSERT_TRUE(Apri(P));
        EXPECT_FALSE(P.btProposti->isVisible());
        EXPECT_FALSE(P.lbProposti->isVisible());
        Premi(&P, Qt::Key_Q);
        EXPECT_EQ(Cognomi(), C.Avvocati);
    }
}

// The same note printed twice: its lawyers typed one by one, and taken by Alt+Q.
TEST_F(AvvocatiProposti, TheNoteMadeWithTheLawyersTakenPrintsAsWithThemTyped)
{
    for (const QString &Sistema : {QStringLiteral("SICC"), QStringLiteral("SIEC")}) {
        SCOPED_TRACE(Sistema.toStdString());
        QByteArray Testi[2];
        for (int Presi = 0; Presi < 2; ++Presi) {
            NotaBase(Sistema);
            gNIRFirstPage = false;
            gNIRArAvvocati.clear();
            TFrmDlNIRDatiAvvocato P;
            ASSERT_TRUE(Apri(P));
            if (Presi) {
                Premi(&P, Qt::Key_Q);
            } else {
                DigitaAvvocato(P, RossiDigitato());
                DigitaAvvocato(P, SecondoAvvocato());
            }
            ASSERT_EQ(Cognomi(), (QStringList{"ROSSI", "VERDI"}));
            Testi[Presi] = TestoNota();
        }
        EXPECT_FALSE(Testi[0].isEmpty());
        EXPECT_EQ(Testi[1], Testi[0]);
    }
}

// The print of the wizard keeps the note's lawyers: the next new note is offered them.
TEST_F(AvvocatiProposti, ANotePrintedByTheWizardIsTheLastNote)
{
    const QByteArray VecchioTmp = qgetenv("XDG_RUNTIME_DIR");
    const QString VecchioExe = ExePath;
    const QString Tmp = Cartella.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(Tmp));
    QFile::setPermissions(Tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", Tmp.toLocal8Bit());
    ExePath = QStringLiteral(NIR_SOURCE_DIR "/data/");
    QFile::remove(FileAvvocatiUltimaNota());

    NotaBase(QStringLiteral("SICC"));
    const TArDatiAvvocato Stampati = gNIRArAvvocati;
    {
        TWizardNIR W(TPagineWiz{});
        const TEsitoStampa E = W.Stampa(PagineDellaNota(), QString());
        EXPECT_TRUE(E.Completata) << E.Errore.toStdString();
    }
    qputenv("XDG_RUNTIME_DIR", VecchioTmp);
    ExePath = VecchioExe;
    EXPECT_EQ(LeggiAvvocatiUltimaNota(FileAvvocatiUltimaNota()), Stampati);

    NuovaNotaDiPagina(QStringLiteral("SICC"));
    TFrmDlNIRDatiAvvocato P;
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.lbProposti->text(),
              QStringLiteral("Avvocati proposti: ROSSI MARIO (avvocato dello studio); "
                             "BIANCHI LUCA (avvocato dell'ultima nota stampata)"));
}

TEST_F(AvvocatiProposti, TheBookMarksTheOfficesLawyer)
{
    GlobAvvocati = {AltraVoce()};
    GlobAvvocati[0].Cognome = QStringLiteral("BIANCHI");
    const QString Libro = PrivatePath + QStringLiteral("Avvocati.txt");
    TFrmDlNIRAvvocati D;
    ASSERT_TRUE(Apri(D));
    // "&Varia" on the only lawyer: the box, ticked by its letter, then "&Conferma".
    SulDialogoModaleSopra(&D, [](QDialog &Dl) {
        auto &E = static_cast<TFrmDlNIREdAvvocato &>(Dl);
        EXPECT_TRUE(E.edStudio->isVisible());
        EXPECT_EQ(E.edStudio->NVal(), 0);
        EXPECT_EQ(ProblemiAcceleratori(&E), QStringList());
        Premi(&E, Qt::Key_S);
        EXPECT_EQ(E.edStudio->NVal(), 1);
        EXPECT_EQ(QApplication::focusWidget(), E.edStudio);
        Premi(&E, Qt::Key_C);
    });
    Premi(&D, Qt::Key_V);
    ASSERT_TRUE(GlobAvvocati[0].Studio);
    Premi(&D, Qt::Key_S);   // "&Salva"
    EXPECT_EQ(D.result(), QDialog::Accepted);
    GlobAvvocati.clear();
    RiempiAvvocati(Libro);
    ASSERT_EQ(GlobAvvocati.size(), 1);
    EXPECT_TRUE(GlobAvvocati[0].Studio);

    // Unticked: left as it was when the editor is cancelled.
    TFrmDlNIRAvvocati Di;
    ASSERT_TRUE(Apri(Di));
    for (const bool Conferma : {false, true}) {
        SulDialogoModaleSopra(&Di, [Conferma](QDialog &Dl) {
            auto &E = static_cast<TFrmDlNIREdAvvocato &>(Dl);
            EXPECT_EQ(E.edStudio->NVal(), 1);
            Premi(&E, Qt::Key_S);
            Premi(&E, Conferma ? Qt::Key_C : Qt::Key_A);
        });
        Premi(&Di, Qt::Key_V);
        EXPECT_EQ(GlobAvvocati[0].Studio, !Conferma);
    }

    // The note's editor does not ask.
    TDatiAvvocato A;
    bool Studio = true;
    TFrmDlNIREdAvvocato E(u'I', A, true, false, nullptr, &Studio);
    ASSERT_TRUE(Apri(E));
    EXPECT_FALSE(E.edStudio->isVisible());
}

}   // namespace
