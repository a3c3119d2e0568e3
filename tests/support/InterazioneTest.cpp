#include "InterazioneTest.h"

TInterazioneTest::TInterazioneTest() { Precedente = ImpostaInterazione(this); }
TInterazioneTest::~TInterazioneTest() { ImpostaInterazione(Precedente); }

QStringList TInterazioneTest::Testi() const
{
    QStringList R;
    for (const auto &M : Messaggi) R << M.Testo;
    return R;
}

void TInterazioneTest::Pulisci()
{
    Risposte.clear();
    FileDaAprire.clear();
    Messaggi.clear();
    DocumentiAperti.clear();
    Clessidre.clear();
}

int TInterazioneTest::Messaggio(const QString &Testo, const QStringList &Bottoni, int Default,
                                int Cancel, const QString &Titolo)
{
    int R = !Risposte.isEmpty() ? Risposte.takeFirst()
            : Default > 0       ? Default
            : Cancel > 0        ? Cancel
                                : 1;
    Messaggi.append({Testo, Bottoni, Default, Cancel, Titolo, R});
    return R;
}

void TInterazioneTest::MessaggioSemplice(const QString &Testo)
{
    Messaggi.append({Testo, {}, 0, 0, {}, 1});
}

void TInterazioneTest::Clessidra(bool On) { Clessidre.append(On); }

QString TInterazioneTest::ApriFile(const QString &, const QString &, const QString &)
{
    return FileDaAprire.isEmpty() ? QString() : FileDaAprire.takeFirst();
}

void TInterazioneTest::ApriDocumento(const QString &Target) { DocumentiAperti.append(Target); }
