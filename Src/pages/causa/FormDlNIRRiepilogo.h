// The last page of every note: what the note is (register, office, subject,
// parties) and the name it is saved under. Confirming it prints the note.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"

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

protected:
    void FormActivate() override;
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    void FormCreate();
    // A typed character that cannot be part of a file name is dropped.
    bool edDesSaveKeyDown(QKeyEvent *E);
};

// The register as the summary names it ("GDP": "Giudice Di Pace"); empty for an
// unknown code.
QString DescrizioneSistemaRiepilogo(const QString &Sistema);
// The principal parties as the summary lists them: "plaintiff/defendant", or for
// an insolvency note "creditor/debtor" (the debtor alone without a creditor).
QString PartiRiepilogo();
