// A new note from a saved one, all by keys from the main window: an immovable
// foreclosure of a bank typed through the wizard, printed and saved; then from the
// archive "Nuova nota da questa", the bank kept and the debtor dropped, another
// debtor and the new case typed, printed. Both notes are in the archive and found
// by the bank's codice fiscale; every barcode of the second print reads back, by a
// decoder we did not write, to the note saved; the first note's files are never
// touched.
#include "tests/pages/esecuzioni/SupportoEsecuzioni.h"

#include "tests/support/DialogoModale.h"
#include "tests/support/LettoreBarcode.h"
#include "tests/support/StampaDiProva.h"
#include "Src/app/FormArchivioNote.h"
#include "Src/app/FormAvvio.h"
#include "Src/app/FormDlPartiNuovaNota.h"
#include "Src/model/FileNota.h"
#include "Src/model/RegoleDate.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniImmobil.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoRadioGroup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

using TAzione = std::function<void(QDialog &)>;
using TValori = QList<QPair<TCampo, QString>>;

// One expected page of the wizard: the class it must have and the keys to send to it. Copione is
// used front to back.
struct TPagina {
    QString Classe;
    TAzione Azione;
};

// The default page action, pressing the A accelerator through Premi. Every action must leave its
// page closed, which CopioneGenerico checks.
void Avanti(QDialog &D) { Premi(&D, Qt::Key_A); }

// The name is converted from Latin-1 so that it compares with what ClasseDi returns.
TPagina Pagina(const char *Classe, TAzione Azione = Avanti) { return {QString::fromLatin1(Classe), Azione}; }

// Goes to a field by the accelerator of its label and types there.
void Campo(QDialog &D, Qt::Key K, const QString &Testo)
{
    QTest::keyClick(&D, K, Qt::AltModifier);
    Scrivi(Testo);
}

// A picker: Alt+R to its search, the text, Enter Invii times, Alt+C confirms.
TAzione CercaEConferma(const QString &Cerca, int Invii = 1)
{
    // Cerca and Invii are captured by value, because the lambda runs later from the modal hook,
    // after this function has returned.
    return [Cerca, Invii](QDialog &D) {
        QTest::keyClick(&D, Qt::Key_R, Qt::AltModifier);
        Scrivi(Cerca);
        for (int i = 0; i < Invii; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Premi(&D, Qt::Key_C);
    };
}

// The action is armed for the next modal window opened over Pagina before K is pressed. The press
// opens that window modally and does not return until it closes.
void NelDialogo(QDialog &Pagina, Qt::Key K, const TAzione &Azione)
{
    SulDialogoModaleSopra(&Pagina, Azione);
    Premi(&Pagina, K);
}

// The class of a page on screen (the party pages share their meta-object).
QString ClasseDi(QDialog *D)
{
    // The party pages cannot be told apart by their meta-object, so dynamic casts do it. Any other
    // page falls back to TInterazioneTest::NomePagina.
    if (dynamic_cast<TFrmDlNIRDatiAttore *>(D)) return QStringLiteral("TFrmDlNIRDatiAttore");
    if (dynamic_cast<TFrmDlNIRDatiConvenuto *>(D)) return QStringLiteral("TFrmDlNIRDatiConvenuto");
    return TInterazioneTest::NomePagina(D);
}

// ---------------------------------------------------------------- the pages of the foreclosure

TPagina Registro()
{
    return Pagina("TFrmDlNIRSelezioneSistema", [](QDialog &D) {
        auto &P = static_cast<TFrmDlNIRSelezioneSistema &>(D);
        // On a note started from nothing, the "started from" label stays hidden.
        EXPECT_FALSE(P.lbIniziataDa->isVisible());
        // "Esecuzioni &Mobiliari e Immobiliari"
        QTest::keyClick(&D, Qt::Key_M, Qt::AltModifier);
        // a radio button pressed by its letter clicks a moment later
        EXPECT_TRUE(QTest::qWaitFor([&P] { return P.rgTipoSistema->NVal() == 3; }, 2000));
        // The office picker is armed before the keys that open it, because it opens modally over
        // the page.
        SulDialogoModaleSopra(&D, CercaEConferma(QStringLiteral("tribunale ordinario di roma")));
        QTest::keyClick(&D, Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(P.edUfficio, Qt::Key_Space);
        Avanti(D);
    });
}

TPagina Oggetto()
{
    return Pagina("TFrmDlNIROggetto", [](QDialog &D) {
        // the subject is also the name of its group: Enter twice
        SulDialogoModaleSopra(&D, CercaEConferma(QStringLiteral("espropriazione immobiliare"), 2));
        QTest::keyClick(&D, Qt::Key_O, Qt::AltModifier);
        // Space in the subject field opens the picker armed just above.
        QTest::keyClick(static_cast<TFrmDlNIROggetto &>(D).edOggMN, Qt::Key_Space);
        Avanti(D);
    });
}

// The precept and the seizure of an immovable foreclosure.
TPagina Date(const QString &Precetto, const QString &Numero)
{
    return Pagina("TFrmDlNIRDateEstremiVersamento", [Precetto, Numero](QDialog &D) {
        Campo(D, Qt::Key_P, Precetto);
        Campo(D, Qt::Key_M, QStringLiteral("1500"));
        Campo(D, Qt::Key_N, Numero);
        Campo(D, Qt::Key_G, QStringLiteral("21012025"));
        // The page shows this field only when ContribUniSoloImporto holds for the register and
        // immovables, so the key is sent only then.
        if (ContribUniSoloImporto(QStringLiteral("SIEC"), sOggImmobili))
            Campo(D, Qt::Key_B, QStringLiteral("139"));
        Avanti(D);
    });
}

// The same value is typed into the first note, expected back in the second note, and used as the
// archive search text.
const QString PartitaIvaBanca = QStringLiteral("01234567897");

// The creditor: a bank, with its codice fiscale (its VAT number) and its seat.
TPagina Banca()
{
    return Pagina("TFrmDlNIRDatiAttore", [](QDialog &D) {
        auto &P = static_cast<TFrmDlNIRDatiParte &>(D);
        // The legal nature is set first through its label, before Compila fills the other fields.
        Vai(&P, P.lbNatGiur);
        Scrivi(QStringLiteral("Soc"));
        Compila(P,
                {{cCognome, "Banca del Lago spa"},
                 {cCodFisc, PartitaIvaBanca},
                 {cIndirizzo, "Corso Italia 5"},
                 {cComune, "Como"},
                 {cProvincia, "co"}});
        Avanti(D);
    });
}

TPagina Debitore(const QString &Cognome, const QString &Nome)
{
    return Pagina("TFrmDlNIRDatiConvenuto", [Cognome, Nome](QDialog &D) {
        auto &P = static_cast<TFrmDlNIRDatiParte &>(D);
        // The debtor page must open empty. In the second note this proves the dropped debtor did
        // not come back.
        EXPECT_TRUE(P.edCognome->TVal().isEmpty());
        Compila(P, {{cCognome, Cognome}, {cNome, Nome}});
        Avanti(D);
    });
}

TPagina Titolo(const QString &Descrizione)
{
    return Pagina("TFrmDlNIRTitoli", [Descrizione](QDialog &D) {
        NelDialogo(D, Qt::Key_N, [Descrizione](QDialog &Dl) {
            // Ctrl+A selects the existing text, so the description replaces it instead of adding
            // to it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            Scrivi(Descrizione);
            Conferma(Dl);
        });
        Avanti(D);
    });
}

TPagina Immobile(const QString &Descrizione)
{
    return Pagina("TFrmDlNIRBeniImmobil", [Descrizione](QDialog &D) {
        // The new-good window opens with focus in its description, so Scrivi types there before
        // any field is chosen.
        NelDialogo(D, Qt::Key_N, [Descrizione](QDialog &Dl) {
            Scrivi(Descrizione);
            Campo(Dl, Qt::Key_G, QStringLiteral("G"));
            Campo(Dl, Qt::Key_I, QStringLiteral("via po"));
            Campo(Dl, Qt::Key_M, QStringLiteral("torino"));
            Campo(Dl, Qt::Key_F, QStringLiteral("18"));
            Conferma(Dl);
        });
        Avanti(D);
    });
}

TPagina Catasto(const QString &Foglio)
{
    return Pagina("TFrmDlNIRCatasto", [Foglio](QDialog &D) {
        NelDialogo(D, Qt::Key_N, [Foglio](QDialog &Dl) {
            Campo(Dl, Qt::Key_F, Foglio);
            Campo(Dl, Qt::Key_P, QStringLiteral("345"));
            Conferma(Dl);
        });
        Avanti(D);
    });
}

// The debtor's ownership of the only good.
TPagina Diritto(const QString &Debitore)
{
    return Pagina("TFrmDlNIRDiritti", [Debitore](QDialog &D) {
        NelDialogo(D, Qt::Key_N, [Debitore](QDialog &Dl) {
            // The owner is picked by the debtor's initial, G in the first note and N in the
            // second.
            Campo(Dl, Qt::Key_O, Debitore);
            Campo(Dl, Qt::Key_B, QStringLiteral("[1"));
            Campo(Dl, Qt::Key_D, QStringLiteral("P"));
            Campo(Dl, Qt::Key_F, QStringLiteral("1"));
            Campo(Dl, Qt::Key_T, QStringLiteral("1"));
            Conferma(Dl);
        });
        Avanti(D);
    });
}

TPagina Riepilogo(const QString &Nome)
{
    return Pagina("TFrmDlNIRRiepilogo", [Nome](QDialog &D) {
        auto &R = static_cast<TFrmDlNIRRiepilogo &>(D);
        EXPECT_TRUE(R.edDesSave->isEnabled());
        EXPECT_TRUE(R.edDesSave->TVal().isEmpty());
        // The save name is typed directly and Return saves. The wait of up to 2 s lets the page
        // close before CopioneGenerico checks that it is hidden; its result is ignored because
        // that check follows.
        R.edDesSave->setFocus();
        Scrivi(Nome);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        (void)QTest::qWaitFor([&D] { return !D.isVisible(); }, 2000);
    });
}

// A file as it lies on disk: its bytes and when it was written.
struct TImpronta {
    QByteArray Byte;
    QDateTime Scritto;
    bool operator==(const TImpronta &) const = default;
};
TImpronta ImprontaDi(const QString &F) { return {LeggiFile(F), QFileInfo(F).lastModified()}; }

class NuovaNotaDallArchivio : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.isValid());
        Vecchia = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(Casa.path()));
        // Each run of the wizard with the program's pages; the print goes to a
        // folder of the test and is kept.
        TFrmAvvio::ImpostaAvviaNota([this](const QString &Base, const QByteArray &Xml, QWidget *Owner) {
            TWizardNIR W(PagineNIR());
            W.Stampa = [this](const TRecordNota &N, const QString &B) { return Stampa(N, B); };
            return W.Esegui(Base, Xml, Owner);
        });
        TFrmAvvio::ImpostaAvviaNotaDa([this](const TNotaNIR &Nota, const QString &Origine, QWidget *Owner) {
            TWizardNIR W(PagineNIR());
            W.Stampa = [this](const TRecordNota &N, const QString &B) { return Stampa(N, B); };
            return W.EseguiNuovaDa(Nota, Origine, Owner);
        });
        // Called for each page the wizard shows. An unexpected page is rejected through
        // QDialog::done; the qualified call skips any override, and it ends the wizard instead of
        // waiting on a page no step will close.
        Utente.CopioneGenerico = [this](QDialog *D) {
            const QString Classe = ClasseDi(D);
            Mostrate << Classe;
            if (Copione.isEmpty() || Copione.first().Classe != Classe) {
                ADD_FAILURE() << "unexpected page " << Classe.toStdString();
                D->QDialog::done(QDialog::Rejected);
                return;
            }
            // the main window under the wizard may still hold the activation
            D->activateWindow();
            QApplication::setActiveWindow(D);
            EXPECT_TRUE(QTest::qWaitForWindowActive(D));
            // takeFirst consumes the step, so at the end an empty Copione means every expected
            // page was seen.
            Copione.takeFirst().Azione(*D);
            EXPECT_FALSE(D->isVisible())
                << Classe.toStdString() << ": " << Utente.Testi().join(u'|').toStdString();
        };
    }
    void TearDown() override
    {
        TFrmAvvio::ImpostaAvviaNota({});
        TFrmAvvio::ImpostaAvviaNotaDa({});
        // PulisciNIR runs before HOME is restored.
        PulisciNIR();
        qputenv("HOME", Vecchia);
    }
    TEsitoStampa Stampa(const TRecordNota &N, const QString &Base)
    {
        TOpzioniStampa O;
        O.ApriBrowser = false;
        // Each print gets its own folder numbered from the prints so far, stampa1 for the first,
        // so neither print overwrites the other.
        O.CartellaStampa = Casa.filePath(QStringLiteral("stampa%1").arg(Esiti.size() + 1));
        Esiti << EseguiStampaNIR(N, Base, O);
        Basi << Base;
        return Esiti.last();
    }

    QTemporaryDir Casa;
    QByteArray Vecchia;
    TInterazioneTest Utente;
    QList<TPagina> Copione;
    QStringList Mostrate;
    QList<TEsitoStampa> Esiti;
    QStringList Basi;
};

}   // namespace

TEST_F(NuovaNotaDallArchivio, LaBancaControUnAltroDebitore)
{
    TFrmAvvio F;
    F.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F));

    // ---- the first note, typed and printed
    Copione = {Registro(),
               Pagina("TFrmDlNIREstremiAttoIntroduttivo"),
               Oggetto(),
               Date(QStringLiteral("10012025"), QStringLiteral("321")),
               Banca(),
               Pagina("TFrmDlNIRDatiAvvocato",
                      [](QDialog &D) {
                          DigitaAvvocato(D, SecondoAvvocato());
                          Avanti(D);
                      }),
               Debitore(QStringLiteral("Gialli"), QStringLiteral("Sara")),
               Titolo(QStringLiteral("Mutuo n. 1")),
               Immobile(QStringLiteral("Villa")),
               Catasto(QStringLiteral("12")),
               Diritto(QStringLiteral("G")),
               Riepilogo(QStringLiteral("Banca contro Gialli"))};
    // Alt+N runs the whole first wizard modally inside this call, so the script is finished when
    // it returns.
    PremiAcceleratore(&F, Qt::Key_N);
    ASSERT_TRUE(Copione.isEmpty()) << Mostrate.join(u',').toStdString();
    ASSERT_EQ(Esiti.size(), 1);
    ASSERT_TRUE(Esiti[0].Completata) << Utente.Testi().join(u'|').toStdString();
    const QString Prima = CartellaNoteNIR() + QStringLiteral("/Banca contro Gialli");
    ASSERT_EQ(Basi[0], Prima);
    // The first note's files are fingerprinted now and compared at the end.
    const TImpronta XmlPrima = ImprontaDi(Prima + QStringLiteral(".xml"));
    const TImpronta IniPrima = ImprontaDi(Prima + QStringLiteral(".ini"));
    ASSERT_TRUE(XmlPrima.Byte.contains("BANCA DEL LAGO SPA"));
    ASSERT_TRUE(XmlPrima.Byte.contains("GIALLI"));

    // ---- from the archive, a new note from this one: the bank kept, the debtor not
    Mostrate.clear();
    bool IniziataDa = false;
    Copione = {Pagina("TFrmDlNIRSelezioneSistema",
                      [&](QDialog &D) {
                          auto &P = static_cast<TFrmDlNIRSelezioneSistema &>(D);
                          // The label must show the old note's name in quotes, and its accessible
                          // name must read the same.
                          IniziataDa = P.lbIniziataDa->isVisible()
                              && P.lbIniziataDa->text()
                                  == QStringLiteral("Nota iniziata da \"Banca contro Gialli\"")
                              && P.lbIniziataDa->accessibleName() == P.lbIniziataDa->text();
                          // a new note: the register may change, the office is the old note's
                          EXPECT_TRUE(P.rgTipoSistema->isEnabled());
                          EXPECT_EQ(ProblemiAcceleratori(&D), QStringList());
                          EXPECT_FALSE(P.edUfficio->TVal().isEmpty());
                          Avanti(D);
                      }),
               Pagina("TFrmDlNIREstremiAttoIntroduttivo"),
               Pagina("TFrmDlNIROggetto",
                      [](QDialog &D) {
                          // The subject comes from the first note without being typed again.
                          EXPECT_TRUE(static_cast<TFrmDlNIROggetto &>(D).edOggMN->TVal().startsWith(
                              QStringLiteral("610001")));
                          Avanti(D);
                      }),
               Date(QStringLiteral("03032026"), QStringLiteral("77")),
               Pagina("TFrmDlNIRDatiAttore",
                      [](QDialog &D) {
                          auto &P = static_cast<TFrmDlNIRDatiParte &>(D);
                          EXPECT_EQ(P.edCognome->TVal(), QStringLiteral("BANCA DEL LAGO SPA"));
                          EXPECT_EQ(P.edCodFisc->TVal(), PartitaIvaBanca);
                          Avanti(D);
                      }),
               Pagina("TFrmDlNIRDatiAvvocato",
                      [](QDialog &D) {
                          // Only the one lawyer of the first note is carried over.
                          EXPECT_EQ(gNIRArAvvocati.size(), 1);
                          Avanti(D);
                      }),
               Debitore(QStringLiteral("Neri"), QStringLiteral("Paolo")),
               Titolo(QStringLiteral("Decreto n. 9")),
               Immobile(QStringLiteral("Cantina")),
               Catasto(QStringLiteral("40")),
               Diritto(QStringLiteral("N")),
               Riepilogo(QStringLiteral("Banca contro Neri"))};
    QStringList Parti, Tutte, Trovate, Oggetti, PerOggetto;
    TPartiSalvate Tenute;
    // The archive opened by Alt+R below runs modally. AlProssimo arms this callback for it, and a
    // nested one for the parts dialog opened with Alt+Q.
    AlProssimo<TFrmArchivioNote>([&](TFrmArchivioNote *A) {
        // The archive fills in asynchronously, so the test waits up to 20 s for it.
        QTRY_VERIFY_WITH_TIMEOUT(A->Aggiornato(), 20000);
        EXPECT_TRUE(A->btNuovaDa->isVisible());
        EXPECT_TRUE(A->btNuovaDa->isEnabled());
        // one meaning per Alt letter, the new command's included
        EXPECT_EQ(ProblemiAcceleratori(A), QStringList());
        AlProssimo<TFrmDlPartiNuovaNota>([&](TFrmDlPartiNuovaNota *D) {
            EXPECT_EQ(ProblemiAcceleratori(D), QStringList());
            EXPECT_EQ(D->lsParti->accessibleName(), QStringLiteral("Parti da riportare nella nuova nota"));
            EXPECT_EQ(QApplication::focusWidget(), D->lsParti);
            for (int i = 0; i < D->lsParti->count(); ++i)
                Parti << D->lsParti->item(i)->text()
                        + (D->lsParti->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]")
                                                                            : QStringLiteral(" [ ]"));
            // Down to the debtor, Space takes it out, Enter starts the note
            QTest::keyClick(D->lsParti, Qt::Key_Down);
            QTest::keyClick(D->lsParti, Qt::Key_Space);
            Tenute = D->Tenute();
            QTest::keyClick(D->lsParti, Qt::Key_Return);
        });
        // The whole second wizard runs inside this press. Afterwards the archive refreshes until
        // it lists both notes.
        PremiAcceleratore(A, Qt::Key_Q);
        QTRY_VERIFY_WITH_TIMEOUT(A->Aggiornato() && A->NomiElencati().size() == 2, 20000);
        Tutte = A->NomiElencati();
        A->edCerca->setFocus();
        // Searching by the creditor's tax code must find both notes.
        QTest::keyClicks(A->edCerca, PartitaIvaBanca);
        Trovate = A->NomiElencati();
        // the subject by its code and its description, found by its words
        for (int r = 0; r < A->grNote->model()->rowCount(); ++r)
            Oggetti << A->grNote->model()->index(r, 3).data().toString();
        A->edCerca->clear();
        // Words of the subject together with the new debtor's surname narrow the list to the
        // second note.
        QTest::keyClicks(A->edCerca, QStringLiteral("espropriazione immobiliare neri"));
        PerOggetto = A->NomiElencati();
        PremiAcceleratore(A, Qt::Key_S);
    });
    PremiAcceleratore(&F, Qt::Key_R);

    EXPECT_EQ(Parti,
              (QStringList{"Creditore procedente: BANCA DEL LAGO SPA - " + PartitaIvaBanca + " [x]",
                           "Debitore esecutato: GIALLI SARA [x]"}));
    // Only the creditor survives, in the Attore group.
    ASSERT_EQ(Tenute.size(), 1);
    EXPECT_EQ(Tenute[0].Gruppo, TParteSalvata::Attore);
    EXPECT_TRUE(IniziataDa);
    EXPECT_TRUE(Copione.isEmpty()) << Mostrate.join(u',').toStdString();
    Tutte.sort();
    Trovate.sort();
    EXPECT_EQ(Tutte, (QStringList{"Banca contro Gialli", "Banca contro Neri"}));
    EXPECT_EQ(Trovate, Tutte);
    EXPECT_EQ(Oggetti,
              (QStringList{"610001 Espropriazione immobiliare", "610001 Espropriazione immobiliare"}));
    EXPECT_EQ(PerOggetto, QStringList{QStringLiteral("Banca contro Neri")});

    // ---- the second note: saved under its own name, the old case nowhere in it
    ASSERT_EQ(Esiti.size(), 2);
    const TEsitoStampa &E = Esiti[1];
    ASSERT_TRUE(E.Completata) << Utente.Testi().join(u'|').toStdString();
    EXPECT_EQ(Basi[1], CartellaNoteNIR() + QStringLiteral("/Banca contro Neri"));
    const QByteArray Salvata = LeggiFile(Basi[1] + QStringLiteral(".xml"));
    EXPECT_EQ(Salvata, E.TestoXML);
    EXPECT_TRUE(Salvata.contains("BANCA DEL LAGO SPA"));
    EXPECT_TRUE(Salvata.contains(PartitaIvaBanca.toLatin1()));
    EXPECT_TRUE(Salvata.contains("NERI"));
    EXPECT_TRUE(Salvata.contains("03/03/2026"));
    // Nothing of the first case may reach the second note: the old debtor, title, good, date and
    // number.
    for (const char *Vecchio : {"GIALLI", "Mutuo n. 1", "Villa", "10/01/2025", ">321<"})
        EXPECT_FALSE(Salvata.contains(Vecchio)) << Vecchio;
    QByteArray Letti;
    ASSERT_GT(E.NumImmagini, 0);
    // Image files are numbered from 1. Each must hold exactly one symbol, and the symbols joined
    // in order must equal the saved XML.
    for (int N = 1; N <= E.NumImmagini; ++N) {
        const QList<QByteArray> Simboli = LeggiPDF417DaFile(E.Cartella + E.Prefisso + QString::number(N)
                                                            + QStringLiteral(".bmp"));
        ASSERT_EQ(Simboli.size(), 1) << "image " << N;
        Letti += Simboli.first();
    }
    EXPECT_EQ(Letti, Salvata);

    // ---- the first note as it was: the same bytes, written at the same time
    EXPECT_EQ(ImprontaDi(Prima + QStringLiteral(".xml")), XmlPrima);
    EXPECT_EQ(ImprontaDi(Prima + QStringLiteral(".ini")), IniPrima);
}

TEST_F(NuovaNotaDallArchivio, EscNeiPartiNonIniziaNulla)
{
    TFrmAvvio F;
    F.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F));
    const QString C = CartellaNoteNIR() + u'/';
    ASSERT_TRUE(QDir().mkpath(C));
    // The fixture note is copied into the notes folder, so the archive has something to offer.
    for (const char *E : {".xml", ".ini"})
        QFile::copy(QStringLiteral(NIR_SOURCE_DIR "/tests/fixtures/note/NotaSIEC") + QLatin1String(E),
                    C + QStringLiteral("NotaSIEC") + QLatin1String(E));
    const TImpronta Xml = ImprontaDi(C + QStringLiteral("NotaSIEC.xml"));
    int Voci = -1;
    AlProssimo<TFrmArchivioNote>([&](TFrmArchivioNote *A) {
        QTRY_VERIFY_WITH_TIMEOUT(A->Aggiornato(), 20000);
        AlProssimo<TFrmDlPartiNuovaNota>([&](TFrmDlPartiNuovaNota *D) {
            Voci = D->lsParti->count();
            // Escape closes the parts dialog with nothing started.
            QTest::keyClick(D->lsParti, Qt::Key_Escape);
        });
        // Alt+Q opens the parts dialog and Alt+S closes the archive.
        PremiAcceleratore(A, Qt::Key_Q);
        PremiAcceleratore(A, Qt::Key_S);
    });
    PremiAcceleratore(&F, Qt::Key_R);
    EXPECT_GT(Voci, 0);
    // No wizard page was shown, nothing was printed, and the copied note is unchanged.
    EXPECT_TRUE(Mostrate.isEmpty());
    EXPECT_TRUE(Esiti.isEmpty());
    EXPECT_EQ(ImprontaDi(C + QStringLiteral("NotaSIEC.xml")), Xml);
}
