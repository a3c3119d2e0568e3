/*
 * Records each exchange the program has with its user and answers it from lists the test fills. A
 * question first checks the fixed answers by text prefix, then takes the next scripted answer,
 * then falls back to the question's own buttons. The constructor installs this object through
 * ImpostaInterazione and keeps what that returns in Precedente, which the destructor puts back, so
 * nested objects must be destroyed in reverse order of creation. MostraModale records each page
 * shown and, when a script applies, queues it to run once the dialog's event loop is up, with a
 * watchdog tied to that one showing.
 */
#include "InterazioneTest.h"

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TInterazioneTest::TInterazioneTest() { Precedente = ImpostaInterazione(this); }
TInterazioneTest::~TInterazioneTest() { ImpostaInterazione(Precedente); }

QStringList TInterazioneTest::Testi() const
{
    QStringList R;
    for (const auto &M : Messaggi)
        R << M.Testo;
    return R;
}

// RisposteFisse and FMostre are left alone, so the showing count keeps growing across tests and a
// late watchdog still recognises that its showing is over.
void TInterazioneTest::Pulisci()
{
    Risposte.clear();
    FileDaAprire.clear();
    Messaggi.clear();
    DocumentiAperti.clear();
    Clessidre.clear();
    Notifiche.clear();
    CopioniPagine.clear();
    CopioneGenerico = nullptr;
    PagineMostrate.clear();
}

int TInterazioneTest::Messaggio(const QString &Testo, const QStringList &Bottoni, int Default, int Cancel,
                                const QString &Titolo)
{
    // Fixed answers are checked before Risposte and consume nothing, so a scripted answer stays
    // queued for the next question that no prefix matches.
    for (const auto &[Inizio, Risposta] : RisposteFisse) {
        if (Testo.startsWith(Inizio)) {
            Messaggi.append({Testo, Bottoni, Default, Cancel, Titolo, Risposta});
            return Risposta;
        }
    }
    // With Risposte empty, Default 0 and Cancel 2 the answer is 2; with both 0 it is 1.
    int R = !Risposte.isEmpty() ? Risposte.takeFirst() : Default > 0 ? Default : Cancel > 0 ? Cancel : 1;
    Messaggi.append({Testo, Bottoni, Default, Cancel, Titolo, R});
    return R;
}

void TInterazioneTest::SostituisceLeNoteSalvate()
{
    // The prefix is DomandaSostituzione's text up to the name, so the question is answered 1
    // whatever note it names.
    RisposteFisse.append({QStringLiteral("La nota salvata \""), 1});
}

QString TInterazioneTest::DomandaSostituzione(const QString &Nome)
{
    return QStringLiteral(
               "La nota salvata \"%1\" verrà sostituita da quella che si sta stampando. Proseguire?")
        .arg(Nome);
}

void TInterazioneTest::MessaggioSemplice(const QString &Testo) { Messaggi.append({Testo, {}, 0, 0, {}, 1}); }

void TInterazioneTest::Clessidra(bool On) { Clessidre.append(On); }

QString TInterazioneTest::ApriFile(const QString &, const QString &, const QString &)
{
    return FileDaAprire.isEmpty() ? QString() : FileDaAprire.takeFirst();
}

void TInterazioneTest::ApriDocumento(const QString &Target) { DocumentiAperti.append(Target); }

void TInterazioneTest::Notifica(const QString &Testo) { Notifiche.append(Testo); }

QString TInterazioneTest::NomePagina(const QDialog *Pagina)
{
    const QVariant Sostituita = Pagina->property("ClasseSostituita");
    return Sostituita.isValid() ? Sostituita.toString()
                                : QString::fromLatin1(Pagina->metaObject()->className());
}

int TInterazioneTest::MostraModale(QDialog *Finestra)
{
    const QString Nome = NomePagina(Finestra);
    PagineMostrate << Nome;
    // A page whose name has no script of its own gets CopioneGenerico; if that is empty too, the
    // page runs unattended.
    const TCopionePagina Copione = CopioniPagine.value(Nome, CopioneGenerico);
    if (Copione) {
        // Mostra numbers this showing; the counter is shared through a shared_ptr so the queued
        // lambdas can still read it after this object is gone.
        const int Mostra = ++*FMostre;
        const std::shared_ptr<int> Mostre = FMostre;
        QPointer<QDialog> P(Finestra);
        // A zero-delay timer fires only once exec below is running the dialog's loop; with
        // Finestra as context it is dropped if the dialog is destroyed first, and the QPointer
        // covers deletion while it waits.
        QTimer::singleShot(0, Finestra, [P, Copione, Mostra, Mostre, Nome] {
            if (!P) return;
            // Accelerators reach only the active window.
            P->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(P)) << Nome.toStdString();
            Copione(P);
            // After 5 s the watchdog closes the page only if it is still visible and no later
            // scripted showing has begun, so it never closes a new showing of the same dialog.
            QTimer::singleShot(5000, P, [P, Mostra, Mostre, Nome] {
                if (P && P->isVisible() && Mostra == *Mostre) {
                    ADD_FAILURE() << "page left open by its script: " << Nome.toStdString();
                    // The qualified call runs QDialog's own done, bypassing any override in the
                    // page's class, and makes exec return Rejected.
                    P->QDialog::done(QDialog::Rejected);
                }
            });
        });
    }
    return Finestra->exec();
}
