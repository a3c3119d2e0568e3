#include "FormDlNIRSelezioneSistema.h"

#include "Src/pages/FormDlXMLUffGiud.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"
#include "Src/pages/RicercaAlbero.h"
#include "Src/model/NuovaNotaDa.h"
#include "Src/model/RegoleCausa.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

// ---------------------------------------------------------------- controls

TFrmDlNIRSelezioneSistema::TFrmDlNIRSelezioneSistema(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    auto *V = new QVBoxLayout(Corpo());
    lbIniziataDa = new TKoLabel(QString(), Corpo());
    lbIniziataDa->setObjectName(QStringLiteral("lbIniziataDa"));
    lbIniziataDa->setWordWrap(true);
    lbIniziataDa->setVisible(!gNIRIniziataDa.isEmpty());
    if (!gNIRIniziataDa.isEmpty()) {
        // no accelerator in a note's name: the text is shown as it is
        lbIniziataDa->setTextFormat(Qt::PlainText);
        lbIniziataDa->setText(TestoIniziataDa(gNIRIniziataDa));
        lbIniziataDa->setAccessibleName(lbIniziataDa->text());
        // said with the page, as the focus lands on the registers
        setAccessibleDescription(lbIniziataDa->text());
    }
    V->addWidget(lbIniziataDa);
    rgTipoSistema = new TKoRadioGroup(Corpo());
    rgTipoSistema->setAccessibleName(QStringLiteral("Registro"));
    // Each register by its own Alt letter, the word that tells it apart; the code
    // table keeps its texts.
    const QStringList Parole = {QStringLiteral("Civili"),     QStringLiteral("Lavoro"),
                                QStringLiteral("Volontaria"), QStringLiteral("Mobiliari"),
                                QStringLiteral("Procedure"),  QStringLiteral("Giudici")};
    QStringList Voci = DesTipoSistema;
    for (qsizetype i = 0; i < Voci.size() && i < Parole.size(); ++i) {
        const qsizetype P = Voci[i].indexOf(Parole[i]);
        if (P >= 0) Voci[i].insert(P, u'&');
    }
    rgTipoSistema->SetItems(Voci);
    rgTipoSistema->SetColumns(1);
    V->addWidget(rgTipoSistema);

    auto *Riga = new QHBoxLayout;
    lbUfficio = new TKoLabel(QStringLiteral("&Ufficio di iscrizione"), Corpo());
    edUfficio = new TKoEdit(Corpo());
    edUfficio->setObjectName(QStringLiteral("edUfficio"));
    edUfficio->SetCaseType(ctCapitalized);
    edUfficio->setReadOnly(true);
    edUfficio->setToolTip(QStringLiteral("Barra spaziatrice o F4: elenco degli uffici"));
    lbUfficio->setBuddy(edUfficio);
    btUffici = new TKoSpeedButton(Corpo());
    btUffici->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btUffici->setToolTip(QStringLiteral("Uffici"));
    btUffici->setAccessibleName(QStringLiteral("Uffici"));
    // Reachable with Tab like any button the user presses.
    btUffici->setFocusPolicy(Qt::StrongFocus);
    Riga->addWidget(lbUfficio);
    Riga->addWidget(edUfficio, 1);
    Riga->addWidget(btUffici);
    V->addLayout(Riga);
    lbUfficioAssente = new TKoLabel(AvvisoUfficioFuoriTabella, Corpo());
    lbUfficioAssente->setVisible(false);
    V->addWidget(lbUfficioAssente);
    V->addStretch(1);
    setTabOrder(rgTipoSistema, edUfficio);
    setTabOrder(edUfficio, btUffici);

    ApriElencoDaTastiera(edUfficio, [this] { btUfficiClick(); });
    connect(btUffici, &QToolButton::clicked, this, [this] { btUfficiClick(); });

    // ---- FormCreate
    FPasso.Semina();
    rgTipoSistema->SetNVal(0);
    rgTipoSistema->SetNVal(FPasso.Indice);
    MostraUfficio();
    rgTipoSistema->setEnabled(FPasso.SistemaAbilitato);
}

void TFrmDlNIRSelezioneSistema::showEvent(QShowEvent *E)
{
    TFrmDlGenericNIR::showEvent(E);
    btIndietro->setVisible(false);   // the first page: nothing to go back to
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRSelezioneSistema::btUfficiClick()
{
    TUfficioScelto Scelto;
    if (!TFrmDlXMLUffGiud::Scegli(gNIRCodUfficio, gNIRDesUfficio, Scelto, this)) return;
    ImpostaUfficioNIR(Scelto);
    MostraUfficio();
    // A justice of the peace files in its own register; a register already fixed
    // (reopened note, page already confirmed) stays as it is.
    if (IsUfficioGiudiceDiPace(gNIRDesUfficioParte1) && rgTipoSistema->isEnabled())
        rgTipoSistema->SetNVal(IndiceSistema(sSistemaGDP));
}

void TFrmDlNIRSelezioneSistema::MostraUfficio()
{
    edUfficio->SetTVal(TestoUfficioNIR(gNIRCodUfficio, gNIRDesUfficio));
    // A code the table lacks is shown as it is, and said so under the box and to
    // the screen reader.
    const bool FuoriTabella = UfficioFuoriTabellaNIR(gNIRCodUfficio, gNIRDesUfficio);
    lbUfficioAssente->setVisible(FuoriTabella);
    edUfficio->setAccessibleDescription(FuoriTabella ? AvvisoUfficioFuoriTabella : QString());
}

void TFrmDlNIRSelezioneSistema::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    FPasso.Indice = rgTipoSistema->NVal();
    FPasso.CodUfficio = gNIRCodUfficio;
    RifiutaPrimo(FPasso.Valida());
}

void TFrmDlNIRSelezioneSistema::CommitChanges()
{
    TRecordNota Pagine;
    FPasso.Indice = rgTipoSistema->NVal();
    FPasso.Conferma(Pagine);
    rgTipoSistema->setEnabled(FPasso.SistemaAbilitato);
}
