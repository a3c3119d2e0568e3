/*
 * Builds the panels of the case-specific page. Each panel lays out its controls through
 * TDisposizione, loads them from a TRecordDatiSpecificiCausa in ImpostaDa and writes its own part
 * of the record back in LeggiIn. The family panel and the first injunction panel also show or hide
 * parts in MostraVista. The related-case panel keeps the office and subject codes and descriptions
 * in fields, which only its pick dialogs change. The two injunction panels share the fields of
 * TPannelloDecreto and differ in the name suffix, the value types and whether the amount is
 * required.
 */
#include "PannelliCausa.h"

#include "CampiSpecifici.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleSpecifici.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Src/pages/RicercaAlbero.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"

#include <QHBoxLayout>

namespace {
// The value-type letter: "A" for the first item of the list.
QString LetteraTipo(int Indice) { return QString(QChar(u'A' + qMax(Indice, 0))); }
// This is the inverse of LetteraTipo: "A" gives 0 and "C" gives 2, while an empty string gives 0.
// A letter before 'A' gives a negative index, which callers range-check. LetteraTipo itself turns
// -1 into "A".
int IndiceLettera(const QString &Lettera) { return Lettera.isEmpty() ? 0 : Lettera.at(0).unicode() - u'A'; }
}   // namespace

// ---------------------------------------------------------------- the related case

TPannelloCausaRiferimento::TPannelloCausaRiferimento(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 1);
    edNRGNumero = Numero(D.P, "edNRGNumero", 8);
    edNRGNumero->setAccessibleName(QStringLiteral("N.R.G. numero"));
    edNRGAnno = Numero(D.P, "edNRGAnno", 4);
    edNRGAnno->setAccessibleName(QStringLiteral("N.R.G. anno"));
    // The number and the year share one row widget so that a single label sits beside both; Numero
    // created them on the panel, so they are reparented into this row.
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
    // The row shows the composite widget, while the label's shortcut leads to the number field.
    D.Campo(QStringLiteral("&N.R.G."), NRG, edNRGNumero);
    edUfficio = Testo(D.P, "edUfficio");
    // The field is read-only: the office changes only through the pick dialog, which also sets
    // FCodUfficio.
    edUfficio->setReadOnly(true);
    btUffici = Nominato(Bottone(D.P, QStringLiteral("Uffici"), QStyle::SP_DirOpenIcon), "btUffici");
    D.Campo(QStringLiteral("&Ufficio"), ConBottone(D.P, edUfficio, btUffici), edUfficio);
    edOggMN = Testo(D.P, "edOggMN");
    edOggMN->setReadOnly(true);
    btOggMN = Nominato(Bottone(D.P, QStringLiteral("Oggetti"), QStyle::SP_FileDialogContentsView), "btOggMN");
    D.Campo(QStringLiteral("&Oggetto"), ConBottone(D.P, edOggMN, btOggMN), edOggMN);
    // Both lists open from the keyboard as well as from their buttons.
    ApriElencoDaTastiera(edUfficio, [this] { btUfficiClick(); });
    ApriElencoDaTastiera(edOggMN, [this] { btOggMNClick(); });
    connect(btUffici, &QToolButton::clicked, this, [this] { btUfficiClick(); });
    connect(btOggMN, &QToolButton::clicked, this, [this] { btOggMNClick(); });
}

void TPannelloCausaRiferimento::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    edNRGNumero->SetTVal(R.Causa0.Numero);
    edNRGAnno->SetTVal(R.Causa0.Anno);
    // Codes are kept apart from the descriptions, because the edits show only the descriptions.
    FCodUfficio = R.Causa0.CodiceUfficio;
    FDesUfficio = R.DesUfficioCausa0;
    edUfficio->SetTVal(FDesUfficio);
    FCodOggetto = R.Causa0.CodiceOggetto;
    FDesOggetto = R.DesOggettoCausa0;
    edOggMN->SetTVal(FDesOggetto);
}

void TPannelloCausaRiferimento::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // The office and subject come from the codes kept in fields, not from the read-only edit
    // texts.
    R.Causa0.Numero = edNRGNumero->TVal();
    R.Causa0.Anno = edNRGAnno->TVal();
    R.Causa0.CodiceUfficio = FCodUfficio;
    R.Causa0.CodiceOggetto = FCodOggetto;
    R.DesUfficioCausa0 = FDesUfficio;
    R.DesOggettoCausa0 = FDesOggetto;
}

QWidget *TPannelloCausaRiferimento::PrimoCampo() const { return edNRGNumero; }

void TPannelloCausaRiferimento::btUfficiClick()
{
    // An empty answer leaves the office unchanged.
    const QString Codice = TFrmDlXMLUffGiud::ScegliCodice(FCodUfficio, window());
    if (Codice.isEmpty()) return;
    FCodUfficio = Codice;
    FDesUfficio = DesUfficioCausaRiferimento(Codice);
    edUfficio->SetTVal(FDesUfficio);
}

void TPannelloCausaRiferimento::btOggMNClick()
{
    // A negative index means nothing was chosen, and the subject stays as it was.
    const int I = TFrmDLXMLOggMin::Scegli(FCodOggetto, window());
    if (I < 0) return;
    // The subject picked goes into the note at once.
    ScegliOggettoCausaRiferimento(I);
    // The code is read from gNIRDatiSpecCausa0 rather than from I, so this line depends on the
    // call above having run first.
    FCodOggetto = gNIRDatiSpecCausa0.CodiceOggetto;
    FDesOggetto = DesOggettoCausaRiferimento(FCodOggetto);
    edOggMN->SetTVal(FDesOggetto);
}

// ---------------------------------------------------------------- eviction

TPannelloSfratto::TPannelloSfratto(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 1);
    edDataSfratto = Nominato(new TKoDate(D.P), "edDataSfratto");
    // The last argument is the required flag, the same one CreaCampi passes as Obbligatorio.
    D.Campo(QStringLiteral("&Data intimazione sfratto"), edDataSfratto, edDataSfratto->Editor(), true);
    // Upper case, limited to LunghezzaProvincia characters.
    edProvincia = Maiuscolo(D.P, "edProvincia", LunghezzaProvincia);
    D.Campo(QStringLiteral("&Provincia in cui si trova l'immobile"), edProvincia);
    edPresenteInCapoluogo = Nominato(
        new TKoCheckBox(QStringLiteral("Presente nel &capoluogo di provincia"), D.P),
        "edPresenteInCapoluogo");
    D.Intero(edPresenteInCapoluogo);
}

void TPannelloSfratto::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    edDataSfratto->SetDVal(R.Causa1.DataSfratto);
    edProvincia->SetTVal(R.Causa1.Provincia);
    edPresenteInCapoluogo->SetNVal(R.Causa1.PresenteInCapoluogo);
}

void TPannelloSfratto::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    R.Causa1.DataSfratto = edDataSfratto->DVal();
    R.Causa1.Provincia = edProvincia->TVal();
    // Any nonzero state of the check box is stored as true.
    R.Causa1.PresenteInCapoluogo = edPresenteInCapoluogo->NVal() != 0;
}

// The focus goes to the date's text part, not to the whole date widget.
QWidget *TPannelloSfratto::PrimoCampo() const { return edDataSfratto->Editor(); }

// ---------------------------------------------------------------- family causes

TPannelloCauseFamiglia::TPannelloCauseFamiglia(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 2);
    edMatrimDataCelebra = Nominato(new TKoDate(D.P), "edMatrimDataCelebra");
    D.Campo(QStringLiteral("&Data celebrazione"), edMatrimDataCelebra, edMatrimDataCelebra->Editor());
    edMatrimProv = Maiuscolo(D.P, "edMatrimProv", LunghezzaProvincia);
    D.Campo(QStringLiteral("&Provincia di celebrazione"), edMatrimProv);
    edTipoDivorzio = Elenco(D.P, "edTipoDivorzio", DesTipoDivorzio);
    // The label is kept so that MostraVista can hide it together with the list.
    lbTipoDivorzio = D.Campo(QStringLiteral("&Tipo di divorzio"), edTipoDivorzio);
    D.ACapo();
    edMatrimParte1 = Testo(D.P, "edMatrimParte1");
    D.Campo(QStringLiteral("Parte &1^"), edMatrimParte1);
    edMatrimParte2 = Testo(D.P, "edMatrimParte2");
    D.Campo(QStringLiteral("Parte &2^"), edMatrimParte2);
    edMatrimDataOmologa = Nominato(new TKoDate(D.P), "edMatrimDataOmologa");
    D.Campo(QStringLiteral("Data o&mologazione"), edMatrimDataOmologa, edMatrimDataOmologa->Editor());
    edMatrimNumero = Testo(D.P, "edMatrimNumero", ctNormal);
    D.Campo(QStringLiteral("&Numero matrimonio"), edMatrimNumero);
    edMatrimRegistro = Testo(D.P, "edMatrimRegistro", ctNormal);
    D.Campo(QStringLiteral("&Registro matrimonio"), edMatrimRegistro);
    edMatrimSerie = Testo(D.P, "edMatrimSerie", ctNormal);
    D.Campo(QStringLiteral("S&erie"), edMatrimSerie);
    edMatrimCitta = Testo(D.P, "edMatrimCitta");
    D.Campo(QStringLiteral("&Città di celebrazione"), edMatrimCitta);
    edMatrimLocTrascr = Testo(D.P, "edMatrimLocTrascr");
    D.Campo(QStringLiteral("&Luogo di trascrizione"), edMatrimLocTrascr);
    edMatrimAnnoReg = Numero(D.P, "edMatrimAnnoReg", 4);
    D.Campo(QStringLiteral("Anno di re&gistrazione"), edMatrimAnnoReg);
}

void TPannelloCauseFamiglia::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    const TDatiSpecCausa2 &F = R.Causa2;
    edMatrimDataCelebra->SetDVal(F.DataCelebrazione);
    edMatrimProv->SetTVal(F.Provincia);
    // A stored type outside the list falls back to the first item: with N types, both N and -1
    // show item 0.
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
}

void TPannelloCauseFamiglia::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    TDatiSpecCausa2 &F = R.Causa2;
    // The type is written even when MostraVista has hidden the list, so it is whatever the list
    // last held.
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
}

QWidget *TPannelloCauseFamiglia::PrimoCampo() const { return edMatrimDataCelebra->Editor(); }

// Only the divorce type depends on the view; every other field of this panel always shows.
void TPannelloCauseFamiglia::MostraVista(const TVistaSpecifici &V)
{
    lbTipoDivorzio->setVisible(V.TipoDivorzio);
    edTipoDivorzio->setVisible(V.TipoDivorzio);
}

// ---------------------------------------------------------------- injunction

void TPannelloDecreto::CreaCampi(TDisposizione &D, const char *Suffisso, const QStringList &TipiValore,
                                 bool Obbligatorio)
{
    // Each control's object name gets the suffix, e.g. edValoreRichiesto_PN3, which keeps the
    // names of the two injunction panels distinct.
    const auto Nome = [Suffisso](const char *Base) { return QByteArray(Base) + Suffisso; };
    edValoreRichiesto = Importo(D.P, Nome("edValoreRichiesto").constData());
    D.Campo(QStringLiteral("&Valore richiesto"), edValoreRichiesto, nullptr, Obbligatorio);
    edTipoValoreRichiesto = Elenco(D.P, Nome("edTipoValoreRichiesto").constData(), TipiValore);
    D.Campo(QStringLiteral("Tipo &decreto"), edTipoValoreRichiesto);
    rgTipoDecreto = Esecutivita(D.P, Nome("rgTipoDecreto").constData());
    D.Intero(rgTipoDecreto);
}

void TPannelloDecreto::Imposta(const TDatiSpecCausa3_8 &D)
{
    edValoreRichiesto->SetNVal(D.ValoreRichiesto);
    const int I = IndiceLettera(D.TipoDecreto);
    // A letter outside the list falls back to the first type: "B" gives 1, while a letter past the
    // last item, or before 'A', gives 0.
    edTipoValoreRichiesto->SetNVal(I >= 0 && I < edTipoValoreRichiesto->count() ? I : 0);
    // Radio item 1 means not enforceable and item 0 means enforceable; Dati maps them back the
    // same way, so any other radio value reads as enforceable.
    rgTipoDecreto->SetNVal(D.TipoEsecutivita == TEsecutivita::NonEsecutivo ? 1 : 0);
}

TDatiSpecCausa3_8 TPannelloDecreto::Dati() const
{
    TDatiSpecCausa3_8 D;
    // An empty list (NVal -1) still yields "A", through the clamp in LetteraTipo.
    D.TipoDecreto = LetteraTipo(edTipoValoreRichiesto->NVal());
    D.TipoEsecutivita = rgTipoDecreto->NVal() == 1 ? TEsecutivita::NonEsecutivo : TEsecutivita::Esecutivo;
    D.ValoreRichiesto = edValoreRichiesto->NVal();
    return D;
}

QWidget *TPannelloDecreto::PrimoCampo() const { return edValoreRichiesto; }

TPannelloDecretoIngiuntivo::TPannelloDecretoIngiuntivo(QWidget *Parent) : TPannelloDecreto(Parent)
{
    TDisposizione D(this, 1);
    CreaCampi(D, "_PN3", DesTipoValoreRichiesto_PN3, false);
    grDettaglio_PN3 = Nominato(new TKoStringGrid(D.P), "grDettaglio_PN3");
    // Column 0 is a narrow leading column; columns 1 and 2 hold the counterparty and its amount.
    grDettaglio_PN3->SetColCount(3);
    grDettaglio_PN3->SetColWidth(0, 12);
    grDettaglio_PN3->SetColTitle(1, QStringLiteral("Convenuto"));
    grDettaglio_PN3->SetColTitle(2, QStringLiteral("Valore richiesto"));
    grDettaglio_PN3->SetColAlign(2, Qt::AlignRight | Qt::AlignVCenter);
    grDettaglio_PN3->SetColWidth(1, 300);
    grDettaglio_PN3->SetColWidth(2, 130);
    // The grid is for display only; RiempiDettaglio refills it whenever the view shows it.
    grDettaglio_PN3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbDettaglio_PN3 = new TKoLabel(QStringLiteral("Dettag&lio"), D.P);
    lbDettaglio_PN3->setBuddy(grDettaglio_PN3);
    D.Largo(lbDettaglio_PN3);
    D.Largo(grDettaglio_PN3);
}

void TPannelloDecretoIngiuntivo::MostraVista(const TVistaSpecifici &V)
{
    lbDettaglio_PN3->setVisible(V.Dettaglio);
    grDettaglio_PN3->setVisible(V.Dettaglio);
    // The grid is refilled on every showing, so it follows the current counterparties.
    if (V.Dettaglio) RiempiDettaglio();
}

void TPannelloDecretoIngiuntivo::RiempiDettaglio()
{
    const QList<TValoreControparte> Righe = ValoriRichiestiControparti();
    // The grid has one title row plus one row per counterparty, with at least one body row: 0
    // counterparties give 2 rows, 3 give 4.
    grDettaglio_PN3->SetRowCount(qMax<int>(int(Righe.size()), 1) + 1);
    // The first body row is blanked first, so it stays empty when there are no counterparties.
    for (int c = 1; c < 3; ++c)
        grDettaglio_PN3->SetCells(c, 1, QString());
    for (int r = 0; r < Righe.size(); ++r) {
        grDettaglio_PN3->SetCells(1, r + 1, Righe[r].Descrizione);
        // Amounts are shown with two decimals.
        grDettaglio_PN3->SetCells(2, r + 1, CurToStItaNIR(Righe[r].Valore, 2));
    }
}

TPannelloDecretoLavoro::TPannelloDecretoLavoro(QWidget *Parent) : TPannelloDecreto(Parent)
{
    TDisposizione D(this, 1);
    // The labour injunction gets the same three fields, with the _PN8 suffix, its own value types
    // and a required amount.
    CreaCampi(D, "_PN8", DesTipoValoreRichiesto_PN8, true);
}

// ---------------------------------------------------------------- damages

TPannelloRisarcimento::TPannelloRisarcimento(QWidget *Parent) : TPannelloSemplice(Parent)
{
    TDisposizione D(this, 1);
    edLesioniPersonali = Nominato(new TKoCheckBox(QStringLiteral("Presenza di &lesioni fisiche"), D.P),
                                  "edLesioniPersonali");
    D.Intero(edLesioniPersonali);
}

void TPannelloRisarcimento::ImpostaDa(const TRecordDatiSpecificiCausa &R)
{
    edLesioniPersonali->SetNVal(R.Causa13.LesioniPersonali);
}

void TPannelloRisarcimento::LeggiIn(TRecordDatiSpecificiCausa &R) const
{
    // Any nonzero state of the check box is stored as personal injury.
    R.Causa13.LesioniPersonali = edLesioniPersonali->NVal() != 0;
}

QWidget *TPannelloRisarcimento::PrimoCampo() const { return edLesioniPersonali; }
