// The party form as the lawyer uses it: every validation rule with its message
// and the field it goes back to, in order, on the real widgets driven by the
// keyboard; the nature rule; what the form shows by register and side; what it
// commits.
#include "SupportoParti.h"

#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiConvenuto.h"
#include "Src/pages/parti/FormDlNIRDatiCustode.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"
#include "Src/pages/parti/FormDlNIRDatiTerzoPignorato.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleParti.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/refdata/CodiceFiscale.h"
#include "Src/scelte/FormDlCodiceFiscale.h"
#include "Ctrls/KoRadioGroup.h"

#include <QAccessible>
#include <QRegularExpression>

namespace {

// Drives the party forms through their real widgets with the keyboard and checks what each one
// shows, refuses, asks and commits. Each case first calls NuovaNotaDiPagina for a register code,
// such as "SICC" or "GDP", so that a fresh global note exists before a form is built. The case
// then opens the form with Apri, fills it through Compila, Vai and Scrivi, and confirms with
// Invio. Utente collects every message and question the form raises and feeds back queued answers,
// so expected texts are compared verbatim. The forms write into shared globals such as
// gNIRAttorePrinc, gNIRConvenutoPrinc and gNIRAttoriCounter, which PulisciNIR resets after each
// test.
const QString MsgCognome = QStringLiteral("Il cognome o denominazione è un campo obbligatorio");
const QString MsgNome = QStringLiteral("Il nome è un campo obbligatorio");
const QString MsgData = QStringLiteral("La data di nascita è un campo obbligatorio");
const QString MsgLuogo = QStringLiteral("Il luogo di nascita è un campo obbligatorio");
const QString MsgIndirizzo = QStringLiteral("L'indirizzo è un campo obbligatorio");
const QString MsgComune = QStringLiteral("Il comune è un campo obbligatorio");
const QString MsgProvincia = QStringLiteral("La provincia è un campo obbligatorio");
const QString MsgProvinciaErrata = QStringLiteral("Provincia non corretta");
const QString MsgCodFisc = QStringLiteral("Il codice fiscale è un campo obbligatorio");
// Only the principal defendant in GDP gets this longer text, once it has a surname, as the rule
// table below expects; the CRLF is part of the compared string.
const QString MsgCodFiscConvenuto = QStringLiteral(
    "Il codice fiscale è un campo obbligatorio.\r\nSe non si è in possesso di questo dato "
    "è comunque possibile togliere completamente questa anagrafica svuotandone i campi.");
const QString MsgLunghezzaCF = QStringLiteral("Codice fiscale di lunghezza non valida");
const QString MsgNatura = QStringLiteral("Selezionare uno degli elementi elencati");

// An 11-digit code the company cases expect to pass without a question; "01234567890" further down
// differs only in its last digit and is expected to be questioned.
const QString PartitaIvaValida = QStringLiteral("01234567897");

// One row per validation rule: the register, the side, and whether the principal page or the
// further-party dialog is used, plus what is typed and the single message and focused field
// expected on Enter.
struct CasoRegola {
    const char *Nome;
    const char *Sistema;
    TTipoParteNIR Tipo;
    bool Principale;
    const char *Natura;   // typed into the nature list; empty: "Persona Fisica"
    QList<QPair<TCampo, QString>> Valori;
    QString Messaggio;   // empty: the form is confirmed
    // Left at cNessuno for rows that expect confirmation, where focus is never checked.
    TCampo Fuoco = cNessuno;
    bool AltriNellaLista = false;   // the side already has a further party
};

// Utente must live for the whole test so it captures every message box; TearDown empties the
// global note so no test sees another's parties.
class DatiParte : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

TEST_F(DatiParte, EveryRuleInItsOrderWithItsMessageAndField)
{
    const QString CF = CodFiscDiProva();
    const QList<QPair<TCampo, QString>> PersonaCompleta = {
        {cCognome, "Rossi"}, {cNome, "Mario"}, {cData, "01011980"}, {cLuogo, "Roma"}, {cCodFisc, CF}};
    const QList<QPair<TCampo, QString>> Societa = {{cCognome, "Alfa srl"}};
    // Several rows fill one more field than the row before, so the first missing field is the one
    // reported, e.g. surname "Rossi" alone stops on MsgNome with focus on cNome.
    const CasoRegola Casi[] = {
        {"plaintiff: surname first", "SICC", tpAttore, true, "", {}, MsgCognome, cCognome},
        {"plaintiff: then name", "SICC", tpAttore, true, "", {{cCognome, "Rossi"}}, MsgNome, cNome},
        {"plaintiff: then date of birth",
         "SICC",
         tpAttore,
         true,
         "",
         {{cCognome, "Rossi"}, {cNome, "Mario"}},
         MsgData,
         cData},
        {"plaintiff: then place of birth",
         "SICC",
         tpAttore,
         true,
         "",
         {{cCognome, "Rossi"}, {cNome, "Mario"}, {cData, "01011980"}},
         MsgLuogo,
         cLuogo},
        {"plaintiff: complete", "SICC", tpAttore, true, "", PersonaCompleta, {}},
        {"plaintiff without codice fiscale outside GDP",
         "SIL",
         tpAttore,
         true,
         "",
         PersonaCompleta.mid(0, 4),
         {}},
        {"plaintiff in GDP: codice fiscale", "GDP", tpAttore, true, "", PersonaCompleta.mid(0, 4), MsgCodFisc,
         cCodFisc},
        {"plaintiff foreign state in GDP without codice fiscale",
         "GDP",
         tpAttore,
         true,
         "Stato",
         {{cCognome, "Repubblica di San Marino"}},
         {}},
        {"further defendant foreign state in GDP",
         "GDP",
         tpConvenuto,
         false,
         "Stato",
         {{cCognome, "Principato di Monaco"}},
         {}},
        {"plaintiff company without codice fiscale", "SICC", tpAttore, true, "Soc", Societa, MsgCodFisc,
         cCodFisc},
        {"plaintiff company with partita IVA",
         "SICC",
         tpAttore,
         true,
         "Soc",
         {{cCognome, "Alfa srl"}, {cCodFisc, PartitaIvaValida}},
         {}},
        {"plaintiff foreign state without codice fiscale",
         "SICC",
         tpAttore,
         true,
         "Stato",
         {{cCognome, "Repubblica di San Marino"}},
         {}},
        {"codice fiscale of 15 characters", "SICC", tpAttore, true, "",
         PersonaCompleta.mid(0, 4) + QList<QPair<TCampo, QString>>{{cCodFisc, CF.left(15)}}, MsgLunghezzaCF,
         cCodFisc},
        {"one-letter province, any form", "SICC", tpAttore, true, "",
         PersonaCompleta + QList<QPair<TCampo, QString>>{{cProvincia, "r"}}, MsgProvinciaErrata, cProvincia},
        {"one-letter province, further custodian",
         "SIEC",
         tpCustode,
         false,
         "",
         {{cCognome, "Verdi"}, {cProvincia, "m"}},
         MsgProvinciaErrata,
         cProvincia},
        {"defendant company: address", "SICC", tpConvenuto, true, "Soc", Societa, MsgIndirizzo, cIndirizzo},
        {"defendant company: municipality", "SICC", tpConvenuto, true, "Soc",
         Societa + QList<QPair<TCampo, QString>>{{cIndirizzo, "via Po 1"}}, MsgComune, cComune},
        {"defendant company: province", "SICC", tpConvenuto, true, "Soc",
         Societa + QList<QPair<TCampo, QString>>{{cIndirizzo, "via Po 1"}, {cComune, "Roma"}}, MsgProvincia,
         cProvincia},
        {"defendant company: complete",
         "SICC",
         tpConvenuto,
         true,
         "Soc",
         Societa
             + QList<QPair<TCampo, QString>>{{cIndirizzo, "via Po 1"}, {cComune, "Roma"}, {cProvincia, "rm"}},
         {}},
        {"defendant person outside GDP: no address nor codice fiscale",
         "SICC",
         tpConvenuto,
         true,
         "",
         {{cCognome, "Bianchi"}, {cNome, "Anna"}},
         {}},
        {"defendant company in SIVG: no address", "SIVG", tpConvenuto, true, "Soc", Societa, {}},
        {"empty defendant in SIVG", "SIVG", tpConvenuto, true, "", {}, {}},
        {"empty defendant in SIVG with further defendants",
         "SIVG",
         tpConvenuto,
         true,
         "",
         {},
         MsgAltrePartiSenzaPrincipale,
         cCognome,
         true},
        {"empty person defendant in GDP", "GDP", tpConvenuto, true, "", {}, {}},
        {"empty person defendant in GDP with further defendants",
         "GDP",
         tpConvenuto,
         true,
         "",
         {},
         MsgAltrePartiSenzaPrincipale,
         cCognome,
         true},
        {"defendant in GDP once named: name",
         "GDP",
         tpConvenuto,
         true,
         "",
         {{cCognome, "Bianchi"}},
         MsgNome,
         cNome},
        {"defendant in GDP once named: codice fiscale",
         "GDP",
         tpConvenuto,
         true,
         "",
         {{cCognome, "Bianchi"}, {cNome, "Anna"}},
         MsgCodFiscConvenuto,
         cCodFisc},
        {"defendant company in GDP: surname", "GDP", tpConvenuto, true, "Soc", {}, MsgCognome, cCognome},
        {"further defendant in GDP: name",
         "GDP",
         tpConvenuto,
         false,
         "",
         {{cCognome, "Neri"}},
         MsgNome,
         cNome},
        {"further defendant in GDP: codice fiscale",
         "GDP",
         tpConvenuto,
         false,
         "",
         {{cCognome, "Neri"}, {cNome, "Ugo"}},
         MsgCodFisc,
         cCodFisc},
        {"empty custodian", "SIEC", tpCustode, true, "", {}, {}},
        {"empty custodian with further custodians",
         "SIEC",
         tpCustode,
         true,
         "",
         {},
         MsgAltrePartiSenzaPrincipale,
         cCognome,
         true},
        {"further custodian: surname", "SIEC", tpCustode, false, "", {}, MsgCognome, cCognome},
        {"further custodian: no name needed", "SIEC", tpCustode, false, "", {{cCognome, "Verdi"}}, {}},
        {"garnished third party: surname", "SIEC", tpTerzoPignorato, true, "", {}, MsgCognome, cCognome},
        {"further plaintiff: no birth data needed",
         "SICC",
         tpAttore,
         false,
         "",
         {{cCognome, "Gialli"}, {cNome, "Eva"}},
         {}},
    };
    for (const CasoRegola &C : Casi) {
        SCOPED_TRACE(C.Nome);
        // A fresh note per row, because earlier rows commit into the same globals and bump the
        // side's counters.
        NuovaNotaDiPagina(QString::fromLatin1(C.Sistema));
        // Clears texts captured by the previous row, which the exact-list comparison at the end
        // would otherwise include.
        Utente.Pulisci();
        // Adds a further party named "ALTRO" to the side's list, so an empty principal is no
        // longer accepted and MsgAltrePartiSenzaPrincipale is expected instead.
        if (C.AltriNellaLista) {
            TValoriParte A;
            SvuotaValoriParte(A);
            A.IdParte = GetNewIdParte(C.Tipo, false);
            A.Cognome = QStringLiteral("ALTRO");
            AltrePartiDelLato(C.Tipo).append(A);
        }
        // The further-party dialog edits this struct through a pointer; it is declared before P so
        // that P is destroyed first.
        TValoriParte Copia;
        SvuotaValoriParte(Copia);
        // Principal rows open the side's own page; the others open the generic dialog in insert
        // mode ('I') on Copia.
        std::unique_ptr<TFrmDlNIRDatiParte> P = C.Principale
            ? Pagina(C.Tipo)
            : std::make_unique<TFrmDlNIRDatiParte>(nullptr, C.Tipo, u'I', &Copia);
        ASSERT_TRUE(Apri(*P));
        // An empty Natura string keeps the default natural person; otherwise its prefix is typed
        // into the nature list to pick the item, e.g. "Soc" selects "Societa' di capitali".
        if (*C.Natura) {
            Vai(P.get(), P->lbNatGiur);
            Scrivi(QString::fromLatin1(C.Natura));
        }
        Compila(*P, C.Valori);
        Invio();
        // A confirmed form must raise nothing, close and report Accepted; a refused one must show
        // exactly the one message, stay open and move focus to the failing field.
        if (C.Messaggio.isEmpty()) {
            EXPECT_TRUE(Utente.Testi().isEmpty()) << Utente.Testi().join(u'|').toStdString();
            EXPECT_FALSE(P->isVisible());
            EXPECT_EQ(P->result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(Utente.Testi(), QStringList{C.Messaggio});
            EXPECT_TRUE(P->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Campo(*P, C.Fuoco));
        }
    }
}

TEST_F(DatiParte, AnInvalidCodeAsksAndNoKeepsTheFormOnTheField)
{
    // Risposta is queued as the answer to the validity question; the rows show that 2 leaves the
    // form open and 1 accepts it.
    struct Caso {
        QString Codice;
        int Risposta;   // 0: no question expected
        bool Confermata;
    };
    // Keeps the first 15 characters of the valid code and changes the 16th, choosing 'B' when it
    // was 'A' and 'A' otherwise, so the length stays right and the code always differs from the
    // valid one.
    const QString Sbagliato = CodFiscDiProva().left(15) + (CodFiscDiProva().endsWith(u'A') ? u'B' : u'A');
    const Caso Casi[] = {
        {CodFiscDiProva(), 0, true},
        {Sbagliato, 2, false},
        {Sbagliato, 1, true},
        {QStringLiteral("01234567890"), 2, false},   // a partita IVA whose check digit is wrong
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Codice.toStdString());
        NuovaNotaDiPagina(QStringLiteral("SICC"));
        Utente.Pulisci();
        if (C.Risposta) Utente.Risposte = {C.Risposta};
        TFrmDlNIRDatiAttore P(nullptr);
        ASSERT_TRUE(Apri(P));
        // A code starting with a digit is typed on a company so it is read as a partita IVA;
        // letters go on a complete natural person, so the code is the only thing left in question.
        if (C.Codice.at(0).isDigit()) {
            Vai(&P, P.lbNatGiur);
            Scrivi(QStringLiteral("Soc"));
            Compila(P, {{cCognome, "Alfa srl"}, {cCodFisc, C.Codice}});
        } else {
            Compila(P,
                    {{cCognome, "Rossi"},
                     {cNome, "Mario"},
                     {cData, "01011980"},
                     {cLuogo, "Roma"},
                     {cCodFisc, C.Codice}});
        }
        Invio();
        if (C.Risposta) {
            // Exactly one question, quoting the code as typed.
            ASSERT_EQ(Utente.Messaggi.size(), 1);
            EXPECT_EQ(Utente.Messaggi[0].Testo,
                      QStringLiteral("Codice fiscale \"%1\" non valido: proseguire comunque?").arg(C.Codice));
        } else {
            EXPECT_TRUE(Utente.Messaggi.isEmpty());
        }
        EXPECT_EQ(P.result() == QDialog::Accepted, C.Confermata);
        // A refused code must put the user back on the code field.
        if (!C.Confermata) {
            EXPECT_EQ(QApplication::focusWidget(), P.edCodFisc);
        }
    }
}

TEST_F(DatiParte, WhatTheNoteCannotCarryIsRefusedWhereTyped)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    TFrmDlNIRDatiAttore P(nullptr);
    ASSERT_TRUE(Apri(P));
    // "€" and "Ł" are not in the note's encoding; "à" is, and stays as typed
    Compila(P,
            {{cCognome, QStringLiteral("Niccolò€ Łaski")},
             {cProvincia, "rma"},
             {cCodFisc, CodFiscDiProva() + QStringLiteral("XY")},
             {cComune, "roma"}});
    // The characters outside the note's encoding are dropped and the rest is upper-cased, with "ò"
    // kept as typed, giving "NICCOLò ASKI".
    EXPECT_EQ(P.edCognome->TVal(), QStringLiteral("NICCOLò ASKI"));
    // Typing stops at the field's limits: "rma" keeps two letters and the two extra characters
    // after the code are not taken.
    EXPECT_EQ(P.edProvincia->TVal(), QStringLiteral("RM"));
    EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
    EXPECT_EQ(P.edComune->TVal(), QStringLiteral("ROMA"));
    Vai(&P, P.lbEMail);
    Scrivi(QStringLiteral("Studio@Esempio.IT"));
    // E-mail is lower-cased while every other field here is upper-cased.
    EXPECT_EQ(P.edEMail->TVal(), QStringLiteral("studio@esempio.it"));
}

TEST_F(DatiParte, ChangingTheNatureEmptiesWhatTheNatureHasNot)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    TFrmDlNIRDatiAttore P(nullptr);
    ASSERT_TRUE(Apri(P));
    Compila(P,
            {{cCognome, "Rossi"},
             {cNome, "Mario"},
             {cData, "01011980"},
             {cLuogo, "Roma"},
             {cCodFisc, CodFiscDiProva()}});
    // Sets the country of origin too, to show that switching to a company empties it along with
    // the birth data.
    Vai(&P, P.lbStatoProvenienza);
    Scrivi(QStringLiteral("Italia"));
    Vai(&P, P.lbNatGiur);
    Scrivi(QStringLiteral("Soc"));
    EXPECT_EQ(P.edNatGiur->currentText(), QStringLiteral("Societa' di capitali"));
    EXPECT_EQ(P.edNome->TVal(), QString());
    EXPECT_EQ(P.edDataNascita->DVal(), DataNulla);
    EXPECT_EQ(P.edLocNascita->TVal(), QString());
    EXPECT_EQ(P.edStatoProvenienza->TVal(), QString());
    EXPECT_EQ(P.edCodFisc->TVal(), QString());
    for (QWidget *W :
         std::initializer_list<QWidget *>{P.edNome, P.edDataNascita, P.edLocNascita, P.edStatoProvenienza})
        EXPECT_FALSE(W->isEnabled());
    // A company needs a codice fiscale, while the surname survives as the company name.
    EXPECT_TRUE(TFrmDlNIRDatiParte::Obbligatoria(P.lbCodFisc));
    EXPECT_EQ(P.edCognome->TVal(), QStringLiteral("ROSSI"));

    // back to a natural person: the fields return, their values do not
    Vai(&P, P.lbNatGiur);
    // Home moves the nature list to its first item, index 0, the natural person.
    QTest::keyClick(P.edNatGiur, Qt::Key_Home);
    EXPECT_EQ(P.edNatGiur->NVal(), 0);
    EXPECT_TRUE(P.edNome->isEnabled());
    EXPECT_EQ(P.edNome->TVal(), QString());
    EXPECT_FALSE(TFrmDlNIRDatiParte::Obbligatoria(P.lbCodFisc));

    // a foreign state has no codice fiscale at all
    Vai(&P, P.lbCodFisc);
    Scrivi(CodFiscDiProva());
    Vai(&P, P.lbNatGiur);
    // Waiting past the keyboard search interval makes "Stato" start a new search instead of
    // continuing the earlier one.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);   // a new search in the list
    Scrivi(QStringLiteral("Stato"));
    // CodNatGiur maps the list index to its code, so the check holds whatever position the
    // foreign-state item has.
    EXPECT_EQ(CodNatGiur.value(P.edNatGiur->NVal()), NaturaStatoEstero);
    EXPECT_FALSE(P.edCodFisc->isEnabled());
    EXPECT_EQ(P.edCodFisc->TVal(), QString());
}

TEST_F(DatiParte, PecAndAmountByRegisterAndSide)
{
    struct Caso {
        const char *Sistema;
        TTipoParteNIR Tipo;
        bool Pec;
        bool Importo;
    };
    const Caso Casi[] = {
        {"SICC", tpAttore, false, false},  {"SICC", tpConvenuto, false, false},
        {"GDP", tpAttore, true, false},    {"GDP", tpConvenuto, true, true},
        {"SIEC", tpCustode, false, false}, {"SIVG", tpConvenuto, false, false},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Sistema);
        NuovaNotaDiPagina(QString::fromLatin1(C.Sistema));
        // Writes the principal party straight into the note, as if it were read back from a saved
        // note, before the page is built.
        TValoriParte &M = PartePrincipale(C.Tipo);
        M.IdParte = GetNewIdParte(C.Tipo, true);
        M.IdxNatura = 0;
        M.CodNatura = QStringLiteral("PFI");
        M.Cognome = QStringLiteral("ROSSI");
        M.Nome = QStringLiteral("ANNA");
        M.Pec = QStringLiteral("ANNA@PEC.IT");   // read back from a note
        M.ImportoRichiesto = Currency::FromInt(1500);
        std::unique_ptr<TFrmDlNIRDatiParte> P = Pagina(C.Tipo);
        ASSERT_TRUE(Apri(*P));
        EXPECT_EQ(P->edPEC->isVisible(), C.Pec);
        EXPECT_EQ(P->lbPEC->isVisible(), C.Pec);
        // The stored PEC shows lower-cased only where the field is visible; elsewhere the field is
        // empty.
        EXPECT_EQ(P->edPEC->TVal(), C.Pec ? QStringLiteral("anna@pec.it") : QString());
        EXPECT_EQ(P->edImportoRichiesto->isVisible(), C.Importo);
        EXPECT_EQ(P->Record().Parte.Pec, P->edPEC->TVal());
    }
}

TEST_F(DatiParte, CaptionsBySideRegisterAndKind)
{
    struct Caso {
        const char *Sistema;
        TTipoParteNIR Tipo;
        bool Principale;
        // Only the further-party dialogs use the mode; the principal pages from Pagina ignore it.
        QChar Modo;
        QString Titolo;
    };
    // Further custodians and garnished third parties get a ": inserimento" or ": modifica" suffix,
    // while the further defendant row expects the side's caption alone.
    const Caso Casi[] = {
        {"SICC", tpAttore, true, u'I', "Dati Attore - Appellante - Ricorrente"},
        {"GDP", tpAttore, true, u'I', "Dati Attore - Istante - Ricorrente"},
        {"SIEC", tpAttore, true, u'I', "Dati Ricorrente - Esecutante - Creditore Procedente"},
        {"SIL", tpConvenuto, true, u'I', "Dati Convenuto - Appellato - Resistente"},
        {"GDP", tpConvenuto, true, u'I', "Dati Convenuto - Resistente"},
        {"SIEC", tpConvenuto, false, u'M', "Dati Resistente - Esecutato - Debitore"},
        {"SIEC", tpCustode, true, u'I', "Dati Custode"},
        {"SIEC", tpTerzoPignorato, true, u'I', "Dati Terzo Pignorato"},
        {"SIEC", tpCustode, false, u'I', "Dati altri Custodi: inserimento"},
        {"SIEC", tpTerzoPignorato, false, u'M', "Dati altri Terzi Pignorati: modifica"},
    };
    for (const Caso &C : Casi) {
        NuovaNotaDiPagina(QString::fromLatin1(C.Sistema));
        TValoriParte Copia;
        SvuotaValoriParte(Copia);
        // Gives the copy a nature before the dialog opens, as a read-back party would have.
        Copia.IdxNatura = 0;
        std::unique_ptr<TFrmDlNIRDatiParte> P = C.Principale
            ? Pagina(C.Tipo)
            : std::make_unique<TFrmDlNIRDatiParte>(nullptr, C.Tipo, C.Modo, &Copia);
        ASSERT_TRUE(Apri(*P));
        EXPECT_EQ(P->windowTitle(), C.Titolo);
    }
}

TEST_F(DatiParte, MandatoryLabelsFollowTheRegisterTheNatureAndTheSurname)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    {
        TFrmDlNIRDatiConvenuto P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_TRUE(TFrmDlNIRDatiParte::Obbligatoria(P.lbCognome));
        EXPECT_FALSE(TFrmDlNIRDatiParte::Obbligatoria(P.lbIndirizzo));
        Vai(&P, P.lbNatGiur);
        Scrivi(QStringLiteral("Soc"));
        // Choosing a company makes the whole address mandatory for the defendant.
        for (const TKoLabel *L : {P.lbIndirizzo, P.lbComune, P.lbProvincia})
            EXPECT_TRUE(TFrmDlNIRDatiParte::Obbligatoria(L));
    }
    NuovaNotaDiPagina(QStringLiteral("SIVG"));
    {
        TFrmDlNIRDatiConvenuto P(nullptr);
        ASSERT_TRUE(Apri(P));
        for (const TKoLabel *L : {P.lbNatGiur, P.lbCognome, P.lbNome, P.lbIndirizzo})
            EXPECT_FALSE(TFrmDlNIRDatiParte::Obbligatoria(L));
    }
    NuovaNotaDiPagina(QStringLiteral("GDP"));
    {
        // the principal defendant becomes mandatory as soon as it has a surname
        TFrmDlNIRDatiConvenuto P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_FALSE(TFrmDlNIRDatiParte::Obbligatoria(P.lbCodFisc));
        Compila(P, {{cCognome, "Bianchi"}});
        // Focus leaves the surname before the labels are read, so the check sees the state after
        // the field is left.
        Vai(&P, P.lbNome);
        for (const TKoLabel *L : {P.lbNatGiur, P.lbCognome, P.lbNome, P.lbCodFisc})
            EXPECT_TRUE(TFrmDlNIRDatiParte::Obbligatoria(L));
        Vai(&P, P.lbCognome);
        P.edCognome->selectAll();
        // Emptying the surname again makes the codice fiscale optional, so the rule tracks the
        // current surname and not whether one was ever typed.
        QTest::keyClick(P.edCognome, Qt::Key_Delete);
        Vai(&P, P.lbNome);
        EXPECT_FALSE(TFrmDlNIRDatiParte::Obbligatoria(P.lbCodFisc));
    }
    NuovaNotaDiPagina(QStringLiteral("SIEC"));
    {
        TValoriParte Copia;
        SvuotaValoriParte(Copia);
        // Checked without opening, so the mandatory mark is already set when the dialog is
        // constructed.
        TFrmDlNIRDatiParte P(nullptr, tpCustode, u'I', &Copia);
        EXPECT_TRUE(TFrmDlNIRDatiParte::Obbligatoria(P.lbCognome));
    }
}

TEST_F(DatiParte, TheFurtherPartyDialogClosesLikeAPlainDialog)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    struct Caso {
        TTipoParteNIR Tipo;
        bool AvvDefault;
    };
    for (const Caso &C : {Caso{tpAttore, true}, Caso{tpConvenuto, false}, Caso{tpCustode, false},
                          Caso{tpTerzoPignorato, false}}) {
        Utente.Pulisci();
        TValoriParte Copia;
        SvuotaValoriParte(Copia);
        // AvvDefault is set on every copy, but only the plaintiff row expects the box to show it.
        Copia.AvvDefault = true;
        TFrmDlNIRDatiParte P(nullptr, C.Tipo, u'M', &Copia);
        ASSERT_TRUE(Apri(P));
        EXPECT_FALSE(P.btIndietro->isVisible());
        EXPECT_FALSE(P.edAltreParti->isVisible());
        EXPECT_EQ(P.edAvvDefault->isVisible(), C.AvvDefault);
        EXPECT_EQ(P.edAvvDefault->NVal() == 1, C.AvvDefault);
        EXPECT_EQ(P.btConferma->text(), QStringLiteral("Conferm&a"));
        EXPECT_LT(P.btConferma->x(), P.btAnnulla->x());
        // Escape simply closes the dialog; unlike the principal pages there is no Back button and
        // no question.
        QTest::keyClick(&P, Qt::Key_Escape);
        EXPECT_FALSE(P.isVisible());
        EXPECT_TRUE(Utente.Messaggi.isEmpty());   // no question when leaving a dialog
    }
}

TEST_F(DatiParte, CommitOfPrincipalPagesAndFurtherDialogs)
{
    NuovaNotaDiPagina(QStringLiteral("SIVG"));
    // Seeds an existing defendant so that emptying it on the page can be seen to remove it.
    gNIRConvenutoPrinc.IdParte = QStringLiteral("CO1");
    gNIRConvenutoPrinc.Cognome = QStringLiteral("VECCHIO");
    {
        // the defendant emptied: absent from the note
        TFrmDlNIRDatiConvenuto P(nullptr);
        ASSERT_TRUE(Apri(P));
        Vai(&P, P.lbCognome);
        P.edCognome->selectAll();
        QTest::keyClick(P.edCognome, Qt::Key_Delete);
        Invio();
        EXPECT_EQ(P.result(), QDialog::Accepted);
        // An emptied defendant loses its id in the note, and the record still carries a defendant
        // entry with an empty id.
        EXPECT_EQ(gNIRConvenutoPrinc.IdParte, QString());
        TRecordNota N;
        P.CompilaRecord(N);
        ASSERT_TRUE(N.Convenuto.has_value());
        EXPECT_EQ(N.Convenuto->Parte.IdParte, QString());
    }
    {
        TFrmDlNIRDatiAttore P(nullptr);
        ASSERT_TRUE(Apri(P));
        Compila(P,
                {{cCognome, "Rossi"},
                 {cNome, "Mario"},
                 {cData, "01011980"},
                 {cLuogo, "Roma"},
                 {cIndirizzo, "via Po 1"}});
        Invio();
        // The first principal plaintiff of a new note gets "AT1".
        EXPECT_EQ(gNIRAttorePrinc.IdParte, QStringLiteral("AT1"));
        EXPECT_EQ(gNIRAttorePrinc.Cognome, QStringLiteral("ROSSI"));
        // The date typed as day, month and year is stored year first: "01011980" becomes
        // "19800101".
        EXPECT_EQ(gNIRAttorePrinc.DataNascita, QStringLiteral("19800101"));
        EXPECT_EQ(gNIRAttorePrinc.Indirizzo, QStringLiteral("VIA PO 1"));
        TRecordNota N;
        P.CompilaRecord(N);
        ASSERT_TRUE(N.Attore.has_value());
        EXPECT_EQ(N.Attore->DesNatura, QStringLiteral("Persona Fisica"));
        EXPECT_EQ(N.Attore->Parte.LuogoNascita, QStringLiteral("ROMA"));
    }
    // a further plaintiff gets the side's next number; a changed one keeps its own
    TValoriParte Copia;
    SvuotaValoriParte(Copia);
    {
        TFrmDlNIRDatiParte D(nullptr, tpAttore, u'I', &Copia);
        ASSERT_TRUE(Apri(D));
        Compila(D, {{cCognome, "Gialli"}, {cNome, "Eva"}});
        // Alt+U ticks the default-lawyer box before confirming, so AvvDefault is expected true in
        // the copy.
        Premi(&D, Qt::Key_U);   // "Associazione avvocato di defa&ult"
        Invio();
        EXPECT_EQ(D.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Copia.IdParte, QStringLiteral("AT2"));
    EXPECT_EQ(Copia.Cognome, QStringLiteral("GIALLI"));
    EXPECT_TRUE(Copia.AvvDefault);
    {
        TFrmDlNIRDatiParte D(nullptr, tpAttore, u'M', &Copia);
        ASSERT_TRUE(Apri(D));
        EXPECT_EQ(D.edNome->TVal(), QStringLiteral("EVA"));
        Invio();
        EXPECT_EQ(D.result(), QDialog::Accepted);
    }
    // Confirming the copy in modify mode keeps "AT2"; the counter at 3 shows that only the insert
    // took a number.
    EXPECT_EQ(Copia.IdParte, QStringLiteral("AT2"));
    EXPECT_EQ(gNIRAttoriCounter, 3);
}

TEST_F(DatiParte, AccessibleNamesAndAcceleratorsWithoutClashes)
{
    NuovaNotaDiPagina(QStringLiteral("GDP"));
    TValoriParte Copia;
    SvuotaValoriParte(Copia);
    TFrmDlNIRDatiAttore Principale(nullptr);
    TFrmDlNIRDatiAttore Dialogo(nullptr, u'I', &Copia);
    for (TFrmDlNIRDatiParte *P :
         {static_cast<TFrmDlNIRDatiParte *>(&Principale), static_cast<TFrmDlNIRDatiParte *>(&Dialogo)}) {
        ASSERT_TRUE(Apri(*P));
        const QStringList Lettere = AcceleratoriVisibili(P);
        for (QWidget *W : P->findChildren<QWidget *>()) {
            // Only widgets the user can reach are checked.
            if (!W->isVisibleTo(P)) continue;
            // Every tab-reachable control except labels must expose an accessibility interface;
            // all but scroll areas and tool buttons must also have a non-empty name.
            if (W->focusPolicy() & Qt::TabFocus && !qobject_cast<QLabel *>(W)) {
                QAccessibleInterface *I = QAccessible::queryAccessibleInterface(W);
                ASSERT_TRUE(I);
                if (W->inherits("QAbstractScrollArea") || W->inherits("QToolButton")) continue;
                EXPECT_FALSE(I->text(QAccessible::Name).isEmpty()) << W->metaObject()->className();
            }
        }
        // A duplicate accelerator letter makes the two list sizes differ; the full list is printed
        // on failure.
        QStringList Uniche = Lettere;
        Uniche.removeDuplicates();
        EXPECT_EQ(Uniche.size(), Lettere.size()) << Lettere.join(u' ').toStdString();
        EXPECT_EQ(P->lbNumIscrReg->text(), QStringLiteral("N. Iscrizi&one Registro"));
        // The label's accelerator moves focus to the registry number field through its buddy.
        EXPECT_EQ(P->lbNumIscrReg->buddy(), P->edNumIscrReg);
    }
}

TEST_F(DatiParte, CalcolaCopiesBackWhatTheCalculatorGives)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    // The static hook is shared by every form, so it is saved here and put back once the
    // calculator has been used.
    const TApriCalcoloCodFisc Calcolatore = TFrmDlNIRDatiParte::ApriCalcoloCodFisc;
    {
        TFrmDlNIRDatiAttore P(nullptr);
        EXPECT_TRUE(P.btCodFisc->isVisibleTo(&P));
        // With no hook, a form built afterwards hides the Calcola button, so the check happens at
        // construction.
        TFrmDlNIRDatiParte::ApriCalcoloCodFisc = nullptr;
        TFrmDlNIRDatiAttore Senza(nullptr);
        EXPECT_FALSE(Senza.btCodFisc->isVisibleTo(&Senza));
    }
    TDatiCalcoloCodFisc Ricevuti;
    // The fake records what the form sends and answers with a different place, date and code, so
    // the test can tell which values came back.
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = [&](QWidget *, TDatiCalcoloCodFisc &D) {
        Ricevuti = D;
        D.LuogoNascita = QStringLiteral("Milano");
        D.DataNascita = QStringLiteral("19800102");
        D.CodiceFiscale = CodFiscDiProva();
        return true;
    };
    TFrmDlNIRDatiAttore P(nullptr);
    ASSERT_TRUE(Apri(P));
    Compila(P, {{cCognome, "Rossi"}, {cNome, "Mario"}, {cLuogo, "Roma"}});
    Premi(&P, Qt::Key_L);
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = Calcolatore;
    EXPECT_EQ(Ricevuti.Cognome, QStringLiteral("ROSSI"));
    EXPECT_EQ(Ricevuti.LuogoNascita, QStringLiteral("ROMA"));
    // No date was typed, so the form sends DataNulla.
    EXPECT_EQ(Ricevuti.DataNascita, DataNulla);
    // Values coming back are upper-cased like typed ones, and focus lands on the code.
    EXPECT_EQ(P.edLocNascita->TVal(), QStringLiteral("MILANO"));
    EXPECT_EQ(P.edDataNascita->DVal(), QStringLiteral("19800102"));
    EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
    EXPECT_EQ(QApplication::focusWidget(), P.edCodFisc);
}

}   // namespace

namespace {

// Tab walks the fields in their order, then "Avanti", "Indietro", "Esci"; what is
// hidden is skipped.
TEST_F(DatiParte, TabWalksTheFieldsInTheirOrder)
{
    NuovaNotaDiPagina(QStringLiteral("GDP"));
    TFrmDlNIRDatiConvenuto P(nullptr);
    ASSERT_TRUE(Apri(P));
    // Ends with edNatGiur, the first field, to check that Tab wraps around; the date field is
    // reached through its inner editor.
    const QList<QWidget *> Attesi = {P.edNatGiur,
                                     P.edCognome,
                                     P.edNome,
                                     P.edDataNascita->Editor(),
                                     P.edLocNascita,
                                     P.edIndirizzo,
                                     P.edComune,
                                     P.edProvincia,
                                     P.edStatoProvenienza,
                                     P.edEMail,
                                     P.edPEC,
                                     P.edCodFisc,
                                     P.btCodFisc,
                                     P.edNumIscrReg,
                                     P.edImportoRichiesto,
                                     P.edAltreParti,
                                     P.btRubrica,
                                     P.btConferma,
                                     P.btIndietro,
                                     P.btAnnulla,
                                     P.edNatGiur};
    EXPECT_EQ(QApplication::focusWidget(), P.edNatGiur);
    // Starts from the second entry, because the first field already has focus when the page opens.
    for (int i = 1; i < Attesi.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Attesi[i]) << i;
    }
}

}   // namespace

namespace {

// "Calcola" opens the real calculator on the party's data; the code it computes,
// and the place and date it ends with, come back into the form.
TEST_F(DatiParte, TheCalculatorFillsTheCodeIn)
{
    // The real calculator needs the municipality table to turn "Roma" into a code.
    RiempiComuni(CartellaProgramma() + QStringLiteral("Comuni.txt"));
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    TFrmDlNIRDatiAttore P(nullptr);
    ASSERT_TRUE(Apri(P));
    Compila(P, {{cCognome, "Rossi"}, {cNome, "Mario"}, {cData, "01011980"}, {cLuogo, "Roma"}});
    // The handler is registered before Alt+L opens the modal calculator, and it runs while that
    // dialog is open.
    SulDialogoModale([&](QDialog &D) {
        auto &C = static_cast<TFrmDlCodiceFiscale &>(D);
        EXPECT_EQ(C.edCognome->TVal(), QStringLiteral("ROSSI"));
        EXPECT_EQ(C.edLocNascita->TVal(), QStringLiteral("ROMA"));
        EXPECT_EQ(C.edDataNascita->DVal(), QStringLiteral("19800101"));
        // Picks the first sex option, which the calculation needs and the party form does not
        // send.
        C.edSesso->SetNVal(0);
        C.btCalcola->setFocus();
        // Space on the focused button runs the calculation, as a keyboard user would.
        QTest::keyClick(C.btCalcola, Qt::Key_Space);
        EXPECT_EQ(C.edCodFiscNew->TVal(), CodFiscDiProva());
        Premi(&C, Qt::Key_C);   // "&Conferma"
    });
    Premi(&P, Qt::Key_L);
    EXPECT_TRUE(Utente.Testi().isEmpty()) << Utente.Testi().join(u'|').toStdString();
    EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
    // The place the calculator ends with is the one it was given, so the form keeps "ROMA".
    EXPECT_EQ(P.edLocNascita->TVal(), QStringLiteral("ROMA"));
}

}   // namespace
