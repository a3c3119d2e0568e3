/*
 * A dialog that adds an office to the user's office file or changes one. The constructor fills the
 * group combo from GlobUffGiud and the sub-group combo with its distinct captions, sorted.
 * ImpostaModifica switches to change mode and must run before exec, as Modifica does.
 * ValidateInput rejects bad fields, FinalMsgs asks for confirmation of an odd-shaped new code, and
 * CommitChanges writes the office and sets CodiceAggiunto. Aggiungi and Modifica run the dialog
 * modally and report the result.
 */
#include "FormDlUfficioUtente.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Src/refdata/UfficiUtente.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {
// The raw group description is kept in this role, because the shown text replaces an empty
// description with <Altro>; CommitChanges reads the role, so it stores the real value.
constexpr int RuoloDesGruppo = Qt::UserRole + 1;
}

TFrmDlUfficioUtente::TFrmDlUfficioUtente(const QString &CodGruppo, const QString &Sottogruppo, QWidget *Owner)
    : TFrmGenericDialog(Owner)
{
    setWindowTitle(QStringLiteral("Aggiungi ufficio"));
    resize(480, 230);
    AlwaysCommit = true;

    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    auto *Spiega = new TKoLabel(
        QStringLiteral("Ufficio che manca dall'elenco: il codice è quello dell'elenco degli uffici "
                       "giudiziari del Ministero della Giustizia. L'ufficio resta nell'elenco anche "
                       "per le note successive."),
        Corpo());
    Spiega->setWordWrap(true);
    V->addWidget(Spiega);
    auto *F = new QFormLayout;
    V->addLayout(F);

    edCodice = new TKoEdit(Corpo());
    edCodice->SetCaseType(ctUpperCase);
    edCodice->setMaxLength(15);
    edNome = new TKoEdit(Corpo());
    edNome->SetCaseType(ctFirstUpper);
    edNome->setMaxLength(80);
    edGruppo = new TKoComboBox(Corpo());
    edSottogruppo = new TKoComboBox(Corpo());
    edSottogruppo->setEditable(true);

    // The groups and sub-groups the tree already has, in its order.
    QStringList Sottogruppi;
    QString Ultimo;
    // A group item is added each time CodGruppo differs from the previous office's, so the combo
    // follows the runs of equal codes in GlobUffGiud's order.
    for (const TUffGiudEle &U : GlobUffGiud) {
        if (U.CodGruppo != Ultimo) {
            Ultimo = U.CodGruppo;
            edGruppo->addItem(U.DesGruppo.isEmpty() ? QStringLiteral("<Altro>") : U.DesGruppo,
                              QVariant::fromValue(U.CodGruppo));
            edGruppo->setItemData(edGruppo->count() - 1, U.DesGruppo, RuoloDesGruppo);
        }
        // Empty sub-group captions are left out, and each caption is listed once.
        if (!U.DesSottogruppo.isEmpty() && !Sottogruppi.contains(U.DesSottogruppo))
            Sottogruppi << U.DesSottogruppo;
    }
    Sottogruppi.sort(Qt::CaseInsensitive);
    edSottogruppo->addItems(Sottogruppi);
    // findData gives -1 for a code that is not listed, and ValidateInput then refuses the dialog
    // until a group is chosen.
    edGruppo->SetNVal(edGruppo->findData(QVariant::fromValue(CodGruppo)));
    // With no sub-group given, the editable combo starts on "Giudici di Pace".
    edSottogruppo->SetTVal(Sottogruppo.isEmpty() ? QStringLiteral("Giudici di Pace") : Sottogruppo);

    auto Riga = [&](const QString &Testo, QWidget *Campo) {
        auto *L = new TKoLabel(Testo, Corpo());
        L->setBuddy(Campo);
        F->addRow(L, Campo);
    };
    Riga(QStringLiteral("C&odice ufficio"), edCodice);
    Riga(QStringLiteral("&Denominazione"), edNome);
    Riga(QStringLiteral("&Gruppo"), edGruppo);
    Riga(QStringLiteral("&Sottogruppo"), edSottogruppo);
}

QString TFrmDlUfficioUtente::Aggiungi(const QString &CodGruppo, const QString &Sottogruppo, QWidget *Owner)
{
    TFrmDlUfficioUtente D(CodGruppo, Sottogruppo, Owner);
    return D.exec() == QDialog::Accepted ? D.CodiceAggiunto : QString();
}

bool TFrmDlUfficioUtente::Modifica(const TUffGiudEle &U, QWidget *Owner)
{
    TFrmDlUfficioUtente D(U.CodGruppo, U.DesSottogruppo, Owner);
    // Change mode is set before exec, so all the checks below see it.
    D.ImpostaModifica(U);
    return D.exec() == QDialog::Accepted;
}

void TFrmDlUfficioUtente::ImpostaModifica(const TUffGiudEle &U)
{
    FModifica = true;
    setWindowTitle(QStringLiteral("Modifica ufficio"));
    // Saved notes refer to the office by its code: the code is not changed here.
    edCodice->SetTVal(U.CodUfficio);
    edCodice->setReadOnly(true);
    edNome->SetTVal(U.DesUfficio);
}

// Trimmed once here, so validation, the confirmation and the commit all work on the same code.
QString TFrmDlUfficioUtente::Codice() const { return edCodice->TVal().trimmed(); }

void TFrmDlUfficioUtente::ValidateInput(bool AllFields, QWidget *)
{
    // Checks run only on the full validation of the dialog.
    if (!AllFields) return;
    const QString C = Codice();
    if (C.isEmpty()) Rifiuta(QStringLiteral("Il codice dell'ufficio è obbligatorio"), edCodice);
    // Only ASCII digits and capital letters pass: "AB12" passes, while "ab-1" fails on each of its
    // characters.
    bool SoloLettereCifre = true;
    for (QChar Ch : C)
        if (!((Ch >= u'0' && Ch <= u'9') || (Ch >= u'A' && Ch <= u'Z'))) SoloLettereCifre = false;
    if (!SoloLettereCifre)
        Rifiuta(QStringLiteral("Il codice dell'ufficio è fatto solo di lettere e cifre"), edCodice);
    // The duplicate check applies only when adding, because in change mode the code found is the
    // office's own.
    if (const int I = TrovaUfficio(C); I >= 0 && !FModifica)
        Rifiuta(QStringLiteral("Il codice ") + C + QStringLiteral(" è già nell'elenco: ")
                    + GlobUffGiud[I].DesUfficio,
                edCodice);
    if (edNome->TVal().trimmed().isEmpty())
        Rifiuta(QStringLiteral("La denominazione dell'ufficio è obbligatoria"), edNome);
    if (edGruppo->NVal() < 0) Rifiuta(QStringLiteral("Scegliere il gruppo dell'ufficio"), edGruppo);
    if (edSottogruppo->currentText().trimmed().isEmpty())
        Rifiuta(QStringLiteral("Il sottogruppo dell'ufficio è obbligatorio"), edSottogruppo);
}

void TFrmDlUfficioUtente::FinalMsgs()
{
    // A wrong code sends the note to another office: a code of the wrong shape is
    // taken only when the user says so.
    const QString C = Codice();
    // In change mode the code is fixed, so its shape is not asked about again.
    if (FModifica || FormaCodiceUfficioValida(C)) return;
    const int R = Msg2(QStringLiteral("Il codice ") + C
                           + QStringLiteral(" non ha la forma dei codici degli uffici giudiziari "
                                            "(10 cifre con la cifra di controllo, oppure 11 cifre).\r\n"
                                            "Un codice sbagliato fa arrivare la nota a un altro ufficio.\r\n"
                                            "Aggiungere comunque l'ufficio?"),
                       QStringLiteral("Sì"), QStringLiteral("No"), 2, 2);
    // Any answer but the first button keeps the dialog open on the code field.
    if (R != 1) {
        ResetFocus(edCodice);
        InputOk = false;
    }
}

void TFrmDlUfficioUtente::CommitChanges()
{
    TUffGiudEle U;
    U.CodUfficio = Codice();
    U.DesUfficio = edNome->TVal().trimmed();
    U.CodGruppo = edGruppo->currentData().toString();
    // The description is read from RuoloDesGruppo, so an <Altro> group is stored with an empty
    // description.
    U.DesGruppo = edGruppo->currentData(RuoloDesGruppo).toString();
    U.DesSottogruppo = edSottogruppo->currentText().trimmed();
    // Either write goes to the user's office file; on an error the message is shown, InputOk is
    // false and CodiceAggiunto stays empty.
    try {
        if (FModifica)
            ModificaUfficioUtente(FileUfficiUtente(), U);
        else
            AggiungiUfficioUtente(FileUfficiUtente(), U);
    } catch (const EKoError &E) {
        ShowMessageNoWait(E.Messaggio());
        InputOk = false;
        return;
    }
    // Set in both modes; Aggiungi returns it only when the dialog was accepted.
    CodiceAggiunto = U.CodUfficio;
}
