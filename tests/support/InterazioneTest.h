// A stand-in for the user: records every message, question, pointer change, file
// dialog and launch, and answers questions from a script. Installed for the
// lifetime of the object.
#pragma once

#include "Ctrls/KoInterazione.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;

struct TMessaggioRegistrato {
    QString Testo;
    QStringList Bottoni;   // empty for ShowMessageNoWait
    int Default = 0;
    int Cancel = 0;
    QString Titolo;
    int Risposta = 0;
};

class TInterazioneTest final : public TKoInterazione {
public:
    TInterazioneTest();
    ~TInterazioneTest() override;

    // Answers given in order to the next questions; when the script is empty a
    // question takes its default button, else its cancel button, else 1.
    QList<int> Risposte;
    // What this user always answers to a question whose text starts with a given
    // text, before the script is read (kept by Pulisci: it is the user's habit,
    // not a step of the script).
    QList<QPair<QString, int>> RisposteFisse;
    // The "Sì" of a user who prints a reopened note over its saved file.
    void SostituisceLeNoteSalvate();
    // The question a reopened note named Nome asks before it is printed over its file.
    static QString DomandaSostituzione(const QString &Nome);
    // Names answered in order by the next open dialogs; empty list = cancelled.
    QStringList FileDaAprire;

    // Wizard pages (ShowModalWiz). A script runs once the page is up, drives it
    // through its real controls and closes it (a button, a key); a page left open
    // is closed with the cancel result after a while, so a failing test never
    // hangs. A page without a script of its own gets CopioneGenerico; without any
    // it is shown as the program shows it.
    using TCopionePagina = std::function<void(QDialog *Pagina)>;
    QMap<QString, TCopionePagina> CopioniPagine;   // by NomePagina
    TCopionePagina CopioneGenerico;
    QStringList PagineMostrate;   // NomePagina of each showing
    // The page's class name; a stand-in page of the tests names the class it
    // stands for in its property "ClasseSostituita".
    static QString NomePagina(const QDialog *Pagina);

    QList<TMessaggioRegistrato> Messaggi;
    QStringList DocumentiAperti;
    QList<bool> Clessidre;
    QStringList Notifiche;   // the outcomes told (Notifica), in order

    QStringList Testi() const;   // the texts of every message, in order
    void Pulisci();

    int Messaggio(const QString &Testo, const QStringList &Bottoni, int Default, int Cancel,
                  const QString &Titolo) override;
    void MessaggioSemplice(const QString &Testo) override;
    void Clessidra(bool On) override;
    QString ApriFile(const QString &Titolo, const QString &Cartella, const QString &Filtro) override;
    void ApriDocumento(const QString &Target) override;
    int MostraModale(QDialog *Finestra) override;
    void Notifica(const QString &Testo) override;

private:
    TKoInterazione *Precedente = nullptr;
    // Showings with a script so far; a watchdog acts only on its own showing.
    std::shared_ptr<int> FMostre = std::make_shared<int>(0);
};
