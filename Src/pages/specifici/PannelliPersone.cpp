/*
 * Builds six person panels of the case-specific page. Each is a TPannelloSemplice whose
 * constructor creates its controls under the TDisposizione D and hands each one, with its caption,
 * to D.Campo. ImpostaDa copies one sub-record of TRecordDatiSpecificiCausa into the controls, and
 * LeggiIn writes the same members back in the same order, so a field added to one must be added to
 * the other. Adoption uses Causa5, succession Causa6, guardianships Causa7, presumed death Causa9,
 * support administration Causa10 and seals Causa11. No panel reads or writes another panel's
 * sub-record.
 */
#include "PannelliPersone.h"

#include "CampiSpecifici.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/NIRTabelleCodici.h"

namespace {
// Creates a date control under P and passes it with Nome to Nominato, answering what Nominato
// answers. The name strings throughout this file repeat the member names, and
// TPannelloSpecifico::Controllo looks a refused field's control up by object name.
TKoDate *Data(QWidget *P, const char *Nome) { return Nominato(new TKoDate(P), Nome); }
}   // namespace

// ---------------------------------------------------------------- adoption of adults

TPannelloAdozione::TPannelloAdozione(QWidget *Parent) : TPannelloSemplice(Parent)
{
    // Every control is created under D.P before D.Campo receives it. Within one panel, the letter
    // after & differs for every caption, so each shortcut letter is used only once.
    TDisposizione D(this, 1);
    edAdozioneCognomePrima = Testo(D.P, "edAdozioneCognomePrima");
    D.Campo(QStringLiteral("&Cognome prima dell'adozione"), edAdozioneCognomePrima, nullptr, true);
    edAdozioneNomePrima = Testo(D.P, "edAdozioneNomePrima");
    D.Campo(QStringLiteral("&Nome prima dell'adozione"), edAdozioneNomePrima, nullptr, true);
    edAdozioneLocNascita = Testo(D.P, "edAdozioneLocNascita");
    D.Campo(QStringLiteral("&Luogo di nascita"), edAdozioneLocNascita, nullptr, true);
    edAdozioneDataNascita = Data(D.P, "edAdozioneDataNascita");
    // For a date, the third argument is the inner Editor(), the same widget Controllo gives the
    // focus to for a TKoDate. Text fields pass nullptr there.
    D.Campo(QStringLiteral("&Data di nascita"), edAdozioneDataNascita, edAdozioneDataNascita->Editor(), true);
    edAdozioneCognomeDopo = Testo(D.P, "edAdozioneCognomeDopo");
    D.Campo(QStringLiteral("C&ognome dopo l'adozione"), edAdozioneCognomeDopo);
    edAdozioneNomeDopo = Testo(D.P, "edAdozioneNomeDopo");
    D.Campo(QStringLiteral("No&me dopo l'adozione"), edAdozioneNomeDopo);
}

void TPannelloAdozione::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    // Dates go through SetDVal and text through SetTVal; every value comes from R.Causa5 alone.
    edAdozioneCognomePrima->SetTVal(R.Causa5.CognomeADprima);
    edAdozioneNomePrima->SetTVal(R.Causa5.NomeADprima);
    edAdozioneLocNascita->SetTVal(R.Causa5.LuogoNascita);
    edAdozioneDataNascita->SetDVal(R.Causa5.DataNascita);
    edAdozioneCognomeDopo->SetTVal(R.Causa5.CognomeADdopo);
    edAdozioneNomeDopo->SetTVal(R.Causa5.NomeADdopo);
}

void TPannelloAdozione::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // Only Causa5 members of R are assigned, so the rest of the record stays as the caller passed
    // it, including other panels' data already read into it.
    R.Causa5.CognomeADprima = edAdozioneCognomePrima->TVal();
    R.Causa5.NomeADprima = edAdozioneNomePrima->TVal();
    R.Causa5.LuogoNascita = edAdozioneLocNascita->TVal();
    R.Causa5.DataNascita = edAdozioneDataNascita->DVal();
    R.Causa5.CognomeADdopo = edAdozioneCognomeDopo->TVal();
    R.Causa5.NomeADdopo = edAdozioneNomeDopo->TVal();
}

// ---------------------------------------------------------------- succession

TPannelloSuccessione::TPannelloSuccessione(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 2);
    // The combo is filled from the DesTipoAttoIntro_PN6 descriptions, while ImpostaDa and LeggiIn
    // translate its value through CodTipoAttoIntro_PN6.
    edTipoAttoIntro_PN6 = Elenco(D.P, "edTipoAttoIntro_PN6", DesTipoAttoIntro_PN6);
    D.Campo(QStringLiteral("&Tipo Atto Introduttivo"), edTipoAttoIntro_PN6);
    D.ACapo();
    edCognomeDefunto = Testo(D.P, "edCognomeDefunto");
    D.Campo(QStringLiteral("&Cognome del defunto"), edCognomeDefunto, nullptr, true);
    edNomeDefunto = Testo(D.P, "edNomeDefunto");
    D.Campo(QStringLiteral("&Nome del defunto"), edNomeDefunto, nullptr, true);
    edLocNascDefunto = Testo(D.P, "edLocNascDefunto");
    D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascDefunto);
    edDataNascDefunto = Data(D.P, "edDataNascDefunto");
    D.Campo(QStringLiteral("&Data di nascita"), edDataNascDefunto, edDataNascDefunto->Editor());
    edUltimoIndirizzoDefunto = Testo(D.P, "edUltimoIndirizzoDefunto");
    D.Campo(QStringLiteral("&Ultimo indirizzo"), edUltimoIndirizzoDefunto);
    edLocDecesso = Testo(D.P, "edLocDecesso");
    D.Campo(QStringLiteral("Luogo del d&ecesso"), edLocDecesso);
    edDataDecesso = Data(D.P, "edDataDecesso");
    D.Campo(QStringLiteral("Data del decess&o"), edDataDecesso, edDataDecesso->Editor());
    // The tax code is built by Maiuscolo with LunghezzaCodFisc, the same way the seals panel
    // builds its own tax code field.
    edCodFiscDefunto = Maiuscolo(D.P, "edCodFiscDefunto", LunghezzaCodFisc);
    D.Campo(QStringLiteral("Codice &fiscale del defunto"), edCodFiscDefunto);
    edTipoTestamento = Elenco(D.P, "edTipoTestamento", DesTipoTestamento);
    D.Campo(QStringLiteral("Tipo testa&mento"), edTipoTestamento);
    edParteCheAgisce = Elenco(D.P, "edParteCheAgisce", DesParteCheAgisce);
    D.Campo(QStringLiteral("&Parte che agisce"), edParteCheAgisce);
    edQualitaRappr = Elenco(D.P, "edQualitaRappr", DesQualitaRappr);
    D.Campo(QStringLiteral("&Qualità rappresentanza"), edQualitaRappr);
}

void TPannelloSuccessione::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    // S is a const reference to R.Causa6, so nothing is copied; it only shortens the lines below.
    const TDatiSpecCausa6 &S = R.Causa6;
    // ScegliCodice picks the combo entry for the stored code through the codes table
    // CodTipoAttoIntro_PN6. The three other combos below follow the same pattern, each with its
    // own codes table.
    ScegliCodice(edTipoAttoIntro_PN6, CodTipoAttoIntro_PN6, S.TipoAttoIntroduttivo);
    edCognomeDefunto->SetTVal(S.CognomeDeCuis);
    edNomeDefunto->SetTVal(S.NomeDeCuis);
    edLocNascDefunto->SetTVal(S.LuogoNascita);
    edDataNascDefunto->SetDVal(S.DataNascita);
    edUltimoIndirizzoDefunto->SetTVal(S.UltimoIndirizzo);
    edLocDecesso->SetTVal(S.LuogoDecesso);
    edDataDecesso->SetDVal(S.DataDecesso);
    edCodFiscDefunto->SetTVal(S.CodiceFiscale);
    ScegliCodice(edTipoTestamento, CodTipoTestamento, S.TipoTestamento);
    ScegliCodice(edParteCheAgisce, CodParteCheAgisce, S.ParteCheAgisce);
    ScegliCodice(edQualitaRappr, CodQualitaRappr, S.QualitaRappresentanza);
}

void TPannelloSuccessione::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // S is a non-const reference, so each assignment writes straight into R.Causa6. The combos
    // give back codes through CodiceScelto, never their displayed text.
    TDatiSpecCausa6 &S = R.Causa6;
    S.TipoAttoIntroduttivo = CodiceScelto(edTipoAttoIntro_PN6, CodTipoAttoIntro_PN6);
    S.CognomeDeCuis = edCognomeDefunto->TVal();
    S.NomeDeCuis = edNomeDefunto->TVal();
    S.LuogoNascita = edLocNascDefunto->TVal();
    S.DataNascita = edDataNascDefunto->DVal();
    S.UltimoIndirizzo = edUltimoIndirizzoDefunto->TVal();
    S.LuogoDecesso = edLocDecesso->TVal();
    S.DataDecesso = edDataDecesso->DVal();
    S.CodiceFiscale = edCodFiscDefunto->TVal();
    S.TipoTestamento = CodiceScelto(edTipoTestamento, CodTipoTestamento);
    S.ParteCheAgisce = CodiceScelto(edParteCheAgisce, CodParteCheAgisce);
    S.QualitaRappresentanza = CodiceScelto(edQualitaRappr, CodQualitaRappr);
}

// Succession opens on its introductory-act combo, which is the first control the constructor
// creates, not on the surname.
QWidget *TPannelloSuccessione::PrimoCampo() const { return edTipoAttoIntro_PN6; }

// ---------------------------------------------------------------- guardianships

TPannelloTutele::TPannelloTutele(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 2);
    edTipoAttoIntro_PN7 = Elenco(D.P, "edTipoAttoIntro_PN7", DesTipoAttoIntro_PN7);
    D.Campo(QStringLiteral("Tip&o Atto Introduttivo"), edTipoAttoIntro_PN7);
    // The type of the represented person uses DesTipoRappr and CodTipoRappr, tables whose names
    // carry no PN7 suffix.
    edTipoRappr_PN7 = Elenco(D.P, "edTipoRappr_PN7", DesTipoRappr);
    D.Campo(QStringLiteral("Tipologia del &rappresentato"), edTipoRappr_PN7);
    edCognomeRappr_PN7 = Testo(D.P, "edCognomeRappr_PN7");
    D.Campo(QStringLiteral("&Cognome del rappresentato"), edCognomeRappr_PN7, nullptr, true);
    edNomeRappr_PN7 = Testo(D.P, "edNomeRappr_PN7");
    D.Campo(QStringLiteral("&Nome del rappresentato"), edNomeRappr_PN7, nullptr, true);
    edLocNascRappr_PN7 = Testo(D.P, "edLocNascRappr_PN7");
    D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascRappr_PN7);
    edDataNascRappr_PN7 = Data(D.P, "edDataNascRappr_PN7");
    D.Campo(QStringLiteral("&Data di nascita"), edDataNascRappr_PN7, edDataNascRappr_PN7->Editor());
    edIndirizzoRappr_PN7 = Testo(D.P, "edIndirizzoRappr_PN7");
    D.Campo(QStringLiteral("Indiri&zzo"), edIndirizzoRappr_PN7);
    edCittaRappr_PN7 = Testo(D.P, "edCittaRappr_PN7");
    D.Campo(QStringLiteral("Ci&ttà"), edCittaRappr_PN7);
}

void TPannelloTutele::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    // T aliases R.Causa7 without copying; both combos come first, as in the constructor.
    const TDatiSpecCausa7 &T = R.Causa7;
    ScegliCodice(edTipoAttoIntro_PN7, CodTipoAttoIntro_PN7, T.TipoAttoIntroduttivo);
    ScegliCodice(edTipoRappr_PN7, CodTipoRappr, T.TipologiaRappresentato);
    edCognomeRappr_PN7->SetTVal(T.CognomeRappresentato);
    edNomeRappr_PN7->SetTVal(T.NomeRappresentato);
    edLocNascRappr_PN7->SetTVal(T.LuogoNascita);
    edDataNascRappr_PN7->SetDVal(T.DataNascita);
    edIndirizzoRappr_PN7->SetTVal(T.Indirizzo);
    edCittaRappr_PN7->SetTVal(T.Citta);
}

void TPannelloTutele::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // Writes only R.Causa7; the two combo fields receive codes, not descriptions.
    TDatiSpecCausa7 &T = R.Causa7;
    T.TipoAttoIntroduttivo = CodiceScelto(edTipoAttoIntro_PN7, CodTipoAttoIntro_PN7);
    T.TipologiaRappresentato = CodiceScelto(edTipoRappr_PN7, CodTipoRappr);
    T.CognomeRappresentato = edCognomeRappr_PN7->TVal();
    T.NomeRappresentato = edNomeRappr_PN7->TVal();
    T.LuogoNascita = edLocNascRappr_PN7->TVal();
    T.DataNascita = edDataNascRappr_PN7->DVal();
    T.Indirizzo = edIndirizzoRappr_PN7->TVal();
    T.Citta = edCittaRappr_PN7->TVal();
}

// Like succession, guardianships open on the introductory-act combo.
QWidget *TPannelloTutele::PrimoCampo() const { return edTipoAttoIntro_PN7; }

// ---------------------------------------------------------------- presumed death

TPannelloPresuntoDefunto::TPannelloPresuntoDefunto(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 1);
    edCognomePresDefunto = Testo(D.P, "edCognomePresDefunto");
    D.Campo(QStringLiteral("&Cognome del defunto"), edCognomePresDefunto, nullptr, true);
    edNomePresDefunto = Testo(D.P, "edNomePresDefunto");
    D.Campo(QStringLiteral("&Nome del defunto"), edNomePresDefunto, nullptr, true);
    edDataNascPresDefunto = Data(D.P, "edDataNascPresDefunto");
    D.Campo(QStringLiteral("&Data di nascita"), edDataNascPresDefunto, edDataNascPresDefunto->Editor());
    edLocNascPresDefunto = Testo(D.P, "edLocNascPresDefunto");
    D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascPresDefunto);
    edUltimoIndirizzoPresDefunto = Testo(D.P, "edUltimoIndirizzoPresDefunto");
    D.Campo(QStringLiteral("&Ultimo indirizzo"), edUltimoIndirizzoPresDefunto);
}

// Causa9.UltimoDomicilio is the value shown in the last-address control. The date is set before
// the place, following the constructor's order.
void TPannelloPresuntoDefunto::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    edCognomePresDefunto->SetTVal(R.Causa9.Cognome);
    edNomePresDefunto->SetTVal(R.Causa9.Nome);
    edDataNascPresDefunto->SetDVal(R.Causa9.DataNascita);
    edLocNascPresDefunto->SetTVal(R.Causa9.LuogoNascita);
    edUltimoIndirizzoPresDefunto->SetTVal(R.Causa9.UltimoDomicilio);
}

void TPannelloPresuntoDefunto::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // Writes only R.Causa9, member by member, mirroring ImpostaDa.
    R.Causa9.Cognome = edCognomePresDefunto->TVal();
    R.Causa9.Nome = edNomePresDefunto->TVal();
    R.Causa9.DataNascita = edDataNascPresDefunto->DVal();
    R.Causa9.LuogoNascita = edLocNascPresDefunto->TVal();
    R.Causa9.UltimoDomicilio = edUltimoIndirizzoPresDefunto->TVal();
}

// ---------------------------------------------------------------- support administration

TPannelloAmmSost::TPannelloAmmSost(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 2);
    edCognomeRappr_PN10 = Testo(D.P, "edCognomeRappr_PN10");
    D.Campo(QStringLiteral("&Cognome del rappresentato"), edCognomeRappr_PN10, nullptr, true);
    edNomeRappr_PN10 = Testo(D.P, "edNomeRappr_PN10");
    D.Campo(QStringLiteral("&Nome del rappresentato"), edNomeRappr_PN10, nullptr, true);
    edLocNascRappr_PN10 = Testo(D.P, "edLocNascRappr_PN10");
    D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascRappr_PN10);
    edDataNascRappr_PN10 = Data(D.P, "edDataNascRappr_PN10");
    D.Campo(QStringLiteral("&Data di nascita"), edDataNascRappr_PN10, edDataNascRappr_PN10->Editor());
    edIndirizzoRappr_PN10 = Testo(D.P, "edIndirizzoRappr_PN10");
    D.Campo(QStringLiteral("Indi&rizzo"), edIndirizzoRappr_PN10);
    edCittaRappr_PN10 = Testo(D.P, "edCittaRappr_PN10");
    D.Campo(QStringLiteral("Ci&ttà"), edCittaRappr_PN10);
    edDomicilio_PN10 = Testo(D.P, "edDomicilio_PN10");
    D.Campo(QStringLiteral("D&omicilio"), edDomicilio_PN10);
    // Nationality alone passes ctFirstUpper as a third argument to Testo; every other text control
    // here uses the two-argument form.
    edNazionalita_PN10 = Testo(D.P, "edNazionalita_PN10", ctFirstUpper);
    D.Campo(QStringLiteral("Na&zionalità"), edNazionalita_PN10);
}

void TPannelloAmmSost::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    // A aliases R.Causa10 for reading; LeggiIn takes a writable alias of the same member.
    const TDatiSpecCausa10 &A = R.Causa10;
    edCognomeRappr_PN10->SetTVal(A.Cognome);
    edNomeRappr_PN10->SetTVal(A.Nome);
    edLocNascRappr_PN10->SetTVal(A.LuogoNascita);
    edDataNascRappr_PN10->SetDVal(A.DataNascita);
    edIndirizzoRappr_PN10->SetTVal(A.Indirizzo);
    edCittaRappr_PN10->SetTVal(A.Citta);
    edDomicilio_PN10->SetTVal(A.Domicilio);
    edNazionalita_PN10->SetTVal(A.Nazionalita);
}

void TPannelloAmmSost::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // Eight assignments, one per control, all into R.Causa10.
    TDatiSpecCausa10 &A = R.Causa10;
    A.Cognome = edCognomeRappr_PN10->TVal();
    A.Nome = edNomeRappr_PN10->TVal();
    A.LuogoNascita = edLocNascRappr_PN10->TVal();
    A.DataNascita = edDataNascRappr_PN10->DVal();
    A.Indirizzo = edIndirizzoRappr_PN10->TVal();
    A.Citta = edCittaRappr_PN10->TVal();
    A.Domicilio = edDomicilio_PN10->TVal();
    A.Nazionalita = edNazionalita_PN10->TVal();
}

// ---------------------------------------------------------------- seals

TPannelloSigilli::TPannelloSigilli(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 1);
    edCognome_PN11 = Testo(D.P, "edCognome_PN11");
    // Only this first field passes true as Campo's fourth argument in this panel.
    D.Campo(QStringLiteral("&Cognome o Denominazione"), edCognome_PN11, nullptr, true);
    edNome_PN11 = Testo(D.P, "edNome_PN11");
    D.Campo(QStringLiteral("&Nome"), edNome_PN11);
    edCodFisc_PN11 = Maiuscolo(D.P, "edCodFisc_PN11", LunghezzaCodFisc);
    D.Campo(QStringLiteral("Codice &fiscale"), edCodFisc_PN11);
    edIndirizzoSede_PN11 = Testo(D.P, "edIndirizzoSede_PN11");
    D.Campo(QStringLiteral("Indirizzo Se&de"), edIndirizzoSede_PN11);
    edNumFallimento_PN11 = Testo(D.P, "edNumFallimento_PN11");
    D.Campo(QStringLiteral("N&umero Fallimento"), edNumFallimento_PN11);
}

void TPannelloSigilli::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    // Causa11 is read member by member without an alias.
    edCognome_PN11->SetTVal(R.Causa11.CognomeDenominazione);
    edNome_PN11->SetTVal(R.Causa11.Nome);
    edCodFisc_PN11->SetTVal(R.Causa11.CodiceFiscale);
    edIndirizzoSede_PN11->SetTVal(R.Causa11.IndirizzoSede);
    edNumFallimento_PN11->SetTVal(R.Causa11.NumeroFallimento);
}

void TPannelloSigilli::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // Writes only R.Causa11; the bankruptcy number is kept as text, as typed.
    R.Causa11.CognomeDenominazione = edCognome_PN11->TVal();
    R.Causa11.Nome = edNome_PN11->TVal();
    R.Causa11.CodiceFiscale = edCodFisc_PN11->TVal();
    R.Causa11.IndirizzoSede = edIndirizzoSede_PN11->TVal();
    R.Causa11.NumeroFallimento = edNumFallimento_PN11->TVal();
}

// ---------------------------------------------------------------- first fields

QWidget *TPannelloAdozione::PrimoCampo() const { return edAdozioneCognomePrima; }

// Like the adoption panel's just above, each of these three panels opens on the first control its
// constructor creates.
QWidget *TPannelloPresuntoDefunto::PrimoCampo() const { return edCognomePresDefunto; }

QWidget *TPannelloAmmSost::PrimoCampo() const { return edCognomeRappr_PN10; }

QWidget *TPannelloSigilli::PrimoCampo() const { return edCognome_PN11; }
