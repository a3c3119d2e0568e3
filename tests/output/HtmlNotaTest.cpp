// The printable note: what each register, subject, filing side, fee option and
// degree puts on the page, in the program's own fragments, with values escaped.
#include "tests/support/NotaDiProva.h"
#include "tests/support/CodiciProva.h"
#include "tests/support/StampaDiProva.h"

#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleCausa.h"
#include "Src/output/HtmlNota.h"

#include <gtest/gtest.h>

namespace {

std::string S(const QString &X) { return X.toStdString(); }

const QString Spazio = QStringLiteral("<tr><td colspan=4>&nbsp;</td></tr>");
const QString FineRiga = QStringLiteral("</font></td></tr>");
const QString NotaValore = QStringLiteral(
    "<tr><td colspan=4><FONT face=Arial size=1>Il valore &#232; determinato ai sensi dell'art. 9 Legge "
    "23.12.1999 n.488;</font></td></tr>");

TRecordNota NotaBase(const QString &Sistema, const QString &Cod)
{
    NotaDaStampare(Sistema, Cod);
    TRecordNota P;
    P.AttoIntroduttivo = RecordAttoIntroduttivoDaModello();
    P.DateVersamento = RecordDateVersamentoDaModello();
    P.Attore = ParteDiProva(tpAttore, QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    P.Convenuto = ParteDiProva(tpConvenuto, QStringLiteral("VERDI"), QStringLiteral("ANNA"));
    TDatiAvvocato A;
    A.Cognome = QStringLiteral("BIANCHI");
    A.Nome = QStringLiteral("LUCA");
    gNIRArAvvocati = {A};
    return P;
}

class HtmlNota : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
};

// ------------------------------------------------------------------ page head

struct CasoTitolo {
    const char *Sistema;
    const char *Cod;
    const char *Titolo;   // between the office and the end of the title cell
};

TEST_F(HtmlNota, RegisterTitleFollowsRegisterAndSubject)
{
    const QString Nota = QStringLiteral(
        "</center><BR><center>Nota di iscrizione a ruolo o Nota di accompagnamento</center></FONT><BR>");
    const CasoTitolo Casi[] = {
        {"SICC", "010001", "<FONT size=4><center>PROCEDIMENTI SPECIALI SOMMARI"},
        {"SICC", "310001", "<FONT size=4><center>CONTROVERSIE AGRARIE"},
        {"SICC", "140999", "<FONT size=4><center>Cause ordinarie"},
        {"SIL", "140999", "<FONT size=4><center>LAVORO &#150; PREVIDENZA &#150; ASSISTENZA OBBLIGATORIE"},
        {"SIVG", "140999",
         "<FONT size=4><center>Affari Civili non contenziosi da trattarsi in Camera di Consiglio"},
        {"GDP", "140999",
         "<BR><center>Nota di iscrizione a ruolo o Nota di accompagnamento</center></FONT><BR>"},
        {"SIEC", "610001", "<FONT size=4><center>ESECUZIONI CIVILI - ESPROPRIAZIONI IMMOBILIARI"},
        {"SIEC", "510001", "<FONT size=4><center>ESECUZIONI CIVILI - ESPROPRIAZIONI MOBILIARI"},
        {"SIEC", "510002", "<FONT size=4><center>ESECUZIONI CIVILI - ESPROPRIAZIONI MOBILIARI"},
        {"SIEC", "511010", "<FONT size=4><center>ESECUZIONI CIVILI"},
        {"APC", "", "<FONT size=4><center>PROCEDURE CONCORSUALI"},
        {"XYZ", "010001", "<FONT size=4><center>Cause ordinarie"},
    };
    for (const CasoTitolo &C : Casi) {
        const TRecordNota P = NotaBase(QString::fromLatin1(C.Sistema), QString::fromLatin1(C.Cod));
        const QString Pagina = GetStandardHTML(gNota, P);
        QString Atteso = QString::fromLatin1(C.Titolo);
        if (QLatin1String(C.Sistema) != QLatin1String("GDP")) Atteso += Nota;
        EXPECT_EQ(S(TraFrammenti(Pagina, QStringLiteral("TRIBUNALE ORDINARIO DI ROMA</center></FONT><BR>"),
                                 QStringLiteral("</td></tr><tr><td colspan=4>&nbsp;</td></tr>"))),
                  S(Atteso))
            << C.Sistema << " " << C.Cod;
        EXPECT_TRUE(Pagina.startsWith(QStringLiteral(
            "<HTML><HEAD><TITLE>Nota di Iscrizione a Ruolo</TITLE><SCRIPT LANGUAGE=JavaScript> function "
            "printPage() {if (window.print) { window.print();}}</script></HEAD><BODY "
            "OnLoad='printPage()'><table "
            "width=90% border=0 ALIGN=CENTER><tr><td colspan=4 align=left><FONT face=Arial "
            "size=4><center>")));
    }
}

struct CasoParti {
    const char *TipoParte;
    const char *Cod;
    const char *Connettore;   // nullptr: no defendant block at all
    int AvvocatiDopoAttore;
    int AvvocatiDopoConvenuto;
    bool ConvenutoVuoto = false;
};

TEST_F(HtmlNota, LawyerFollowsTheFilingSide)
{
    const QString Contro = QStringLiteral(
        "<tr><td colspan=4><FONT face=Arial size=2><b>CONTRO</b></font></td></tr>");
    const QString E = QStringLiteral(
        "<tr><td colspan=4><FONT face=Arial size=2><b>E</b></font></td></tr><br>");
    const CasoParti Casi[] = {
        {"AT", "140999", "CONTRO", 1, 0},      {"CO", "140999", "CONTRO", 0, 1},
        {"AT", "111021", "E", 1, 1},   // joint application: both parties act together
        {"CO", "111011", "E", 0, 1},           {"AT", "111001", "E", 1, 1},
        {"AT", "140999", nullptr, 1, 0, true}, {"CO", "140999", nullptr, 0, 0, true},
    };
    for (const CasoParti &C : Casi) {
        TRecordNota P = NotaBase(QStringLiteral("SICC"), QString::fromLatin1(C.Cod));
        gNIRCodTipoParte = Cod<TTipoParteCitazione>(C.TipoParte);
        if (C.ConvenutoVuoto) P.Convenuto->Parte.Cognome.clear();
        const QString Testa = GetParteComuneHTML(TitoloNotaHTML, gNota, P);
        const QString Promossa = QStringLiteral("<b>PROMOSSA DA:</b>");
        ASSERT_TRUE(Testa.contains(Promossa));
        const QString Dopo = Testa.mid(Testa.indexOf(Promossa));
        const QString Conn = C.Connettore == nullptr            ? QString()
            : QLatin1String(C.Connettore) == QLatin1String("E") ? E
                                                                : Contro;
        const qsizetype Taglio = Conn.isEmpty() ? Dopo.size() : Dopo.indexOf(Conn);
        ASSERT_GE(Taglio, 0) << C.TipoParte << " " << C.Cod;
        const QString Lawyer = QStringLiteral("<b>CON: </b>BIANCHI LUCA");
        EXPECT_EQ(Dopo.left(Taglio).count(Lawyer), C.AvvocatiDopoAttore) << C.TipoParte << " " << C.Cod;
        EXPECT_EQ(Dopo.mid(Taglio).count(Lawyer), C.AvvocatiDopoConvenuto) << C.TipoParte << " " << C.Cod;
        EXPECT_EQ(Testa.contains(QStringLiteral("VERDI ANNA - Persona Fisica")), !C.ConvenutoVuoto);
        if (C.ConvenutoVuoto) {
            EXPECT_FALSE(Testa.contains(QStringLiteral("<b>CONTRO</b>")) || Testa.contains(E));
        }
    }
}

TEST_F(HtmlNota, PartyBlockPrintsOnlyWhatIsKnown)
{
    TRecordNota P = NotaBase(QStringLiteral("SICC"), QStringLiteral("140999"));
    TValoriParte &V = P.Attore->Parte;
    V.DataNascita = QStringLiteral("19700521");
    V.LuogoNascita = QStringLiteral("FORLI'");
    V.Indirizzo = QStringLiteral("VIA ROMA 1");
    V.Comune = QStringLiteral("ROMA");
    V.Provincia = QStringLiteral(" RM ");
    V.CodiceFiscale = QStringLiteral("RSSMRA70E21D704X");
    const QString R = QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>");
    EXPECT_EQ(S(GetParteHTML(P.Attore)),
              S(R + "ROSSI MARIO - Persona Fisica" + FineRiga + R + "nato/a il 21/05/1970 a FORLI&#39;"
                + FineRiga + FineRiga + R + "VIA ROMA 1&nbsp;ROMA (RM)" + FineRiga
                + "<tr><td colspan=4><FONT face=Arial size=2> C.F / P.I RSSMRA70E21D704X" + FineRiga));
    EXPECT_EQ(S(GetParteHTML(P.Convenuto)),
              S(R + "VERDI ANNA - Persona Fisica" + FineRiga + R + FineRiga + R + FineRiga));
    P.Convenuto->Parte.Cognome.clear();
    EXPECT_EQ(GetParteHTML(P.Convenuto), QString());
    EXPECT_EQ(GetParteHTML(std::nullopt), QString());
}

TEST_F(HtmlNota, MainAndFurtherLawyers)
{
    NotaBase(QStringLiteral("SICC"), QStringLiteral("140999"));
    gNIRArAvvocati[0].CodiceFiscale = QStringLiteral("BNCLCU75C12H501Y");
    gNIRArAvvocati[0].Recapito = {QStringLiteral("VIA PO 2"), QStringLiteral("00198"), QStringLiteral("ROMA"),
                                  QStringLiteral("RM ")};
    TDatiAvvocato B;
    B.Cognome = QStringLiteral("NERI");
    B.Nome = QStringLiteral("ADA");
    B.CodiceFiscale = QStringLiteral("NREDAA80A41F205K");
    B.Recapito = {QStringLiteral("CORSO ITALIA 8"), QStringLiteral("20122"), QStringLiteral("MILANO"),
                  QStringLiteral("MI")};
    gNIRArAvvocati.append(B);
    const QString R = QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>");
    EXPECT_EQ(S(GetAvvocatoHTML(gNota)),
              S("<tr><td colspan=4><FONT face=Arial size=2><b>CON: </b>BIANCHI LUCA" + FineRiga + R
                + "Domiciliato in: VIA PO 2, ROMA (RM) " + FineRiga + R + "Codice Fiscale: BNCLCU75C12H501Y"
                + FineRiga + "<BR>" + R + "<B>Altro avvocato : </B>NERI ADA" + FineRiga + R
                + "Codice fiscale : NREDAA80A41F205K" + FineRiga + R
                + "Indirizzo : CORSO ITALIA 8 20122 MILANO MI" + FineRiga));
    // without any lawyer the block is empty, not a crash
    gNIRArAvvocati.clear();
    EXPECT_TRUE(GetAvvocatoHTML(gNota).startsWith(
        QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>CON: </b> ")));
}

// ------------------------------------------------------------------ court fee

struct CasoContributo {
    const char *Sistema;
    const char *Cod;
    int Tipo;
    int Euro;
    bool ADebito;
    QString Atteso;
    bool MarcheDaBollo;
};

TEST_F(HtmlNota, CourtFeeByOption)
{
    const QString Esente = QStringLiteral(
        "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo "
        "unificato: </b></font></td><td colspan=2><IMG src='ckd.gif' alt='[X] Esente");
    const QString Versato = QStringLiteral(
        "<tr><td colspan=2><FONT face=Arial size=2><b>Importo del contributo unificato "
        "</b></font></td><td><FONT face=Arial size=2> ");
    const QString Ricevuta = QStringLiteral(
        "<tr><td colspan=2><FONT face=Arial size=1>Allegare ricevuta di versamento</font></td></tr>");
    const QString NonVersato = QStringLiteral(
        "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato:</b></font></td><td><FONT "
        "face=Arial size=2>(non versato");
    const CasoContributo Casi[] = {
        {"SICC", "140999", 0, 0, false, Esente + "'><I>Esente</I></TD></tr>", false},
        {"SICC", "140999", 1, 98, true,
         NonVersato + " a debito ) Euro 98,00" + FineRiga + NotaValore + Spazio, false},
        {"SICC", "140999", 1, 0, false, QString(), false},   // nothing owed: no section at all
        {"SICC", "140999", 2, 1686, false, Versato + "Euro 1.686,00" + FineRiga + NotaValore + Ricevuta,
         true},
        {"SICC", "140999", 2, 0, true, Versato + " a debito Euro " + FineRiga + NotaValore + Ricevuta, true},
        {"SIL", "140999", -1, 43, false, Versato + "Euro 43,00" + FineRiga + NotaValore + Ricevuta, false},
        {"SICC", "140999", 3, 0, false,
         Esente
             + " Art. 32 CPP disp. Att.'><font face=Arial size=2><I>Esente Art. 32 CPP disp. "
               "Att.</I></font></TD></tr>",
         false},
        {"SIVG", "140999", 4, 0, false,
         Esente
             + " Art. 19 L.74 del 6/03/87'><font face=Arial size=2><I>Esente Art. 19 L.74 del "
               "6/03/87</I></font></TD></tr>",
         false},
        {"GDP", "140999", 2, 43, false, Versato + "Euro 43,00" + FineRiga + NotaValore + Ricevuta, false},
        {"SIEC", "510001", 2, 43, false, QString(), false},
        {"SIEC", "510002", 2, 43, false, Versato + "Euro 43,00" + FineRiga + NotaValore + Ricevuta, false},
        // The enforcement item "Euro" is the amount of the fee, nothing about a payment.
        {"SIEC", "510002", 1, 139, false,
         "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato:</b></font></td><td><FONT "
         "face=Arial size=2>Euro 139,00"
             + FineRiga + NotaValore + Spazio,
         false},
        {"SIEC", "511010", 1, 98, false,
         "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato:</b></font></td><td><FONT "
         "face=Arial size=2>Euro 98,00"
             + FineRiga + NotaValore + Spazio,
         false},
        // An immovable expropriation's item reads "Non versato", and prints so.
        {"SIEC", "610001", 1, 200, false, NonVersato + ") Euro 200,00" + FineRiga + NotaValore + Spazio,
         false},
    };
    for (const CasoContributo &C : Casi) {
        TRecordNota P = NotaBase(QString::fromLatin1(C.Sistema), QString::fromLatin1(C.Cod));
        P.DateVersamento->ContribUni.Tipo = C.Tipo;
        P.DateVersamento->ContribUni.Importo = Currency::FromInt(C.Euro);
        P.DateVersamento->ContribUni.ADebito = C.ADebito;
        EXPECT_EQ(S(GetEstremiVersamentoHTML(gNota, P)), S(C.Atteso)) << C.Sistema << " option " << C.Tipo;
        const bool Marche = GetStandardHTML(gNota, P).contains(
            QStringLiteral("spazio riservato alle marche da bollo"));
        EXPECT_EQ(Marche, C.MarcheDaBollo) << C.Sistema << " option " << C.Tipo;
    }
    TRecordNota P = NotaBase(QStringLiteral("SICC"), QStringLiteral("140999"));
    P.DateVersamento.reset();
    EXPECT_EQ(GetEstremiVersamentoHTML(gNota, P), QString());
}

TEST_F(HtmlNota, ValueOfTheCaseAndCounterclaim)
{
    TRecordNota P = NotaBase(QStringLiteral("GDP"), QStringLiteral("140999"));
    P.AttoIntroduttivo->Valore = Currency::FromRaw(12345678);   // 1.234,5678
    P.AttoIntroduttivo->ValoreRiconvenzionale = Currency::FromInt(700);
    const QString Testa = GetParteComuneHTML(TitoloNotaHTML, gNota, P);
    EXPECT_TRUE(Testa.endsWith(
        QStringLiteral(
            "<tr><td colspan=2><FONT face=Arial size=2><b>Valore domanda riconvenzionale:</b></font></td><td>"
            "<FONT face=Arial size=2>Euro 700,00")
        + FineRiga + Spazio
        + "<tr><td colspan=2><FONT face=Arial size=2><b>Valore della controversia:</b></font></td><td><FONT "
          "face=Arial size=2>Euro 1.234,57"
        + FineRiga + NotaValore + "<tr><td colspan=4>&nbsp;</td></tr></table>"))
        << S(Testa.right(600));

    // outside GDP no counterclaim; a zero value prints nothing after "Euro "
    P = NotaBase(QStringLiteral("SICC"), QStringLiteral("140999"));
    const QString T2 = GetParteComuneHTML(TitoloNotaHTML, gNota, P);
    EXPECT_FALSE(T2.contains(QStringLiteral("riconvenzionale")));
    EXPECT_TRUE(T2.contains(QStringLiteral(
        "<b>Valore della controversia:</b></font></td><td><FONT face=Arial size=2>Euro </font>")));
}

// ------------------------------------------------------------------ dates, signer

TEST_F(HtmlNota, DatesByActAndRegister)
{
    struct Caso {
        const char *Sistema;
        const char *Atto;
        bool Comparizione;
        bool Notifica;
    } Casi[] = {{"SICC", "C", true, true},
                {"GDP", "C", true, false},
                {"SICC", "R", false, false},
                {"SIL", "A", false, false}};
    for (const Caso &C : Casi) {
        TRecordNota P = NotaBase(QString::fromLatin1(C.Sistema), QStringLiteral("140999"));
        gNIRCodTipoAtto = Cod<TTipoAtto>(C.Atto);
        P.DateVersamento->Data1Udi = QStringLiteral("20270315");
        P.DateVersamento->DataNotifica = QStringLiteral("20261201");
        const QString D = GetDateHTML(gNota, P);
        EXPECT_EQ(D.contains(QStringLiteral("<b>Data di comparizione </b>15/03/2027</font></td>")),
                  C.Comparizione)
            << C.Sistema << C.Atto;
        EXPECT_EQ(D.contains(QStringLiteral("<b>Data di notifica </b>01/12/2026</font></td></tr>")),
                  C.Notifica)
            << C.Sistema << C.Atto;
        EXPECT_TRUE(D.endsWith(
            QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>Oggetto e Codice domanda "
                           "</b>Contratti e obbligazioni "
                           "varie - 140999</FONT></td></TR><tr><td colspan=4>&nbsp;</td></tr></table>")));
    }
}

TEST_F(HtmlNota, EnforcementDatesBySubject)
{
    const QString P0 = QStringLiteral(
        "<tr><td colspan=2><FONT face=Arial size=2><b>Data di notifica del precetto </b>02/01/2026");
    const QString Imp =
        QStringLiteral(
            "</font></td><td colspan=2><FONT face=Arial size=2><b>Importo del precetto </b> Euro 1.500,00")
        + FineRiga;
    struct Caso {
        const char *Cod;
        QString Righe;
    } Casi[] = {
        {"510001",
         P0 + Imp
             + "<tr><td colspan=2><FONT face=Arial size=2><b>Numero cronologico del pignoramento "
               "</b>77</font></td><td colspan=2><FONT face=Arial size=2><b>Data di esecuzione del "
               "pignoramento </b>04/01/2026"
             + FineRiga},
        {"510002",
         P0 + Imp
             + "<tr><td><FONT face=Arial size=2><b>Numero cronologico del pignoramento "
               "</b>77</font></td><td><FONT face=Arial size=2><b>Data di notifica del pignoramento "
               "</b>05/01/2026</font></td><td><FONT face=Arial size=2><b>Data di notifica del pignoramento a "
               "terzo </b>06/01/2026"
             + FineRiga},
        {"511010",
         P0
             + "</font></td><td colspan=2><FONT face=Arial size=2><b>Data di notifica del preavviso di "
               "sfratto </b>03/01/2026"
             + FineRiga},
        {"511999", P0 + FineRiga},
        {"610001",
         P0 + Imp
             + "<tr><td colspan=2><FONT face=Arial size=2><b>Numero cronologico del pignoramento "
               "</b>77</font></td><td colspan=2><FONT face=Arial size=2><b>Data di notifica del pignoramento "
               "</b>05/01/2026"
             + FineRiga},
        {"599999", P0 + FineRiga},
    };
    for (const Caso &C : Casi) {
        TRecordNota P = NotaBase(QStringLiteral("SIEC"), QString::fromLatin1(C.Cod));
        TDatePrecetto &D = P.DateVersamento->DatePrecetto;
        D.DataNotificaPrecetto = QStringLiteral("20260102");
        D.ImportoPrecetto = Currency::FromInt(1500);
        D.DataNotificaPreavviso = QStringLiteral("20260103");
        D.DataEsecuzionePignoramento = QStringLiteral("20260104");
        D.DataNotificaPignoramento = QStringLiteral("20260105");
        D.DataNotificaPignoramentoTerzo = QStringLiteral("20260106");
        D.NumeroPignoramento = QStringLiteral("77");
        EXPECT_EQ(
            S(TraFrammenti(GetDateEsecuzioniHTML(gNota, P), QStringLiteral("<table width=90% ALIGN=CENTER>"),
                           QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>Oggetto e Codice"))),
            S(C.Righe))
            << C.Cod;
    }
}

TEST_F(HtmlNota, SignerOfTheAssignment)
{
    struct Caso {
        const char *Sistema;
        const char *Grado;
        const char *Ufficio;
        const char *Firmatario;   // nullptr: the justice of the peace's block
    } Casi[] = {
        {"SICC", "1OR", "TRIBUNALE ORDINARIO DI ROMA", "IL PRESIDENTE DEL TRIBUNALE"},
        {"SICC", "2OR", "TRIBUNALE ORDINARIO DI ROMA", "IL PRESIDENTE DELLA CORTE DI APPELLO"},
        {"SIL", "1OR", "Corte di Appello di Milano", "IL PRESIDENTE DELLA CORTE DI APPELLO"},
        {"APC", "2OR", "TRIBUNALE ORDINARIO DI ROMA", "IL PRESIDENTE DEL TRIBUNALE"},
        {"APC", "1OR", "CORTE DI APPELLO DI ROMA", "IL PRESIDENTE DELLA CORTE DI APPELLO"},
        {"GDP", "2OR", "GIUDICE DI PACE DI ROMA", nullptr},
    };
    for (const Caso &C : Casi) {
        TRecordNota P = NotaBase(QString::fromLatin1(C.Sistema), QStringLiteral("140999"));
        gNIRCodGradoAtto = Cod<TGradoAtto>(C.Grado);
        gNIRDesUfficio = QString::fromLatin1(C.Ufficio);
        const QString Pagina = GetStandardHTML(gNota, P);
        if (C.Firmatario) {
            EXPECT_TRUE(Pagina.contains(
                QStringLiteral(
                    "<TR><td colspan=2 ALIGN=right><FONT face=Arial size=2><b>%1</b></FONT></td></tr>")
                    .arg(QLatin1String(C.Firmatario))))
                << C.Sistema << " " << C.Grado << " " << C.Ufficio;
            EXPECT_FALSE(Pagina.contains(QStringLiteral("IL GIUDICE COORDINATORE")));
        } else {
            EXPECT_TRUE(Pagina.endsWith(QStringLiteral(
                "<b>IL GIUDICE COORDINATORE</b></FONT></td></tr><tr><td "
                "colspan=2>&nbsp;</td></tr></table></td></tr><tr><td></td></tr></table><BR><BR>")));
            EXPECT_FALSE(Pagina.contains(QStringLiteral("IL PRESIDENTE")));
        }
        EXPECT_EQ(Pagina.contains(QStringLiteral("CODICE OGGETTO DELLA DOMANDA </b> - 140999")),
                  QLatin1String(C.Sistema) != QLatin1String("APC"));
    }
}

// ------------------------------------------------------------------ party tables, whole page

TEST_F(HtmlNota, PartyTablesOfTheOrdinaryRegisters)
{
    TRecordNota P = NotaBase(QStringLiteral("SICC"), QStringLiteral("140999"));
    gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
    P.Attore->Parte.DataNascita = QStringLiteral("19700521");
    P.Attore->Parte.LuogoNascita = QStringLiteral("ROMA");
    P.Convenuto->Parte.CodNatura = QStringLiteral("SOC");
    P.Convenuto->DesNatura = QStringLiteral("Societa' di capitali");
    TValoriParte Altro;
    Altro.Cognome = QStringLiteral("GIALLI");
    gNIRArAltriAttori = {Altro, Altro};

    const QString Attore = GetDatiParteHTML(gNota, P, true);
    EXPECT_TRUE(Attore.contains(QStringLiteral("<i><b>ATTORE O APPELLANTE O ISTANTE</b></i>")));
    EXPECT_TRUE(Attore.contains(QStringLiteral("<b> ALTRE PARTI N. </b>2</FONT></td></TR>")));
    EXPECT_TRUE(Attore.contains(QStringLiteral("<b>COGNOME NOME </b>ROSSI&nbsp;MARIO</FONT>")));
    EXPECT_TRUE(
        Attore.contains(QStringLiteral("<b>DATA E LUOGO DI NASCITA </b>21/05/1970&nbsp;&nbsp;ROMA</FONT>")));
    EXPECT_FALSE(Attore.contains(QStringLiteral("AVVOCATO")));   // the defendant files

    const QString Convenuto = GetDatiParteHTML(gNota, P, false);
    EXPECT_TRUE(Convenuto.contains(
        QStringLiteral("<b>NATURA GIURIDICA </b>Societa&#39; di capitali</FONT></td></TR>")));
    EXPECT_TRUE(Convenuto.contains(QStringLiteral("<b>DENOMINAZIONE </b>VERDI&nbsp;ANNA</FONT>")));
    EXPECT_TRUE(Convenuto.contains(QStringLiteral("<b>SEDE </b>")));
    EXPECT_TRUE(
        Convenuto.contains(QStringLiteral("<b>COGNOME E NOME DELL'AVVOCATO </b>BIANCHI LUCA</FONT>")));

    // the defendant side is left out when the principal defendant has no identifier
    gNIRConvenutoPrinc.IdParte.clear();
    EXPECT_EQ(GetDatiParteHTML(gNota, P, false), QString());

    struct Caso {
        const char *Sistema;
        const char *Cod;
        const char *Attore;
        const char *Convenuto;
    } Casi[] = {{"SIEC", "510001", "RICORRENTE O ESECUTANTE O CREDITORE PROCEDENTE",
                 "RESISTENTE O ESECUTATO O DEBITORE"},
                {"SICC", "111021", "PARTE 1", "PARTE 2"},
                {"GDP", "140999", "ATTORE O APPELLANTE O ISTANTE", "CONVENUTO O RESISTENTE"}};
    for (const Caso &C : Casi) {
        TRecordNota Q = NotaBase(QString::fromLatin1(C.Sistema), QString::fromLatin1(C.Cod));
        EXPECT_TRUE(GetDatiParteHTML(gNota, Q, true)
                        .contains(QStringLiteral("<i><b>%1</b></i>").arg(QLatin1String(C.Attore))));
        EXPECT_TRUE(GetDatiParteHTML(gNota, Q, false)
                        .contains(QStringLiteral("<i><b>%1</b></i>").arg(QLatin1String(C.Convenuto))));
    }
}

TEST_F(HtmlNota, ActSectionTicksKindAndDegree)
{
    TRecordNota P = NotaBase(QStringLiteral("SICC"), QStringLiteral("140999"));
    gNIRCodTipoAtto = TTipoAtto::Altro;
    gNIRCodGradoAtto = TGradoAtto::Appello;
    gNIRRiassunzioneSentCass = true;
    const QString A = GetEstremiAttoHTML(gNota, P);
    // Each box says in its alternative text whether it is ticked and what it ticks.
    const auto U = [](const char *Voce) {
        return "<IMG src='unckd.gif' alt='[ ] " + QString::fromUtf8(Voce) + "'>";
    };
    const auto K = [](const char *Voce) {
        return "<IMG src='ckd.gif' alt='[X] " + QString::fromUtf8(Voce) + "'>";
    };
    const QString Sp = QStringLiteral("</nobr>&nbsp;&nbsp;&nbsp;&nbsp;");
    EXPECT_EQ(S(A),
              S("<tr><td><FONT face=Arial size=2>&nbsp;" + K("Attore / Ricorrente / Appellante / Istante")
                + "<I>Attore / Ricorrente / Appellante / Istante</I></font></TD>"
                  "<td><FONT face=Arial size=2>&nbsp;"
                + U("Convenuto / Resistente / Appellato / Controparte")
                + "<I>Convenuto / Resistente / Appellato / Controparte</I></font></TD></tr>" + Spazio
                + "<tr><td colspan=4 align=left><FONT face=Arial size=2><b>Si chiede l'iscrizione al Ruolo "
                  "Generale degli affari civili - </b>"
                  "CONTENZIOSO CIVILE della seguente causa introdotta con: </FONT></td></tr><tr><td "
                  "colspan=5><FONT face=Arial size=2><br><nobr>"
                + U("Citazione") + "<I>Citazione</I>" + Sp + U("Ricorso") + "<I>Ricorso</I>" + Sp
                + U("Istanza") + "<I>Istanza</I>" + Sp + K("Altro") + "<I>Altro</I></INPUT>" + Sp + "<br><br>"
                + U("Opposizione a decreto ingiuntivo") + "<I>Opposizione a decreto ingiuntivo</I>" + Sp
                + U("Riassunzione a seguito procedimento cautelare")
                + "<I>Riassunzione a seguito procedimento cautelare</I>" + Sp
                + K("Riassunzione a seguito Sentenza della Cassazione")
                + "<I>Riassunzione a seguito Sentenza della Cassazione</I><nobr>" + Sp + K("Appello")
                + "<I>Appello</I></INPUT><nobr></nobr></font></td></tr>"));

    P = NotaBase(QStringLiteral("SIEC"), QStringLiteral("510002"));
    const QString E = GetEstremiAttoEsecHTML(gNota, P);
    EXPECT_EQ(E.count(QStringLiteral("<IMG src='ckd.gif'")), 1);
    EXPECT_TRUE(E.contains(K("RUOLO GENERALE DELLE ESPROPRIAZIONI MOBILIARI")
                           + "&nbsp;&nbsp;&nbsp;&nbsp;<B>RUOLO GENERALE DELLE ESPROPRIAZIONI MOBILIARI</B>"));
    EXPECT_TRUE(E.contains(U("RUOLO GENERALE DELLE ESPROPRIAZIONI IMMOBILIARI")));
}

// Every value typed by the user reaches the page as text, never as markup.
TEST_F(HtmlNota, EveryValueIsEscaped)
{
    const QString M = QStringLiteral("<x&>");
    const QString Escaped = QStringLiteral("&lt;x&amp;&gt;");
    auto Riempi = [&](TValoriParte &V) {
        V.Cognome = V.Nome = V.LuogoNascita = V.Indirizzo = V.Comune = V.Provincia = V.CodiceFiscale =
            V.DesNatura = M;
    };
    struct Caso {
        const char *Sistema;
        const char *Cod;
        const char *Grado;
    } Casi[] = {{"SICC", "011001", "2OR"}, {"SICC", "010001", "1OP"}, {"SIL", "400000", "1PC"},
                {"GDP", "180001", "1OR"},  {"GDP", "472001", "1OR"},  {"SIVG", "420300", "1OR"},
                {"SIEC", "610001", "1OR"}, {"SIEC", "510002", "1OR"}, {"APC", "", "1OR"}};
    for (const Caso &C : Casi) {
        TRecordNota P = NotaBase(QString::fromLatin1(C.Sistema), QString::fromLatin1(C.Cod));
        gNIRCodGradoAtto = Cod<TGradoAtto>(C.Grado);
        gNIRRiassunzioneSentCass = true;
        gNIRDesUfficio = gNIRDesOggetto = gNIRDesRuolo = M;
        Riempi(P.Attore->Parte);
        Riempi(P.Convenuto->Parte);
        P.Attore->DesNatura = P.Convenuto->DesNatura = M;
        gNIRAttorePrinc = P.Attore->Parte;
        gNIRConvenutoPrinc = P.Convenuto->Parte;
        gNIRAttorePrinc.IdParte = QStringLiteral("AT1");
        gNIRConvenutoPrinc.IdParte = QStringLiteral("CO1");
        TValoriParte Altro;
        Riempi(Altro);
        Altro.IdParte = QStringLiteral("CO2");
        gNIRArAltriAttori = {Altro};
        gNIRArAltriConvenuti = {Altro};
        TDatiAvvocato A;
        A.Cognome = A.Nome = A.CodiceFiscale = A.Recapito.Indirizzo = A.Recapito.Cap = A.Recapito.Comune =
            A.Recapito.Provincia = M;
        gNIRArAvvocati = {A, A};
        P.DateVersamento->DatePrecetto.NumeroPignoramento = M;

        TRecordGradoProcedimento G;
        G.Appello = {M, M, M, M, M, M, M, M};
        G.DesUfficioEmissione = M;
        G.OppDecIng = {M, M, M, M, DataNulla};
        G.RiasProcCaut = {M, M, DataNulla};
        P.GradoProcedimento = G;
        TRecordDatiRiassunzione R;
        R.RiaSenCas = {M, M, M, M, M, M, M};
        R.DesUfficioCausaCassata = R.DesUfficioProvenienza = M;
        R.RiassunzioneGDP = {M, M, M};
        P.DatiRiassunzione = R;
        TRecordDatiSpecificiCausa D;
        D.Causa0 = {M, M, M, M};
        D.DesUfficioCausa0 = D.DesOggettoCausa0 = M;
        D.Causa3.TipoDecreto = QStringLiteral("A");
        D.Causa4 = {M, M, M, M, M, M, M, {TPeriodico{-1, M, M, -1, M, M, M, M}}};
        D.Causa6.CognomeDeCuis = D.Causa6.NomeDeCuis = D.Causa6.UltimoIndirizzo = D.Causa6.CodiceFiscale = M;
        D.Causa11 = {M, M, M, M, M};
        TVerbaleOSA V;
        V.NumeroVerbale = V.Motivazione = V.PerditaPunti = M;
        D.Causa12.Verbali = {V};
        D.Causa12.Cartelle = {TCartellaOSA{M, {V}}};
        P.DatiSpecificiCausa = D;

        TArTitoliEle T;
        T.IdCreditore = QStringLiteral("AT1");
        T.Descrizione = M;
        gNIRArTitoli = {T};
        TArBeniImmobilEle B;
        B.IdBene = QStringLiteral("BI1");
        B.Indirizzo = B.NumeroCivico = B.Comune = B.Descrizione = B.DesTipoCatasto = B.UnitaNegoziale = M;
        gNIRArBeniImmobil = {B};
        gNIRArCatasto = {TArCatastoEle{QStringLiteral("BI1"), M, M, M, M, M, M, M}};
        gNIRArDiritti = {TArDirittiEle{QStringLiteral("CO1"), QStringLiteral("BI1"), 0, M, M}};
        TArBeniMobilEle BM;
        BM.IdParte = QStringLiteral("TP1");
        BM.TipoBene = BM.Descrizione = BM.Indirizzo = M;
        gNIRArBeniMobil = {BM};
        gNIRTerzoPignoratoPrinc = Altro;
        gNIRTerzoPignoratoPrinc.IdParte = QStringLiteral("TP1");
        P.Esecuzioni.Titoli.emplace();
        P.Esecuzioni.BeniMobil.emplace();
        P.Esecuzioni.BeniImmobil.emplace();
        P.Esecuzioni.Catasto.emplace();
        P.Esecuzioni.Diritti.emplace();
        P.Esecuzioni.DatiConcorsuali.emplace();
        P.Esecuzioni.DebitoreAPC.emplace();
        P.Esecuzioni.CreditoreAPC.emplace();
        gNIRTipoApertura = TTipoApertura::Creditore;
        gNIRDebitoreAPC = {M, M, M, M, M};
        gNIRCreditoreAPC.Cognome = gNIRCreditoreAPC.Nome = gNIRCreditoreAPC.CodiceFiscale = M;

        const QString Pagina = GetPDF417HTML(2, M, gNota, P);
        EXPECT_FALSE(Pagina.contains(M))
            << C.Sistema << " " << C.Cod << ": " << S(Pagina.mid(Pagina.indexOf(M) - 200, 260));
        EXPECT_GT(Pagina.count(Escaped), 10) << C.Sistema << " " << C.Cod;
    }
}

// The sections follow one another in the order of the printed form.
TEST_F(HtmlNota, SectionsInTheOrderOfTheForm)
{
    struct Caso {
        const char *Sistema;
        const char *Cod;
        QStringList Segni;   // each after the previous one
        QStringList Assenti;
    } Casi[] = {
        {"SICC",
         "011001",
         {"<b>PROMOSSA DA:</b>", "<b>CONTRO</b>", "Importo del contributo unificato",
          "Valore della controversia:", "Oggetto e Codice domanda", "spazio riservato alle marche da bollo",
          "ATTORE O APPELLANTE O ISTANTE", "CONVENUTO O RESISTENTE", "N.R.G. PROC. 1&#176; GRADO",
          "UFFICIO CAUSA CASSATA", "<b>N. R. G.</b>", "ATTORE/RICORRENTE/APPELLANTE",
          "CONVENUTO/RESISTENTE/APPELLATO", "<b>FIRMA </b>", "SPAZIO RISERVATO ALL'UFFICIO",
          "CODICE OGGETTO DELLA DOMANDA", "SI ASSEGNA ALLA SEZIONE"},
         {"Data di notifica del precetto", "<i><b>TITOLO</b></i>"}},
        {"SIEC",
         "510002",
         {"RUOLO GENERALE DELLE ESPROPRIAZIONI MOBILIARI", "<b>PROMOSSA DA:</b>",
          "Valore della controversia:", "Data di notifica del precetto", "<i><b>TITOLO</b></i>",
          "<i><b>BENE MOBILE </b></i>", "<b>FIRMA </b>", "CODICE OGGETTO DELLA DOMANDA"},
         {"ATTORE O APPELLANTE O ISTANTE", "RICORRENTE O ESECUTANTE",
          "spazio riservato alle marche da bollo"}},
        {"APC",
         "",
         {"<I>Creditore</I>", "<b>PROMOSSA DA:</b>", "Valore della controversia:", "<b>FIRMA </b>",
          "SPAZIO RISERVATO ALL'UFFICIO", "SI ASSEGNA ALLA SEZIONE"},
         {"Oggetto e Codice domanda", "CODICE OGGETTO", "Valore domanda riconvenzionale"}},
    };
    for (const Caso &C : Casi) {
        TRecordNota P = NotaBase(QString::fromLatin1(C.Sistema), QString::fromLatin1(C.Cod));
        gNIRCodGradoAtto = TGradoAtto::Appello;
        gNIRRiassunzioneSentCass = true;
        P.DateVersamento->ContribUni.Tipo = 2;
        P.GradoProcedimento.emplace();
        P.DatiRiassunzione.emplace();
        P.DatiSpecificiCausa.emplace();
        gNIRArAltriAttori = {TValoriParte()};
        gNIRArAltriConvenuti = {TValoriParte()};
        // A title of the creditor and a good of the garnishee: an item whose party is
        // not in the note stops the printout.
        ParteDiProva(tpTerzoPignorato, QStringLiteral("BANCA"), QStringLiteral("UNO"));
        gNIRArTitoli = {TArTitoliEle{gNIRAttorePrinc.IdParte, -1, QString()}};
        gNIRArBeniMobil = {TArBeniMobilEle{gNIRTerzoPignoratoPrinc.IdParte, -1, QString(), QString(),
                                           QString(), Currency()}};
        P.Esecuzioni.Titoli.emplace();
        P.Esecuzioni.BeniMobil.emplace();
        P.Esecuzioni.DatiConcorsuali.emplace();
        const QString Pagina = GetStandardHTML(gNota, P);
        qsizetype Dove = 0;
        for (const QString &Segno : C.Segni) {
            const qsizetype I = Pagina.indexOf(Segno, Dove);
            EXPECT_GE(I, 0) << C.Sistema << ": " << S(Segno) << " missing or out of order";
            if (I >= 0) Dove = I + Segno.size();
        }
        for (const QString &Segno : C.Assenti)
            EXPECT_FALSE(Pagina.contains(Segno)) << C.Sistema << ": " << S(Segno);
    }
}

TEST_F(HtmlNota, BarcodeBlock)
{
    const TRecordNota P = NotaBase(QStringLiteral("SICC"), QStringLiteral("140999"));
    const QString Semplice = GetStandardHTML(gNota, P);
    const QString Uno = GetPDF417HTML(1, QStringLiteral("DAZAVUZI123"), gNota, P);
    EXPECT_EQ(S(Uno),
              S(Semplice
                + "</td></tr></TABLE><HR><table width=90% ALIGN=CENTER border=0><tr ALIGN=CENTER><td>"
                  "<IMG alt=\"\" src=\"DAZAVUZI1231.bmp\"></td></tr></TABLE><br><tr><td colspan=4><FONT "
                  "face=Arial size=1>versione software 3.4.0</font></TD></TR>"));
    const QString Tre = GetPDF417HTML(3, QStringLiteral("P"), gNota, P);
    EXPECT_TRUE(Tre.contains(QStringLiteral(
        "<tr ALIGN=CENTER><td><IMG alt=\"\" src=\"P1.bmp\"><BR/><B> n.1</B></td></tr>"
        "<tr ALIGN=CENTER><td><IMG alt=\"\" src=\"P2.bmp\"><BR/><B> n.2</B></td></tr>"
        "<tr ALIGN=CENTER><td><IMG alt=\"\" src=\"P3.bmp\"><BR/><B> n.3</B></td></tr></TABLE>")));
}

TEST_F(HtmlNota, PageBytesArePlainAsciiWhateverTheNames)
{
    EXPECT_EQ(PaginaHTMLToBytes(QStringLiteral("Società Niccolò <b>")),
              QByteArray("Societ&#224; Niccol&#242; <b>"));
    EXPECT_EQ(PaginaHTMLToBytes(QString::fromUtf8("\xF0\x9F\x98\x80")),
              QByteArray("&#128512;"));                                             // outside the BMP
    EXPECT_EQ(PaginaHTMLToBytes(QString(QChar(0xD800))), QByteArray("&#65533;"));   // a lone half
    EXPECT_EQ(PaginaHTMLToBytes(QStringLiteral("€")), QByteArray("&#8364;"));
    const QByteArray Pagina = PaginaHTMLToBytes(GetStandardHTML(gNota, NotaSICCTipica()));
    for (char C : Pagina)
        ASSERT_LT(static_cast<unsigned char>(C), 0x80);
    EXPECT_TRUE(Pagina.contains("NICCOL&#210; &amp; FIGLI &lt;B&gt;X&lt;/B&gt; CATERINA"));
}

}   // namespace
