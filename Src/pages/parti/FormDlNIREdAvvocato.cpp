/*
 * Edits one lawyer's record, held by reference, either for the note or for the lawyers' address
 * book. The constructor builds the fields, fills them from the record and then shapes them by
 * mode: lengths and plain labels in the book, the picker of known lawyers and the mail rules in
 * the note. Picking a lawyer from the combo (edAvvChange) overwrites every field from
 * GlobAvvocati. ValidateInput applies the rules in a fixed order. CommitChanges writes every field
 * back into the record and, when given, into the Studio flag.
 */
#include "FormDlNIREdAvvocato.h"

#include "Src/refdata/CodiceFiscale.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/RegoleAvvocati.h"
#include "Src/refdata/AppLib.h"
#include "Src/pages/parti/RigheParte.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <iterator>

namespace {
// Label colour for the fields the note's rules require; in the address book most of these labels
// are repainted to the window text colour.
const QColor ColoreObbligatorio(128, 0, 0);
}   // namespace

TFrmDlNIREdAvvocato::TFrmDlNIREdAvvocato(QChar Modo, TDatiAvvocato &Avvocato, bool Principale, bool Rubrica,
                                         QWidget *Owner, bool *Studio)
    : TFrmGenericDialog(Owner), FAvvocato(Avvocato), FPrincipale(Principale), FRubrica(Rubrica),
      FStudio(Rubrica ? Studio : nullptr)
{
    setWindowTitle(QStringLiteral("Dati Avvocato")
                   + (Modo == u'I' ? QStringLiteral(": inserimento") : QStringLiteral(": modifica")));
    resize(460, 400);
    AlwaysCommit = true;

    // Makes an edit on the dialog body with the given case; a Lunghezza of 0 leaves the edit's
    // maximum length unchanged.
    auto Campo = [this](TCaseType Caso, int Lunghezza) {
        auto *E = new TKoEdit(Corpo());
        E->SetCaseType(Caso);
        if (Lunghezza > 0) E->setMaxLength(Lunghezza);
        return E;
    };
    edAvv = new TKoComboBox(Corpo());
    edCognome = Campo(ctUpperCase, 0);
    edNome = Campo(ctUpperCase, 0);
    edCodFisc = Campo(ctUpperCase, 16);
    edCodFisc->SetCaratteriVisibili(16);
    edNumTessera = Campo(ctNormal, 0);
    edCodiceAvvocato = Campo(ctNormal, 0);
    edEMail = Campo(ctNormal, 0);
    edPEC = Campo(ctNormal, 0);
    // The address fields are children of the group box, so Riga, which parents each label to its
    // field's parent, puts their labels inside the box too.
    pnDomicilioAvvocato = new QGroupBox(QStringLiteral("Domicilio"), Corpo());
    edIndirizzo = new TKoEdit(pnDomicilioAvvocato);
    edIndirizzo->SetCaseType(ctUpperCase);
    edCAP = new TKoEdit(pnDomicilioAvvocato);
    edCAP->SetCaseType(ctNumeric);
    edCAP->setMaxLength(5);
    edComune = new TKoEdit(pnDomicilioAvvocato);
    edComune->SetCaseType(ctUpperCase);
    edProvincia = new TKoEdit(pnDomicilioAvvocato);
    edProvincia->SetCaseType(ctUpperCase);
    edProvincia->setMaxLength(2);

    auto *Dati = new QFormLayout;
    // Riga records every label in FEtichette under its field, so later code can hide or recolour a
    // label together with its field.
    auto Riga = [this](QFormLayout *F, const QString &Testo, QWidget *W, bool Obbligatorio) {
        auto *L = new TKoLabel(Testo, W->parentWidget());
        L->setBuddy(W);
        if (Obbligatorio) L->SetColoreFont(ColoreObbligatorio);
        FEtichette.insert(W, L);
        F->addRow(L, W);
        return L;
    };
    // "Conferma" and "Annulla" keep C and A, "Calcola" L.
    lbAvv = Riga(Dati, QStringLiteral("Avvocati già &inseriti"), edAvv, false);
    Riga(Dati, QStringLiteral("Co&gnome"), edCognome, true);
    Riga(Dati, QStringLiteral("&Nome"), edNome, true);
    // The codice fiscale row carries a button beside the field, so it is built by hand: the label
    // is the field's buddy but is laid out against the row widget, and is still registered in
    // FEtichette under edCodFisc.
    auto *RigaCF = new QWidget(Corpo());
    auto *CF = new QHBoxLayout(RigaCF);
    CF->setContentsMargins(0, 0, 0, 0);
    edCodFisc->setParent(RigaCF);
    CF->addWidget(edCodFisc, 1);
    btCodFisc = new TKoBitBtn(QStringLiteral("Ca&lcola"), RigaCF);
    btCodFisc->setAutoDefault(false);
    btCodFisc->setAccessibleName(QStringLiteral("Calcola codice fiscale"));
    // The button appears only when a calculator is installed; btCodFiscClick makes the same check.
    btCodFisc->setVisible(bool(TRigaCodFisc::Calcolatore));
    CF->addWidget(btCodFisc);
    auto *lbCodFisc = new TKoLabel(QStringLiteral("Codice &fiscale"), Corpo());
    lbCodFisc->setBuddy(edCodFisc);
    lbCodFisc->SetColoreFont(ColoreObbligatorio);
    FEtichette.insert(edCodFisc, lbCodFisc);
    Dati->addRow(lbCodFisc, RigaCF);
    Riga(Dati, QStringLiteral("N. iscrizione Albo"), edNumTessera, false);
    Riga(Dati, QStringLiteral("Codice identificativo"), edCodiceAvvocato, false);
    Riga(Dati, QStringLiteral("E-&mail"), edEMail, false);
    Riga(Dati, QStringLiteral("P&ec"), edPEC, false);
    auto *Domicilio = new QFormLayout(pnDomicilioAvvocato);
    Riga(Domicilio, QStringLiteral("In&dirizzo"), edIndirizzo, true);
    Riga(Domicilio, QStringLiteral("CA&P"), edCAP, true);
    Riga(Domicilio, QStringLiteral("C&omune"), edComune, true);
    Riga(Domicilio, QStringLiteral("P&rovincia"), edProvincia, true);
    // "Conferma", "Annulla" and the fields keep their letters: S is free.
    edStudio = new TKoCheckBox(QStringLiteral("Avvocato dello &studio"), Corpo());
    edStudio->setAccessibleName(QStringLiteral("Avvocato dello studio"));
    edStudio->setToolTip(QStringLiteral("Proposto nella pagina degli avvocati di ogni nuova nota"));
    edStudio->setAccessibleDescription(edStudio->toolTip());
    // Down the window, the calculator right after its code.
    QWidget *Ordine[] = {edAvv,        edCognome,        edNome,      edCodFisc, btCodFisc,
                         edNumTessera, edCodiceAvvocato, edEMail,     edPEC,     edIndirizzo,
                         edCAP,        edComune,         edProvincia, edStudio};
    // Links each widget to the next, so 14 widgets give 13 links, from the combo down to the
    // checkbox.
    for (size_t i = 1; i < std::size(Ordine); ++i)
        QWidget::setTabOrder(Ordine[i - 1], Ordine[i]);
    auto *L = new QVBoxLayout(Corpo());
    L->addLayout(Dati);
    L->addWidget(pnDomicilioAvvocato);
    L->addWidget(edStudio);
    L->addStretch(1);
    edStudio->setVisible(FStudio != nullptr);
    // The checkbox is checked only when the pointer is given and the flag it points to is true.
    edStudio->SetNVal(FStudio && *FStudio ? 1 : 0);
    // The user never types these two: they travel with the lawyer unchanged.
    for (TKoEdit *Nascosto : {edNumTessera, edCodiceAvvocato}) {
        Nascosto->hide();
        FEtichette[Nascosto]->hide();
    }

    // The fields take the working copy before the mode-specific steps. Because of this order,
    // outside the justice of the peace the mail fields are cleared afterwards, and the copy then
    // gets empty E-mail and Pec on confirmation.
    edCognome->SetTVal(FAvvocato.Cognome);
    edNome->SetTVal(FAvvocato.Nome);
    edCodFisc->SetTVal(FAvvocato.CodiceFiscale);
    edNumTessera->SetTVal(FAvvocato.TesseraNumero);
    edCodiceAvvocato->SetTVal(FAvvocato.NumAvvocato);
    edEMail->SetTVal(FAvvocato.EMail);
    edPEC->SetTVal(FAvvocato.Pec);
    edIndirizzo->SetTVal(FAvvocato.Recapito.Indirizzo);
    edCAP->SetTVal(FAvvocato.Recapito.Cap);
    edComune->SetTVal(FAvvocato.Recapito.Comune);
    edProvincia->SetTVal(FAvvocato.Recapito.Provincia);

    // In the address book there is nothing to pick from, so the combo is hidden and emptied, and
    // the edits take the book's lengths.
    if (FRubrica) {
        lbAvv->hide();
        edAvv->hide();
        edAvv->Clear();
        // The lengths of the address-book file.
        const QList<QPair<TKoEdit *, int>> Lunghezze = {
            {edCognome, 40}, {edNome, 30},       {edCodFisc, 16},        {edEMail, 100},
            {edPEC, 100},    {edNumTessera, 30}, {edCodiceAvvocato, 30}, {edIndirizzo, 50},
            {edComune, 40},  {edCAP, 5},         {edProvincia, 2}};
        for (const auto &[E, N] : Lunghezze)
            E->setMaxLength(N);
        // Only surname and name keep the required colour, which matches ValidateInput returning
        // after the two names in this mode.
        for (TKoEdit *E : {edCodFisc, edEMail, edPEC, edNumTessera, edCodiceAvvocato, edIndirizzo, edComune,
                           edCAP, edProvincia})
            FEtichette[E]->SetColoreFont(palette().color(QPalette::WindowText));
    } else {
        // The entries follow the order of GlobAvvocati, so a combo index is also an index into
        // GlobAvvocati for edAvvChange. For example, " ROSSI" with an empty name shows as "ROSSI".
        QStringList Voci;
        for (const TAvvocatoEle &V : GlobAvvocati)
            Voci << (V.Cognome + QLatin1Char(' ') + V.Nome).trimmed();
        edAvv->addItems(Voci);
        // The combo starts with nothing chosen, so the working copy's values stay in the fields
        // until the user picks an entry.
        edAvv->SetNVal(-1);
        if (!IsGDP(gNIRSistema)) {
            // Outside the justice of the peace the note carries no addresses of mail.
            for (TKoEdit *E : {edEMail, edPEC}) {
                E->SetTVal(QString());
                E->hide();
                FEtichette[E]->hide();
            }
        } else if (FPrincipale) {
            // For the principal lawyer at the justice of the peace the Pec label is marked
            // required, which matches the Pec rule in ValidateInput.
            FEtichette[edPEC]->SetColoreFont(ColoreObbligatorio);
        }
        connect(edAvv, &TKoComboBox::Change, this, [this] { edAvvChange(); });
    }
    connect(btCodFisc, &QPushButton::clicked, this, [this] { btCodFiscClick(); });
}

// Only the two names are sent to the calculator. The birth data keep their defaults and are never
// read back. The code replaces the field only when the calculator is accepted and returns one. The
// focus goes back to the field either way.
void TFrmDlNIREdAvvocato::btCodFiscClick()
{
    // The same calculator as the parties': the lawyer's birth data are asked there
    // and only the code comes back.
    const auto &Apri = TRigaCodFisc::Calcolatore;
    if (!Apri) return;
    TDatiCalcoloCodFisc D;
    D.Cognome = edCognome->TVal();
    D.Nome = edNome->TVal();
    if (Apri(this, D) && !D.CodiceFiscale.isEmpty()) edCodFisc->SetTVal(D.CodiceFiscale);
    edCodFisc->setFocus(Qt::OtherFocusReason);
}

void TFrmDlNIREdAvvocato::FormActivate()
{
    // FirstActivation is read before the base FormActivate runs, so the focus choice uses the
    // value this activation started with.
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    // For the note the book comes first: most lawyers are picked, not typed.
    if (Prima) (FRubrica ? static_cast<QWidget *>(edCognome) : edAvv)->setFocus();
}

void TFrmDlNIREdAvvocato::edAvvChange()
{
    // An index below 0 (nothing chosen) or beyond GlobAvvocati is ignored and leaves the fields as
    // they are.
    const int I = edAvv->NVal();
    if (I < 0 || I >= GlobAvvocati.size()) return;
    // Every field is overwritten, the hidden ones included, so the register and lawyer numbers
    // come from the book. The Studio checkbox is left untouched.
    const TDatiAvvocato A = AvvocatoDaRubrica(GlobAvvocati[I], true);
    edCognome->SetTVal(A.Cognome);
    edNome->SetTVal(A.Nome);
    edCodFisc->SetTVal(A.CodiceFiscale);
    edEMail->SetTVal(A.EMail);
    edPEC->SetTVal(A.Pec);
    edNumTessera->SetTVal(A.TesseraNumero);
    edCodiceAvvocato->SetTVal(A.NumAvvocato);
    edIndirizzo->SetTVal(A.Recapito.Indirizzo);
    edCAP->SetTVal(A.Recapito.Cap);
    edComune->SetTVal(A.Recapito.Comune);
    edProvincia->SetTVal(A.Recapito.Provincia);
}

void TFrmDlNIREdAvvocato::ValidateInput(bool AllFields, QWidget *)
{
    // The rules run only on a full validation.
    if (!AllFields) return;
    auto Vuoto = [](TKoEdit *E) { return E->TVal().trimmed().isEmpty(); };
    // Regola calls Rifiuta only while InputOk is still set and the condition holds, so the order
    // of the lines below decides which failure is reported.
    auto Regola = [&](bool Fallisce, const QString &Msg, QWidget *Fuoco) {
        if (InputOk && Fallisce) Rifiuta(Msg, Fuoco);
    };
    Regola(Vuoto(edCognome), QStringLiteral("Il cognome è un campo obbligatorio"), edCognome);
    Regola(Vuoto(edNome), QStringLiteral("Il nome è un campo obbligatorio"), edNome);
    // In the address book only the surname and the name are required.
    if (FRubrica) return;
    Regola(Vuoto(edCodFisc), QStringLiteral("Il codice fiscale è un campo obbligatorio"), edCodFisc);
    Regola(IsGDP(gNIRSistema) && FPrincipale && Vuoto(edPEC),
           QStringLiteral("La Pec è un campo obbligatorio per l'Avvocato principale"), edPEC);
    Regola(Vuoto(edIndirizzo), QStringLiteral("L'indirizzo è un campo obbligatorio"), edIndirizzo);
    Regola(Vuoto(edComune), QStringLiteral("Il comune è un campo obbligatorio"), edComune);
    Regola(Vuoto(edCAP), QStringLiteral("Il CAP è un campo obbligatorio"), edCAP);
    // The province must be exactly two characters after trimming: "MI " passes, while "M" and an
    // empty field fail.
    Regola(edProvincia->TVal().trimmed().size() != 2, QStringLiteral("La provincia è un campo obbligatorio"),
           edProvincia);
    // The code's validity is checked last, and only after every other rule has passed and the code
    // is not blank.
    if (InputOk && !edCodFisc->TVal().trimmed().isEmpty()
        && !CheckCodFiscPartIva(edCodFisc->TVal().trimmed())) {
        // The question has already said why.
        InputOk = false;
        ResetFocus(edCodFisc);
    }
}

// Every field is copied back, the hidden ones included. Only the province is trimmed. The Studio
// flag is written only when a pointer was given.
void TFrmDlNIREdAvvocato::CommitChanges()
{
    FAvvocato.Cognome = edCognome->TVal();
    FAvvocato.Nome = edNome->TVal();
    FAvvocato.CodiceFiscale = edCodFisc->TVal();
    FAvvocato.EMail = edEMail->TVal();
    FAvvocato.Pec = edPEC->TVal();
    FAvvocato.TesseraNumero = edNumTessera->TVal();
    FAvvocato.NumAvvocato = edCodiceAvvocato->TVal();
    FAvvocato.Recapito.Indirizzo = edIndirizzo->TVal();
    FAvvocato.Recapito.Cap = edCAP->TVal();
    FAvvocato.Recapito.Comune = edComune->TVal();
    FAvvocato.Recapito.Provincia = edProvincia->TVal().trimmed();
    if (FStudio) *FStudio = edStudio->NVal() == 1;
}
