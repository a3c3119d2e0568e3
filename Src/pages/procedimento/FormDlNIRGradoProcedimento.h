// The degree page: the earlier stage of a case that is not an ordinary first-degree
// act, by the degree chosen on the act page. An appeal gives the first-degree case,
// the appealed judgment and its office; an opposition to an injunction gives the
// petition and the decree; a trial on the merits gives the precautionary
// proceeding that preceded it. The step holds the values and their rules; the
// outputs read the page's record.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/passi/PassoGrado.h"

class TCampoUfficio;
class TKoDate;
class TKoEdit;
class TKoLabel;
class TKoPanel;
class TKoSpeedButton;

class TFrmDlNIRGradoProcedimento : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRGradoProcedimento(QWidget *Owner);

    TKoPanel *pnDatiAppello = nullptr;
    TKoLabel *lbNRG1G = nullptr;
    TKoEdit *edNRG1GNumero = nullptr;
    TKoEdit *edNRG1GAnno = nullptr;
    TKoLabel *lbSentenzaApp = nullptr;
    TKoEdit *edSentenzaAppNumero = nullptr;
    TKoEdit *edSentenzaAppAnno = nullptr;
    TKoLabel *lbUfficioEmissione = nullptr;
    TKoEdit *edUfficioEmissione = nullptr;
    TKoSpeedButton *btUffici = nullptr;
    TKoLabel *lbGiudice = nullptr;
    TKoEdit *edGiudice = nullptr;
    TKoLabel *lbProcPendente = nullptr;
    TKoEdit *edProcPendenteNumero = nullptr;
    TKoEdit *edProcPendenteAnno = nullptr;

    TKoPanel *pnDatiOpposDecrIng = nullptr;
    TKoLabel *lbRicorso = nullptr;
    TKoEdit *edRicorsoNumero = nullptr;
    TKoEdit *edRicorsoAnno = nullptr;
    TKoLabel *lbDecreto = nullptr;
    TKoEdit *edDecretoNumero = nullptr;
    TKoEdit *edDecretoAnno = nullptr;
    TKoLabel *lbDataDecreto = nullptr;
    TKoDate *edDataDecreto = nullptr;

    TKoPanel *pnDatiGiudizioMerito = nullptr;
    TKoLabel *lbNRG = nullptr;
    TKoEdit *edNRGNumero = nullptr;
    TKoEdit *edNRGAnno = nullptr;
    TKoLabel *lbDataProvvedimento = nullptr;
    TKoDate *edDataProvvedimento = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    // The page starts from its step seeded from the note.
    void ImpostaRecord(const TRecordGradoProcedimento &R);
    TRecordGradoProcedimento Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

    void btUfficiClick();

protected:
    void FormActivate() override;

private:
    void CreaControlli();
    void FormCreate();

    TCampoUfficio *FUfficioEmissione = nullptr;
    TPassoGrado FPasso;
};
