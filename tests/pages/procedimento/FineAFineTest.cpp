// Whole notes through the wizard and the program's own pages: a new note with a
// degree or a resumption is compiled, printed and saved; the saved XML reads back
// to what was typed, the printout shows it and the barcodes carry the saved bytes;
// the note reopened and walked through unchanged, and the reprint, give the same
// XML. Going back ("Indietro") passes over the pages that were not needed.
#include "SupportoProcedimento.h"
#include "tests/support/CodiciProva.h"

#include "tests/support/LettoreBarcode.h"
#include "tests/support/StampaDiProva.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleCausa.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/output/RistampaNota.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDlNIRDateEstremiVersamento.h"
#include "Src/pages/causa/FormDlNIREstremiAttoIntroduttivo.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/pages/parti/FormDlNIRDatiConvenuto.h"
#include "Src/pages/procedimento/FormDlNIRDatiRiassunzione.h"
#include "Src/pages/procedimento/FormDlNIRGradoProcedimento.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// A company as a principal party: the codice fiscale and seat every register asks.
TRecordParte Societa(const QString &Nome)
{
    // IdxNatura 1 is used together with the code and description at the same index of the tables,
    // so the three stay consistent.
    TRecordParte R;
    SvuotaValoriParte(R.Parte);
    R.Parte.IdxNatura = 1;
    R.Parte.CodNatura = CodNatGiur[1];
    R.Parte.DesNatura = DesNatGiur[1];
    // For a company, Cognome holds the company name.
    R.Parte.Cognome = Nome;
    R.Parte.Indirizzo = QStringLiteral("VIA ROMA 1");
    R.Parte.Comune = QStringLiteral("ROMA");
    R.Parte.Provincia = QStringLiteral("RM");
    R.Parte.CodiceFiscale = QStringLiteral("01234567897");
    // The description of the legal nature is copied into the record's own field as well as into
    // the party.
    R.DesNatura = R.Parte.DesNatura;
    return R;
}

// Added only when the note has no lawyer yet; its data are written in capitals, as the pages keep
// them.
TDatiAvvocato Avvocato()
{
    TDatiAvvocato A;
    A.Cognome = QStringLiteral("BIANCHI");
    A.Nome = QStringLiteral("LUCA");
    A.CodiceFiscale = QStringLiteral("BNCLCU75C12H501Y");
    A.Recapito = {QStringLiteral("VIA ROMA 1"), QStringLiteral("00100"), QStringLiteral("ROMA"),
                  QStringLiteral("RM")};
    A.Pec = QStringLiteral("luca.bianchi@pec.it");
    return A;
}

// What the user does on the degree or resumption page: the keys, through the real
// controls.
using TCompilaPagina = std::function<void(QDialog *)>;

// One case is one note: its register, its degree code (turned into TGradoAtto by Cod), and whether
// it is a resumption. These choose whether the degree page or the resumption page follows the
// parties, as the expected paths show.
struct TCaso {
    const char *Nome;
    const char *Sistema;
    const char *Grado;   // code of the act's degree
    bool Riassunzione;
    TCompilaPagina CompilaGrado;          // fills the degree page
    TCompilaPagina CompilaRiassunzione;   // fills the resumption page
    // Pages on which "Indietro" is pressed the first time they show.
    QStringList IndietroDa;
    QStringList Pagine;                // every page shown, in order
    QStringList NelXml;                // fragments of the saved XML
    QStringList NellaStampa;           // fragments of the printable note
    std::function<void()> Controlla;   // on the model read back from the saved note
};

// The page's confirming button: "&Avanti" by its accelerator; on the summary Enter
// in the name box, its default button "S&tampa".
void PremiConferma(QDialog *D)
{
    // The summary has no "Avanti". It is activated again and printed, which ends the run.
    if (auto *R = qobject_cast<TFrmDlNIRRiepilogo *>(D)) {
        Riattiva(R);
        StampaDalRiepilogo(R);
        return;
    }
    // Alt+A is the accelerator of "&Avanti".
    Premi(D, Qt::Key_A);
}

class FineAFine : public TPaginaProcedimento {
protected:
    void SetUp() override
    {
        TPaginaProcedimento::SetUp();
        // When a reopened note is printed, the program asks whether to replace the saved file.
        // This answers yes, so the walk-through can save over it.
        Utente.SostituisceLeNoteSalvate();   // reopened notes are printed over their files
        ASSERT_TRUE(Casa.Valida());
    }

    // The run: every page the program's own; the pages before the degree filled
    // through their records, the degree and resumption pages by keyboard.
    void Esegui(const TCaso &C, const QString &Base, const QByteArray &Xml, const QString &Stampa)
    {
        // This is a copy because removeOne uses it up. A name leads to "Indietro" once, the first
        // time that page shows, and once more for each further time it is listed.
        QStringList Indietro = C.IndietroDa;
        // A page is filled once: shown again after "Indietro" it must still hold it.
        QSet<QDialog *> Compilate;
        Utente.CopioniPagine.clear();
        // The handler captures Esegui's locals by reference. It is valid only while EseguiWizard
        // runs inside this call.
        Utente.CopioneGenerico = [&Indietro, &Compilate, &C, Xml](QDialog *D) {
            const QString Nome = TInterazioneTest::NomePagina(D);
            if (Indietro.removeOne(Nome)) {
                Premi(D, Qt::Key_I);
                return;
            }
            // An empty Xml means a new note, so pages are filled. A reopened note is walked
            // through as loaded. Compilate is keyed by the dialog pointer.
            if (Xml.isEmpty() && !Compilate.contains(D)) {
                Nuova(C, Nome, D);
                Compilate.insert(D);
            }
            PremiConferma(D);
        };
        TCorsaWizard Corsa;
        // The printout goes into the given folder and no browser is opened.
        Corsa.Opzioni = [&Stampa] {
            TOpzioniStampa O;
            O.ApriBrowser = false;
            O.CartellaStampa = Stampa;
            return O;
        };
        // Each print adds one record of what was printed and one outcome, so a run that prints
        // once leaves one entry in each list.
        for (const TStampaWizard &S : EseguiWizard(Corsa, Base, Xml)) {
            Stampate << S.Pagine;
            Esiti << S.Esito;
        }
    }

    static void Nuova(const TCaso &C, const QString &Nome, QDialog *D)
    {
        const QString Sistema = QString::fromLatin1(C.Sistema);
        // Pages are told apart by class name. The two party pages share one name, so they are told
        // apart by dynamic_cast instead.
        if (Nome == u"TFrmDlNIRSelezioneSistema") {
            auto &P = static_cast<TFrmDlNIRSelezioneSistema &>(*D);
            // The register is chosen by its index, and the office is the Tribunale di Roma, or the
            // Giudice di Pace di Milano for GDP.
            P.rgTipoSistema->SetNVal(IndiceSistema(Sistema));
            TUfficioScelto U;
            U.Codice = CodTribunaleRoma;
            U.Descrizione = QStringLiteral("Tribunale Ordinario di Roma");
            U.DesMaiuscolo = DesTribunaleRoma;
            if (IsGDP(Sistema)) {
                U.Codice = CodGdpMilano;
                U.Descrizione = QStringLiteral("Giudice di Pace di Milano");
                U.DesMaiuscolo = DesGdpMilano;
            }
            ImpostaUfficioNIR(U);
        } else if (Nome == u"TFrmDlNIREstremiAttoIntroduttivo") {
            auto &P = static_cast<TFrmDlNIREstremiAttoIntroduttivo &>(*D);
            TRecordAttoIntroduttivo R = P.Record();
            // The record is read from the page first, so only the degree and the resumption flag
            // change.
            R.CodGradoAtto = Cod<TGradoAtto>(C.Grado);
            R.RiassunzioneSentCass = C.Riassunzione;
            P.ImpostaRecord(R);
        } else if (Nome == u"TFrmDlNIROggetto") {
            // The subject and role are set in the model and then passed through the page's record,
            // so the page holds what the model holds.
            gNIRCodOggetto = QStringLiteral("140999");
            gNIRCodRuolo = QStringLiteral("1");
            static_cast<TFrmDlNIROggetto &>(*D).ImpostaRecord(RecordOggettoDaModello());
        } else if (Nome == u"TFrmDlNIRDateEstremiVersamento") {
            auto &P = static_cast<TFrmDlNIRDateEstremiVersamento &>(*D);
            TRecordDateVersamento R = P.Record();
            // GDP notes are exempt from the unified contribution. The others record a paid 545
            // with its payment reference.
            R.Data1Udi = QStringLiteral("20270315");
            if (IsGDP(Sistema)) {
                R.ContribUni.Tipo = 0;   // "Esente"
            } else {
                R.ContribUni.Tipo = 2;   // "Versato"
                R.ContribUni.Importo = Currency::FromInt(545);
                R.ContribUni.EstremiVersamento = QStringLiteral("F23 N. 12345");
            }
            P.ImpostaRecord(R);
        } else if (auto *A = dynamic_cast<TFrmDlNIRDatiAttore *>(D)) {
            A->ImpostaRecord(Societa(QStringLiteral("ALFA SRL")));
        } else if (Nome == u"TFrmDlNIRDatiAvvocato") {
            // The lawyer is added only when the list is empty, so a page shown again does not add
            // a second one.
            if (gNIRArAvvocati.isEmpty()) gNIRArAvvocati.append(Avvocato());
        } else if (auto *Co = dynamic_cast<TFrmDlNIRDatiConvenuto *>(D)) {
            Co->ImpostaRecord(Societa(QStringLiteral("BETA SPA")));
        } else if (Nome == u"TFrmDlNIRGradoProcedimento") {
            if (C.CompilaGrado) C.CompilaGrado(D);
        } else if (Nome == u"TFrmDlNIRDatiRiassunzione") {
            if (C.CompilaRiassunzione) C.CompilaRiassunzione(D);
        } else if (Nome == u"TFrmDlNIRRiepilogo") {
            auto &P = static_cast<TFrmDlNIRRiepilogo &>(*D);
            // The name is typed only into an enabled, empty box. It becomes the file name: the
            // test later reads PrivatePath + "Note/" + name + ".xml".
            if (P.edDesSave->isEnabled() && P.edDesSave->TVal().isEmpty())
                ScriviNomeNota(&P, QString::fromLatin1(C.Nome));
        }
    }

    TCasaDiProva Casa;
    QList<TRecordNota> Stampate;
    QList<TEsitoStampa> Esiti;
};

// The party pages are one class, which names them both.
const char *const PaginaParte = "TFrmDlNIRDatiParte";
// The common start of every path. The party page appears twice, for the actor and then the
// defendant, with the lawyers page between them.
const QStringList Inizio = {"TFrmDlNIRSelezioneSistema",
                            "TFrmDlNIREstremiAttoIntroduttivo",
                            "TFrmDlNIROggetto",
                            "TFrmDlNIRDateEstremiVersamento",
                            PaginaParte,
                            "TFrmDlNIRDatiAvvocato",
                            PaginaParte};

QStringList Percorso(const QStringList &Dopo) { return Inizio + Dopo; }

// Keys on a page: the field by its label, then the text.
template <class T> TCompilaPagina Tasti(std::function<void(T &)> F)
{
    // The cast trusts the caller. T must be the class of the page the function is given.
    return [F](QDialog *D) { F(static_cast<T &>(*D)); };
}

TEST_F(FineAFine, NotesWithADegreeOrAResumption)
{
    using G = TFrmDlNIRGradoProcedimento;
    using R = TFrmDlNIRDatiRiassunzione;
    // The Appello path traces the back steps. At its first showing the degree page gets "Indietro"
    // and goes to the defendant. It is filled when it shows again, then the summary gets
    // "Indietro" and returns to the degree page, which is not filled again, and the summary
    // finally prints.
    const TCaso Casi[] = {
        {"Appello SICC",
         "SICC",
         "2OR",
         false,
         Tasti<G>([](G &P) {
             // Riscrivi goes to the field through its label and types the value, replacing what
             // was there.
             Riscrivi(&P, P.lbNRG1G, P.edNRG1GNumero, "1234");
             Riscrivi(&P, P.lbNRG1G, P.edNRG1GAnno, "2021");
             Riscrivi(&P, P.lbSentenzaApp, P.edSentenzaAppNumero, "567");
             Riscrivi(&P, P.lbSentenzaApp, P.edSentenzaAppAnno, "2023");
             VaiAlCampo(&P, P.lbUfficioEmissione, P.edUfficioEmissione);
             NelPickerUffici(QStringLiteral("tribunale ordinario di roma"));
             QTest::keyClick(P.edUfficioEmissione, Qt::Key_Space);
             // Typed in lower case, the judge's name is expected as "DOTT. ROSSI" both in the XML
             // and in the model.
             Riscrivi(&P, P.lbGiudice, P.edGiudice, "dott. Rossi");
             // Only the year of the pending case is typed. So the XML gives "/2022" and the model
             // keeps an empty number with the year "2022".
             Riscrivi(&P, P.lbProcPendente, P.edProcPendenteAnno, "2022");
         }),
         {},
         // back from the summary to the degree (resumption and case data not needed),
         // from the degree to the defendant, and on again
         {"TFrmDlNIRRiepilogo", "TFrmDlNIRGradoProcedimento"},
         Percorso({"TFrmDlNIRGradoProcedimento", PaginaParte, "TFrmDlNIRGradoProcedimento",
                   "TFrmDlNIRRiepilogo", "TFrmDlNIRGradoProcedimento", "TFrmDlNIRRiepilogo"}),
         {"<DatiAppello>\n<NumProcPrimoGrado>1234/2021</NumProcPrimoGrado>\n<SentenzaAppellata>567/2023</"
          "SentenzaAppellata>"
          "\n<UfficioDiEmissione>0580910098</UfficioDiEmissione>\n<DenominazGiudice>DOTT. "
          "ROSSI</DenominazGiudice>"
          "\n<EvProcPendente>/2022</EvProcPendente>\n</DatiAppello>"},
         {"<b>SENTENZA APPELLATA: (numero e anno) </b>567/2023", "0580910098 - TRIBUNALE ORDINARIO DI ROMA"},
         [] {
             EXPECT_EQ(gNIRCodGradoAtto, TGradoAtto::Appello);
             EXPECT_EQ(gNIRDatiAppello.Giudice, "DOTT. ROSSI");
             EXPECT_EQ(gNIRDatiAppello.NumProcPendente, "");
             EXPECT_EQ(gNIRDatiAppello.AnnoProcPendente, "2022");
         }},
        {"Opposizione GDP",
         "GDP",
         "1OP",
         false,
         Tasti<G>([](G &P) {
             Riscrivi(&P, P.lbRicorso, P.edRicorsoNumero, "77");
             Riscrivi(&P, P.lbRicorso, P.edRicorsoAnno, "2024");
             Riscrivi(&P, P.lbDecreto, P.edDecretoNumero, "88");
             Riscrivi(&P, P.lbDecreto, P.edDecretoAnno, "2024");
             // The date is typed as eight digits, day, month, year. It is expected as 05/02/2024
             // in the XML and as 20240205 in the model.
             Riscrivi(&P, P.lbDataDecreto, P.edDataDecreto->Editor(), "05022024");
         }),
         {},
         {},
         Percorso({"TFrmDlNIRGradoProcedimento", "TFrmDlNIRRiepilogo"}),
         {"<DatiOppDecIng>\n<NumRicorso>77/2024</NumRicorso>\n<NumDecreto>88/2024</NumDecreto>"
          "\n<DataDecreto>05/02/2024</DataDecreto>\n</DatiOppDecIng>"},
         {"<b>DATA DECRETO </b>05/02/2024"},
         [] { EXPECT_EQ(gNIRDatiOppDecIng.DataDecreto, "20240205"); }},
        {"Merito cautelare",
         "SICC",
         "1PC",
         false,
         Tasti<G>([](G &P) {
             Riscrivi(&P, P.lbNRG, P.edNRGNumero, "9");
             Riscrivi(&P, P.lbNRG, P.edNRGAnno, "2024");
             // As above: 31012024 is expected as 31/01/2024 in the XML and 20240131 in the model.
             Riscrivi(&P, P.lbDataProvvedimento, P.edDataProvvedimento->Editor(), "31012024");
         }),
         {},
         {},
         Percorso({"TFrmDlNIRGradoProcedimento", "TFrmDlNIRRiepilogo"}),
         {"<DatiRiasProcCaut>\n<Numero>9/2024</Numero>\n<DataProvvedimento>31/01/2024</DataProvvedimento>"
          "\n</DatiRiasProcCaut>"},
         {"<b>DATA PROVVEDIMENTO </b>31/01/2024"},
         [] {
             EXPECT_EQ(gNIRDatiRiasProcCaut.Numero, "9");
             EXPECT_EQ(gNIRDatiRiasProcCaut.DataProvvedimento, "20240131");
         }},
        {"Riassunzione SICC",
         "SICC",
         "1OR",
         true,
         {},
         Tasti<R>([](R &P) {
             // The fields are typed judgment first. The expected XML still lists office, petition,
             // first degree and then judgment.
             Riscrivi(&P, P.lbSentCass, P.edSentCassNumero, "12");
             Riscrivi(&P, P.lbSentCass, P.edSentCassAnno, "2023");
             Riscrivi(&P, P.lbRG1G, P.edRG1GNumero, "11");
             Riscrivi(&P, P.lbRG1G, P.edRG1GAnno, "2018");
             Riscrivi(&P, P.lbNRGRicorso, P.edNRGRicorsoNumero, "10");
             Riscrivi(&P, P.lbNRGRicorso, P.edNRGRicorsoAnno, "2020");
             VaiAlCampo(&P, P.lbUfficioCausaCassata, P.edUfficioCausaCassata);
             NelPickerUffici(QStringLiteral("corte d'appello di roma"));
             QTest::keyClick(P.edUfficioCausaCassata, Qt::Key_Space);
         }),
         // the degree page was not needed: back from the resumption to the defendant
         {"TFrmDlNIRDatiRiassunzione"},
         Percorso(
             {"TFrmDlNIRDatiRiassunzione", PaginaParte, "TFrmDlNIRDatiRiassunzione", "TFrmDlNIRRiepilogo"}),
         {"<DatiRiaSenCas>\n<UfficioCausaCassata>0580910065</UfficioCausaCassata>\n<NumRicorso>10/2020</"
          "NumRicorso>"
          "\n<NumPrimoGrado>11/2018</NumPrimoGrado>\n<NumSentenza>12/2023</NumSentenza>\n</DatiRiaSenCas>"},
         {"<b>N. SENTENZA CASSATA </b>12/2023", "0580910065 - CORTE D&#39;APPELLO DI ROMA"},
         [] {
             EXPECT_TRUE(gNIRRiassunzioneSentCass);
             EXPECT_EQ(gNIRDatiRiaSenCas.CodUfficioCausaCassata, CodCorteAppelloRoma);
             EXPECT_EQ(gNIRDatiRiaSenCas.NumSentenza, "12");
         }},
        {"Riassunzione GDP",
         "GDP",
         "1OR",
         true,
         {},
         Tasti<R>([](R &P) {
             // In this case "Indietro" is pressed only on the summary, so the resumption page
             // shows twice and is filled once.
             Riscrivi(&P, P.lbNRGRiassGDP, P.edNRGRiassNumeroGDP, "321");
             Riscrivi(&P, P.lbNRGRiassGDP, P.edNRGRiassAnnoGDP, "2023");
             VaiAlCampo(&P, P.lbUfficioProvenienzaGDP, P.edUfficioProvenienzaGDP);
             NelPickerUffici(QStringLiteral("giudice di pace di milano"));
             QTest::keyClick(P.edUfficioProvenienzaGDP, Qt::Key_Space);
         }),
         {"TFrmDlNIRRiepilogo"},
         Percorso({"TFrmDlNIRDatiRiassunzione", "TFrmDlNIRRiepilogo", "TFrmDlNIRDatiRiassunzione",
                   "TFrmDlNIRRiepilogo"}),
         {"<DatiRiassunzioneCassazione>\n<UfficioProvenienza>0151460152</UfficioProvenienza>"
          "\n<NumRiassunzione>321/2023</NumRiassunzione>\n</DatiRiassunzioneCassazione>"},
         {"<b>N. RG. FASCICOLO DA RIASSUMERE </b>321/2023", "0151460152 - GIUDICE DI PACE DI MILANO"},
         [] {
             EXPECT_EQ(gNIRDatiRiassunzioneGDP.CodUfficioProvenienza, CodGdpMilano);
             EXPECT_EQ(gNIRDatiRiassunzioneGDP.AnnoRiassunzione, "2023");
         }},
    };
    for (const TCaso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        // Printouts, outcomes, messages and the list of pages shown are cleared, so each case is
        // checked only on its own run.
        Stampate.clear();
        Esiti.clear();
        Utente.Pulisci();
        Utente.PagineMostrate.clear();
        const QString Nome = QString::fromLatin1(C.Nome);
        // The saved note is expected here, under the name typed on the summary.
        const QString Base = PrivatePath + QStringLiteral("Note/") + Nome;

        // the new note
        Esegui(C, QString(), QByteArray(), Casa.Percorso(Nome + QStringLiteral("-nuova")));
        // A new note must go through without a single message to the user.
        EXPECT_EQ(Utente.Testi(), QStringList());
        EXPECT_EQ(Utente.PagineMostrate, C.Pagine);
        ASSERT_EQ(Esiti.size(), 1);
        ASSERT_TRUE(Esiti[0].Completata);
        const QByteArray Salvato = LeggiFile(Base + QStringLiteral(".xml"));
        ASSERT_FALSE(Salvato.isEmpty());
        // The file on disk must be byte for byte the XML the print reported.
        EXPECT_EQ(Salvato, Esiti[0].TestoXML);
        for (const QString &F : C.NelXml)
            EXPECT_TRUE(Salvato.contains(F.toLatin1())) << F.toStdString() << "\n" << Salvato.toStdString();
        const QString Stampa = QString::fromLatin1(LeggiFile(Esiti[0].Cartella + NomePaginaHTML));
        for (const QString &F : C.NellaStampa)
            EXPECT_TRUE(Stampa.contains(F)) << F.toStdString() << "\n" << Stampa.toStdString();
        // Decoding the printed barcodes must give back the saved bytes exactly.
        EXPECT_EQ(LettoDaiBarcode(Esiti[0]), Salvato);

        // read back: the model holds what was typed, the pages' records as printed
        PulisciNIR();
        const TRiaperturaNIR R = RiapriNotaNIR(Base, Salvato);
        ASSERT_TRUE(R.Letto);
        AdottaNotaRiaperta(R);
        // When a note has no degree data or no resumption data, both sides fall back to an empty
        // record. For example, the Appello note is compared with an empty resumption record.
        EXPECT_EQ(Descrivi(RecordGradoProcedimentoDaModello()),
                  Descrivi(Stampate[0].GradoProcedimento.value_or(TRecordGradoProcedimento())));
        EXPECT_EQ(Descrivi(RecordDatiRiassunzioneDaModello()),
                  Descrivi(Stampate[0].DatiRiassunzione.value_or(TRecordDatiRiassunzione())));
        C.Controlla();
        PulisciNIR();

        // the reprint
        const QString Ristampa = Casa.Percorso(Nome + QStringLiteral("-ristampa"));
        // The reprint goes into its own folder. The note file written there must match the saved
        // bytes.
        RistampaNota(Base + QStringLiteral(".xml"), Ristampa);
        EXPECT_EQ(LeggiFile(Ristampa + u'/' + Nome + QStringLiteral(".xml")), Salvato);

        // reopened and walked through unchanged: saved back the same
        Esiti.clear();
        Utente.PagineMostrate.clear();
        // The copy clears IndietroDa, so the reopened walk goes straight through. Its only message
        // is the question about replacing the saved note.
        TCaso Invariata = C;
        Invariata.IndietroDa.clear();
        Esegui(Invariata, Base, Salvato, Casa.Percorso(Nome + QStringLiteral("-riaperta")));
        EXPECT_EQ(Utente.Testi(), QStringList{TInterazioneTest::DomandaSostituzione(Nome)});
        ASSERT_EQ(Esiti.size(), 1);
        // Walking through without changes must save the file back identical.
        EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")), Salvato);
    }
}

}   // namespace
