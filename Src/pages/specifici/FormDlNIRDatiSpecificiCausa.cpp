#include "FormDlNIRDatiSpecificiCausa.h"

#include "PannelloCartelle615.h"
#include "PannelloPeriodici.h"
#include "PannelloVerbali.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/RegoleSpecifici.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Src/pages/RicercaAlbero.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/refdata/CodiceFiscale.h"

#include <QGridLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QColor ColoreObbligatorio(128, 0, 0);
constexpr int LunghezzaProvincia = 2;
constexpr int LunghezzaCodFisc = 16;

struct TTitoloTipo {
    TTipoDatiAggiuntivi Tipo;
    const char *Titolo;
};
const TTitoloTipo Titoli[] = {
    {daCausaRiferimento, "DATI SPECIFICI DELLA CAUSA DI RIFERIMENTO (AC)"},
    {daSfratto, "DATI SPECIFICI DELLA CAUSA (CS)"},
    {daCauseFamiglia, "DATI SPECIFICI DELLA CAUSA (SD/SE/DG/DC)"},
    {daDecretoIngiuntivo, "DATI SPECIFICI DELLA CAUSA (DI)"},
    {daRegistroStampa, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daAdozMaggiorenni, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daSuccessione, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daTuteleCuratele, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daDecretoIngiuntivoLavoro, "DATI SPECIFICI DELLA CAUSA (DI)"},
    {daPresuntoDefunto, "DATI SPECIFICI DELLA CAUSA - DATI DEL PRESUNTO DEFUNTO"},
    {daAmmSost, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daSigilli, "DATI SPECIFICI APPOSIZIONE SIGILLI"},
    {daOSA, "VERBALI"},
    {daRisarcimentoDanno, "DATI SPECIFICI RISARCIMENTO DANNO"},
    {daExArt615, "DATI SPECIFICI EX ART. 615 c.p.c."},
};
constexpr int NumeroTipi = int(std::size(Titoli));

// Lays out the labelled fields of a panel, in the order they are added (which is
// also their Tab order), in one or two columns of label-field pairs.
class TDisposizione {
public:
    TDisposizione(QWidget *Pannello, int Colonne) : P(Pannello), FColonne(Colonne)
    {
        G = new QGridLayout(P);
        G->setContentsMargins(8, 4, 8, 4);
        G->setHorizontalSpacing(8);
        G->setVerticalSpacing(5);
        for (int c = 0; c < Colonne; ++c) {
            G->setColumnStretch(2 * c + 1, 1);
            G->setColumnMinimumWidth(2 * c + 1, 150);
        }
    }
    ~TDisposizione() { G->setRowStretch(G->rowCount(), 1); }

    TKoLabel *Campo(const QString &Testo, QWidget *W, QWidget *Buddy = nullptr, bool Obbligatorio = false)
    {
        auto *L = new TKoLabel(Testo, P);
        L->setBuddy(Buddy ? Buddy : W);
        if (Obbligatorio) L->SetColoreFont(ColoreObbligatorio);
        G->addWidget(L, FN / FColonne, 2 * (FN % FColonne));
        // A narrow box keeps to the left and leaves its column free to grow.
        G->addWidget(W, FN / FColonne, 2 * (FN % FColonne) + 1,
                     W->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft : Qt::Alignment());
        ++FN;
        return L;
    }
    // A field with no label of its own (a check box, a group), across a pair.
    void Intero(QWidget *W)
    {
        G->addWidget(W, FN / FColonne, 2 * (FN % FColonne), 1, 2);
        ++FN;
    }
    // Jumps to the start of the next row.
    void ACapo() { FN = (FN + FColonne - 1) / FColonne * FColonne; }
    // Everything below takes the rest of the panel's width.
    void Largo(QWidget *W)
    {
        ACapo();
        G->addWidget(W, FN / FColonne, 0, 1, 2 * FColonne);
        FN += FColonne;
    }

    QWidget *P;
    QGridLayout *G;

private:
    int FColonne;
    int FN = 0;
};

TKoEdit *Testo(QWidget *P, TCaseType Case = ctCapitalized)
{
    auto *E = new TKoEdit(P);
    E->SetCaseType(Case);
    return E;
}

// A box of a few characters (a province, a year) is as wide as what it holds.
void Stretto(TKoEdit *E, int Lunghezza)
{
    E->setMaxLength(Lunghezza);
    if (Lunghezza <= 8) E->setFixedWidth(E->fontMetrics().horizontalAdvance(QString(Lunghezza + 3, u'W')));
}

TKoEdit *Maiuscolo(QWidget *P, int Lunghezza)
{
    auto *E = new TKoEdit(P);
    E->SetCharCase(ccMaiuscolo);
    Stretto(E, Lunghezza);
    return E;
}

TKoEdit *Numero(QWidget *P, int Lunghezza)
{
    auto *E = new TKoEdit(P);
    E->SetCaseType(ctNumeric);
    Stretto(E, Lunghezza);
    return E;
}

TKoComboBox *Elenco(QWidget *P, const QStringList &Voci)
{
    auto *C = new TKoComboBox(P);
    C->addItems(Voci);
    C->setMaxVisibleItems(int(Voci.size()));
    C->SetNVal(0);
    return C;
}

TKoEditNum *Importo(QWidget *P)
{
    auto *E = new TKoEditNum(P);
    E->SetMoney(true);
    E->SetLimitMin(QStringLiteral("0"));
    E->SetMaxLength(15);
    E->setFixedWidth(E->fontMetrics().horizontalAdvance(QString(19, u'0')));
    return E;
}

TKoRadioGroup *Esecutivita(QWidget *P)
{
    // The XML's TipoDecreto carries the value type (the list beside the amount), and
    // the printed note calls it so; this group is the decree's enforceability.
    auto *R = new TKoRadioGroup(QStringLiteral(" Esecu&tività "), P);
    R->SetItems(DesTipoDecreto);
    R->SetColumns(2);
    R->SetNVal(0);
    return R;
}

TKoSpeedButton *Elenco(QWidget *P, const QString &Nome, QStyle::StandardPixmap Icona)
{
    auto *B = new TKoSpeedButton(P);
    B->setIcon(P->style()->standardIcon(Icona));
    B->setToolTip(Nome);
    B->setAccessibleName(Nome);
    B->setFocusPolicy(Qt::StrongFocus);
    return B;
}

// A read-only box and the button that opens its picker, in one cell.
QWidget *ConBottone(QWidget *P, TKoEdit *Box, TKoSpeedButton *Bottone)
{
    auto *W = new QWidget(P);
    auto *H = new QHBoxLayout(W);
    H->setContentsMargins(0, 0, 0, 0);
    Box->setParent(W);
    Bottone->setParent(W);
    H->addWidget(Box, 1);
    H->addWidget(Bottone);
    return W;
}

// The position of a stored code in its table; an unknown code leaves the list
// without a selection (empty code).
void ScegliCodice(TKoComboBox *C, const QStringList &Codici, const QString &Codice)
{
    C->SetNVal(IndiceCodice(Codici, Codice));
}

QString CodiceScelto(const TKoComboBox *C, const QStringList &Codici) { return ElementoA(Codici, C->NVal()); }

// The value-type letter: "A" for the first item of the list.
QString LetteraTipo(int Indice) { return QString(QChar(u'A' + qMax(Indice, 0))); }
int IndiceLettera(const QString &Lettera) { return Lettera.isEmpty() ? 0 : Lettera.at(0).unicode() - u'A'; }

}   // namespace

// ---------------------------------------------------------------- controls

TFrmDlNIRDatiSpecificiCausa::TFrmDlNIRDatiSpecificiCausa(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Dati specifici"));
    CreaControlli();
    CresciPerIlContenuto();

    // ---- FormCreate
    ImpostaRecord(DatiSpecificiCausaMostrati(RecordDatiSpecificiCausaDaModello()));
}

void TFrmDlNIRDatiSpecificiCausa::CreaControlli()
{
    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    lbTitolo = new TKoLabel(Corpo());
    lbTitolo->setAlignment(Qt::AlignCenter);
    QFont F = lbTitolo->font();
    F.setBold(true);
    lbTitolo->setFont(F);
    V->addWidget(lbTitolo);
    pnPannelli = new QStackedWidget(Corpo());
    V->addWidget(pnPannelli, 1);

    Pannelli.resize(NumeroTipi);
    auto Nuovo = [this](TTipoDatiAggiuntivi T) {
        auto *P = new QWidget(pnPannelli);
        P->setObjectName(T == daExArt615 ? QStringLiteral("pnDatiSpecificiExArt615")
                                         : QStringLiteral("pnDatiSpecificiCausa%1").arg(int(T)));
        Pannelli[T] = P;
        return P;
    };

    {   // kind 0: the related case
        TDisposizione D(Nuovo(daCausaRiferimento), 1);
        edNRGNumero = Numero(D.P, 8);
        edNRGNumero->setAccessibleName(QStringLiteral("N.R.G. numero"));
        edNRGAnno = Numero(D.P, 4);
        edNRGAnno->setAccessibleName(QStringLiteral("N.R.G. anno"));
        auto *NRG = new QWidget(D.P);
        auto *H = new QHBoxLayout(NRG);
        H->setContentsMargins(0, 0, 0, 0);
        edNRGNumero->setParent(NRG);
        edNRGAnno->setParent(NRG);
        H->addWidget(edNRGNumero);
        H->addWidget(new TKoLabel(QStringLiteral(" / "), NRG));
        H->addWidget(edNRGAnno);
        H->addWidget(new TKoLabel(QStringLiteral("(numero / anno)"), NRG));
        H->addStretch(1);
        D.Campo(QStringLiteral("&N.R.G."), NRG, edNRGNumero);
        edUfficio = Testo(D.P);
        edUfficio->setReadOnly(true);
        btUffici = Elenco(D.P, QStringLiteral("Uffici"), QStyle::SP_DirOpenIcon);
        D.Campo(QStringLiteral("&Ufficio"), ConBottone(D.P, edUfficio, btUffici), edUfficio);
        edOggMN = Testo(D.P);
        edOggMN->setReadOnly(true);
        btOggMN = Elenco(D.P, QStringLiteral("Oggetti"), QStyle::SP_FileDialogContentsView);
        D.Campo(QStringLiteral("&Oggetto"), ConBottone(D.P, edOggMN, btOggMN), edOggMN);
        ApriElencoDaTastiera(edUfficio, [this] { btUfficiClick(); });
        ApriElencoDaTastiera(edOggMN, [this] { btOggMNClick(); });
        connect(btUffici, &QToolButton::clicked, this, [this] { btUfficiClick(); });
        connect(btOggMN, &QToolButton::clicked, this, [this] { btOggMNClick(); });
    }
    {   // kind 1: eviction
        TDisposizione D(Nuovo(daSfratto), 1);
        edDataSfratto = new TKoDate(D.P);
        D.Campo(QStringLiteral("&Data intimazione sfratto"), edDataSfratto, edDataSfratto->Editor(), true);
        edProvincia = Maiuscolo(D.P, LunghezzaProvincia);
        D.Campo(QStringLiteral("&Provincia in cui si trova l'immobile"), edProvincia);
        edPresenteInCapoluogo = new TKoCheckBox(QStringLiteral("Presente nel &capoluogo di provincia"), D.P);
        D.Intero(edPresenteInCapoluogo);
    }
    {   // kind 2: family causes
        TDisposizione D(Nuovo(daCauseFamiglia), 2);
        edMatrimDataCelebra = new TKoDate(D.P);
        D.Campo(QStringLiteral("&Data celebrazione"), edMatrimDataCelebra, edMatrimDataCelebra->Editor());
        edMatrimProv = Maiuscolo(D.P, LunghezzaProvincia);
        D.Campo(QStringLiteral("&Provincia di celebrazione"), edMatrimProv);
        edTipoDivorzio = Elenco(D.P, DesTipoDivorzio);
        lbTipoDivorzio = D.Campo(QStringLiteral("&Tipo di divorzio"), edTipoDivorzio);
        D.ACapo();
        edMatrimParte1 = Testo(D.P);
        D.Campo(QStringLiteral("Parte &1^"), edMatrimParte1);
        edMatrimParte2 = Testo(D.P);
        D.Campo(QStringLiteral("Parte &2^"), edMatrimParte2);
        edMatrimDataOmologa = new TKoDate(D.P);
        D.Campo(QStringLiteral("Data o&mologazione"), edMatrimDataOmologa, edMatrimDataOmologa->Editor());
        edMatrimNumero = Testo(D.P, ctNormal);
        D.Campo(QStringLiteral("&Numero matrimonio"), edMatrimNumero);
        edMatrimRegistro = Testo(D.P, ctNormal);
        D.Campo(QStringLiteral("&Registro matrimonio"), edMatrimRegistro);
        edMatrimSerie = Testo(D.P, ctNormal);
        D.Campo(QStringLiteral("S&erie"), edMatrimSerie);
        edMatrimCitta = Testo(D.P);
        D.Campo(QStringLiteral("&Città di celebrazione"), edMatrimCitta);
        edMatrimLocTrascr = Testo(D.P);
        D.Campo(QStringLiteral("&Luogo di trascrizione"), edMatrimLocTrascr);
        edMatrimAnnoReg = Numero(D.P, 4);
        D.Campo(QStringLiteral("Anno di re&gistrazione"), edMatrimAnnoReg);
    }
    {   // kind 3: injunction, with the amount asked of each counterparty
        TDisposizione D(Nuovo(daDecretoIngiuntivo), 1);
        edValoreRichiesto_PN3 = Importo(D.P);
        D.Campo(QStringLiteral("&Valore richiesto"), edValoreRichiesto_PN3);
        edTipoValoreRichiesto_PN3 = Elenco(D.P, DesTipoValoreRichiesto_PN3);
        D.Campo(QStringLiteral("Tipo &decreto"), edTipoValoreRichiesto_PN3);
        rgTipoDecreto_PN3 = Esecutivita(D.P);
        D.Intero(rgTipoDecreto_PN3);
        grDettaglio_PN3 = new TKoStringGrid(D.P);
        grDettaglio_PN3->SetColCount(3);
        grDettaglio_PN3->SetColWidth(0, 12);
        grDettaglio_PN3->SetColTitle(1, QStringLiteral("Convenuto"));
        grDettaglio_PN3->SetColTitle(2, QStringLiteral("Valore richiesto"));
        grDettaglio_PN3->SetColAlign(2, Qt::AlignRight | Qt::AlignVCenter);
        grDettaglio_PN3->SetColWidth(1, 300);
        grDettaglio_PN3->SetColWidth(2, 130);
        grDettaglio_PN3->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lbDettaglio_PN3 = new TKoLabel(QStringLiteral("Dettag&lio"), D.P);
        lbDettaglio_PN3->setBuddy(grDettaglio_PN3);
        D.Largo(lbDettaglio_PN3);
        D.Largo(grDettaglio_PN3);
    }
    {   // kind 8: injunction of the labour register
        TDisposizione D(Nuovo(daDecretoIngiuntivoLavoro), 1);
        edValoreRichiesto_PN8 = Importo(D.P);
        D.Campo(QStringLiteral("&Valore richiesto"), edValoreRichiesto_PN8, nullptr, true);
        edTipoValoreRichiesto_PN8 = Elenco(D.P, DesTipoValoreRichiesto_PN8);
        D.Campo(QStringLiteral("Tipo &decreto"), edTipoValoreRichiesto_PN8);
        rgTipoDecreto_PN8 = Esecutivita(D.P);
        D.Intero(rgTipoDecreto_PN8);
    }
    {   // kind 5: adoption of adults
        TDisposizione D(Nuovo(daAdozMaggiorenni), 1);
        edAdozioneCognomePrima = Testo(D.P);
        D.Campo(QStringLiteral("&Cognome prima dell'adozione"), edAdozioneCognomePrima, nullptr, true);
        edAdozioneNomePrima = Testo(D.P);
        D.Campo(QStringLiteral("&Nome prima dell'adozione"), edAdozioneNomePrima, nullptr, true);
        edAdozioneLocNascita = Testo(D.P);
        D.Campo(QStringLiteral("&Luogo di nascita"), edAdozioneLocNascita, nullptr, true);
        edAdozioneDataNascita = new TKoDate(D.P);
        D.Campo(QStringLiteral("&Data di nascita"), edAdozioneDataNascita, edAdozioneDataNascita->Editor(),
                true);
        edAdozioneCognomeDopo = Testo(D.P);
        D.Campo(QStringLiteral("C&ognome dopo l'adozione"), edAdozioneCognomeDopo);
        edAdozioneNomeDopo = Testo(D.P);
        D.Campo(QStringLiteral("No&me dopo l'adozione"), edAdozioneNomeDopo);
    }
    {   // kind 6: succession
        TDisposizione D(Nuovo(daSuccessione), 2);
        edTipoAttoIntro_PN6 = Elenco(D.P, DesTipoAttoIntro_PN6);
        D.Campo(QStringLiteral("&Tipo Atto Introduttivo"), edTipoAttoIntro_PN6);
        D.ACapo();
        edCognomeDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Cognome del defunto"), edCognomeDefunto, nullptr, true);
        edNomeDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Nome del defunto"), edNomeDefunto, nullptr, true);
        edLocNascDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascDefunto);
        edDataNascDefunto = new TKoDate(D.P);
        D.Campo(QStringLiteral("&Data di nascita"), edDataNascDefunto, edDataNascDefunto->Editor());
        edUltimoIndirizzoDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Ultimo indirizzo"), edUltimoIndirizzoDefunto);
        edLocDecesso = Testo(D.P);
        D.Campo(QStringLiteral("Luogo del d&ecesso"), edLocDecesso);
        edDataDecesso = new TKoDate(D.P);
        D.Campo(QStringLiteral("Data del decess&o"), edDataDecesso, edDataDecesso->Editor());
        edCodFiscDefunto = Maiuscolo(D.P, LunghezzaCodFisc);
        D.Campo(QStringLiteral("Codice &fiscale del defunto"), edCodFiscDefunto);
        edTipoTestamento = Elenco(D.P, DesTipoTestamento);
        D.Campo(QStringLiteral("Tipo testa&mento"), edTipoTestamento);
        edParteCheAgisce = Elenco(D.P, DesParteCheAgisce);
        D.Campo(QStringLiteral("&Parte che agisce"), edParteCheAgisce);
        edQualitaRappr = Elenco(D.P, DesQualitaRappr);
        D.Campo(QStringLiteral("&Qualità rappresentanza"), edQualitaRappr);
    }
    {   // kind 7: guardianships
        TDisposizione D(Nuovo(daTuteleCuratele), 2);
        edTipoAttoIntro_PN7 = Elenco(D.P, DesTipoAttoIntro_PN7);
        D.Campo(QStringLiteral("Tip&o Atto Introduttivo"), edTipoAttoIntro_PN7);
        edTipoRappr_PN7 = Elenco(D.P, DesTipoRappr);
        D.Campo(QStringLiteral("Tipologia del &rappresentato"), edTipoRappr_PN7);
        edCognomeRappr_PN7 = Testo(D.P);
        D.Campo(QStringLiteral("&Cognome del rappresentato"), edCognomeRappr_PN7, nullptr, true);
        edNomeRappr_PN7 = Testo(D.P);
        D.Campo(QStringLiteral("&Nome del rappresentato"), edNomeRappr_PN7, nullptr, true);
        edLocNascRappr_PN7 = Testo(D.P);
        D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascRappr_PN7);
        edDataNascRappr_PN7 = new TKoDate(D.P);
        D.Campo(QStringLiteral("&Data di nascita"), edDataNascRappr_PN7, edDataNascRappr_PN7->Editor());
        edIndirizzoRappr_PN7 = Testo(D.P);
        D.Campo(QStringLiteral("Indiri&zzo"), edIndirizzoRappr_PN7);
        edCittaRappr_PN7 = Testo(D.P);
        D.Campo(QStringLiteral("Ci&ttà"), edCittaRappr_PN7);
    }
    {   // kind 9: presumed death
        TDisposizione D(Nuovo(daPresuntoDefunto), 1);
        edCognomePresDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Cognome del defunto"), edCognomePresDefunto, nullptr, true);
        edNomePresDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Nome del defunto"), edNomePresDefunto, nullptr, true);
        edDataNascPresDefunto = new TKoDate(D.P);
        D.Campo(QStringLiteral("&Data di nascita"), edDataNascPresDefunto, edDataNascPresDefunto->Editor());
        edLocNascPresDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascPresDefunto);
        edUltimoIndirizzoPresDefunto = Testo(D.P);
        D.Campo(QStringLiteral("&Ultimo indirizzo"), edUltimoIndirizzoPresDefunto);
    }
    {   // kind 10: support administration
        TDisposizione D(Nuovo(daAmmSost), 2);
        edCognomeRappr_PN10 = Testo(D.P);
        D.Campo(QStringLiteral("&Cognome del rappresentato"), edCognomeRappr_PN10, nullptr, true);
        edNomeRappr_PN10 = Testo(D.P);
        D.Campo(QStringLiteral("&Nome del rappresentato"), edNomeRappr_PN10, nullptr, true);
        edLocNascRappr_PN10 = Testo(D.P);
        D.Campo(QStringLiteral("&Luogo di nascita"), edLocNascRappr_PN10);
        edDataNascRappr_PN10 = new TKoDate(D.P);
        D.Campo(QStringLiteral("&Data di nascita"), edDataNascRappr_PN10, edDataNascRappr_PN10->Editor());
        edIndirizzoRappr_PN10 = Testo(D.P);
        D.Campo(QStringLiteral("Indi&rizzo"), edIndirizzoRappr_PN10);
        edCittaRappr_PN10 = Testo(D.P);
        D.Campo(QStringLiteral("Ci&ttà"), edCittaRappr_PN10);
        edDomicilio_PN10 = Testo(D.P);
        D.Campo(QStringLiteral("D&omicilio"), edDomicilio_PN10);
        edNazionalita_PN10 = Testo(D.P, ctFirstUpper);
        D.Campo(QStringLiteral("Na&zionalità"), edNazionalita_PN10);
    }
    {   // kind 11: seals
        TDisposizione D(Nuovo(daSigilli), 1);
        edCognome_PN11 = Testo(D.P);
        D.Campo(QStringLiteral("&Cognome o Denominazione"), edCognome_PN11, nullptr, true);
        edNome_PN11 = Testo(D.P);
        D.Campo(QStringLiteral("&Nome"), edNome_PN11);
        edCodFisc_PN11 = Maiuscolo(D.P, LunghezzaCodFisc);
        D.Campo(QStringLiteral("Codice &fiscale"), edCodFisc_PN11);
        edIndirizzoSede_PN11 = Testo(D.P);
        D.Campo(QStringLiteral("Indirizzo Se&de"), edIndirizzoSede_PN11);
        edNumFallimento_PN11 = Testo(D.P);
        D.Campo(QStringLiteral("N&umero Fallimento"), edNumFallimento_PN11);
    }
    {   // kind 13: damages
        TDisposizione D(Nuovo(daRisarcimentoDanno), 1);
        edLesioniPersonali = new TKoCheckBox(QStringLiteral("Presenza di &lesioni fisiche"), D.P);
        D.Intero(edLesioniPersonali);
    }
    pnDatiSpecificiCausa4 = new TPannelloPeriodici(pnPannelli);
    pnDatiSpecificiCausa4->setObjectName(QStringLiteral("pnDatiSpecificiCausa4"));
    Pannelli[daRegistroStampa] = pnDatiSpecificiCausa4;
    pnDatiSpecificiCausa12 = new TPannelloVerbali(pnPannelli);
    pnDatiSpecificiCausa12->setObjectName(QStringLiteral("pnDatiSpecificiCausa12"));
    Pannelli[daOSA] = pnDatiSpecificiCausa12;
    pnDatiSpecificiExArt615 = new TPannelloCartelle615(pnPannelli);
    pnDatiSpecificiExArt615->setObjectName(QStringLiteral("pnDatiSpecificiExArt615"));
    Pannelli[daExArt615] = pnDatiSpecificiExArt615;
    for (QWidget *P : Pannelli)
        pnPannelli->addWidget(P);
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiSpecificiCausa::FormActivate()
{
    TFrmDlGenericNIR::FormActivate();
    // The subject or the degree may have changed on an earlier page since the last
    // showing: the panel is chosen anew, and what was typed in another one stays.
    FTipo = GetTipoDatiAggiuntivi();
    lbTitolo->clear();
    if (FTipo == daNessuno) return;
    pnPannelli->setCurrentWidget(Pannelli[FTipo]);
    for (const TTitoloTipo &T : Titoli)
        if (T.Tipo == FTipo) lbTitolo->setText(QString::fromUtf8(T.Titolo));
    FTipoDivorzioVisibile = TipoDivorzioVisibile(gNIRDesOggetto);
    lbTipoDivorzio->setVisible(FTipoDivorzioVisibile);
    edTipoDivorzio->setVisible(FTipoDivorzioVisibile);
    const bool Dettaglio = IsGDP(gNIRSistema);
    lbDettaglio_PN3->setVisible(Dettaglio);
    grDettaglio_PN3->setVisible(Dettaglio);
    if (Dettaglio) RiempiDettaglio();
    if (QWidget *W = PrimoCampo()) W->setFocus();
}

QWidget *TFrmDlNIRDatiSpecificiCausa::PrimoCampo() const
{
    switch (FTipo) {
    case daCausaRiferimento: return edNRGNumero;
    case daSfratto: return edDataSfratto->Editor();
    case daCauseFamiglia: return edMatrimDataCelebra->Editor();
    case daDecretoIngiuntivo: return edValoreRichiesto_PN3;
    case daRegistroStampa: return pnDatiSpecificiCausa4->PrimoCampo();
    case daAdozMaggiorenni: return edAdozioneCognomePrima;
    case daSuccessione: return edTipoAttoIntro_PN6;
    case daTuteleCuratele: return edTipoAttoIntro_PN7;
    case daDecretoIngiuntivoLavoro: return edValoreRichiesto_PN8;
    case daPresuntoDefunto: return edCognomePresDefunto;
    case daAmmSost: return edCognomeRappr_PN10;
    case daSigilli: return edCognome_PN11;
    case daOSA: return pnDatiSpecificiCausa12->PrimoCampo();
    case daRisarcimentoDanno: return edLesioniPersonali;
    case daExArt615: return pnDatiSpecificiExArt615->PrimoCampo();
    case daNessuno: break;
    }
    return nullptr;
}

void TFrmDlNIRDatiSpecificiCausa::RiempiDettaglio()
{
    const QList<TValoreControparte> Righe = ValoriRichiestiControparti();
    grDettaglio_PN3->SetRowCount(qMax<int>(int(Righe.size()), 1) + 1);
    for (int c = 1; c < 3; ++c)
        grDettaglio_PN3->SetCells(c, 1, QString());
    for (int r = 0; r < Righe.size(); ++r) {
        grDettaglio_PN3->SetCells(1, r + 1, Righe[r].Descrizione);
        grDettaglio_PN3->SetCells(2, r + 1, CurToStItaNIR(Righe[r].Valore, 2));
    }
}

void TFrmDlNIRDatiSpecificiCausa::btUfficiClick()
{
    const QString Codice = TFrmDlXMLUffGiud::ScegliCodice(FCodUfficio, this);
    if (Codice.isEmpty()) return;
    FCodUfficio = Codice;
    FDesUfficio = DesUfficioCausaRiferimento(Codice);
    edUfficio->SetTVal(FDesUfficio);
}

void TFrmDlNIRDatiSpecificiCausa::btOggMNClick()
{
    const int I = TFrmDLXMLOggMin::Scegli(FCodOggetto, this);
    if (I < 0) return;
    ScegliOggettoCausaRiferimento(I);
    FCodOggetto = gNIRDatiSpecCausa0.CodiceOggetto;
    FDesOggetto = DesOggettoCausaRiferimento(FCodOggetto);
    edOggMN->SetTVal(FDesOggetto);
}

void TFrmDlNIRDatiSpecificiCausa::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    const auto Vuoto = [](const TKoEdit *E) { return E->TVal().trimmed().isEmpty(); };
    const auto Obbligatorio = [&](TKoEdit *E, const char *Messaggio) {
        if (Vuoto(E)) Rifiuta(QString::fromUtf8(Messaggio), E);
    };
    const auto SenzaData = [](const TKoDate *D) { return D->DVal().trimmed().isEmpty(); };
    // The panel's own rules show their message and put the focus on the field.
    const auto Pannello = [this](bool Ok) {
        if (!Ok) InputOk = false;
    };
    switch (FTipo) {
    case daCausaRiferimento:
        if (!edNRGAnno->TVal().isEmpty() && edNRGAnno->TVal().size() != 4)
            Rifiuta(QStringLiteral("Anno di registrazione non valido"), edNRGAnno);
        break;
    case daSfratto:
        if (SenzaData(edDataSfratto))
            Rifiuta(QStringLiteral("La data di intimazione sfratto è un campo obbligatorio"),
                    edDataSfratto->Editor());
        break;
    case daCauseFamiglia:
        if (!edMatrimAnnoReg->TVal().isEmpty() && edMatrimAnnoReg->TVal().size() != 4)
            Rifiuta(QStringLiteral("Anno di registrazione matrimonio non valido"), edMatrimAnnoReg);
        break;
    case daRegistroStampa: Pannello(pnDatiSpecificiCausa4->Convalida()); break;
    case daAdozMaggiorenni:
        Obbligatorio(edAdozioneCognomePrima, "Il cognome prima dell'adozione è un campo obbligatorio");
        Obbligatorio(edAdozioneNomePrima, "Il nome prima dell'adozione è un campo obbligatorio");
        Obbligatorio(edAdozioneLocNascita, "Il luogo di nascita è un campo obbligatorio");
        if (SenzaData(edAdozioneDataNascita))
            Rifiuta(QStringLiteral("La data di nascita è un campo obbligatorio"),
                    edAdozioneDataNascita->Editor());
        break;
    case daSuccessione:
        Obbligatorio(edCognomeDefunto, "Il cognome del defunto è un campo obbligatorio");
        Obbligatorio(edNomeDefunto, "Il nome del defunto è un campo obbligatorio");
        // Blanks alone are not an empty code: they are refused, never saved.
        if (!edCodFiscDefunto->TVal().isEmpty()
            && edCodFiscDefunto->TVal().trimmed().size() != LunghezzaCodFisc)
            Rifiuta(QStringLiteral("Codice fiscale non valido"), edCodFiscDefunto);
        // The question about a code that does not check has been asked: no message.
        if (InputOk && !Vuoto(edCodFiscDefunto) && !CheckCodFisc(edCodFiscDefunto->TVal().trimmed())) {
            ResetFocus(edCodFiscDefunto);
            InputOk = false;
        }
        break;
    case daTuteleCuratele:
        Obbligatorio(edCognomeRappr_PN7, "Il cognome del rappresentato è un campo obbligatorio");
        Obbligatorio(edNomeRappr_PN7, "Il nome del rappresentato è un campo obbligatorio");
        break;
    case daDecretoIngiuntivoLavoro:
        if (edValoreRichiesto_PN8->NVal().IsZero())
            Rifiuta(QStringLiteral("Il valore richiesto è un campo obbligatorio"), edValoreRichiesto_PN8);
        break;
    case daPresuntoDefunto:
        Obbligatorio(edCognomePresDefunto, "Il cognome del defunto è un campo obbligatorio");
        Obbligatorio(edNomePresDefunto, "Il nome del defunto è un campo obbligatorio");
        break;
    case daAmmSost:
        Obbligatorio(edCognomeRappr_PN10, "Il cognome del rappresentato è un campo obbligatorio");
        Obbligatorio(edNomeRappr_PN10, "Il nome del rappresentato è un campo obbligatorio");
        break;
    case daSigilli:
        Obbligatorio(edCognome_PN11, "Il cognome o denominazione è un campo obbligatorio");
        if (InputOk && !Vuoto(edCodFisc_PN11) && !CheckCodFiscPartIva(edCodFisc_PN11->TVal().trimmed())) {
            ResetFocus(edCodFisc_PN11);
            InputOk = false;
        }
        break;
    case daOSA: Pannello(pnDatiSpecificiCausa12->Convalida()); break;
    case daExArt615: Pannello(pnDatiSpecificiExArt615->Convalida()); break;
    case daDecretoIngiuntivo:
    case daRisarcimentoDanno:
    case daNessuno: break;
    }
}

void TFrmDlNIRDatiSpecificiCausa::CorrelateChanges(QWidget *) { }

void TFrmDlNIRDatiSpecificiCausa::CommitChanges()
{
    // The related case's subject is in the note since it was picked; the other
    // kinds of this page keep their values in the controls.
    switch (FTipo) {
    case daRegistroStampa: pnDatiSpecificiCausa4->Impegna(); break;
    case daOSA: pnDatiSpecificiCausa12->Impegna(); break;
    case daExArt615: pnDatiSpecificiExArt615->Impegna(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- record

void TFrmDlNIRDatiSpecificiCausa::ImpostaRecord(const TRecordDatiSpecificiCausa &R)
{
    edNRGNumero->SetTVal(R.Causa0.Numero);
    edNRGAnno->SetTVal(R.Causa0.Anno);
    FCodUfficio = R.Causa0.CodiceUfficio;
    FDesUfficio = R.DesUfficioCausa0;
    edUfficio->SetTVal(FDesUfficio);
    FCodOggetto = R.Causa0.CodiceOggetto;
    FDesOggetto = R.DesOggettoCausa0;
    edOggMN->SetTVal(FDesOggetto);
    FTipoDivorzioVisibile = R.TipoDivorzioVisibile;

    edDataSfratto->SetDVal(R.Causa1.DataSfratto);
    edProvincia->SetTVal(R.Causa1.Provincia);
    edPresenteInCapoluogo->SetNVal(R.Causa1.PresenteInCapoluogo);

    const TDatiSpecCausa2 &F = R.Causa2;
    edMatrimDataCelebra->SetDVal(F.DataCelebrazione);
    edMatrimProv->SetTVal(F.Provincia);
    edTipoDivorzio->SetNVal(F.TipoDivorzio >= 0 && F.TipoDivorzio < DesTipoDivorzio.size() ? F.TipoDivorzio
                                                                                           : 0);
    edMatrimParte1->SetTVal(F.Parte1);
    edMatrimParte2->SetTVal(F.Parte2);
    edMatrimDataOmologa->SetDVal(F.DataOmologazione);
    edMatrimNumero->SetTVal(F.NumeroMatrimonio);
    edMatrimRegistro->SetTVal(F.RegistroMatrimonio);
    edMatrimSerie->SetTVal(F.Serie);
    edMatrimCitta->SetTVal(F.Citta);
    edMatrimLocTrascr->SetTVal(F.LuogoTrascrizione);
    edMatrimAnnoReg->SetTVal(F.AnnoRegistrazione);

    const auto Decreto = [](const TDatiSpecCausa3_8 &D, TKoEditNum *Valore, TKoComboBox *TipoValore,
                            TKoRadioGroup *Esec) {
        Valore->SetNVal(D.ValoreRichiesto);
        const int I = IndiceLettera(D.TipoDecreto);
        TipoValore->SetNVal(I >= 0 && I < TipoValore->count() ? I : 0);
        Esec->SetNVal(D.TipoEsecutivita == TEsecutivita::NonEsecutivo ? 1 : 0);
    };
    Decreto(R.Causa3, edValoreRichiesto_PN3, edTipoValoreRichiesto_PN3, rgTipoDecreto_PN3);
    Decreto(R.Causa8, edValoreRichiesto_PN8, edTipoValoreRichiesto_PN8, rgTipoDecreto_PN8);

    pnDatiSpecificiCausa4->Imposta(R.Causa4);

    edAdozioneCognomePrima->SetTVal(R.Causa5.CognomeADprima);
    edAdozioneNomePrima->SetTVal(R.Causa5.NomeADprima);
    edAdozioneLocNascita->SetTVal(R.Causa5.LuogoNascita);
    edAdozioneDataNascita->SetDVal(R.Causa5.DataNascita);
    edAdozioneCognomeDopo->SetTVal(R.Causa5.CognomeADdopo);
    edAdozioneNomeDopo->SetTVal(R.Causa5.NomeADdopo);

    const TDatiSpecCausa6 &S = R.Causa6;
    ScegliCodice(edTipoAttoIntro_PN6, CodTipoAttoIntro_PN6, S.TipoAttoIntroduttivo);
    edCognomeDefunto->SetTVal(S.CognomeDeCuis);
    edNomeDefunto->SetTVal(S.NomeDeCuis);
    edLocNascDefunto->SetTVal(S.LuogoNascita);
    edDataNascDefunto->SetDVal(S.DataNascita);
    edUltimoIndirizzoDefunto->SetTVal(S.UltimoIndirizzo);
    edLocDecesso->SetTVal(S.LuogoDecesso);
    edDataDecesso->SetDVal(S.DataDecesso);
    edCodFiscDefunto->SetTVal(S.CodiceFiscale);
    ScegliCodice(edTipoTestamento, CodTipoTestamento, S.TipoTestamento);
    ScegliCodice(edParteCheAgisce, CodParteCheAgisce, S.ParteCheAgisce);
    ScegliCodice(edQualitaRappr, CodQualitaRappr, S.QualitaRappresentanza);

    const TDatiSpecCausa7 &T = R.Causa7;
    ScegliCodice(edTipoAttoIntro_PN7, CodTipoAttoIntro_PN7, T.TipoAttoIntroduttivo);
    ScegliCodice(edTipoRappr_PN7, CodTipoRappr, T.TipologiaRappresentato);
    edCognomeRappr_PN7->SetTVal(T.CognomeRappresentato);
    edNomeRappr_PN7->SetTVal(T.NomeRappresentato);
    edLocNascRappr_PN7->SetTVal(T.LuogoNascita);
    edDataNascRappr_PN7->SetDVal(T.DataNascita);
    edIndirizzoRappr_PN7->SetTVal(T.Indirizzo);
    edCittaRappr_PN7->SetTVal(T.Citta);

    edCognomePresDefunto->SetTVal(R.Causa9.Cognome);
    edNomePresDefunto->SetTVal(R.Causa9.Nome);
    edDataNascPresDefunto->SetDVal(R.Causa9.DataNascita);
    edLocNascPresDefunto->SetTVal(R.Causa9.LuogoNascita);
    edUltimoIndirizzoPresDefunto->SetTVal(R.Causa9.UltimoDomicilio);

    const TDatiSpecCausa10 &A = R.Causa10;
    edCognomeRappr_PN10->SetTVal(A.Cognome);
    edNomeRappr_PN10->SetTVal(A.Nome);
    edLocNascRappr_PN10->SetTVal(A.LuogoNascita);
    edDataNascRappr_PN10->SetDVal(A.DataNascita);
    edIndirizzoRappr_PN10->SetTVal(A.Indirizzo);
    edCittaRappr_PN10->SetTVal(A.Citta);
    edDomicilio_PN10->SetTVal(A.Domicilio);
    edNazionalita_PN10->SetTVal(A.Nazionalita);

    edCognome_PN11->SetTVal(R.Causa11.CognomeDenominazione);
    edNome_PN11->SetTVal(R.Causa11.Nome);
    edCodFisc_PN11->SetTVal(R.Causa11.CodiceFiscale);
    edIndirizzoSede_PN11->SetTVal(R.Causa11.IndirizzoSede);
    edNumFallimento_PN11->SetTVal(R.Causa11.NumeroFallimento);

    pnDatiSpecificiCausa12->Imposta(R.Causa12);
    edLesioniPersonali->SetNVal(R.Causa13.LesioniPersonali);
    pnDatiSpecificiExArt615->Imposta(R.ExArt615);
}

TRecordDatiSpecificiCausa TFrmDlNIRDatiSpecificiCausa::Record() const
{
    TRecordDatiSpecificiCausa R;
    R.Causa0.Numero = edNRGNumero->TVal();
    R.Causa0.Anno = edNRGAnno->TVal();
    R.Causa0.CodiceUfficio = FCodUfficio;
    R.Causa0.CodiceOggetto = FCodOggetto;
    R.DesUfficioCausa0 = FDesUfficio;
    R.DesOggettoCausa0 = FDesOggetto;

    R.Causa1.DataSfratto = edDataSfratto->DVal();
    R.Causa1.Provincia = edProvincia->TVal();
    R.Causa1.PresenteInCapoluogo = edPresenteInCapoluogo->NVal() != 0;

    TDatiSpecCausa2 &F = R.Causa2;
    F.TipoDivorzio = edTipoDivorzio->NVal();
    F.Parte1 = edMatrimParte1->TVal();
    F.Parte2 = edMatrimParte2->TVal();
    F.NumeroMatrimonio = edMatrimNumero->TVal();
    F.RegistroMatrimonio = edMatrimRegistro->TVal();
    F.Serie = edMatrimSerie->TVal();
    F.Citta = edMatrimCitta->TVal();
    F.Provincia = edMatrimProv->TVal();
    F.DataCelebrazione = edMatrimDataCelebra->DVal();
    F.DataOmologazione = edMatrimDataOmologa->DVal();
    F.LuogoTrascrizione = edMatrimLocTrascr->TVal();
    F.AnnoRegistrazione = edMatrimAnnoReg->TVal();
    R.TipoDivorzioVisibile = FTipoDivorzioVisibile;

    const auto Decreto = [](const TKoEditNum *Valore, const TKoComboBox *TipoValore,
                            const TKoRadioGroup *Esec) {
        TDatiSpecCausa3_8 D;
        D.TipoDecreto = LetteraTipo(TipoValore->NVal());
        D.TipoEsecutivita = Esec->NVal() == 1 ? TEsecutivita::NonEsecutivo : TEsecutivita::Esecutivo;
        D.ValoreRichiesto = Valore->NVal();
        return D;
    };
    R.Causa3 = Decreto(edValoreRichiesto_PN3, edTipoValoreRichiesto_PN3, rgTipoDecreto_PN3);
    R.Causa8 = Decreto(edValoreRichiesto_PN8, edTipoValoreRichiesto_PN8, rgTipoDecreto_PN8);

    R.Causa4 = pnDatiSpecificiCausa4->Dati();

    R.Causa5.CognomeADprima = edAdozioneCognomePrima->TVal();
    R.Causa5.NomeADprima = edAdozioneNomePrima->TVal();
    R.Causa5.LuogoNascita = edAdozioneLocNascita->TVal();
    R.Causa5.DataNascita = edAdozioneDataNascita->DVal();
    R.Causa5.CognomeADdopo = edAdozioneCognomeDopo->TVal();
    R.Causa5.NomeADdopo = edAdozioneNomeDopo->TVal();

    TDatiSpecCausa6 &S = R.Causa6;
    S.TipoAttoIntroduttivo = CodiceScelto(edTipoAttoIntro_PN6, CodTipoAttoIntro_PN6);
    S.CognomeDeCuis = edCognomeDefunto->TVal();
    S.NomeDeCuis = edNomeDefunto->TVal();
    S.LuogoNascita = edLocNascDefunto->TVal();
    S.DataNascita = edDataNascDefunto->DVal();
    S.UltimoIndirizzo = edUltimoIndirizzoDefunto->TVal();
    S.LuogoDecesso = edLocDecesso->TVal();
    S.DataDecesso = edDataDecesso->DVal();
    S.CodiceFiscale = edCodFiscDefunto->TVal().trimmed();
    S.TipoTestamento = CodiceScelto(edTipoTestamento, CodTipoTestamento);
    S.ParteCheAgisce = CodiceScelto(edParteCheAgisce, CodParteCheAgisce);
    S.QualitaRappresentanza = CodiceScelto(edQualitaRappr, CodQualitaRappr);

    TDatiSpecCausa7 &T = R.Causa7;
    T.TipoAttoIntroduttivo = CodiceScelto(edTipoAttoIntro_PN7, CodTipoAttoIntro_PN7);
    T.TipologiaRappresentato = CodiceScelto(edTipoRappr_PN7, CodTipoRappr);
    T.CognomeRappresentato = edCognomeRappr_PN7->TVal();
    T.NomeRappresentato = edNomeRappr_PN7->TVal();
    T.LuogoNascita = edLocNascRappr_PN7->TVal();
    T.DataNascita = edDataNascRappr_PN7->DVal();
    T.Indirizzo = edIndirizzoRappr_PN7->TVal();
    T.Citta = edCittaRappr_PN7->TVal();

    R.Causa9.Cognome = edCognomePresDefunto->TVal();
    R.Causa9.Nome = edNomePresDefunto->TVal();
    R.Causa9.DataNascita = edDataNascPresDefunto->DVal();
    R.Causa9.LuogoNascita = edLocNascPresDefunto->TVal();
    R.Causa9.UltimoDomicilio = edUltimoIndirizzoPresDefunto->TVal();

    TDatiSpecCausa10 &A = R.Causa10;
    A.Cognome = edCognomeRappr_PN10->TVal();
    A.Nome = edNomeRappr_PN10->TVal();
    A.LuogoNascita = edLocNascRappr_PN10->TVal();
    A.DataNascita = edDataNascRappr_PN10->DVal();
    A.Indirizzo = edIndirizzoRappr_PN10->TVal();
    A.Citta = edCittaRappr_PN10->TVal();
    A.Domicilio = edDomicilio_PN10->TVal();
    A.Nazionalita = edNazionalita_PN10->TVal();

    R.Causa11.CognomeDenominazione = edCognome_PN11->TVal();
    R.Causa11.Nome = edNome_PN11->TVal();
    R.Causa11.CodiceFiscale = edCodFisc_PN11->TVal().trimmed();
    R.Causa11.IndirizzoSede = edIndirizzoSede_PN11->TVal();
    R.Causa11.NumeroFallimento = edNumFallimento_PN11->TVal();

    R.Causa12 = pnDatiSpecificiCausa12->Dati();
    R.Causa13.LesioniPersonali = edLesioniPersonali->NVal() != 0;
    R.ExArt615 = pnDatiSpecificiExArt615->Dati();
    return R;
}

void TFrmDlNIRDatiSpecificiCausa::CompilaRecord(TRecordNota &Nota) const
{
    Nota.DatiSpecificiCausa = Record();
}
