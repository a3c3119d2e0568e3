/*
 * Lets the user pick the subject of the case from the loaded register's subject list and shows its
 * rite and matter. The box is read-only and holds "code - description". Only the picker, opened
 * from the button, Space or F4, changes it. CaricaOggetti loads the list from oggetti.txt beside
 * the executable and records the register in FSistema. FormActivate reloads the list and clears
 * the subject when the register has changed. ImpostaRecord writes a TRecordOggetto into the box
 * and labels, and Record parses the box back. ValidateInput and CommitChanges pass that record to
 * TPassoOggetto.
 */
#include "FormDlNIROggetto.h"

#include "FormDLXMLOggMin.h"
#include "Src/model/passi/PassoCausa.h"
#include "Ctrls/KoAccessibile.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoSpeedButton.h"
#include "Src/pages/RicercaAlbero.h"
#include "Src/model/RegoleCausa.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QGridLayout>
#include <QStyle>

namespace {
// Record splits at the first occurrence, so a description may contain it too: "X - A - B" gives
// code "X" and description "A - B".
const QString SeparatoreCodice = QStringLiteral(" - ");
const QString SuggerimentoOggetto = QStringLiteral("Barra spaziatrice o F4: elenco degli oggetti");
}   // namespace

// ---------------------------------------------------------------- controls

TFrmDlNIROggetto::TFrmDlNIROggetto(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Attribuzione Ruolo - Materia - Oggetto"));

    lbOggetto = new TKoLabel(QStringLiteral("&Oggetto della pratica"), Corpo());
    edOggMN = new TKoEdit(Corpo());
    edOggMN->setObjectName(QStringLiteral("edOggMN"));
    // Read-only, so the only way to change the subject is the picker.
    edOggMN->setReadOnly(true);
    edOggMN->setToolTip(SuggerimentoOggetto);
    lbOggetto->setBuddy(edOggMN);
    btOggMin = new TKoSpeedButton(Corpo());
    btOggMin->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btOggMin->setToolTip(QStringLiteral("Oggetti"));
    btOggMin->setAccessibleName(QStringLiteral("Oggetti"));
    btOggMin->setFocusPolicy(Qt::StrongFocus);
    lbRuolo = new TKoLabel(QStringLiteral("Ruolo"), Corpo());
    lbRuoloDes = new TKoLabel(Corpo());
    lbMateria = new TKoLabel(QStringLiteral("Materia"), Corpo());
    lbMateriaDes = new TKoLabel(Corpo());
    for (TKoLabel *L : {lbRuoloDes, lbMateriaDes}) {
        L->setWordWrap(true);
        L->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    KoNominaValore(lbRuoloDes, lbRuolo->text(), QString());
    KoNominaValore(lbMateriaDes, lbMateria->text(), QString());

    auto *G = new QGridLayout(Corpo());
    G->addWidget(lbOggetto, 0, 0, 1, 3);
    G->addWidget(edOggMN, 1, 0, 1, 2);
    G->addWidget(btOggMin, 1, 2);
    G->addWidget(lbRuolo, 2, 0, Qt::AlignTop);
    G->addWidget(lbRuoloDes, 2, 1, 1, 2, Qt::AlignTop);
    G->addWidget(lbMateria, 3, 0, Qt::AlignTop);
    G->addWidget(lbMateriaDes, 3, 1, 1, 2, Qt::AlignTop);
    G->setColumnStretch(1, 1);
    G->setRowStretch(4, 1);
    setTabOrder(edOggMN, btOggMin);

    // Space or F4 in the box opens the same picker as the button, as the tooltip says.
    ApriElencoDaTastiera(edOggMN, [this] { btOggMinClick(); });
    connect(btOggMin, &QToolButton::clicked, this, [this] { btOggMinClick(); });

    // ---- FormCreate
    CaricaOggetti();
    ImpostaRecord(RecordOggettoDaModello());
}

void TFrmDlNIROggetto::CaricaOggetti()
{
    // A load failure is shown without blocking and the page carries on. FSistema is still set
    // below, so the same register is not reloaded on the next activation.
    try {
        RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    } catch (const EKoError &E) {
        ShowMessageNoWait(E.Messaggio());
    }
    FSistema = gNIRSistema;
    FCodiceAttivazione.clear();
}

// ---------------------------------------------------------------- rules

void TFrmDlNIROggetto::FormActivate()
{
    TFrmDlGenericNIR::FormActivate();
    if (gNIRSistema != FSistema) {
        // Another register: its own subjects, and the subject chosen for the other
        // one no longer applies.
        gNIRCodOggetto.clear();
        CaricaOggetti();
        // An empty record clears the box, the rite and the matter.
        ImpostaRecord(TRecordOggetto{});
    }
    // The subject code at each activation is kept and passed to ScegliOggetto when a new subject
    // is picked.
    FCodiceAttivazione = gNIRCodOggetto;
}

void TFrmDlNIROggetto::btOggMinClick()
{
    const int I = TFrmDLXMLOggMin::Scegli(gNIRCodOggetto, this);
    // A negative index leaves the page unchanged.
    if (I < 0) return;
    ScegliOggetto(I, FCodiceAttivazione);
    ImpostaRecord(RecordOggettoDaVoce(I));
}

void TFrmDlNIROggetto::ValidateInput(bool AllFields, QWidget *)
{
    // Only the full check on Avanti validates. Leaving the box checks nothing.
    if (!AllFields) return;
    TPassoOggetto Passo;
    Passo.Record = Record();
    RifiutaPrimo(Passo.Valida());
}

void TFrmDlNIROggetto::CommitChanges()
{
    TPassoOggetto Passo;
    Passo.Record = Record();
    TRecordNota Pagine;
    Passo.Conferma(Pagine);
}

// ---------------------------------------------------------------- record

void TFrmDlNIROggetto::ImpostaRecord(const TRecordOggetto &R)
{
    // A subject the register's list does not hold is shown by its code alone: the
    // user sees what the note says, and confirming explains why it is refused.
    QString Testo = R.CodOggetto;
    // Code "X" with description "Y" shows "X - Y". A record without a code shows an empty box even
    // if it has a description.
    if (!R.CodOggetto.isEmpty() && !R.DesOggetto.isEmpty()) Testo += SeparatoreCodice + R.DesOggetto;
    edOggMN->SetTVal(Testo);
    // A long subject does not fit the box: the hint shows it whole.
    edOggMN->setToolTip(Testo.isEmpty() ? SuggerimentoOggetto
                                        : Testo + QLatin1Char('\n') + SuggerimentoOggetto);
    FCodRuolo = R.CodRuolo;
    KoNominaValore(lbRuoloDes, lbRuolo->text(), R.CodOggetto.isEmpty() ? QString() : R.DesRuolo);
    // The matter is looked up by the combined rite-and-subject code. When no entry matches, or
    // there is no subject, the matter label is empty.
    const int I = R.CodOggetto.isEmpty() ? -1 : TrovaOggMin(GetCodOggMT(R.CodRuolo, R.CodOggetto));
    KoNominaValore(lbMateriaDes, lbMateria->text(), I < 0 ? QString() : GlobOggMin[I].DesMateria);
}

TRecordOggetto TFrmDlNIROggetto::Record() const
{
    TRecordOggetto R;
    const QString Testo = edOggMN->TVal();
    const qsizetype P = Testo.indexOf(SeparatoreCodice);
    // With no separator, the whole trimmed text is the code: "  X  " gives code "X" and no
    // description.
    R.CodOggetto = P < 0 ? Testo.trimmed() : Testo.left(P);
    R.DesOggetto = P < 0 ? QString() : Testo.mid(P + SeparatoreCodice.size());
    // The rite is kept only along with a subject code, so an emptied box also drops the rite.
    R.CodRuolo = R.CodOggetto.isEmpty() ? QString() : FCodRuolo;
    // The rite description is read back from its label, which ImpostaRecord filled.
    R.DesRuolo = lbRuoloDes->text();
    return R;
}

void TFrmDlNIROggetto::CompilaRecord(TRecordNota &Nota) const { Nota.Oggetto = Record(); }
