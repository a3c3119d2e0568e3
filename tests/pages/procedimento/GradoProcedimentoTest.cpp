// The degree page driven by keyboard on its real controls: the panel of each
// degree, the checks of "Avanti" in their order, the office picker, what the page
// commits and the record it hands to the print, and a note read back.
#include "SupportoProcedimento.h"
#include "tests/support/CodiciProva.h"

#include "Ctrls/KoPanel.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RegoleProcedimento.h"
#include "Src/model/passi/PassoGrado.h"
#include "Src/pages/procedimento/FormDlNIRGradoProcedimento.h"

namespace {

using TPagina = TFrmDlNIRGradoProcedimento;
using KoPanelPtr = TKoPanel *TPagina::*;

// The label colour the first test compares against; the comment below it treats this colour as the
// mark of a mandatory field.
const QColor Marrone(128, 0, 0);

// Each test gets the office table loaded in SetUp, and the note cleared with gNIRFirstPage reset
// in TearDown, so globals set by one test do not reach the next.
class GradoProcedimento : public TPaginaProcedimento { };

// Sets the system and the degree of a fresh note. The page reads these globals when it is built,
// so call this before constructing TPagina; the office test reads the box before Apri.
void NotaGrado(const char *Sistema, const char *Grado)
{
    NuovaNotaDiPagina(QString::fromLatin1(Sistema));
    gNIRCodGradoAtto = Cod<TGradoAtto>(Grado);
}

// Reports the panel that would show if the page were shown, checked in this fixed order.
// isVisibleTo(&P) judges visibility relative to the page, so hidden ancestors outside it do not
// matter. Gives "nessuno" when no degree panel is visible.
QString PannelloVisibile(TPagina &P)
{
    if (P.pnDatiAppello->isVisibleTo(&P)) return QStringLiteral("appello");
    if (P.pnDatiOpposDecrIng->isVisibleTo(&P)) return QStringLiteral("opposizione");
    if (P.pnDatiGiudizioMerito->isVisibleTo(&P)) return QStringLiteral("merito");
    return QStringLiteral("nessuno");
}

// Each case sets its own note and builds a new page, so a panel or focus left by one case cannot
// pass for the next.
TEST_F(GradoProcedimento, EachDegreeShowsItsPanelCaptionAndFirstField)
{
    struct {
        const char *Sistema, *Grado, *Pannello, *Titolo;
        bool DataDecretoMarrone;
    } Casi[] = {
        {"SICC", "2OR", "appello", "Dati appello", false},
        {"SICC", "1OP", "opposizione", "Dati opposizione decreto ingiuntivo", false},
        {"GDP", "1OP", "opposizione", "Dati opposizione decreto ingiuntivo", true},
        {"SIL", "1PC", "merito", "Dati giudizio di merito", false},
        {"SICC", "", "nessuno", "Grado Procedimento", false},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(std::string(C.Sistema) + " " + C.Grado);
        NotaGrado(C.Sistema, C.Grado);
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(PannelloVisibile(P), QString::fromLatin1(C.Pannello));
        EXPECT_EQ(P.windowTitle(), QString::fromLatin1(C.Titolo));
        // Only GDP with degree 1OP marks the decree date label. The same degree under SICC leaves
        // it unmarked, matching the Avanti cases where only GDP refuses a missing decree date.
        EXPECT_EQ(P.lbDataDecreto->palette().color(QPalette::WindowText) == Marrone, C.DataDecretoMarrone);
        // mandatory fields in maroon, the judge and the pending case not
        EXPECT_EQ(P.lbNRG1G->palette().color(QPalette::WindowText), Marrone);
        EXPECT_NE(P.lbGiudice->palette().color(QPalette::WindowText), Marrone);
        EXPECT_NE(P.lbProcPendente->palette().color(QPalette::WindowText), Marrone);
        // The box expected to hold the focus once the page opens. When no panel is shown it is
        // nullptr and focus is not checked.
        QWidget *Primo = QString::fromLatin1(C.Pannello) == u"appello" ? P.edNRG1GNumero
            : QString::fromLatin1(C.Pannello) == u"opposizione"        ? P.edRicorsoNumero
            : QString::fromLatin1(C.Pannello) == u"merito"             ? P.edNRGNumero
                                                                       : nullptr;
        if (Primo) {
            EXPECT_EQ(Fuoco(), Primo);
        }
    }
}

// The fields of the checks, reached by their row's label.
enum TCampoGrado {
    // Number and year of one row share a label, so both values map to the same QLabel in Campo.
    gNRG1GNumero,
    gNRG1GAnno,
    gSentNumero,
    gSentAnno,
    gUfficio,
    gGiudice,
    gPendNumero,
    gPendAnno,
    gRicNumero,
    gRicAnno,
    gDecNumero,
    gDecAnno,
    gDataDecreto,
    gNRGNumero,
    gNRGAnno,
    gDataProvv
};

// Pairs a field with the label of its row, which is how VaiAlCampo and Riscrivi reach it. For the
// two dates the inner editor of the date control is returned, since that is the widget that takes
// keys and focus.
QPair<const QLabel *, QWidget *> Campo(TPagina &P, TCampoGrado C)
{
    switch (C) {
    case gNRG1GNumero: return {P.lbNRG1G, P.edNRG1GNumero};
    case gNRG1GAnno: return {P.lbNRG1G, P.edNRG1GAnno};
    case gSentNumero: return {P.lbSentenzaApp, P.edSentenzaAppNumero};
    case gSentAnno: return {P.lbSentenzaApp, P.edSentenzaAppAnno};
    case gUfficio: return {P.lbUfficioEmissione, P.edUfficioEmissione};
    case gGiudice: return {P.lbGiudice, P.edGiudice};
    case gPendNumero: return {P.lbProcPendente, P.edProcPendenteNumero};
    case gPendAnno: return {P.lbProcPendente, P.edProcPendenteAnno};
    case gRicNumero: return {P.lbRicorso, P.edRicorsoNumero};
    case gRicAnno: return {P.lbRicorso, P.edRicorsoAnno};
    case gDecNumero: return {P.lbDecreto, P.edDecretoNumero};
    case gDecAnno: return {P.lbDecreto, P.edDecretoAnno};
    case gDataDecreto: return {P.lbDataDecreto, P.edDataDecreto->Editor()};
    case gNRGNumero: return {P.lbNRG, P.edNRGNumero};
    case gNRGAnno: return {P.lbNRG, P.edNRGAnno};
    case gDataProvv: return {P.lbDataProvvedimento, P.edDataProvvedimento->Editor()};
    }
    // Reached only for a value outside the enum; gives a pair of null pointers.
    return {};
}

// Fills the fields by keyboard; an office is searched in the picker by its name.
void Compila(TPagina &P, const QList<QPair<TCampoGrado, QString>> &Valori)
{
    // Values are entered in list order, so a case can stop partway through a panel and leave the
    // later fields empty.
    for (const auto &[C, V] : Valori) {
        const auto [L, W] = Campo(P, C);
        // The office box is not typed into. The picker handler is armed first because Space on the
        // box opens a modal dialog that blocks until the handler closes it.
        if (C == gUfficio) {
            VaiAlCampo(&P, L, W);
            NelPickerUffici(V);
            QTest::keyClick(W, Qt::Key_Space);
            continue;
        }
        // Replaces whatever the box held with V, through the row's label.
        Riscrivi(&P, L, W, V);
    }
}

// Every field the appeal check demands is filled, and the pending case is left empty. Cases extend
// it with Con to test the pending fields alone.
const QList<QPair<TCampoGrado, QString>> AppelloCompleto = {{gNRG1GNumero, "1234"},
                                                            {gNRG1GAnno, "2021"},
                                                            {gSentNumero, "567"},
                                                            {gSentAnno, "2023"},
                                                            {gUfficio, "tribunale ordinario di roma"},
                                                            {gGiudice, "dott. rossi"}};

// Every field the step can refuse names a control of the panel its degree shows.
TEST_F(GradoProcedimento, EveryFieldTheStepNamesIsAControlOfTheDegreesPanel)
{
    struct {
        const char *Grado;
        KoPanelPtr Pannello;
    } Casi[] = {{"2OR", &TPagina::pnDatiAppello},
                {"1OP", &TPagina::pnDatiOpposDecrIng},
                {"1PC", &TPagina::pnDatiGiudizioMerito}};
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Grado);
        // The same system for all three degrees, so the difference between cases is only the
        // panel.
        NotaGrado("GDP", C.Grado);
        TPagina P(nullptr);
        // The step is validated on its own record, not the page's. Its fields are set so that each
        // check has something to refuse.
        TPassoGrado Passo;
        Passo.Attiva();
        // A one-digit pending year, which the Avanti cases show is refused even without its
        // number.
        Passo.Record.Appello.AnnoProcPendente = QStringLiteral("1");
        // Null dates, so the decree date and measure date checks also produce refusals.
        Passo.Record.OppDecIng.DataDecreto = DataNulla;
        Passo.Record.RiasProcCaut.DataProvvedimento = DataNulla;
        const TRifiuti Rifiuti = Passo.Valida();
        ASSERT_FALSE(Rifiuti.isEmpty());
        for (const TRifiuto &R : Rifiuti) {
            // R.Campo is an object name looked up among the page's children. A refusal naming a
            // control that does not exist, or one in another degree's panel, fails here.
            QWidget *W = P.findChild<QWidget *>(R.Campo);
            ASSERT_NE(W, nullptr) << R.Campo.toStdString();
            EXPECT_TRUE((P.*C.Pannello)->isAncestorOf(W)) << R.Campo.toStdString();
        }
    }
}

TEST_F(GradoProcedimento, AvantiChecksTheVisiblePanelInOrderAndKeepsWhatWasTyped)
{
    // Returns a copy of L with Altri appended; L is taken by value, so AppelloCompleto itself is
    // left unchanged.
    const auto Con = [](QList<QPair<TCampoGrado, QString>> L,
                        const QList<QPair<TCampoGrado, QString>> &Altri) { return L << Altri; };
    struct TCaso {
        const char *Nome, *Sistema, *Grado;
        QList<QPair<TCampoGrado, QString>> Valori;
        const char *Messaggio;   // nullptr: accepted
        // Where the focus must be after a refusal. For accepted cases it is passed but not
        // checked, since AvantiEVerifica ignores FuocoAtteso when Messaggio is null.
        TCampoGrado FuocoSu;
    };
    // Within a panel each case fills exactly the fields the checks before it want, so every
    // message proves the order. For example, a pending year "12" is refused, while "2022" without
    // its number is accepted.
    const TCaso Casi[] = {
        {"appeal, nothing typed",
         "SICC",
         "2OR",
         {},
         "Il numero proc. primo grado è un campo obbligatorio",
         gNRG1GNumero},
        {"appeal, no first-degree year",
         "SICC",
         "2OR",
         {{gNRG1GNumero, "1234"}},
         "Anno proc. primo grado non specificato o non valido",
         gNRG1GAnno},
        {"appeal, a two-digit year",
         "SICC",
         "2OR",
         {{gNRG1GNumero, "1234"}, {gNRG1GAnno, "21"}},
         "Anno proc. primo grado non specificato o non valido",
         gNRG1GAnno},
        {"appeal, no judgment number",
         "SICC",
         "2OR",
         {{gNRG1GNumero, "1234"}, {gNRG1GAnno, "2021"}},
         "Il numero sentenza appellata è un campo obbligatorio",
         gSentNumero},
        {"appeal, a three-digit judgment year",
         "SICC",
         "2OR",
         {{gNRG1GNumero, "1234"}, {gNRG1GAnno, "2021"}, {gSentNumero, "567"}, {gSentAnno, "202"}},
         "Anno sentenza appellata non specificato o non valido",
         gSentAnno},
        {"appeal, no office",
         "SICC",
         "2OR",
         {{gNRG1GNumero, "1234"}, {gNRG1GAnno, "2021"}, {gSentNumero, "567"}, {gSentAnno, "2023"}},
         "L'ufficio di emissione è un campo obbligatorio",
         gUfficio},
        {"appeal, pending case year of two digits", "SICC", "2OR", Con(AppelloCompleto, {{gPendAnno, "12"}}),
         "Anno eventuale proc. pendente non valido", gPendAnno},
        {"appeal, pending case year without its number", "SICC", "2OR",
         Con(AppelloCompleto, {{gPendAnno, "2022"}}), nullptr, gNRG1GNumero},
        {"appeal, no pending case", "GDP", "2OR", AppelloCompleto, nullptr, gNRG1GNumero},
        {"opposition, nothing typed",
         "SICC",
         "1OP",
         {},
         "Il numero ricorso è un campo obbligatorio",
         gRicNumero},
        {"opposition, a two-digit petition year",
         "SICC",
         "1OP",
         {{gRicNumero, "77"}, {gRicAnno, "24"}},
         "Anno ricorso non specificato o non valido",
         gRicAnno},
        {"opposition, no decree number",
         "SICC",
         "1OP",
         {{gRicNumero, "77"}, {gRicAnno, "2024"}},
         "Il numero decreto è un campo obbligatorio",
         gDecNumero},
        {"opposition, no decree year",
         "SICC",
         "1OP",
         {{gRicNumero, "77"}, {gRicAnno, "2024"}, {gDecNumero, "88"}},
         "Anno decreto non specificato o non valido",
         gDecAnno},
        {"opposition outside GDP, no decree date",
         "SICC",
         "1OP",
         {{gRicNumero, "77"}, {gRicAnno, "2024"}, {gDecNumero, "88"}, {gDecAnno, "2024"}},
         nullptr,
         gRicNumero},
        {"opposition in GDP, no decree date",
         "GDP",
         "1OP",
         {{gRicNumero, "77"}, {gRicAnno, "2024"}, {gDecNumero, "88"}, {gDecAnno, "2024"}},
         "La data decreto è un campo obbligatorio",
         gDataDecreto},
        {"opposition in GDP, with the decree date",
         "GDP",
         "1OP",
         {{gRicNumero, "77"},
          {gRicAnno, "2024"},
          {gDecNumero, "88"},
          {gDecAnno, "2024"},
          {gDataDecreto, "05022024"}},
         nullptr,
         gRicNumero},
        {"merits, nothing typed", "SIL", "1PC", {}, "Il numero N.R.G. è un campo obbligatorio", gNRGNumero},
        {"merits, a two-digit year",
         "SIL",
         "1PC",
         {{gNRGNumero, "9"}, {gNRGAnno, "24"}},
         "Anno N.R.G. non specificato o non valido",
         gNRGAnno},
        {"merits, no date",
         "SIL",
         "1PC",
         {{gNRGNumero, "9"}, {gNRGAnno, "2024"}},
         "La data del provvedimento è un campo obbligatorio",
         gDataProvv},
        {"merits, complete",
         "SIL",
         "1PC",
         {{gNRGNumero, "9"}, {gNRGAnno, "2024"}, {gDataProvv, "31012024"}},
         nullptr,
         gNRGNumero},
    };
    // Each case opens a new page on a new note, so only its own values are on screen.
    for (const TCaso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        NotaGrado(C.Sistema, C.Grado);
        // Clears the messages of the previous case, so Testi holds only what this Avanti showed.
        Utente.Pulisci();
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        Compila(P, C.Valori);
        // The lambda reads the record back from the model. After a refusal it must still equal an
        // empty record, which shows the page committed nothing.
        AvantiEVerifica<TPagina, TRecordGradoProcedimento>(P, Utente, C.Messaggio, Campo(P, C.FuocoSu).second,
                                                           [] { return RecordGradoProcedimentoDaModello(); });
    }
}

// A judgment number with letters, a year of five digits: the boxes refuse what
// they cannot hold.
TEST_F(GradoProcedimento, NumberBoxesTakeDigitsOnlyUpToTheirLength)
{
    // SICC with degree 1PC shows the merits panel, as the first test shows for SIL.
    NotaGrado("SICC", "1PC");
    TPagina P(nullptr);
    ASSERT_TRUE(Apri(P));
    // Letters are dropped and the length capped. The digits of "12a34b56789" are 123456789, cut to
    // 8 as "12345678". The digits of "2o245" are 2245, which fit a year box of four.
    Compila(P, {{gNRGNumero, "12a34b56789"}, {gNRGAnno, "2o245"}});
    EXPECT_EQ(P.edNRGNumero->TVal(), "12345678");
    EXPECT_EQ(P.edNRGAnno->TVal(), "2245");
}

TEST_F(GradoProcedimento, TheOfficePickerOpensOnTheOfficeAndCancelKeepsIt)
{
    NotaGrado("SICC", "2OR");
    gNIRDatiAppello.CodUfficioEmissione = CodTribunaleRoma;
    TPagina P(nullptr);
    // Before the page is opened, the box already shows code, " - " and description from the model
    // set just above.
    EXPECT_EQ(P.edUfficioEmissione->TVal(), CodTribunaleRoma + " - " + DesTribunaleRoma);
    ASSERT_TRUE(Apri(P));

    // Receives the text of the item selected when the picker opened, or empty if none was
    // selected.
    QString Aperto;
    VaiAlCampo(&P, P.lbUfficioEmissione, P.edUfficioEmissione);
    // Armed to note what the picker opened on and cancel with Escape; F4 on the box then opens it.
    NelPickerUffici(QString(), &Aperto);   // Escape
    QTest::keyClick(P.edUfficioEmissione, Qt::Key_F4);
    // The picker opens on the current office, in its own mixed-case wording, unlike the upper-case
    // description in the box.
    EXPECT_EQ(Aperto, "Tribunale Ordinario di Roma");
    // Cancelling leaves both the record and the box on the office they held.
    EXPECT_EQ(P.Record().Appello.CodUfficioEmissione, CodTribunaleRoma);
    EXPECT_EQ(P.edUfficioEmissione->TVal(), CodTribunaleRoma + " - " + DesTribunaleRoma);

    // the picture button, reached with Tab from the box
    VaiAlCampo(&P, P.lbUfficioEmissione, P.edUfficioEmissione);
    NelPickerUffici(QStringLiteral("corte d'appello di roma"));
    // Tab moves from the office box to the picture button, so the button is reachable without the
    // mouse.
    QTest::keyClick(P.edUfficioEmissione, Qt::Key_Tab);
    ASSERT_EQ(Fuoco(), P.btUffici);
    QTest::keyClick(P.btUffici, Qt::Key_Space);
    (void)QTest::qWaitFor([&] { return P.Record().Appello.CodUfficioEmissione != CodTribunaleRoma; }, 2000);
    EXPECT_EQ(P.Record().Appello.CodUfficioEmissione, CodCorteAppelloRoma);
    EXPECT_EQ(P.Record().DesUfficioEmissione, DesCorteAppelloRoma);
    EXPECT_EQ(P.edUfficioEmissione->TVal(), CodCorteAppelloRoma + " - " + DesCorteAppelloRoma);
}

// A note read back may hold what the boxes never give: the page shows, and the
// outputs print, what the reprint prints from the same note.
TEST_F(GradoProcedimento, ANoteReadBackShowsWhatTheReprintPrints)
{
    struct {
        const char *Nome;
        std::function<void()> Modello;
    } Casi[] = {
        {"as the program writes it",
         [] {
             // Values are positional and in the order Descrivi lists the appeal fields:
             // first-degree number and year, judgment number and year, office, judge, pending
             // number and year. Dates here are eight digits with the year first.
             gNIRDatiAppello = {"1234",        "2021", "567", "2023", CodCorteAppelloRoma,
                                "DOTT. ROSSI", "",     "2022"};
             gNIRDatiOppDecIng = {"77", "2024", "88", "2024", "20240205"};
             gNIRDatiRiasProcCaut = {"9", "2024", "20240131"};
         }},
        {"blanks, small letters, a date that is not one, a long year",
         [] {
             // Values the boxes would never produce: padded blanks, a five-digit and a two-digit
             // year, an office code absent from the table, a lowercase accented judge, and a blank
             // pending number.
             gNIRDatiAppello = {" 1234 ", "20211", "567", "23", "9999999999", "dott. niccolò rossi",
                                " ",      "2022 "};
             gNIRDatiOppDecIng = {"77", "2024", "88", "2024", "20241340"};
             // A nine-digit number, longer than the eight a number box takes by keyboard, and a
             // seven-digit date.
             gNIRDatiRiasProcCaut = {"123456789", "2024", "2024013"};
         }},
    };
    // Every degree is tried with both models, so the hidden panels' data must survive as well.
    for (const char *Grado : {"2OR", "1OP", "1PC"})
        for (const auto &C : Casi) {
            SCOPED_TRACE(std::string(C.Nome) + " " + Grado);
            NotaGrado("SICC", Grado);
            C.Modello();
            // The record as the reprint would show it from the same note. The page must show
            // exactly that, field by field and in the final XML.
            const TRecordGradoProcedimento Ristampa = GradoProcedimentoMostrato(
                RecordGradoProcedimentoDaModello());
            TPagina P(nullptr);
            ASSERT_TRUE(Apri(P));
            EXPECT_EQ(Descrivi(P.Record()), Descrivi(Ristampa));
            EXPECT_EQ(XmlDi(P.Record()), XmlDi(Ristampa));
        }
    // An office missing from the table: its code and the dash (the box keeps no
    // trailing blank), and the code in the XML.
    EXPECT_EQ(RecordGradoProcedimentoDaModello().Appello.CodUfficioEmissione, "9999999999");
    // Built after the loop, so the model still holds the second case and its unknown office code.
    TPagina P(nullptr);
    EXPECT_EQ(P.edUfficioEmissione->TVal(), "9999999999 -");
    // Nothing cut: the long year stays whole, and the year check names it.
    NotaGrado("SICC", "1PC");
    // A nine-digit number with a five-digit year.
    gNIRDatiRiasProcCaut = {"123456789", "20245", "20240131"};
    TPagina Q(nullptr);
    ASSERT_TRUE(Apri(Q));
    // The number shown whole at nine digits, although typing stops at eight.
    EXPECT_EQ(Q.edNRGNumero->TVal(), "123456789");
    // Enter runs the Avanti checks. The number is present, so the first refusal is the year's, and
    // the focus goes to the year box.
    InvioSullaPagina(&Q);
    EXPECT_EQ(Utente.Testi().value(0), "Anno N.R.G. non specificato o non valido");
    EXPECT_EQ(Fuoco(), Q.edNRGAnno);
    EXPECT_EQ(Q.edNRGAnno->TVal(), "20245");
}

TEST_F(GradoProcedimento, ARecordComesBackThroughTheControls)
{
    NotaGrado("SICC", "2OR");
    // All three panels are filled although degree 2OR shows only the appeal one, so the round trip
    // also proves the page keeps the data of hidden panels.
    TRecordGradoProcedimento R;
    R.Appello = {"1", "2020", "2", "2021", CodTribunaleRoma, "DOTT.SSA BIANCHI", "3", "2022"};
    R.DesUfficioEmissione = DesTribunaleRoma;
    R.OppDecIng = {"4", "2019", "5", "2018", "20180101"};
    R.RiasProcCaut = {"6", "2017", "20171231"};
    TPagina P(nullptr);
    // Sets the controls from R; Record() then reads them back.
    P.ImpostaRecord(R);
    EXPECT_EQ(Descrivi(P.Record()), Descrivi(R));
    TRecordNota N;
    // Writes the page's record into a note. The note's optional GradoProcedimento must be set and
    // equal to R.
    P.CompilaRecord(N);
    ASSERT_TRUE(N.GradoProcedimento);
    EXPECT_EQ(Descrivi(*N.GradoProcedimento), Descrivi(R));
}

}   // namespace
