// The wizard driver, driven through the interaction seam: every path of the pages,
// going back, leaving, a reopened note and saving switched off. Pages of later
// work are stand-ins (PagineSostitute); the summary is the program's own.
#include "PagineSostitute.h"
#include "tests/support/CodiciProva.h"

#include "tests/support/InterazioneTest.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/StampaDiProva.h"
#include "Src/model/FileNota.h"
#include "Src/model/NIRXml.h"
#include "Src/output/StampaNota.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- the table

// The transitions written out state by state, as a reader of the page sequence
// states them; the driver's table must give the same next state everywhere.
TStatoWiz SecondoLaSequenza(TStatoWiz S, const TContestoWiz &X)
{
    // The flags and codes from the context that the switch below reads.
    const bool APC = X.Sistema == u"APC";
    const bool SIEC = X.Sistema == u"SIEC";
    const QString &C = X.CodOggetto;
    // The opening code as text, compared below with literals such as "0000" and "0002".
    const QString A = TestoCodice(X.TipoApertura);
    switch (S) {
    // With "APC" the path skips straight to the insolvency pages, while every other system, empty
    // included, goes to the act page.
    case swSelezioneSistema: return APC ? swConcorsuali : swEstremiAtto;
    case swEstremiAtto: return swOggetto;
    case swOggetto: return swDateEstremiVersamento;
    case swDateEstremiVersamento: return swDatiAttore;
    case swDatiAttore: return X.AltreParti ? swDatiAltriAttori : swDatiAvvocato;
    case swDatiAltriAttori: return swDatiAvvocato;
    // For APC with opening "0002" the lawyer page is the last before the summary, and with other
    // openings it leads to the debtor page.
    case swDatiAvvocato: return !APC ? swDatiConvenuto : A == u"0002" ? swRiepilogo : swDebitoreAPC;
    case swDatiConvenuto: return X.AltreParti ? swDatiAltriConvenuti : swGradoProcedimento;
    case swDatiAltriConvenuti: return swGradoProcedimento;
    case swGradoProcedimento: return swDatiRiassunzione;
    case swDatiRiassunzione: return swDatiSpecificiCausa;
    // Only SIEC looks at the subject. 510001 and 510002 lead to the custodian, 610001 to the
    // titles, and every other subject to the summary.
    case swDatiSpecificiCausa:
        if (SIEC && (C == u"510001" || C == u"510002")) return swDatiCustode;
        if (SIEC && C == u"610001") return swTitoli;
        return swRiepilogo;
    case swDatiCustode:
        if (X.AltreParti) return swDatiAltriCustodi;
        return C == u"510002" ? swDatiTerzoPignorato : swTitoli;
    case swDatiAltriCustodi: return C == u"510002" ? swDatiTerzoPignorato : swTitoli;
    case swDatiTerzoPignorato: return X.AltreParti ? swDatiAltriTerziPignorati : swTitoli;
    case swDatiAltriTerziPignorati: return swTitoli;
    case swTitoli: return C == u"610001" ? swBeniImmobil : swBeniMobil;
    case swBeniMobil: return swRiepilogo;
    case swBeniImmobil: return swCatasto;
    case swCatasto: return swDiritti;
    case swDiritti: return swRiepilogo;
    // "0000" leads to the creditor page, "0002" to the debtor page, and every other opening, empty
    // included, to the lawyer.
    case swConcorsuali: return A == u"0000" ? swCreditoreAPC : A == u"0002" ? swDebitoreAPC : swDatiAvvocato;
    case swDebitoreAPC: return A == u"0002" ? swDatiAvvocato : swRiepilogo;
    case swCreditoreAPC: return swDatiAvvocato;
    case swRiepilogo: return swStampa;
    case swStampa: return swEsci;
    case swEsci: break;
    }
    // swEsci, and any value outside the enum, ends in swEsci.
    return swEsci;
}

// Crosses every state with 7 systems, 6 subjects, 6 openings and both box states, 504 contexts per
// state. ASSERT_EQ stops at the first difference and prints its context.
TEST(TabellaWizard, EveryStateGoesWhereTheSequenceSays)
{
    const char *Sistemi[] = {"SICC", "SIL", "SIVG", "SIEC", "APC", "GDP", ""};
    const char *Oggetti[] = {"", "140999", "510001", "510002", "610001", "511010"};
    const char *Aperture[] = {"", "0000", "0001", "0002", "0003", "0004"};
    // Counting the cases guards against the loops running zero times.
    int Casi = 0;
    for (int S = swSelezioneSistema; S <= swStampa; ++S)
        for (const char *Sis : Sistemi)
            for (const char *Ogg : Oggetti)
                for (const char *Ap : Aperture)
                    for (bool Altre : {false, true}) {
                        const TContestoWiz X{QString::fromLatin1(Sis), QString::fromLatin1(Ogg),
                                             Cod<TTipoApertura>(Ap), Altre};
                        const auto St = static_cast<TStatoWiz>(S);
                        ASSERT_EQ(ProssimoStatoWiz(St, X), SecondoLaSequenza(St, X))
                            << "state " << S << " " << Sis << " " << Ogg << " " << Ap << " " << Altre;
                        ++Casi;
                    }
    EXPECT_GT(Casi, 0);
    // Every state's last row always holds: no state is left without a way on.
    for (int S = swSelezioneSistema; S <= swStampa; ++S) {
        TCondizioneWiz Ultima{};
        bool Trovata = false;
        for (const TTransizioneWiz &T : TransizioniWiz())
            if (T.Stato == S) {
                Ultima = T.Condizione;
                Trovata = true;
            }
        EXPECT_TRUE(Trovata && Ultima == TCondizioneWiz::Sempre) << S;
    }
}

// ---------------------------------------------------------------- driven runs

enum class TTasto { Avanti, Indietro, Esci };

// Space toggles the box, so callers tick it only while it reads 0.
void Spunta(TKoCheckBox *Box)
{
    Box->setFocus();
    QTest::keyClick(Box, Qt::Key_Space);
}

// Lists of page names read better joined.
std::string Elenco(const QStringList &L) { return L.join(QStringLiteral(", ")).toStdString(); }

// Runs each wizard with a temporary folder as PrivatePath and answers every dialog through Guida.
class Wizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.isValid());
        VecchioPrivate = PrivatePath;
        // Saved notes go under this folder, so "/Note/Causa di prova" is where the tests expect
        // them.
        PrivatePath = Casa.path() + QLatin1Char('/');
        gNoOpenSave = false;
        Utente.CopioneGenerico = [this](QDialog *D) { Guida(D); };
    }
    void TearDown() override
    {
        PrivatePath = VecchioPrivate;
        gNoOpenSave = false;
        // Clears the hook that a test may have set, so it cannot run in later tests.
        TPaginaSostituta::DopoConferma = nullptr;
        // A non-zero count means a run left pages alive.
        EXPECT_EQ(TPaginaSostituta::Vive, 0) << "pages outlived their run";
    }

    // What the user does on each page shown, in order; when nothing is left,
    // "Avanti" with the values below.
    QList<TTasto> Tasti;
    // Used only on pages of TPaginaSostituta, and only for states that have a model destination.
    QMap<TStatoWiz, QString> Valori;   // typed in a stand-in's value box
    QSet<TStatoWiz> Spunte;            // further-party boxes ticked
    QString NomeNota = QStringLiteral("Causa di prova");
    // Called before each key on each page shown, with the page's state and dialog. Tests use it to
    // change the model or to inspect the page.
    std::function<void(TStatoWiz, QDialog *)> PrimaDiProseguire;

    // One entry each time a page is shown, so a page shown again appears again.
    QList<TStatoWiz> Mostrati;
    struct TStampa {
        TRecordNota Nota;
        QString NoteBase;
        // The wizard's history at the moment of printing, captured from W.Storia.
        QList<TStatoWiz> Storia;
    };
    QList<TStampa> Stampe;

    // A page of this kind gives its own state and the summary gives swRiepilogo. Every other
    // dialog, such as a message, maps to swEsci.
    static TStatoWiz StatoDi(QDialog *D)
    {
        if (auto *S = qobject_cast<TPaginaSostituta *>(D)) return S->Stato;
        if (qobject_cast<TFrmDlNIRRiepilogo *>(D)) return swRiepilogo;
        return swEsci;
    }

    void Premi(QDialog *D, TTasto T)
    {
        switch (T) {
        // Return presses the default button, which moves forward.
        case TTasto::Avanti: QTest::keyClick(D, Qt::Key_Return); break;   // the default button
        case TTasto::Indietro: QTest::keyClick(D, Qt::Key_I, Qt::AltModifier); break;
        case TTasto::Esci: QTest::keyClick(D, Qt::Key_Escape); break;
        }
    }

    void Compila(QDialog *D, TStatoWiz S)
    {
        if (auto *P = qobject_cast<TPaginaSostituta *>(D)) {
            // Typing only when the text differs means a page shown again is confirmed unchanged.
            if (Valori.contains(S) && P->edValore->TVal() != Valori[S]) {
                P->edValore->setFocus();
                P->edValore->selectAll();
                QTest::keyClicks(P->edValore, Valori[S]);
            }
            if (P->edAltreParti && Spunte.contains(S) && P->edAltreParti->NVal() == 0)
                Spunta(P->edAltreParti);
        } else if (auto *R = qobject_cast<TFrmDlNIRRiepilogo *>(D)) {
            // Types the name only when the box can take it. A reopened note locks the box and a
            // switched-off save hides it, and a name already present is kept.
            if (R->edDesSave->isEnabled() && !R->edDesSave->isHidden() && R->edDesSave->TVal().isEmpty())
                QTest::keyClicks(R->edDesSave, NomeNota);
        }
    }

    // Presses up to four keys while the page is still visible. A key that leaves the page open,
    // such as "No" to a question, is followed by the next key in Tasti, or by Avanti when Tasti is
    // empty.
    void Guida(QDialog *D)
    {
        const TStatoWiz S = StatoDi(D);
        Mostrati << S;
        for (int Volte = 0; D->isVisible() && Volte < 4; ++Volte) {
            if (PrimaDiProseguire) PrimaDiProseguire(S, D);
            const TTasto T = Tasti.isEmpty() ? TTasto::Avanti : Tasti.takeFirst();
            if (T == TTasto::Avanti) Compila(D, S);
            Premi(D, T);
            // An accelerator clicks its button a moment later, as a mouse would.
            (void)QTest::qWaitFor([D] { return !D->isVisible(); }, 400);
        }
    }

    // Replaces printing with a recorder that stores the note, the base name and the history, and
    // returns a default TEsitoStampa.
    bool Esegui(const QString &NoteBase = {}, const QByteArray &Xml = {},
                const QList<TStatoWiz> &Reali = {swRiepilogo})
    {
        // Reali defaults to the summary alone, so every other page is a TPaginaSostituta.
        TWizardNIR W(PagineDiProva(Reali));
        W.Stampa = [this, &W](const TRecordNota &N, const QString &B) {
            Stampe.append({N, B, W.Storia});
            return TEsitoStampa();
        };
        return W.Esegui(NoteBase, Xml, nullptr);
    }

    TInterazioneTest Utente;
    QTemporaryDir Casa;
    QString VecchioPrivate;
};

struct CasoPercorso {
    const char *Nome;
    const char *Sistema;
    const char *Oggetto;
    // Typed into the act page's value box. "1OR" is the value with no degree page.
    const char *Grado;   // the act's degree ("1OR": no degree page)
    const char *Apertura;
    // States whose further-parties box is ticked.
    QList<TStatoWiz> Spunte;   // further-party boxes ticked
    // The expected pages in the order they are shown.
    QList<TStatoWiz> Pagine;   // the pages shown, in order
};

TEST_F(Wizard, EveryPathOfTheSequence)
{
    const CasoPercorso Casi[] = {
        {"SICC",
         "SICC",
         "140999",
         "1OR",
         "",
         {},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swRiepilogo}},
        {"SICC every optional page",
         "SICC",
         "400000",
         "2OR",
         "",
         {swDatiAttore, swDatiConvenuto},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore,
          swDatiAltriAttori, swDatiAvvocato, swDatiConvenuto, swDatiAltriConvenuti, swGradoProcedimento,
          swDatiSpecificiCausa, swRiepilogo}},
        {"SIL",
         "SIL",
         "140999",
         "1OR",
         "",
         {swDatiConvenuto},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swDatiAltriConvenuti, swRiepilogo}},
        {"SIVG",
         "SIVG",
         "400000",
         "1OR",
         "",
         {},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swDatiSpecificiCausa, swRiepilogo}},
        {"GDP",
         "GDP",
         "140999",
         "1OR",
         "",
         {swDatiAttore},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore,
          swDatiAltriAttori, swDatiAvvocato, swDatiConvenuto, swRiepilogo}},
        {"SIEC 510001",
         "SIEC",
         "510001",
         "1OR",
         "",
         {},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swDatiCustode, swTitoli, swBeniMobil, swRiepilogo}},
        {"SIEC 510001 further custodians",
         "SIEC",
         "510001",
         "1OR",
         "",
         {swDatiCustode},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swDatiCustode, swDatiAltriCustodi, swTitoli, swBeniMobil, swRiepilogo}},
        {"SIEC 510002",
         "SIEC",
         "510002",
         "1OR",
         "",
         {},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swDatiCustode, swDatiTerzoPignorato, swTitoli, swBeniMobil, swRiepilogo}},
        {"SIEC 510002 every list",
         "SIEC",
         "510002",
         "1OR",
         "",
         {swDatiCustode, swDatiTerzoPignorato},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swDatiCustode, swDatiAltriCustodi, swDatiTerzoPignorato, swDatiAltriTerziPignorati,
          swTitoli, swBeniMobil, swRiepilogo}},
        {"SIEC 610001",
         "SIEC",
         "610001",
         "1OR",
         "",
         {},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swTitoli, swBeniImmobil, swCatasto, swDiritti, swRiepilogo}},
        {"SIEC other subject",
         "SIEC",
         "511010",
         "1OR",
         "",
         {},
         {swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore, swDatiAvvocato,
          swDatiConvenuto, swRiepilogo}},
        {"APC 0000",
         "APC",
         "",
         "",
         "0000",
         {},
         {swSelezioneSistema, swConcorsuali, swCreditoreAPC, swDatiAvvocato, swDebitoreAPC, swRiepilogo}},
        {"APC 0002",
         "APC",
         "",
         "",
         "0002",
         {},
         {swSelezioneSistema, swConcorsuali, swDebitoreAPC, swDatiAvvocato, swRiepilogo}},
        {"APC 0001",
         "APC",
         "",
         "",
         "0001",
         {},
         {swSelezioneSistema, swConcorsuali, swDatiAvvocato, swDebitoreAPC, swRiepilogo}},
    };
    // Each case clears what the previous one recorded before running a new wizard.
    for (const CasoPercorso &C : Casi) {
        Mostrati.clear();
        Stampe.clear();
        Utente.PagineMostrate.clear();
        // The degree goes to the act page and the opening to the insolvency page, where
        // CommitChanges puts them in the model that the transitions read.
        Valori = {{swSelezioneSistema, QString::fromLatin1(C.Sistema)},
                  {swEstremiAtto, QString::fromLatin1(C.Grado)},
                  {swOggetto, QString::fromLatin1(C.Oggetto)},
                  {swConcorsuali, QString::fromLatin1(C.Apertura)}};
        Spunte = QSet<TStatoWiz>(C.Spunte.begin(), C.Spunte.end());
        EXPECT_TRUE(Esegui()) << C.Nome;
        EXPECT_EQ(Mostrati, C.Pagine) << C.Nome;
        // Compares the page class names that TInterazioneTest recorded, joined so that a failure
        // shows the whole list.
        EXPECT_EQ(Elenco(Utente.PagineMostrate), Elenco(NomiPagineWiz(C.Pagine))) << C.Nome;
        ASSERT_EQ(Stampe.size(), 1) << C.Nome;
        // The history at the print is the path, summary and print included.
        EXPECT_EQ(Stampe[0].Storia, C.Pagine + QList<TStatoWiz>{swStampa}) << C.Nome;
        // With no note reopened, the note is saved under NomeNota in the Note folder of
        // PrivatePath.
        EXPECT_EQ(Stampe[0].NoteBase, Casa.path() + QStringLiteral("/Note/Causa di prova")) << C.Nome;
        // The model is emptied at the end of the run.
        EXPECT_TRUE(gNIRSistema.isEmpty()) << C.Nome;
    }
}

// Ticking Riassunzione adds the resumption page. A further plaintiff appended to the model shows
// the further-plaintiffs page even though its box was not ticked.
TEST_F(Wizard, ResumptionAndAFurtherPartyLeftIncompleteAddTheirPages)
{
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    PrimaDiProseguire = [](TStatoWiz S, QDialog *D) {
        auto *P = qobject_cast<TPaginaSostituta *>(D);
        // Every page but the summary is a TPaginaSostituta here, so P is not null on the act page.
        // Ticking happens only while the box reads 0.
        if (S == swEstremiAtto && P->edRiassunzione->NVal() == 0) Spunta(P->edRiassunzione);
        // A further plaintiff without a surname: the list must be shown, box or not.
        if (S == swDatiAttore && gNIRArAltriAttori.isEmpty()) {
            TValoriParte Incompleta;
            Incompleta.IdParte = QStringLiteral("AT2");
            gNIRArAltriAttori.append(Incompleta);
        }
    };
    Esegui();
    EXPECT_EQ(Mostrati,
              (QList<TStatoWiz>{swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento,
                                swDatiAttore, swDatiAltriAttori, swDatiAvvocato, swDatiConvenuto,
                                swDatiRiassunzione, swRiepilogo}));
}

// Indietro returns to the page shown before, not to the previous state number. The history given
// to the print keeps only the pages still on the final path.
TEST_F(Wizard, IndietroGoesBackOverThePagesThatWereNotShown)
{
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    // 1 2 3 4 5 7 8, back to 7 (not 6), on to 8 and the summary (10-12 not needed),
    // back to 8, tick the further defendants, 9, summary, back to 9, summary, print.
    Tasti = {TTasto::Avanti, TTasto::Avanti,   TTasto::Avanti, TTasto::Avanti, TTasto::Avanti,
             TTasto::Avanti, TTasto::Indietro, TTasto::Avanti, TTasto::Avanti, TTasto::Indietro};
    PrimaDiProseguire = [this](TStatoWiz S, QDialog *) {
        // Mostrati already holds the current showing. The third showing of the defendant page is
        // therefore the second return to it, and ticking its box then leads on to
        // swDatiAltriConvenuti.
        if (S == swDatiConvenuto && Mostrati.count(swDatiConvenuto) == 3) Spunte << swDatiConvenuto;
        // At the second showing of the summary, an extra Indietro goes back once more before the
        // default Avanti prints.
        if (S == swRiepilogo && Mostrati.count(swRiepilogo) == 2) Tasti.prepend(TTasto::Indietro);
    };
    Esegui();
    EXPECT_EQ(Mostrati,
              (QList<TStatoWiz>{swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento,
                                swDatiAttore, swDatiAvvocato, swDatiConvenuto, swDatiAvvocato,
                                swDatiConvenuto, swRiepilogo, swDatiConvenuto, swDatiAltriConvenuti,
                                swRiepilogo, swDatiAltriConvenuti, swRiepilogo}));
    ASSERT_EQ(Stampe.size(), 1);
    EXPECT_EQ(
        Stampe[0].Storia,
        (QList<TStatoWiz>{swSelezioneSistema, swEstremiAtto, swOggetto, swDateEstremiVersamento, swDatiAttore,
                          swDatiAvvocato, swDatiConvenuto, swDatiAltriConvenuti, swRiepilogo, swStampa}));
}

// Going back shows the same page object, which still holds the text typed in its box.
TEST_F(Wizard, APageIsCreatedOnceAndKeepsWhatWasTyped)
{
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    Tasti = {TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Indietro};
    QList<QDialog *> Oggetto;
    QStringList Visti;
    PrimaDiProseguire = [&](TStatoWiz S, QDialog *D) {
        if (S != swOggetto) return;
        Oggetto << D;
        // Read before Compila types anything, so the first reading is the empty box.
        Visti << qobject_cast<TPaginaSostituta *>(D)->edValore->TVal();
    };
    Esegui();
    ASSERT_EQ(Oggetto.size(), 2);
    EXPECT_EQ(Oggetto[0], Oggetto[1]);
    // Seen before typing: empty the first time, what was typed the second.
    EXPECT_EQ(Visti, (QStringList{QString(), QStringLiteral("140999")}));
    EXPECT_EQ(Stampe.size(), 1);
}

// On the first page Escape leaves without a question. Later, the first Escape is answered 2 ("No")
// and the page stays, and the second is answered 1 ("Sì") and the run ends.
TEST_F(Wizard, LeavingOnTheFirstPageAsksNothingLaterItAsks)
{
    // First page: no question, nothing printed.
    Tasti = {TTasto::Esci};
    Esegui();
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    EXPECT_EQ(Mostrati, QList<TStatoWiz>{swSelezioneSistema});
    EXPECT_TRUE(Stampe.isEmpty());

    // Third page: "No" keeps the page, "Sì" leaves; nothing printed, model empty.
    Mostrati.clear();
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")}};
    Tasti = {TTasto::Avanti, TTasto::Avanti, TTasto::Esci, TTasto::Esci};
    Utente.Risposte = {2, 1};
    Esegui();
    EXPECT_EQ(Mostrati, (QList<TStatoWiz>{swSelezioneSistema, swEstremiAtto, swOggetto}));
    ASSERT_EQ(Utente.Messaggi.size(), 2);
    for (const TMessaggioRegistrato &M : Utente.Messaggi)
        EXPECT_TRUE(M.Testo.startsWith(QStringLiteral("Per salvare i dati fino ad ora inseriti")));
    EXPECT_TRUE(Stampe.isEmpty());
    EXPECT_TRUE(gNIRSistema.isEmpty());
    // After leaving, the model is cleared and the first-page flag is set again.
    EXPECT_TRUE(gNIRFirstPage);
}

// The factory for swOggetto throws. Esegui passes the error on, but only after destroying the
// pages and clearing the model.
TEST_F(Wizard, APageThatFailsToBeCreatedEndsTheRunAfterTheCleanUp)
{
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")}};
    TPagineWiz P = PagineDiProva();
    P[swOggetto] = [](QWidget *) -> TPaginaWiz {
        throw EKoError(QStringLiteral("tabella degli oggetti mancante"));
    };
    TWizardNIR W(P);
    EXPECT_THROW(W.Esegui(QString(), QByteArray(), nullptr), EKoError);
    // The object page is never shown, so the list ends at the act page.
    EXPECT_EQ(Mostrati, (QList<TStatoWiz>{swSelezioneSistema, swEstremiAtto}));
    EXPECT_EQ(TPaginaSostituta::Vive, 0);
    EXPECT_TRUE(gNIRSistema.isEmpty());
}

// The model set on the plaintiff page reaches the print record. Parts for pages off this path are
// not engaged.
TEST_F(Wizard, TheRecordsOfThePagesGoToThePrint)
{
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    PrimaDiProseguire = [](TStatoWiz S, QDialog *) {
        if (S == swDatiAttore) {
            gNIRAttorePrinc.IdParte = QStringLiteral("AT1");
            gNIRAttorePrinc.Cognome = QStringLiteral("ROSSI");
        }
    };
    Esegui();
    ASSERT_EQ(Stampe.size(), 1);
    const TRecordNota &N = Stampe[0].Nota;
    EXPECT_TRUE(N.AttoIntroduttivo && N.Oggetto && N.DateVersamento && N.Convenuto);
    ASSERT_TRUE(N.Attore);
    EXPECT_EQ(N.Attore->Parte.Cognome, QStringLiteral("ROSSI"));
    EXPECT_FALSE(N.GradoProcedimento);
    EXPECT_FALSE(N.Custode);
}

// The summary hides the name box and asks before printing. "No" keeps the same summary, so it is
// shown only once, and the print gets an empty base with no Note folder created.
TEST_F(Wizard, WithSavingSwitchedOffTheSummaryAsksBeforePrintingAndNothingIsNamed)
{
    gNoOpenSave = true;
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    bool NomeNascosto = false;
    PrimaDiProseguire = [&](TStatoWiz S, QDialog *D) {
        if (S == swRiepilogo) NomeNascosto = static_cast<TFrmDlNIRRiepilogo *>(D)->edDesSave->isHidden();
    };
    Utente.Risposte = {2, 1};   // "No" stays on the summary, "Sì" prints
    Esegui();
    EXPECT_TRUE(NomeNascosto);
    ASSERT_EQ(Utente.Messaggi.size(), 2);
    EXPECT_TRUE(Utente.Messaggi[0].Testo.startsWith(
        QStringLiteral("Il processo di compilazione è stato completato:")));
    EXPECT_EQ(Mostrati.count(swRiepilogo), 1);
    ASSERT_EQ(Stampe.size(), 1);
    EXPECT_TRUE(Stampe[0].NoteBase.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Casa.path() + QStringLiteral("/Note")));
}

TEST_F(Wizard, ASummaryThatCannotMakeTheNotesFolderStaysOnScreen)
{
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    // A file where the folder should be.
    QFile F(Casa.path() + QStringLiteral("/Note"));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.close();
    // Eight Avanti reach the summary and press confirm there. The error sends the user back to the
    // summary, which counts as a second showing, and Esci then leaves.
    Tasti = {TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Avanti,
             TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Esci};
    // The message's OK, then "Sì" to leave: the question to leave keeps the note
    // unless answered.
    Utente.Risposte = {1, 1};
    Esegui();
    EXPECT_EQ(Mostrati.count(swRiepilogo), 2);
    EXPECT_TRUE(Stampe.isEmpty());
    ASSERT_FALSE(Utente.Messaggi.isEmpty());
    EXPECT_TRUE(Utente.Messaggi[0].Testo.startsWith(QStringLiteral("Impossibile creare la cartella \"")));
}

// An error raised inside the print is said and the summary comes back, so that
// nothing typed is lost: printed again, the note goes where the first attempt saved
// it (the name box then locked on that name), or, when nothing was saved, under the
// name the summary still holds.
TEST_F(Wizard, APrintThatRaisesAnErrorBringsBackTheSummary)
{
    struct TCaso {
        const char *Nome;
        // A folder named like the picture makes the copy fail after the note has been written.
        bool ImmaginiRotte;   // a check-box picture that cannot be copied: after the note is saved
        // A base under a folder that does not exist, so writing the note fails before anything is
        // saved.
        bool BaseRotta;       // the note cannot be written: before anything is saved
        const char *Messaggio;
    };
    const TCaso Casi[] = {
        {"le uscite falliscono", true, false, "Impossibile copiare il file"},
        {"la nota non si salva", false, true, ""},
    };
    // The first print saved the note: printing again replaces that file.
    Utente.SostituisceLeNoteSalvate();
    // Each case starts from an empty Note folder and fresh records.
    for (const TCaso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        Mostrati.clear();
        Utente.Messaggi.clear();
        QDir(Casa.filePath(QStringLiteral("Note"))).removeRecursively();
        Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
                  {swEstremiAtto, QStringLiteral("1OR")},
                  {swOggetto, QStringLiteral("140999")}};
        PrimaDiProseguire = [](TStatoWiz S, QDialog *) {
            if (S == swDatiAttore) {
                gNIRAttorePrinc.IdParte = QStringLiteral("AT1");
                gNIRAttorePrinc.Cognome = QStringLiteral("ROSSI");
            }
        };
        const QString Buone = Casa.filePath(QStringLiteral("immagini"));
        const QString Rotte = Casa.filePath(QStringLiteral("rotte"));
        QDir().mkpath(Buone);
        ScriviImmaginiCheckBox(Buone);
        QDir().mkpath(Rotte + QStringLiteral("/ckd.gif"));   // a folder where the picture should be
        QFile::copy(Buone + QStringLiteral("/unckd.gif"), Rotte + QStringLiteral("/unckd.gif"));

        QList<TEsitoStampa> Esiti;
        QStringList Basi;
        QList<bool> NomeModificabile;
        TWizardNIR W(PagineDiProva({swRiepilogo}));
        W.Stampa = [&](const TRecordNota &N, const QString &B) {
            // Only the first print is set up to fail. The second uses the good pictures and the
            // real base.
            const bool Prima = Esiti.isEmpty();
            TOpzioniStampa O;
            O.ApriBrowser = false;
            O.CartellaImmagini = Prima && C.ImmaginiRotte ? Rotte : Buone;
            O.CartellaStampa = Casa.filePath(QStringLiteral("stampa%1").arg(Esiti.size()));
            Basi << B;
            Esiti << EseguiStampaNIR(N, Prima && C.BaseRotta ? Casa.filePath(QStringLiteral("manca/x")) : B,
                                     O);
            return Esiti.last();
        };
        // Captures the earlier hook by value as Attore. Calling PrimaDiProseguire from inside its
        // own replacement would call the new lambda itself.
        PrimaDiProseguire = [&, Attore = PrimaDiProseguire](TStatoWiz S, QDialog *D) {
            Attore(S, D);
            if (S == swRiepilogo)
                NomeModificabile << static_cast<TFrmDlNIRRiepilogo *>(D)->edDesSave->isEnabled();
        };
        W.Esegui(QString(), QByteArray(), nullptr);

        EXPECT_EQ(Mostrati.count(swRiepilogo), 2);
        // Two prints: the failed one and the one after the summary came back.
        ASSERT_EQ(Esiti.size(), 2);
        EXPECT_FALSE(Esiti[0].Errore.isEmpty());
        EXPECT_TRUE(Esiti[0].Errore.startsWith(QString::fromLatin1(C.Messaggio)))
            << Esiti[0].Errore.toStdString();
        EXPECT_EQ(Esiti[0].NotaSalvata, !C.BaseRotta);
        EXPECT_TRUE(Utente.Testi().contains(Esiti[0].Errore));
        EXPECT_TRUE(Esiti[1].Completata) << Utente.Testi().join(u'|').toStdString();
        // The second print produces the same XML as the first.
        EXPECT_EQ(Esiti[1].TestoXML, Esiti[0].TestoXML);
        // One note, under the name typed once.
        const QString Base = CartellaNoteNIR() + QStringLiteral("/") + NomeNota;
        EXPECT_EQ(Basi, QStringList({Base, Base}));
        EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")), Esiti[1].TestoXML);
        // Only one note file exists, so the retry replaced the first save rather than writing a
        // second one.
        EXPECT_EQ(QDir(CartellaNoteNIR()).entryList({QStringLiteral("*.xml")}).size(), 1);
        // The name box is editable at the first summary. At the second it stays editable only when
        // nothing was saved (BaseRotta), and is locked on the saved name otherwise.
        EXPECT_EQ(NomeModificabile, QList<bool>({true, C.BaseRotta}));
    }
}

TEST_F(Wizard, APrintWithNowhereToPrintComesBackToTheSummaryWithTheNote)
{
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    TWizardNIR W(PagineDiProva({swRiepilogo}));
    QStringList NomiAlRiepilogo;
    PrimaDiProseguire = [&](TStatoWiz S, QDialog *D) {
        if (S == swRiepilogo) NomiAlRiepilogo << static_cast<TFrmDlNIRRiepilogo *>(D)->edDesSave->TVal();
    };
    // The first print finds no folder to print into (the pipeline says so and
    // writes nothing); the second one prints.
    W.Stampa = [this, &W](const TRecordNota &N, const QString &B) {
        Stampe.append({N, B, W.Storia});
        TEsitoStampa E;
        E.CartellaNonCreata = Stampe.size() == 1;
        E.Completata = !E.CartellaNonCreata;
        return E;
    };
    EXPECT_TRUE(W.Esegui({}, {}, nullptr));
    EXPECT_EQ(Mostrati.count(swRiepilogo), 2);
    ASSERT_EQ(Stampe.size(), 2);
    // the summary comes back as the user left it, and the note keeps its name
    EXPECT_EQ(NomiAlRiepilogo, (QStringList{QString(), NomeNota}));
    EXPECT_EQ(Stampe[1].NoteBase, Stampe[0].NoteBase);
    EXPECT_EQ(Stampe[1].Storia, Stampe[0].Storia);
    EXPECT_EQ(Stampe[1].Nota.Attore.has_value(), Stampe[0].Nota.Attore.has_value());
}

// ---------------------------------------------------------------- reopening

class WizardRiapertura : public Wizard {
protected:
    void SetUp() override
    {
        Wizard::SetUp();
        QDir().mkpath(Casa.path() + QStringLiteral("/Note"));
        // Printing a reopened note replaces its file, and the replacement question is answered by
        // TInterazioneTest.
        Utente.SostituisceLeNoteSalvate();   // reopened notes are printed over their files
        Base = Casa.path() + QStringLiteral("/Note/Causa Rossi");
    }
    // The typical civil note with one further plaintiff, saved as the print saves it.
    QByteArray Salva(int TipoContributo = 2, bool Info = true)
    {
        TRecordNota P = NotaSICCTipica();
        TValoriParte Altro = P.Attore->Parte;
        Altro.IdParte = GetNewIdParte(tpAttore, false);
        Altro.Cognome = QStringLiteral("ROSSI");
        gNIRArAltriAttori.append(Altro);
        P.DateVersamento->ContribUni.Tipo = TipoContributo;
        const QByteArray Xml = GetTestoFinaleNota(P);
        QFile F(Base + QStringLiteral(".xml"));
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Xml);
        F.close();
        if (Info)
            SalvaInfoNotaNIR(Base + QStringLiteral(".ini"), gNIRSistema, gNIRCodUfficio, TipoContributo);
        PulisciNIR();
        return Xml;
    }
    QString Base;
};

// The only message is the replacement question for "Causa Rossi". The reopened further plaintiff
// ticks the box, the summary shows the saved name locked, and the print goes to the same base.
TEST_F(WizardRiapertura, AReopenedNoteKeepsItsNameAndShowsItsFurtherParties)
{
    const QByteArray Xml = Salva();
    QString NomeMostrato;
    bool NomeBloccato = false, AltrePartiSpuntate = false;
    PrimaDiProseguire = [&](TStatoWiz S, QDialog *D) {
        if (S == swDatiAttore)
            AltrePartiSpuntate = qobject_cast<TPaginaSostituta *>(D)->edAltreParti->NVal() == 1;
        if (S != swRiepilogo) return;
        auto *R = static_cast<TFrmDlNIRRiepilogo *>(D);
        NomeMostrato = R->edDesSave->TVal();
        NomeBloccato = !R->edDesSave->isEnabled();
    };
    Esegui(Base, Xml);
    EXPECT_EQ(Utente.Testi(),
              QStringList{TInterazioneTest::DomandaSostituzione(QStringLiteral("Causa Rossi"))});
    EXPECT_TRUE(AltrePartiSpuntate);
    EXPECT_TRUE(Mostrati.contains(swDatiAltriAttori));
    EXPECT_EQ(NomeMostrato, QStringLiteral("Causa Rossi"));
    EXPECT_TRUE(NomeBloccato);
    ASSERT_EQ(Stampe.size(), 1);
    EXPECT_EQ(Stampe[0].NoteBase, Base);
}

// With no .ini, a warning is shown, the name box is free, and the note is saved under NomeNota.
TEST_F(WizardRiapertura, ANoteWithoutItsInformationFileIsSavedUnderANewName)
{
    const QByteArray Xml = Salva(2, false);
    bool NomeLibero = false;
    PrimaDiProseguire = [&](TStatoWiz S, QDialog *D) {
        if (S == swRiepilogo) NomeLibero = static_cast<TFrmDlNIRRiepilogo *>(D)->edDesSave->isEnabled();
    };
    Valori = {{swSelezioneSistema, QStringLiteral("SICC")},
              {swEstremiAtto, QStringLiteral("1OR")},
              {swOggetto, QStringLiteral("140999")}};
    Esegui(Base, Xml);
    ASSERT_FALSE(Utente.Messaggi.isEmpty());
    EXPECT_TRUE(
        Utente.Messaggi[0].Testo.startsWith(QStringLiteral("Manca il file di informazioni della nota ")));
    EXPECT_EQ(Utente.Messaggi[0].Titolo, QStringLiteral("ATTENZIONE"));
    EXPECT_TRUE(NomeLibero);
    ASSERT_EQ(Stampe.size(), 1);
    EXPECT_EQ(Stampe[0].NoteBase, Casa.path() + QStringLiteral("/Note/Causa di prova"));
}

// The .ini written here has no contribution type, so a question comes before the first page.
// Answer 2 leaves type 4 in the model when the system page opens, and the print carries type 4.
TEST_F(WizardRiapertura, AnExemptionTheNoteDoesNotNameIsAskedBeforeThePages)
{
    const QByteArray Xml = Salva(3);
    QFile::remove(Base + QStringLiteral(".ini"));
    QFile Ini(Base + QStringLiteral(".ini"));
    ASSERT_TRUE(Ini.open(QIODevice::WriteOnly));
    Ini.write("[InfoExtra]\nSistema=SICC\nUfficio=0580910098\n");
    Ini.close();
    Utente.Risposte = {2};
    int Tipo = -1;
    PrimaDiProseguire = [&](TStatoWiz S, QDialog *) {
        if (S == swSelezioneSistema) Tipo = gNIRContribUni.Tipo;
    };
    Esegui(Base, Xml);
    ASSERT_FALSE(Utente.Messaggi.isEmpty());
    EXPECT_TRUE(
        Utente.Messaggi[0].Testo.startsWith(QStringLiteral("Il contributo unificato della nota è esente")));
    EXPECT_EQ(Tipo, 4);
    ASSERT_EQ(Stampe.size(), 1);
    ASSERT_TRUE(Stampe[0].Nota.DateVersamento);
    EXPECT_EQ(Stampe[0].Nota.DateVersamento->ContribUni.Tipo, 4);
}

// Another workstation saves over the reopened note while it is on screen: the print
// asks before writing over that file ("No" by default). "No" brings back the
// summary with the name box free, and the note is saved under the new name typed
// there, the other workstation's file untouched; "Sì" writes over it.
TEST_F(WizardRiapertura, ANoteChangedOnDiskMeanwhileIsWrittenOverOnlyAfterSi)
{
    const QByteArray DaAltri = "<?xml version=\"1.0\"?>\n<IscrizioneNotaRuolo/>\n";
    // Runs once with answer 2 ("No") and once with 1 ("Sì"), each time starting from a fresh Note
    // folder and a newly saved note.
    for (const int Risposta : {2, 1}) {
        SCOPED_TRACE(Risposta == 1 ? "Sì" : "No");
        QDir(Casa.filePath(QStringLiteral("Note"))).removeRecursively();
        QDir().mkpath(Casa.filePath(QStringLiteral("Note")));
        Mostrati.clear();
        Utente.Messaggi.clear();
        const QByteArray Xml = Salva();
        Utente.Risposte = {Risposta};
        QList<bool> NomeLibero;
        PrimaDiProseguire = [&](TStatoWiz S, QDialog *D) {
            if (S != swRiepilogo) return;
            NomeLibero << static_cast<TFrmDlNIRRiepilogo *>(D)->edDesSave->isEnabled();
            // At the first summary the saved file is overwritten with other content. Passing
            // W.FileAtteso in the print options lets the print notice the change and ask.
            if (NomeLibero.size() == 1) {
                QFile F(Base + QStringLiteral(".xml"));
                ASSERT_TRUE(F.open(QIODevice::WriteOnly));
                F.write(DaAltri);
            }
        };
        const QString Immagini = Casa.filePath(QStringLiteral("immagini"));
        QDir().mkpath(Immagini);
        ScriviImmaginiCheckBox(Immagini);
        QList<TEsitoStampa> Esiti;
        TWizardNIR W(PagineDiProva({swRiepilogo}));
        W.Stampa = [&](const TRecordNota &N, const QString &B) {
            TOpzioniStampa O;
            O.ApriBrowser = false;
            O.CartellaImmagini = Immagini;
            O.CartellaStampa = Casa.filePath(QStringLiteral("stampa%1").arg(Esiti.size()));
            O.FileAtteso = W.FileAtteso;
            Esiti << EseguiStampaNIR(N, B, O);
            return Esiti.last();
        };
        W.Esegui(Base, Xml, nullptr);

        // Exactly one question about the file changing since it was opened.
        const QStringList Domande = Utente.Testi().filter(QStringLiteral("modificato dopo l'apertura"));
        ASSERT_EQ(Domande.size(), 1) << Utente.Testi().join(u'|').toStdString();
        ASSERT_FALSE(Esiti.isEmpty());
        const QString Nuova = CartellaNoteNIR() + QStringLiteral("/") + NomeNota + QStringLiteral(".xml");
        // "No": the first print saves nothing and does not complete, the other file is left as it
        // was, the summary returns with the name box free, and the second print saves under
        // NomeNota.
        if (Risposta == 2) {
            ASSERT_EQ(Esiti.size(), 2);
            EXPECT_TRUE(Esiti[0].NotaNonSalvata);
            EXPECT_FALSE(Esiti[0].Completata);
            EXPECT_EQ(NomeLibero, QList<bool>({false, true}));
            EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")), DaAltri);
            EXPECT_TRUE(Esiti[1].Completata);
            EXPECT_EQ(LeggiFile(Nuova), Esiti[1].TestoXML);
        } else {
            // "Sì": a single print writes over the reopened file and no note is made under the new
            // name.
            ASSERT_EQ(Esiti.size(), 1);
            EXPECT_TRUE(Esiti[0].Completata);
            EXPECT_EQ(NomeLibero, QList<bool>({false}));
            EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")), Esiti[0].TestoXML);
            EXPECT_FALSE(QFile::exists(Nuova));
        }
    }
}

}   // namespace
