// The panels of the case-specific page about the case itself: the related case,
// the eviction, the marriage, the injunction (of any register and of the labour
// one) and the damages.
#pragma once

#include "PannelloSpecifico.h"

#include <QWidget>

class TKoCheckBox;
class TKoComboBox;
class TKoDate;
class TKoEdit;
class TKoEditNum;
class TKoLabel;
class TKoRadioGroup;
class TKoSpeedButton;
class TKoStringGrid;

// A panel that is a plain widget of the page.
class TPannelloSemplice : public QWidget, public TPannelloSpecifico {
public:
    explicit TPannelloSemplice(QWidget *Parent) : QWidget(Parent) { }
    QWidget *Widget() override { return this; }
};

// kind 0: the related case
class TPannelloCausaRiferimento : public TPannelloSemplice {
public:
    explicit TPannelloCausaRiferimento(QWidget *Parent);
    TKoEdit *edNRGNumero = nullptr;
    TKoEdit *edNRGAnno = nullptr;
    TKoEdit *edUfficio = nullptr;
    TKoSpeedButton *btUffici = nullptr;
    TKoEdit *edOggMN = nullptr;
    TKoSpeedButton *btOggMN = nullptr;

    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
    void btUfficiClick();
    void btOggMNClick();

private:
    QString FCodUfficio;
    QString FDesUfficio;
    QString FCodOggetto;   // six digits
    QString FDesOggetto;
};

// kind 1: eviction
class TPannelloSfratto : public TPannelloSemplice {
public:
    explicit TPannelloSfratto(QWidget *Parent);
    TKoDate *edDataSfratto = nullptr;
    TKoEdit *edProvincia = nullptr;
    TKoCheckBox *edPresenteInCapoluogo = nullptr;

    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
};

// kind 2: family causes
class TPannelloCauseFamiglia : public TPannelloSemplice {
public:
    explicit TPannelloCauseFamiglia(QWidget *Parent);
    TKoDate *edMatrimDataCelebra = nullptr;
    TKoEdit *edMatrimProv = nullptr;
    TKoLabel *lbTipoDivorzio = nullptr;
    TKoComboBox *edTipoDivorzio = nullptr;
    TKoEdit *edMatrimParte1 = nullptr;
    TKoEdit *edMatrimParte2 = nullptr;
    TKoDate *edMatrimDataOmologa = nullptr;
    TKoEdit *edMatrimNumero = nullptr;
    TKoEdit *edMatrimRegistro = nullptr;
    TKoEdit *edMatrimSerie = nullptr;
    TKoEdit *edMatrimCitta = nullptr;
    TKoEdit *edMatrimLocTrascr = nullptr;
    TKoEdit *edMatrimAnnoReg = nullptr;

    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
    void MostraVista(const TVistaSpecifici &V) override;
};

// kinds 3 and 8: an injunction's amount, its value type and its enforceability
class TPannelloDecreto : public TPannelloSemplice {
public:
    TKoEditNum *edValoreRichiesto = nullptr;
    TKoComboBox *edTipoValoreRichiesto = nullptr;
    TKoRadioGroup *rgTipoDecreto = nullptr;

    QWidget *PrimoCampo() const override;

protected:
    using TPannelloSemplice::TPannelloSemplice;
    // The three fields, first in D; Suffisso ends the controls' names ("_PN3").
    void CreaCampi(class TDisposizione &D, const char *Suffisso, const QStringList &TipiValore,
                   bool Obbligatorio);
    void Imposta(const TDatiSpecCausa3_8 &D);
    TDatiSpecCausa3_8 Dati() const;
};

// kind 3: with the amount asked of each counterparty, by the justice of the peace
class TPannelloDecretoIngiuntivo : public TPannelloDecreto {
public:
    explicit TPannelloDecretoIngiuntivo(QWidget *Parent);
    TKoLabel *lbDettaglio_PN3 = nullptr;
    TKoStringGrid *grDettaglio_PN3 = nullptr;

    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override { Imposta(R.Causa3); }
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override { R.Causa3 = Dati(); }
    void MostraVista(const TVistaSpecifici &V) override;

private:
    void RiempiDettaglio();
};

// kind 8: of the labour register
class TPannelloDecretoLavoro : public TPannelloDecreto {
public:
    explicit TPannelloDecretoLavoro(QWidget *Parent);
    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override { Imposta(R.Causa8); }
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override { R.Causa8 = Dati(); }
};

// kind 13: damages
class TPannelloRisarcimento : public TPannelloSemplice {
public:
    explicit TPannelloRisarcimento(QWidget *Parent);
    TKoCheckBox *edLesioniPersonali = nullptr;

    void ImpostaDa(const TRecordDatiSpecificiCausa &R) override;
    void LeggiIn(TRecordDatiSpecificiCausa &R) const override;
    QWidget *PrimoCampo() const override;
};
