/*
 * Shows the closing summary of a note and asks for the name it is saved under; confirming it
 * prints. A frame for the name and a bmp barcode flag sits above four framed caption-and-value
 * rows: register, office, subject and parties. The free functions build those texts from gNota and
 * the page records. FormActivate refreshes them at each showing, using the records given through
 * ImpostaPagine or, if none, those read from the model. An event filter on the name box swallows
 * characters not valid in a file name. ValidateInput checks through TPassoRiepilogo and asks for
 * confirmation, and CommitChanges passes the bmp flag.
 */
#include "FormDlNIRRiepilogo.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/esecuzioni/RecordEsecuzioni.h"
#include "Src/model/FileNota.h"
#include "Src/model/RecordNota.h"
#include "Src/model/passi/PassoCausa.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// The maroon used for every summary value.
const QColor Marrone(128, 0, 0);

// A raised frame around one group of the summary.
QFrame *Riquadro(QWidget *Parent, QVBoxLayout *Dove, const char *Nome)
{
    // Each frame is added to the column layout in creation order, which sets the order of the
    // groups on the page.
    auto *F = new QFrame(Parent);
    F->setObjectName(QString::fromLatin1(Nome));
    F->setFrameStyle(QFrame::Panel | QFrame::Raised);
    F->setLineWidth(1);
    Dove->addWidget(F);
    return F;
}

// A caption on the left and its value, right-aligned in maroon on the button face.
void RigaValore(QFrame *Riquadro, TKoLabel *&Etichetta, TKoLabel *&Valore, const QString &Testo,
                const char *NomeEtichetta, const char *NomeValore)
{
    // Each frame holds a one-row grid. Column 1 takes all spare width, so the value fills the
    // right side.
    auto *G = new QGridLayout(Riquadro);
    Etichetta = new TKoLabel(Testo, Riquadro);
    Etichetta->setObjectName(QString::fromLatin1(NomeEtichetta));
    Valore = new TKoLabel(Riquadro);
    Valore->setObjectName(QString::fromLatin1(NomeValore));
    Valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Valore->SetColoreFont(Marrone);
    Valore->setBackgroundRole(QPalette::Button);
    Valore->setAutoFillBackground(true);
    Valore->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The value can be selected with the mouse or keyboard but never gets focus from Tab.
    Valore->setFocusPolicy(Qt::NoFocus);
    G->addWidget(Etichetta, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    G->addWidget(Valore, 0, 1);
    G->setColumnStretch(1, 1);
}

}   // namespace

QString DescrizioneSistemaRiepilogo(const QString &Sistema)
{
    // Matched by a linear scan. A code missing from the table gives an empty description.
    static const std::pair<QLatin1String, const char *> Descrizioni[] = {
        {sSistemaSICC, "Affari Civili"},
        {sSistemaSIL, "Diritto del Lavoro"},
        {sSistemaSIVG, "Volontaria Giurisdizione"},
        {sSistemaSIEC, "Esecuzioni Mobiliari e Immobiliari"},
        {sSistemaAPC, "Procedure Concorsuali"},
        {sSistemaGDP, "Giudice Di Pace"},
    };
    for (const auto &[Codice, Descrizione] : Descrizioni)
        if (Sistema == Codice) return QString::fromUtf8(Descrizione);
    return {};
}

QString PartiRiepilogo(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    if (IsAPC(Nota.Sistema)) {
        const std::optional<TRecordDebitoreAPC> &D = Pagine.Esecuzioni.DebitoreAPC;
        // A debtor flagged as a company is named by its denomination. Otherwise, or with no debtor
        // page, it is named by surname.
        const QString Debitore = D && DebitoreAPCSocietario(*D) ? Nota.DebitoreAPC.Denominazione
                                                                : Nota.DebitoreAPC.Cognome;
        const std::optional<TRecordDatiConcorsuali> &C = Pagine.Esecuzioni.DatiConcorsuali;
        // The creditor is listed only for registration type 0 opened by a creditor, and only with
        // a surname: "C/D", else just "D".
        const bool ConCreditore = C && C->IdxTipoIscrizione == 0
            && Nota.TipoApertura == TTipoApertura::Creditore;
        if (ConCreditore && !Nota.CreditoreAPC.Cognome.isEmpty())
            return Nota.CreditoreAPC.Cognome + u'/' + Debitore;
        return Debitore;
    }
    // A missing page gives an empty surname but the slash stays, so a plaintiff "A" alone gives
    // "A/".
    const auto Cognome = [](const std::optional<TRecordParte> &P) {
        return P ? P->Parte.Cognome : QString();
    };
    QString R = Cognome(Pagine.Attore) + u'/' + Cognome(Pagine.Convenuto);
    // A third party is added only in SIEC for the seizure-at-a-third-party subject and only with a
    // surname: "A/B/T".
    if (IsSIEC(Nota.Sistema) && Nota.CodOggetto == sOggMobiliTerzo
        && !Cognome(Pagine.TerzoPignorato).isEmpty())
        R += u'/' + Cognome(Pagine.TerzoPignorato);
    return R;
}

QString OggettoRiepilogo(const TNotaNIR &Nota, const TRecordNota &Pagine)
{
    if (!IsAPC(Nota.Sistema)) return Nota.DesOggetto;
    const std::optional<TRecordDatiConcorsuali> &C = Pagine.Esecuzioni.DatiConcorsuali;
    if (!C) return {};
    // value() gives an empty text for an index out of range instead of failing.
    QString R = DesTipoIscrizione.value(C->IdxTipoIscrizione);
    const QString Istante = DesParteIstanteAPC.value(C->IdxParteIstante);
    // The petitioning party is added only for registration type 0.
    if (C->IdxTipoIscrizione == 0 && !Istante.isEmpty()) R += QStringLiteral(" - parte istante: ") + Istante;
    return R;
}

// ---------------------------------------------------------------- controls

TFrmDlNIRRiepilogo::TFrmDlNIRRiepilogo(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setObjectName(QStringLiteral("FrmDlNIRRiepilogo"));
    setWindowTitle(QStringLiteral("Stampa"));
    // Alt+S leaves on every page, this one too: printing takes Alt+T, so that the
    // key a user leaves with never prints (and saves) the note.
    btConferma->setText(QStringLiteral("S&tampa"));

    auto *L = new QVBoxLayout(Corpo());
    bvNome = Riquadro(Corpo(), L, "bvNome");
    auto *GNome = new QVBoxLayout(bvNome);
    lbDesSave = new TKoLabel(
        QStringLiteral("&Nome descrittivo del file xml della nota di iscrizione a ruolo"), bvNome);
    lbDesSave->setObjectName(QStringLiteral("lbDesSave"));
    edDesSave = new TKoEdit(bvNome);
    edDesSave->setObjectName(QStringLiteral("edDesSave"));
    // The saved name takes at most 30 characters.
    edDesSave->setMaxLength(30);
    edDesSave->SetColoreSfondo(QColor(255, 255, 0));
    // The filter lets eventFilter see the name box's keys before the box does.
    edDesSave->installEventFilter(this);
    lbDesSave->setBuddy(edDesSave);
    edNoDithering = new TKoCheckBox(QStringLiteral("Codice a barre in formato &bmp"), bvNome);
    edNoDithering->setObjectName(QStringLiteral("edNoDithering"));
    GNome->addWidget(lbDesSave);
    GNome->addWidget(edDesSave);
    GNome->addWidget(edNoDithering);

    bvSistema = Riquadro(Corpo(), L, "bvSistema");
    RigaValore(bvSistema, lbSistema, lbSistemaDes, QStringLiteral("Sistema"), "lbSistema", "lbSistemaDes");
    bvUfficio = Riquadro(Corpo(), L, "bvUfficio");
    RigaValore(bvUfficio, lbUfficio, lbUfficioDes, QStringLiteral("Ufficio"), "lbUfficio", "lbUfficioDes");
    bvOggetto = Riquadro(Corpo(), L, "bvOggetto");
    RigaValore(bvOggetto, lbOggetto, lbOggettoDes, QStringLiteral("Oggetto"), "lbOggetto", "lbOggettoDes");
    lbOggettoDes->setWordWrap(true);
    bvParti = Riquadro(Corpo(), L, "bvParti");
    RigaValore(bvParti, lbParti, lbPartiDes, QStringLiteral("Parti"), "lbParti", "lbPartiDes");
    L->addStretch(1);

    FormCreate();
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRRiepilogo::FormCreate()
{
    edNoDithering->SetNVal(gNIRNoDithering ? 1 : 0);
    // The bmp flag is hidden, yet it still carries gNIRNoDithering to CommitChanges.
    edNoDithering->hide();
    if (gNoOpenSave) {
        // Nothing is saved: no name to ask, and the frame would be empty.
        lbDesSave->hide();
        edDesSave->hide();
        bvNome->hide();
    }
}

void TFrmDlNIRRiepilogo::FormActivate()
{
    TFrmDlGenericNIR::FormActivate();
    // Recomputed at every activation, so changes made on earlier pages show up here.
    lbSistemaDes->setText(DescrizioneSistemaRiepilogo(gNIRSistema));
    lbUfficioDes->setText(gNIRDesUfficio);
    TRecordNota Pagine;
    // Records from ImpostaPagine take precedence. Without them, the page and execution records
    // come from the model.
    if (FPagine) {
        Pagine = *FPagine;
    } else {
        Pagine = RecordNotaDaModello();
        Pagine.Esecuzioni = RecordEsecuzioniDaModello();
    }
    lbOggettoDes->setText(OggettoRiepilogo(gNota, Pagine));
    lbPartiDes->setText(PartiRiepilogo(gNota, Pagine));
    // The focus goes to the name box only when it can be typed in. Otherwise it goes to the print
    // button.
    if (!edDesSave->isHidden() && edDesSave->isEnabled())
        edDesSave->setFocus(Qt::OtherFocusReason);
    else
        btConferma->setFocus(Qt::OtherFocusReason);
}

bool TFrmDlNIRRiepilogo::edDesSaveKeyDown(QKeyEvent *E)
{
    // Shortcuts with Ctrl, Alt or Meta always pass through.
    if (E->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString T = E->text();
    // Control characters, DEL and multi-character input pass, so Backspace, Enter and the like
    // keep working.
    if (T.size() != 1 || T[0].unicode() < 0x20 || T[0].unicode() == 0x7F)
        return false;   // editing keys work as usual
    const char16_t C = T[0].unicode();
    // Characters above Latin-1 are never blocked. A Latin-1 character is swallowed when
    // IsCharValidForFileName rejects it.
    return C <= 0xFF && !IsCharValidForFileName(static_cast<unsigned char>(C));
}

bool TFrmDlNIRRiepilogo::eventFilter(QObject *O, QEvent *E)
{
    // Returning true consumes the key, so the box never receives it.
    if (O == edDesSave && E->type() == QEvent::KeyPress && edDesSaveKeyDown(static_cast<QKeyEvent *>(E)))
        return true;
    return TFrmDlGenericNIR::eventFilter(O, E);
}

void TFrmDlNIRRiepilogo::ValidateInput(bool AllFields, QWidget *Control)
{
    TPassoRiepilogo Passo;
    Passo.Nome = edDesSave->TVal();
    Passo.NomeVisibile = !edDesSave->isHidden();
    Passo.NomeAbilitato = edDesSave->isEnabled();
    const QString &Nome = Passo.Nome;
    if (!AllFields) {
        // Leaving the box empty is refused at once; the rest waits for "Avanti".
        if (Control == edDesSave && Nome.isEmpty()) RifiutaPrimo(Passo.Valida());
        return;
    }
    // Stops on the first refusal. A new name the user can still edit needs no confirmation. What
    // remains is a hidden box (nothing saved) or a disabled one (reopened note).
    if (RifiutaPrimo(Passo.Valida()) || (Passo.NomeVisibile && Passo.NomeAbilitato)) return;
    if (gNoOpenSave) {
        if (Msg2(
                QStringLiteral("Il processo di compilazione è stato completato:\r\nproseguendo la nota verrà "
                               "stampata senza possibilità di rimodificarla. Proseguire?"),
                QStringLiteral("Sì"), QStringLiteral("No"), 2, 2)
            != 1)
            InputOk = false;
    } else if (Passo.NomeVisibile) {
        // A reopened note (its own name, disabled) is saved back over its file.
        if (Msg2(QStringLiteral("La nota salvata \"%1\" verrà sostituita da quella che si sta stampando. "
                                "Proseguire?")
                     .arg(Nome),
                 QStringLiteral("Sì"), QStringLiteral("No"), 2, 2)
            != 1)
            InputOk = false;
    }
}

void TFrmDlNIRRiepilogo::CommitChanges()
{
    TPassoRiepilogo Passo;
    // The flag is stored as checked only when the checkbox's value is exactly 1.
    Passo.NoDithering = edNoDithering->NVal() == 1;
    TRecordNota Pagine;
    Passo.Conferma(Pagine);
}
