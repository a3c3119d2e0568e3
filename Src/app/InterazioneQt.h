// The exchanges with the user in real windows: the program's message windows, the
// platform's message box, the busy pointer, the open dialog and the launch of the
// default application.
#pragma once

#include "Ctrls/KoInterazione.h"

class TInterazioneQt final : public TKoInterazione {
public:
    int Messaggio(const QString &Testo, const QStringList &Bottoni, int Default, int Cancel,
                  const QString &Titolo) override;
    void MessaggioSemplice(const QString &Testo) override;
    void Clessidra(bool On) override;
    QString ApriFile(const QString &Titolo, const QString &Cartella, const QString &Filtro) override;
    void ApriDocumento(const QString &Target) override;
    int MostraModale(QDialog *Finestra) override;
    void Notifica(const QString &Testo) override;
};

// What ApriDocumento hands to the platform: a web address as it is, anything else
// as a local file. Empty when Target is neither.
class QUrl;
QUrl UrlDaAprire(const QString &Target);
