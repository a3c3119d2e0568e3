#include "FormDlAbout.h"

#include "AppLibAvvio.h"
#include "FormAvvio.h"
#include "KoBitBtn.h"
#include "KoInterazione.h"
#include "KoLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

const QString ContattiNerva = QStringLiteral(
    "Nerva Software S.r.l.\n"
    "Via dei Mille, 12 - 40121 Bologna (BO)\n"
    "Sito web: www.nervanir.it\n"
    "Assistenza: assistenza@nervanir.it\n"
    "Informazioni commerciali: info@nervanir.it");

TFrmDlAbout::TFrmDlAbout(QWidget *Owner) : TFrmGenericDialog(Owner)
{
    setWindowTitle(QStringLiteral("Informazioni su Nerva nir"));
    resize(423, 284);
    QPalette P = palette();
    P.setColor(QPalette::Window, QColor(255, 251, 240));   // cream
    setPalette(P);
    setAutoFillBackground(true);

    auto *L = new QVBoxLayout(Corpo());
    lbVersione = new TKoLabel(QStringLiteral("Nerva nir - Versione "), Corpo());
    QFont F = lbVersione->font();
    F.setBold(true);
    F.setUnderline(true);
    lbVersione->setFont(F);
    lbVersione->setAlignment(Qt::AlignHCenter);
    lbContatti = new TKoLabel(Corpo());
    lbContatti->setAlignment(Qt::AlignHCenter);
    lbContatti->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btLicenza = new TKoBitBtn(QStringLiteral("Licenza"), Corpo());
    auto *RigaLicenza = new QHBoxLayout;
    RigaLicenza->addStretch(1);
    RigaLicenza->addWidget(btLicenza);
    RigaLicenza->addStretch(1);
    L->addSpacing(8);
    L->addWidget(lbVersione);
    L->addSpacing(12);
    L->addWidget(lbContatti);
    L->addStretch(1);
    L->addLayout(RigaLicenza);

    // Only the cancel button, captioned "&Ok", centred at the bottom.
    btConferma->hide();
    btConferma->setDefault(false);
    btAnnulla->setText(QStringLiteral("&Ok"));
    btAnnulla->setIcon(QIcon());
    btAnnulla->setDefault(true);
    QHBoxLayout *Barra = BarraBottoni();
    while (QLayoutItem *I = Barra->takeAt(0)) delete I;
    Barra->addStretch(1);
    Barra->addWidget(btAnnulla);
    Barra->addStretch(1);
    Barra->addWidget(btConferma);
    Barra->addWidget(btHelp);

    lbVersione->setText(lbVersione->text() + VersioneNerva);
    lbContatti->setText(ContattiNerva);
    connect(btLicenza, &QPushButton::clicked, this, [this] { btLicenzaClick(); });
}

void TFrmDlAbout::btLicenzaClick() { LanciaDefaultBrowser(ExePath + QStringLiteral("licenza.pdf")); }
