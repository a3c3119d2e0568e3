#include "FormDlGenericNIR.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Src/model/FormDlGenericNIRDati.h"

#include <QHBoxLayout>

TFrmDlGenericNIR::TFrmDlGenericNIR(QWidget *Owner) : TFrmGenericDialog(Owner)
{
    setWindowTitle(QStringLiteral("Nota di iscrizione a ruolo"));
    resize(LarghezzaPagina, AltezzaPagina);
    setMinimumSize(LarghezzaPagina, AltezzaPagina);

    btAnnulla->setText(QStringLiteral("E&sci"));
    btConferma->setText(QStringLiteral("&Avanti"));
    btConferma->setDefault(true);
    btIndietro = new TKoBitBtn(QStringLiteral("&Indietro"), this);
    btIndietro->setAutoDefault(false);

    // Left to right: Esci, Indietro, Avanti; the hidden help button stays last.
    QHBoxLayout *Barra = BarraBottoni();
    while (QLayoutItem *I = Barra->takeAt(0))
        delete I;
    Barra->addStretch(1);
    Barra->addWidget(btAnnulla);
    Barra->addWidget(btIndietro);
    Barra->addWidget(btConferma);
    Barra->addWidget(btHelp);

    AlwaysCommit = true;
    AskOnExit = true;
    connect(btIndietro, &QPushButton::clicked, this, [this] { btIndietroClick(); });
}

void TFrmDlGenericNIR::CompilaRecord(TRecordNota &) const { }

void TFrmDlGenericNIR::btIndietroClick()
{
    // Going back neither validates nor commits: what was typed stays in the page.
    done(mrRetry);
}

void TFrmDlGenericNIR::done(int R)
{
    if (R == mrRetry && !ModificaDaLista) {
        QDialog::done(mrRetry);
        return;
    }
    TFrmGenericDialog::done(R);
}

bool TFrmDlGenericNIR::ChiusuraForm()
{
    if (ModificaDaLista || Confirmed) return TFrmGenericDialog::ChiusuraForm();
    if (!AskOnExit || gNIRFirstPage) return true;
    // "Sì" throws away what was typed: Enter keeps it.
    return Msg2(QStringLiteral("Per salvare i dati fino ad ora inseriti è necessario "
                               "proseguire fino alla stampa.\r\nUscire dalla nota di "
                               "iscrizione a ruolo?"),
                QStringLiteral("Sì"), QStringLiteral("No"), 2, 2)
        == 1;
}

void TFrmDlGenericNIR::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    // After the page's own controls: Avanti, Indietro, Esci.
    if (!Prima) return;
    QWidget::setTabOrder(btConferma, btIndietro);
    QWidget::setTabOrder(btIndietro, btAnnulla);
}

void TFrmDlGenericNIR::CresciPerIlContenuto()
{
    layout()->activate();
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    resize(minimumSize());
}

void TFrmDlGenericNIR::showEvent(QShowEvent *E)
{
    // A page shown again starts undecided.
    setResult(0);
    // The first page hides "Indietro" itself; a dialog of a list never offers it.
    if (ModificaDaLista) btIndietro->hide();
    TFrmGenericDialog::showEvent(E);
}

bool TFrmDlGenericNIR::RifiutaPrimo(const TRifiuti &Rifiuti)
{
    if (Rifiuti.isEmpty()) return false;
    const TRifiuto &R = Rifiuti.first();
    Rifiuta(R.Messaggio, findChild<QWidget *>(R.Campo));
    return true;
}
