/*
 * Builds a list widget on top of a TElencoLista: a grid whose column 0 is a narrow blank column,
 * with entry i on grid row i + 1, plus three buttons. Every change goes through the TElencoLista,
 * and then RefreshGriglia refills the grid from Conta and Celle, picks a row and sets which
 * buttons are enabled. ListaCambiata is emitted only after a confirmed edit or a deletion. Enter,
 * a double click and the Delete key call the same handlers as the buttons, so they pass the same
 * checks.
 */
#include "ListaWizard.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoStringGrid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
// The narrow fixed column before the data.
constexpr int LarghezzaColonnaFissa = 12;
}   // namespace

TListaWizard::TListaWizard(TElencoLista *Elenco, QWidget *Parent) : QWidget(Parent), FElenco(Elenco)
{
    grLista = new TKoStringGrid(this);
    btNuovo = new TKoBitBtn(QStringLiteral("&Nuovo"), this);
    btNuovo->BtQGLButtonType = ::btNuovo;
    btVaria = new TKoBitBtn(QStringLiteral("&Varia"), this);
    btVaria->BtQGLButtonType = ::btVaria;
    btElimina = new TKoBitBtn(QStringLiteral("&Elimina"), this);
    btElimina->BtQGLButtonType = ::btElimina;
    // Enter in the grid chooses a row: the buttons never take it as default.
    for (TKoBitBtn *B : {btNuovo, btVaria, btElimina})
        B->setAutoDefault(false);

    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(grLista, 1);
    auto *Bottoni = new QHBoxLayout;
    Bottoni->addWidget(btNuovo);
    Bottoni->addWidget(btVaria);
    Bottoni->addWidget(btElimina);
    Bottoni->addStretch(1);
    L->addLayout(Bottoni);

    const QList<TColonnaLista> Colonne = FElenco->Colonne();
    // One grid column more than the list has, for the fixed column 0. For example, a list with 3
    // columns gets 4 grid columns, with its data in columns 1 to 3.
    grLista->SetColCount(int(Colonne.size()) + 1);
    grLista->SetColWidth(0, LarghezzaColonnaFissa);
    grLista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grLista->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grLista->setShowGrid(true);
    for (int c = 0; c < Colonne.size(); ++c) {
        grLista->SetColTitle(c + 1, Colonne[c].Titolo);
        grLista->SetColAlign(c + 1, Colonne[c].Allineamento);
        grLista->SetColWidth(c + 1, Colonne[c].Larghezza);
    }
    // The filter sees the grid's key presses before the grid does, so the Delete key can be taken
    // over in eventFilter.
    grLista->installEventFilter(this);

    connect(btNuovo, &QPushButton::clicked, this, [this] { EditingClick(true); });
    connect(btVaria, &QPushButton::clicked, this, [this] { EditingClick(false); });
    connect(btElimina, &QPushButton::clicked, this, [this] { btEliminaClick(); });
    // RowSelection acts only while "&Varia" is enabled, which RefreshGriglia allows only with
    // entries, so the blank row of an empty list never opens the editor.
    connect(grLista, &TKoStringGrid::RowSelection, this, [this] {
        if (btVaria->isEnabled()) EditingClick(false);
    });
    // The first fill selects entry 0, or the blank row when the list is empty.
    RefreshGriglia(0);
}

int TListaWizard::Conta() const { return FElenco->Conta(); }

int TListaWizard::Selezionato() const
{
    if (Conta() == 0) return -1;
    // Grid row 1 holds entry 0. The clamp keeps out-of-range rows valid: row 0 gives 0, and row 5
    // with 3 entries gives 2.
    return qBound(0, grLista->Row() - 1, Conta() - 1);
}

void TListaWizard::RefreshGriglia(int Indice)
{
    const int N = Conta();
    const int Colonne = grLista->ColCount() - 1;
    if (N == 0) {
        // The header row plus one blank row.
        grLista->SetRowCount(2);
        for (int c = 1; c <= Colonne; ++c)
            grLista->SetCells(c, 1, QString());
        // The blank row is no entry: a screen reader says so rather than "blank".
        grLista->SetTestoLetto(1, 1, QStringLiteral("nessun elemento"));
    } else {
        // Celle.value answers an empty string past the end, so an entry with fewer cells than
        // columns leaves the other cells blank.
        grLista->SetRowCount(N + 1);
        for (int i = 0; i < N; ++i) {
            const QStringList Celle = FElenco->Celle(i);
            for (int c = 1; c <= Colonne; ++c)
                grLista->SetCells(c, i + 1, Celle.value(c - 1));
        }
    }
    // The fixed column carries no numbers.
    for (int r = 1; r < grLista->RowCount(); ++r)
        grLista->SetCells(0, r, QString());
    // The list itself says it is empty: the focus lands on the list, not on its
    // blank row.
    grLista->setAccessibleDescription(N == 0 ? QStringLiteral("nessun elemento") : QString());
    // For example, Indice 7 with N = 3 selects entry 2 on grid row 3. With N = 0 it selects row 1,
    // the blank row.
    grLista->SetRow(qBound(0, Indice, qMax(0, N - 1)) + 1);
    grLista->AdattaColonne();
    btVaria->setEnabled(N > 0);
    // EliminaAmmesso can ask for more than one entry. With MinimoPerEliminare 2, a single entry
    // keeps "&Elimina" disabled.
    btElimina->setEnabled(N > 0 && FElenco->EliminaAmmesso(N));
}

void TListaWizard::EditingClick(bool Nuovo)
{
    if (Nuovo ? FElenco->NuovoAmmesso() : Conta() > 0) {
        // Modifica gets -1 for a new entry and answers the stored position, or a negative value
        // when the editor is cancelled.
        const int Posizione = FElenco->Modifica(Nuovo ? -1 : Selezionato(), window());
        // A cancelled editor neither refreshes the grid nor emits anything.
        if (Posizione >= 0) {
            RefreshGriglia(Posizione);
            emit ListaCambiata();
        }
    }
    grLista->setFocus(Qt::OtherFocusReason);
}

void TListaWizard::btEliminaClick()
{
    const int Indice = Selezionato();
    // The entry is removed only when Msg2 answers 1; any other answer leaves the list untouched.
    if (Indice >= 0 && Msg2(DomandaElimina, QStringLiteral("Sì"), QStringLiteral("No"), 2, 2) == 1) {
        FElenco->Elimina(Indice);
        // For example, deleting entry 4 of 5 leaves 4 entries and selects entry 3. Deleting the
        // only entry passes -1, which RefreshGriglia clamps to the blank row.
        RefreshGriglia(qMin(Indice, Conta() - 1));
        emit ListaCambiata();
    }
    grLista->setFocus(Qt::OtherFocusReason);
}

bool TListaWizard::eventFilter(QObject *O, QEvent *E)
{
    if (O == grLista && E->type() == QEvent::KeyPress && EliminaConTasto) {
        const auto *K = static_cast<QKeyEvent *>(E);
        // Only a plain Delete counts; Delete with any modifier reaches the grid as usual.
        if (K->key() == Qt::Key_Delete && K->modifiers() == Qt::NoModifier) {
            if (btElimina->isEnabled()) btEliminaClick();
            // The key is consumed even when "&Elimina" is disabled, so the grid never handles a
            // plain Delete itself.
            return true;
        }
    }
    return QWidget::eventFilter(O, E);
}
