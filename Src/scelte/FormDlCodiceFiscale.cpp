/*
 * Builds the codice fiscale calculator and computes the code. The name fields are disabled and
 * only read here. Place, nation, date and sex are entered in this dialog. Place and nation can be
 * picked from lists through the static ScegliComune and ScegliNazione pointers, which by default
 * open TFrmDlComuni or TFrmDlNazioni modally. btCalcolaClick checks the entries in the order of
 * the code, looks the birthplace code up in GlobComuni or GlobNazioni and writes the result.
 * Modified records edits made since the last calculation, and FinalMsgs asks about them when
 * AskIfModified is set.
 */
#include "FormDlCodiceFiscale.h"

#include "Src/refdata/AppLib.h"
#include "Src/refdata/CodiceFiscale.h"
#include "FormDlComuni.h"
#include "FormDlNazioni.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>

#include <functional>

namespace {

// Runs the picker modally and returns its Scelto only when the user confirmed; a cancel or close
// returns an empty string, which callers read as no choice.
template <class TPicker> QString ScegliDaElenco(QWidget *Owner, const QString &Testo)
{
    TPicker P(Owner, Testo);
    return P.exec() == QDialog::Accepted ? P.Scelto : QString();
}

// F4 or Alt+Down in a place box opens its list, as in a drop-down list.
class TTastoElenco : public QObject {
public:
    // Parented to Box, so the filter lives and dies with the box.
    TTastoElenco(QWidget *Box, std::function<void()> Apri) : QObject(Box), FApri(std::move(Apri))
    {
        Box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *E) override
    {
        if (E->type() != QEvent::KeyPress) return false;
        const auto *K = static_cast<QKeyEvent *>(E);
        // F4 is taken alone, but Down only with Alt held, so a plain Down still reaches the box.
        if (K->key() != Qt::Key_F4 && !(K->key() == Qt::Key_Down && (K->modifiers() & Qt::AltModifier)))
            return false;
        FApri();
        // Returning true consumes the key, so the box itself never receives the F4 or Alt+Down.
        return true;
    }

private:
    std::function<void()> FApri;
};

// The TTastoElenco is owned by Box through its parent, which is why the result of new is not kept.
void ApriConF4(QWidget *Box, const QString &Suggerimento, std::function<void()> Apri)
{
    Box->setToolTip(Suggerimento);
    new TTastoElenco(Box, std::move(Apri));
}

// After trimming and upper-casing, a blank box or ITALIA means born in Italy: " italia " and ""
// give false, "Francia" gives true.
bool NazioneEstera(const QString &Nazione)
{
    const QString N = Nazione.trimmed().toUpper();
    return !N.isEmpty() && N != QStringLiteral("ITALIA");
}

}   // namespace

// Default pickers: each static pointer opens the real dialog through ScegliDaElenco, and the
// calculator opens its lists only through these pointers.
QString (*TFrmDlCodiceFiscale::ScegliComune)(QWidget *, const QString &) = ScegliDaElenco<TFrmDlComuni>;
QString (*TFrmDlCodiceFiscale::ScegliNazione)(QWidget *, const QString &) = ScegliDaElenco<TFrmDlNazioni>;

TFrmDlCodiceFiscale::TFrmDlCodiceFiscale(QWidget *Owner, bool AskIfModified)
    : TFrmGenericDialog(Owner), AskIfModified(AskIfModified)
{
    setWindowTitle(QStringLiteral("Calcolo codice fiscale"));
    resize(400, 300);

    // Small factories: every widget is created with Corpo() as its parent.
    auto Testo = [this](TCaseType Caso) {
        auto *E = new TKoEdit(Corpo());
        E->SetCaseType(Caso);
        return E;
    };
    auto Etichetta = [this](const QString &T, QWidget *Campo) {
        auto *L = new TKoLabel(T, Corpo());
        L->setBuddy(Campo);
        return L;
    };
    auto Picker = [this](const QString &Nome) {
        auto *B = new TKoSpeedButton(Corpo());
        B->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        B->setToolTip(Nome);
        B->setAccessibleName(Nome);
        // Tab goes from the place to "Calcola"; from the keyboard the list opens
        // with F4 in its box (a button between them took Space for its own list).
        B->setFocusPolicy(Qt::NoFocus);
        return B;
    };

    edCognome = Testo(ctCapitalized);
    edCognome->setEnabled(false);
    edNome = Testo(ctCapitalized);
    edNome->setEnabled(false);
    // Created in the order of the code itself, which Tab follows: names, sex,
    // date, place; then "Calcola". (The date is a compound the platform does not
    // move as a whole with setTabOrder.)
    edSesso = new TKoRadioGroup(QStringLiteral(" sesso "), Corpo());
    // Item 0 is male and item 1 female; btCalcolaClick maps NVal 0 to 'M' and any other selection
    // to 'F'.
    edSesso->SetItems({QStringLiteral("&maschio"), QStringLiteral("&femmina")});
    edSesso->SetColumns(2);
    edDataNascita = new TKoDate(Corpo());
    edLocNascita = Testo(ctCapitalized);
    btComuni = Picker(QStringLiteral("Comuni"));
    edNazNascita = Testo(ctCapitalized);
    btNazioni = Picker(QStringLiteral("Nazioni"));
    btCalcola = new TKoBitBtn(QStringLiteral("Ca&lcola codice fiscale"), Corpo());
    // Not auto-default, so taking focus does not make it the dialog's default button for Enter.
    btCalcola->setAutoDefault(false);
    edCodFiscNew = Testo(ctUpperCase);
    edCodFiscNew->SetCaratteriVisibili(16);
    // Read-only rather than disabled: the result can be reached by Tab and read.
    edCodFiscNew->setReadOnly(true);

    auto *L = new QGridLayout(Corpo());
    // R counts grid rows and each R++ ends one; column 2 holds the list buttons beside their
    // boxes.
    int R = 0;
    L->addWidget(Etichetta(QStringLiteral("Cognome"), edCognome), R, 0);
    L->addWidget(edCognome, R++, 1, 1, 2);
    L->addWidget(Etichetta(QStringLiteral("Nome"), edNome), R, 0);
    L->addWidget(edNome, R++, 1, 1, 2);
    L->addWidget(Etichetta(QStringLiteral("&nato a"), edLocNascita), R, 0);
    L->addWidget(edLocNascita, R, 1);
    L->addWidget(btComuni, R++, 2);
    L->addWidget(Etichetta(QStringLiteral("&il"), edDataNascita), R, 0);
    L->addWidget(edDataNascita, R++, 1, Qt::AlignLeft);
    L->addWidget(Etichetta(QStringLiteral("na&zione"), edNazNascita), R, 0);
    L->addWidget(edNazNascita, R, 1);
    L->addWidget(btNazioni, R++, 2);
    L->addWidget(edSesso, R++, 1, 1, 2);
    L->addWidget(btCalcola, R++, 1, 1, 2);
    L->addWidget(Etichetta(QStringLiteral("Codice fiscale calc&olato"), edCodFiscNew), R, 0);
    L->addWidget(edCodFiscNew, R++, 1, 1, 2);
    L->setColumnStretch(1, 1);
    L->setRowStretch(R, 1);   // a taller window keeps the fields together

    // F4 in a box does the same as that box's button, since both paths end in btComuniClick or
    // btNazioniClick.
    ApriConF4(edLocNascita, QStringLiteral("F4: elenco dei comuni"), [this] { btComuniClick(); });
    ApriConF4(edNazNascita, QStringLiteral("F4: elenco delle nazioni"), [this] { btNazioniClick(); });

    connect(btComuni, &QToolButton::clicked, this, [this] { btComuniClick(); });
    connect(btNazioni, &QToolButton::clicked, this, [this] { btNazioniClick(); });
    connect(btCalcola, &QPushButton::clicked, this, [this] { btCalcolaClick(); });
}

void TFrmDlCodiceFiscale::btComuniClick()
{
    // The box's current text is passed so the picker can preselect a municipality of that name.
    const QString Nome = ScegliComune(this, edLocNascita->TVal().trimmed());
    if (!Nome.isEmpty()) {
        edLocNascita->SetTVal(Nome);
        // Only a municipality actually chosen marks the data as changed; a cancel leaves both the
        // box and the flag as they were.
        Modified = true;
    }
    // Focus returns to the box whether or not a name was chosen, so Tab continues to Calcola.
    edLocNascita->setFocus();
}

void TFrmDlCodiceFiscale::btNazioniClick()
{
    const QString Nome = ScegliNazione(this, edNazNascita->TVal().trimmed());
    if (!Nome.isEmpty()) edNazNascita->SetTVal(Nome);
    edNazNascita->setFocus();
}

void TFrmDlCodiceFiscale::btCalcolaClick()
{
    // InputOk starts true again here; FinalMsgs is the shown code that sets it false.
    InputOk = true;
    // Shows the message without waiting and focuses F, or the place box when F is null; it returns
    // void, so each check can end with return Errore(...).
    auto Errore = [&](const QString &Msg, QWidget *F) {
        ShowMessageNoWait(Msg);
        ResetFocus(F ? F : edLocNascita);
    };
    if (edCognome->TVal().trimmed().isEmpty())
        return Errore(QStringLiteral("Impostare il cognome dell'anagrafica prima di effettuare il calcolo"),
                      nullptr);
    if (edNome->TVal().trimmed().isEmpty())
        return Errore(QStringLiteral("Impostare il nome dell'anagrafica prima di effettuare il calcolo"),
                      nullptr);
    // The nation decides which table is searched; when it is foreign, the municipality box may be
    // empty and is ignored.
    const bool Estero = NazioneEstera(edNazNascita->TVal());
    if (edLocNascita->TVal().trimmed().isEmpty() && !Estero)
        return Errore(QStringLiteral("E' necessario specificare il comune di nascita"), nullptr);
    // DataNulla is the value of an empty date box.
    if (edDataNascita->DVal() == DataNulla)
        return Errore(QStringLiteral("E' necessario specificare la data di nascita"), edDataNascita);
    // NVal below 0 means no sex has been chosen yet.
    if (edSesso->NVal() < 0) return Errore(QStringLiteral("E' necessario specificare il sesso"), nullptr);
    const QChar Sesso = edSesso->NVal() == 0 ? u'M' : u'F';

    QString Codice;
    if (Estero) {
        const int N = TrovaNazione(edNazNascita->TVal().trimmed());
        // A missing entry (index below 0) and an entry with a blank code both leave Codice empty
        // and give the same error.
        if (N >= 0) Codice = GlobNazioni[N].CodNazione.trimmed();
        if (Codice.isEmpty())
            return Errore(
                QStringLiteral("Nazione di nascita non riconosciuta o sigla codice fiscale assente"),
                edNazNascita);
    } else {
        const int C = TrovaComune(edLocNascita->TVal().trimmed());
        if (C >= 0) Codice = GlobComuni[C].CodCatastale.trimmed();
        if (Codice.isEmpty())
            return Errore(QStringLiteral("Comune di nascita non riconosciuto o sigla codice fiscale assente"),
                          nullptr);
    }
    // The names are passed untrimmed, with the municipality's CodCatastale or, for a birth abroad,
    // the nation's CodNazione.
    edCodFiscNew->SetTVal(
        CalcoloCodFisc(edCognome->TVal(), edNome->TVal(), edDataNascita->DVal(), Codice, Sesso));
    // The result and the entries agree again, so FinalMsgs will not ask.
    Modified = false;
    // The focus goes to the result, so that a screen reader says the code at once.
    edCodFiscNew->setFocus(Qt::OtherFocusReason);
}

// A call with AllFields false marks the entries as changed since the last calculation; a full
// check adds nothing here.
void TFrmDlCodiceFiscale::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) Modified = true;
}

void TFrmDlCodiceFiscale::FinalMsgs()
{
    // Asks only when the owner wanted it and something changed after the last calculation.
    if (!AskIfModified || !Modified) return;
    // "Sì" keeps values the code no longer matches: not what Enter should do.
    if (Msg2(QStringLiteral("Sono stati modificati dei valori relativi al codice fiscale ma questo "
                            "non è stato ricalcolato. Accettare i valori modificati comunque?"),
             QStringLiteral("Sì"), QStringLiteral("No"), 2, 2)
        != 1) {
        // Any answer other than 1 refuses the values: InputOk is cleared and the focus goes back
        // to the place of birth.
        InputOk = false;
        ResetFocus(edLocNascita);
    }
}
