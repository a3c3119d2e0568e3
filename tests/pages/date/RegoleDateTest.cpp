// The fee rules of the dates page, without the page: the options each register
// and subject offer, what a showing of the page does to the fee, the calculator's
// result and what a confirmation keeps.
#include "SupportoDate.h"

#include <gtest/gtest.h>

namespace {

// One row per case. The note is built with Sistema and Oggetto, the model's fee is preset from
// Riaperta, Tipo, Importo and ADebito, and then the page is shown. TipoAtteso and ImportoAtteso
// are what the record must hold afterwards.
struct TCasoOpzioni {
    const char *Nome;
    const char *Sistema;
    const char *Oggetto;
    bool Riaperta;   // read back from a saved note
    int Tipo;        // the option in the model
    int Importo;     // euros
    bool ADebito;
    int TipoAtteso;
    int ImportoAtteso;
    const char *Voci;    // the options offered, as digits
    const char *Voce1;   // the text of option 1
};

// Take "SIEC immobiliare nuova": an amount of 0 on a new note comes out as option 1 with 200. Take
// "SIEC presso terzi Versato diventa Euro": option 2 with 139 becomes option 1, and the text of
// option 1 reads "Euro".
const TCasoOpzioni CasiOpzioni[] = {
    {"nuova SICC parte da Versato", "SICC", "", false, 0, 0, false, 2, 0, "234", "Non versato"},
    {"SIL Non versato non offerto", "SIL", "", false, 1, 43, true, 2, 43, "234", "Non versato"},
    {"SIVG esenzione scelta resta", "SIVG", "", false, 3, 0, false, 3, 0, "234", "Non versato"},
    // A note saved exempt whose kind is unknown stays exempt: never "Versato".
    {"SICC riaperta esente resta esente", "SICC", "", true, 0, 0, false, 0, 0, "0234", "Non versato"},
    {"SICC riaperta Art. 19", "SICC", "", true, 4, 0, false, 4, 0, "234", "Non versato"},
    {"esenzione azzera importo e debito", "SICC", "", false, 3, 43, true, 3, 0, "234", "Non versato"},
    {"GDP nuova parte da Esente", "GDP", "", false, 0, 0, false, 0, 0, "012", "Non versato"},
    {"GDP esenzione di altri registri", "GDP", "", false, 3, 0, false, 0, 0, "012", "Non versato"},
    // A justice-of-the-peace note saved with its exemption keeps it.
    {"GDP riaperta Art. 32", "GDP", "", true, 3, 0, false, 3, 0, "0123", "Non versato"},
    {"GDP versato", "GDP", "", false, 2, 43, true, 2, 43, "012", "Non versato"},
    // An enforcement note offers "Esente" and the amount, as its XML carries them.
    {"SIEC presso terzi Versato diventa Euro", "SIEC", "510002", false, 2, 139, false, 1, 139, "01", "Euro"},
    {"SIEC presso terzi riaperta esente", "SIEC", "510002", true, 0, 0, false, 0, 0, "01", "Euro"},
    // A new enforcement note starts on the amount: "Esente" is chosen, never a default.
    {"SIEC presso terzi nuova", "SIEC", "510002", false, 0, 0, false, 1, 0, "01", "Euro"},
    {"SIEC sfratto nuova", "SIEC", "511010", false, 0, 0, false, 1, 0, "01", "Euro"},
    {"SIEC sfratto esenzione di altri registri", "SIEC", "511010", false, 3, 0, false, 1, 0, "01", "Euro"},
    {"SIEC immobiliare nuova", "SIEC", "610001", false, 0, 0, false, 1, 200, "01", "Non versato"},
    {"SIEC immobiliare riaperta esente", "SIEC", "610001", true, 0, 0, false, 0, 0, "01", "Non versato"},
    {"SIEC immobiliare riaperta con importo", "SIEC", "610001", true, 1, 278, false, 1, 278, "01",
     "Non versato"},
    {"SIEC mobiliare presso il debitore: nessun contributo", "SIEC", "510001", false, 0, 0, false, 0, 0, "",
     ""},
};

TEST(RegoleDate, OpzioniOfferteEOpzioneMostrata)
{
    for (const TCasoOpzioni &C : CasiOpzioni) {
        NotaDate(QString::fromLatin1(C.Sistema), QStringLiteral("C"), QString::fromLatin1(C.Oggetto));
        // These model globals are set before the record and memory are read from the model,
        // because both copies are taken from them.
        gNIRLettoXmlSave = C.Riaperta;
        gNIRContribUni.Tipo = C.Tipo;
        gNIRContribUni.Importo = Currency::FromInt(C.Importo);
        gNIRContribUni.ADebito = C.ADebito;
        TRecordDateVersamento R = RecordDateVersamentoDaModello();
        TMemoriaDate M = MemoriaDateDaModello();
        const TVistaDate V = AttivaDateVersamento(R, M);
        EXPECT_EQ(R.ContribUni.Tipo, C.TipoAtteso) << C.Nome;
        EXPECT_EQ(R.ContribUni.Importo, Currency::FromInt(C.ImportoAtteso)) << C.Nome;
        // The debit flag survives only if it was set and the resulting option is not an exemption.
        // For example, "esenzione azzera importo e debito" goes from 3, 43, true to 3, 0, false.
        EXPECT_EQ(R.ContribUni.ADebito, C.ADebito && !IsContribUniEsente(C.TipoAtteso)) << C.Nome;
        QString Voci;
        // Each offered option adds its index as a digit. So "0234" means options 0, 2, 3 and 4,
        // and an empty string means none.
        for (int i = 0; i < cuNumeroOpzioni; ++i)
            if (V.Voce[i]) Voci += QString::number(i);
        EXPECT_EQ(Voci, QString::fromLatin1(C.Voci)) << C.Nome;
        // The options box is shown exactly when the expected digit string is not empty.
        EXPECT_EQ(V.Opzioni, *C.Voci != 0) << C.Nome;
        EXPECT_EQ(V.TestoVoce1, QString::fromLatin1(C.Voce1)) << C.Nome;
    }
}

TEST(RegoleDate, ContributoAzzeratoQuandoCambiaIlRegistroOLOggettoDellEsecuzione)
{
    struct Caso {
        const char *Nome;
        const char *Prima;   // register and subject the page was shown with
        const char *PrimaOggetto;
        const char *Ora;
        const char *OraOggetto;
        int TipoAtteso;
        int ImportoAtteso;
        bool Riferimento;   // the payment reference survives
    };
    // After a register change, SICC to SIL keeps option 2 but drops the amount 98 and the
    // reference. Within SICC, a new subject keeps both. For SIEC, a change of subject resets the
    // fee to the new subject's default of 200.
    const Caso Casi[] = {
        {"stesso registro", "SICC", "140999", "SICC", "110001", 2, 98, true},
        {"da SICC a SIL", "SICC", "140999", "SIL", "140999", 2, 0, false},
        {"da SICC a GDP", "SICC", "140999", "GDP", "140999", 0, 0, false},
        {"esecuzione, stesso oggetto", "SIEC", "510002", "SIEC", "510002", 1, 98, true},
        {"esecuzione, altro oggetto", "SIEC", "510002", "SIEC", "610001", 1, 200, false},
        {"da SICC a esecuzione", "SICC", "140999", "SIEC", "511010", 1, 0, false},
    };
    for (const Caso &C : Casi) {
        NotaDate(QString::fromLatin1(C.Prima), QStringLiteral("C"), QString::fromLatin1(C.PrimaOggetto));
        TMemoriaDate M = MemoriaDateDaModello();
        TRecordDateVersamento R;
        // An enforcement note starts on the non-paid option, which its page offers. Every other
        // register starts on Versato.
        R.ContribUni.Tipo = C.Prima == QLatin1String("SIEC") ? cuNonVersato : cuVersato;
        R.ContribUni.Importo = Currency::FromInt(98);
        R.ContribUni.ADebito = true;
        R.ContribUni.EstremiVersamento = QStringLiteral("F23 n. 7");
        // The first showing records the register and subject in M. The second showing, after the
        // globals change, compares them with what it recorded.
        AttivaDateVersamento(R, M);
        gNIRSistema = QString::fromLatin1(C.Ora);
        gNIRCodOggetto = QString::fromLatin1(C.OraOggetto);
        AttivaDateVersamento(R, M);
        EXPECT_EQ(R.ContribUni.Tipo, C.TipoAtteso) << C.Nome;
        EXPECT_EQ(R.ContribUni.Importo, Currency::FromInt(C.ImportoAtteso)) << C.Nome;
        EXPECT_EQ(!R.ContribUni.EstremiVersamento.isEmpty(), C.Riferimento) << C.Nome;
        // The memory follows the new register, so a third showing would treat it as unchanged.
        EXPECT_EQ(M.Sistema, QString::fromLatin1(C.Ora)) << C.Nome;
    }
}

// What the lawyer chose on the page stays when the page is shown again (back from
// the next page): only a first showing puts an enforcement note on its default.
TEST(RegoleDate, LaSceltaDelContributoRestaAllaSecondaPresentazione)
{
    struct Caso {
        const char *Oggetto;
        int Scelta;
    };
    const Caso Casi[] = {{"610001", cuEsente},
                         {"610001", cuNonVersato},
                         {"510002", cuEsente},
                         {"511010", cuEsente},
                         {"510002", cuNonVersato}};
    for (const Caso &C : Casi) {
        SCOPED_TRACE(std::string(C.Oggetto) + " " + std::to_string(C.Scelta));
        NotaDate(QStringLiteral("SIEC"), QStringLiteral("C"), QString::fromLatin1(C.Oggetto));
        TRecordDateVersamento R = RecordDateVersamentoDaModello();
        TMemoriaDate M = MemoriaDateDaModello();
        AttivaDateVersamento(R, M);
        // This writes the lawyer's choice between the two showings. The second showing must not
        // put it back to the default.
        R.ContribUni.Tipo = C.Scelta;
        AttivaDateVersamento(R, M);
        EXPECT_EQ(R.ContribUni.Tipo, C.Scelta);
    }
}

TEST(RegoleDate, InGDPGliEstremiSonoSvuotatiAdOgniPresentazione)
{
    NotaDate(QStringLiteral("GDP"), QStringLiteral("C"));
    TRecordDateVersamento R;
    R.ContribUni.Tipo = cuVersato;
    R.ContribUni.Importo = Currency::FromInt(43);
    R.ContribUni.EstremiVersamento = QStringLiteral("F23");
    TMemoriaDate M = MemoriaDateDaModello();
    AttivaDateVersamento(R, M);
    // The reference is emptied even though the option is Versato, while the amount of 43 is kept.
    EXPECT_TRUE(R.ContribUni.EstremiVersamento.isEmpty());
    EXPECT_EQ(R.ContribUni.Importo, Currency::FromInt(43));
}

TEST(RegoleDate, AbilitazioniPerOpzione)
{
    struct Caso {
        const char *Sistema;
        int Tipo;
        bool Importo, ADebito, Estremi, InfoVal;
    };
    // In SICC the exemptions 0, 3 and 4 disable every field. Option 1 enables everything but the
    // reference, and only option 2 also enables the reference. In GDP, option 2 leaves the
    // reference disabled.
    const Caso Casi[] = {
        {"SICC", 0, false, false, false, false}, {"SICC", 3, false, false, false, false},
        {"SICC", 4, false, false, false, false}, {"SICC", 1, true, true, false, true},
        {"SICC", 2, true, true, true, true},     {"GDP", 2, true, true, false, true},
        {"SIEC", 1, true, true, false, true},
    };
    for (const Caso &C : Casi) {
        NotaDate(QString::fromLatin1(C.Sistema), QStringLiteral("C"));
        const TAbilitazioniContribUni A = AbilitazioniContribUni(C.Tipo);
        const QString N = QString::fromLatin1(C.Sistema) + QString::number(C.Tipo);
        EXPECT_EQ(A.Importo, C.Importo) << N.toStdString();
        EXPECT_EQ(A.ADebito, C.ADebito) << N.toStdString();
        EXPECT_EQ(A.Estremi, C.Estremi) << N.toStdString();
        EXPECT_EQ(A.InfoVal, C.InfoVal) << N.toStdString();
    }
}

TEST(RegoleDate, RisultatoDelCalcolo)
{
    struct Caso {
        const char *Nome;
        const char *Sistema;
        int Tipo;
        int Importo;
        int TipoAtteso;
        int ImportoAtteso;
    };
    // A zero result moves a paying option to the register's exemption: SICC 2 becomes 3, GDP 1 and
    // SIEC 1 become 0. An exemption already chosen stays. A non-zero result moves off an
    // exemption: SICC 3 becomes 2, GDP 0 becomes 2, SIEC 0 becomes 1.
    const Caso Casi[] = {
        {"zero: Versato diventa Art. 32", "SICC", 2, 0, 3, 0},
        {"zero: un'esenzione resta", "SIL", 4, 0, 4, 0},
        // An amount chosen with an exemption still selected is not thrown away.
        {"importo con Art. 32 scelto", "SICC", 3, 98, 2, 98},
        {"importo con Versato", "SICC", 2, 98, 2, 98},
        {"GDP zero", "GDP", 1, 0, 0, 0},
        {"GDP importo su Esente", "GDP", 0, 43, 2, 43},
        {"GDP importo su Non versato", "GDP", 1, 43, 1, 43},
        {"SIEC importo su Esente", "SIEC", 0, 139, 1, 139},
        {"SIEC zero su Euro", "SIEC", 1, 0, 0, 0},
    };
    for (const Caso &C : Casi) {
        // Every case gets the subject 510002. It matters only for the SIEC rows.
        NotaDate(QString::fromLatin1(C.Sistema), QStringLiteral("C"), QStringLiteral("510002"));
        TContribUni U;
        U.Tipo = C.Tipo;
        // The debit flag starts set, so the check below shows the calculator clearing it whenever
        // the result is an exemption.
        U.ADebito = true;
        ApplicaCalcoloContribUni(U, Currency::FromInt(C.Importo));
        EXPECT_EQ(U.Tipo, C.TipoAtteso) << C.Nome;
        EXPECT_EQ(U.Importo, Currency::FromInt(C.ImportoAtteso)) << C.Nome;
        EXPECT_EQ(U.ADebito, !IsContribUniEsente(C.TipoAtteso)) << C.Nome;
    }
}

TEST(RegoleDate, LaConfermaTieneGliEstremiSoloPerVersato)
{
    // Every option is tried with a reference already filled in. The confirmation must keep it only
    // for cuVersato.
    for (int Tipo = 0; Tipo < cuNumeroOpzioni; ++Tipo) {
        TRecordDateVersamento R;
        R.ContribUni.Tipo = Tipo;
        R.ContribUni.EstremiVersamento = QStringLiteral("F23 n. 1");
        ConfermaDateVersamento(R);
        EXPECT_EQ(R.ContribUni.EstremiVersamento.isEmpty(), Tipo != cuVersato) << Tipo;
    }
}

}   // namespace
