// Insolvency notes from the register page to the print, through the real wizard
// and the real insolvency and summary pages (the register and lawyers pages are
// the wizard tests' stand-ins): the pages of each opening in order, "Indietro"
// over them, the saved note, the printed sections and the barcodes read back by
// a decoder we did not write; then the note reopened and walked through
// unchanged, and reprinted without windows, gives the same note.
#include "SupportoConcorsuali.h"
#include "tests/support/CodiciProva.h"

#include "tests/support/LettoreBarcode.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/StampaDiProva.h"
#include "tests/dialogs/wizard/PagineSostitute.h"
#include "Src/dialogs/WizardNIR.h"
#include "Src/model/FileNota.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/output/RistampaNota.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <pugixml.hpp>

namespace {

enum class TTasto { Avanti, Indietro };

std::string Elenco(const QStringList &L) { return L.join(QStringLiteral(", ")).toStdString(); }

// The debtor of a note, as typed.
struct TDebitoreDigitato {
    const char *Tipo;      // typed in the kind list; empty keeps "Ditta individuale"
    const char *Ragione;   // typed in the legal-form list; empty leaves it
    QString Denominazione, Cognome, Nome, CodFisc, PartitaIVA;
};

struct CasoAPC {
    const char *Nome;
    const char *AperturaNelModello;   // an opening the model holds before the proceedings page
    int PassiParte;                   // arrow keys on the petitioning party from "Creditore"
    bool Euro;                        // the court fee paid, 518 euro
    TDebitoreDigitato Debitore;
    QList<TTasto> Tasti;     // keys pressed on the pages shown, in order; then "Avanti"
    QStringList Pagine;      // the pages shown, in order
    QStringList Percorso;    // the pages of the opening, straight through
    QStringList Frammenti;   // in the printed note
    QStringList Assenti;     // not in it
    QString Xml;             // the saved note
};

class PercorsiAPC : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.Valida());
        ScriviImmaginiCheckBox(Casa.Radice());
        Utente.CopioneGenerico = [this](QDialog *D) { Guida(D); };
        Utente.SostituisceLeNoteSalvate();   // reopened notes are printed over their files
        TPaginaSostituta::DopoConferma = [this](TStatoWiz S) {
            if (S != swSelezioneSistema || Riaperta) return;
            TDatiAvvocato A;
            A.Cognome = QStringLiteral("BIANCHI");
            A.Nome = QStringLiteral("LUIGI");
            A.TesseraNumero = QStringLiteral("1234");
            A.CodiceFiscale = CodFiscDiProva(QStringLiteral("BNCLGU70A01F205"));
            A.Recapito = {QStringLiteral("VIA DANTE 2"), QStringLiteral("20121"), QStringLiteral("MILANO"),
                          QStringLiteral("MI")};
            gNIRArAvvocati = {A};
            gNIRTipoApertura = Cod<TTipoApertura>(Caso->AperturaNelModello);
        };
    }
    void TearDown() override
    {
        TPaginaSostituta::DopoConferma = nullptr;
        PulisciNIR();
        EXPECT_EQ(TPaginaSostituta::Vive, 0);
    }

    void Premi(QDialog *D, TTasto T)
    {
        // The summary's forward button is "S&tampa": Enter, its default button.
        if (T == TTasto::Avanti && qobject_cast<TFrmDlNIRRiepilogo *>(D)) {
            QTest::keyClick(D, Qt::Key_Return);
            (void)QTest::qWaitFor([D] { return !D->isVisible(); }, 2000);
            return;
        }
        PremiAcceleratore(D, T == TTasto::Avanti ? Qt::Key_A : Qt::Key_I);
    }

    void CompilaConcorsuali(TFrmDlNIRDatiConcorsuali *P)
    {
        if (!P->rgParteIstante->isEnabled()) {
            ParteBloccata = true;
            return;
        }
        ScegliVoce(P, Qt::Key_P, Caso->PassiParte);
        Vai(P, P->lbValoreDebito);
        Scrivi(QStringLiteral("12345") + KoSeparatoreDecimale() + QStringLiteral("67"));
        if (Caso->Euro) {
            ScegliVoce(P, Qt::Key_C, +1);
            Vai(P, P->lbImportoContribUni);
            Scrivi(QStringLiteral("518"));
        }
    }

    void CompilaDebitore(TFrmDlNIRDatiDebitoreAPC *P)
    {
        if (!P->edDenominazione->TVal().isEmpty()) return;
        const TDebitoreDigitato &D = Caso->Debitore;
        if (*D.Tipo) {
            Vai(P, P->lbTipoImpresa);
            Scrivi(QString::fromUtf8(D.Tipo));
        }
        if (*D.Ragione) {
            Vai(P, P->lbRagioneSociale);
            Scrivi(QString::fromUtf8(D.Ragione));
        }
        Riempi(*P, {{P->lbDenominazione, D.Denominazione}, {P->lbCodFisc, D.CodFisc}});
        for (const auto &[L, V] : QList<QPair<TKoLabel *, QString>>{
                 {P->lbCognome, D.Cognome}, {P->lbNome, D.Nome}, {P->lbPartitaIVA, D.PartitaIVA}}) {
            if (V.isEmpty()) continue;
            Vai(P, L);
            Scrivi(V);
        }
    }

    void CompilaCreditore(TFrmDlNIRDatiCreditoreAPC *P)
    {
        if (!P->edCognome->TVal().isEmpty()) return;
        Vai(P, P->lbCategoria);
        Scrivi(QStringLiteral("Lavoratore"));
        QTest::qWait(500);
        Vai(P, P->lbSottoCategoria);
        Scrivi(QStringLiteral("Imp"));
        Riempi(*P,
               {{P->lbCognome, QStringLiteral("d'amico")},
                {P->lbNome, QStringLiteral("anna")},
                {P->lbDataNascita, QStringLiteral("01011980")},
                {P->lbLocNascita, QStringLiteral("napoli")},
                {P->lbIndirizzo, QStringLiteral("via roma 1")},
                {P->lbComune, QStringLiteral("napoli")},
                {P->lbProvincia, QStringLiteral("na")},
                {P->lbCodFisc, CodFiscDiProva(QStringLiteral("DMCNNA80A41F839"))}});
    }

    void Guida(QDialog *D)
    {
        const TTasto T = Tasti.isEmpty() ? TTasto::Avanti : Tasti.takeFirst();
        if (T == TTasto::Avanti && !Riaperta) {
            if (auto *S = qobject_cast<TPaginaSostituta *>(D)) {
                if (S->Stato == swSelezioneSistema && S->edValore->TVal().isEmpty()) {
                    S->edValore->setFocus();
                    Scrivi(QStringLiteral("APC"));
                }
            } else if (auto *P = qobject_cast<TFrmDlNIRDatiConcorsuali *>(D)) {
                CompilaConcorsuali(P);
            } else if (auto *P = qobject_cast<TFrmDlNIRDatiDebitoreAPC *>(D)) {
                CompilaDebitore(P);
            } else if (auto *P = qobject_cast<TFrmDlNIRDatiCreditoreAPC *>(D)) {
                CompilaCreditore(P);
            } else if (auto *P = qobject_cast<TFrmDlNIRDatiAvvocato *>(D)) {
                // The lawyer of the note is there; a second one is typed.
                if (gNIRArAvvocati.size() == 1) DigitaAvvocato(*P, SecondoAvvocato());
            } else if (auto *R = qobject_cast<TFrmDlNIRRiepilogo *>(D)) {
                if (R->edDesSave->isEnabled() && R->edDesSave->TVal().isEmpty()) ScriviNomeNota(R, NomeNota);
            }
        }
        Premi(D, T);
    }

    TInterazioneTest Utente;
    TCasaDiProva Casa;
    const CasoAPC *Caso = nullptr;
    QList<TTasto> Tasti;
    QString NomeNota;
    bool ParteBloccata = false;
    bool Riaperta = false;   // a reopened note, walked through unchanged
};

// The lawyers of every note, last in it: the second without an address.
const QString GruppoAvvocati = QString::fromLatin1(R"(<subDocuments class="avvocati">
<document class="avvocati" docid="1">
<property name="cognome" type="string">BIANCHI</property>
<property name="nome" type="string">LUIGI</property>
<property name="numerotessera" type="string">1234</property>
<property name="codicefiscale" type="string">BNCLGU70A01F205B</property>
<subDocuments class="indirizzi">
<document class="indirizzi" docid="1">
<property name="indirizzo" type="string">VIA DANTE 2</property>
<property name="cap" type="string">20121</property>
<property name="city" type="string">MILANO</property>
<property name="provincia" type="string">MI</property>
</document>
</subDocuments>
</document>
<document class="avvocati" docid="2">
<property name="cognome" type="string">VERDI</property>
<property name="nome" type="string">ANNA</property>
<property name="numerotessera" type="string"/>
<property name="codicefiscale" type="string">%1</property>
</document>
</subDocuments>
</document>
)")
                                   .arg(SecondoAvvocato().CodiceFiscale);

TEST_F(PercorsiAPC, EachOpeningFromTheRegisterToThePrintedNote)
{
    const QString CF = CodFiscDiProva();
    const CasoAPC Casi[] = {
        {"0000",
         "",
         0,
         true,
         {"Societar", "Fondazione", QStringLiteral("CAFFÈ <ROMA> & C."), "", "", PartitaIvaDiProva,
          PartitaIvaDiProva},
         // 22 24 7 23, back to 7, 24, 22 (the party locked), then on to the summary
         {TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Indietro, TTasto::Indietro,
          TTasto::Indietro},
         {"TFrmDlNIRSelezioneSistema", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiCreditoreAPC",
          "TFrmDlNIRDatiAvvocato", "TFrmDlNIRDatiDebitoreAPC", "TFrmDlNIRDatiAvvocato",
          "TFrmDlNIRDatiCreditoreAPC", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiCreditoreAPC",
          "TFrmDlNIRDatiAvvocato", "TFrmDlNIRDatiDebitoreAPC", "TFrmDlNIRRiepilogo"},
         {"TFrmDlNIRSelezioneSistema", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiCreditoreAPC",
          "TFrmDlNIRDatiAvvocato", "TFrmDlNIRDatiDebitoreAPC", "TFrmDlNIRRiepilogo"},
         {"<IMG src='ckd.gif' alt='[X] Creditore'><I>Creditore</I>",
          "<IMG src='unckd.gif' alt='[ ] Debitore'><I>Debitore</I>",
          "<b>PROMOSSA DA:</b></font></td></tr><tr><td colspan=4><FONT face=Arial size=2>ANNA D&#39;AMICO - "
          "Lavoratore dipendente - Impiegato</font></td></tr><tr><td colspan=4><FONT face=Arial "
          "size=2>Codice "
          "fiscale/Partita IVA : DMCNNA80A41F839Z</font></td></tr>",
          "<b>CONTRO</b></font></td></tr><tr><td colspan=4><FONT face=Arial size=2>CAFF&#200; &lt;ROMA&gt; "
          "&amp; C. "
          "- Fondazione impresa</font></td></tr><tr><td colspan=4><FONT face=Arial size=2>Codice fiscale :  "
          "01234567897</font></td></tr>",
          "<b>Contributo unificato:</b></font></td><td><FONT face=Arial size=2> Euro 518,00</font></td></tr>",
          "<b>Valore della controversia:</b></font></td><td><FONT face=Arial size=2>Euro "
          "12.345,67</font></td></tr>"},
         {},
         QString::fromUtf8(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<document class="params">
<property name="manuale" type="boolean">false</property>
<property name="valore" type="float">12345.67</property>
<property name="tipoapertura" type="string">0000</property>
<property name="tipoiscrizione" type="string">PREF</property>
<property name="esente" type="boolean">false</property>
<property name="importocf" type="float">518.00</property>
<subDocuments class="parti">
<document class="parti" docid="0">
<property name="cognome" type="string">D'AMICO</property>
<property name="nome" type="string">ANNA</property>
<property name="luogonascita" type="string">NAPOLI</property>
<property name="datanascita" type="date">01/01/1980</property>
<property name="indirizzo" type="string">VIA ROMA 1</property>
<property name="city" type="string">NAPOLI</property>
<property name="provincia" type="string">NA</property>
<property name="codicefiscale" type="string">DMCNNA80A41F839Z</property>
<property name="idtipocred" type="string">32</property>
<subDocuments class="linkavvocati">
<document class="linkavvocati" docid="1">
<property name="refavvocato" type="string">1</property>
<property name="refindirizzo" type="string">1</property>
<property name="domiciliato" type="boolean">false</property>
</document>
<document class="linkavvocati" docid="2">
<property name="refavvocato" type="string">2</property>
<property name="refindirizzo" type="string"/>
<property name="domiciliato" type="boolean">false</property>
</document>
</subDocuments>
</document>
</subDocuments>
<subDocuments class="debitore">
<document class="debitore" docid="1">
<property name="formasocietaria" type="string">FI</property>
<property name="formasocietariadesc" type="string">Fondazione impresa</property>
<property name="ragionesociale" type="string">CAFFÈ &lt;ROMA&gt; &amp; C.</property>
<property name="codicefiscaledeb" type="string">01234567897</property>
<property name="partitaiva" type="string">01234567897</property>
</document>
</subDocuments>
)") + GruppoAvvocati},
        {"0002",
         "",
         -1,
         false,
         {"", "", QStringLiteral("BAR SPORT"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), CF, ""},
         // 22 23 7 25, back to 7, 23, on to the summary again
         {TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Indietro, TTasto::Indietro},
         {"TFrmDlNIRSelezioneSistema", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiDebitoreAPC",
          "TFrmDlNIRDatiAvvocato", "TFrmDlNIRRiepilogo", "TFrmDlNIRDatiAvvocato", "TFrmDlNIRDatiDebitoreAPC",
          "TFrmDlNIRDatiAvvocato", "TFrmDlNIRRiepilogo"},
         {"TFrmDlNIRSelezioneSistema", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiDebitoreAPC",
          "TFrmDlNIRDatiAvvocato", "TFrmDlNIRRiepilogo"},
         {"<IMG src='unckd.gif' alt='[ ] Creditore'><I>Creditore</I>",
          "<IMG src='ckd.gif' alt='[X] Debitore'><I>Debitore</I>",
          "<b>PROMOSSA DA:</b></font></td></tr><tr><td colspan=4><FONT face=Arial size=2>BAR SPORT - Tipo "
          "Impresa: "
          "Ditta individuale</font></td></tr><tr><td colspan=4><FONT face=Arial size=2>Codice fiscale :  "
          "RSSMRA80A01H501U</font></td></tr><tr><td colspan=4><FONT face=Arial size=2><b>CON: </b>BIANCHI "
          "LUIGI",
          "<b>Contributo unificato: </b></font></td><td colspan=2><IMG src='ckd.gif' alt='[X] "
          "Esente'><I>Esente</I></TD></tr>",
          "<b>Valore della controversia:</b></font></td><td><FONT face=Arial size=2>Euro "
          "12.345,67</font></td></tr>"},
         {"CONTRO"},
         QString::fromUtf8(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<document class="params">
<property name="manuale" type="boolean">false</property>
<property name="valore" type="float">12345.67</property>
<property name="tipoapertura" type="string">0002</property>
<property name="tipoiscrizione" type="string">PREF</property>
<property name="esente" type="boolean">true</property>
<property name="importocf" type="float"/>
<subDocuments class="debitore">
<document class="debitore" docid="0">
<property name="formasocietaria" type="string">DI</property>
<property name="formasocietariadesc" type="string">Ditta individuale</property>
<property name="nome" type="string">MARIO</property>
<property name="cognome" type="string">ROSSI</property>
<property name="ragionesociale" type="string">BAR SPORT</property>
<property name="codicefiscaledeb" type="string">RSSMRA80A01H501U</property>
<property name="partitaiva" type="string"/>
<subDocuments class="linkavvocatideb">
<document class="linkavvocatideb" docid="1">
<property name="refavvocato" type="string">1</property>
<property name="refindirizzo" type="string">1</property>
<property name="domiciliato" type="boolean">false</property>
</document>
<document class="linkavvocati" docid="2">
<property name="refavvocato" type="string">2</property>
<property name="refindirizzo" type="string"/>
<property name="domiciliato" type="boolean">false</property>
</document>
</subDocuments>
</document>
</subDocuments>
)") + GruppoAvvocati},
        {"0001",
         "0001",
         0,
         false,
         {"Societa'", "", QStringLiteral("F.LLI VERDI"), QStringLiteral("VERDI"), "", PartitaIvaDiProva, ""},
         // 22 7 23 25, back to 23, 7, 22, on
         {TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Avanti, TTasto::Indietro, TTasto::Indietro,
          TTasto::Indietro},
         {"TFrmDlNIRSelezioneSistema", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiAvvocato",
          "TFrmDlNIRDatiDebitoreAPC", "TFrmDlNIRRiepilogo", "TFrmDlNIRDatiDebitoreAPC",
          "TFrmDlNIRDatiAvvocato", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiAvvocato",
          "TFrmDlNIRDatiDebitoreAPC", "TFrmDlNIRRiepilogo"},
         {"TFrmDlNIRSelezioneSistema", "TFrmDlNIRDatiConcorsuali", "TFrmDlNIRDatiAvvocato",
          "TFrmDlNIRDatiDebitoreAPC", "TFrmDlNIRRiepilogo"},
         {"<IMG src='unckd.gif' alt='[ ] Creditore'><I>Creditore</I>",
          "<IMG src='ckd.gif' alt='[X] Debitore'><I>Debitore</I>",
          "<b>PROMOSSA DA:</b></font></td></tr><tr><td colspan=4><FONT face=Arial size=2><b>CON: </b>BIANCHI "
          "LUIGI"},
         {"CONTRO", "F.LLI VERDI"},
         QString::fromUtf8(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<document class="params">
<property name="manuale" type="boolean">false</property>
<property name="valore" type="float">12345.67</property>
<property name="tipoapertura" type="string">0001</property>
<property name="tipoiscrizione" type="string">PREF</property>
<property name="esente" type="boolean">true</property>
<property name="importocf" type="float"/>
<subDocuments class="parti">
<document class="parti" docid="0">
<subDocuments class="linkavvocati">
<document class="linkavvocati" docid="1">
<property name="refavvocato" type="string">1</property>
<property name="refindirizzo" type="string">1</property>
<property name="domiciliato" type="boolean">false</property>
</document>
<document class="linkavvocati" docid="2">
<property name="refavvocato" type="string">2</property>
<property name="refindirizzo" type="string"/>
<property name="domiciliato" type="boolean">false</property>
</document>
</subDocuments>
</document>
</subDocuments>
<subDocuments class="debitore">
<document class="debitore" docid="1">
<property name="formasocietaria" type="string">SDF</property>
<property name="formasocietariadesc" type="string">Societa' di fatto</property>
<property name="nome" type="string"/>
<property name="cognome" type="string">VERDI</property>
<property name="ragionesociale" type="string">F.LLI VERDI</property>
<property name="codicefiscaledeb" type="string">01234567897</property>
<property name="partitaiva" type="string"/>
</document>
</subDocuments>
)") + GruppoAvvocati},
    };
    for (const CasoAPC &C : Casi) {
        SCOPED_TRACE(C.Nome);
        Caso = &C;
        Tasti = C.Tasti;
        ParteBloccata = false;
        Riaperta = false;
        NomeNota = QStringLiteral("Fallimento ") + QString::fromLatin1(C.Nome);
        Utente.Messaggi.clear();
        Utente.PagineMostrate.clear();

        TCorsaWizard Corsa;
        Corsa.Pagine = PagineDiProva(
            {swDatiAvvocato, swConcorsuali, swDebitoreAPC, swCreditoreAPC, swRiepilogo});
        QString Cartella = QStringLiteral("stampa-");
        Corsa.Opzioni = [&] {
            TOpzioniStampa O;
            O.ApriBrowser = false;
            O.CartellaImmagini = Casa.Radice();
            O.CartellaStampa = Casa.Percorso(Cartella + QString::fromLatin1(C.Nome));
            return O;
        };
        TEsitoStampa Esito;
        for (const TStampaWizard &S : EseguiWizard(Corsa))
            Esito = S.Esito;
        EXPECT_EQ(Elenco(Utente.PagineMostrate), Elenco(C.Pagine));
        // Back on the proceedings page the petitioning party can no longer change.
        EXPECT_EQ(ParteBloccata, C.Pagine.count(QStringLiteral("TFrmDlNIRDatiConcorsuali")) > 1);
        ASSERT_TRUE(Esito.Completata) << Utente.Testi().join(u'|').toStdString();

        const QString Base = CartellaNoteNIR() + u'/' + NomeNota;
        const QByteArray Xml = LeggiFile(Base + QStringLiteral(".xml"));
        EXPECT_EQ(Xml, Esito.TestoXML);
        EXPECT_EQ(QString::fromLatin1(Xml), C.Xml);
        pugi::xml_document Doc;
        EXPECT_TRUE(Doc.load_buffer(Xml.constData(), size_t(Xml.size())));
        const QByteArray Info = LeggiFile(Base + QStringLiteral(".ini"));
        EXPECT_EQ(LeggiInfoExtra(Base + QStringLiteral(".ini")).Sistema, QStringLiteral("APC"));
        EXPECT_TRUE(Info.contains("[Avvocato2]")) << Info.toStdString();

        // Every barcode, read back, and all of them in order: the saved note.
        EXPECT_GE(Esito.NumImmagini, 2);
        EXPECT_EQ(LettoDaiBarcode(Esito), Xml);

        const QString Html = QString::fromLatin1(LeggiFile(Esito.Cartella + NomePaginaHTML));
        for (const QString &F : C.Frammenti) {
            EXPECT_TRUE(Html.contains(F)) << F.toStdString();
        }
        for (const QString &F : C.Assenti) {
            EXPECT_FALSE(Html.contains(F)) << F.toStdString();
        }

        // Reopened and walked through unchanged, it is saved back the same.
        Riaperta = true;
        Utente.PagineMostrate.clear();
        Cartella = QStringLiteral("riaperta-");
        Corsa.PrimaDellaStampa = [&](const TRecordNota &, const QString &B) { EXPECT_EQ(B, Base); };
        for (const TStampaWizard &S : EseguiWizard(Corsa, Base, Xml))
            EXPECT_TRUE(S.Esito.Completata) << Utente.Testi().join(u'|').toStdString();
        EXPECT_EQ(Elenco(Utente.PagineMostrate), Elenco(C.Percorso));
        EXPECT_EQ(QString::fromLatin1(LeggiFile(Base + QStringLiteral(".xml"))), QString::fromLatin1(Xml));
        EXPECT_EQ(LeggiFile(Base + QStringLiteral(".ini")).toStdString(), Info.toStdString());
        // The reprint, without windows, reads and confirms it as the pages do.
        const QString Ristampa = Casa.Percorso(QStringLiteral("ristampa-") + QString::fromLatin1(C.Nome));
        RistampaNota(Base + QStringLiteral(".xml"), Ristampa);
        EXPECT_EQ(QString::fromLatin1(LeggiFile(Ristampa + u'/' + NomeNota + QStringLiteral(".xml"))),
                  QString::fromLatin1(Xml));
    }
}

}   // namespace
