/*
 * Builds the About box on the generic dialog: a bold, underlined version line, the ContattiNerva
 * block as centred text the mouse can select, and a centred Licenza button that opens the licence
 * PDF in the default browser. The bottom bar is rebuilt so that only the cancel button shows,
 * captioned Ok, and it closes the box.
 */
#include "FormDlAbout.h"

#include "Src/refdata/AppLibAvvio.h"
#include "FormAvvio.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Only what is true: the project has no street address, e-mail or web site yet.
QString ContattiNerva()
{
    // The %1 takes VersioneNerva; the line breaks in the text become separate centred lines in the
    // label.
    return QStringLiteral("Nerva nir %1 è software libero, distribuito con licenza\n"
                          "GNU GPL versione 3 o successiva, senza alcuna garanzia.\n"
                          "\n"
                          "Dati di riferimento:\n"
                          "comuni e stati esteri da codice-fiscale-js (CC BY-SA 4.0);\n"
                          "uffici giudiziari e oggetti dal Ministero della Giustizia;\n"
                          "contributo unificato: art. 13 DPR 115/2002.\n"
                          "\n"
                          "Segnalazione dei problemi: nessun indirizzo per ora.")
        .arg(VersioneNerva);
}

TFrmDlAbout::TFrmDlAbout(QWidget *Owner) : TFrmGenericDialog(Owner)
{
    setWindowTitle(QStringLiteral("Informazioni su Nerva nir"));
    resize(423, 284);
    QPalette P = palette();
    P.setColor(QPalette::Window, QColor(255, 251, 240));   // cream
    setPalette(P);
    setAutoFillBackground(true);

    auto *L = new QVBoxLayout(Corpo());
    // The caption ends with a space because the constructor later appends VersioneNerva to it
    // directly.
    lbVersione = new TKoLabel(QStringLiteral("Nerva nir - Versione "), Corpo());
    QFont F = lbVersione->font();
    F.setBold(true);
    F.setUnderline(true);
    lbVersione->setFont(F);
    lbVersione->setAlignment(Qt::AlignHCenter);
    lbContatti = new TKoLabel(Corpo());
    lbContatti->setAlignment(Qt::AlignHCenter);
    lbContatti->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btLicenza = new TKoBitBtn(QStringLiteral("&Licenza"), Corpo());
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
    // Confirm is hidden, and its default flag is cleared as well, so that Enter goes to Ok.
    btConferma->setDefault(false);
    btAnnulla->setText(QStringLiteral("&Ok"));
    btAnnulla->setIcon(QIcon());
    btAnnulla->setDefault(true);
    QHBoxLayout *Barra = BarraBottoni();
    // Each layout item is taken out and deleted, but the buttons it held are not, so they can be
    // added back in a new order.
    while (QLayoutItem *I = Barra->takeAt(0))
        delete I;
    Barra->addStretch(1);
    Barra->addWidget(btAnnulla);
    Barra->addStretch(1);
    // Confirm and help are added back after the last stretch so they stay in the bar, right of the
    // centred Ok; confirm stays hidden.
    Barra->addWidget(btConferma);
    Barra->addWidget(btHelp);

    lbVersione->setText(lbVersione->text() + VersioneNerva);
    lbContatti->setText(ContattiNerva());
    connect(btLicenza, &QPushButton::clicked, this, [this] { btLicenzaClick(); });
}

// The path is ExePath joined to licenza.pdf with no separator, so ExePath must already end with
// one.
void TFrmDlAbout::btLicenzaClick() { LanciaDefaultBrowser(ExePath + QStringLiteral("licenza.pdf")); }
