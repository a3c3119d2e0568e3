// The fields the pages of an earlier stage of the case share: a case number with
// its year, as the courts write it ("number / year"), and another judicial office
// named by its code and chosen in the office picker.
#pragma once

#include "Src/model/RegoleCausa.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

class QGridLayout;
class QWidget;
class TKoEdit;
class TKoLabel;
class TKoSpeedButton;

// The colour of the label of a mandatory field.
extern const QColor ColoreObbligatorioProcedimento;

// A label that gives its field the focus (accelerator) and its name (screen reader).
TKoLabel *EtichettaCampo(const QString &Testo, QWidget *Campo, QWidget *Parent);

// A panel of a page without a frame, laid out on the grid G of label-field rows.
class TKoPanel;
TKoPanel *PannelloProcedimento(QWidget *Parent, QGridLayout *&G);

// Names each control as the member that holds it, so that a refused field of the
// page's step finds its control by that name.
void NominaControlli(std::initializer_list<std::pair<QWidget *, const char *>> Controlli);

// Row Riga of grid G: label, number box, " / ", year box, "(numero / anno)". The
// number takes up to eight digits, the year four.
struct TNumeroAnno {
    TKoLabel *Etichetta = nullptr;
    TKoEdit *Numero = nullptr;
    TKoEdit *Anno = nullptr;
};
TNumeroAnno RigaNumeroAnno(QGridLayout *G, int Riga, const QString &Testo, QWidget *Parent);

// Fills a number or year box with a value read from a note. A value longer than the
// box takes is shown whole, never cut: the year check then points at it.
void ImpostaNumero(TKoEdit *Box, const QString &Valore);

// An office of the note other than the one of filing: row Riga of grid G holds its
// label, the read-only box that shows "code - DESCRIPTION" and the button that
// opens the office picker (the box opens it too, with Space or F4). Only the code
// and the description are kept.
class TCampoUfficio : public QObject {
    Q_OBJECT
public:
    TCampoUfficio(QGridLayout *G, int Riga, const QString &Testo, QWidget *Parent);

    TKoLabel *Etichetta = nullptr;
    TKoEdit *Box = nullptr;
    TKoSpeedButton *Bottone = nullptr;

    QString Codice() const { return FUfficio.Codice; }
    QString Descrizione() const { return FUfficio.DesMaiuscolo; }
    // Shows the office Codice with its description (the box shows the code and a dash
    // alone when the code is not in the office table).
    void Imposta(const QString &Codice, const QString &Descrizione);
    // The picker, seeded with this office; a cancelled picker changes nothing.
    void Scegli();

private:
    void Mostra();
    TUfficioScelto FUfficio;
};
