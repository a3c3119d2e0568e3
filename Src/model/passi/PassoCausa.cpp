/*
 * Implements the steps of the register, introductory act, subject and summary pages. Each step
 * seeds from model globals, checks one or two fields, and commits through the model's Commit
 * functions or globals. Only the introductory act and the subject copy a record into the note.
 */
#include "PassoCausa.h"

#include "Src/model/FileNota.h"
#include "Src/model/NIRTipi.h"
#include "Src/refdata/AppLibAvvio.h"

// ---------------------------------------------------------------- register and office

void TPassoSelezioneSistema::Semina()
{
    // An unset register opens on the first entry; otherwise its position is looked up by name.
    Indice = gNIRSistema.isEmpty() ? 0 : IndiceSistema(gNIRSistema);
    CodUfficio = gNIRCodUfficio;
    // A note read from a saved file keeps its register locked.
    SistemaAbilitato = !gNIRLettoXmlSave;
}

TRifiuti TPassoSelezioneSistema::Valida() const
{
    TRaccoltaRifiuti R;
    if (CodUfficio.trimmed().isEmpty())
        R.Rifiuta(QStringLiteral("edUfficio"), QStringLiteral("L'ufficio è un campo obbligatorio"));
    return R.Rifiuti;
}

void TPassoSelezioneSistema::Conferma(TRecordNota &)
{
    CommitSelezioneSistema(Indice);
    // Coming back later in the run shows the register but does not let it change.
    SistemaAbilitato = false;
}

// ---------------------------------------------------------------- introductory act

void TPassoEstremiAtto::Conferma(TRecordNota &Nota)
{
    // Reads gNIRSistema, which the register step commits earlier in a run. The same record goes to
    // both the model and the note.
    const TRecordAttoIntroduttivo R = RecordAttoDaScelta(gNIRSistema, Scelta);
    CommitAttoIntroduttivo(R);
    Nota.AttoIntroduttivo = R;
}

// ---------------------------------------------------------------- subject

TRifiuti TPassoOggetto::Valida() const
{
    TRaccoltaRifiuti R;
    if (Record.CodOggetto.trimmed().isEmpty())
        R.Rifiuta(QStringLiteral("edOggMN"), QStringLiteral("Selezionare un'oggetto dall'elenco"));
    // Both checks run, so an empty code can add two refusals on edOggMN; the page shows the first.
    if (TrovaOggMin(GetCodOggMT(Record.CodRuolo, Record.CodOggetto)) < 0)
        R.Rifiuta(QStringLiteral("edOggMN"),
                  QStringLiteral("Il codice selezionato non rientra tra quelli richiesti per la nota di "
                                 "iscrizione a ruolo"));
    return R.Rifiuti;
}

void TPassoOggetto::Conferma(TRecordNota &Nota)
{
    CommitOggetto(Record);
    Nota.Oggetto = Record;
}

// ---------------------------------------------------------------- summary

void TPassoRiepilogo::Semina()
{
    NomeVisibile = !gNoOpenSave;
    NomeAbilitato = !gNIRLettoXmlSave;
    NoDithering = gNIRNoDithering;
}

TRifiuti TPassoRiepilogo::Valida() const
{
    TRaccoltaRifiuti R;
    // A reopened note is saved back under its own name: nothing to check.
    if (!NomeVisibile || !NomeAbilitato) return R.Rifiuti;
    // An empty name is refused first. Only a non-empty name goes to ControllaNomeNotaNIR, and a
    // non-empty message from it becomes the refusal.
    if (Nome.isEmpty())
        R.Rifiuta(QStringLiteral("edDesSave"), QStringLiteral("Il nome è un campo obbligatorio"));
    else if (const TNomeNotaNIR Controllo = ControllaNomeNotaNIR(Nome); !Controllo.Messaggio.isEmpty())
        R.Rifiuta(QStringLiteral("edDesSave"), Controllo.Messaggio);
    return R.Rifiuti;
}

void TPassoRiepilogo::Conferma(TRecordNota &)
{
    gNIRTipoStampa = 0;
    gNIRNoDithering = NoDithering;
}
