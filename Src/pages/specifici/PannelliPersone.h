// The panels of the case-specific page about a person: the adopted adult, the
// deceased of a succession, the person under guardianship or support, the
// presumed dead, and the one whose goods are sealed.
#pragma once

#include "PannelliCausa.h"

// kind 5: adoption of adults
class TPannelloAdozione : public TPannelloSemplice {
public:
    // Builds every control. The pointers below are nullptr only until this constructor has run;
    // ImpostaDa, LeggiIn and PrimoCampo dereference them without checks.
    explicit TPannelloAdozione(QWidget *Parent);
    // Public, so code holding the panel can reach each control directly; each is created with a
    // name string equal to its member name.
    TKoEdit *edAdozioneCognomePrima = nullptr;
    TKoEdit *edAdozioneNomePrima = nullptr;
    TKoEdit *edAdozioneLocNascita = nullptr;
    TKoDate *edAdozioneDataNascita = nullptr;
    TKoEdit *edAdozioneCognomeDopo = nullptr;
    TKoEdit *edAdozioneNomeDopo = nullptr;

    // Reads R.Causa5 only.
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    // Writes R.Causa5 only.
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    // Answers edAdozioneCognomePrima.
    QWidget *PrimoCampo() const override;
};

// kind 6: succession
class TPannelloSuccessione : public TPannelloSemplice {
public:
    explicit TPannelloSuccessione(QWidget *Parent);
    // Holds a code mapped through CodTipoAttoIntro_PN6, not free text; PrimoCampo answers this
    // combo.
    TKoComboBox *edTipoAttoIntro_PN6 = nullptr;
    TKoEdit *edCognomeDefunto = nullptr;
    TKoEdit *edNomeDefunto = nullptr;
    TKoEdit *edLocNascDefunto = nullptr;
    TKoDate *edDataNascDefunto = nullptr;
    TKoEdit *edUltimoIndirizzoDefunto = nullptr;
    TKoEdit *edLocDecesso = nullptr;
    TKoDate *edDataDecesso = nullptr;
    TKoEdit *edCodFiscDefunto = nullptr;
    // These three combos also hold codes, mapped through CodTipoTestamento, CodParteCheAgisce and
    // CodQualitaRappr.
    TKoComboBox *edTipoTestamento = nullptr;
    TKoComboBox *edParteCheAgisce = nullptr;
    TKoComboBox *edQualitaRappr = nullptr;

    // Reads R.Causa6 only.
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    // The code as typed, blanks and all: the step refuses blanks alone.
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
};

// kind 7: guardianships
class TPannelloTutele : public TPannelloSemplice {
public:
    explicit TPannelloTutele(QWidget *Parent);
    // The panel's first field, answered by PrimoCampo.
    TKoComboBox *edTipoAttoIntro_PN7 = nullptr;
    TKoComboBox *edTipoRappr_PN7 = nullptr;
    TKoEdit *edCognomeRappr_PN7 = nullptr;
    TKoEdit *edNomeRappr_PN7 = nullptr;
    TKoEdit *edLocNascRappr_PN7 = nullptr;
    TKoDate *edDataNascRappr_PN7 = nullptr;
    TKoEdit *edIndirizzoRappr_PN7 = nullptr;
    TKoEdit *edCittaRappr_PN7 = nullptr;

    // Reads R.Causa7; LeggiIn writes the same member.
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
};

// kind 9: presumed death
class TPannelloPresuntoDefunto : public TPannelloSemplice {
public:
    explicit TPannelloPresuntoDefunto(QWidget *Parent);
    // The surname is the first field, answered by PrimoCampo.
    TKoEdit *edCognomePresDefunto = nullptr;
    TKoEdit *edNomePresDefunto = nullptr;
    TKoDate *edDataNascPresDefunto = nullptr;
    TKoEdit *edLocNascPresDefunto = nullptr;
    TKoEdit *edUltimoIndirizzoPresDefunto = nullptr;

    // Reads R.Causa9; LeggiIn writes the same member.
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
};

// kind 10: support administration
class TPannelloAmmSost : public TPannelloSemplice {
public:
    explicit TPannelloAmmSost(QWidget *Parent);
    // The surname is the first field, answered by PrimoCampo.
    TKoEdit *edCognomeRappr_PN10 = nullptr;
    TKoEdit *edNomeRappr_PN10 = nullptr;
    TKoEdit *edLocNascRappr_PN10 = nullptr;
    TKoDate *edDataNascRappr_PN10 = nullptr;
    TKoEdit *edIndirizzoRappr_PN10 = nullptr;
    TKoEdit *edCittaRappr_PN10 = nullptr;
    TKoEdit *edDomicilio_PN10 = nullptr;
    // Built with ctFirstUpper.
    TKoEdit *edNazionalita_PN10 = nullptr;

    // Reads R.Causa10; LeggiIn writes the same member.
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
};

// kind 11: seals
class TPannelloSigilli : public TPannelloSemplice {
public:
    explicit TPannelloSigilli(QWidget *Parent);
    // Surname or company name; it is the first field, answered by PrimoCampo.
    TKoEdit *edCognome_PN11 = nullptr;
    TKoEdit *edNome_PN11 = nullptr;
    // Built by Maiuscolo with LunghezzaCodFisc, like edCodFiscDefunto.
    TKoEdit *edCodFisc_PN11 = nullptr;
    TKoEdit *edIndirizzoSede_PN11 = nullptr;
    TKoEdit *edNumFallimento_PN11 = nullptr;

    // Reads R.Causa11; LeggiIn writes the same member.
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
};
