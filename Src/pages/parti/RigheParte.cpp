/*
 * Builds the reusable rows of a person's or business's page and places them in the page's grid.
 * Each Crea method makes the labels and fields on the body, and each Posa method places them
 * starting at a row and answers the next free row, so Crea must run before Posa. The file also
 * defines the default calculator stored in TRigaCodFisc::Calcolatore. CalcolaCodFisc sends the
 * page's values to that calculator and writes its answers back.
 */
#include "RigheParte.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/pages/ControlliPagina.h"
#include "Src/scelte/FormDlCodiceFiscale.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// The nation of birth starts empty.
bool ApriCalcolatore(QWidget *Owner, TDatiCalcoloCodFisc &D)
{
    // The dialog receives the flag that asks before values changed since the last computation are
    // dropped.
    TFrmDlCodiceFiscale F(Owner, D.ChiediSeModificato);
    F.edCognome->SetTVal(D.Cognome);
    F.edNome->SetTVal(D.Nome);
    F.edLocNascita->SetTVal(D.LuogoNascita);
    F.edDataNascita->SetDVal(D.DataNascita);
    F.edNazNascita->SetTVal(QString());
    // On cancel D is left untouched and the caller changes nothing.
    if (F.exec() != QDialog::Accepted) return false;
    D.LuogoNascita = F.edLocNascita->TVal();
    D.DataNascita = F.edDataNascita->DVal();
    // The new code may be empty, and the callers replace their field only when it is not.
    D.CodiceFiscale = F.edCodFiscNew->TVal();
    return true;
}

}   // namespace

// The dialog opener is installed by default, and tests may replace it; with an empty function the
// pages hide the Calcola button.
TApriCalcoloCodFisc TRigaCodFisc::Calcolatore = ApriCalcolatore;

void ImpostaObbligo(std::initializer_list<TKoLabel *> Etichette, bool Obbligo, const QWidget *Pagina)
{
    // A field that is not mandatory takes the page's own text colour, so its label loses the
    // mandatory colour it may have had.
    const QColor Colore = Obbligo ? KoColoreObbligatorio : Pagina->palette().color(QPalette::WindowText);
    for (TKoLabel *L : Etichette)
        L->SetColoreFont(Colore);
}

// ---------------------------------------------------------------- names

void TRigheNomi::CreaNomi(QWidget *Corpo, const QString &TestoCognome)
{
    edCognome = EditoreTesto(ctUpperCase, Corpo);
    lbCognome = EtichettaDi(TestoCognome, edCognome, Corpo);
    edNome = EditoreTesto(ctUpperCase, Corpo);
    lbNome = EtichettaDi(QStringLiteral("&Nome"), edNome, Corpo);
}

int TRigheNomi::PosaNomi(QGridLayout *G, int r) const
{
    // The label goes in column 0 and the field spans columns 1 to 3. With r = 5, the names take
    // rows 5 and 6 and the method answers 7.
    G->addWidget(lbCognome, r, 0);
    G->addWidget(edCognome, r++, 1, 1, 3);
    G->addWidget(lbNome, r, 0);
    G->addWidget(edNome, r++, 1, 1, 3);
    return r;
}

// ---------------------------------------------------------------- birth

void TRigheNascita::CreaNascita(QWidget *Corpo, const QString &TestoLuogo)
{
    edDataNascita = new TKoDate(Corpo);
    // The label names the date's text part only for the accelerator: the screen
    // reader looks for labels beside a field, and the text part sits inside the date.
    edDataNascita->Editor()->setAccessibleName(QStringLiteral("Data di nascita"));
    lbDataNascita = EtichettaDi(QStringLiteral("&Data di nascita"), edDataNascita->Editor(), Corpo);
    edLocNascita = EditoreTesto(ctUpperCase, Corpo);
    lbLocNascita = EtichettaDi(TestoLuogo, edLocNascita, Corpo);
}

int TRigheNascita::PosaNascita(QGridLayout *G, int r) const
{
    G->addWidget(lbDataNascita, r, 0);
    // Both birth fields share a single row: the date, aligned left, in column 1 and the place,
    // with its label, in columns 2 and 3.
    G->addWidget(edDataNascita, r, 1, Qt::AlignLeft);
    G->addWidget(lbLocNascita, r, 2);
    G->addWidget(edLocNascita, r++, 3);
    return r;
}

// ---------------------------------------------------------------- address

void TRigheSede::CreaSede(QWidget *Corpo)
{
    edIndirizzo = EditoreTesto(ctUpperCase, Corpo);
    lbIndirizzo = EtichettaDi(QStringLiteral("Indiri&zzo"), edIndirizzo, Corpo);
    edComune = EditoreTesto(ctUpperCase, Corpo);
    lbComune = EtichettaDi(QStringLiteral("Co&mune"), edComune, Corpo);
    edProvincia = EditoreProvincia(Corpo);
    lbProvincia = EtichettaDi(QStringLiteral("Pro&vincia"), edProvincia, Corpo);
}

int TRigheSede::PosaSede(QGridLayout *G, int r) const
{
    G->addWidget(lbIndirizzo, r, 0);
    G->addWidget(edIndirizzo, r++, 1, 1, 3);
    G->addWidget(lbComune, r, 0);
    // The address spans the field columns on its own row, then the municipality sits in column 1
    // and the province in column 3 of the next row, so two rows are used.
    G->addWidget(edComune, r, 1);
    G->addWidget(lbProvincia, r, 2);
    G->addWidget(edProvincia, r++, 3, Qt::AlignLeft);
    return r;
}

// ---------------------------------------------------------------- codice fiscale

void TRigaCodFisc::CreaCodFisc(QWidget *Corpo, const QString &TestoEtichetta, const QString &TestoBottone)
{
    edCodFisc = EditoreCodFisc(Corpo);
    lbCodFisc = EtichettaDi(TestoEtichetta, edCodFisc, Corpo);
    btCodFisc = new TKoBitBtn(TestoBottone, Corpo);
    btCodFisc->setAutoDefault(false);
    btCodFisc->setAccessibleName(QStringLiteral("Calcola codice fiscale"));
    btCodFisc->setVisible(bool(Calcolatore));
    // The layout has no parent here: the page must add RigaCodFisc to its own layout.
    RigaCodFisc = new QHBoxLayout;
    RigaCodFisc->setSpacing(4);
    RigaCodFisc->addWidget(edCodFisc, 1);
    RigaCodFisc->addWidget(btCodFisc);
}

void TRigaCodFisc::CalcolaCodFisc(QWidget *Pagina, const TRigheNomi &Nomi, const TRigheNascita *Nascita,
                                  bool ChiediSeModificato)
{
    // Without a calculator nothing happens, not even the focus move.
    if (!Calcolatore) return;
    TDatiCalcoloCodFisc D;
    D.Cognome = Nomi.edCognome->TVal();
    D.Nome = Nomi.edNome->TVal();
    D.ChiediSeModificato = ChiediSeModificato;
    // A page without birth rows passes null: no birth data are sent and none come back.
    if (Nascita) {
        D.LuogoNascita = Nascita->edLocNascita->TVal();
        D.DataNascita = Nascita->edDataNascita->DVal();
    }
    if (Calcolatore(Pagina, D)) {
        if (Nascita) {
            // On acceptance the birth data are written back even when unchanged, but the code is
            // written only when one was computed.
            Nascita->edLocNascita->SetTVal(D.LuogoNascita);
            Nascita->edDataNascita->SetDVal(D.DataNascita);
        }
        if (!D.CodiceFiscale.isEmpty()) edCodFisc->SetTVal(D.CodiceFiscale);
    }
    // The focus moves only when the field can take it.
    if (edCodFisc->isEnabled() && edCodFisc->isVisible()) edCodFisc->setFocus(Qt::OtherFocusReason);
}
