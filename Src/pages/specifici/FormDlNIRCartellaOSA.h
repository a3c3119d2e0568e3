// The number of a tax bill, and what the dialogs of one number share (the bill's
// and the prefect's order's): a caption, one upper-case box and one rule.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"

class TKoEdit;
class TKoLabel;

class TFrmDlNIRNumeroOSA : public TFrmGenericDialog {
    Q_OBJECT
public:
    TKoEdit *edNumero = nullptr;
    TKoLabel *lbNumero = nullptr;

    void CommitChanges() override;

protected:
    // Modo 'I' (a new number) or 'M'; Numero: the working copy, written on
    // confirmation. Lunghezza: the most characters the box takes (0: no limit).
    TFrmDlNIRNumeroOSA(QWidget *Owner, QChar Modo, QString *Numero, const QString &Titolo,
                       const QString &Etichetta, int Lunghezza);
    void FormActivate() override;
    // The number as it will be stored.
    QString Numero() const;

private:
    QString *FNumero;
};

class TFrmDlNIRCartellaOSA : public TFrmDlNIRNumeroOSA {
    Q_OBJECT
public:
    static constexpr int LunghezzaCartella = 17;

    TFrmDlNIRCartellaOSA(QWidget *Owner, QChar Modo, QString *Numero);

    TKoEdit *edCartellaOSA = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
};
