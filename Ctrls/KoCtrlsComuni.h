// What the input controls share: the typing rules, the flag that stops a dialog's
// confirm action after an editor refused its content, the bookkeeping every value
// control offers to the dialog protocol, and the Up/Down navigation between editors.
#pragma once

#include "KoCaratteri.h"

#include <QChar>
#include <QColor>
#include <QString>
#include <QValidator>
#include <functional>

class QWidget;
class QFocusEvent;

enum TCaseType {
    ctNormal,
    ctNumeric,
    ctNumericSymbol,
    ctFirstUpper,
    ctCapitalized,
    ctCapitalizedSlash,
    ctUpperCase,
    ctLowerCase,
    ctTime
};

// Set by an editor that refused its own content on leaving; the dialog's confirm
// action does nothing while it is set and clears it when it ends.
extern bool StopInvio;

// Colours of the editors.
inline const QColor KoColoreFocus(255, 255, 0);   // background while focused
inline const QColor KoColoreDisabilitato(128, 128, 128);

// The colours every editor shares: red text when highlighted, grey when disabled,
// yellow background while it has the focus.
void KoColoraEditor(QWidget *W, bool Evidenziato, const QColor &ColoreFont, const QColor &ColoreSfondo,
                    bool FocusAttivo);
inline const QColor KoColoreOggi(0, 128, 0);

// A value control taking part in the dialog protocol: it keeps a modified flag,
// knows whether its value changed since it last received the focus, and can take
// the focus back after a refused check. The bookkeeping of entering, leaving and
// taking the focus back lives here once; each control says only how it remembers,
// restores and tidies its own value.
class TKoValore {
public:
    virtual ~TKoValore() = default;

    // The window's enter and exit handlers. The generic dialog assigns its
    // ControlExit to every value control whose exit handler is still empty.
    std::function<void(QWidget *)> OnEnter;
    std::function<void(QWidget *)> OnExit;

    bool Modified() const { return FModified; }
    void SetModified(bool B) { FModified = B; }

    // The value differs from the one it had when it last received the focus.
    virtual bool ValoreCambiato() const = 0;
    // After a failed validation: the previous value comes back, the focus too.
    void ResetFocusVI();
    // After a failed cross-check: the value stays and becomes the reference.
    void ResetFocusCC();
    virtual QWidget *Widget() = 0;
    // False for the parts of a compound control (the date editor's text part):
    // the compound takes part for them.
    virtual bool PartecipaProtocollo() const { return true; }
    // The Up and Down keys move between the controls that answer true.
    virtual bool FermataFrecce() const { return false; }

protected:
    // Called by the control's focus handlers. Ingresso answers false when the
    // control already had the focus (back from another window): no new entry.
    bool Ingresso();
    void Uscita();

    // The leaving steps; an editor that checks its own content first overrides it
    // and ends with UscitaValore.
    virtual void EseguiUscita() { UscitaValore(); }
    // What every control does on leaving: its own tidying, the window's exit
    // handler, the modified flag. Skipped after a focus-return.
    void UscitaValore();

    // The current value becomes the reference (also after a failed cross-check).
    virtual void FissaRiferimento() = 0;
    // The reference taken on a real entry.
    virtual void RiferimentoIngresso() { FissaRiferimento(); }
    // The reference comes back as the value.
    virtual void RipristinaRiferimento() = 0;
    virtual void RiprendiFuoco();
    // The value as the control keeps it, before the window's exit handler sees it.
    virtual void NormalizzaUscita() { }
    // After the window's exit handler accepted the value.
    virtual void DopoUscita() { }
    // The look of a control while it has the focus.
    virtual void MostraFuoco(bool) { }
    // Whether leaving the control changed its value (sets the modified flag).
    virtual bool CambiatoInUscita() const { return ValoreCambiato(); }

    bool FModified = false;
    // Set while a focus-return runs: the entry and exit it causes are not the
    // user's and skip their bookkeeping.
    bool FReset = false;
    // True between a real focus entry and the matching exit. Window switches (a
    // message box, a pop-up list) send focus events too; they are not an exit.
    bool FDentro = false;
    // True while the exit steps run: a focus-return made inside them keeps FReset
    // set until they end.
    bool FInUscita = false;
};

// The value control W is, or none.
TKoValore *KoValoreDi(QWidget *W);

// Focus events that come from switching windows or opening a pop-up do not
// count as entering or leaving a control.
bool KoFocusDiFinestra(const QFocusEvent *E);

// The editor the Up (GoForward false) or Down (GoForward true) key moves to.
QWidget *MyFindNextControl(QWidget *Control, bool GoForward);

// Filters text that reaches a box by paste or by code: characters outside
// ISO-8859-1 are dropped, and so are those the box's rule refuses.
class TKoValidatore : public QValidator {
public:
    explicit TKoValidatore(QObject *Parent) : QValidator(Parent) { }
    std::function<bool(QChar)> Ammesso;   // empty: every ISO-8859-1 character
    TKoCharCase Case = ccNormale;
    bool ConvertiMaiuscole = false;
    bool ConvertiMinuscole = false;
    State validate(QString &Input, int &Pos) const override;
};

// The separators of numbers on screen: the Italian ones ("1.234,56"), whatever the
// process-wide number format, which stays the C one for the platform's conversions.
QChar KoSeparatoreDecimale();
QChar KoSeparatoreMigliaia();

// Scales a window and its content (fonts, fixed sizes, free positions) by Num/Den.
void KoScalaWidget(QWidget *W, int Num, int Den);
