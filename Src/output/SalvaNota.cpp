#include "SalvaNota.h"

#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QFileInfo>
#include <QLockFile>

QString DomandaNotaCambiata(const QString &NoteBase, const TImprontaNota &Atteso,
                            const TImprontaNota &SuDisco)
{
    const QString Nome = QFileInfo(NoteBase).fileName();
    QString Testo;
    if (!Atteso.Esiste)
        Testo = QStringLiteral("Nel frattempo un'altra nota è stata salvata con il nome \"%1\" (forse da "
                               "un'altra postazione).\nSostituirla con questa nota?");
    else if (!SuDisco.Esiste)
        Testo = QStringLiteral(
            "Il file della nota \"%1\" è stato spostato o eliminato dopo l'apertura (forse "
            "da un'altra postazione).\nSalvare di nuovo la nota con questo nome?");
    else
        Testo = QStringLiteral("Il file della nota \"%1\" è stato modificato dopo l'apertura (forse da "
                               "un'altra postazione).\nSovrascriverlo con questa nota?");
    return Testo.arg(Nome)
        + QStringLiteral(
               "\n\nRispondendo \"No\" la nota non viene salvata né stampata: si torna al riepilogo "
               "per salvarla con un altro nome.");
}

TEsitoSalvaNota SalvaNotaNIR(const QString &NoteBase, const QByteArray &TestoXML, const TInfoExtra &Info,
                             const std::optional<TImprontaNota> &Atteso, bool *XmlScritto)
{
    if (XmlScritto) *XmlScritto = false;
    const QString FileXml = NoteBase + QStringLiteral(".xml");
    std::optional<TImprontaNota> Visto = Atteso;
    for (;;) {
        // A workstation that died while saving leaves its lock behind: after a
        // while it is taken as abandoned (a save lasts milliseconds).
        QLockFile Blocco(FileXml + QStringLiteral(".lock"));
        Blocco.setStaleLockTime(30000);
        // A lock that cannot be made at all (a folder missing or not writable)
        // is no sign of another save: the writing below says what is wrong.
        if (!Blocco.tryLock(AttesaBloccoNotaMs) && Blocco.error() == QLockFile::LockFailedError) {
            Msg1(QStringLiteral(
                     "La nota \"%1\" è in corso di salvataggio da un'altra postazione: la nota non è "
                     "stata salvata. Riprovare tra poco.")
                     .arg(QFileInfo(NoteBase).fileName()),
                 QString(), QStringLiteral("ATTENZIONE"));
            return TEsitoSalvaNota::Occupata;
        }
        if (Visto) {
            const TImprontaNota SuDisco = ImprontaSuDisco(FileXml);
            if (!(SuDisco == *Visto)) {
                Blocco.unlock();
                if (Msg2(DomandaNotaCambiata(NoteBase, *Visto, SuDisco), QStringLiteral("Sì"),
                         QStringLiteral("No"), 2, 2, QStringLiteral("ATTENZIONE"))
                    != 1)
                    return TEsitoSalvaNota::Rifiutata;
                // What the user agreed to replace: a further change is asked again.
                Visto = SuDisco;
                continue;
            }
        }
        SaveByteArrayToFile(TestoXML, FileXml);
        if (XmlScritto) *XmlScritto = true;
        ScriviInfoExtra(NoteBase + QStringLiteral(".ini"), Info);
        return TEsitoSalvaNota::Salvata;
    }
}
