/*
 * Builds the creditor page from inherited rows for names, birth, address and codice fiscale plus
 * two combo boxes for category and subcategory. A TPassoCreditoreAPC is rebuilt from the controls
 * whenever a rule, validation, commit or record needs it, so no values are cached on the page.
 * Choosing a category refills the subcategories; the subcategory decides, through the step's
 * Vista, whether the birth fields are enabled. FormCreate seeds a step and loads it through
 * ImpostaRecord, which passes DaUtente false so that loading never clears personal data.
 */
#include "FormDlNIRDatiCreditoreAPC.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/pages/ControlliPagina.h"

#include <QGridLayout>

TFrmDlNIRDatiCreditoreAPC::TFrmDlNIRDatiCreditoreAPC(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Dati del Creditore"));
    CreaControlli();
    CresciPerIlContenuto();
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRDatiCreditoreAPC::CreaControlli()
{
    QWidget *C = Corpo();
    QGridLayout *G = GrigliaDueColonne(C);
    // Binds the page body as the parent of every label it creates.
    const auto Etichetta = [&](const QString &T, QWidget *Campo) { return EtichettaDi(T, Campo, C); };

    edCategoria = new TKoComboBox(C);
    lbCategoria = Etichetta(QStringLiteral("Cat&egoria"), edCategoria);
    edSottoCategoria = new TKoComboBox(C);
    lbSottoCategoria = Etichetta(QStringLiteral("Sotto Cate&goria"), edSottoCategoria);
    // The Crea calls set the inherited row pointers, so they must run before the layout and the
    // Tab order below use them.
    CreaNomi(C, QStringLiteral("&Cognome o denominazione"));
    CreaNascita(C, QStringLiteral("&Luogo di nascita"));
    CreaSede(C);
    CreaCodFisc(C, QStringLiteral("Codice &fiscale o Partita IVA"), QStringLiteral("Calc&ola"));
    // The step names the fields it refuses by these names.
    edCognome->setObjectName(QStringLiteral("edCognome"));
    edProvincia->setObjectName(QStringLiteral("edProvincia"));

    // Left to right, top to bottom: the order of the fields, which is the Tab order.
    int r = 0;
    G->addWidget(lbCategoria, r, 0);
    G->addWidget(edCategoria, r++, 1, 1, 3);
    G->addWidget(lbSottoCategoria, r, 0);
    G->addWidget(edSottoCategoria, r++, 1, 1, 3);
    // Each Posa call lays out its rows from r and answers the next free row.
    r = PosaNomi(G, r);
    r = PosaNascita(G, r);
    r = PosaSede(G, r);
    G->addWidget(lbCodFisc, r, 0);
    G->addLayout(RigaCodFisc, r++, 1, 1, 3);
    // The stretch row under the last field keeps the rows packed at the top.
    G->setRowStretch(r, 1);

    // The date's Tab stop is its inner editor, not the composite control.
    QWidget *Ordine[] = {edCategoria,  edSottoCategoria, edCognome, edNome,      edDataNascita->Editor(),
                         edLocNascita, edIndirizzo,      edComune,  edProvincia, edCodFisc,
                         btCodFisc};
    // Chains each pair from the first, so Tab runs through the array in order.
    for (size_t i = 1; i < std::size(Ordine); ++i)
        QWidget::setTabOrder(Ordine[i - 1], Ordine[i]);

    ImpostaObbligo({lbCategoria, lbSottoCategoria, lbCognome, lbCodFisc}, true, this);

    // Signals from the combo boxes count as user choices, so they clear the personal data.
    connect(edCategoria, &TKoComboBox::Change, this, [this] { edCategoriaChange(true); });
    connect(edSottoCategoria, &TKoComboBox::Change, this, [this] { edSottoCategoriaChange(true); });
    connect(btCodFisc, &QPushButton::clicked, this, [this] { btCodFiscClick(); });
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiCreditoreAPC::FormCreate()
{
    const auto &Categorie = GetCategorieCreditoreAPC();
    for (const TCategoriaCreditoreAPC &Cat : Categorie)
        edCategoria->addItem(Cat.Descrizione);
    // All categories are shown without scrolling.
    edCategoria->setMaxVisibleItems(int(Categorie.size()));
    TPassoCreditoreAPC Passo;
    Passo.Semina();
    ImpostaRecord(Passo.Record(), Passo.Valori);
    edCognome->setFocus();
}

void TFrmDlNIRDatiCreditoreAPC::RiempiSottoCategorie()
{
    edSottoCategoria->clear();
    const auto &Categorie = GetCategorieCreditoreAPC();
    // An index outside the table, as -1 for no category, leaves the subcategory list empty.
    const int Cat = edCategoria->NVal();
    if (Cat >= 0 && Cat < Categorie.size())
        for (const TSottoCategoriaCreditoreAPC &S : Categorie[Cat].SottoCategorie)
            edSottoCategoria->addItem(S.Descrizione);
}

void TFrmDlNIRDatiCreditoreAPC::edCategoriaChange(bool DaUtente)
{
    RiempiSottoCategorie();
    // A category with subcategories selects its first one, otherwise none; the subcategory rule
    // then runs as if the user had chosen it.
    edSottoCategoria->SetNVal(edSottoCategoria->count() > 0 ? 0 : -1);
    edSottoCategoriaChange(DaUtente);
}

void TFrmDlNIRDatiCreditoreAPC::edSottoCategoriaChange(bool DaUtente)
{
    // Every choice of the user starts the personal data afresh, also between two
    // kinds of person.
    if (DaUtente) {
        edNome->SetTVal(QString());
        edDataNascita->SetDVal(DataNulla);
        edLocNascita->SetTVal(QString());
    }
    // The step is built after the clearing above, so its Vista judges the current category and
    // subcategory.
    const bool Persona = Passo().Vista().Persona;
    for (TKoLabel *L : {lbNome, lbDataNascita, lbLocNascita})
        L->SetEnabled(Persona);
    // The explicit list type is needed because the three editors are of different classes.
    for (QWidget *W : std::initializer_list<QWidget *>{edNome, edDataNascita, edLocNascita})
        W->setEnabled(Persona);
}

// The same call as on the debtor page, but with the page itself in third place and true, as this
// page has the birth fields.
void TFrmDlNIRDatiCreditoreAPC::btCodFiscClick() { CalcolaCodFisc(this, *this, this, true); }

void TFrmDlNIRDatiCreditoreAPC::ValidateInput(bool AllFields, QWidget *)
{
    // Only a check of all fields asks the step; its findings name fields by object name, which is
    // why edCognome and edProvincia were named.
    if (AllFields) RifiutaPrimo(Passo().Valida());
}

void TFrmDlNIRDatiCreditoreAPC::CommitChanges() { Passo().ConfermaNelModello(); }

// ---------------------------------------------------------------- records

void TFrmDlNIRDatiCreditoreAPC::ImpostaRecord(const TRecordCreditoreAPC &R, const TCreditoreAPC &Cr)
{
    edCategoria->SetNVal(R.IdxCategoria);
    // The list must be refilled after the category is set and before the stored subcategory index
    // is applied.
    RiempiSottoCategorie();
    // A stored index beyond the refilled list selects nothing: with three subcategories an index
    // of 5 becomes -1.
    edSottoCategoria->SetNVal(R.IdxSottoCategoria < edSottoCategoria->count() ? R.IdxSottoCategoria : -1);
    edCognome->SetTVal(Cr.Cognome);
    edNome->SetTVal(Cr.Nome);
    edDataNascita->SetDVal(Cr.DataNascita);
    edLocNascita->SetTVal(Cr.LuogoNascita);
    edIndirizzo->SetTVal(Cr.Indirizzo);
    edComune->SetTVal(Cr.Comune);
    edProvincia->SetTVal(Cr.Provincia);
    edCodFisc->SetTVal(Cr.CodiceFiscale);
    // False keeps the loaded personal data and only applies the enabled state.
    edSottoCategoriaChange(false);
}

// The record is derived by the step from the values of the controls.
TRecordCreditoreAPC TFrmDlNIRDatiCreditoreAPC::Record() const { return Passo().Record(); }

TPassoCreditoreAPC TFrmDlNIRDatiCreditoreAPC::Passo() const
{
    TPassoCreditoreAPC P;
    // Only Valori is filled; the category and subcategory travel inside it.
    P.Valori = Creditore();
    return P;
}

TCreditoreAPC TFrmDlNIRDatiCreditoreAPC::Creditore() const
{
    TCreditoreAPC Cr;
    Cr.Cognome = edCognome->TVal();
    Cr.Nome = edNome->TVal();
    Cr.DataNascita = edDataNascita->DVal();
    Cr.LuogoNascita = edLocNascita->TVal();
    Cr.Indirizzo = edIndirizzo->TVal();
    Cr.Comune = edComune->TVal();
    Cr.Provincia = edProvincia->TVal();
    Cr.CodiceFiscale = edCodFisc->TVal();
    Cr.IdxCategoria = edCategoria->NVal();
    Cr.IdxSottoCategoria = edSottoCategoria->NVal();
    return Cr;
}

void TFrmDlNIRDatiCreditoreAPC::CompilaRecord(TRecordNota &Nota) const { Passo().CompilaRecord(Nota); }
