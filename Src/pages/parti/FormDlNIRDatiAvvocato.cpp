/*
 * Two screens share one list widget and the lawyer columns. The note's lawyers page lists
 * gNIRArAvvocati in place, edits entries in TFrmDlNIREdAvvocato and, while the note has no lawyer,
 * offers the lawyers computed once at construction, which btPropostiClick appends. The address
 * book dialog lists GlobAvvocati, converting each entry to TDatiAvvocato to show and edit it and
 * back on confirmation, and writes the book to a file when saved.
 */
#include "FormDlNIRDatiAvvocato.h"

#include "FormDlNIREdAvvocato.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/passi/PassoAvvocato.h"
#include "Src/model/RegoleAvvocati.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Seven columns, matching in order the seven cells of CelleAvvocato.
QList<TColonnaLista> ColonneAvvocati()
{
    return {{QStringLiteral("Cognome"), 90},
            {QStringLiteral("Nome"), 80},
            {QStringLiteral("Codice fiscale"), 120},
            {QStringLiteral("Indirizzo"), 120},
            {QStringLiteral("CAP"), 45},
            {QStringLiteral("Comune"), 90},
            {QStringLiteral("Provincia"), 55}};
}

namespace {

QStringList CelleAvvocato(const TDatiAvvocato &A)
{
    return {
        A.Cognome,           A.Nome, A.CodiceFiscale, A.Recapito.Indirizzo, A.Recapito.Cap, A.Recapito.Comune,
        A.Recapito.Provincia};
}

}   // namespace

// ------------------------------------------------------------------ lawyers page

TFrmDlNIRDatiAvvocato::TFrmDlNIRDatiAvvocato(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Dati Avvocato"));
    AvvocatoUnicoDallaRubrica();

    FElenco.ColonneLista = ColonneAvvocati();
    FElenco.CelleDi = CelleAvvocato;
    FElenco.MinimoPerEliminare = 2;
    FElenco.Editor = [this](QChar Modo, TDatiAvvocato &Copia, QWidget *Owner) {
        // A new lawyer is the principal one when the list is empty; a changed one
        // when it is the first.
        const bool Principale = Modo == u'I' ? gNIRArAvvocati.isEmpty() : lsAvv->Selezionato() == 0;
        TFrmDlNIREdAvvocato Ed(Modo, Copia, Principale, false, Owner);
        return Ed.exec() == QDialog::Accepted;
    };

    lbMsg = new TKoLabel(
        QStringLiteral("L'indirizzo del primo avvocato indica il domicilio eletto per la causa"), Corpo());

    // Offered, never filled: the lawyers come into the note only by the button.
    FProposti = AvvocatiDaProporre(gNIRArAvvocati, gNIRLettoXmlSave, GlobAvvocati,
                                   LeggiAvvocatiUltimaNota(FileAvvocatiUltimaNota()));
    // The same text is the label and the button's accessible description, so a screen reader hears
    // who the button takes.
    const QString Proposti = TestoAvvocatiProposti(FProposti);
    lbProposti = new TKoLabel(Proposti, Corpo());
    lbProposti->setWordWrap(true);
    btProposti = new TKoBitBtn(QStringLiteral("Usa &questi avvocati"), Corpo());
    // Not auto-default: focusing the button does not make Enter press it.
    btProposti->setAutoDefault(false);
    btProposti->setAccessibleDescription(Proposti);
    connect(btProposti, &QPushButton::clicked, this, [this] { btPropostiClick(); });

    lsAvv = new TListaWizard(&FElenco, Corpo());
    lsAvv->grLista->setAccessibleName(QStringLiteral("Avvocati"));
    lsAvv->grLista->setObjectName(QStringLiteral("grAvvocati"));
    // Each change to the list re-checks the offer: adding the first lawyer hides it, and deleting
    // every lawyer brings it back if anyone was proposed.
    connect(lsAvv, &TListaWizard::ListaCambiata, this, [this] { MostraProposti(); });
    auto *L = new QVBoxLayout(Corpo());
    L->addWidget(lbMsg);
    auto *RigaProposti = new QHBoxLayout;
    RigaProposti->addWidget(lbProposti, 1);
    RigaProposti->addWidget(btProposti, 0, Qt::AlignTop);
    L->addLayout(RigaProposti);
    L->addWidget(lsAvv, 1);
    MostraProposti();
}

void TFrmDlNIRDatiAvvocato::MostraProposti()
{
    // Example: three lawyers proposed and an empty note show the offer; one lawyer in the note, or
    // no proposal, hides it.
    const bool Offerti = !FProposti.isEmpty() && gNIRArAvvocati.isEmpty();
    lbProposti->setVisible(Offerti);
    btProposti->setVisible(Offerti);
}

void TFrmDlNIRDatiAvvocato::btPropostiClick()
{
    // Appended in the order proposed, so the first proposed becomes the principal lawyer; nothing
    // is added if the note already has one.
    if (gNIRArAvvocati.isEmpty())
        for (const TAvvocatoProposto &P : std::as_const(FProposti))
            gNIRArAvvocati.append(P.Avvocato);
    // The lawyers went into gNIRArAvvocati directly, not through the list, so the grid is
    // refreshed here.
    lsAvv->RefreshGriglia(0);
    MostraProposti();
    lsAvv->grLista->setFocus(Qt::OtherFocusReason);
}

void TFrmDlNIRDatiAvvocato::FormActivate()
{
    // Taken before the base call, so the grid gets the focus only on the first activation.
    const bool Prima = FirstActivation;
    TFrmDlGenericNIR::FormActivate();
    // Recomputed on every activation rather than once.
    setWindowTitle(TitoloPaginaAvvocati());
    if (Prima) lsAvv->grLista->setFocus();
}

void TFrmDlNIRDatiAvvocato::ValidateInput(bool AllFields, QWidget *)
{
    if (AllFields) RifiutaPrimo(TPassoAvvocato().Valida());
}

// ------------------------------------------------------------------ address book

TFrmDlNIRAvvocati::TFrmDlNIRAvvocati(QWidget *Owner) : TFrmGenericDialog(Owner)
{
    setWindowTitle(QStringLiteral("Avvocati"));
    resize(640, 360);
    // "&Salva" always writes the book, changed or not.
    AlwaysCommit = true;
    btConferma->setText(QStringLiteral("&Salva"));
    // Not the default button, so Enter in the dialog does not save the book.
    btConferma->setDefault(false);
    btConferma->setAutoDefault(false);
    btAnnulla->setText(QStringLiteral("&Esci"));

    FElenco.ColonneLista = ColonneAvvocati();
    FElenco.CelleDi = [](const TAvvocatoEle &V) { return CelleAvvocato(AvvocatoDaRubrica(V, true)); };
    FElenco.MinimoPerEliminare = 2;
    // Edits a converted copy and a separate Studio flag; only on confirmation are both written
    // back to the entry, so a cancelled edit leaves it unchanged.
    FElenco.Editor = [](QChar Modo, TAvvocatoEle &Voce, QWidget *Owner) {
        TDatiAvvocato Copia = AvvocatoDaRubrica(Voce, true);
        bool Studio = Voce.Studio;
        TFrmDlNIREdAvvocato Ed(Modo, Copia, false, true, Owner, &Studio);
        if (Ed.exec() != QDialog::Accepted) return false;
        AvvocatoInRubrica(Copia, Voce);
        Voce.Studio = Studio;
        return true;
    };

    lsAvv = new TListaWizard(&FElenco, Corpo());
    lsAvv->grLista->setAccessibleName(QStringLiteral("Avvocati"));
    auto *L = new QVBoxLayout(Corpo());
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(lsAvv);
}

void TFrmDlNIRAvvocati::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    if (Prima) lsAvv->grLista->setFocus();
}

void TFrmDlNIRAvvocati::CommitChanges()
{
    // A failed write reaches the program's error handler; the dialog stays open and
    // the book in memory keeps every change.
    SalvaAvvocati(PrivatePath + QStringLiteral("Avvocati.txt"));
}
