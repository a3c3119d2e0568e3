#include "Passi.h"

#include <array>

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
    // Each page is reached as a run reaches it, once the pages before it are
    // confirmed: what it opens with and the way on read the note as they left it.
    // A state without a step yet gives the record its page opens with.
    TRecordNota Nota;
    TStatoWiz Stato = swSelezioneSistema;
    for (int Passi = 0; Stato != swStampa && Stato != swEsci && Passi < NumStatiWiz; ++Passi) {
        const std::unique_ptr<TPasso> Passo = CreaPasso(Stato);
        bool AltreParti = false;
        if (Passo ? Passo->Necessario() : PaginaWizNecessaria(Stato)) {
            if (Passo) {
                Passo->Semina();
                if (Rifiuti)
                    for (const TRifiuto &R : Passo->Valida())
                        Rifiuti->append({Stato, R});
                Passo->Conferma(Nota);
            } else {
                RecordDelPasso(Stato, Nota);
            }
            const TArValoriParte *Lista = AltrePartiWiz(Stato);
            AltreParti = AltrePartiDaMostrare(Stato, Lista && !Lista->isEmpty());
        }
        Stato = ProssimoStatoWiz(Stato, ContestoWizDalModello(AltreParti));
    }
    return Nota;
}
