#include "Passo.h"

#include <array>

// Each step is made beside its own class, so that this table reads no step's header
// (and no step's module depends on another through it).
std::unique_ptr<TPasso> CreaPassoGrado();
std::unique_ptr<TPasso> CreaPassoRiassunzione();
std::unique_ptr<TPasso> CreaPassoSpecifici();

std::unique_ptr<TPasso> CreaPasso(TStatoWiz Stato)
{
    switch (Stato) {
    case swGradoProcedimento: return CreaPassoGrado();
    case swDatiRiassunzione: return CreaPassoRiassunzione();
    case swDatiSpecificiCausa: return CreaPassoSpecifici();
    default: return nullptr;
    }
}

QString TitoloPasso(TStatoWiz Stato)
{
    static const std::array<const char *, NumStatiWiz> Titoli = {
        "",
        "Sistema e ufficio",
        "Estremi Atto Introduttivo",
        "Attribuzione Ruolo - Materia - Oggetto",
        "Date ed estremi versamento",
        "Parte attrice",
        "Altre parti attrici",
        "Avvocati",
        "Parte convenuta",
        "Altre parti convenute",
        "Grado Procedimento",
        "Dati riassunzione",
        "Dati specifici",
        "Custode",
        "Altri custodi",
        "Terzo pignorato",
        "Altri terzi pignorati",
        "Titoli",
        "Beni mobili",
        "Beni immobili",
        "Dati catastali",
        "Diritti",
        "Dati Concorsuali",
        "Dati del Debitore",
        "Dati del Creditore",
        "Riepilogo",
        "Stampa",
    };
    return QString::fromUtf8(Titoli[Stato]);
}

TRecordNota PercorriPassi(QList<TRifiutoNota> *Rifiuti)
{
    const QList<TStatoWiz> Percorso = PercorsoWizNIR();
    // The records of the pages as they open; a step confirmed below replaces its
    // own, so that a state without a step yet still prints as its page would.
    TRecordNota Nota = RecordNotaDelPercorso(Percorso);
    for (const TStatoWiz Stato : Percorso) {
        const std::unique_ptr<TPasso> Passo = CreaPasso(Stato);
        if (!Passo || !Passo->Necessario()) continue;
        Passo->Semina();
        if (Rifiuti)
            for (const TRifiuto &R : Passo->Valida())
                Rifiuti->append({Stato, R});
        Passo->Conferma(Nota);
    }
    return Nota;
}
