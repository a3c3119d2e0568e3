// The party form as a user meets it, control by control in Tab order, on the
// variants that show or hide fields: the names a screen reader says, the labels and
// their Alt letters, the mandatory labels, the fields turned off.
#include "ImprontaPagina.h"
#include "SupportoParti.h"

namespace {

// TearDown clears the shared model with PulisciNIR, so each case's page opens on a fresh note.
class RigheParti : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

// Each case opens one page and compares its Tab-order fingerprint line by line. In a line such as
// "TKoEdit edNome | voce: Nome (obbligatorio) | etichetta: &Nome (obbligatoria)", "&N" marks N as
// the Alt letter, and "(obbligatoria)" appears when the label's text colour equals
// ColoreObbligatorio.
TEST_F(RigheParti, EachSideAndRegister)
{
    // Under SICC the plaintiff's first five fields are mandatory, while the PEC and the requested
    // value are hidden. Under GDP nothing is marked mandatory, and the PEC and the value show. A
    // page for a further party shows the default-lawyer box and hides the box that opens the page
    // for further parties.
    const struct {
        const char *Sistema;
        TTipoParteNIR Tipo;
        // When true, the page is built for a further party instead of taken from Pagina for the
        // main one.
        bool Altra;
        // One line per control that Tab reaches inside the page body, in the order Tab visits
        // them. Controls with no object name show only their class.
        QStringList Attese;
    } Casi[] = {
        {"SICC",
         tpAttore,
         false,
         {
             "TKoComboBox edNatGiur | voce: Persona Fisica (obbligatorio) | etichetta: Natu&ra giuridica "
             "(obbligatoria)",
             "TKoEdit edCognome | voce: Cognome o denominazione (obbligatorio) | etichetta: &Cognome o "
             "denominazione (obbligatoria)",
             "TKoEdit edNome | voce: Nome (obbligatorio) | etichetta: &Nome (obbligatoria)",
             "TKoDateEdit | voce: Data di nascita (gg/mm/aaaa, obbligatorio) | etichetta: &Data di nascita "
             "(obbligatoria)",
             "TKoEdit edLocNascita | voce: Luogo di nascita (obbligatorio) | etichetta: Luo&go di nascita "
             "(obbligatoria)",
             "TKoEdit edIndirizzo | voce: Indirizzo | etichetta: Indiri&zzo",
             "TKoEdit edComune | voce: Comune | etichetta: Co&mune",
             "TKoEdit edProvincia | voce: Provincia | etichetta: Pro&vincia",
             "TKoEdit | voce: Stato provenienza | etichetta: S&tato provenienza",
             "TKoEdit | voce: E-mail | etichetta: &E-mail",
             "TKoEdit | voce: Pec | etichetta: &Pec (nascosta) | nascosto",
             "TKoEdit edCodFisc | voce: Codice fiscale | etichetta: Codice &fiscale",
             "TKoBitBtn \"Ca&lcola\" | voce: Calcola codice fiscale",
             "TKoEdit | voce: N. Iscrizione Registro | etichetta: N. Iscrizi&one Registro",
             "TKoEditNum | voce: Valore richiesto | etichetta: Valore ric&hiesto (nascosta) | nascosto",
             "TKoCheckBox \"Associazione avvocato di defa&ult\" | voce: Associazione avvocato di default "
             "(Associa automaticamente a questa parte i dati dell'avvocato legato alla parte principale) | "
             "nascosto",
             "TKoCheckBox \"Vis&ualizza la pagina per l'inserimento di altri Attori\" | voce: Visualizza la "
             "pagina per l'inserimento di altri Attori",
             "TKoBitBtn btRubricaParti \"Ru&brica parti\" | voce: Rubrica parti",
         }},
        {"GDP",
         tpConvenuto,
         false,
         {
             "TKoComboBox edNatGiur | voce: Persona Fisica | etichetta: Natu&ra giuridica",
             "TKoEdit edCognome | voce: Cognome o denominazione | etichetta: &Cognome o denominazione",
             "TKoEdit edNome | voce: Nome | etichetta: &Nome",
             "TKoDateEdit | voce: Data di nascita (gg/mm/aaaa) | etichetta: &Data di nascita",
             "TKoEdit edLocNascita | voce: Luogo di nascita | etichetta: Luo&go di nascita",
             "TKoEdit edIndirizzo | voce: Indirizzo | etichetta: Indiri&zzo",
             "TKoEdit edComune | voce: Comune | etichetta: Co&mune",
             "TKoEdit edProvincia | voce: Provincia | etichetta: Pro&vincia",
             "TKoEdit | voce: Stato provenienza | etichetta: S&tato provenienza",
             "TKoEdit | voce: E-mail | etichetta: &E-mail",
             "TKoEdit | voce: Pec | etichetta: &Pec",
             "TKoEdit edCodFisc | voce: Codice fiscale | etichetta: Codice &fiscale",
             "TKoBitBtn \"Ca&lcola\" | voce: Calcola codice fiscale",
             "TKoEdit | voce: N. Iscrizione Registro | etichetta: N. Iscrizi&one Registro",
             "TKoEditNum | voce: Valore richiesto | etichetta: Valore ric&hiesto",
             "TKoCheckBox \"Associazione avvocato di defa&ult\" | voce: Associazione avvocato di default "
             "(Associa automaticamente a questa parte i dati dell'avvocato legato alla parte principale) | "
             "nascosto",
             "TKoCheckBox \"Vis&ualizza la pagina per l'inserimento di altri Convenuti\" | voce: Visualizza "
             "la pagina per l'inserimento di altri Convenuti",
             "TKoBitBtn btRubricaParti \"Ru&brica parti\" | voce: Rubrica parti",
         }},
        {"SICC",
         tpAttore,
         true,
         {
             "TKoComboBox edNatGiur | voce: Persona Fisica (obbligatorio) | etichetta: Natu&ra giuridica "
             "(obbligatoria)",
             "TKoEdit edCognome | voce: Cognome o denominazione (obbligatorio) | etichetta: &Cognome o "
             "denominazione (obbligatoria)",
             "TKoEdit edNome | voce: Nome (obbligatorio) | etichetta: &Nome (obbligatoria)",
             "TKoDateEdit | voce: Data di nascita (gg/mm/aaaa) | etichetta: &Data di nascita",
             "TKoEdit edLocNascita | voce: Luogo di nascita | etichetta: Luo&go di nascita",
             "TKoEdit edIndirizzo | voce: Indirizzo | etichetta: Indiri&zzo",
             "TKoEdit edComune | voce: Comune | etichetta: Co&mune",
             "TKoEdit edProvincia | voce: Provincia | etichetta: Pro&vincia",
             "TKoEdit | voce: Stato provenienza | etichetta: S&tato provenienza",
             "TKoEdit | voce: E-mail | etichetta: &E-mail",
             "TKoEdit | voce: Pec | etichetta: &Pec (nascosta) | nascosto",
             "TKoEdit edCodFisc | voce: Codice fiscale | etichetta: Codice &fiscale",
             "TKoBitBtn \"Ca&lcola\" | voce: Calcola codice fiscale",
             "TKoEdit | voce: N. Iscrizione Registro | etichetta: N. Iscrizi&one Registro",
             "TKoEditNum | voce: Valore richiesto | etichetta: Valore ric&hiesto (nascosta) | nascosto",
             "TKoCheckBox \"Associazione avvocato di defa&ult\" | voce: Associazione avvocato di default "
             "(Associa automaticamente a questa parte i dati dell'avvocato legato alla parte principale)",
             "TKoCheckBox \"Vis&ualizza la pagina per l'inserimento di altri Attori\" | voce: Visualizza la "
             "pagina per l'inserimento di altri Attori | nascosto",
             "TKoBitBtn btRubricaParti \"Ru&brica parti\" | voce: Rubrica parti",
         }},
    };
    // SCOPED_TRACE names the system, the type and "altra" for a further party, so a failing case
    // can be told apart from the others.
    for (const auto &C : Casi) {
        SCOPED_TRACE(std::string(C.Sistema) + " " + std::to_string(int(C.Tipo)) + (C.Altra ? " altra" : ""));
        NuovaNotaDiPagina(QString::fromLatin1(C.Sistema));
        // An emptied party for the further-party constructor, which gets its address.
        TValoriParte Altra;
        SvuotaValoriParte(Altra);
        std::unique_ptr<TFrmDlNIRDatiParte> P;
        if (!C.Altra) {
            // Pagina gives the main page for the type, the same helper RiaperturaTest uses.
            P = Pagina(C.Tipo);
        } else if (C.Tipo == tpAttore) {
            P = std::make_unique<TFrmDlNIRDatiAttore>(nullptr, u'I', &Altra);
        } else {
            P = std::make_unique<TFrmDlNIRDatiConvenuto>(nullptr, u'I', &Altra);
        }
        ASSERT_TRUE(Apri(*P));
        // The fingerprint is taken again in the failure message and joined one control per line,
        // so a mismatch shows the whole Tab order as the page has it. ImprontaPagina stops after
        // 1000 focus steps even if the chain never leads back to Corpo.
        EXPECT_EQ(ImprontaPagina(*P, P->Corpo()), C.Attese)
            << ImprontaPagina(*P, P->Corpo()).join(u'\n').toStdString();
    }
}

}   // namespace
