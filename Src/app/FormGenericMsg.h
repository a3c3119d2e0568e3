// The program's own message windows: a text that sizes the window to itself, a
// warning picture, one to four buttons whose captions the caller chooses; and the
// wait window.
#pragma once

#include "Src/dialogs/FormGeneric.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoLabel.h"
class QWidget;

class TFrmGenericMsg : public TFrmGeneric {
    Q_OBJECT
public:
    explicit TFrmGenericMsg(QWidget *Owner = nullptr);
    TKoLabel *lbMsg = nullptr;
    QLabel *imgMsg = nullptr;
    // Puts Text in the label, growing the window (and the label) when it needs room.
    void ImpostaTesto(const QString &Text);
    // The window the message belongs to: the active one when it is usable.
    static QWidget *Proprietario();

protected:
    // Moves what is anchored to the right and to the bottom when the window grows.
    virtual void Cresci(int Dx, int Dy);
};

// A window of the family: N buttons, an answer.
class TFrmGenericMsgBottoni : public TFrmGenericMsg {
    Q_OBJECT
public:
    int Risposta() const { return Premuto; }
    QPushButton *Bottone(int K) const;   // 1-based
    int Default() const { return BtDefault; }
    int Cancel() const { return BtCancel; }
    void reject() override;   // Escape
    void setVisible(bool Visible) override;

protected:
    struct TMisure {
        int Larghezza, Altezza;
        QList<int> Offset;   // left offset of each button in the panel
        int LbLarghezza, LbAltezza;
    };
    TFrmGenericMsgBottoni(const TMisure &M, const QString &Text, const QStringList &Captions,
                          int DefaultButton, int CancelButton, const QString &WindowCaption, QWidget *Owner);
    void closeEvent(QCloseEvent *E) override;
    void Cresci(int Dx, int Dy) override;
    void Premi(int K);
    QWidget *pnMsg = nullptr;
    QList<TKoBitBtn *> Bottoni;
    int Premuto = 0;
    int BtDefault = 0;
    int BtCancel = 0;
    bool SempreChiudibile = false;
};

class TFrmGenericMsg1 : public TFrmGenericMsgBottoni {
    Q_OBJECT
public:
    TFrmGenericMsg1(const QString &Text, const QString &ButtonCaption, const QString &WindowCaption,
                    QWidget *Owner = nullptr);
};
class TFrmGenericMsg2 : public TFrmGenericMsgBottoni {
    Q_OBJECT
public:
    TFrmGenericMsg2(const QString &Text, const QString &Caption1, const QString &Caption2, int DefaultButton,
                    int CancelButton, const QString &WindowCaption, QWidget *Owner = nullptr);
};
class TFrmGenericMsg3 : public TFrmGenericMsgBottoni {
    Q_OBJECT
public:
    TFrmGenericMsg3(const QString &Text, const QStringList &Captions, int DefaultButton, int CancelButton,
                    const QString &WindowCaption, QWidget *Owner = nullptr);
};
class TFrmGenericMsg4 : public TFrmGenericMsgBottoni {
    Q_OBJECT
public:
    TFrmGenericMsg4(const QString &Text, const QStringList &Captions, int DefaultButton, int CancelButton,
                    const QString &WindowCaption, QWidget *Owner = nullptr);
};

// Creates the window for as many buttons as Captions holds (1 to 4), shows it
// modally, destroys it and answers the button pressed.
int MostraMsg(const QString &Text, const QStringList &Captions, int DefaultButton, int CancelButton,
              const QString &WindowCaption);

// The wait window. Text not empty: shows it, or changes its text. Text empty: takes
// it down, but not before MinimumMs (0 = 2000) from when it appeared.
void MsgFly(const QString &Text, int MinimumMs = 0);
extern bool CreataFormFly;
extern bool ActivatedIMsgFly;
extern int TempoFly;   // milliseconds since midnight when the wait window appeared
