// A note typed through the program's own wizard, page after page, as a lawyer
// types it: the keyboard on every page, the pickers and the calculator opened from
// their fields, the lawyer picked from the address book. What the run prints is
// kept for the checks, and the saved note can be walked again unchanged.
#pragma once

#include "tests/support/Collaudo.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/StampaDiProva.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/RecordPagine.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

class TFrmDlNIRDateEstremiVersamento;

// One note to type. The texts are what the lawyer types or searches for.
struct TCasoPercorso {
    const char *Nome;
    const char *Sistema;
    int Registro;          // Down presses on the register list, from its first item
    const char *Ufficio;   // typed in the office picker's search
    const char *CodUfficio;
    bool Ricorso;          // the act: "Ricorso" chosen (the register may choose it itself)
    const char *Valore;    // "Valore controversia", empty: left at 0
    const char *Oggetto;   // typed in the subject picker's search
    const char *CodOggetto;
    std::function<void(TFrmDlNIRDateEstremiVersamento &)> Date;   // dates and fee
    bool SenzaConvenuto;                                          // the defendant page left empty
};

// A case in the failures: its name.
inline void PrintTo(const TCasoPercorso &C, std::ostream *O) { *O << C.Nome; }

// The notes of the table: SICC citazione and ricorso, SIL, SIVG without a
// defendant, GDP.
const QList<TCasoPercorso> &CasiPercorso();

// The note as it went to the print, and what the print made of it.
struct TNotaStampata {
    TRecordNota Pagine;
    QString Sistema;
    QString CodUfficio;
    TArValoriParte AltriAttori;
    TArValoriParte AltriConvenuti;
    TArDatiAvvocato Avvocati;
    QString NoteBase;
    TEsitoStampa Esito;
    bool Stampata = false;
};

// The house of a run (TCasaDiProva with the delivered tables), an address book of
// two lawyers (so that a new note starts with none), and the user who answers the
// pages.
class TPercorso : public ::testing::Test {
public:
    // The lawyer of the book picked for the notes (its second entry).
    static TAvvocatoEle AvvocatoScelto();

protected:
    void SetUp() override;
    void TearDown() override;

    // One run of the wizard with the program's pages, the print kept. NoteBase and
    // Xml empty: a new note, typed by Copioni.
    TNotaStampata Esegui(const QString &NoteBase = {}, const QByteArray &Xml = {});

    // The scripts that type case C as a new note, one per page class.
    void CopioniNotaNuova(const TCasoPercorso &C, const QString &NomeNota);
    // The scripts of a walk through a reopened note: every page confirmed as shown.
    void CopioniNotaInvariata();

    TCasaDiProva Casa{TCasaDiProva::tabTutte};
    TInterazioneTest Utente;
    // The scripts by page class (NomePaginaPercorso), and the pages shown so far.
    QMap<QString, TInterazioneTest::TCopionePagina> Copioni;
    TInterazioneTest::TCopionePagina CopioneGenerico;
    QStringList Mostrate;

private:
    // Puts the scripts of Copioni in the user's hands (after any Pulisci).
    void Installa();
};

// The pages shown by a run, by class, in order.
QStringList PagineDelPercorso();
