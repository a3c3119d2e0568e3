// The court fee after the value of the case changed on the act page: a fee taken
// from the bands takes the new band's and the page says so; a fee typed by hand or
// an exemption changes only with the user's yes, asked on "Avanti" with "No" as
// the default. Driven on the real page with the keyboard and the real calculator.
#include "SupportoDate.h"

#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/model/RegoleCausa.h"
#include "tests/support/NotaDiProva.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TPagina = TFrmDlNIRDateEstremiVersamento;

const QString Estremi = QStringLiteral("F23 n. 1");

class ContribUniValore : public ::testing::Test {
protected:
    void SetUp() override { CaricaTabelleContribUni(); }
    void TearDown() override
    {
        gNIRFirstPage = true;
        gNIRLettoXmlSave = false;
        PulisciNIR();
    }
    TInterazioneTest Utente;
};

// The fee taken from the calculator's bands for the value of the case (the first
// kind of proceedings, the band it preselects).
void DalleFasce(TPagina &P)
{
    SulCalcolo([](TFrmDlContributoUnif &K) {
        Alt(&K, 's');
        Premi(K.btConferma);
    });
    Premi(P.btContribUni);
    // The page is the active window again before the next keys.
    P.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&P] { return QApplication::activeWindow() == &P; }, 5000));
}

void AMano(TPagina &P)
{
    Alt(&P, 'b');
    Digita(QStringLiteral("600"));
}

void Esenzione(TPagina &P) { ScegliOpzione(P, cuEsenteArt32); }

QString Euro(int E) { return CurToSt(Currency::FromInt(E), 2); }

struct TCasoValore {
    const char *Nome;
    std::function<void(TPagina &)> Contributo;   // how the fee is set at first
    int Valore, NuovoValore;
    bool NuovoIndeterminato;
    int Risposta;          // to the question; 0: none scripted (its default)
    const char *Avviso;    // the line shown when the page comes back; "" none
    const char *Domanda;   // the question on "Avanti"; "" none
    int Tipo, Importo;     // the fee after "Avanti"
    const char *Rifiuto;   // the message that keeps the page open; "" none
    bool Resta = false;    // the page stays open without a message
};

const char *const DomandaAMano =
    "Il valore della causa è cambiato: per lo scaglione del nuovo valore il contributo unificato è "
    "euro 1.214,00.\nSostituire l'importo indicato di euro 600,00?";
const char *const AvvisoDomanda =
    "Valore della causa cambiato: il nuovo scaglione prevede un contributo unificato di euro 1.214,00.";

const char *const AvvisoRicalcolo =
    "Valore della causa cambiato: scegliere lo scaglione del contributo unificato nel calcolo.";
const char *const DomandaRicalcolo =
    "Il valore della causa è cambiato: lo scaglione del contributo unificato va "
    "scelto nel calcolo.\nConfermare l'importo indicato di euro 1.214,00?";

const TCasoValore CasiValore[] = {
    {"from the bands: follows by itself", DalleFasce, 52000, 270000, false, 0,
     "Valore della causa cambiato: contributo unificato del nuovo scaglione, euro 1.214,00.", "", cuVersato,
     1214, ""},
    // An indeterminate value has no band of its own: the user chooses it in the
    // calculator, and the amount stays only with a yes.
    {"from the bands, then indeterminate: No goes back to the page", DalleFasce, 270000, 270000, true, 0,
     AvvisoRicalcolo, DomandaRicalcolo, cuVersato, 1214, "", true},
    {"from the bands, then indeterminate: Sì keeps it", DalleFasce, 270000, 270000, true, 1, AvvisoRicalcolo,
     DomandaRicalcolo, cuVersato, 1214, ""},
    {"from the bands: a value in the same band", DalleFasce, 52000, 30000, false, 0, "", "", cuVersato, 518,
     ""},
    {"by hand: No keeps it", AMano, 52000, 270000, false, 2, AvvisoDomanda, DomandaAMano, cuVersato, 600, ""},
    {"by hand: Sì takes the band's", AMano, 52000, 270000, false, 1, AvvisoDomanda, DomandaAMano, cuVersato,
     1214, ""},
    {"exempt: the default answer keeps it", Esenzione, 52000, 270000, false, 0, AvvisoDomanda,
     "Il valore della causa è cambiato: per lo scaglione del nuovo valore il contributo unificato è euro "
     "1.214,00.\nSostituire l'esenzione scelta?",
     cuEsenteArt32, 0, ""},
    // Paid now: the payment reference is due, and the page says so.
    {"exempt: Sì makes it paid", Esenzione, 52000, 270000, false, 1, AvvisoDomanda,
     "Il valore della causa è cambiato: per lo scaglione del nuovo valore il contributo unificato è euro "
     "1.214,00.\nSostituire l'esenzione scelta?",
     cuVersato, 1214, "Gli estremi del versamento sono un campo obbligatorio"},
};

TEST_F(ContribUniValore, IlContributoSegueIlValoreDellaCausa)
{
    for (const TCasoValore &C : CasiValore) {
        SCOPED_TRACE(C.Nome);
        NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
        gNIRValoreControversia = Currency::FromInt(C.Valore);
        Utente.Pulisci();
        TPagina P(nullptr);
        Mostra(P, [&] {
            C.Contributo(P);
            if (P.edEstremiVers->isEnabled()) {
                Alt(&P, 'v');
                Digita(Estremi);
            }
            Alt(&P, 'i');   // back to the act page
        });
        ASSERT_EQ(Utente.Testi(), QStringList());
        const TContribUni Prima = P.Record().ContribUni;

        // The act page commits the new value.
        gNIRValoreControversia = Currency::FromInt(C.NuovoValore);
        gNIRIndeterminato = C.NuovoIndeterminato;
        if (C.Risposta) Utente.Risposte = {C.Risposta};
        const int R = Mostra(P, [&] {
            EXPECT_EQ(P.lbAvvisoValore->isVisible(), *C.Avviso != 0);
            EXPECT_EQ(P.lbAvvisoValore->text(), QString::fromUtf8(C.Avviso));
            EXPECT_EQ(P.edImportoContribUni->accessibleDescription(), QString::fromUtf8(C.Avviso));
            // Before "Avanti" only a fee from the bands has moved.
            const bool Segue = *C.Avviso && !*C.Domanda;
            EXPECT_EQ(P.edImportoContribUni->text(), Segue ? Euro(C.Importo) : CurToSt(Prima.Importo, 2));
            Premi(P.btConferma);   // "&Avanti"
            if (P.isVisible()) P.QDialog::done(-1);
        });
        QStringList Testi;
        if (*C.Domanda) Testi << QString::fromUtf8(C.Domanda);
        if (*C.Rifiuto) Testi << QString::fromUtf8(C.Rifiuto);
        EXPECT_EQ(Utente.Testi(), Testi);
        if (*C.Domanda) {
            ASSERT_FALSE(Utente.Messaggi.isEmpty());
            EXPECT_EQ(Utente.Messaggi[0].Bottoni, (QStringList{QStringLiteral("Sì"), QStringLiteral("No")}));
            EXPECT_EQ(Utente.Messaggi[0].Default, 2);
        }
        EXPECT_EQ(R, *C.Rifiuto || C.Resta ? -1 : int(QDialog::Accepted));
        if (C.Resta) {
            EXPECT_EQ(P.focusWidget(), P.btContribUni);
        }
        const TContribUni Dopo = P.Record().ContribUni;
        EXPECT_EQ(Dopo.Tipo, C.Tipo);
        EXPECT_EQ(Dopo.Importo, Currency::FromInt(C.Importo));

        // Asked once: the next "Avanti" takes the page as it stands.
        if (!*C.Rifiuto && !C.Resta && *C.Domanda) {
            Utente.Pulisci();
            EXPECT_EQ(Mostra(P, [&] { Premi(P.btConferma); }), int(QDialog::Accepted));
            EXPECT_EQ(Utente.Testi(), QStringList());
            EXPECT_EQ(P.Record().ContribUni.Importo, Currency::FromInt(C.Importo));
        }
    }
}

// A reopened note: the saved fee is the band's of the saved value, so it follows a
// new value typed on the act page before the dates page was ever shown; a saved
// amount that no band gives is the user's own and is asked about.
TEST_F(ContribUniValore, NotaRiapertaConUnNuovoValore)
{
    struct TCaso {
        const char *Nome;
        int Salvato;
        int Atteso;
        const char *Domanda;
    };
    const TCaso Casi[] = {
        {"the band's fee", 518, 1214, ""},
        {"a fee of its own", 600, 600,
         "Il valore della causa è cambiato: per lo scaglione del nuovo valore il contributo unificato è euro "
         "1.214,00.\nSostituire l'importo indicato di euro 600,00?"},
    };
    for (const TCaso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
        gNIRValoreControversia = Currency::FromInt(52000);
        gNIRContribUni = TContribUni{cuVersato, Currency::FromInt(C.Salvato), false, Estremi};
        gNIRLettoXmlSave = true;
        TRecordAttoIntroduttivo A = RecordAttoIntroduttivoDaModello();
        A.Valore = Currency::FromInt(270000);
        CommitAttoIntroduttivo(A);

        Utente.Pulisci();
        TPagina P(nullptr);
        const int R = Mostra(P, [&] { Premi(P.btConferma); });
        EXPECT_EQ(R, int(QDialog::Accepted));
        EXPECT_EQ(Utente.Testi(), *C.Domanda ? QStringList{QString::fromUtf8(C.Domanda)} : QStringList());
        const TContribUni Dopo = P.Record().ContribUni;
        EXPECT_EQ(Dopo.Importo, Currency::FromInt(C.Atteso));
        EXPECT_EQ(Dopo.EstremiVersamento, Estremi);
        gNIRLettoXmlSave = false;
    }
}

}   // namespace
