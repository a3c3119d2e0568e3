// The resumption page: a case taken up again after a judgment of the Court of
// Cassation. Every register but the justice of the peace gives the judgment, the
// first-degree case, the petition and the office of the quashed case; the justice
// of the peace gives the case to resume and its office of origin. The step holds
// the values and their rules; the outputs read the page's record.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/passi/PassoRiassunzione.h"

class TCampoUfficio;
class TKoEdit;
class TKoLabel;
class TKoPanel;
class TKoSpeedButton;

class TFrmDlNIRDatiRiassunzione : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiRiassunzione(QWidget *Owner);

    TKoPanel *pnDatiRiassunzione = nullptr;
    TKoLabel *lbSentCass = nullptr;
    TKoEdit *edSentCassNumero = nullptr;
    TKoEdit *edSentCassAnno = nullptr;
    TKoLabel *lbRG1G = nullptr;
    TKoEdit *edRG1GNumero = nullptr;
    TKoEdit *edRG1GAnno = nullptr;
    TKoLabel *lbNRGRicorso = nullptr;
    TKoEdit *edNRGRicorsoNumero = nullptr;
    TKoEdit *edNRGRicorsoAnno = nullptr;
    TKoLabel *lbUfficioCausaCassata = nullptr;
    TKoEdit *edUfficioCausaCassata = nullptr;
    TKoSpeedButton *btUffici = nullptr;

    TKoPanel *pnDatiRiassunzioneGDP = nullptr;
    TKoLabel *lbNRGRiassGDP = nullptr;
    TKoEdit *edNRGRiassNumeroGDP = nullptr;
    TKoEdit *edNRGRiassAnnoGDP = nullptr;
    TKoLabel *lbUfficioProvenienzaGDP = nullptr;
    TKoEdit *edUfficioProvenienzaGDP = nullptr;
    TKoSpeedButton *btUfficiGDP = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    // The page starts from its step seeded from the note.
    void ImpostaRecord(const TRecordDatiRiassunzione &R);
    TRecordDatiRiassunzione Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

    void btUfficiClick();
    void btUfficiGDPClick();

protected:
    void FormActivate() override;

private:
    void CreaControlli();
    void FormCreate();

    TCampoUfficio *FUfficioCausaCassata = nullptr;
    TCampoUfficio *FUfficioProvenienza = nullptr;
    TPassoRiassunzione FPasso;
};
