/*
 * Gathers the details of the introductory act: the filing side, the kind and degree of the act,
 * two flags, the value of the case and the counterclaim value. The constructor builds and lays out
 * the controls, sets the Tab order and wires the click handlers. It then configures them for the
 * current register and loads the model's choice. FSistema holds the register the controls were
 * last configured for, and FormActivate resets them whenever gNIRSistema has moved on.
 * ImpostaScelta and Scelta move a TSceltaAtto between the controls, Record and ImpostaRecord
 * convert it through the register's record rules, and CommitChanges hands it to TPassoEstremiAtto.
 */
#include "FormDlNIREstremiAttoIntroduttivo.h"

#include "Src/model/passi/PassoCausa.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QRadioButton>

// ---------------------------------------------------------------- controls

TFrmDlNIREstremiAttoIntroduttivo::TFrmDlNIREstremiAttoIntroduttivo(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Estremi Atto Introduttivo"));

    rgTipoParte = new TKoRadioGroup(QStringLiteral(" Tipo &Parte "), Corpo());
    // The side buttons are created here from the configuration for no register. ResetControlliForm
    // later only relabels them by index, so every register's list is expected to fit the buttons
    // made here.
    rgTipoParte->SetItems(ConfigAttoPerSistema(QString()).VociTipoParte);
    rgTipoAtto = new TKoRadioGroup(QStringLiteral(" Tipo A&tto "), Corpo());
    rgTipoAtto->SetItems(DesTipoAtto);
    rgGradoAtto = new TKoRadioGroup(QStringLiteral(" &Grado Atto "), Corpo());
    rgGradoAtto->SetItems(DesGradoAtto);
    edRiassunzioneSentCass = new TKoCheckBox(QStringLiteral("&Riassunzione a seguito sentenza Cassazione"),
                                             Corpo());
    lbValore = new TKoLabel(QStringLiteral("&Valore controversia"), Corpo());
    lbValore2 = new TKoLabel(
        QStringLiteral("(Il valore e' determinato ai sensi dell'Art.9 Legge 23.12.1999 n. 488)"), Corpo());
    edValore = new TKoEditNum(Corpo());
    edIndeterminato = new TKoCheckBox(QStringLiteral("In&determinato"), Corpo());
    lbValoreRiconvenzionale = new TKoLabel(QStringLiteral("Valore domanda ri&convenzionale"), Corpo());
    edValoreRiconvenzionale = new TKoEditNum(Corpo());
    edExArt615 = new TKoCheckBox(QStringLiteral("E&x Art. 615 c.p.c."), Corpo());
    // Both amounts refuse negative values and take at most 15 characters.
    for (TKoEditNum *E : {edValore, edValoreRiconvenzionale}) {
        E->SetLimitMin(QStringLiteral("0"));
        E->SetMaxLength(15);
    }
    // The buddies let Alt+V and Alt+C move the focus to the amount boxes.
    lbValore->setBuddy(edValore);
    lbValoreRiconvenzionale->setBuddy(edValoreRiconvenzionale);

    // Side and act side by side, the degree below them, the two flags on one row,
    // then the values: the whole fits the page at the program's own size.
    rgTipoAtto->SetColumns(2);
    rgGradoAtto->SetColumns(2);
    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    auto *Gruppi = new QHBoxLayout;
    // Stretch factor 1 gives all spare width to the side group, so the act group keeps its natural
    // size.
    Gruppi->addWidget(rgTipoParte, 1);
    Gruppi->addWidget(rgTipoAtto);
    V->addLayout(Gruppi);
    V->addWidget(rgGradoAtto);
    auto *Caselle = new QHBoxLayout;
    Caselle->addWidget(edRiassunzioneSentCass);
    Caselle->addStretch(1);
    Caselle->addWidget(edExArt615);
    V->addLayout(Caselle);
    auto *G = new QGridLayout;
    G->addWidget(lbValore, 0, 0);
    G->addWidget(edValore, 0, 1);
    G->addWidget(edIndeterminato, 0, 2);
    // The note on how the value is determined spans all four columns under the value row. The
    // stretch on column 3 keeps the first three columns packed to the left.
    G->addWidget(lbValore2, 1, 0, 1, 4);
    G->addWidget(lbValoreRiconvenzionale, 2, 0);
    G->addWidget(edValoreRiconvenzionale, 2, 1);
    G->setColumnStretch(3, 1);
    V->addLayout(G);
    V->addStretch(1);

    // The Tab order follows the groups, then the flags and the values. The art. 615 flag comes
    // last even though it sits on the flags row.
    QWidget *Ordine[] = {rgTipoParte,
                         rgTipoAtto,
                         rgGradoAtto,
                         edRiassunzioneSentCass,
                         edValore,
                         edIndeterminato,
                         edValoreRiconvenzionale,
                         edExArt615};
    // Links each widget to the next: eight widgets give seven setTabOrder calls, starting at index
    // 1 so that I - 1 is valid.
    for (size_t I = 1; I < std::size(Ordine); ++I)
        setTabOrder(Ordine[I - 1], Ordine[I]);

    connect(rgTipoParte, &TKoRadioGroup::Click, this, [this](int I) { rgTipoParteClick(I); });
    connect(rgGradoAtto, &TKoRadioGroup::Click, this, [this](int I) { rgGradoAttoClick(I); });
    connect(edIndeterminato, &QCheckBox::clicked, this, [this] { edIndeterminatoClick(); });
    connect(edRiassunzioneSentCass, &QCheckBox::clicked, this, [this] { edRiassunzioneSentCassClick(); });

    // ---- FormCreate
    FSistema.clear();
    // With no register yet, the defaults stay and FSistema stays empty. The first FormActivate
    // under a register then resets the controls.
    if (!gNIRSistema.isEmpty()) ResetControlliForm();
    // Applied after the reset, so the model's stored choice overrides the register's defaults.
    ImpostaScelta(SceltaAttoDaModello());
    // A reopened note keeps the side of its principal party.
    if (gNIRLettoXmlSave) rgTipoParte->setEnabled(false);
}

// ---------------------------------------------------------------- rules

void TFrmDlNIREstremiAttoIntroduttivo::ResetControlliForm()
{
    // Each loop touches only the buttons listed in the configuration, so any other button keeps
    // its text and enabled state.
    const TConfigAtto C = ConfigAttoPerSistema(gNIRSistema);
    for (int I = 0; I < C.VociTipoParte.size(); ++I)
        rgTipoParte->Bottone(I)->setText(C.VociTipoParte[I]);
    rgTipoParte->setEnabled(C.TipoParteAbilitato);
    // The side and the degree go back to the first choice, and the act goes to the register's own
    // default.
    rgTipoParte->SetNVal(0);
    rgTipoAtto->setVisible(C.TipoAttoVisibile);
    for (int I = 0; I < C.TipoAttoAbilitato.size(); ++I)
        rgTipoAtto->Bottone(I)->setEnabled(C.TipoAttoAbilitato[I]);
    rgTipoAtto->SetNVal(C.TipoAtto);
    rgGradoAtto->setVisible(C.GradoVisibile);
    for (int I = 0; I < C.GradoAbilitato.size(); ++I)
        rgGradoAtto->Bottone(I)->setEnabled(C.GradoAbilitato[I]);
    rgGradoAtto->SetNVal(0);
    edRiassunzioneSentCass->setVisible(C.RiassunzioneVisibile);
    edRiassunzioneSentCass->SetNVal(0);
    edExArt615->setVisible(C.ExArt615Visibile);
    edExArt615->SetNVal(0);
    // An empty amount, re-enabled because Indeterminato is cleared just below.
    edValore->SetNVal(Currency());
    edValore->setEnabled(true);
    edIndeterminato->setVisible(C.IndeterminatoVisibile);
    edIndeterminato->SetNVal(0);
    lbValoreRiconvenzionale->setVisible(C.RiconvenzionaleVisibile);
    edValoreRiconvenzionale->setVisible(C.RiconvenzionaleVisibile);
    // Recording the register here is what stops FormActivate from resetting again while the
    // register stays the same.
    FSistema = gNIRSistema;
}

void TFrmDlNIREstremiAttoIntroduttivo::FormActivate()
{
    // The base activation runs first, then the register check.
    TFrmDlGenericNIR::FormActivate();
    // Another register: the choices made here no longer apply.
    if (gNIRSistema != FSistema) ResetControlliForm();
}

void TFrmDlNIREstremiAttoIntroduttivo::rgTipoParteClick(int Indice)
{
    // In ordinary litigation the defendant's side files a citation only.
    if (!IsSICC(gNIRSistema)) return;
    if (Indice == 1) rgTipoAtto->SetNVal(0);
    // Choosing side 1 forces act 0 and disables act button 2. Any other side enables it again. For
    // example, clicking 1 then 0 leaves act 0 selected with button 2 usable.
    rgTipoAtto->Bottone(2)->setEnabled(Indice != 1);
}

void TFrmDlNIREstremiAttoIntroduttivo::edIndeterminatoClick()
{
    // The amount is only disabled, not cleared, so unticking Indeterminato brings back the typed
    // value.
    edValore->setEnabled(!edIndeterminato->isChecked());
}

void TFrmDlNIREstremiAttoIntroduttivo::rgGradoAttoClick(int Indice)
{
    // In the GDP register, degree 2 and the Cassation resumption exclude each other: picking
    // degree 2 clears the flag.
    if (IsGDP(gNIRSistema) && Indice == 2) edRiassunzioneSentCass->SetNVal(0);
}

void TFrmDlNIREstremiAttoIntroduttivo::edRiassunzioneSentCassClick()
{
    // This fires on every click of the flag, ticking or unticking, and resets the degree to the
    // first choice.
    if (IsGDP(gNIRSistema)) rgGradoAtto->SetNVal(0);
}

void TFrmDlNIREstremiAttoIntroduttivo::CommitChanges()
{
    // Pagine is a local record that Conferma fills. Nothing here reads it afterwards.
    TPassoEstremiAtto Passo;
    Passo.Scelta = Scelta();
    TRecordNota Pagine;
    Passo.Conferma(Pagine);
    // The filing side stays as confirmed for the rest of the run.
    rgTipoParte->setEnabled(false);
}

// ---------------------------------------------------------------- record

void TFrmDlNIREstremiAttoIntroduttivo::ImpostaScelta(const TSceltaAtto &S)
{
    rgTipoParte->SetNVal(S.TipoParte);
    rgTipoAtto->SetNVal(S.TipoAtto);
    rgGradoAtto->SetNVal(S.GradoAtto);
    edRiassunzioneSentCass->SetNVal(S.Riassunzione ? 1 : 0);
    edExArt615->SetNVal(S.ExArt615 ? 1 : 0);
    edValore->SetNVal(S.Valore);
    edIndeterminato->SetNVal(S.Indeterminato ? 1 : 0);
    // The amount's enabled state is set here directly to match the flag. edIndeterminatoClick only
    // follows the user's clicks.
    edValore->setEnabled(!S.Indeterminato);
    edValoreRiconvenzionale->SetNVal(S.ValoreRiconvenzionale);
}

TSceltaAtto TFrmDlNIREstremiAttoIntroduttivo::Scelta() const
{
    TSceltaAtto S;
    // Radio groups give the index of the selected button. The flags are read from their check
    // state.
    S.TipoParte = rgTipoParte->NVal();
    S.TipoAtto = rgTipoAtto->NVal();
    S.GradoAtto = rgGradoAtto->NVal();
    S.Riassunzione = edRiassunzioneSentCass->isChecked();
    S.ExArt615 = edExArt615->isChecked();
    S.Valore = edValore->NVal();
    S.Indeterminato = edIndeterminato->isChecked();
    S.ValoreRiconvenzionale = edValoreRiconvenzionale->NVal();
    return S;
}

void TFrmDlNIREstremiAttoIntroduttivo::ImpostaRecord(const TRecordAttoIntroduttivo &R)
{
    // The conversion depends on gNIRSistema, so the same record can give different choices in
    // different registers.
    ImpostaScelta(SceltaAttoDaRecord(gNIRSistema, R));
}

TRecordAttoIntroduttivo TFrmDlNIREstremiAttoIntroduttivo::Record() const
{
    // This is the inverse path: the current controls turned into the register's record.
    return RecordAttoDaScelta(gNIRSistema, Scelta());
}

void TFrmDlNIREstremiAttoIntroduttivo::CompilaRecord(TRecordNota &Nota) const
{
    Nota.AttoIntroduttivo = Record();
}
