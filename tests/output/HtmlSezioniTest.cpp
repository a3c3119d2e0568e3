// Sections of the degree, resumption, case-specific data, further parties,
// enforcement goods and insolvency.
#include "tests/support/NotaDiProva.h"
#include "tests/support/CodiciProva.h"

#include <functional>

#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RecordNota.h"
#include "Src/output/HtmlNota.h"

#include <gtest/gtest.h>

namespace {

// S turns a QString into std::string so that EXPECT_EQ on long HTML prints both sides as readable
// text when a comparison fails.
std::string S(const QString &X) { return X.toStdString(); }

// Opening shared by the degree and resumption sections: an outer row holding a centred table whose
// first row is a four-column spacer. Each expected string appends its rows to this and closes with
// </TABLE>.
const QString Apertura = QStringLiteral(
    "<tr><td><table width=90% ALIGN=CENTER><tr><td colspan=4>&nbsp;</td></tr>");
// Opening of the bordered box around case-specific data. FineBoxDatiSpecifici closes the inner
// table, the cell, the row and the outer table, so a whole box is expected as BoxDatiSpecifici +
// rows + FineBoxDatiSpecifici.
const QString BoxDatiSpecifici = QStringLiteral(
    "</BR><table BORDER=1 width=90% ALIGN=CENTER><tr><td><table width=90% ALIGN=CENTER>");
const QString FineBoxDatiSpecifici = QStringLiteral("</table></td></tr></table>");

// Builds one two-column row: bold label, a non-breaking space, then the value. For example,
// Riga("CLASSATO", "Si") gives "<tr><td colspan=2><FONT face=Arial
// size=2><b>CLASSATO</b>&nbsp;Si</FONT></td></tr>". An empty value still yields the whole row,
// which is how several tests check that blank fields are printed.
QString Riga(const QString &Etichetta, const QString &Valore)
{
    return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>") + Etichetta
        + QStringLiteral("</b>&nbsp;") + Valore + QStringLiteral("</FONT></td></tr>");
}

// Prepares the global note for the given system and subject code and sets the global degree. It
// returns a record with actor ROSSI MARIO, respondent VERDI ANNA, and empty but present degree,
// resumption and case-specific sections. Later expectations print these two names, for example as
// CREDITORE and PARTE.
TRecordNota Nota(const QString &Sistema, const QString &Cod, const QString &Grado = QStringLiteral("1OR"))
{
    NotaDaStampare(Sistema, Cod);
    // The parameter named Cod hides the namespace-scope Cod template, so the call is qualified
    // with :: to reach it.
    gNIRCodGradoAtto = ::Cod<TGradoAtto>(Grado);
    TRecordNota P;
    P.Attore = ParteDiProva(tpAttore, QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    P.Convenuto = ParteDiProva(tpConvenuto, QStringLiteral("VERDI"), QStringLiteral("ANNA"));
    // The printers return an empty string when a section's optional is unset, as the reset checks
    // further down show. Emplacing all three lets each test reach the section and fill only the
    // fields it cares about.
    P.GradoProcedimento.emplace();
    P.DatiRiassunzione.emplace();
    P.DatiSpecificiCausa.emplace();
    return P;
}

// Many printers read globals such as gNIRSistema, the gNIRAr... arrays and the resumption flag.
// TearDown calls PulisciNIR after every test so that values set in one test are cleared before the
// next.
class HtmlSezioni : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
};

// Each row gives a degree code, an office code and the expected HTML. Every iteration fills all
// the degree sub-records, so the degree alone decides which block is printed; for "1OR" nothing is
// printed.
TEST_F(HtmlSezioni, DegreeOfTheProceedings)
{
    struct Caso {
        const char *Grado;
        const char *CodUfficio;
        QString Atteso;
    } Casi[] = {
        {"1OR", "", QString()},
        {"1OP", "",
         Apertura
             + "<tr><td colspan=4><FONT face=Arial size=2><b>N.R. RICORSO </b>12/2025</font></TD></TR>"
               "<tr><td colspan=2><FONT face=Arial size=2><b>N.R. DECRETO </b>34/2026</font></TD>"
               "<td colspan=2><FONT face=Arial size=2><b>DATA DECRETO "
               "</b>09/02/2026</font></TD></tr></TABLE>"},
        {"1PC", "",
         Apertura
             + "<tr><td colspan=2><FONT face=Arial size=2><b>N.R.G </b>5/2024</font></TD>"
               "<td colspan=2><FONT face=Arial size=2><b>DATA PROVVEDIMENTO </b></font></TD></tr>"
               "<tr><td colspan=4><FONT face=Arial size=2><b>NOTE </b></font></TD></TR></TABLE>"},
        {"2OR", "0580910099",
         Apertura
             + "<tr><td colspan=4><FONT face=Arial size=2><b>N.R.G. PROC. 1&#176; GRADO "
               "</b>7/2020</font></TD></TR>"
               "<tr><td colspan=4><FONT face=Arial size=2><b>SENTENZA APPELLATA: (numero e anno) "
               "</b>8/2021</font></TD></TR>"
               "<tr><td colspan=4><FONT face=Arial size=2><b>DELL'UFFICIO </b> 0580910099 - TRIBUNALE DI "
               "ROMA</font></TD></TR></TABLE>"},
        {"2OR", "",
         Apertura
             + "<tr><td colspan=4><FONT face=Arial size=2><b>N.R.G. PROC. 1&#176; GRADO "
               "</b>7/2020</font></TD></TR>"
               "<tr><td colspan=4><FONT face=Arial size=2><b>SENTENZA APPELLATA: (numero e anno) "
               "</b>8/2021</font></TD></TR>"
               "<tr><td colspan=4><FONT face=Arial size=2><b>DELL'UFFICIO </b> TRIBUNALE DI "
               "ROMA</font></TD></TR></TABLE>"},
    };
    for (const Caso &C : Casi) {
        // A fresh Nota per row resets the global degree and the record before the sub-records are
        // filled again.
        TRecordNota P = Nota(QStringLiteral("SICC"), QStringLiteral("140999"), QString::fromLatin1(C.Grado));
        TRecordGradoProcedimento &G = *P.GradoProcedimento;
        // The ricorso 12/2025 and decreto 34/2026 appear as N.R. RICORSO and N.R. DECRETO in the
        // 1OP row. The date 20260209 is printed as 09/02/2026.
        G.OppDecIng = {QStringLiteral("12"), QStringLiteral("2025"), QStringLiteral("34"),
                       QStringLiteral("2026"), QStringLiteral("20260209")};
        // With DataNulla the 1PC row prints an empty DATA PROVVEDIMENTO. The NOTE row is printed
        // with an empty value as well.
        G.RiasProcCaut = {QStringLiteral("5"), QStringLiteral("2024"), DataNulla};
        G.Appello.NumPrimoGrado = QStringLiteral("7");
        G.Appello.AnnoPrimoGrado = QStringLiteral("2020");
        G.Appello.NumSentenza = QStringLiteral("8");
        G.Appello.AnnoSentenza = QStringLiteral("2021");
        // With an office code the row reads " 0580910099 - TRIBUNALE DI ROMA". With an empty code
        // only " TRIBUNALE DI ROMA" remains, keeping the leading space. These are the last two
        // rows of the table.
        G.Appello.CodUfficioEmissione = QString::fromLatin1(C.CodUfficio);
        G.DesUfficioEmissione = QStringLiteral("TRIBUNALE DI ROMA");
        // The streamed degree and office code identify which row of the table failed.
        EXPECT_EQ(S(GetAppelloHTML(gNota, P)), S(C.Atteso)) << C.Grado << " " << C.CodUfficio;
    }
    TRecordNota P = Nota(QStringLiteral("SICC"), QStringLiteral("140999"), QStringLiteral("2OR"));
    // With the degree sub-record removed, even the 2OR degree, which prints a block above, yields
    // an empty string.
    P.GradoProcedimento.reset();
    EXPECT_EQ(GetAppelloHTML(gNota, P), QString());
}

// Checks three states in sequence. First nothing, while the global cassation flag is unset. Then
// the cassation block, once the flag is set. Then the provenance block after the system becomes
// GDP, with the flag still set.
TEST_F(HtmlSezioni, ResumptionAfterCassation)
{
    TRecordNota P = Nota(QStringLiteral("SICC"), QStringLiteral("140999"));
    // The office code X1 and the pairs 1/2019, 2/2015 and 3/2018 come out as UFFICIO CAUSA
    // CASSATA, N. RG. RICORSO, RG. 1^ GRADO and N. SENTENZA CASSATA, as the expected text shows.
    P.DatiRiassunzione->RiaSenCas = {QStringLiteral("X1"),  QStringLiteral("1"),    QStringLiteral("2019"),
                                     QStringLiteral("2"),   QStringLiteral("2015"), QStringLiteral("3"),
                                     QStringLiteral("2018")};
    P.DatiRiassunzione->DesUfficioCausaCassata = QStringLiteral("CORTE DI APPELLO DI NAPOLI");
    // The first field is left empty; the GDP block prints only the number and year, 44/2022.
    P.DatiRiassunzione->RiassunzioneGDP = {QString(), QStringLiteral("44"), QStringLiteral("2022")};
    P.DatiRiassunzione->DesUfficioProvenienza = QStringLiteral("GIUDICE DI PACE DI BARI");

    EXPECT_EQ(GetRiassunzioneHTML(gNota, P), QString());   // the flag is not set
    // This is a global flag, not a field of the record; TearDown clears it.
    gNIRRiassunzioneSentCass = true;
    EXPECT_EQ(S(GetRiassunzioneHTML(gNota, P)),
              S(Apertura
                + "<tr><td colspan=4><FONT face=Arial size=2><b>UFFICIO CAUSA CASSATA </b> X1 - CORTE DI "
                  "APPELLO DI NAPOLI</font></TD></TR>"
                  "<tr><td colspan=4><FONT face=Arial size=2><b>N. RG. RICORSO </b>1/2019</font></TD></TR>"
                  "<tr><td colspan=2><FONT face=Arial size=2><b>RG. 1^ GRADO </b>2/2015</font></TD></TR>"
                  "<tr><td colspan=2><FONT face=Arial size=2><b>N. SENTENZA CASSATA "
                  "</b>3/2018</font></TD></TR></TABLE>"));
    // The flag set above stays true, yet under GDP the provenance block replaces the cassation
    // one.
    gNIRSistema = QStringLiteral("GDP");
    EXPECT_EQ(S(GetRiassunzioneHTML(gNota, P)),
              S(Apertura
                + "<tr><td colspan=4><FONT face=Arial size=2><b>UFFICIO DI PROVENIENZA</b> GIUDICE DI PACE "
                  "DI BARI</font></TD></TR>"
                  "<tr><td colspan=4><FONT face=Arial size=2><b>N. RG. FASCICOLO DA RIASSUMERE "
                  "</b>44/2022</font></TD></TR></TABLE>"));
}

// ------------------------------------------------------------------ case-specific data

TEST_F(HtmlSezioni, NoCaseSpecificDataNoBox)
{
    // Subject 012001 has no case-specific data, and 211001 at the 2OR degree prints none either.
    // The same subject at the default first degree does print a box.
    TRecordNota P = Nota(QStringLiteral("SICC"), QStringLiteral("012001"));
    EXPECT_EQ(GetDatiAggiuntiviCausaHTML(gNota, P), QString());
    P = Nota(QStringLiteral("SICC"), QStringLiteral("211001"), QStringLiteral("2OR"));
    EXPECT_EQ(GetDatiAggiuntiviCausaHTML(gNota, P), QString());
    P = Nota(QStringLiteral("SICC"), QStringLiteral("211001"));   // first degree: related case
    // The related-case number and year are both empty, joined by the slash, giving "/". UFFICIO
    // and OGGETTO print as empty rows.
    EXPECT_EQ(S(GetDatiAggiuntiviCausaHTML(gNota, P)),
              S(BoxDatiSpecifici + Riga("N. R. G.", "/") + Riga("UFFICIO", "") + Riga("OGGETTO", "")
                + FineBoxDatiSpecifici));
}

TEST_F(HtmlSezioni, InjunctionDetailByRegisterAndCounterparts)
{
    // Rows common to every case. Code "B" prints as Consegna Beni, NonEsecutivo as No, and 2000 as
    // 2.000,00 with dot thousands and comma decimals.
    const QString Righe = Riga("TIPO DECRETO", "Consegna Beni") + Riga("ESECUTIVO", "No")
        + Riga("VALORE RICHIESTO", "2.000,00");
    // Header of the counterpart table, copied verbatim from the printer's output so that the
    // comparison is exact.
    const QString Dettaglio = QStringLiteral(
        "<tr><td><font face=Arial size=2><i><b>DETTAGLIO DEI VALORI RICHIESTI ALLE "
        "CONTROPARTI</i></b></td><br>"
        "<tr><td><font face=Arial size=2><i><b>Nome Cognome/Denominazione</i></b></td>"
        "<td><font face=Arial size=2><i><b>Valore richiesto</i></b></font></td>");
    // One counterpart row: a name cell and an amount cell.
    auto Controparte = [](const char *Nome, const char *Valore) {
        return QStringLiteral("<tr><td><font face=Arial size=2>%1<font face=Arial size=2></td><td><font "
                              "face=Arial size=2>%2<font face=Arial size=2></td>")
            .arg(QLatin1String(Nome), QLatin1String(Valore));
    };
    // GDP gets the three rows with no trailing <br>. SICC without a principal respondent gets the
    // rows and <br> but no detail. SICC with one gets the detail for the principal respondent
    // first, then each further respondent in array order.
    struct Caso {
        const char *Sistema;
        bool Convenuto;
        QString Atteso;
    } Casi[] = {
        {"GDP", true, Righe},
        {"SICC", false, Righe + "<br>"},
        {"SICC", true,
         Righe + "<br>" + Dettaglio + Controparte("VERDI ANNA", "300,00") + Controparte("NERI", "")
             + Controparte("BLU LIA", "50,00")},
    };
    for (const Caso &C : Casi) {
        TRecordNota P = Nota(QString::fromLatin1(C.Sistema), QStringLiteral("010001"));
        P.DatiSpecificiCausa->Causa3 = {QStringLiteral("B"), TEsecutivita::NonEsecutivo,
                                        Currency::FromInt(2000)};
        // The amount is set on the global principal respondent, whose detail row reads VERDI ANNA
        // 300,00.
        gNIRConvenutoPrinc.ImportoRichiesto = Currency::FromInt(300);
        // A has only a surname and no amount, so its row prints "NERI" with an empty amount cell.
        // B prints as "BLU LIA" with 50,00.
        TValoriParte A, B;
        A.IdParte = QStringLiteral("CO2");
        A.Cognome = QStringLiteral("NERI");
        B.IdParte = QStringLiteral("CO3");
        B.Cognome = QStringLiteral("BLU");
        B.Nome = QStringLiteral("LIA");
        B.ImportoRichiesto = Currency::FromInt(50);
        gNIRArAltriConvenuti = {A, B};
        // Clearing the principal respondent's id removes the whole detail, even though further
        // respondents are still set.
        if (!C.Convenuto) gNIRConvenutoPrinc.IdParte.clear();
        EXPECT_EQ(S(GetDatiAggiuntiviCausaHTML(gNota, P)),
                  S(BoxDatiSpecifici + C.Atteso + FineBoxDatiSpecifici))
            << C.Sistema;
    }
}

TEST_F(HtmlSezioni, CaseSpecificKinds)
{
    {   // kind 2: the divorce type only when its list is shown
        // Kind 2: the TIPO DIVORZIO row depends on TipoDivorzioVisibile, not on whether
        // TipoDivorzio holds a value.
        TRecordNota P = Nota(QStringLiteral("SICC"), QStringLiteral("111001"));
        P.DatiSpecificiCausa->Causa2.TipoDivorzio = 1;
        // Printed as 12/06/1999. DATA DI OMOLOGAZIONE is still printed, with an empty value.
        P.DatiSpecificiCausa->Causa2.DataCelebrazione = QStringLiteral("19990612");
        EXPECT_FALSE(GetDatiAggiuntiviCausaHTML(gNota, P).contains(QStringLiteral("TIPO DIVORZIO")));
        P.DatiSpecificiCausa->TipoDivorzioVisibile = true;
        const QString H = GetDatiAggiuntiviCausaHTML(gNota, P);
        // Value 1 prints as Cessazione effetti civili, and the box opens with this row, ahead of
        // PARTE 1^.
        EXPECT_TRUE(H.startsWith(BoxDatiSpecifici + Riga("TIPO DIVORZIO", "Cessazione effetti civili")
                                 + Riga("PARTE 1^", "")));
        EXPECT_TRUE(
            H.contains(Riga("DATA DI CELEBRAZIONE", "12/06/1999") + Riga("DATA DI OMOLOGAZIONE", "")));
    }
    {   // kind 4: the periodicity lines in one row
        TRecordNota P = Nota(QStringLiteral("SIVG"), QStringLiteral("400000"));
        P.DatiSpecificiCausa->Causa4.Titolo = QStringLiteral("Il Foglio");
        // Both entries go into a single PERIODICITA row. Each adds " <BR> Diffusione: … <BR>
        // Periodicita': … <BR> Periodo: … <BR> Note: … <BR> " using the descriptions, the period
        // and the note. The second entry has no period or note, yet still prints both labels with
        // nothing after them.
        P.DatiSpecificiCausa->Causa4.Periodicita = {
            TPeriodico{8, QStringLiteral("ST"), QStringLiteral("Stampa"), 7, QStringLiteral("01"),
                       QStringLiteral("Quotidiano"), QStringLiteral("2026"), QStringLiteral("n.1")},
            TPeriodico{4, QStringLiteral("IN"), QStringLiteral("Rete Internet"), 9, QStringLiteral("02"),
                       QStringLiteral("Settimanale"), QString(), QString()}};
        const QString H = GetDatiAggiuntiviCausaHTML(gNota, P);
        EXPECT_TRUE(H.startsWith(BoxDatiSpecifici + Riga("TITOLO", "Il Foglio")));
        // endsWith also checks that PERIODICITA is the last row of the box.
        EXPECT_TRUE(H.endsWith(Riga("PERIODICITA",
                                    "  <BR> Diffusione: Stampa <BR> Periodicita': Quotidiano <BR> Periodo: "
                                    "2026 <BR> Note: n.1 <BR> "
                                    " <BR> Diffusione: Rete Internet <BR> Periodicita': Settimanale <BR> "
                                    "Periodo:  <BR> Note:  <BR> ")
                               + FineBoxDatiSpecifici));
    }
    {   // kind 6: descriptions of the coded lists; an unknown will type shows the first item
        TRecordNota P = Nota(QStringLiteral("SIVG"), QStringLiteral("420300"));
        TDatiSpecCausa6 &D = P.DatiSpecificiCausa->Causa6;
        // The coded values print as their descriptions. "Q" is the will type the opening comment
        // calls unknown, and it shows as "non specificato".
        D.TipoAttoIntroduttivo = QStringLiteral("AT");
        D.TipoTestamento = QStringLiteral("Q");
        D.ParteCheAgisce = QStringLiteral("B");
        D.QualitaRappresentanza = QStringLiteral("TUT");
        const QString H = GetDatiAggiuntiviCausaHTML(gNota, P);
        EXPECT_TRUE(H.contains(Riga("TIPO ATTO INTRODUTTIVO", "Atto Notarile")));
        // replace applies only to the PARTE CHE AGISCE row, because the member call binds before
        // +. So only that row expects a literal à instead of the entity.
        EXPECT_TRUE(H.contains(Riga("TIPO TESTAMENTO", "non specificato")
                               + Riga("PARTE CHE AGISCE", "In proprio e nella qualit&#224;")
                                     .replace(QStringLiteral("&#224;"), QStringLiteral("à"))
                               + Riga("QUALITA' RAPPRESENTANZA", "Tutore")));
    }
    {   // kind 11 and 13: rows of four cells
        // Kind 11 rows have four cells: a bold label, the value and two empty cells.
        TRecordNota P = Nota(QStringLiteral("GDP"), QStringLiteral("472001"));
        P.DatiSpecificiCausa->Causa11.CognomeDenominazione = QStringLiteral("ALFA SPA");
        EXPECT_TRUE(GetDatiAggiuntiviCausaHTML(gNota, P).startsWith(
            BoxDatiSpecifici
            + QStringLiteral(
                "<tr><td><font face=Arial size=2><b>Cognome/Denominazione Società</b></td><td><font "
                "face=Arial size=2>ALFA SPA</td><td></td><td></td></tr>")));
        P = Nota(QStringLiteral("GDP"), QStringLiteral("145009"));
        P.DatiSpecificiCausa->Causa13.LesioniPersonali = true;
        // With only LesioniPersonali set, the whole box holds that single row, and true prints as
        // SI.
        EXPECT_EQ(S(GetDatiAggiuntiviCausaHTML(gNota, P)),
                  S(BoxDatiSpecifici
                    + "<tr><td><font face=Arial size=2><b>Lesioni fisiche</b></td><td><font face=Arial "
                      "size=2>SI</td><td></td><td></td></tr>"
                    + FineBoxDatiSpecifici));
    }
    {   // kind 14: one row per tax bill
        TRecordNota P = Nota(QStringLiteral("GDP"), QStringLiteral("140999"));
        // This global flag together with the two bills yields one "Cartella exArt615 numero:" row
        // per bill, hence a count of 2.
        gNIRExArt615 = true;
        P.DatiSpecificiCausa->ExArt615.Cartelle = {QStringLiteral("097 2026 1"),
                                                   QStringLiteral("097 2026 2")};
        EXPECT_EQ(
            GetDatiAggiuntiviCausaHTML(gNota, P).count(QStringLiteral("<b>Cartella exArt615 numero:</b>")),
            2);
    }
}

TEST_F(HtmlSezioni, SanctionRecordsAlonePerBillAndPerOrder)
{
    TRecordNota P = Nota(QStringLiteral("GDP"), QStringLiteral("180001"));
    // Builds a sanction record with a fixed date, reason and points. The date 20260110 prints as
    // 10/01/2026, so records differ only by number.
    auto V = [](const char *N) {
        TVerbaleOSA X;
        X.NumeroVerbale = QString::fromLatin1(N);
        X.DataVerbale = QStringLiteral("20260110");
        X.Motivazione = QStringLiteral("Eccesso di velocità");
        X.PerditaPunti = QStringLiteral("3");
        return X;
    };
    // One loose record, one bill C9 holding two records, and one prefect's order O5 holding one.
    TDatiSpecCausa12 &D = P.DatiSpecificiCausa->Causa12;
    D.Verbali = {V("V1")};
    D.Cartelle = {TCartellaOSA{QStringLiteral("C9"), {V("V2"), V("V3")}}};
    D.OrdPrefettizie = {TCartellaOSA{QStringLiteral("O5"), {V("V4")}}};

    // Column headers, repeated for each of the three groups.
    const QString Intestazioni = QStringLiteral(
        "<td><font face=Arial size=2><i><b>Numero Verbale</i></b></td><td><font face=Arial size=2><i><b>Data "
        "Verbale</i></b></font></td>"
        "<td><font face=Arial size=2><i><b>Motivazioni</i></b></font></td><td><font face=Arial "
        "size=2><i><b>Perdita Punti</i></b></font></td>");
    auto Cella = [](const QString &X) {
        return "<td><font face=Arial size=2>" + X + "<font face=Arial size=2></td>";
    };
    // The four cells of one record, closing its row.
    auto Celle = [&](const char *N) {
        return Cella(QString::fromLatin1(N)) + Cella(QStringLiteral("10/01/2026"))
            + Cella(QStringLiteral("Eccesso di velocità")) + Cella(QStringLiteral("3")) + "</tr>";
    };
    // A group's header row: its label followed by the column headers.
    auto Gruppo = [&](const char *Etichetta) {
        return "<tr><td><font face=Arial size=2><i><b>" + QString::fromLatin1(Etichetta) + "</i></b></td>"
            + Intestazioni + "</tr>";
    };
    // Loose records come first under headers without a label. Each record in a bill or order gets
    // its own row that repeats the owner's number in a leading cell. So C9 appears once for V2 and
    // once for V3, after the Cartella header and before the Ord.Prefettizia group.
    const QString Atteso = "<tr>" + Intestazioni + "</tr><tr>" + Celle("V1") + Gruppo("Cartella") + "<tr>"
        + Cella("C9") + Celle("V2") + "<tr>" + Cella("C9") + Celle("V3") + Gruppo("Ord.Prefettizia") + "<tr>"
        + Cella("O5") + Celle("V4");
    EXPECT_EQ(S(GetDatiAggiuntiviCausaHTML(gNota, P)), S(BoxDatiSpecifici + Atteso + FineBoxDatiSpecifici));
}

// ------------------------------------------------------------------ further parties

TEST_F(HtmlSezioni, OneBoxPerFurtherPartyEvenWithoutName)
{
    TRecordNota P = Nota(QStringLiteral("SICC"), QStringLiteral("140999"));
    TValoriParte A;
    A.DesNatura = QStringLiteral("Persona Fisica");
    A.Cognome = QStringLiteral("NERI");
    A.Nome = QStringLiteral("ADA");
    A.DataNascita = QStringLiteral("19800101");
    A.LuogoNascita = QStringLiteral("BARI");
    A.CodiceFiscale = QStringLiteral("NREDAA80A41A662K");
    A.Indirizzo = QStringLiteral("VIA PO 1");
    A.Comune = QStringLiteral("BARI");
    // The second party is entirely default, yet it still gets its own bordered box, so two boxes
    // are counted.
    gNIRArAltriAttori = {A, TValoriParte()};
    const QString H = GetAltriAttoriHTML(gNota, P);
    EXPECT_EQ(H.count(QStringLiteral("<table width=90% ALIGN=CENTER border=1>")), 2);
    // The birth date 19800101 prints as 01/01/1980 next to the place. Address and town are each
    // followed by &nbsp;, and the box ends with the spacer row and </TABLE><BR>.
    EXPECT_TRUE(H.startsWith(QStringLiteral(
        "<table width=90% ALIGN=CENTER border=1><tr><td><table width=90% ALIGN=CENTER><tr><td "
        "colspan=2>&nbsp;</td></tr>"
        "<tr><td><FONT face=Arial size=2><i><b>ATTORE/RICORRENTE/APPELLANTE </b></i></FONT></td>"
        "<td><FONT face=Arial size=2><b>NATURA GIURIDICA </b>Persona Fisica</FONT></td></tr>"
        "<td COLSPAN=2><FONT face=Arial size=2><b>COGNOME E NOME O DENOMINAZIONE </b>NERI "
        "ADA</FONT></td></tr>"
        "<td><FONT face=Arial size=2><b>DATA E LUOGO DI NASCITA </b>01/01/1980 BARI</FONT></td>"
        "<td><FONT face=Arial size=2><b>C.F. </b>NREDAA80A41A662K</FONT></td></tr>"
        "<td><FONT face=Arial size=2><b>RESIDENZA O SEDE </b>VIA PO 1&nbsp;BARI&nbsp;</FONT></td></tr>"
        "<TR><td>&nbsp;</tr></td></TABLE></tr></td></TABLE><BR>")));
    // No further respondents are set in this test, and that printer returns an empty string.
    EXPECT_EQ(GetAltriConvenutiHTML(gNota, P), QString());

    // Party labels for each party kind under SIEC and under GDP. Actor and respondent labels
    // differ between the two systems; CUSTODE and TERZO PIGNORATO do not.
    struct Caso {
        TTipoParteNIR Tipo;
        const char *Siec;
        const char *Altri;
    } Casi[] = {{tpAttore, "RICORRENTE/ESECUTANTE/CREDITORE PROCEDENTE", "ATTORE/RICORRENTE/APPELLANTE"},
                {tpConvenuto, "RESISTENTE/ESECUTATO/DEBITORE", "CONVENUTO/RESISTENTE/APPELLATO"},
                {tpCustode, "CUSTODE", "CUSTODE"},
                {tpTerzoPignorato, "TERZO PIGNORATO", "TERZO PIGNORATO"}};
    for (const Caso &C : Casi) {
        // The label follows gNIRSistema set just before each call.
        gNIRSistema = QStringLiteral("SIEC");
        EXPECT_EQ(S(GetStampaParteHTML(gNota, C.Tipo)), C.Siec);
        gNIRSistema = QStringLiteral("GDP");
        EXPECT_EQ(S(GetStampaParteHTML(gNota, C.Tipo)), C.Altri);
    }
}

// ------------------------------------------------------------------ enforcement

TEST_F(HtmlSezioni, ImmovableGoodsCadastreAndRights)
{
    TRecordNota P = Nota(QStringLiteral("SIEC"), QStringLiteral("610001"));
    // Each optional enforcement section is emplaced so that its part of the page is printed;
    // BeniMobil is left unset.
    P.Esecuzioni.Titoli.emplace();
    P.Esecuzioni.BeniImmobil.emplace();
    P.Esecuzioni.Catasto.emplace();
    P.Esecuzioni.Diritti.emplace();
    // The title's creditor prints as ROSSI MARIO, the actor set up by Nota. Type index 0 prints
    // the first description of gNIRArTipiTitolo.
    gNIRArTitoli = {TArTitoliEle{QStringLiteral("AT1"), 0, QStringLiteral("Sentenza n. 1")}};
    TArBeniImmobilEle B;
    B.IdBene = QStringLiteral("BI1");
    B.Descrizione = QStringLiteral("Appartamento");
    B.Classato = true;
    B.IdxTipoClasse = 0;
    B.DataDenuncia = QStringLiteral("20200301");
    // Printed in METRI CUBI as "120.5", with a dot, unlike the comma used by amounts elsewhere.
    B.MetriCubi = Currency::FromRaw(1205000);   // 120,5
    // The copy shares the classification and denunciation date. Only the id and description
    // differ, giving two BENE IMMOBILE blocks, the second with N. PROGRESSIVO 2.
    TArBeniImmobilEle B2 = B;
    B2.IdBene = QStringLiteral("BI2");
    B2.Descrizione = QStringLiteral("Box");
    gNIRArBeniImmobil = {B, B2};
    // Linked to the second good by IdBene, so the cadastre block names it "[2] Box": the
    // progressive number in brackets, then the description.
    TArCatastoEle C;
    C.IdBene = QStringLiteral("BI2");
    C.Sezione = QStringLiteral("A");
    C.Foglio = QStringLiteral("12");
    gNIRArCatasto = {C};
    // Both rights belong to CO1, printed as PARTE VERDI ANNA. The first names no good and prints
    // an empty BENE row; the second points at BI1 and prints "[1] Appartamento".
    gNIRArDiritti = {
        TArDirittiEle{QStringLiteral("CO1"), QString(), 0, QStringLiteral("1"), QStringLiteral("2")},
        TArDirittiEle{QStringLiteral("CO1"), QStringLiteral("BI1"), 0, QStringLiteral("1"),
                      QStringLiteral("1")}};

    const QString H = GetDatiEsecuzioniHTML(gNota, P);
    auto RigaT = [](const QString &E, const QString &V) {
        return "<tr><td><FONT face=Arial size=2><b>" + E + " </b>" + V + "</FONT></td></tr>";
    };
    EXPECT_TRUE(H.startsWith(
        QStringLiteral("<table width=90% ALIGN=CENTER border=1><tr><td><table width=90% ALIGN=CENTER><tr><td "
                       "colspan=2>&nbsp;</td></tr>"
                       "<tr><td><FONT face=Arial size=2><i><b>TITOLO</b></i></FONT></td>")
        + RigaT("CREDITORE", "ROSSI MARIO") + RigaT("TIPO TITOLO", gNIRArTipiTitolo.at(0).Descrizione)
        + RigaT("DESCRIZIONE", "Sentenza n. 1")));
    EXPECT_EQ(H.count(QStringLiteral("<i><b>BENE IMMOBILE </b></i>")), 2);
    EXPECT_TRUE(H.contains(Riga("N. PROGRESSIVO", "2") + Riga("INDIRIZZO", "")));
    EXPECT_TRUE(
        H.contains(Riga("CLASSATO", "Si")
                   + Riga("TIPO CLASSE",
                          gNIRArTipiBene_IMC.at(0).Codice + " - " + gNIRArTipiBene_IMC.at(0).Descrizione)));
    EXPECT_TRUE(H.contains(Riga("DATA DENUNCIA", "01/03/2020")));
    EXPECT_TRUE(H.contains(Riga("SUPERFICIE", "") + Riga("NUMERO VANI", "") + Riga("METRI CUBI", "120.5")));
    EXPECT_TRUE(H.contains(Riga("BENE", "[2] Box") + Riga("SEZIONE", "A") + Riga("FOGLIO", "12")));
    // a right that names no good prints an empty row
    EXPECT_TRUE(H.contains(RigaT("PARTE", "VERDI ANNA") + RigaT("BENE", "")
                           + RigaT("DIRITTO", gNIRArTipiDiritto.at(0).Descrizione)));
    EXPECT_TRUE(H.contains(RigaT("BENE", "[1] Appartamento")));
    EXPECT_FALSE(H.contains(QStringLiteral("BENE MOBILE")));

    // subjects without goods print nothing
    gNIRCodOggetto = QStringLiteral("511010");
    EXPECT_EQ(GetDatiEsecuzioniHTML(gNota, P), QString());
}

// The page reads the note it is given: with another note in the model it is the same.
TEST_F(HtmlSezioni, LaPaginaLeggeSoloLaNotaData)
{
    // Prints the first note's PDF417 page and keeps a copy of the global note it used.
    const TRecordNota PaginePrima = NotaSICCTipica();
    const TNotaNIR Prima = gNota;
    const QString AttesoPrima = GetPDF417HTML(3, QStringLiteral("DAZAVUZI"), gNota, PaginePrima);

    // Builds a second note in the model, replacing the globals, and records its standard page. The
    // ASSERT makes sure that page really contains the goods, so the later comparison is not
    // vacuous.
    TRecordNota PagineSeconda = Nota(QStringLiteral("SIEC"), QStringLiteral("610001"));
    PagineSeconda.Esecuzioni = RecordEsecuzioniDaModello();
    gNIRArTitoli = {TArTitoliEle{QStringLiteral("AT1"), 0, QStringLiteral("Sentenza n. 1")}};
    TArBeniImmobilEle B;
    B.IdBene = QStringLiteral("BI1");
    B.Descrizione = QStringLiteral("Appartamento");
    gNIRArBeniImmobil = {B};
    gNIRArDiritti = {TArDirittiEle{QStringLiteral("CO1"), QStringLiteral("BI1"), 0, QStringLiteral("1"),
                                   QStringLiteral("1")}};
    const TNotaNIR Seconda = gNota;
    const QString AttesoSeconda = GetStandardHTML(gNota, PagineSeconda);
    ASSERT_TRUE(AttesoSeconda.contains(QStringLiteral("[1] Appartamento")));

    // The first page is printed again from the saved note while the model holds the second. Then
    // the global note is set back to the first and the second page is printed from its saved copy;
    // both must match their earlier output.
    EXPECT_EQ(S(GetPDF417HTML(3, QStringLiteral("DAZAVUZI"), Prima, PaginePrima)), S(AttesoPrima));
    gNota = Prima;
    EXPECT_EQ(S(GetStandardHTML(Seconda, PagineSeconda)), S(AttesoSeconda));
}

TEST_F(HtmlSezioni, MovableGoodsOfTheGarnishee)
{
    TRecordNota P = Nota(QStringLiteral("SIEC"), QStringLiteral("510002"));
    // The garnishee made here is the party TP1 resolves to, so the good prints ESECUTATO BANCA
    // UNO. The return value is not needed.
    ParteDiProva(tpTerzoPignorato, QStringLiteral("BANCA"), QStringLiteral("UNO"), 1);
    P.Esecuzioni.BeniMobil.emplace();
    // 1000 prints as 1.000,00 under VALORE DEL COMPENDIO PIGNORATO.
    gNIRArBeniMobil = {TArBeniMobilEle{QStringLiteral("TP1"), 0, QStringLiteral("01 - Denaro"),
                                       QStringLiteral("Conto"), QStringLiteral("Via Po"),
                                       Currency::FromInt(1000)}};
    const QString H = GetDatiEsecuzioniHTML(gNota, P);
    EXPECT_EQ(S(H),
              S(QStringLiteral("<table width=90% ALIGN=CENTER border=1><tr><td><table width=90% "
                               "ALIGN=CENTER><tr><td colspan=2>&nbsp;</td></tr>"
                               "<tr><td><FONT face=Arial size=2><i><b>BENE MOBILE </b></i></FONT></td>")
                + Riga("ESECUTATO", "BANCA UNO") + Riga("TIPOLOGIA DEL BENE", "01 - Denaro")
                + Riga("DESCRIZIONE", "Conto") + Riga("INDIRIZZO PIGNORAMENTO", "Via Po")
                + Riga("VALORE DEL COMPENDIO PIGNORATO", "1.000,00")
                + "<TR><td>&nbsp;</tr></td></TABLE></tr></td></TABLE><BR>"));
    P.Esecuzioni.BeniMobil.reset();   // the page never reached
    EXPECT_EQ(GetDatiEsecuzioniHTML(gNota, P), QString());
}

// A title, a movable good or a right whose party is gone stops the printout as it
// stops the XML, naming the item: never printed without its party.
TEST_F(HtmlSezioni, AnItemWhosePartyIsGoneIsAnError)
{
    // Each case gives a subject code, a preparer that fills one section with an item pointing at a
    // party id with no matching party, and the expected start of the error. The message names the
    // item's number and, in parentheses, its description; right type 11 prints as Usufrutto.
    struct {
        const char *Oggetto;
        std::function<void(TRecordEsecuzioni &)> Prepara;
        const char *Inizio;
    } Casi[] = {
        {"510001",
         [](TRecordEsecuzioni &X) {
             X.Titoli.emplace();
             gNIRArTitoli = {TArTitoliEle{QStringLiteral("AT7"), 0, QStringLiteral("Sentenza n. 1")}};
         },
         "Il titolo n. 1 (Sentenza n. 1) indica un creditore "},
        {"510002",
         [](TRecordEsecuzioni &X) {
             X.BeniMobil.emplace();
             // the debtor is no party seized from at a third party's
             gNIRArBeniMobil = {TArBeniMobilEle{QStringLiteral("CO1"), 0, QString(), QStringLiteral("Conto"),
                                                QString(), Currency()}};
         },
         "Il bene mobile n. 1 (Conto) indica un esecutato "},
        {"610001",
         [](TRecordEsecuzioni &X) {
             X.Diritti.emplace();
             gNIRArDiritti = {TArDirittiEle{QStringLiteral("CO4"), QString(), 11, QStringLiteral("1"),
                                            QStringLiteral("2")}};
         },
         "Il diritto n. 1 (Usufrutto) indica una controparte "},
    };
    for (const auto &C : Casi) {
        TRecordNota P = Nota(QStringLiteral("SIEC"), QString::fromLatin1(C.Oggetto));
        // The preparer runs after Nota, so the global arrays it sets are the ones the printer
        // reads.
        C.Prepara(P.Esecuzioni);
        try {
            // Reaching the next line means no exception was thrown, which counts as a failure. An
            // EKoError is checked only by the start of its message.
            GetDatiEsecuzioniHTML(gNota, P);
            ADD_FAILURE() << C.Oggetto << ": no error";
        } catch (const EKoError &E) {
            EXPECT_TRUE(E.Messaggio().startsWith(QString::fromUtf8(C.Inizio))) << E.Messaggio().toStdString();
        }
    }
}

// ------------------------------------------------------------------ insolvency

TEST_F(HtmlSezioni, InsolvencySidesByOpening)
{
    // A box and its alternative text, up to the caption.
    const QString K = QStringLiteral("<IMG src='ckd.gif' alt='[X]"),
                  U = QStringLiteral("<IMG src='unckd.gif' alt='[ ]");
    // The CONTRO row, followed by the debtor, is expected only on the cases marked creditor.
    const QString Contro = QStringLiteral(
        "<tr><td colspan=4><FONT face=Arial size=2><b>CONTRO</b></font></td></tr>");
    // Rows combine the registration index and the global opening type. Index 0 with openings 0000
    // and 0003 checks the creditor box, and with 0002 and 0001 the debtor box. Index -1 with 0000
    // checks the creditor box but prints the "CON: " text after PROMOSSA DA instead of the
    // creditor.
    struct Caso {
        int IdxIscrizione;
        const char *Apertura;
        bool Creditore;
        const char *Extra;   // text right after "PROMOSSA DA:"
    } Casi[] = {
        {0, "0000", true,
         "<tr><td colspan=4><FONT face=Arial size=2>ANNA BIANCHI - Lavoratore dipendente - "
         "Impiegato</font></td></tr>"},
        {0, "0002", false,
         "<tr><td colspan=4><FONT face=Arial size=2>ALFA SRL - Societa&#39; per azioni</font></td></tr>"},
        {0, "0003", true, "<tr><td colspan=4><FONT face=Arial size=2>Ufficio</font></td></tr>"},
        {0, "0001", false, "<tr><td colspan=4><FONT face=Arial size=2><b>CON: </b>"},
        {-1, "0000", true, "<tr><td colspan=4><FONT face=Arial size=2><b>CON: </b>"},
    };
    for (const Caso &C : Casi) {
        // The subject code is empty; the APC system alone selects the insolvency printer here.
        TRecordNota P = Nota(QStringLiteral("APC"), QString());
        gNIRTipoApertura = Cod<TTipoApertura>(C.Apertura);
        TRecordDatiConcorsuali Dc;
        Dc.IdxTipoIscrizione = C.IdxIscrizione;
        P.Esecuzioni.DatiConcorsuali = Dc;
        TRecordDebitoreAPC Deb;
        Deb.IdxTipoImpresa = 2;   // "Societaria": the company form is printed
        Deb.IdxRagioneSociale = 41;
        P.Esecuzioni.DebitoreAPC = Deb;
        TRecordCreditoreAPC Cr;
        // Category 2, subcategory 1 prints as "Lavoratore dipendente - Impiegato" after the
        // creditor's name in the first row.
        Cr.IdxCategoria = 2;
        Cr.IdxSottoCategoria = 1;
        P.Esecuzioni.CreditoreAPC = Cr;
        gNIRDebitoreAPC.Denominazione = QStringLiteral("ALFA SRL");
        gNIRCreditoreAPC.Cognome = QStringLiteral("BIANCHI");
        gNIRCreditoreAPC.Nome = QStringLiteral("ANNA");

        const QString H = GetEstremiAttoAPCHTML(gNota, P);
        // The creditor box always comes first and the debtor box second, with exactly one of the
        // two checked.
        EXPECT_TRUE(H.startsWith("<tr><td><FONT face=Arial size=2>&nbsp;" + (C.Creditore ? K : U)
                                 + " Creditore'><I>Creditore</I></font></TD>"
                                   "<td><FONT face=Arial size=2>&nbsp;"
                                 + (C.Creditore ? U : K) + " Debitore'><I>Debitore</I>"))
            << C.IdxIscrizione << " " << C.Apertura;
        EXPECT_TRUE(
            H.contains(QStringLiteral("<b>PROMOSSA DA:</b></font></td></tr>") + QLatin1String(C.Extra)))
            << C.IdxIscrizione << " " << C.Apertura << "\n"
            << S(H);
        EXPECT_EQ(H.contains(Contro), C.Creditore) << C.IdxIscrizione << " " << C.Apertura;
        if (C.Creditore) {
            EXPECT_TRUE(H.contains(
                Contro + "<tr><td colspan=4><FONT face=Arial size=2>ALFA SRL - Societa&#39; per azioni"));
        }
        // The tag holds "Prefallimentare" for registration index 0 and is empty for -1.
        EXPECT_TRUE(H.contains(
            QStringLiteral("<br><nobr>%1<nobr></nobr>").arg(C.IdxIscrizione == 0 ? "Prefallimentare" : "")));
    }
}

TEST_F(HtmlSezioni, InsolvencyFeeAndDebt)
{
    TRecordNota P = Nota(QStringLiteral("APC"), QString());
    // Printed as "Euro 80.000,00" in the last value row, followed by the legal note row and a
    // spacer before </table>.
    gNIRValoreControversia = Currency::FromInt(80000);
    TRecordDatiConcorsuali Dc;
    Dc.ContribUni.Tipo = cuVersato;
    // With cuVersato the amount prints as " Euro 98,00".
    Dc.ContribUni.Importo = Currency::FromInt(98);
    P.Esecuzioni.DatiConcorsuali = Dc;
    QString H = GetEstremiAttoAPCHTML(gNota, P);
    EXPECT_TRUE(H.contains(QStringLiteral(
        "<b>Contributo unificato:</b></font></td><td><FONT face=Arial size=2> Euro 98,00</font></td></tr>")));
    EXPECT_TRUE(
        H.endsWith(QStringLiteral("<b>Valore della controversia:</b></font></td><td><FONT face=Arial "
                                  "size=2>Euro 80.000,00</font></td></tr>"
                                  "<tr><td colspan=4><FONT face=Arial size=1>Il valore &#232; determinato ai "
                                  "sensi dell'art. 9 Legge 23.12.1999 n.488;</font></td></tr>"
                                  "<tr><td colspan=4>&nbsp;</td></tr></table>")));
    // With cuEsente the amount row gives way to a checked Esente box.
    P.Esecuzioni.DatiConcorsuali->ContribUni.Tipo = cuEsente;
    H = GetEstremiAttoAPCHTML(gNota, P);
    EXPECT_TRUE(H.contains(QStringLiteral(
        "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato: "
        "</b></font></td><td colspan=2><IMG src='ckd.gif' alt='[X] Esente'><I>Esente</I></TD></tr>")));
    // the head of an insolvency note ends with its act section
    EXPECT_TRUE(GetParteComuneHTML(TitoloNotaHTML, gNota, P).endsWith(H));
}

}   // namespace
