// The case-specific data some subjects require: one panel per kind of data (the
// related case, the eviction, the marriage, the injunction, the succession, ...),
// the panel shown chosen from the subject, the degree and the register each time
// the page is shown. The values live in the panels' controls; the outputs read the
// page's record.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/RecordPagine.h"

#include <QList>

class QStackedWidget;
class TKoCheckBox;
class TKoComboBox;
class TKoDate;
class TKoEdit;
class TKoEditNum;
class TKoLabel;
class TKoRadioGroup;
class TKoSpeedButton;
class TKoStringGrid;
class TPannelloCartelle615;
class TPannelloPeriodici;
class TPannelloVerbali;

class TFrmDlNIRDatiSpecificiCausa : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiSpecificiCausa(QWidget *Owner);

    TKoLabel *lbTitolo = nullptr;
    QStackedWidget *pnPannelli = nullptr;
    // One panel per kind, indexed by the kind (TTipoDatiAggiuntivi).
    QList<QWidget *> Pannelli;

    // kind 0: the related case
    TKoEdit *edNRGNumero = nullptr;
    TKoEdit *edNRGAnno = nullptr;
    TKoEdit *edUfficio = nullptr;
    TKoSpeedButton *btUffici = nullptr;
    TKoEdit *edOggMN = nullptr;
    TKoSpeedButton *btOggMN = nullptr;
    // kind 1: eviction
    TKoDate *edDataSfratto = nullptr;
    TKoEdit *edProvincia = nullptr;
    TKoCheckBox *edPresenteInCapoluogo = nullptr;
    // kind 2: family causes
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
    // kinds 3 and 8: injunction
    TKoEditNum *edValoreRichiesto_PN3 = nullptr;
    TKoComboBox *edTipoValoreRichiesto_PN3 = nullptr;
    TKoRadioGroup *rgTipoDecreto_PN3 = nullptr;
    TKoLabel *lbDettaglio_PN3 = nullptr;
    TKoStringGrid *grDettaglio_PN3 = nullptr;
    TKoEditNum *edValoreRichiesto_PN8 = nullptr;
    TKoComboBox *edTipoValoreRichiesto_PN8 = nullptr;
    TKoRadioGroup *rgTipoDecreto_PN8 = nullptr;
    // kind 5: adoption of adults
    TKoEdit *edAdozioneCognomePrima = nullptr;
    TKoEdit *edAdozioneNomePrima = nullptr;
    TKoEdit *edAdozioneLocNascita = nullptr;
    TKoDate *edAdozioneDataNascita = nullptr;
    TKoEdit *edAdozioneCognomeDopo = nullptr;
    TKoEdit *edAdozioneNomeDopo = nullptr;
    // kind 6: succession
    TKoComboBox *edTipoAttoIntro_PN6 = nullptr;
    TKoEdit *edCognomeDefunto = nullptr;
    TKoEdit *edNomeDefunto = nullptr;
    TKoEdit *edLocNascDefunto = nullptr;
    TKoDate *edDataNascDefunto = nullptr;
    TKoEdit *edUltimoIndirizzoDefunto = nullptr;
    TKoEdit *edLocDecesso = nullptr;
    TKoDate *edDataDecesso = nullptr;
    TKoEdit *edCodFiscDefunto = nullptr;
    TKoComboBox *edTipoTestamento = nullptr;
    TKoComboBox *edParteCheAgisce = nullptr;
    TKoComboBox *edQualitaRappr = nullptr;
    // kind 7: guardianships
    TKoComboBox *edTipoAttoIntro_PN7 = nullptr;
    TKoComboBox *edTipoRappr_PN7 = nullptr;
    TKoEdit *edCognomeRappr_PN7 = nullptr;
    TKoEdit *edNomeRappr_PN7 = nullptr;
    TKoEdit *edLocNascRappr_PN7 = nullptr;
    TKoDate *edDataNascRappr_PN7 = nullptr;
    TKoEdit *edIndirizzoRappr_PN7 = nullptr;
    TKoEdit *edCittaRappr_PN7 = nullptr;
    // kind 9: presumed death
    TKoEdit *edCognomePresDefunto = nullptr;
    TKoEdit *edNomePresDefunto = nullptr;
    TKoDate *edDataNascPresDefunto = nullptr;
    TKoEdit *edLocNascPresDefunto = nullptr;
    TKoEdit *edUltimoIndirizzoPresDefunto = nullptr;
    // kind 10: support administration
    TKoEdit *edCognomeRappr_PN10 = nullptr;
    TKoEdit *edNomeRappr_PN10 = nullptr;
    TKoEdit *edLocNascRappr_PN10 = nullptr;
    TKoDate *edDataNascRappr_PN10 = nullptr;
    TKoEdit *edIndirizzoRappr_PN10 = nullptr;
    TKoEdit *edCittaRappr_PN10 = nullptr;
    TKoEdit *edDomicilio_PN10 = nullptr;
    TKoEdit *edNazionalita_PN10 = nullptr;
    // kind 11: seals
    TKoEdit *edCognome_PN11 = nullptr;
    TKoEdit *edNome_PN11 = nullptr;
    TKoEdit *edCodFisc_PN11 = nullptr;
    TKoEdit *edIndirizzoSede_PN11 = nullptr;
    TKoEdit *edNumFallimento_PN11 = nullptr;
    // kind 13: damages
    TKoCheckBox *edLesioniPersonali = nullptr;
    // kinds 4, 12 and 14
    TPannelloPeriodici *pnDatiSpecificiCausa4 = nullptr;
    TPannelloVerbali *pnDatiSpecificiCausa12 = nullptr;
    TPannelloCartelle615 *pnDatiSpecificiExArt615 = nullptr;

    // The kind whose panel is shown (chosen at every showing).
    TTipoDatiAggiuntivi Tipo() const { return FTipo; }
    // The field that takes the focus when the page opens.
    QWidget *PrimoCampo() const;

    void btUfficiClick();
    void btOggMNClick();
    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CorrelateChanges(QWidget *Control) override;
    void CommitChanges() override;

    void ImpostaRecord(const TRecordDatiSpecificiCausa &R);
    TRecordDatiSpecificiCausa Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

protected:
    void FormActivate() override;

private:
    void CreaControlli();
    void RiempiDettaglio();
    TTipoDatiAggiuntivi FTipo = daNessuno;
    bool FTipoDivorzioVisibile = false;
    QString FCodUfficio;   // the related case's office
    QString FDesUfficio;
    QString FCodOggetto;   // the related case's subject (six digits) and its description
    QString FDesOggetto;
};
