// The label: its own enabled state greys the text without disabling the label,
// so its accelerator still reaches its buddy.
#pragma once

#include <QColor>
#include <QLabel>

class TKoLabel : public QLabel {
    Q_OBJECT
public:
    explicit TKoLabel(QWidget *Parent = nullptr);
    explicit TKoLabel(const QString &Testo, QWidget *Parent = nullptr);

    bool Enabled() const { return FAbilitata; }
    void SetEnabled(bool B);
    // Sets the text colour and remembers it for when the label is enabled again.
    void SetColoreFont(const QColor &C);

private:
    bool FAbilitata = true;
    QColor FColoreFont;
};
