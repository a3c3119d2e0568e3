// The last page of every note: what the note is (register, office, subject,
// parties) and the name it is saved under. Confirming it prints the note.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/RecordPagine.h"

#include <optional>

class QFrame;
class TKoCheckBox;
class TKoEdit;
class TKoLabel;

class TFrmDlNIRRiepilogo : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRRiepilogo(QWidget *Owner = nullptr);

    TKoLabel *lbDesSave = nullptr;
    TKoEdit *edDesSave = nullptr;
    TKoCheckBox *edNoDithering = nullptr;
    TKoLabel *lbSistema = nullptr;
    TKoLabel *lbSistemaDes = nullptr;
    TKoLabel *lbUfficio = nullptr;
    TKoLabel *lbUfficioDes = nullptr;
    TKoLabel *lbOggetto = nullptr;
    TKoLabel *lbOggettoDes = nullptr;
    TKoLabel *lbParti = nullptr;
    TKoLabel *lbPartiDes = nullptr;
    QFrame *bvNome = nullptr;
    QFrame *bvSistema = nullptr;
    QFrame *bvUfficio = nullptr;
    QFrame *bvOggetto = nullptr;
    QFrame *bvParti = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    // The records of the pages the note will be printed from: the summary names
    // what they carry. Without them (a page shown alone) it reads the note.
    void ImpostaPagine(const TRecordNota &Pagine) { FPagine = Pagine; }

protected:
    void FormActivate() override;
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    void FormCreate();
    // A typed character that cannot be part of a file name is dropped.
    bool edDesSaveKeyDown(QKeyEvent *E);

    std::optional<TRecordNota> FPagine;
};

// The register as the summary names it ("GDP": "Giudice Di Pace"); empty for an
// unknown code.
QString DescrizioneSistemaRiepilogo(const QString &Sistema);
// The principal parties the note will carry, as the summary lists them:
// "plaintiff/defendant" ("creditor/debtor/garnishee" for a seizure at a third
// party's), each from its page (a party emptied there is not carried); for an
// insolvency note "creditor/debtor" when the creditor petitions, else the debtor
// alone, a company by its name.
QString PartiRiepilogo(const TNotaNIR &Nota, const TRecordNota &Pagine);
// What the summary shows as the subject: its description; for an insolvency note,
// which has none, the proceeding (the registration type and the petitioning party).
QString OggettoRiepilogo(const TNotaNIR &Nota, const TRecordNota &Pagine);
