/*
 * Combo box for the dialog protocol that keeps its own text value and last position beside the
 * widget's state. Writes by code (SetNVal, SetTVal, RipristinaRiferimento) set FUltimaPos before
 * moving the index, so CambioPosizione ignores them, while a user's move sets the modified flag
 * and emits Change. The reference pair FPosRif/FTestoRif is taken on entry and on writes, and
 * ValoreCambiato compares against it. Typed keys are filtered by the case rule; pasted or code
 * text goes through the validator.
 */
#include "KoComboBox.h"

#include "KoAccessibile.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

TKoComboBox::TKoComboBox(QWidget *Parent) : QComboBox(Parent)
{
    // Parented to the box, so it is destroyed with it; it reaches the line edit through
    // SetCaseType or focusInEvent.
    FValidatore = new TKoValidatore(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int I) { CambioPosizione(I); });
    // A closed list changed by typing: the screen reader must hear the new choice,
    // also when it comes back to the list later (it keeps what it last heard).
    connect(this, &QComboBox::currentIndexChanged, this, [this] { KoAnnunciaValore(this); });
}

QString TKoComboBox::TestoCorrente() const { return isEditable() ? currentText().trimmed() : currentText(); }

void TKoComboBox::CambioPosizione(int I)
{
    // Guard for writes by code: they already set FUltimaPos to the new index, so they end here
    // without Change.
    if (I == FUltimaPos) return;
    FUltimaPos = I;
    FTVal = TestoCorrente();
    FModified = true;
    emit Change();
}

void TKoComboBox::SetNVal(int I)
{
    if (currentIndex() != I) {
        FUltimaPos = I;
        setCurrentIndex(I);
        FTVal = TestoCorrente();
        FModified = true;
    }
    FTestoRif = FTVal;
}

void TKoComboBox::SetTVal(const QString &S)
{
    if (S != FTVal) {
        if (!isEditable()) {
            FTVal = S;
            // findText gives -1 for text that is not an item: nothing is chosen, yet FTVal keeps
            // S, so TVal still returns it.
            const int I = findText(S, Qt::MatchExactly);
            FUltimaPos = I;
            setCurrentIndex(I);
        } else {
            FTVal = S.trimmed();
            setEditText(FTVal);
        }
        FModified = true;
    }
    // Taken after the write, so a value set by code does not count as changed by ValoreCambiato.
    FPosRif = currentIndex();
    FTestoRif = FTVal;
}

void TKoComboBox::Clear()
{
    clear();
    FUltimaPos = -1;
    SetTVal(QString());
}

void TKoComboBox::SetItemsType(TItemsType T)
{
    FItemsType = T;
    QStringList Voci;
    switch (T) {
    case itPhone: Voci = {"Uff.", "Lav.", "Abit.", "Cell."}; break;
    case itCodiciISONaz:
        Voci = {"AT Austria",    "BE Belgio",      "CY Cipro",    "DK Danimarca",     "EE Estonia",
                "FI Finlandia",  "FR Francia",     "DE Germania", "GB Gran Bretagna", "GR Grecia (o EL)",
                "IE Irlanda",    "IT Italia",      "LV Lettonia", "LT Lituania",      "LU Lussemburgo",
                "MT Malta",      "NL Paesi Bassi", "PL Polonia",  "PT Portogallo",    "CZ Repubblica ceca",
                "SK Slovacchia", "SI Slovenia",    "ES Spagna",   "SE Svezia",        "HU Ungheria"};
        break;
    case itCurrency:
        Voci = {"lire", "euro"};
        setEditable(false);
        break;
    // itNormal leaves the current items untouched.
    default: return;
    }
    clear();
    FUltimaPos = -1;
    addItems(Voci);
    // The index is already current, so SetNVal only makes the shown text the reference.
    if (currentIndex() >= 0) SetNVal(currentIndex());
}

void TKoComboBox::SetCaseType(TCaseType C)
{
    FCaseType = C;
    FValidatore->ConvertiMaiuscole = C == ctUpperCase;
    FValidatore->ConvertiMinuscole = C == ctLowerCase;
    if (C == ctNumeric)
        FValidatore->Ammesso = [](QChar X) { return X >= u'0' && X <= u'9'; };
    else if (C == ctNumericSymbol)
        FValidatore->Ammesso = [](QChar X) { return (X >= u'0' && X <= u'9') || X == u',' || X == u'.'; };
    else
        FValidatore->Ammesso = nullptr;
    if (lineEdit()) lineEdit()->setValidator(FValidatore);
}

void TKoComboBox::SetEvidenziato(bool B)
{
    if (B == FEvidenziato) return;
    FEvidenziato = B;
    QPalette P = palette();
    // Removing the highlight returns to the default palette's colour, not to any colour set
    // before.
    const QColor C = B ? QColor(Qt::red) : QPalette().color(QPalette::ButtonText);
    for (auto G : {QPalette::Active, QPalette::Inactive}) {
        P.setColor(G, QPalette::ButtonText, C);
        P.setColor(G, QPalette::Text, C);
    }
    setPalette(P);
}

// The trimmed text counts too, so typing into an editable box without moving the index is a
// change.
bool TKoComboBox::ValoreCambiato() const { return currentIndex() != FPosRif || TestoCorrente() != FTestoRif; }

void TKoComboBox::RipristinaRiferimento()
{
    // SetTVal rewrites both references from what it wrote (trimmed in an editable box), so the
    // saved pair is put back afterwards.
    const int Pos = FPosRif;
    const QString Testo = FTestoRif;
    FUltimaPos = Pos;
    setCurrentIndex(Pos);
    SetTVal(Testo);
    FPosRif = Pos;
    FTestoRif = Testo;
}

void TKoComboBox::FissaRiferimento()
{
    FPosRif = currentIndex();
    FTestoRif = FTVal;
}

// The shown text, not FTVal: text typed since the last write becomes the reference.
void TKoComboBox::RiferimentoIngresso()
{
    FPosRif = currentIndex();
    FTestoRif = TestoCorrente();
}

void TKoComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Focus goes back to that control only when one is set.
    if (CommSendFocusedCtrl) CommSendFocusedCtrl->setFocus(Qt::OtherFocusReason);
}

void TKoComboBox::focusInEvent(QFocusEvent *E)
{
    // A box made editable after its rule was set gets the rule's filter now.
    if (lineEdit() && lineEdit()->validator() != FValidatore) lineEdit()->setValidator(FValidatore);
    QComboBox::focusInEvent(E);
    // Ingresso is true only on a real entry, so the cursor moves to the start just then.
    if (Ingresso() && lineEdit()) lineEdit()->setCursorPosition(0);
}

void TKoComboBox::focusOutEvent(QFocusEvent *E)
{
    QComboBox::focusOutEvent(E);
    if (!KoFocusDiFinestra(E)) Uscita();
}

void TKoComboBox::NormalizzaUscita()
{
    // The text is trimmed before the window's exit handler reads FTVal.
    if (isEditable()) setEditText(currentText().trimmed());
    // A list with nothing chosen keeps the value written into it (one that is
    // not among its items): passing through it chooses nothing.
    if (isEditable() || currentIndex() >= 0) FTVal = TestoCorrente();
    FPosRif = currentIndex();
}

void TKoComboBox::keyPressEvent(QKeyEvent *E)
{
    const int K = E->key();
    // A closed list never changes under the arrows: they open it, and the arrows
    // then choose in the open list, where the user sees what is picked.
    if ((K == Qt::Key_Up || K == Qt::Key_Down) && !(E->modifiers() & Qt::AltModifier)) {
        // Accepted even for an editable or empty box, so there the arrows do nothing; Alt+Up/Down
        // reaches QComboBox.
        E->accept();
        if (!isEditable() && count() > 0) showPopup();
        return;
    }
    const QString Tx = E->text();
    if (isEditable() && Tx.size() == 1 && Tx[0].unicode() >= 0x20
        && !(E->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QChar C = Tx[0];
        // A character outside ISO-8859-1 is swallowed.
        if (!KoCarattereLatin1(C)) return E->accept();
        // A lower-case letter with Shift held means Caps Lock is on; ctFirstUpper then leaves it
        // as typed.
        const bool CapsConShift = (E->modifiers() & Qt::ShiftModifier) && C >= u'a' && C <= u'z';
        switch (FCaseType) {
        case ctNumeric:
            if (!(C >= u'0' && C <= u'9')) return E->accept();
            break;
        case ctNumericSymbol:
            if (!((C >= u'0' && C <= u'9') || C == u',' || C == u'.')) return E->accept();
            break;
        case ctUpperCase: C = KoMaiuscola(C); break;
        case ctLowerCase: C = KoMinuscola(C); break;
        case ctFirstUpper:
            if (!CapsConShift && currentText().isEmpty()) C = KoMaiuscola(C);
            break;
        default: break;
        }
        if (C != Tx[0]) {
            // Only a changed character is re-sent, as a copy of the event carrying the new text.
            QKeyEvent E2(E->type(), E->key(), E->modifiers(), QString(C));
            QComboBox::keyPressEvent(&E2);
            return;
        }
    }
    QComboBox::keyPressEvent(E);
}
