// The label: its own enabled state greys the text without disabling the label,
// so its accelerator still reaches its buddy.
#pragma once

#include <QColor>
#include <QLabel>

// The colour of the label of a mandatory field (maroon). The field it names is
// marked mandatory for screen readers too: the colour alone says nothing to them.
inline const QColor KoColoreObbligatorio(128, 0, 0);

class TKoLabel : public QLabel {
    Q_OBJECT
public:
    explicit TKoLabel(QWidget *Parent = nullptr);
    explicit TKoLabel(const QString &Testo, QWidget *Parent = nullptr);

    bool Enabled() const { return FAbilitata; }
    void SetEnabled(bool B);
    // Sets the text colour and remembers it for when the label is enabled again.
    void SetColoreFont(const QColor &C);

protected:
    bool event(QEvent *E) override;

private:
    void AggiornaObbligo();

    bool FAbilitata = true;
    QColor FColoreFont;
};
