// A new note for every kind of case-specific data the subject list can select,
// through the wizard driver with the real case-specific and summary pages (the
// other pages are stand-ins that commit what the note needs), the lists of the
// press, sanction-record and art. 615 panels filled through their dialogs: every
// barcode decodes to the saved XML, the saved XML read back gives the model that
// was typed, and the note reopened and walked through
// unchanged, or reprinted, gives the same XML.
#include "SupportoSpecifici.h"

#include "tests/pages/gdp/SupportoGdp.h"
#include "tests/support/LettoreBarcode.h"
#include "tests/dialogs/wizard/PagineSostitute.h"
#include "Ctrls/KoEdit.h"
#include "Src/model/NIRLettura.h"
#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/pages/specifici/PannelloPeriodici.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"

#include "tests/support/StampaDiProva.h"

#include <QDir>
#include <QFile>

namespace {

// What the real act and subject pages commit that the stand-ins do not: for a new
// note the subject picked by its code, for a reopened one both pages confirmed as
// they open (as the reprint does).
void DopoConfermaNuova(TStatoWiz S)
{
    if (S == swEstremiAtto) ConfermaAttoIntroduttivoInvariato();
    if (S != swOggetto) return;
    // The subject list has to be loaded for the register in gNIRSistema before it can be searched.
    // The file is oggetti.txt under ExePath.
    RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    // A linear scan in list order. If no entry matches, no subject is chosen and the function
    // simply ends.
    for (int I = 0; I < GlobOggMin.size(); ++I) {
        QString Ruolo, Materia, Oggetto;
        // ParseCodOggMT splits each entry's CodOggMT into role, matter and subject. Only the
        // subject part is compared with the code.
        ParseCodOggMT(GlobOggMin[I].CodOggMT, Ruolo, Materia, Oggetto);
        if (Oggetto == gNIRCodOggetto) {
            // The match is chosen by its index with an empty second argument. The return stops the
            // scan at the first match, so a later duplicate code is never chosen.
            ScegliOggetto(I, QString());
            return;
        }
    }
}

// A reopened note already carries its subject in the XML. So at the subject step the list is only
// reloaded and the subject is confirmed unchanged, and nothing is picked by code.
void DopoConfermaRiaperta(TStatoWiz S)
{
    if (S == swEstremiAtto) ConfermaAttoIntroduttivoInvariato();
    if (S == swOggetto) {
        RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
        ConfermaOggettoInvariato();
    }
}

// One row of the case table. Nome names the trace. Sistema is typed on the register page and set
// again before the read-back. Codice is both the subject code and the name the note is saved
// under.
struct CasoNota {
    const char *Nome;
    const char *Sistema, *Codice;
    const char *Stampato;                         // a line of the printed section
    QList<QPair<TCampoPagina, QString>> Valori;   // typed on the case-specific page
    std::function<void()> Verifica;               // the model read back from the saved XML
    // Left empty for every case whose panel has no list. The script calls it only when it is set.
    std::function<void(TPagina &)> Liste = {};    // a panel's lists filled through the page's dialogs
    bool ExArt615 = false;                        // the act opposes an enforcement (art. 615)
};

class NotaSpecifici : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.Valida());
        Utente.SostituisceLeNoteSalvate();   // reopened notes are printed over their files
    }
    void TearDown() override
    {
        TPaginaSostituta::DopoConferma = nullptr;
        PulisciNIR();
        EXPECT_EQ(TPaginaSostituta::Vive, 0);
    }

    // One run of the wizard; answers what its print step gave.
    TEsitoStampa Esegui(const QString &NoteBase, const QByteArray &Xml, const QString &Stampa)
    {
        TCorsaWizard Corsa;
        Corsa.Pagine = PagineDiProva({swDatiSpecificiCausa, swRiepilogo});
        // The options are built on demand. The print goes into a folder of the test home named by
        // Stampa, and no browser is opened.
        Corsa.Opzioni = [&] {
            TOpzioniStampa S;
            S.ApriBrowser = false;
            S.CartellaStampa = Casa.Percorso(Stampa);
            return S;
        };
        TEsitoStampa Esito;
        // EseguiWizard yields one result per print. Each must be complete, and the last one is
        // returned. If there is no print at all, a default-built TEsitoStampa is returned.
        for (const TStampaWizard &S : EseguiWizard(Corsa, NoteBase, Xml)) {
            Esito = S.Esito;
            // On failure, every text the user was shown is printed, joined by '|'.
            EXPECT_TRUE(Esito.Completata) << Utente.Testi().join(u'|').toStdString();
        }
        return Esito;
    }

    TInterazioneTest Utente;
    TCasaDiProva Casa;
};

// Types V in the value box of a stand-in and goes on.
void Avanti(QDialog *D, const QString &V = {})
{
    if (auto *P = qobject_cast<TPaginaSostituta *>(D); P && !V.isEmpty()) {
        P->edValore->setFocus();
        QTest::keyClicks(P->edValore, V);
    }
    QTest::keyClick(D, Qt::Key_Return);
}

TEST_F(NotaSpecifici, EveryKindANewNoteSavedReadBackReopenedAndReprintedAlike)
{
    const CasoNota Casi[] = {
        {"related case",
         "SICC",
         "010003",
         "N. R. G.</b>&nbsp;123/2024",
         {{C<"edNRGNumero">, "123"}, {C<"edNRGAnno">, "2024"}},
         [] {
             EXPECT_EQ(gNIRDatiSpecCausa0.Numero, "123");
             EXPECT_EQ(gNIRDatiSpecCausa0.Anno, "2024");
         }},
        {"eviction",
         "SICC",
         "030011",
         "PROVINCIA</b>&nbsp;RM",
         {{C<"edDataSfratto">, "03022025"}, {C<"edProvincia">, "rm"}, {C<"edPresenteInCapoluogo">, " "}},
         [] {
             // The date is typed as day, month, year (03022025) and read back from the XML as
             // year, month, day (20250203).
             EXPECT_EQ(gNIRDatiSpecCausa1.DataSfratto, "20250203");
             // Text typed in lower case is read back in upper case, as with "rm" becoming "RM".
             EXPECT_EQ(gNIRDatiSpecCausa1.Provincia, "RM");
             EXPECT_TRUE(gNIRDatiSpecCausa1.PresenteInCapoluogo);
         }},
        {"divorce",
         "SICC",
         "111022",
         "TIPO DIVORZIO</b>&nbsp;Cessazione effetti civili",
         {{C<"edMatrimDataCelebra">, "10062000"},
          {C<"edTipoDivorzio">, "C"},
          {C<"edMatrimParte1">, "rossi mario"},
          {C<"edMatrimAnnoReg">, "2000"}},
         [] {
             EXPECT_EQ(gNIRDatiSpecCausa2.TipoDivorzio, 1);
             EXPECT_EQ(gNIRDatiSpecCausa2.DataCelebrazione, "20000610");
             EXPECT_EQ(gNIRDatiSpecCausa2.Parte1, "ROSSI MARIO");
             EXPECT_EQ(gNIRDatiSpecCausa2.AnnoRegistrazione, "2000");
         }},
        {"injunction",
         "SICC",
         "010001",
         "TIPO DECRETO</b>&nbsp;Oneri Condominali",
         {{C<"edValoreRichiesto_PN3">, "2500"},
          {C<"edTipoValoreRichiesto_PN3">, "O"},
          {C<"rgTipoDecreto_PN3">, "1"}},
         [] {
             // The value "1" for a radio group means one Right key after the group's accelerator;
             // it is not typed text.
             EXPECT_EQ(gNIRDatiSpecCausa3_8.TipoDecreto, "D");
             EXPECT_EQ(gNIRDatiSpecCausa3_8.TipoEsecutivita, TEsecutivita::NonEsecutivo);
             EXPECT_EQ(gNIRDatiSpecCausa3_8.ValoreRichiesto, Currency::FromInt(2500));
         }},
        {"adoption of an adult",
         "SIVG",
         "411620",
         "COGNOME PRIMA ADOZIONE</b>&nbsp;ROSSI",
         {{C<"edAdozioneCognomePrima">, "rossi"},
          {C<"edAdozioneNomePrima">, "ugo"},
          {C<"edAdozioneLocNascita">, "roma"},
          {C<"edAdozioneDataNascita">, "01011970"}},
         [] {
             EXPECT_EQ(gNIRDatiSpecCausa5.CognomeADprima, "ROSSI");
             EXPECT_EQ(gNIRDatiSpecCausa5.DataNascita, "19700101");
         }},
        {"succession",
         "SIVG",
         "420300",
         "TIPO TESTAMENTO</b>&nbsp;Pubblico",
         {{C<"edTipoAttoIntro_PN6">, "Dich"},
          {C<"edCognomeDefunto">, "rossi"},
          {C<"edNomeDefunto">, "ugo"},
          {C<"edCodFiscDefunto">, CodFiscDiProva()},
          {C<"edTipoTestamento">, "P"},
          {C<"edQualitaRappr">, "T"}},
         [] {
             // "Dich" is typed into a list, which picks the item starting with those letters.
             EXPECT_EQ(gNIRDatiSpecCausa6.TipoAttoIntroduttivo, "DI");
             EXPECT_EQ(gNIRDatiSpecCausa6.CognomeDeCuis, "ROSSI");
             EXPECT_EQ(gNIRDatiSpecCausa6.CodiceFiscale, CodFiscDiProva());
             EXPECT_EQ(gNIRDatiSpecCausa6.TipoTestamento, "B");
             EXPECT_EQ(gNIRDatiSpecCausa6.ParteCheAgisce, "A");
             EXPECT_EQ(gNIRDatiSpecCausa6.QualitaRappresentanza, "TUT");
         }},
        {"guardianship",
         "SIVG",
         "413010",
         "TIPOLOGIA DEL RAPPRESENTATO</b>&nbsp;Inabilitato",
         {{C<"edTipoRappr_PN7">, "Inabilitat"},
          {C<"edCognomeRappr_PN7">, "neri"},
          {C<"edNomeRappr_PN7">, "eva"}},
         [] {
             EXPECT_EQ(gNIRDatiSpecCausa7.TipoAttoIntroduttivo, "OR");
             EXPECT_EQ(gNIRDatiSpecCausa7.TipologiaRappresentato, "IT");
             EXPECT_EQ(gNIRDatiSpecCausa7.NomeRappresentato, "EVA");
         }},
        {"labour injunction",
         "SIL",
         "210001",
         "VALORE RICHIESTO</b>&nbsp;1.500,00",
         {{C<"edValoreRichiesto_PN8">, "1500"}},
         [] {
             // The labour injunction shares the record of the injunction case,
             // gNIRDatiSpecCausa3_8. Here only the value is typed, yet the decree type and
             // enforceability are still checked.
             EXPECT_EQ(gNIRDatiSpecCausa3_8.TipoDecreto, "A");
             EXPECT_EQ(gNIRDatiSpecCausa3_8.TipoEsecutivita, TEsecutivita::Esecutivo);
             EXPECT_EQ(gNIRDatiSpecCausa3_8.ValoreRichiesto, Currency::FromInt(1500));
         }},
        {"presumed death",
         "SIVG",
         "400220",
         "COGNOME DEL DEFUNTO</b>&nbsp;GIALLI",
         {{C<"edCognomePresDefunto">, "gialli"},
          {C<"edNomePresDefunto">, "lea"},
          {C<"edUltimoIndirizzoPresDefunto">, "via roma 3"}},
         [] {
             EXPECT_EQ(gNIRDatiSpecCausa9.Cognome, "GIALLI");
             EXPECT_EQ(gNIRDatiSpecCausa9.UltimoDomicilio, "VIA ROMA 3");
         }},
        {"support administration",
         "SIVG",
         "413061",
         "COGNOME DEL RAPPRESENTATO</b>&nbsp;BRUNI",
         {{C<"edCognomeRappr_PN10">, "bruni"},
          {C<"edNomeRappr_PN10">, "pio"},
          {C<"edNazionalita_PN10">, "italiana"}},
         [] {
             EXPECT_EQ(gNIRDatiSpecCausa10.Cognome, "BRUNI");
             // "italiana" is typed in lower case, while the model holds "Italiana".
             EXPECT_EQ(gNIRDatiSpecCausa10.Nazionalita, "Italiana");
         }},
        {"seals",
         "GDP",
         "472001",
         "ALFA SRL",
         {{C<"edCognome_PN11">, "alfa srl"}, {C<"edCodFisc_PN11">, "01234567897"}},
         [] {
             EXPECT_EQ(gNIRDatiSpecCausa11.CognomeDenominazione, "ALFA SRL");
             EXPECT_EQ(gNIRDatiSpecCausa11.CodiceFiscale, "01234567897");
         }},
        {"damages",
         "GDP",
         "145009",
         "Lesioni fisiche",
         {{C<"edLesioniPersonali">, " "}},
         [] { EXPECT_TRUE(gNIRDatiSpecCausa13.LesioniPersonali); }},
        {"press registration",
         "SIVG",
         "400000",
         "Diffusione: Rete Internet <BR> Periodicita': Settimanale",
         {{C<"edPeriodTitolo">, "la gazzetta"},
          {C<"edPeriodSede">, "roma"},
          {C<"edPeriodLocPub">, "frosinone"},
          {C<"edPeriodCognomeEditor">, "edizioni srl"},
          {C<"edPeriodCognomeDirResp">, "bianchi"},
          {C<"edPeriodNomeDirResp">, "anna"}},
         [] {
             // Testo flattens the record into strings. The empty fifth string is the editor's
             // first name, which is never typed. The last two strings are the rows added by the
             // dialog, in the order they were entered.
             EXPECT_EQ(Testo(gNIRDatiSpecCausa4),
                       (QStringList{"LA GAZZETTA", "ROMA", "FROSINONE", "EDIZIONI SRL", "", "BIANCHI", "ANNA",
                                    "8 ST Stampa | 7 01 Quotidiano | Tutto l'anno | ",
                                    "4 IN Rete Internet | 9 02 Settimanale |  | "}));
         },
         [](TPagina &P) {
             // Each call adds one periodicity through the panel's dialog. The lists are given the
             // first letters of an item.
             NuovaPeriodicita(&P, QStringLiteral("St"), QStringLiteral("Quot"),
                              QStringLiteral("tutto l'anno"));
             // An empty period leaves that column blank, which shows up as the empty field in the
             // second row.
             NuovaPeriodicita(&P, QStringLiteral("Rete"), QStringLiteral("Set"), QString());
         }},
        {"opposition to a sanction",
         "GDP",
         "180001",
         "09720240012345678",
         {},
         [] {
             // The middle part shared by every row of a sanction record.
             const QString F = QStringLiteral(" | 0 Fermo Amministrativo ex art. 86 DPR 602/73 | ");
             // The rows keep the order of entry, the tax bill included. The record with no date
             // reads back as DataNulla, and the one with no amount reads back as 0.
             EXPECT_EQ(Testo(gNIRDatiSpecCausa12),
                       (QStringList{"PL/77 | 20240105" + F + "5", "A/2 | " + DataNulla + F + "0",
                                    "CART 09720240012345678", "  B/1 | 20240302" + F + "0"}));
         },
         [](TPagina &P) {
             // Number, date (day, month, year) and amount are typed into the record dialog.
             // "pl/77" is read back as "PL/77".
             NuovoVerbale(&P, QStringLiteral("pl/77"), QStringLiteral("05012024"), QStringLiteral("5"));
             NuovoVerbale(&P, QStringLiteral("a/2"), QString(), QString());
             // The number is added through the entry reached with C, and it is listed as a tax
             // bill (CART).
             NuovoNumero(&P, Qt::Key_C, QStringLiteral("09720240012345678"));
             NuovoVerbale(&P, QStringLiteral("b/1"), QStringLiteral("02032024"), QString());
         }},
        {"opposition to an enforcement by tax bills",
         "GDP",
         "140999",
         "11111111111111111",
         {},
         [] {
             // The lower-case x typed in the second number comes back as X.
             EXPECT_EQ(gNIRDatiSpecExArt615.Cartelle,
                       (QStringList{"11111111111111111", "0712024000123456X"}));
         },
         [](TPagina &P) {
             NuovoNumero(&P, Qt::Key_N, QStringLiteral("11111111111111111"));
             NuovoNumero(&P, Qt::Key_N, QStringLiteral("0712024000123456x"));
         },
         true},
    };
    for (const CasoNota &K : Casi) {
        SCOPED_TRACE(K.Nome);
        const QString Nome = QString::fromLatin1(K.Codice);
        const QString Base = PrivatePath + QStringLiteral("Note/") + Nome;
        // The scripts left by the previous case's reopened run are dropped before this case's
        // scripts are set.
        Utente.Pulisci();
        Utente.CopioniPagine.clear();
        // Scripts are keyed by the dialog's class name. The lambdas capture K and Nome by
        // reference, which holds because Esegui returns within this iteration.
        Utente.CopioniPagine[QStringLiteral("TFrmDlNIRSelezioneSistema")] = [&](QDialog *D) {
            Avanti(D, QString::fromLatin1(K.Sistema));
        };
        Utente.CopioniPagine[QStringLiteral("TFrmDlNIREstremiAttoIntroduttivo")] = [](QDialog *D) {
            Avanti(D, QStringLiteral("1OR"));
        };
        Utente.CopioniPagine[QStringLiteral("TFrmDlNIROggetto")] = [&](QDialog *D) { Avanti(D, Nome); };
        // Set by the script, this proves the real case-specific page was actually shown.
        bool Mostrata = false;
        Utente.CopioniPagine[QStringLiteral("TFrmDlNIRDatiSpecificiCausa")] = [&](QDialog *D) {
            Mostrata = true;
            // The key guarantees that this dialog is the case-specific page.
            auto &P = *static_cast<TPagina *>(D);
            CompilaSpecifici(P, K.Valori);
            if (K.Liste) K.Liste(P);
            Premi(&P, Qt::Key_A);
        };
        Utente.CopioniPagine[QStringLiteral("TFrmDlNIRRiepilogo")] = [&](QDialog *D) {
            auto *R = static_cast<TFrmDlNIRRiepilogo *>(D);
            // Typing the code as the save description is what makes the note land on Base.xml.
            QTest::keyClicks(R->edDesSave, Nome);
            QTest::keyClick(D, Qt::Key_Return);
        };
        // Any dialog without a script of its own is simply confirmed.
        Utente.CopioneGenerico = [](QDialog *D) { Avanti(D); };
        TPaginaSostituta::DopoConferma = [&](TStatoWiz S) {
            // The flag is set at the act step, ahead of the common hook. A case without the flag
            // resets it to false.
            if (S == swEstremiAtto) gNIRExArt615 = K.ExArt615;
            DopoConfermaNuova(S);
        };
        // An empty base and an empty XML start a new note. Its print goes into "nuova-" followed
        // by the code.
        const TEsitoStampa Esito = Esegui(QString(), QByteArray(), QStringLiteral("nuova-") + Nome);
        EXPECT_TRUE(Mostrata);
        const QByteArray Salvata = LeggiFile(Base + QStringLiteral(".xml"));
        // An empty file means the note was not saved. The remaining checks of the case would then
        // be meaningless, so the test stops here.
        ASSERT_FALSE(Salvata.isEmpty()) << Utente.Testi().join(u'|').toStdString();
        // the barcodes carry the saved note, read by a decoder we did not write
        EXPECT_EQ(LettoDaiBarcode(Esito), Salvata);
        // the printed note shows the section
        const QString Html = QString::fromUtf8(LeggiFile(Esito.Cartella + QStringLiteral("DAZAVUZI.html")));
        // Stampato is a fragment of the HTML, tags and &nbsp; included, and it is matched
        // literally.
        EXPECT_TRUE(Html.contains(QString::fromUtf8(K.Stampato))) << K.Stampato;

        // read back
        PulisciNIR();
        // PulisciNIR cleared the register, so it is set back to the case's register before the
        // saved XML is parsed.
        gNIRSistema = QString::fromLatin1(K.Sistema);
        ASSERT_TRUE(ParseXMLNIR(Salvata));
        K.Verifica();

        // reopened and walked through unchanged: the same note saved again
        Utente.Pulisci();
        // The reopened run has no per-page scripts, so nothing is typed and every page is only
        // confirmed.
        Utente.CopioniPagine.clear();
        Utente.CopioneGenerico = [](QDialog *D) { Avanti(D); };
        // The reopen hook neither sets the art. 615 flag nor picks a subject, so both must come
        // from the XML.
        TPaginaSostituta::DopoConferma = DopoConfermaRiaperta;
        // The outcome is discarded, but Esegui still expects every print to be complete.
        Esegui(Base, Salvata, QStringLiteral("riaperta-") + Nome);
        // Comparing as std::string makes a mismatch print both texts.
        EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")).toStdString(), Salvata.toStdString());

        // and the reprint gives it too
        const QString Uscita = Casa.Percorso(QStringLiteral("ristampa-") + Nome);
        // The reprint writes Nome.xml inside the Uscita folder, which is the file compared below.
        RistampaNota(Base + QStringLiteral(".xml"), Uscita);
        EXPECT_EQ(LeggiFile(Uscita + u'/' + Nome + QStringLiteral(".xml")).toStdString(),
                  Salvata.toStdString());
    }
}

}   // namespace
