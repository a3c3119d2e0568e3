// The resumption page driven by keyboard on its real controls: the variant of each
// register, the checks of "Avanti" in their order, the two office pickers, what the
// page commits, its record, and a note read back.
#include "SupportoProcedimento.h"

#include "Ctrls/KoPanel.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RegoleProcedimento.h"
#include "Src/model/passi/PassoRiassunzione.h"
#include "Src/pages/procedimento/FormDlNIRDatiRiassunzione.h"

namespace {

using TPagina = TFrmDlNIRDatiRiassunzione;

// The fixture adds nothing to TPaginaProcedimento. It only gives these tests their own name.
class DatiRiassunzione : public TPaginaProcedimento { };

// This is the state in which the resumption page is reached: a new note past its first page, first
// degree, and a resumption after a Cassazione judgment.
void NotaRiassunta(const char *Sistema)
{
    NuovaNotaDiPagina(QString::fromLatin1(Sistema));
    gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
    gNIRRiassunzioneSentCass = true;
}

// Of the four registers only GDP shows the GDP panel. The title and the first focused field follow
// the same choice.
TEST_F(DatiRiassunzione, EachRegisterShowsItsVariant)
{
    for (const char *Sistema : {"SICC", "SIL", "SIVG", "GDP"}) {
        SCOPED_TRACE(Sistema);
        NotaRiassunta(Sistema);
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        const bool GDP = QString::fromLatin1(Sistema) == u"GDP";
        // isVisibleTo(&P) checks whether the panel would be visible inside the page, apart from
        // whether the window itself is on screen.
        EXPECT_EQ(P.pnDatiRiassunzioneGDP->isVisibleTo(&P), GDP);
        EXPECT_EQ(P.pnDatiRiassunzione->isVisibleTo(&P), !GDP);
        EXPECT_EQ(P.windowTitle(),
                  GDP ? QStringLiteral("Dati riassunzione Cassazione GDP")
                      : QStringLiteral("Dati riassunzione a seguito sentenza Cassazione"));
        EXPECT_EQ(Fuoco(), GDP ? P.edNRGRiassNumeroGDP : P.edSentCassNumero);
    }
}

// Each number and its year sit behind one shared label, for example the judgment number and year
// behind lbSentCass.
enum TCampoRiass {
    rSentNumero,
    rSentAnno,
    rRG1GNumero,
    rRG1GAnno,
    rRicNumero,
    rRicAnno,
    rUfficio,
    rGdpNumero,
    rGdpAnno,
    rGdpUfficio
};

// The label's accelerator only leads to the pair, so the widget is returned alongside it to say
// which of the two fields is meant. Values outside the enum give an empty pair.
QPair<const QLabel *, QWidget *> Campo(TPagina &P, TCampoRiass C)
{
    switch (C) {
    case rSentNumero: return {P.lbSentCass, P.edSentCassNumero};
    case rSentAnno: return {P.lbSentCass, P.edSentCassAnno};
    case rRG1GNumero: return {P.lbRG1G, P.edRG1GNumero};
    case rRG1GAnno: return {P.lbRG1G, P.edRG1GAnno};
    case rRicNumero: return {P.lbNRGRicorso, P.edNRGRicorsoNumero};
    case rRicAnno: return {P.lbNRGRicorso, P.edNRGRicorsoAnno};
    case rUfficio: return {P.lbUfficioCausaCassata, P.edUfficioCausaCassata};
    case rGdpNumero: return {P.lbNRGRiassGDP, P.edNRGRiassNumeroGDP};
    case rGdpAnno: return {P.lbNRGRiassGDP, P.edNRGRiassAnnoGDP};
    case rGdpUfficio: return {P.lbUfficioProvenienzaGDP, P.edUfficioProvenienzaGDP};
    }
    return {};
}

// Fields are filled in the order given, so a case can type one field before another. Office fields
// are not typed: the picker's choice is armed first and then Space on the field opens it.
void Compila(TPagina &P, const QList<QPair<TCampoRiass, QString>> &Valori)
{
    for (const auto &[C, V] : Valori) {
        const auto [L, W] = Campo(P, C);
        // The two office fields are filled only through the picker. Every other field is retyped
        // through its label.
        if (C == rUfficio || C == rGdpUfficio) {
            VaiAlCampo(&P, L, W);
            NelPickerUffici(V);
            QTest::keyClick(W, Qt::Key_Space);
            continue;
        }
        Riscrivi(&P, L, W, V);
    }
}

// Every field the step can refuse names a control of the variant the register shows.
TEST_F(DatiRiassunzione, EveryFieldTheStepNamesIsAControlOfTheRegistersPanel)
{
    for (const char *Sistema : {"SICC", "GDP"}) {
        SCOPED_TRACE(Sistema);
        NotaRiassunta(Sistema);
        TPagina P(nullptr);
        // The step is checked on the model alone, with no input from the page. Apart from the
        // years set to "1", the record is left as Attiva sets it, so Valida must refuse something.
        TPassoRiassunzione Passo;
        Passo.Attiva();
        Passo.Record.RiaSenCas.AnnoRicorso = QStringLiteral("1");
        Passo.Record.RiaSenCas.AnnoPrimoGrado = QStringLiteral("1");
        Passo.Record.RiaSenCas.AnnoSentenza = QStringLiteral("1");
        Passo.Record.RiassunzioneGDP.AnnoRiassunzione = QStringLiteral("1");
        const TRifiuti Rifiuti = Passo.Valida();
        ASSERT_FALSE(Rifiuti.isEmpty());
        // Passo.GDP picks the panel of the variant this register shows. Each refused field is
        // looked up by its object name and must be a child of that panel, not of the other one.
        TKoPanel *Pannello = Passo.GDP ? P.pnDatiRiassunzioneGDP : P.pnDatiRiassunzione;
        for (const TRifiuto &R : Rifiuti) {
            QWidget *W = P.findChild<QWidget *>(R.Campo);
            ASSERT_NE(W, nullptr) << R.Campo.toStdString();
            EXPECT_TRUE(Pannello->isAncestorOf(W)) << R.Campo.toStdString();
        }
    }
}

// Each case fills some fields, presses Avanti and expects either the named message with the focus
// on FuocoSu, or acceptance when Messaggio is nullptr.
TEST_F(DatiRiassunzione, AvantiChecksTheVariantInOrderAndKeepsWhatWasTyped)
{
    const QPair<TCampoRiass, QString> Ufficio{rUfficio, "corte d'appello di roma"};
    const QPair<TCampoRiass, QString> UfficioGdp{rGdpUfficio, "giudice di pace di milano"};
    struct TCaso {
        const char *Nome, *Sistema;
        QList<QPair<TCampoRiass, QString>> Valori;
        const char *Messaggio;   // nullptr: accepted
        TCampoRiass FuocoSu;
    };
    // The cases trace the order of the checks: office, petition number, petition year,
    // first-degree number and year, then judgment number and year. For example, with the office, a
    // judgment year "20" and a petition year "202", the message is "Anno non valido" on the
    // petition year. So the petition year is checked before the judgment year, and a wrong year is
    // named before the missing numbers.
    const TCaso Casi[] = {
        {"nothing typed", "SICC", {}, "L'ufficio causa cassata è un campo obbligatorio", rUfficio},
        {"the office only",
         "SICC",
         {Ufficio},
         "Il numero del fascicolo del ricorso è un campo obbligatorio",
         rRicNumero},
        // a wrong year is named before any missing number, in the order of the checks
        {"a three-digit petition year",
         "SICC",
         {Ufficio, {rSentAnno, "20"}, {rRicAnno, "202"}},
         "Anno non valido",
         rRicAnno},
        {"a three-digit first-degree year",
         "SICC",
         {Ufficio, {rSentAnno, "20"}, {rRG1GAnno, "202"}},
         "Anno non valido",
         rRG1GAnno},
        {"a two-digit judgment year", "SIL", {Ufficio, {rSentAnno, "20"}}, "Anno non valido", rSentAnno},
        {"no petition year",
         "SICC",
         {Ufficio, {rRicNumero, "10"}},
         "L'anno del fascicolo del ricorso è un campo obbligatorio",
         rRicAnno},
        {"no first-degree number",
         "SICC",
         {Ufficio, {rRicNumero, "10"}, {rRicAnno, "2020"}},
         "Il numero del fascicolo del 1° grado è un campo obbligatorio",
         rRG1GNumero},
        {"no first-degree year",
         "SICC",
         {Ufficio, {rRicNumero, "10"}, {rRicAnno, "2020"}, {rRG1GNumero, "11"}},
         "L'anno del fascicolo del 1° grado è un campo obbligatorio",
         rRG1GAnno},
        {"no judgment number",
         "SIVG",
         {Ufficio, {rRicNumero, "10"}, {rRicAnno, "2020"}, {rRG1GNumero, "11"}, {rRG1GAnno, "2018"}},
         "Il numero della sentenza è un campo obbligatorio",
         rSentNumero},
        {"no judgment year",
         "SICC",
         {Ufficio,
          {rRicNumero, "10"},
          {rRicAnno, "2020"},
          {rRG1GNumero, "11"},
          {rRG1GAnno, "2018"},
          {rSentNumero, "12"}},
         "L'anno della sentenza è un campo obbligatorio",
         rSentAnno},
        {"complete",
         "SICC",
         {Ufficio,
          {rRicNumero, "10"},
          {rRicAnno, "2020"},
          {rRG1GNumero, "11"},
          {rRG1GAnno, "2018"},
          {rSentNumero, "12"},
          {rSentAnno, "2023"}},
         nullptr,
         rSentNumero},
        {"GDP, nothing typed", "GDP", {}, "L'ufficio di provenienza è un campo obbligatorio", rGdpUfficio},
        {"GDP, no number",
         "GDP",
         {UfficioGdp},
         "Il numero del fascicolo da riassumere è un campo obbligatorio",
         rGdpNumero},
        {"GDP, no year",
         "GDP",
         {UfficioGdp, {rGdpNumero, "321"}},
         "L'anno del fascicolo da riassumere è un campo obbligatorio",
         rGdpAnno},
        {"GDP, a two-digit year",
         "GDP",
         {UfficioGdp, {rGdpNumero, "321"}, {rGdpAnno, "23"}},
         "Anno non valido",
         rGdpAnno},
        // the other variant's panel is neither checked nor in the way
        {"GDP, complete", "GDP", {UfficioGdp, {rGdpNumero, "321"}, {rGdpAnno, "2023"}}, nullptr, rGdpNumero},
    };
    for (const TCaso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        NotaRiassunta(C.Sistema);
        // Messages from the previous case are cleared, so the expected message is judged only
        // against this case's Avanti.
        Utente.Pulisci();
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        Compila(P, C.Valori);
        // The expected focus is the widget of the pair. The lambda reads the record back from the
        // model, so what the page committed can be compared with what it shows.
        AvantiEVerifica<TPagina, TRecordDatiRiassunzione>(P, Utente, C.Messaggio, Campo(P, C.FuocoSu).second,
                                                          [] { return RecordDatiRiassunzioneDaModello(); });
    }
}

TEST_F(DatiRiassunzione, EachOfficeHasItsPickerAndTheXmlCarriesItsCode)
{
    for (const char *Sistema : {"SICC", "GDP"}) {
        SCOPED_TRACE(Sistema);
        NotaRiassunta(Sistema);
        const bool GDP = QString::fromLatin1(Sistema) == u"GDP";
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        // Each variant has its own office button, reached by Tab from its office box.
        TKoSpeedButton *Bottone = GDP ? P.btUfficiGDP : P.btUffici;
        TKoEdit *Box = GDP ? P.edUfficioProvenienzaGDP : P.edUfficioCausaCassata;
        VaiAlCampo(&P, GDP ? P.lbUfficioProvenienzaGDP : P.lbUfficioCausaCassata, Box);
        QTest::keyClick(Box, Qt::Key_Tab);
        ASSERT_EQ(Fuoco(), Bottone);
        NelPickerUffici(GDP ? QStringLiteral("giudice di pace di milano")
                            : QStringLiteral("corte d'appello di roma"));
        QTest::keyClick(Bottone, Qt::Key_Space);
        const QString Cod = GDP ? CodGdpMilano : CodCorteAppelloRoma;
        const QString Des = GDP ? DesGdpMilano : DesCorteAppelloRoma;
        // The box shows the chosen office as code, " - ", and description.
        EXPECT_EQ(Box->TVal(), Cod + " - " + Des);
        // cancelling keeps it
        NelPickerUffici(QString());
        QTest::keyClick(Bottone, Qt::Key_Space);
        EXPECT_EQ(Box->TVal(), Cod + " - " + Des);

        // The record keeps the code and the description apart, and only the code belongs to the
        // variant's data. The other variant's code stays empty.
        const TRecordDatiRiassunzione R = P.Record();
        EXPECT_EQ(GDP ? R.RiassunzioneGDP.CodUfficioProvenienza : R.RiaSenCas.CodUfficioCausaCassata, Cod);
        EXPECT_EQ(GDP ? R.DesUfficioProvenienza : R.DesUfficioCausaCassata, Des);
        // the other office is untouched
        EXPECT_EQ(GDP ? R.RiaSenCas.CodUfficioCausaCassata : R.RiassunzioneGDP.CodUfficioProvenienza,
                  QString());
        const QString Xml = QString::fromLatin1(XmlDi(R));
        const QString Ele = GDP ? QStringLiteral("UfficioProvenienza")
                                : QStringLiteral("UfficioCausaCassata");
        // The XML element carries only the code; the description must not appear anywhere in the
        // XML.
        EXPECT_TRUE(Xml.contains("<" + Ele + ">" + Cod + "</" + Ele + ">")) << Xml.toStdString();
        EXPECT_FALSE(Xml.contains(Des)) << Xml.toStdString();
    }
}

TEST_F(DatiRiassunzione, ANoteReadBackShowsWhatTheReprintPrints)
{
    for (const char *Sistema : {"SICC", "GDP"}) {
        SCOPED_TRACE(Sistema);
        NotaRiassunta(Sistema);
        // The values carry leading and trailing spaces, a two-digit first-degree year "18" and a
        // five-digit GDP year "20231". The page must show them exactly as the reprint shows them,
        // without trimming or cutting.
        gNIRDatiRiaSenCas = {CodTribunaleRoma, " 10", "2020 ", "11", "18", "12345", "2023"};
        gNIRDatiRiassunzioneGDP = {"9999999999", "321 ", "20231"};
        const TRecordDatiRiassunzione Ristampa = DatiRiassunzioneMostrati(RecordDatiRiassunzioneDaModello());
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(Descrivi(P.Record()), Descrivi(Ristampa));
        EXPECT_EQ(XmlDi(P.Record()), XmlDi(Ristampa));
        EXPECT_EQ(P.edUfficioCausaCassata->TVal(), CodTribunaleRoma + " - " + DesTribunaleRoma);
        // There is no description for this GDP office code, so the box shows the code followed by
        // " -" and nothing after it.
        EXPECT_EQ(P.edUfficioProvenienzaGDP->TVal(), "9999999999 -");
        // a year of two digits, or of five: named by the check, nothing cut
        InvioSullaPagina(&P);
        EXPECT_EQ(Utente.Testi().value(0), "Anno non valido");
        EXPECT_EQ(Fuoco(), QString::fromLatin1(Sistema) == u"GDP" ? P.edNRGRiassAnnoGDP : P.edRG1GAnno);
        EXPECT_EQ(P.edNRGRiassAnnoGDP->TVal(), "20231");
        Utente.Pulisci();
    }
}

// The page is never shown here. The record goes in through ImpostaRecord and comes back through
// the controls.
TEST_F(DatiRiassunzione, ARecordComesBackThroughTheControls)
{
    NotaRiassunta("SICC");
    TRecordDatiRiassunzione R;
    // Both variants are filled even though the note is SICC, and Record must return both
    // unchanged.
    R.RiaSenCas = {CodTribunaleRoma, "1", "2001", "2", "2002", "3", "2003"};
    R.DesUfficioCausaCassata = DesTribunaleRoma;
    R.RiassunzioneGDP = {CodGdpMilano, "4", "2004"};
    R.DesUfficioProvenienza = DesGdpMilano;
    TPagina P(nullptr);
    P.ImpostaRecord(R);
    EXPECT_EQ(Descrivi(P.Record()), Descrivi(R));
    TRecordNota N;
    // CompilaRecord sets the note's optional resumption data, and that data must equal the record
    // that was put in.
    P.CompilaRecord(N);
    ASSERT_TRUE(N.DatiRiassunzione);
    EXPECT_EQ(Descrivi(*N.DatiRiassunzione), Descrivi(R));
}

}   // namespace
