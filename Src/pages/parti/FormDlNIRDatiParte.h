// The form of one party of the note, shared by the four sides (plaintiff,
// defendant, custodian, garnished third party). Created without a target it is
// the principal page of its side in the wizard; created on a target record it is
// the dialog that edits one further party of a list ('I' a new one, 'M' a change).
#pragma once

#include "RigheParte.h"

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/RecordPagine.h"

#include <memory>

class TKoCheckBox;
class TKoComboBox;
class TKoDate;
class TKoEdit;
class TKoEditNum;
class TKoLabel;
class TPassoParte;

class TFrmDlNIRDatiParte : public TFrmDlGenericNIR,
                           public TRigheNomi,
                           public TRigheNascita,
                           public TRigheSede,
                           public TRigaCodFisc {
    Q_OBJECT
public:
    // Principal page of side Tipo (Target null), or dialog of a further party of
    // that side editing *Target in mode 'I' or 'M'.
    TFrmDlNIRDatiParte(QWidget *Owner, TTipoParteNIR Tipo, QChar Modo = QChar(u'I'),
                       TValoriParte *Target = nullptr);
    ~TFrmDlNIRDatiParte() override;

    TTipoParteNIR Tipo() const { return FTipo; }
    QChar Modo() const { return FModo; }
    bool Principale() const { return FTarget == nullptr; }

    // Names, birth, address and codice fiscale: the rows the form inherits.
    TKoLabel *lbNatGiur, *lbStatoProvenienza, *lbEMail, *lbPEC, *lbNumIscrReg, *lbImportoRichiesto;
    TKoComboBox *edNatGiur;
    TKoEdit *edStatoProvenienza, *edEMail, *edPEC, *edNumIscrReg;
    TKoEditNum *edImportoRichiesto;
    TKoBitBtn *btRubrica = nullptr;   // "Rubrica parti": the parties' book
    TKoCheckBox *edAvvDefault;
    // Read by the wizard: the list of further parties of the side follows.
    TKoCheckBox *edAltreParti;

    // The codice fiscale calculator "Calcola" opens (TRigaCodFisc::Calcolatore, of
    // every page with the row); tests put stand-ins here.
    static TApriCalcoloCodFisc &ApriCalcoloCodFisc;

    static const QColor ColoreObbligatorio;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CorrelateChanges(QWidget *Control) override;
    void CommitChanges() override;

    // The controls from a party record, and the record from the controls.
    void ImpostaRecord(const TRecordParte &R);
    TRecordParte Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

    // The label shows its field as mandatory.
    static bool Obbligatoria(const TKoLabel *L);

protected:
    void FormActivate() override;

private:
    void CreaControlli();
    void FormCreate();
    // The nature rule; DaUtente when the user chose another nature.
    void edNatGiurChange(bool DaUtente);
    void btCodFiscClick();
    QString CodiceNatura() const;
    void ImpostaDatiAnagrafici(const TValoriParte &P);
    // The step's view of the party in the boxes: mandatory labels, enabled and
    // shown fields.
    void MostraVista();

    TTipoParteNIR FTipo;
    QChar FModo;
    TValoriParte *FTarget;
    std::unique_ptr<TPassoParte> FPasso;
};
