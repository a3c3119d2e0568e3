#include "FormDlNIRDatiCreditoreAPC.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/pages/ControlliPagina.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"

#include <QGridLayout>
#include <QHBoxLayout>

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
    const auto Etichetta = [&](const QString &T, QWidget *Campo) { return EtichettaDi(T, Campo, C); };
    const auto Editore = [&](TCaseType Case) { return EditoreTesto(Case, C); };

    edCategoria = new TKoComboBox(C);
    lbCategoria = Etichetta(QStringLiteral("Cat&egoria"), edCategoria);
    edSottoCategoria = new TKoComboBox(C);
    lbSottoCategoria = Etichetta(QStringLiteral("Sotto Cate&goria"), edSottoCategoria);
    edCognome = Editore(ctUpperCase);
    edCognome->setObjectName(QStringLiteral("edCognome"));
    lbCognome = Etichetta(QStringLiteral("&Cognome o denominazione"), edCognome);
    edNome = Editore(ctUpperCase);
    lbNome = Etichetta(QStringLiteral("&Nome"), edNome);
    edDataNascita = new TKoDate(C);
    edDataNascita->Editor()->setAccessibleName(QStringLiteral("Data di nascita"));
    lbDataNascita = Etichetta(QStringLiteral("&Data di nascita"), edDataNascita->Editor());
    edLocNascita = Editore(ctUpperCase);
    lbLocNascita = Etichetta(QStringLiteral("&Luogo di nascita"), edLocNascita);
    edIndirizzo = Editore(ctUpperCase);
    lbIndirizzo = Etichetta(QStringLiteral("Indiri&zzo"), edIndirizzo);
    edComune = Editore(ctUpperCase);
    lbComune = Etichetta(QStringLiteral("Co&mune"), edComune);
    edProvincia = EditoreProvincia(C);
    edProvincia->setObjectName(QStringLiteral("edProvincia"));
    lbProvincia = Etichetta(QStringLiteral("Pro&vincia"), edProvincia);
    edCodFisc = EditoreCodFisc(C);
    lbCodFisc = Etichetta(QStringLiteral("Codice &fiscale o Partita IVA"), edCodFisc);
    btCodFisc = new TKoBitBtn(QStringLiteral("Calc&ola"), C);
    btCodFisc->setAutoDefault(false);
    btCodFisc->setAccessibleName(QStringLiteral("Calcola codice fiscale"));

    // Left to right, top to bottom: the order of the fields, which is the Tab order.
    int r = 0;
    G->addWidget(lbCategoria, r, 0);
    G->addWidget(edCategoria, r++, 1, 1, 3);
    G->addWidget(lbSottoCategoria, r, 0);
    G->addWidget(edSottoCategoria, r++, 1, 1, 3);
    G->addWidget(lbCognome, r, 0);
    G->addWidget(edCognome, r++, 1, 1, 3);
    G->addWidget(lbNome, r, 0);
    G->addWidget(edNome, r++, 1, 1, 3);
    G->addWidget(lbDataNascita, r, 0);
    G->addWidget(edDataNascita, r, 1, Qt::AlignLeft);
    G->addWidget(lbLocNascita, r, 2);
    G->addWidget(edLocNascita, r++, 3);
    G->addWidget(lbIndirizzo, r, 0);
    G->addWidget(edIndirizzo, r++, 1, 1, 3);
    G->addWidget(lbComune, r, 0);
    G->addWidget(edComune, r, 1);
    G->addWidget(lbProvincia, r, 2);
    G->addWidget(edProvincia, r++, 3, Qt::AlignLeft);
    auto *RigaCF = new QHBoxLayout;
    RigaCF->setSpacing(4);
    RigaCF->addWidget(edCodFisc, 1);
    RigaCF->addWidget(btCodFisc);
    G->addWidget(lbCodFisc, r, 0);
    G->addLayout(RigaCF, r++, 1, 1, 3);
    G->setRowStretch(r, 1);

    QWidget *Ordine[] = {edCategoria,  edSottoCategoria, edCognome, edNome,      edDataNascita->Editor(),
                         edLocNascita, edIndirizzo,      edComune,  edProvincia, edCodFisc,
                         btCodFisc};
    for (size_t i = 1; i < std::size(Ordine); ++i)
        QWidget::setTabOrder(Ordine[i - 1], Ordine[i]);

    for (TKoLabel *L : {lbCategoria, lbSottoCategoria, lbCognome, lbCodFisc})
        L->SetColoreFont(TFrmDlNIRDatiParte::ColoreObbligatorio);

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
    edCategoria->setMaxVisibleItems(int(Categorie.size()));
    btCodFisc->setVisible(bool(TFrmDlNIRDatiParte::ApriCalcoloCodFisc));
    TPassoCreditoreAPC Passo;
    Passo.Semina();
    ImpostaRecord(Passo.Record(), Passo.Valori);
    edCognome->setFocus();
}

void TFrmDlNIRDatiCreditoreAPC::RiempiSottoCategorie()
{
    edSottoCategoria->clear();
    const auto &Categorie = GetCategorieCreditoreAPC();
    const int Cat = edCategoria->NVal();
    if (Cat >= 0 && Cat < Categorie.size())
        for (const TSottoCategoriaCreditoreAPC &S : Categorie[Cat].SottoCategorie)
            edSottoCategoria->addItem(S.Descrizione);
}

void TFrmDlNIRDatiCreditoreAPC::edCategoriaChange(bool DaUtente)
{
    RiempiSottoCategorie();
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
    const bool Persona = Passo().Vista().Persona;
    for (TKoLabel *L : {lbNome, lbDataNascita, lbLocNascita})
        L->SetEnabled(Persona);
    for (QWidget *W : std::initializer_list<QWidget *>{edNome, edDataNascita, edLocNascita})
        W->setEnabled(Persona);
}

void TFrmDlNIRDatiCreditoreAPC::btCodFiscClick()
{
    const TApriCalcoloCodFisc &Apri = TFrmDlNIRDatiParte::ApriCalcoloCodFisc;
    if (!Apri) return;
    TDatiCalcoloCodFisc D;
    D.Cognome = edCognome->TVal();
    D.Nome = edNome->TVal();
    D.LuogoNascita = edLocNascita->TVal();
    D.DataNascita = edDataNascita->DVal();
    if (Apri(this, D)) {
        edLocNascita->SetTVal(D.LuogoNascita);
        edDataNascita->SetDVal(D.DataNascita);
        if (!D.CodiceFiscale.isEmpty()) edCodFisc->SetTVal(D.CodiceFiscale);
    }
    if (edCodFisc->isEnabled()) edCodFisc->setFocus(Qt::OtherFocusReason);
}

void TFrmDlNIRDatiCreditoreAPC::ValidateInput(bool AllFields, QWidget *)
{
    if (AllFields) RifiutaPrimo(Passo().Valida());
}

void TFrmDlNIRDatiCreditoreAPC::CommitChanges() { Passo().ConfermaNelModello(); }

// ---------------------------------------------------------------- records

void TFrmDlNIRDatiCreditoreAPC::ImpostaRecord(const TRecordCreditoreAPC &R, const TCreditoreAPC &Cr)
{
    edCategoria->SetNVal(R.IdxCategoria);
    RiempiSottoCategorie();
    edSottoCategoria->SetNVal(R.IdxSottoCategoria < edSottoCategoria->count() ? R.IdxSottoCategoria : -1);
    edCognome->SetTVal(Cr.Cognome);
    edNome->SetTVal(Cr.Nome);
    edDataNascita->SetDVal(Cr.DataNascita);
    edLocNascita->SetTVal(Cr.LuogoNascita);
    edIndirizzo->SetTVal(Cr.Indirizzo);
    edComune->SetTVal(Cr.Comune);
    edProvincia->SetTVal(Cr.Provincia);
    edCodFisc->SetTVal(Cr.CodiceFiscale);
    edSottoCategoriaChange(false);
}

TRecordCreditoreAPC TFrmDlNIRDatiCreditoreAPC::Record() const { return Passo().Record(); }

TPassoCreditoreAPC TFrmDlNIRDatiCreditoreAPC::Passo() const
{
    TPassoCreditoreAPC P;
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
