/*
 * Dialogs that edit one upper-case number through a pointer to a working copy. The base builds the
 * box, shows the copy unless the mode is 'I', and on confirmation writes the trimmed text back
 * through the pointer. The bill dialog adds one rule: after trimming, the number must be exactly
 * 17 characters.
 */
#include "FormDlNIRCartellaOSA.h"

#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/pages/esecuzioni/ElencoEsecuzioni.h"

#include <QFormLayout>

TFrmDlNIRNumeroOSA::TFrmDlNIRNumeroOSA(QWidget *Owner, QChar Modo, QString *Numero, const QString &Titolo,
                                       const QString &Etichetta, int Lunghezza)
    : TFrmGenericDialog(Owner), FNumero(Numero)
{
    setWindowTitle(TitoloDialogo(Titolo, Modo));
    resize(420, 90);
    // A number is stored only through this dialog: confirming always commits.
    AlwaysCommit = true;

    edNumero = new TKoEdit(Corpo());
    edNumero->SetCaseType(ctUpperCase);
    // A Lunghezza of 0 or less leaves the box without a limit.
    if (Lunghezza > 0) edNumero->setMaxLength(Lunghezza);
    auto *F = new QFormLayout(Corpo());
    lbNumero = RigaDialogo(F, Etichetta, edNumero, true);
    // In mode 'I' the box starts empty and the working copy is not read.
    if (Modo != u'I') edNumero->SetTVal(*FNumero);
}

void TFrmDlNIRNumeroOSA::FormActivate()
{
    // Read before the base call, so the focus goes to the box only on the first showing.
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    if (Prima) edNumero->setFocus();
}

// Blanks around a number are never part of it.
QString TFrmDlNIRNumeroOSA::Numero() const { return edNumero->TVal().trimmed(); }

void TFrmDlNIRNumeroOSA::CommitChanges() { *FNumero = Numero(); }

TFrmDlNIRCartellaOSA::TFrmDlNIRCartellaOSA(QWidget *Owner, QChar Modo, QString *Numero)
    : TFrmDlNIRNumeroOSA(Owner, Modo, Numero, QStringLiteral("Nr Cartella"),
                         QStringLiteral("&Numero cartella"), LunghezzaCartella)
{
    edCartellaOSA = edNumero;
}

void TFrmDlNIRCartellaOSA::ValidateInput(bool AllFields, QWidget *)
{
    // The length is counted after trimming, so a number padded with blanks to 17 characters falls
    // short and is refused.
    if (AllFields && Numero().size() != LunghezzaCartella)
        Rifiuta(QStringLiteral("Numero della cartella non valido (deve essere di 17 caratteri)"),
                edCartellaOSA);
}
