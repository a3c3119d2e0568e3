// The case-specific data some subjects require: one panel per kind of data (the
// related case, the eviction, the marriage, the injunction, the succession, ...),
// the panel shown chosen from the subject, the degree and the register each time
// the page is shown. The step holds the values and their rules; the panels hold
// the controls; the outputs read the page's record.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/passi/PassoSpecifici.h"

#include <QList>

class QStackedWidget;
class TKoLabel;
class TPannelloSpecifico;

class TFrmDlNIRDatiSpecificiCausa : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiSpecificiCausa(QWidget *Owner);

    TKoLabel *lbTitolo = nullptr;
    QStackedWidget *pnPannelli = nullptr;

    // The panel of a kind (null for daNessuno).
    TPannelloSpecifico *Pannello(TTipoDatiAggiuntivi Tipo) const;
    // The kind whose panel is shown (chosen at every showing).
    TTipoDatiAggiuntivi Tipo() const { return FPasso.Contesto.Tipo; }
    // The field that takes the focus when the page opens.
    QWidget *PrimoCampo() const;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    void ImpostaRecord(const TRecordDatiSpecificiCausa &R);
    // The record as the outputs take it.
    TRecordDatiSpecificiCausa Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

protected:
    void FormActivate() override;

private:
    void CreaControlli();
    // The values of the controls as typed, for the step to check.
    TRecordDatiSpecificiCausa Valori() const;
    // One panel per kind, indexed by the kind.
    QList<TPannelloSpecifico *> FPannelli;
    TPassoSpecifici FPasso;
};
