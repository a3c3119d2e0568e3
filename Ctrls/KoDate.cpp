#include "KoDate.h"

#include "KoAccessibile.h"
#include "KoLib.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Day, month and the whole year, the Italian way: a year is never guessed from two
// digits, neither when it is typed nor when it is read back.
const QString MascheraData = QStringLiteral("00/00/0000; ");
const QString FormatoData = QStringLiteral("gg/mm/aaaa");

// The date typed in the mask, or an invalid marker when it cannot be read.
QString LeggiData(const QString &Testo)
{
    try {
        return StToDt(Testo);
    } catch (const EKoError &) {
        return QStringLiteral("00000000");
    }
}

bool DataValida(const QString &D) { return D.size() == 8 && DtValid(D); }

}   // namespace

TKoDateEdit::TKoDateEdit(TKoDate *Data) : TKoEdit(Data), FData(Data)
{
    setInputMask(MascheraData);
    setText(QString());
    // An empty mask reads as its two separators: the format is said after the name.
    KoImpostaFormato(this, FormatoData);
}

void TKoDateEdit::focusInEvent(QFocusEvent *E)
{
    const bool GiaDentro = FDentro;
    TKoEdit::focusInEvent(E);
    if (!GiaDentro && FDentro) FData->Ingresso();
}

void TKoDateEdit::keyPressEvent(QKeyEvent *E)
{
    const int K = E->key();
    if ((K == Qt::Key_Return || K == Qt::Key_Enter) && FData->OnCommandSend) {
        E->accept();
        if (!FData->CommSendFocusedCtrl)
            throw EKoError(QStringLiteral("Proprietà CommSendFocusedCtrl non impostata"));
        FData->CommSendFocusedCtrl->setFocus(Qt::TabFocusReason);
        return;
    }
    TKoEdit::keyPressEvent(E);
}

void TKoDateEdit::EseguiUscita()
{
    StopInvio = false;
    if (FReset) {
        FReset = false;
        return;
    }
    const QString Testo = displayText();
    bool Rifiutata = false;
    if (Testo.trimmed() == FValuePrec.trimmed()) {
        UscitaValore();
    } else {
        const QString D = LeggiData(Testo);
        const bool Accettata = D == DataNulla || (DataValida(D) && !DataFuoriIntervallo(D));
        if (Accettata) {
            const QString Prec = FData->FValuePrec;
            FData->SetDVal(D);
            FData->FValuePrec = Prec;
            UscitaValore();
            if (FData->OnCommandSend) FData->OnCommandSend(FData);
        } else {
            Rifiutata = true;
            StopInvio = true;
            QApplication::beep();
            ResetFocusVI();
        }
    }
    FReset = false;
    if (!Rifiutata) FData->Uscita();
}

TKoDate::TKoDate(QWidget *Parent) : QWidget(Parent)
{
    FDVal = DataNulla;
    FValuePrec = DataNulla;
    FValoreIngresso = DataNulla;

    FEditor = new TKoDateEdit(this);
    FGiorno = new QLineEdit(this);
    FGiorno->setReadOnly(true);
    FGiorno->setFocusPolicy(Qt::NoFocus);
    FGiorno->setAlignment(Qt::AlignCenter);
    const QFontMetrics Fm(font());
    FEditor->setMinimumWidth(Fm.horizontalAdvance(QStringLiteral("00-00-0000")) + 14);
    FGiorno->setFixedWidth(Fm.horizontalAdvance(QStringLiteral("mer")) + 14);

    FSu = new QToolButton(this);
    FGiu = new QToolButton(this);
    for (QToolButton *B : {FSu, FGiu}) {
        B->setFocusPolicy(Qt::NoFocus);
        B->setAutoRaise(false);
        B->setFixedSize(15, 11);
        B->setIconSize(QSize(7, 5));
    }
    FSu->setArrowType(Qt::UpArrow);
    FGiu->setArrowType(Qt::DownArrow);
    FSu->setToolTip(QStringLiteral("Giorno successivo"));
    FGiu->setToolTip(QStringLiteral("Giorno precedente"));
    FGiorno->setAccessibleName(QStringLiteral("Giorno della settimana"));
    NominaParti();

    auto *Stepper = new QVBoxLayout;
    Stepper->setContentsMargins(0, 0, 0, 0);
    Stepper->setSpacing(0);
    Stepper->addWidget(FSu);
    Stepper->addWidget(FGiu);
    auto *L = new QHBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(1);
    L->addWidget(FEditor, 1);
    L->addWidget(FGiorno);
    L->addLayout(Stepper);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tab lands in the text part; the compound itself takes no focus. The policy
    // goes first: set through the proxy it would take the text part off the Tab
    // order too.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(FEditor);

    connect(FEditor, &QLineEdit::textChanged, this, [this] { AggiornaGiorno(); });
    connect(FEditor, &QLineEdit::textEdited, this, [this] { FModified = true; });
    connect(FSu, &QToolButton::clicked, this, [this] { Passo(+1); });
    connect(FGiu, &QToolButton::clicked, this, [this] { Passo(-1); });
}

QString TKoDate::DVal() const
{
    const QString T = FEditor->TVal();
    QString D;
    try {
        D = StToDtEmpty(T);
    } catch (const EKoError &) {
        D = DataNulla;
    }
    FDVal = D;
    return D;
}

void TKoDate::SetDVal(const QString &D)
{
    // What the box shows now, typed or not, is what SetTVal compares with.
    FEditor->TVal();
    if (D != FDVal) {
        FDVal = D.trimmed().isEmpty() ? DataNulla : D;
        FEditor->SetTVal(DtToStSlash(FDVal));
        FModified = true;
    } else if (FDVal != DataNulla && FEditor->displayText() != DtToStSlash(FDVal)) {
        // Typed with a short year: the box shows the year it was read as.
        FEditor->SetTVal(DtToStSlash(FDVal));
    }
    FValuePrec = DVal();
}

void TKoDate::RipristinaRiferimento()
{
    DVal();   // what is shown now, so that the previous value really comes back
    SetDVal(FValuePrec);
}

void TKoDate::FissaRiferimento()
{
    FValoreIngresso = DVal();
    FValuePrec = FValoreIngresso;
}

bool TKoDate::event(QEvent *E)
{
    // The label that names the date is set by the window after the control is made.
    if (E->type() == QEvent::Show) NominaParti();
    return QWidget::event(E);
}

void TKoDate::NominaParti()
{
    QString Nome = accessibleName();
    if (Nome.isEmpty()) Nome = KoEtichettaDi(this);
    if (Nome.isEmpty()) Nome = KoEtichettaDi(FEditor);
    FEditor->setAccessibleName(Nome.isEmpty() ? QStringLiteral("Data") : Nome);
    const QString Di = Nome.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(Nome);
    FSu->setAccessibleName(QStringLiteral("Giorno successivo") + Di);
    FGiu->setAccessibleName(QStringLiteral("Giorno precedente") + Di);
}

void TKoDate::SetReadOnly(bool B)
{
    if (B == FReadOnly) return;
    FReadOnly = B;
    FEditor->setReadOnly(B);
    FSu->setEnabled(!B);
    FGiu->setEnabled(!B);
}

void TKoDate::SetEvidenziato(bool B)
{
    if (B == FEvidenziato) return;
    FEvidenziato = B;
    FEditor->SetEvidenziato(B);
    AggiornaGiorno();
}

void TKoDate::AggiornaGiorno()
{
    const QString D = LeggiData(FEditor->displayText());
    QPalette P = FGiorno->palette();
    QFont F = FGiorno->font();
    if (DataValida(D)) {
        FGiorno->setText(GiornoStr(D));
        QColor Colore = palette().color(QPalette::WindowText);
        const bool Festa = !Festivo(D).Descrizione.isEmpty();
        if (Festa)
            Colore = Qt::red;
        else if (D == Oggi)
            Colore = KoColoreOggi;
        if (FEvidenziato) Colore = Qt::red;
        F.setBold(Festa);
        for (auto G : {QPalette::Active, QPalette::Inactive})
            P.setColor(G, QPalette::Text, Colore);
    } else {
        FGiorno->setText(QString());
        F.setBold(false);
        for (auto G : {QPalette::Active, QPalette::Inactive})
            P.setColor(G, QPalette::Base, palette().color(QPalette::Base));
    }
    FGiorno->setPalette(P);
    FGiorno->setFont(F);
}

void TKoDate::Passo(int Giorni)
{
    if (FReadOnly) return;
    if (!FEditor->hasFocus()) FEditor->setFocus(Qt::OtherFocusReason);
    const QString D = LeggiData(FEditor->displayText());
    if (!DataValida(D) || DataFuoriIntervallo(D)) return;
    SetDVal(D);
    const QString N = IncDtGG(DVal(), Giorni);
    // The stepper stays within the dates the box accepts.
    if (DataFuoriIntervallo(N)) return;
    SetDVal(N);
    if (OnCommandSend) OnCommandSend(this);
}
