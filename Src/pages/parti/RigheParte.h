// The rows the pages with a person's or a business's data are built of (the party
// form, the insolvency debtor and creditor): each makes its labels and fields on
// the page's body in the order the Tab key follows, every label the buddy of its
// field, so that its Alt letter takes the focus there and a screen reader says the
// field by it. A page inherits the rows it shows: their controls keep the names the
// page's rules, its step and its tests use.
#pragma once

#include "Ctrls/KoLib.h"

#include <QColor>
#include <QString>

#include <functional>
#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QWidget;
class TKoBitBtn;
class TKoDate;
class TKoEdit;
class TKoLabel;

// What the codice fiscale calculator takes from a page and gives back.
struct TDatiCalcoloCodFisc {
    QString Cognome;
    QString Nome;
    QString LuogoNascita;
    QString DataNascita = DataNulla;
    QString CodiceFiscale;   // back: the code computed, empty when none was
    // Ask before dropping values changed after the last computation.
    bool ChiediSeModificato = true;
};
// Opens the calculator on Dati; false when the user cancelled it.
using TApriCalcoloCodFisc = std::function<bool(QWidget *Owner, TDatiCalcoloCodFisc &Dati)>;

// The label colour of a mandatory field, and of the others (the page's text colour).
void ImpostaObbligo(std::initializer_list<TKoLabel *> Etichette, bool Obbligo, const QWidget *Pagina);

// Surname (or the name of a business) and first name, in upper case, one row each.
struct TRigheNomi {
    TKoLabel *lbCognome = nullptr, *lbNome = nullptr;
    TKoEdit *edCognome = nullptr, *edNome = nullptr;

    void CreaNomi(QWidget *Corpo, const QString &TestoCognome);
    // Each across the grid's two field columns, from row Riga on; answers the next row.
    int PosaNomi(QGridLayout *G, int Riga) const;
};

// Date and place of birth on one row; the date's text part named for a screen reader.
struct TRigheNascita {
    TKoLabel *lbDataNascita = nullptr, *lbLocNascita = nullptr;
    TKoDate *edDataNascita = nullptr;
    TKoEdit *edLocNascita = nullptr;

    void CreaNascita(QWidget *Corpo, const QString &TestoLuogo);
    int PosaNascita(QGridLayout *G, int Riga) const;
};

// The address across the grid, then municipality and province on one row.
struct TRigheSede {
    TKoLabel *lbIndirizzo = nullptr, *lbComune = nullptr, *lbProvincia = nullptr;
    TKoEdit *edIndirizzo = nullptr, *edComune = nullptr, *edProvincia = nullptr;

    void CreaSede(QWidget *Corpo);
    int PosaSede(QGridLayout *G, int Riga) const;
};

// The codice fiscale with the button "Calcola" beside it, which opens the calculator.
struct TRigaCodFisc {
    TKoLabel *lbCodFisc = nullptr;
    TKoEdit *edCodFisc = nullptr;
    TKoBitBtn *btCodFisc = nullptr;
    QHBoxLayout *RigaCodFisc = nullptr;   // the field and its button, for the page's layout

    // The calculator "Calcola" opens: the calculator dialog; tests put stand-ins
    // here. Empty, the pages do not offer the button.
    static TApriCalcoloCodFisc Calcolatore;

    void CreaCodFisc(QWidget *Corpo, const QString &TestoEtichetta, const QString &TestoBottone);
    // Opens the calculator over Pagina with the person's names and, when the page
    // has them, birth data (which come back with the code). The code computed
    // replaces the field's; then the field takes the focus when it can.
    void CalcolaCodFisc(QWidget *Pagina, const TRigheNomi &Nomi, const TRigheNascita *Nascita,
                        bool ChiediSeModificato);
};
