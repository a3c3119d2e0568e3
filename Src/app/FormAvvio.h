// The main window: start-up of the program in its creation, then the commands that
// start or reopen a note, the address book, the About box and the three links.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <functional>

#include "Src/model/FormDlGenericNIRDati.h"

class QAction;
class QFrame;
#include "Ctrls/KoBitBtn.h"

// A picture (or, while it has none, a text) that opens a web site when clicked;
// without an address it is only a picture.
class TImmagineLink : public QLabel {
    Q_OBJECT
public:
    TImmagineLink(const QString &Indirizzo, QWidget *Parent);
    QString Indirizzo;
    // Shows the first of the files that exists, else Alternativo as text.
    void CaricaImmagine(const QStringList &File, const QString &Alternativo);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *E) override;
};

class TFrmAvvio : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmAvvio(QWidget *Parent = nullptr);

    // Starts one run of the note wizard: NoteBase and NoteXml empty for a new note,
    // else the saved note's path without extension and the bytes of its XML.
    using TAvviaNota =
        std::function<bool(const QString &NoteBase, const QByteArray &NoteXml, QWidget *Owner)>;
    // Until a wizard is installed the note commands stay disabled.
    static void ImpostaAvviaNota(TAvviaNota F);
    // Starts one run of the wizard on a new note that starts as Nota, copied from
    // the saved note named Origine (TWizardNIR::EseguiNuovaDa). Until one is
    // installed the archive does not offer it.
    using TAvviaNotaDa = std::function<bool(const TNotaNIR &Nota, const QString &Origine, QWidget *Owner)>;
    static void ImpostaAvviaNotaDa(TAvviaNotaDa F);

    TKoBitBtn *btNuova = nullptr;
    TKoBitBtn *btApri = nullptr;
    TKoBitBtn *btArchivio = nullptr;
    QFrame *pnBanner1 = nullptr;
    QFrame *pnBanner2 = nullptr;
    TImmagineLink *ImageBanner1 = nullptr;
    TImmagineLink *ImageBanner2 = nullptr;
    TImmagineLink *ImageKo = nullptr;
    QAction *mnvcAvvocati = nullptr;
    QAction *mnvcOptions = nullptr;
    QAction *mnvcFileEsci = nullptr;
    QAction *mnvcHelpAbout = nullptr;
    // The outcome of the last print, in the status line (hidden until there is one).
    QLabel *lbEsito = nullptr;

    // Shows Testo as the outcome in every main window, where the focus goes, so that
    // a screen reader reads it as soon as the user is back in the program.
    static void MostraEsito(const QString &Testo);

    void btNuovaClick();
    void btApriClick();
    void btArchivioClick();
    // Reopens the saved note File as "Apri nota salvata" does once a file is chosen.
    void ApriNotaSalvata(const QString &File);
    // A new note from the saved note File: the user chooses the parties it keeps,
    // then the wizard runs on the copy (NuovaNotaDa). File is only read.
    void NuovaNotaDaSalvata(const QString &File);
    // A note named on the command line (a saved note double-clicked in the file
    // manager): opened as "Apri nota salvata" would open it, where that command is
    // offered; otherwise the user is told why not.
    void ApriNotaDaRigaDiComando(const QString &File);
    void mnvcAvvocatiClick();
    void mnvcOptionsClick();
    void mnvcHelpAboutClick();
    void mnvcFileEsciClick();

private:
    void CreaControlli();
    void CreaRigaEsito();
    void FormCreate();
    void AggiornaComandiNota();
};

// The sites of the two partner organisations (the maker has none).
extern const QString UrlBanner1;
extern const QString UrlBanner2;
// The caption the main window is designed with; start-up appends the version.
extern const QString CaptionAvvio;
extern const QString VersioneNerva;   // the project's version, "1.3.6"

// The handler of every error that reaches the event loop: a box titled
// "Nerva nir - ERRORE" with the message, and the program goes on.
void AllException(const QString &Messaggio);
// Where AllException shows its box; tests put a recorder here.
extern std::function<void(const QString &)> gMostraErrore;
// Runs F; an error it raises goes to AllException and the answer is false.
bool EseguiProtetto(const std::function<bool()> &F);

// The application object: errors raised by event handlers never end the program.
class TApplicazioneNerva : public QApplication {
    Q_OBJECT
public:
    TApplicazioneNerva(int &Argc, char **Argv);
    bool notify(QObject *Receiver, QEvent *Event) override;
};

// Hints: bold, up 100 ms after the pointer stops, for 30 s.
void InstallaGestoreSuggerimenti();
