// The act page: how it looks in each register, the choices that depend on each
// other, what it commits, the locks of a reopened note, and its record.
#include "Src/pages/causa/FormDlNIREstremiAttoIntroduttivo.h"
#include "tests/support/CodiciProva.h"
#include "Guida.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/model/RegoleCausa.h"

#include <QRadioButton>
#include <QTest>

// Lets googletest show a record in a failed comparison as one line: codes and texts, the two
// flags, the value with 2 decimals, the indeterminate flag and the counterclaim value, joined with
// '|'.
void PrintTo(const TRecordAttoIntroduttivo &R, std::ostream *O)
{
    *O << QStringList{TestoCodice(R.CodTipoParte),
                      R.DesTipoParte,
                      TestoCodice(R.CodTipoAtto),
                      R.DesTipoAtto,
                      TestoCodice(R.CodGradoAtto),
                      R.DesGradoAtto,
                      QString::number(R.RiassunzioneSentCass),
                      QString::number(R.ExArt615),
                      CurToSt(R.Valore, 2),
                      QString::number(R.Indeterminato),
                      CurToSt(R.ValoreRiconvenzionale, 2)}
              .join(QLatin1Char('|'))
              .toStdString();
}

namespace {

using TPagina = TFrmDlNIREstremiAttoIntroduttivo;

// The enabled items of a radio group as "+" and "-", the chosen one in brackets.
QString Voci(const TKoRadioGroup *G)
{
    // For four items where the first is chosen and the second disabled, the result is "[+]-++".
    QString R;
    for (int I = 0; I < G->Items().size(); ++I) {
        const QChar C = G->Bottone(I)->isEnabled() ? u'+' : u'-';
        R += I == G->NVal() ? QStringLiteral("[%1]").arg(C) : QString(C);
    }
    return R;
}

// Notes as a saved file gives them back: codes only, no item texts.
struct TNotaAtto {
    // Valore and Riconvenzionale are whole amounts, turned into Currency by Carica.
    const char *Sistema;
    const char *Parte, *Atto, *Grado;
    bool Riassunzione, ExArt615, Indeterminato;
    int Valore, Riconvenzionale;
};
// Used by ANoteThroughThePageAndBack. Several rows carry codes the page could not choose for their
// register, so the round trip must keep what the model maps them to.
const TNotaAtto Note[] = {
    {"SICC", "CO", "R", "2OR", true, true, false, 1500, 0},
    {"SICC", "AT", "X", "1PC", false, false, true, 0, 0},    // "X" is GDP's: "Altro" here
    {"SIL", "AT", "C", "1OR", false, false, false, 10, 0},   // a citation the page cannot choose
    {"SIVG", "", "", "", false, false, false, 0, 0},         // nothing read: the register's start
    {"SIEC", "CO", "R", "2OR", true, true, true, 9000, 5},
    {"GDP", "CO", "I", "1OP", true, true, false, 700, 300},
    {"GDP", "AT", "A", "2OR", false, false, true, 0, 0},
    {"APC", "AT", "C", "1OR", false, false, false, 0, 0},
};

void Carica(const TNotaAtto &N)
{
    // The note is reset first, so nothing from the previous row remains. Every field of the row is
    // then written to the globals; empty code strings go through Cod<> too.
    PulisciNIR();
    gNIRSistema = QString::fromUtf8(N.Sistema);
    gNIRCodTipoParte = Cod<TTipoParteCitazione>(N.Parte);
    gNIRCodTipoAtto = Cod<TTipoAtto>(N.Atto);
    gNIRCodGradoAtto = Cod<TGradoAtto>(N.Grado);
    gNIRRiassunzioneSentCass = N.Riassunzione;
    gNIRExArt615 = N.ExArt615;
    gNIRIndeterminato = N.Indeterminato;
    gNIRValoreControversia = Currency::FromInt(N.Valore);
    gNIRValoreRiconvenzionale = Currency::FromInt(N.Riconvenzionale);
}

// A check box toggled by its accelerator (the platform clicks it a moment later).
void Spunta(TPagina &P, Qt::Key Tasto, QCheckBox *Casella)
{
    const bool Prima = Casella->isChecked();
    QTest::keyClick(&P, Tasto, Qt::AltModifier);
    // Waits up to 1000 ms for the box to flip and fails the expectation if it does not.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Casella->isChecked() != Prima; }, 1000));
}

class AttoIntroduttivo : public TPaginaCausa {
protected:
    // Shows the page, runs Azione, presses Avanti (Enter); answers the result.
    static int Avanti(TPagina &P, const std::function<void()> &Azione = {})
    {
        return Mostra(P, [&] {
            if (Azione) Azione();
            Premi(P.btConferma);
        });
    }
};

TEST_F(AttoIntroduttivo, HowThePageLooksInEachRegister)
{
    // Act and degree strings use Voci's notation, or are empty when the group is hidden. Every
    // register starts with side 0.
    const struct {
        const char *Sistema;
        const char *Parte;   // the two side items
        bool ParteAbilitata;
        const char *Atto;                                              // items of the act ("" hidden)
        const char *Grado;                                             // items of the degree ("" hidden)
        bool Riassunzione, Indeterminato, Riconvenzionale, ExArt615;   // shown
    } Casi[] = {
        {"SICC", "Attore - Appellante - Ricorrente|Convenuto - Appellato - Resistente", true, "[+]-++",
         "[+]+++", true, true, false, false},
        {"SIL", "Attore - Appellante - Ricorrente|Convenuto - Appellato - Resistente", true, "--[+]+",
         "[+]+++", true, true, false, false},
        {"SIVG", "Attore - Appellante - Ricorrente|Convenuto - Appellato - Resistente", true, "--[+]+",
         "[+]+--", true, true, false, false},
        {"SIEC", "Ricorrente - Esecutante - Creditore Procedente|Resistente - Esecutato - Debitore", false,
         "", "", false, false, false, false},
        {"GDP", "Attore - Istante - Ricorrente|Convenuto - Controparte - Resistente", true, "[+]+++",
         "[+]-+-", true, true, true, true},
        {"APC", "Attore - Appellante - Ricorrente|Convenuto - Appellato - Resistente", true, "[+]-++",
         "[+]+++", true, true, false, false},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Sistema);
        PulisciNIR();
        gNIRSistema = QString::fromUtf8(C.Sistema);
        TPagina P(nullptr);
        EXPECT_EQ(P.windowTitle(), "Estremi Atto Introduttivo");
        EXPECT_EQ(P.rgTipoParte->Items().join(QLatin1Char('|')), C.Parte);
        EXPECT_EQ(P.rgTipoParte->isEnabled(), C.ParteAbilitata);
        EXPECT_EQ(P.rgTipoParte->NVal(), 0);
        EXPECT_EQ(P.rgTipoAtto->isHidden() ? QString() : Voci(P.rgTipoAtto), C.Atto);
        EXPECT_EQ(P.rgGradoAtto->isHidden() ? QString() : Voci(P.rgGradoAtto), C.Grado);
        EXPECT_EQ(!P.edRiassunzioneSentCass->isHidden(), C.Riassunzione);
        EXPECT_EQ(!P.edIndeterminato->isHidden(), C.Indeterminato);
        EXPECT_EQ(!P.edValoreRiconvenzionale->isHidden(), C.Riconvenzionale);
        EXPECT_EQ(!P.lbValoreRiconvenzionale->isHidden(), C.Riconvenzionale);
        EXPECT_EQ(!P.edExArt615->isHidden(), C.ExArt615);
        // The act's item texts are the same in every register, even where the group is hidden or
        // items are disabled.
        EXPECT_EQ(P.rgTipoAtto->Items(), (QStringList{"Citazione", "Istanza", "Ricorso", "Altro"}));
        EXPECT_EQ(P.lbValore2->text(),
                  "(Il valore e' determinato ai sensi dell'Art.9 Legge 23.12.1999 n. 488)");
    }
}

TEST_F(AttoIntroduttivo, WhatTheChoicesCommit)
{
    using F = std::function<void(TPagina &)>;
    // Each case runs Azione on a fresh page, confirms with Avanti and compares the record the
    // model then holds with Atteso, in the field order PrintTo prints.
    const struct {
        const char *Nome;
        const char *Sistema;
        F Azione;
        TRecordAttoIntroduttivo Atteso;
    } Casi[] = {
        {"untouched",
         "SICC",
         {},
         {TTipoParteCitazione::Attore, "Attore - Appellante - Ricorrente", TTipoAtto::Citazione, "Citazione",
          TGradoAtto::PrimoGrado, "Primo Grado", false, false, Currency(), false, Currency()}},
        {"labour: a petition",
         "SIL",
         {},
         {TTipoParteCitazione::Attore, "Attore - Appellante - Ricorrente", TTipoAtto::Ricorso, "Ricorso",
          TGradoAtto::PrimoGrado, "Primo Grado", false, false, Currency(), false, Currency()}},
        {"other act, appeal, resumption, value",
         "SICC",
         [](TPagina &P) {
             // The act's items in two columns: Citazione, Istanza | Ricorso, Altro.
             QTest::keyClick(&P, Qt::Key_T, Qt::AltModifier);
             QTest::keyClick(Fuoco(), Qt::Key_Right);   // Ricorso
             QTest::keyClick(Fuoco(), Qt::Key_Down);    // Altro
             // Alt+G moves the focus to the degree group. Down moves from Primo Grado to Appello,
             // as the expected record shows.
             QTest::keyClick(&P, Qt::Key_G, Qt::AltModifier);
             QTest::keyClick(Fuoco(), Qt::Key_Down);
             Spunta(P, Qt::Key_R, P.edRiassunzioneSentCass);
             // Alt+V focuses the value box, and the digits are typed into whatever widget holds
             // the focus.
             QTest::keyClick(&P, Qt::Key_V, Qt::AltModifier);
             QTest::keyClicks(Fuoco(), "25000");
         },
         {TTipoParteCitazione::Attore, "Attore - Appellante - Ricorrente", TTipoAtto::Altro, "Altro",
          TGradoAtto::Appello, "Appello", true, false, Currency::FromInt(25000), false, Currency()}},
        {"other act in GDP, counterclaim, art. 615",
         "GDP",
         [](TPagina &P) {
             // The same keys as in the SICC case reach Altro. In GDP it is committed as AltroGDP,
             // while its text stays "Altro".
             QTest::keyClick(&P, Qt::Key_T, Qt::AltModifier);
             QTest::keyClick(Fuoco(), Qt::Key_Right);
             QTest::keyClick(Fuoco(), Qt::Key_Down);
             // Alt+C focuses the counterclaim value, which is shown only in GDP.
             QTest::keyClick(&P, Qt::Key_C, Qt::AltModifier);
             QTest::keyClicks(Fuoco(), "300");
             Spunta(P, Qt::Key_X, P.edExArt615);
         },
         {TTipoParteCitazione::Attore, "Attore - Istante - Ricorrente", TTipoAtto::AltroGDP, "Altro",
          TGradoAtto::PrimoGrado, "Primo Grado", false, true, Currency(), false, Currency::FromInt(300)}},
        {"indeterminate value keeps what the box held",
         "SIVG",
         [](TPagina &P) {
             // The value is typed before ticking indeterminate. The box is then disabled, but the
             // record keeps 1200 with Indeterminato set.
             QTest::keyClick(&P, Qt::Key_V, Qt::AltModifier);
             QTest::keyClicks(Fuoco(), "1200");
             Spunta(P, Qt::Key_D, P.edIndeterminato);
             EXPECT_FALSE(P.edValore->isEnabled());
         },
         {TTipoParteCitazione::Attore, "Attore - Appellante - Ricorrente", TTipoAtto::Ricorso, "Ricorso",
          TGradoAtto::PrimoGrado, "Primo Grado", false, false, Currency::FromInt(1200), true, Currency()}},
        {"enforcement: fixed choices, the value",
         "SIEC",
         [](TPagina &P) {
             // In SIEC the act and degree are hidden, so the record commits Citazione and Primo
             // Grado with the typed value.
             QTest::keyClick(&P, Qt::Key_V, Qt::AltModifier);
             QTest::keyClicks(Fuoco(), "900");
         },
         {TTipoParteCitazione::Attore, "Ricorrente - Esecutante - Creditore Procedente", TTipoAtto::Citazione,
          "Citazione", TGradoAtto::PrimoGrado, "Primo Grado", false, false, Currency::FromInt(900), false,
          Currency()}},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome);
        PulisciNIR();
        gNIRSistema = QString::fromUtf8(C.Sistema);
        TPagina P(nullptr);
        EXPECT_EQ(Avanti(P,
                         [&] {
                             if (C.Azione) C.Azione(P);
                         }),
                  QDialog::Accepted);
        EXPECT_EQ(AttoDelModello(), C.Atteso);
        EXPECT_TRUE(Utente.Messaggi.isEmpty());   // every combination is accepted
    }
}

TEST_F(AttoIntroduttivo, DefendantInOrdinaryLitigationFilesACitation)
{
    gNIRSistema = QStringLiteral("SICC");
    TPagina P(nullptr);
    Mostra(P, [&] {
        QTest::keyClick(&P, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(Fuoco(), Qt::Key_Right);   // Ricorso
        // Ricorso is index 2, in the second column of the act group.
        EXPECT_EQ(P.rgTipoAtto->NVal(), 2);
        QTest::keyClick(&P, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(Fuoco(), Qt::Key_Down);   // the defendant's side
        EXPECT_EQ(Voci(P.rgTipoAtto), "[+]--+");
        QTest::keyClick(Fuoco(), Qt::Key_Up);   // back to the plaintiff: Ricorso again, act kept
        EXPECT_EQ(Voci(P.rgTipoAtto), "[+]-++");
        // Closes without Avanti, so nothing is committed to the model.
        P.QDialog::done(-1);
    });
}

TEST_F(AttoIntroduttivo, ResumptionAndOppositionExcludeEachOtherInGDP)
{
    // Resumption starts ticked. In GDP, choosing the opposition (index 2) clears it, and ticking
    // it again sends the degree back to 0. In SICC both choices stand together.
    for (const char *Sistema : {"GDP", "SICC"}) {
        SCOPED_TRACE(Sistema);
        PulisciNIR();
        gNIRSistema = QString::fromUtf8(Sistema);
        gNIRRiassunzioneSentCass = true;
        TPagina P(nullptr);
        const bool GDP = gNIRSistema == QLatin1String("GDP");
        Mostra(P, [&] {
            QTest::keyClick(&P, Qt::Key_G, Qt::AltModifier);
            QTest::keyClick(Fuoco(), Qt::Key_Right);   // the opposition, beside the first degree
            EXPECT_EQ(P.rgGradoAtto->NVal(), 2);
            EXPECT_EQ(P.edRiassunzioneSentCass->isChecked(), !GDP);
            Spunta(P, Qt::Key_R, P.edRiassunzioneSentCass);
            EXPECT_EQ(P.rgGradoAtto->NVal(), GDP ? 0 : 2);
            P.QDialog::done(-1);
        });
    }
}

TEST_F(AttoIntroduttivo, TheSideIsFixedOnceConfirmedAndInAReopenedNote)
{
    gNIRSistema = QStringLiteral("SICC");
    TPagina P(nullptr);
    EXPECT_TRUE(P.rgTipoParte->isEnabled());
    // Confirming locks the side.
    EXPECT_EQ(Avanti(P), QDialog::Accepted);
    EXPECT_FALSE(P.rgTipoParte->isEnabled());
    // Going back returns mrRetry, and the side stays locked.
    EXPECT_EQ(Mostra(P, [&] { Premi(P.btIndietro); }), mrRetry);
    EXPECT_FALSE(P.rgTipoParte->isEnabled());

    PulisciNIR();
    gNIRSistema = QStringLiteral("GDP");
    gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
    // A note read back from a saved file locks the side from the start and shows the stored side,
    // Convenuto at index 1.
    gNIRLettoXmlSave = true;
    TPagina R(nullptr);
    EXPECT_FALSE(R.rgTipoParte->isEnabled());
    EXPECT_EQ(R.rgTipoParte->NVal(), 1);
}

TEST_F(AttoIntroduttivo, AnotherRegisterStartsThePageAgain)
{
    gNIRSistema = QStringLiteral("SICC");
    TPagina P(nullptr);
    EXPECT_EQ(Avanti(P,
                     [&] {
                         QTest::keyClick(&P, Qt::Key_V, Qt::AltModifier);
                         QTest::keyClicks(Fuoco(), "500");
                     }),
              QDialog::Accepted);
    EXPECT_FALSE(P.rgTipoParte->isEnabled());
    // Changing the register between two showings resets the same page.
    gNIRSistema = QStringLiteral("SIL");
    // Reconfigured: the side can be chosen again until the page is confirmed.
    EXPECT_EQ(Avanti(P, [&] { EXPECT_TRUE(P.rgTipoParte->isEnabled()); }), QDialog::Accepted);
    // The SIL start (Ricorso) replaces the act, and the value typed under SICC is cleared.
    EXPECT_EQ(gNIRCodTipoAtto, TTipoAtto::Ricorso);
    EXPECT_EQ(gNIRValoreControversia, Currency());
    EXPECT_FALSE(P.rgTipoParte->isEnabled());
}

TEST_F(AttoIntroduttivo, TabOrder)
{
    gNIRSistema = QStringLiteral("GDP");
    TPagina P(nullptr);
    Mostra(P, [&] {
        QList<QWidget *> Visti;
        // Eleven Tab presses walk every stop once, from the first focus. Each radio group counts
        // as one stop, at its chosen button, which is index 0 on a new page.
        for (int I = 0; I < 11; ++I) {
            Visti << Fuoco();
            QTest::keyClick(Fuoco(), Qt::Key_Tab);
        }
        EXPECT_EQ(Visti,
                  (QList<QWidget *>{P.rgTipoParte->Bottone(0), P.rgTipoAtto->Bottone(0),
                                    P.rgGradoAtto->Bottone(0), P.edRiassunzioneSentCass, P.edValore,
                                    P.edIndeterminato, P.edValoreRiconvenzionale, P.edExArt615, P.btConferma,
                                    P.btIndietro, P.btAnnulla}));
        P.QDialog::done(-1);
    });
}

// A saved note goes through the page and back unchanged, and confirming the page
// as it opened writes exactly what the reprint writes for that note.
TEST_F(AttoIntroduttivo, ANoteThroughThePageAndBack)
{
    for (const TNotaAtto &N : Note) {
        SCOPED_TRACE(std::string(N.Sistema) + " " + N.Parte + N.Atto + N.Grado);
        Carica(N);
        // Marked as read from a saved file, so the page shows the stored values instead of
        // choosing its own starting values.
        gNIRLettoXmlSave = true;
        const TRecordAttoIntroduttivo DaModello = RecordAttoIntroduttivoDaModello();
        TPagina P(nullptr);
        EXPECT_EQ(P.Record(), DaModello);   // a reopened note's values shown
        // An empty record is set first, so the second ImpostaRecord must restore every field
        // itself rather than find the constructor's values still in place.
        P.ImpostaRecord(TRecordAttoIntroduttivo{});
        P.ImpostaRecord(DaModello);
        EXPECT_EQ(P.Record(), DaModello);
        TRecordNota Nota;
        // CompilaRecord must fill the optional act record of a note with the same values the page
        // shows.
        P.CompilaRecord(Nota);
        ASSERT_TRUE(Nota.AttoIntroduttivo.has_value());
        EXPECT_EQ(*Nota.AttoIntroduttivo, DaModello);

        EXPECT_EQ(Avanti(P), QDialog::Accepted);
        const TRecordAttoIntroduttivo DallaPagina = AttoDelModello();
        // The note is reloaded and committed without the page. The model must then hold exactly
        // what confirming the page wrote.
        Carica(N);
        ConfermaAttoIntroduttivoInvariato();
        EXPECT_EQ(AttoDelModello(), DallaPagina);
        EXPECT_EQ(DallaPagina, DaModello);
    }
}

}   // namespace
