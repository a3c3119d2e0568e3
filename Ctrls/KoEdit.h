// The text editor of every text field: typing rules per field, the value and its
// reference for the dialog protocol, yellow while focused, Up/Down between editors.
#pragma once

#include "KoCtrlsComuni.h"

#include <QLineEdit>
#include <functional>

class TKoEdit : public QLineEdit, public TKoValore {
    Q_OBJECT
public:
    explicit TKoEdit(QWidget *Parent = nullptr);

    // The value: the displayed text ("hhmm" for a time box).
    QString TVal() const;
    void SetTVal(const QString &S);
    QString ValuePrec() const { return FValuePrec; }

    TCaseType CaseType() const { return FCaseType; }
    // Sets the rule as a window does when it builds the box: a time box gets its
    // mask and "00:00", the capitalised box shows upper case, the lower-case box
    // lower case; any other rule removes the mask.
    void SetCaseType(TCaseType C);
    TKoCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TKoCharCase C);

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool B) { FAutoSelect = B; }

    bool Evidenziato() const { return FEvidenziato; }
    void SetEvidenziato(bool B);

    // Enter moves the focus here while OnCommandSend is assigned.
    QWidget *CommSendFocusedCtrl = nullptr;
    // Called when the focus leaves the box with a value; switches on the Enter rule.
    std::function<void(QWidget *)> OnCommandSend;

    bool ValoreCambiato() const override;
    QWidget *Widget() override { return this; }
    bool FermataFrecce() const override { return true; }

    // True while the box shows the focus colour (tests and the date editor).
    bool ColoreFocus() const { return FColoreFocusAttivo; }
    // The background the box shows when it does not have the focus.
    QColor ColoreSfondo() const { return FColoreSfondo; }
    void SetColoreSfondo(const QColor &C);

    // The box is never narrower than N wide characters of its font (a codice
    // fiscale: 16), at any zoom; 0 leaves the platform's size.
    void SetCaratteriVisibili(int N);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent *E) override;
    void focusOutEvent(QFocusEvent *E) override;
    void keyPressEvent(QKeyEvent *E) override;
    void changeEvent(QEvent *E) override;

    // A time box checks its time first; the date editor's text part its date.
    void EseguiUscita() override;
    void FissaRiferimento() override;
    void RiferimentoIngresso() override;
    void RipristinaRiferimento() override;
    void NormalizzaUscita() override;
    void DopoUscita() override;
    void MostraFuoco(bool Attivo) override;
    bool Mascherato() const { return !inputMask().isEmpty(); }
    void AggiornaColori();

    mutable QString FTVal;
    QString FValuePrec;

private:
    void AggiornaValidatore();
    // The character the typing rule makes of C, or a null QChar when it is refused.
    QChar FiltraCarattere(QChar C, bool ShiftConLettereMinuscole);

    TCaseType FCaseType = ctNormal;
    TKoCharCase FCharCase = ccNormale;
    bool FAutoSelect = false;
    bool FEvidenziato = false;
    bool FColoreFocusAttivo = false;
    int FLunghezzaRegistrata = 0;
    int FCaratteriVisibili = 0;
    QSize LarghezzaCaratteri(QSize Base) const;
    QColor FColoreFont;
    QColor FColoreSfondo;
    TKoValidatore *FValidatore = nullptr;
};
