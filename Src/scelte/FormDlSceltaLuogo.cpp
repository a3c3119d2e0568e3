/*
 * Shared body of the place pickers: a grid listing a table, with a search box and a search button
 * beneath it. The derived constructor calls Apri, which caches every name in upper case and fills
 * the grid. Each search rebuilds Indici, the table indices shown, from that cache, and the grid
 * reads its cells through Colonna via Indici. On confirmation, ValidateInput refuses an empty list
 * or a grid with no current row, and CommitChanges puts the chosen entry's name in Scelto.
 */
#include "FormDlSceltaLuogo.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoGrigliaElenco.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"

#include <QGridLayout>
#include <QKeyEvent>

TFrmDlSceltaLuogo::TFrmDlSceltaLuogo(QWidget *Owner, const QString &Titolo, const QStringList &Colonne,
                                     const QString &MsgNessunaScelta)
    : TFrmGenericDialog(Owner), FMsgNessunaScelta(MsgNessunaScelta)
{
    setWindowTitle(Titolo);
    resize(420, 460);
    AlwaysCommit = true;

    grElenco = new TKoGrigliaElenco(Corpo());
    grElenco->SetTitoli(Colonne);
    grElenco->setAccessibleName(Titolo);
    lbCerca = new TKoLabel(QStringLiteral("C&erca"), Corpo());
    edCerca = new TKoEdit(Corpo());
    lbCerca->setBuddy(edCerca);
    btCerca = new TKoBitBtn(QStringLiteral("Ce&rca"), Corpo());
    btCerca->setAutoDefault(false);

    auto *L = new QGridLayout(Corpo());
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(grElenco, 0, 0, 1, 3);
    L->addWidget(lbCerca, 1, 0);
    L->addWidget(edCerca, 1, 1);
    L->addWidget(btCerca, 1, 2);
    L->setColumnStretch(1, 1);
    // Tab goes from the search box to the button and then the grid, although the grid comes first
    // in the layout.
    QWidget::setTabOrder(edCerca, btCerca);
    QWidget::setTabOrder(btCerca, grElenco);

    edCerca->installEventFilter(this);
    // The list narrows as the user types; Enter and the button run the same search.
    connect(edCerca, &QLineEdit::textEdited, this, [this] { btCercaClick(); });
    connect(btCerca, &QPushButton::clicked, this, [this] { btCercaClick(); });
    connect(grElenco, &TKoGrigliaElenco::RowSelection, this, [this] { BtDefaultClick(btConferma, true); });
}

void TFrmDlSceltaLuogo::Apri(const QString &TestoIniziale)
{
    // Clearing first means a second call rebuilds the cache instead of appending to it.
    FNomiMaiuscoli.clear();
    FNomiMaiuscoli.reserve(NumVoci());
    for (int i = 0; i < NumVoci(); ++i)
        FNomiMaiuscoli << Nome(i).toUpper();
    // No filter on opening: the whole table is listed, and the entry named TestoIniziale, compared
    // in upper case, is made current.
    RefreshGriglia(QString(), TestoIniziale.trimmed().toUpper());
    edCerca->setFocus();
}

void TFrmDlSceltaLuogo::RefreshGriglia(const QString &Filtro, const QString &Preseleziona)
{
    Clessidra(true);
    int Preselezionata = -1;
    Indici.clear();
    for (int i = 0; i < FNomiMaiuscoli.size(); ++i) {
        if (!Filtro.isEmpty()) {
            if (Trovata(i, Filtro)) Indici << i;
        } else {
            Indici << i;
            // The match is on the whole name, and a later entry with the same name overwrites an
            // earlier one.
            if (!Preseleziona.isEmpty() && FNomiMaiuscoli[i] == Preseleziona) Preselezionata = i;
        }
    }
    grElenco->SetContenuto(int(Indici.size()),
                           [this](int Riga, int Col) { return Colonna(Indici[Riga], Col).toUpper(); });
    // Row 0 is current unless a preselection follows.
    grElenco->SetRigaCorrente(0);
    if (Preselezionata >= 0) {
        // Without a filter the row of an entry is its index.
        if (Preselezionata > 10) grElenco->SetRigaInAlto(Preselezionata - 5);
        grElenco->SetRigaCorrente(Preselezionata);
    }
    Clessidra(false);
}

bool TFrmDlSceltaLuogo::Trovata(int Voce, const QString &Filtro) const
{
    return FNomiMaiuscoli[Voce].contains(Filtro);
}

void TFrmDlSceltaLuogo::btCercaClick() { RefreshGriglia(edCerca->text().trimmed().toUpper(), QString()); }

bool TFrmDlSceltaLuogo::eventFilter(QObject *O, QEvent *E)
{
    // Enter runs the search instead of reaching the dialog's default button, and Down moves into
    // the grid.
    if (O == edCerca && E->type() == QEvent::KeyPress) {
        const int K = static_cast<QKeyEvent *>(E)->key();
        if (K == Qt::Key_Return || K == Qt::Key_Enter) {
            btCercaClick();
            return true;
        }
        if (K == Qt::Key_Down) {
            grElenco->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TFrmGenericDialog::eventFilter(O, E);
}

void TFrmDlSceltaLuogo::ValidateInput(bool AllFields, QWidget *)
{
    // Only the full check refuses: an empty list or no current row shows FMsgNessunaScelta and
    // points to the grid.
    if (AllFields && (Indici.isEmpty() || grElenco->RigaCorrente() < 0)) Rifiuta(FMsgNessunaScelta, grElenco);
}

// The grid row maps through Indici to the table: with entries 12 and 40 listed, row 1 gives
// Nome(40).
void TFrmDlSceltaLuogo::CommitChanges() { Scelto = Nome(Indici[grElenco->RigaCorrente()]); }
