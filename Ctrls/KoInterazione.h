// Every exchange with the user passes through one object: messages, questions,
// the busy pointer, the open-file dialog and the launch of the default application.
// The program installs the one that shows real windows; tests install one that
// records what was shown and answers from a script; command-line tools keep the
// default, which writes to standard error and never waits.
#pragma once

#include <QString>
#include <QStringList>

class QDialog;

class TKoInterazione {
public:
    virtual ~TKoInterazione() = default;

    // Buttons: the captions the caller chose (one to four). Answer: 1-based number
    // of the button pressed.
    virtual int Messaggio(const QString &Testo, const QStringList &Bottoni, int Default, int Cancel,
                          const QString &Titolo) = 0;
    virtual void MessaggioSemplice(const QString &Testo) = 0;   // ShowMessageNoWait
    virtual void Clessidra(bool On) = 0;
    // Empty answer: the user cancelled.
    virtual QString ApriFile(const QString &Titolo, const QString &Cartella, const QString &Filtro) = 0;
    virtual void ApriDocumento(const QString &Target) = 0;   // LanciaDefaultBrowser
    // Shows a wizard page modally (ShowModalWiz) and answers how it closed (its
    // result code). Without windows (the default) a page cannot be shown: the
    // answer is 0, the cancel result.
    virtual int MostraModale(QDialog *Finestra);
    // The outcome of a long operation (a print), told without a window to close:
    // the program shows it in its main window, where a screen reader reads it.
    // Without windows (the default) nothing is shown.
    virtual void Notifica(const QString &Testo);
};

// The object in force; never null (a quiet default stands in when none is installed).
TKoInterazione &Interazione();
// Installs I (not owned) and answers the previous one; nullptr restores the default.
TKoInterazione *ImpostaInterazione(TKoInterazione *I);

// The program's message routines, as every module calls them.
void Msg1(const QString &Text, const QString &ButtonCaption = QString(),
          const QString &WindowCaption = QString());
int Msg2(const QString &Text, const QString &Caption1, const QString &Caption2, int DefaultButton,
         int CancelButton, const QString &WindowCaption = QString());
int Msg3(const QString &Text, const QString &Caption1, const QString &Caption2, const QString &Caption3,
         int DefaultButton, int CancelButton, const QString &WindowCaption = QString());
int Msg4(const QString &Text, const QString &Caption1, const QString &Caption2, const QString &Caption3,
         const QString &Caption4, int DefaultButton, int CancelButton,
         const QString &WindowCaption = QString());
void ShowMessageNoWait(const QString &Text);
void Clessidra(bool On);
void LanciaDefaultBrowser(const QString &Target);
void NotificaEsito(const QString &Text);
