// A stand-in for the user: records every message, question, pointer change, file
// dialog and launch, and answers questions from a script. Installed for the
// lifetime of the object.
#pragma once

#include "KoInterazione.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    // Names answered in order by the next open dialogs; empty list = cancelled.
    QStringList FileDaAprire;

    QList<TMessaggioRegistrato> Messaggi;
    QStringList DocumentiAperti;
    QList<bool> Clessidre;

    QStringList Testi() const;   // the texts of every message, in order
    void Pulisci();

    int Messaggio(const QString &Testo, const QStringList &Bottoni, int Default, int Cancel,
                  const QString &Titolo) override;
    void MessaggioSemplice(const QString &Testo) override;
    void Clessidra(bool On) override;
    QString ApriFile(const QString &Titolo, const QString &Cartella,
                     const QString &Filtro) override;
    void ApriDocumento(const QString &Target) override;

private:
    TKoInterazione *Precedente = nullptr;
};
