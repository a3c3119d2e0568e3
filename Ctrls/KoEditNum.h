// The number and money editor: keeps its text formatted while the user types
// (grouping, a fixed number of decimals, sign only at the start), refuses on
// leaving an amount outside its limits, and takes part in the dialog protocol.
#pragma once

#include "KoCtrlsComuni.h"
#include "KoLib.h"

#include <QLineEdit>

class QMenu;

// Shared by every number editor: only one has the focus and handles keys at a time.
extern bool KeyCanc;                // the next formatting pass edits nothing
extern bool VirgolaPresentePrima;   // the text held the decimal separator before the key
extern bool VirgolaPresenteDopo;    // the text holds it after the edit

class TKoEditNum : public QLineEdit, public TKoValore {
    Q_OBJECT
public:
    explicit TKoEditNum(QWidget *Parent = nullptr);

    Currency NVal() const;
    void SetNVal(Currency V);
    Currency ValuePrec() const { return FValuePrec; }

    QString LimitMin() const { return FLimitMin; }
    QString LimitMax() const { return FLimitMax; }
    void SetLimitMin(const QString &S);   // empty: no limit
    void SetLimitMax(const QString &S);

    int MaxDecimals() const { return FMaxDecimals; }
    // An amount box takes its decimals from the currency in force today: any
    // other number raises "Errore sui decimali".
    void SetMaxDecimals(int N);
    // The number of digit and sign characters the box accepts.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int N) { FMaxLength = N; }
    bool Money() const { return FMoney; }
    void SetMoney(bool B);

    bool Evidenziato() const { return FEvidenziato; }
    void SetEvidenziato(bool B);

    bool ValoreCambiato() const override { return NVal() != FValuePrec; }
    QWidget *Widget() override { return this; }
    bool FermataFrecce() const override { return true; }

    bool ColoreFocus() const { return FColoreFocusAttivo; }
    QSize sizeHint() const override;

    // Reads a decimal text of the program's own ("1234.5", no group separators:
    // the limits, values given in code) into an amount.
    static bool LeggiNumero(const QString &S, Currency &V);

    // The box's context menu: its paste goes through the typing rules, its cut and
    // delete leave the text formatted, and it has no undo.
    QMenu *CreaMenuContestuale();

protected:
    void focusInEvent(QFocusEvent *E) override;
    void focusOutEvent(QFocusEvent *E) override;
    void keyPressEvent(QKeyEvent *E) override;
    void contextMenuEvent(QContextMenuEvent *E) override;
    void changeEvent(QEvent *E) override;
    // The limits are checked first.
    void EseguiUscita() override;
    void FissaRiferimento() override { FValuePrec = NVal(); }
    void RipristinaRiferimento() override { SetNVal(FValuePrec); }
    void NormalizzaUscita() override;
    void MostraFuoco(bool Attivo) override;

private:
    // The formatting pass; false when the key was refused or dropped.
    bool Passo(QChar K);
    void PassoForzato();
    void ImpostaDecimali(int N);
    // One typed character with the rules of the thousands separator; false when
    // it was refused (with a beep when Suono).
    bool Digitato(QChar K, bool Suono);
    bool Punto();
    bool GruppoIncompleto() const;
    void InserisciTesto(const QString &S);
    void Riformatta();
    QString Raggruppa(const QString &Int) const;
    QString SenzaMigliaia(const QString &S) const;
    void AggiornaColori();
    int DecimaliMoney() const;

    QString FLimitMin, FLimitMax;
    Currency FLimMin, FLimMax;
    bool FLimMinDato = false, FLimMaxDato = false;
    int FMaxDecimals = 0;
    int FMaxLength = 12;
    bool FMoney = true;
    bool FForzato = false;
    bool FEvidenziato = false;
    bool FColoreFocusAttivo = false;
    // A "." typed after the digits of the whole part: how many digits stood before
    // it (-1 none), and the text it belongs to. Exactly three digits must follow it.
    int FPunto = -1;
    QString FTestoPunto;
    Currency FValuePrec;
    QColor FColoreFont, FColoreSfondo;
};
