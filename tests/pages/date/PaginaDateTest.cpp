// The dates, payment and court-fee page driven on its real controls, keyboard
// first: what each register, act and subject shows, the checks of "Avanti" and
// their messages, the fee options, and the record the page hands to the print.
#include "SupportoDate.h"
#include "tests/support/CodiciProva.h"

#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPanel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/model/NIRLettura.h"
#include "Src/model/RecordNota.h"
#include "tests/support/NotaDiProva.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TPagina = TFrmDlNIRDateEstremiVersamento;

// The tables below pair brown labels with fields that Avanti requires. lbData1Udi, for example, is
// brown for GDP citations, and there a missing hearing date is refused.
const QColor Marrone(128, 0, 0);

// Puts gNIRFirstPage back to true after each test, since the reopened-note test sets it false.
class PaginaDate : public ::testing::Test {
protected:
    void TearDown() override { gNIRFirstPage = true; }
    TInterazioneTest Utente;
};

// The controls a user fills, by name.
QList<QPair<QString, QWidget *>> Campi(TPagina &P)
{
    // The order here is the order of names that Visibili joins, so every expected list in the view
    // table must follow it.
    return {{"edDataNotifica", P.edDataNotifica},
            {"edData1Udi", P.edData1Udi},
            {"edDataRicorso", P.edDataRicorso},
            {"edDataNotificaPrecetto", P.edDataNotificaPrecetto},
            {"edImportoPrecetto", P.edImportoPrecetto},
            {"edNumCronPignora", P.edNumCronPignora},
            {"edDataEsecPignora", P.edDataEsecPignora},
            {"edDataNotificaPignora", P.edDataNotificaPignora},
            {"edDataNotificaPignoraTerzo", P.edDataNotificaPignoraTerzo},
            {"edDataNotificaPreavvisoSfratto", P.edDataNotificaPreavvisoSfratto},
            {"rgContribUni", P.rgContribUni},
            {"edImportoContribUni", P.edImportoContribUni},
            {"edADebito", P.edADebito},
            {"edEstremiVers", P.edEstremiVers},
            {"lbInfoVal", P.lbInfoVal},
            {"btContribUni", P.btContribUni}};
}

// isVisibleTo asks whether the widget would be visible whenever the page is, so hidden panels are
// told apart from shown ones relative to P.
QString Visibili(TPagina &P)
{
    QStringList R;
    for (const auto &[Nome, W] : Campi(P))
        if (W->isVisibleTo(&P)) R << Nome;
    return R.join(QLatin1Char(' '));
}

QString Marroni(TPagina &P)
{
    const QList<QPair<QString, TKoLabel *>> L = {{"lbData1Udi", P.lbData1Udi},
                                                 {"lbDataRicorso", P.lbDataRicorso},
                                                 {"lbDataNotificaPrecetto", P.lbDataNotificaPrecetto},
                                                 {"lbImportoPrecetto", P.lbImportoPrecetto}};
    QStringList R;
    for (const auto &[Nome, Lb] : L)
        if (Lb->palette().color(QPalette::WindowText) == Marrone) R << Nome;
    return R.join(QLatin1Char(' '));
}

// Builds a string of the indexes of the fee options that can be seen. "012" means options 0, 1 and
// 2. The reopened-note table ties the indexes to texts: 0 exempt, 1 "Non versato", 2 "Versato", 3
// Art. 32 and 4 Art. 19.
QString VociVisibili(TPagina &P)
{
    QString R;
    for (int i = 0; i < cuNumeroOpzioni; ++i)
        if (P.rgContribUni->Bottone(i)->isVisibleTo(&P)) R += QString::number(i);
    return R;
}

// The six fee controls, in the order Campi gives them, appended to expected lists where the whole
// fee panel shows.
const char *const Contributo =
    "rgContribUni edImportoContribUni edADebito edEstremiVers lbInfoVal btContribUni";

// One view case: note, expected visible fields, brown labels, visible options, the text of option
// 1, and whether the fee panel is the top of the page.
struct TCasoVista {
    const char *Sistema;
    const char *Atto;
    const char *Oggetto;
    QString Visibili;
    const char *Marroni;
    const char *Voci;
    const char *Voce1;
    bool InAlto;
};

TEST_F(PaginaDate, CioCheMostraPerRegistroAttoEOggetto)
{
    const QString C = QString::fromLatin1(Contributo);
    // Under SIEC the subject code decides the fields. 510001 shows no fee controls at all. The
    // other SIEC subjects show only options 0 and 1, and option 1 reads "Euro" for 510002 and the
    // 511 subjects.
    const TCasoVista Casi[] = {
        {"SICC", "C", "", "edDataNotifica edData1Udi " + C, "", "234", "Non versato", false},
        {"GDP", "C", "", "edData1Udi " + C, "lbData1Udi", "012", "Non versato", false},
        {"SIL", "R", "", "edDataRicorso " + C, "lbDataRicorso", "234", "Non versato", false},
        {"GDP", "R", "", "edDataRicorso " + C, "", "012", "Non versato", false},
        {"SIVG", "I", "", C, "", "234", "Non versato", true},
        {"GDP", "X", "", C, "", "012", "Non versato", true},
        {"SIEC", "C", "510001", "edDataNotificaPrecetto edImportoPrecetto edNumCronPignora edDataEsecPignora",
         "lbDataNotificaPrecetto lbImportoPrecetto", "", "Non versato", false},
        {"SIEC", "C", "510002",
         "edDataNotificaPrecetto edImportoPrecetto edNumCronPignora edDataNotificaPignora "
         "edDataNotificaPignoraTerzo rgContribUni edImportoContribUni btContribUni",
         "lbDataNotificaPrecetto lbImportoPrecetto", "01", "Euro", false},
        {"SIEC", "C", "610001",
         "edDataNotificaPrecetto edImportoPrecetto edNumCronPignora edDataNotificaPignora "
         "rgContribUni edImportoContribUni btContribUni",
         "lbDataNotificaPrecetto lbImportoPrecetto", "01", "Non versato", false},
        {"SIEC", "C", "511010",
         "edDataNotificaPrecetto edDataNotificaPreavvisoSfratto rgContribUni edImportoContribUni "
         "btContribUni",
         "", "01", "Euro", false},
        {"SIEC", "C", "511999", "edDataNotificaPrecetto rgContribUni edImportoContribUni btContribUni", "",
         "01", "Euro", false},
    };
    for (const TCasoVista &K : Casi) {
        const std::string N = std::string(K.Sistema) + " " + K.Atto + " " + K.Oggetto;
        NotaDate(QString::fromLatin1(K.Sistema), QString::fromLatin1(K.Atto), QString::fromLatin1(K.Oggetto));
        TPagina P(nullptr);
        // The page is shown, and events are processed, so the y position of the fee panel is read
        // after layout.
        P.show();
        QApplication::processEvents();   // the layout follows the panels shown
        EXPECT_EQ(Visibili(P), K.Visibili) << N;
        EXPECT_EQ(Marroni(P), QString::fromLatin1(K.Marroni)) << N;
        EXPECT_EQ(VociVisibili(P), QString::fromLatin1(K.Voci)) << N;
        EXPECT_EQ(P.rgContribUni->Bottone(cuNonVersato)->text(), QString::fromLatin1(K.Voce1)) << N;
        // Labels follow their fields.
        EXPECT_EQ(P.lbDataNotifica->isVisibleTo(&P), P.edDataNotifica->isVisibleTo(&P)) << N;
        EXPECT_EQ(P.lbEstremiVers->isVisibleTo(&P), P.edEstremiVers->isVisibleTo(&P)) << N;
        // With no date panel the fee panel is the first thing on the page.
        EXPECT_EQ(P.ContribUniInAlto(), K.InAlto) << N;
        // The top position is checked only when the panel is visible, since a hidden panel's
        // position says nothing about the page.
        if (P.pnContribUni->isVisibleTo(&P)) {
            EXPECT_EQ(P.pnContribUni->y() == 0, K.InAlto) << N;
        }
        P.hide();
    }
}

// ---------------------------------------------------------------- checks of Avanti

struct TCasoConvalida {
    const char *Nome;
    const char *Sistema;
    const char *Atto;
    const char *Oggetto;
    // Tasti runs on the shown page before Return. Messaggio is the only message expected, and
    // Fuoco gives the widget that must hold the focus after it.
    std::function<void(TPagina &)> Tasti;   // what the user does before Enter
    const char *Messaggio;                  // nullptr: the page is confirmed
    std::function<QWidget *(TPagina &)> Fuoco;
};

void Udienza(TPagina &P)
{
    // Alt+C is expected to reach the first hearing date, and the digits are typed as day, month
    // and year: 10/03/2025.
    Alt(&P, 'c');
    Digita(QStringLiteral("10032025"));
}

void Precetto(TPagina &P)
{
    // Fills the notice date of the precetto, 05/01/2024, then its amount of 1.500 through Alt+M.
    Alt(&P, 'p');
    Digita(QStringLiteral("05012024"));
    Alt(&P, 'm');
    Digita(QStringLiteral("1500"));
}

void Importo(TPagina &P, const char *Euro)
{
    // Alt+B moves the focus to the fee amount before the digits are typed.
    Alt(&P, 'b');
    Digita(QString::fromLatin1(Euro));
}

// Each case starts from a new note. In "GDP udienza, esente", the default GDP option is exempt, so
// a hearing date alone passes. Under SICC a paid amount also needs the payment reference, while
// under GDP it is never asked for.
const TCasoConvalida CasiConvalida[] = {
    {"GDP citazione senza udienza", "GDP", "C", "", [](TPagina &) {},
     "La data prima udienza di comparizione è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edData1Udi->Editor(); }},
    {"GDP udienza, esente", "GDP", "C", "", Udienza, nullptr, nullptr},
    {"GDP non versato senza importo", "GDP", "C", "",
     [](TPagina &P) {
         Udienza(P);
         ScegliOpzione(P, cuNonVersato);
     },
     "L'importo del contributo unificato è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edImportoContribUni; }},
    {"GDP versato: estremi mai richiesti", "GDP", "C", "",
     [](TPagina &P) {
         Udienza(P);
         ScegliOpzione(P, cuVersato);
         Importo(P, "43");
     },
     nullptr, nullptr},
    {"SICC citazione: date facoltative, importo richiesto", "SICC", "C", "", [](TPagina &) {},
     "L'importo del contributo unificato è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edImportoContribUni; }},
    {"SICC importo senza estremi", "SICC", "C", "", [](TPagina &P) { Importo(P, "98"); },
     "Gli estremi del versamento sono un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edEstremiVers; }},
    {"SICC importo ed estremi", "SICC", "C", "",
     [](TPagina &P) {
         Importo(P, "98");
         Alt(&P, 'v');
         Digita(QStringLiteral("F23 n. 12"));
     },
     nullptr, nullptr},
    {"SIL istanza esente Art. 19", "SIL", "I", "", [](TPagina &P) { ScegliOpzione(P, cuEsenteArt19); },
     nullptr, nullptr},
    // The first rule that fails is the only one said.
    {"SICC ricorso senza data né importo", "SICC", "R", "", [](TPagina &) {},
     "La data del ricorso è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edDataRicorso->Editor(); }},
    {"GDP ricorso: data facoltativa", "GDP", "R", "", [](TPagina &) {}, nullptr, nullptr},
    {"SIEC presso il debitore senza precetto", "SIEC", "C", "510001", [](TPagina &) {},
     "La data di notifica del precetto è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edDataNotificaPrecetto->Editor(); }},
    {"SIEC presso il debitore senza importo del precetto", "SIEC", "C", "510001",
     [](TPagina &P) {
         Alt(&P, 'p');
         Digita(QStringLiteral("05012024"));
     },
     "L'importo del precetto è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edImportoPrecetto; }},
    {"SIEC presso il debitore completo", "SIEC", "C", "510001", Precetto, nullptr, nullptr},
    {"SIEC presso terzi, Euro senza importo", "SIEC", "C", "510002",
     [](TPagina &P) {
         Precetto(P);
         ScegliOpzione(P, cuNonVersato);
     },
     "L'importo del contributo unificato è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edImportoContribUni; }},
    {"SIEC immobiliare: estremi non richiesti", "SIEC", "C", "610001", Precetto, nullptr, nullptr},
    // A new note starts on the amount: Avanti with nothing typed does not make the fee exempt.
    {"SIEC presso terzi, nulla digitato", "SIEC", "C", "510002", Precetto,
     "L'importo del contributo unificato è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edImportoContribUni; }},
    {"SIEC sfratto, nulla digitato", "SIEC", "C", "511010", [](TPagina &) {},
     "L'importo del contributo unificato è un campo obbligatorio",
     [](TPagina &P) -> QWidget * { return P.edImportoContribUni; }},
    {"SIEC sfratto esente: precetto facoltativo", "SIEC", "C", "511010",
     [](TPagina &P) { ScegliOpzione(P, cuEsente); }, nullptr, nullptr},
};

TEST_F(PaginaDate, AvantiControllaIlPrimoCampoMancante)
{
    for (const TCasoConvalida &C : CasiConvalida) {
        NotaDate(QString::fromLatin1(C.Sistema), QString::fromLatin1(C.Atto), QString::fromLatin1(C.Oggetto));
        // Messages are cleared for each case, so Testi lists only what this case's Avanti showed.
        Utente.Pulisci();
        TPagina P(nullptr);
        bool Aperta = false;
        QWidget *Fuoco = nullptr;
        const int R = Mostra(P, [&] {
            C.Tasti(P);
            // Return goes to whatever widget holds the focus, as a user would press it, so Avanti
            // must answer Enter from any field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // A page still visible means Avanti refused. It is then closed with -1, so Mostra
            // returns and the focus already read can be compared.
            Aperta = P.isVisible();
            Fuoco = QApplication::focusWidget();
            if (Aperta) P.QDialog::done(-1);
        });
        if (C.Messaggio) {
            EXPECT_TRUE(Aperta) << C.Nome;
            EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)}) << C.Nome;
            EXPECT_EQ(Fuoco, C.Fuoco(P)) << C.Nome;
        } else {
            EXPECT_EQ(R, QDialog::Accepted) << C.Nome;
            // On a pass the failure output lists any messages that were shown anyway.
            EXPECT_TRUE(Utente.Messaggi.isEmpty())
                << C.Nome << " " << Utente.Testi().join("; ").toStdString();
        }
    }
}

// ---------------------------------------------------------------- fee options

TEST_F(PaginaDate, LEsenzioneSvuotaEDisabilitaImportoDebitoEdEstremi)
{
    NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
    TPagina P(nullptr);
    Mostra(P, [&] {
        Importo(P, "98");
        Alt(&P, 'd');
        // Alt+D reaches the debit box, and Space ticks it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        Alt(&P, 'v');
        Digita(QStringLiteral("bonifico"));
        EXPECT_TRUE(P.edADebito->isChecked());
        EXPECT_EQ(P.edEstremiVers->TVal(), QStringLiteral("Bonifico"));   // first letter upper case
        // Each exempt option must zero and disable the amount, untick and disable the debit box,
        // and disable the reference and the info label. The tooltip follows the text of the chosen
        // option.
        for (int Voce : {cuEsenteArt32, cuEsenteArt19}) {
            ScegliOpzione(P, Voce);
            EXPECT_EQ(P.rgContribUni->toolTip(), P.rgContribUni->Bottone(Voce)->text());
            EXPECT_FALSE(P.edImportoContribUni->isEnabled());
            EXPECT_TRUE(P.edImportoContribUni->NVal().IsZero());
            EXPECT_FALSE(P.edADebito->isEnabled());
            EXPECT_FALSE(P.edADebito->isChecked());
            EXPECT_FALSE(P.edEstremiVers->isEnabled());
            EXPECT_FALSE(P.lbInfoVal->Enabled());
        }
        // Back on Versato the three fields are enabled again, and the reference typed earlier is
        // kept.
        ScegliOpzione(P, cuVersato);
        EXPECT_EQ(P.rgContribUni->toolTip(), QStringLiteral("Versato"));
        EXPECT_TRUE(P.edImportoContribUni->isEnabled());
        EXPECT_TRUE(P.edADebito->isEnabled());
        EXPECT_TRUE(P.edEstremiVers->isEnabled());
        // The reference typed before the exemption is still there.
        EXPECT_EQ(P.edEstremiVers->TVal(), QStringLiteral("Bonifico"));
        P.QDialog::done(-1);
    });
}

TEST_F(PaginaDate, InGDPVersatoLasciaGliEstremiDisabilitati)
{
    // Under GDP the payment reference stays disabled whether the fee is paid or not, while the
    // amount is enabled for both options.
    NotaDate(QStringLiteral("GDP"), QStringLiteral("I"));
    TPagina P(nullptr);
    Mostra(P, [&] {
        ScegliOpzione(P, cuVersato);
        EXPECT_TRUE(P.edImportoContribUni->isEnabled());
        EXPECT_FALSE(P.edEstremiVers->isEnabled());
        ScegliOpzione(P, cuNonVersato);
        EXPECT_TRUE(P.edImportoContribUni->isEnabled());
        EXPECT_FALSE(P.edEstremiVers->isEnabled());
        P.QDialog::done(-1);
    });
}

TEST_F(PaginaDate, LaConfermaTogliGliEstremiQuandoNonEVersato)
{
    NotaDate(QStringLiteral("SIL"), QStringLiteral("I"));
    TPagina P(nullptr);
    const int R = Mostra(P, [&] {
        Importo(P, "98");
        Alt(&P, 'v');
        Digita(QStringLiteral("F23 n. 1"));
        ScegliOpzione(P, cuEsenteArt19);
        // The amount and reference typed before the Art. 19 exemption must not reach the record.
        // After confirming, the reference is empty and the amount is zero.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(R, QDialog::Accepted);
    TRecordNota N;
    // CompilaRecord fills the optional DateVersamento from the page's controls after the dialog
    // has been accepted.
    P.CompilaRecord(N);
    ASSERT_TRUE(N.DateVersamento.has_value());
    EXPECT_EQ(N.DateVersamento->ContribUni.Tipo, cuEsenteArt19);
    EXPECT_TRUE(N.DateVersamento->ContribUni.EstremiVersamento.isEmpty());
    EXPECT_TRUE(N.DateVersamento->ContribUni.Importo.IsZero());
}

TEST_F(PaginaDate, IlContributoRiparteQuandoCambiaIlRegistro)
{
    NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
    TPagina P(nullptr);
    Mostra(P, [&] {
        Importo(P, "98");
        Alt(&P, 'i');   // back
    });
    EXPECT_EQ(P.edImportoContribUni->NVal(), Currency::FromInt(98));
    // Back to the register page, which now says "GDP".
    gNIRSistema = QStringLiteral("GDP");
    // The same page object is shown again after the register changes. The reset to exempt, a zero
    // amount and options "012" therefore happens when the page is shown, not when it is built.
    Mostra(P, [&] {
        EXPECT_EQ(P.rgContribUni->NVal(), cuEsente);
        EXPECT_TRUE(P.edImportoContribUni->NVal().IsZero());
        EXPECT_EQ(VociVisibili(P), QStringLiteral("012"));
        P.QDialog::done(-1);
    });
}

// ---------------------------------------------------------------- records

TRecordDateVersamento RecordCompleto()
{
    // Every field gets its own value, so a field swapped with another in a round trip shows up in
    // Descrivi. Dates are yyyymmdd strings, and raw currency is in ten-thousandths: 12345600 is
    // 1.234,56 and 150000000 is 15.000,00.
    TRecordDateVersamento R;
    R.DataNotifica = QStringLiteral("20250110");
    R.Data1Udi = QStringLiteral("20250311");
    R.DataRicorso = QStringLiteral("20241231");
    R.ContribUni.Tipo = cuVersato;
    R.ContribUni.Importo = Currency::FromRaw(12345600);   // 1.234,56
    R.ContribUni.ADebito = true;
    R.ContribUni.EstremiVersamento = QStringLiteral("F23 n. 4 del 02/01/2025");
    TDatePrecetto &D = R.DatePrecetto;
    D.DataNotificaPrecetto = QStringLiteral("20240105");
    D.ImportoPrecetto = Currency::FromRaw(150000000);   // 15.000,00
    D.DataNotificaPreavviso = QStringLiteral("20240120");
    D.NumeroPignoramento = QStringLiteral("778");
    D.DataNotificaPignoramento = QStringLiteral("20240210");
    D.DataEsecuzionePignoramento = QStringLiteral("20240209");
    D.DataNotificaPignoramentoTerzo = QStringLiteral("20240211");
    return R;
}

TEST_F(PaginaDate, RecordDalModelloAiControlliEIndietro)
{
    NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
    const TRecordDateVersamento R = RecordCompleto();
    gNIRDataNotifica = R.DataNotifica;
    gNIRData1Udi = R.Data1Udi;
    gNIRDataRicorso = R.DataRicorso;
    gNIRContribUni = R.ContribUni;
    gNIRDatePrecetto = R.DatePrecetto;
    // The model globals are first checked against R, so a later mismatch points at the page rather
    // than at the model.
    ASSERT_EQ(Descrivi(RecordDateVersamentoDaModello()), Descrivi(R));
    TPagina P(nullptr);
    EXPECT_EQ(Descrivi(P.Record()), Descrivi(R));
    // What the controls show.
    EXPECT_EQ(P.edImportoContribUni->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(P.edData1Udi->Editor()->displayText(), QStringLiteral("11/03/2025"));
    // And back from another record.
    TRecordDateVersamento A;
    A.ContribUni.Tipo = cuEsenteArt32;
    // Setting the nearly empty record A and then R again shows that ImpostaRecord replaces every
    // field, with nothing left over from the record set before.
    P.ImpostaRecord(A);
    EXPECT_EQ(Descrivi(P.Record()), Descrivi(A));
    P.ImpostaRecord(R);
    EXPECT_EQ(Descrivi(P.Record()), Descrivi(R));
}

// The page shown for a note and confirmed unchanged gives the record the reprint
// computes for the same note without windows.
struct TCasoRistampa {
    const char *Nome;
    const char *Sistema;
    const char *Atto;
    const char *Oggetto;
    bool Riaperta;
    int Tipo;
    int Importo;
    bool ADebito;
    const char *Estremi;
};

TEST_F(PaginaDate, ConfermataSenzaModificheDaCioCheStampaLaRistampa)
{
    // Tipo uses the option indexes: 0 exempt, 1 not paid, 2 paid, 3 Art. 32 and 4 Art. 19.
    // Riaperta sets gNIRLettoXmlSave, telling a reopened note from a new one.
    const TCasoRistampa Casi[] = {
        {"SICC versato", "SICC", "C", "", false, 2, 98, false, "F23 n. 1"},
        {"SICC riaperta esente", "SICC", "C", "", true, 0, 0, false, ""},
        {"SICC riaperta Art. 19", "SICC", "I", "", true, 4, 0, false, ""},
        {"SIL versato a debito", "SIL", "R", "", true, 2, 259, true, "F23 n. 2"},
        {"SIL non versato con estremi", "SIL", "R", "", true, 1, 259, true, "F23 n. 2"},
        {"GDP riaperta Art. 32", "GDP", "C", "", true, 3, 0, false, ""},
        {"GDP non versato, estremi nel modello", "GDP", "C", "", true, 1, 43, true, "F23 n. 3"},
        {"SIEC immobiliare nuova", "SIEC", "C", "610001", false, 0, 0, false, ""},
        {"SIEC immobiliare riaperta esente", "SIEC", "C", "610001", true, 0, 0, false, ""},
        {"SIEC presso terzi", "SIEC", "C", "510002", true, 1, 139, false, "F23 n. 4"},
        {"SIEC presso il debitore", "SIEC", "C", "510001", true, 0, 0, false, ""},
    };
    const TRecordDateVersamento Completo = RecordCompleto();
    for (const TCasoRistampa &C : Casi) {
        NotaDate(QString::fromLatin1(C.Sistema), QString::fromLatin1(C.Atto), QString::fromLatin1(C.Oggetto));
        gNIRLettoXmlSave = C.Riaperta;
        gNIRDataNotifica = Completo.DataNotifica;
        gNIRData1Udi = Completo.Data1Udi;
        gNIRDataRicorso = Completo.DataRicorso;
        gNIRDatePrecetto = Completo.DatePrecetto;
        gNIRContribUni.Tipo = C.Tipo;
        gNIRContribUni.Importo = Currency::FromInt(C.Importo);
        gNIRContribUni.ADebito = C.ADebito;
        gNIRContribUni.EstremiVersamento = QString::fromLatin1(C.Estremi);
        // The reprint record is computed from the globals before the page is built, so nothing the
        // page does on showing can reach the expected value.
        const TRecordDateVersamento Ristampa = RecordDateVersamentoConfermato();
        Utente.Pulisci();
        TPagina P(nullptr);
        // Return is pressed at once with no edits, so the page must pass Avanti on what it shows
        // for the note.
        const int R = Mostra(P, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        EXPECT_EQ(R, QDialog::Accepted) << C.Nome << " " << Utente.Testi().join("; ").toStdString();
        TRecordNota N;
        P.CompilaRecord(N);
        ASSERT_TRUE(N.DateVersamento.has_value());
        EXPECT_EQ(Descrivi(*N.DateVersamento), Descrivi(Ristampa)) << C.Nome;
        // A saved exemption is never turned into a paid fee.
        if (C.Riaperta && IsContribUniEsente(C.Tipo) && C.Oggetto != QLatin1String("510001")) {
            EXPECT_EQ(N.DateVersamento->ContribUni.Tipo, C.Tipo) << C.Nome;
        }
    }
}

// ---------------------------------------------------------------- reopened notes

QString Frammento(const QByteArray &Xml, const QString &Elemento)
{
    // Latin-1 maps each byte to one character, so both XML texts are compared byte for byte as
    // text.
    const QString T = QString::fromLatin1(Xml);
    const QString Da = QLatin1Char('<') + Elemento;
    const QString A = QStringLiteral("</") + Elemento + QLatin1Char('>');
    const qsizetype I = T.indexOf(Da);
    const qsizetype J = T.indexOf(A, I);
    // The result runs from the first opening tag to the first closing tag after it, both included.
    // If either tag is absent, the result is empty.
    return I < 0 || J < 0 ? QString() : T.mid(I, J + A.size() - I);
}

struct TCasoRiaperta {
    const char *Nome;
    const char *Sistema;
    const char *Atto;
    int Tipo;
    int Importo;
    bool ADebito;
    const char *Estremi;
    // A value of -1 leaves the option as the XML restored it, as for a note saved without the
    // information file.
    int TipoInformazioni;   // what the information file restores; -1 a note saved without it
    const char *Voce;       // the option shown
    const char *ImportoMostrato;
};

TEST_F(PaginaDate, NotaRiapertaMostraCioCheFuSalvatoEPassaSenzaMessaggi)
{
    const TCasoRiaperta Casi[] = {
        {"SICC versato", "SICC", "R", 2, 43, false, "F23 n. 1", 2, "Versato", "43,00"},
        {"SIL versato a debito", "SIL", "R", 2, 259, true, "F23 n. 2", 2, "Versato", "259,00"},
        {"SICC esente Art. 19", "SICC", "R", 4, 0, false, "", 4, "Esente Art. 19 L.74 del 6/03/87", "0,00"},
        {"SIVG esente Art. 32", "SIVG", "C", 3, 0, false, "", 3, "Esente Art. 32 CPP disp. Att.", "0,00"},
        // Saved before the information file kept the option: exempt all the same.
        {"SICC esente senza informazioni", "SICC", "R", 3, 0, false, "", -1, "Esente", "0,00"},
        {"GDP esente Art. 32", "GDP", "C", 3, 0, false, "", 3, "Esente Art. 32 CPP disp. Att.", "0,00"},
        {"GDP non versato", "GDP", "C", 1, 43, true, "", 1, "Non versato", "43,00"},
    };
    for (const TCasoRiaperta &C : Casi) {
        // Builds and saves a note off its first page with the fee and dates of the case. TestoNota
        // gives the saved XML.
        NotaBase(QString::fromLatin1(C.Sistema));
        gNIRFirstPage = false;
        gNIRCodTipoAtto = Cod<TTipoAtto>(C.Atto);
        gNIRData1Udi = QStringLiteral("20250311");
        gNIRDataNotifica = QStringLiteral("20250110");
        gNIRContribUni.Tipo = C.Tipo;
        gNIRContribUni.Importo = Currency::FromInt(C.Importo);
        gNIRContribUni.ADebito = C.ADebito;
        gNIRContribUni.EstremiVersamento = QString::fromLatin1(C.Estremi);
        const QByteArray Salvata = TestoNota();

        // Reopened as the wizard does: the register and the option from the
        // information file, everything else from the XML.
        NuovaNota(QString::fromLatin1(C.Sistema));
        gNIRFirstPage = false;
        gNIRLettoXmlSave = ParseXMLNIR(Salvata);
        ASSERT_TRUE(gNIRLettoXmlSave) << C.Nome;
        // The option from the information file, when there is one, overrides the option the XML
        // restored.
        if (C.TipoInformazioni >= 0) gNIRContribUni.Tipo = C.TipoInformazioni;

        Utente.Pulisci();
        TPagina P(nullptr);
        const int R = Mostra(P, [&] {
            const int Voce = P.rgContribUni->NVal();
            // A negative index would mean no option is selected, and the checks below would then
            // read a button that does not exist.
            ASSERT_GE(Voce, 0) << C.Nome;
            EXPECT_TRUE(P.rgContribUni->Bottone(Voce)->isVisible()) << C.Nome;
            EXPECT_EQ(P.rgContribUni->Bottone(Voce)->text(), QString::fromUtf8(C.Voce)) << C.Nome;
            EXPECT_EQ(P.edImportoContribUni->text(), QString::fromLatin1(C.ImportoMostrato)) << C.Nome;
            EXPECT_EQ(P.edADebito->isChecked(), C.ADebito) << C.Nome;
            // Under GDP the reference is disabled and is not compared.
            if (QString::fromLatin1(C.Sistema) != QLatin1String("GDP")) {
                EXPECT_EQ(P.edEstremiVers->TVal(), QString::fromLatin1(C.Estremi)) << C.Nome;
            }
            if (gNIRCodTipoAtto == TTipoAtto::Citazione) {
                EXPECT_EQ(P.edData1Udi->Editor()->displayText(), QStringLiteral("11/03/2025")) << C.Nome;
            } else
                EXPECT_EQ(P.edDataRicorso->Editor()->displayText(), QStringLiteral("15/03/2024")) << C.Nome;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(R, QDialog::Accepted) << C.Nome << " " << Utente.Testi().join("; ").toStdString();

        // The fee and the dates print as they were saved.
        TRecordNota N = RecordNotaDaModello();
        P.CompilaRecord(N);
        const QByteArray Stampata = GetTestoFinaleNota(N);
        // Each listed element must print exactly as it was saved. An element absent from both
        // texts compares equal as two empty strings.
        for (const char *E :
             {"ContributoUnificato", "DataRicorso", "DataUdienza", "DataDiNotifica", "DataUdienzaCitazione"})
            EXPECT_EQ(Frammento(Stampata, QString::fromLatin1(E)), Frammento(Salvata, QString::fromLatin1(E)))
                << C.Nome << " " << E;
    }
}

}   // namespace
