/*
 * Lists every saved party as a checkable row "Ruolo: Descrizione", all of them ticked, with the
 * first row current and holding the focus. Nuova nota accepts the dialog and Annulla rejects it.
 * Afterwards the caller reads Tenute, which matches the rows by index to the copy of the parties
 * kept in FParti.
 */
#include "FormDlPartiNuovaNota.h"

#include "Ctrls/KoBitBtn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TFrmDlPartiNuovaNota::TFrmDlPartiNuovaNota(const QString &Nome, const TPartiSalvate &Parti, QWidget *Owner)
    : QDialog(Owner), FParti(Parti)
{
    setWindowTitle(QStringLiteral("Nuova nota da \"%1\"").arg(Nome));
    lbParti = new QLabel(QStringLiteral("&Parti da riportare nella nuova nota"), this);
    lsParti = new QListWidget(this);
    lsParti->setAccessibleName(QStringLiteral("Parti da riportare nella nuova nota"));
    lsParti->setAccessibleDescription(
        QStringLiteral("Barra spaziatrice: tiene o toglie la parte; Invio: nuova nota; Esc: annulla"));
    lbParti->setBuddy(lsParti);
    // Row i is built from FParti[i]; Tenute relies on this order to map a ticked row back to its
    // party.
    for (const TParteSalvata &P : FParti) {
        auto *Voce = new QListWidgetItem(P.Ruolo + QStringLiteral(": ") + P.Descrizione, lsParti);
        Voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        Voce->setCheckState(Qt::Checked);
    }
    // With no parties the list is empty, no row is current, and Tenute returns an empty list.
    if (lsParti->count() > 0) lsParti->setCurrentRow(0);
    auto *lbAiuto = new QLabel(
        QStringLiteral("Date, contributo, dati della causa ed elenchi dell'esecuzione ripartono vuoti; "
                       "la nota salvata non viene modificata."),
        this);
    lbAiuto->setWordWrap(true);

    btConferma = new TKoBitBtn(QStringLiteral("&Nuova nota"), this);
    btAnnulla = new TKoBitBtn(QStringLiteral("&Annulla"), this);
    btConferma->setDefault(true);
    // Without auto-default, Enter still goes to Nuova nota even while Annulla has the focus; Space
    // presses Annulla.
    btAnnulla->setAutoDefault(false);
    connect(btConferma, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    auto *L = new QVBoxLayout(this);
    L->addWidget(lbParti);
    L->addWidget(lsParti, 1);
    L->addWidget(lbAiuto);
    auto *Bottoni = new QHBoxLayout;
    Bottoni->addStretch(1);
    Bottoni->addWidget(btConferma);
    Bottoni->addWidget(btAnnulla);
    L->addLayout(Bottoni);
    setTabOrder(lsParti, btConferma);
    setTabOrder(btConferma, btAnnulla);
    // wide enough for a company's name with its codice fiscale
    resize(qMax(sizeHint().width(), fontMetrics().averageCharWidth() * 70), sizeHint().height());
    lsParti->setFocus();
}

TPartiSalvate TFrmDlPartiNuovaNota::Tenute() const
{
    TPartiSalvate R;
    // The loop is bounded by both counts, so a row without a matching party is never read.
    for (int i = 0; i < lsParti->count() && i < FParti.size(); ++i)
        if (lsParti->item(i)->checkState() == Qt::Checked) R.append(FParti[i]);
    return R;
}
