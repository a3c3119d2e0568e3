// Random notes of every register and path, the same for the same seed: the model
// filled as the wizard leaves it, for the round trip of the XML and for comparing
// the saved files of two builds note by note.
#pragma once

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/RecordPagine.h"

#include <QList>
#include <QString>

#include <random>

class Generatore {
public:
    explicit Generatore(unsigned Seme) : Rng(Seme) { }

    int Tra(int Da, int A) { return std::uniform_int_distribution<int>(Da, A)(Rng); }
    bool Moneta() { return Tra(0, 1) == 1; }
    template <typename T> const T &Uno(const QList<T> &L) { return L[Tra(0, int(L.size()) - 1)]; }

    QString Parola();
    QString Testo() { return Moneta() ? Parola() : Parola() + " " + Parola(); }
    QString ForseTesto() { return Moneta() ? Testo() : QString(); }
    QString Numero() { return QString::number(Tra(1, 99999)); }
    QString Anno() { return QString::number(Tra(1990, 2025)); }
    QString Data();
    Currency Importo();

    TValoriParte Parte();
    TDatiAvvocato Avvocato(bool Principale);
    TVerbaleOSA Verbale();

    // Fills the model with a note of Sistema (a standard register) whose
    // case-specific data are of kind Tipo (the kinds past daSigilli only in "GDP").
    void Nota(const QString &Sistema, TTipoDatiAggiuntivi Tipo);
    void Specifici(TTipoDatiAggiuntivi Tipo);

    // Changes the free values of an enforcement or insolvency note already in the
    // model (names, addresses, dates, amounts), keeping its parties, goods and
    // links as they are.
    void VariaNotaCreditore();

private:
    std::mt19937 Rng;
};

// The standard registers with the kinds of case-specific data each one has.
struct TFamigliaNote {
    const char *Sistema;
    QList<TTipoDatiAggiuntivi> Tipi;
};
const QList<TFamigliaNote> &FamiglieNote();

// One generated note: the model filled, and the records of the pages its run visits.
struct TNotaGenerata {
    QString Nome;   // "SICC tipo 3 seme 17", "SIEC 610001 seme 5"
    TRecordNota Pagine;
};

// How many paths GeneraNota cycles through: every register and kind of
// case-specific data, every enforcement subject and the insolvency opening.
int NumeroPercorsiGenerati();
// Note Indice of a sequence: the path Indice modulo NumeroPercorsiGenerati(), its
// values drawn from Seme and Indice.
TNotaGenerata GeneraNota(int Indice, unsigned Seme);
