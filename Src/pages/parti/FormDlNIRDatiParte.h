// The form of one party of the note, shared by the four sides (plaintiff,
// defendant, custodian, garnished third party). Created without a target it is
// the principal page of its side in the wizard; created on a target record it is
// the dialog that edits one further party of a list ('I' a new one, 'M' a change).
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/RecordPagine.h"

#include <functional>
#include <memory>

class TKoCheckBox;
class TKoComboBox;
class TKoDate;
class TKoEdit;
class TKoEditNum;
class TKoLabel;
class TPassoParte;

// What the codice fiscale calculator takes from a party form and gives back.
struct TDatiCalcoloCodFisc {
    QString Cognome;
    QString Nome;
    QString LuogoNascita;
    QString DataNascita = DataNulla;
    QString CodiceFiscale;   // back: the code computed, empty when none was
    // Ask before dropping values changed after the last computation.
    bool ChiediSeModificato = true;
};
// Opens the calculator on Dati; false when the user cancelled it.
using TApriCalcoloCodFisc = std::function<bool(QWidget *Owner, TDatiCalcoloCodFisc &Dati)>;

class TFrmDlNIRDatiParte : public TFrmDlGenericNIR {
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

    TKoLabel *lbNatGiur, *lbCognome, *lbNome, *lbDataNascita, *lbLocNascita, *lbIndirizzo, *lbComune,
        *lbProvincia, *lbStatoProvenienza, *lbEMail, *lbPEC, *lbCodFisc, *lbNumIscrReg, *lbImportoRichiesto;
    TKoComboBox *edNatGiur;
    TKoEdit *edCognome, *edNome, *edLocNascita, *edIndirizzo, *edComune, *edProvincia, *edStatoProvenienza,
        *edEMail, *edPEC, *edCodFisc, *edNumIscrReg;
    TKoDate *edDataNascita;
    TKoEditNum *edImportoRichiesto;
    TKoBitBtn *btCodFisc;
    TKoBitBtn *btRubrica = nullptr;   // "Rubrica parti": the parties' book
    TKoCheckBox *edAvvDefault;
    // Read by the wizard: the list of further parties of the side follows.
    TKoCheckBox *edAltreParti;

    // The codice fiscale calculator "Calcola" opens: the calculator dialog; tests put
    // stand-ins here. Empty, the forms do not offer the button.
    static TApriCalcoloCodFisc ApriCalcoloCodFisc;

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
    void ImpostaObbligo(std::initializer_list<TKoLabel *> Etichette, bool Obbligo);
    QString CodiceNatura() const;
    void ImpostaDatiAnagrafici(const TValoriParte &P);
    // The step's view of the party in the boxes: mandatory labels, enabled and
    // shown fields.
    void MostraVista();

    TTipoParteNIR FTipo;
    QChar FModo;
    TValoriParte *FTarget;
    QColor FColoreNormale;
    std::unique_ptr<TPassoParte> FPasso;
};
