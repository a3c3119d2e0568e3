// The values each wizard page hands to the outputs (XML and printable note), as
// plain records, so that a note can be written and printed without windows.
// Every page offers: the record from the model (what it seeds its controls with),
// controls from a record, and a record from its controls.
//
// The writers (GetDocumentXML, GetStandardHTML, GetPDF417HTML and their pieces)
// read two things, the note (TNotaNIR) and these records (TRecordNota):
//
//   from the records, the values a page keeps in its own controls:
//   - act page: side, act and degree codes and the amounts (XML; the printout
//     takes the side, act and degree from the note, where the page commits them);
//   - dates page: the three dates, the court fee, the enforcement dates;
//   - principal party pages: the principal party of each side as shown;
//   - degree, resumption and case-specific pages: their values;
//   - insolvency pages: registration type, petitioner, fee option and amount,
//     creditor's category, debtor's kind of business;
//   and whether a page is part of the run at all: an absent record writes nothing
//   of its page (the subject page: its element; the titles, goods, cadastre and
//   rights pages: their lists).
//
//   from the note, everything the pages commit: register, office, subject and
//   rite, side, act and degree codes, resumption and art. 615 flags, the further
//   parties of every side, the lawyers, the lists of titles, goods, cadastre and
//   rights, the insolvency creditor and debtor, the kind of opening; and the
//   choices made on them: which degree, resumption and case-specific element is
//   written (GradoProcedimento_IsNecessario, GetTipoDatiAggiuntivi...). A principal
//   defendant is written only when the note has one (ConvenutoPrinc.IdParte). The
//   enforcement note falls back on the note for the value of the case, the dates
//   and the principal parties when the run has no such page.
#pragma once

#include "FormDlGenericNIRDati.h"
#include "Src/model/esecuzioni/RecordEsecuzioni.h"

#include <optional>

// Introductory act: what the page commits, plus the amounts as typed.
struct TRecordAttoIntroduttivo {
    TTipoParteCitazione CodTipoParte = TTipoParteCitazione::Nessuna;
    QString DesTipoParte;
    TTipoAtto CodTipoAtto = TTipoAtto::Nessuno;
    QString DesTipoAtto;
    TGradoAtto CodGradoAtto = TGradoAtto::Nessuno;
    QString DesGradoAtto;
    bool RiassunzioneSentCass = false;
    bool ExArt615 = false;
    Currency Valore;
    bool Indeterminato = false;
    Currency ValoreRiconvenzionale;
    bool operator==(const TRecordAttoIntroduttivo &) const = default;
};

// Subject of the case.
struct TRecordOggetto {
    QString CodOggetto;
    QString DesOggetto;
    QString CodRuolo;
    QString DesRuolo;
    bool operator==(const TRecordOggetto &) const = default;
};

// A principal party page: the party as on the page (AvvDefault false) and the
// description of the nature chosen in its list.
struct TRecordParte {
    TValoriParte Parte;
    QString DesNatura;
};

// Dates, payment and court fee.
struct TRecordDateVersamento {
    QString DataNotifica = DataNulla;
    QString Data1Udi = DataNulla;
    QString DataRicorso = DataNulla;
    TContribUni ContribUni;       // option, amount, "a debito", payment reference
    TDatePrecetto DatePrecetto;   // enforcement dates
};

// Degree page: the number and year texts as typed, the issuing office.
struct TRecordGradoProcedimento {
    TDatiAppello Appello;
    QString DesUfficioEmissione;
    TDatiOppDecIng OppDecIng;
    TDatiRiasProcCaut RiasProcCaut;
};

// Resumption page: both variants.
struct TRecordDatiRiassunzione {
    TDatiRiaSenCas RiaSenCas;
    QString DesUfficioCausaCassata;
    TDatiRiassunzioneGDP RiassunzioneGDP;
    QString DesUfficioProvenienza;
};

// Case-specific page: every panel's values (only the panel of the current kind is
// written). Coded lists hold the code at the selected position, empty when the
// list has no selection.
struct TRecordDatiSpecificiCausa {
    TDatiSpecCausa0 Causa0;
    QString DesUfficioCausa0;
    QString DesOggettoCausa0;
    TDatiSpecCausa1 Causa1;
    TDatiSpecCausa2 Causa2;
    bool TipoDivorzioVisibile = false;   // the divorce list is shown (and written)
    TDatiSpecCausa3_8 Causa3;
    TDatiSpecCausa3_8 Causa8;
    TDatiSpecCausa4 Causa4;
    TDatiSpecCausa5 Causa5;
    TDatiSpecCausa6 Causa6;
    TDatiSpecCausa7 Causa7;
    TDatiSpecCausa9 Causa9;
    TDatiSpecCausa10 Causa10;
    TDatiSpecCausa11 Causa11;
    TDatiSpecCausa12 Causa12;
    TDatiSpecCausa13 Causa13;
    TDatiSpecExArt615 ExArt615;
};

// The records of the pages that exist in a wizard run: an absent page is an
// absent record.
struct TRecordNota {
    std::optional<TRecordAttoIntroduttivo> AttoIntroduttivo;
    std::optional<TRecordOggetto> Oggetto;
    std::optional<TRecordDateVersamento> DateVersamento;
    std::optional<TRecordParte> Attore;
    std::optional<TRecordParte> Convenuto;
    std::optional<TRecordParte> Custode;
    std::optional<TRecordParte> TerzoPignorato;
    std::optional<TRecordGradoProcedimento> GradoProcedimento;
    std::optional<TRecordDatiRiassunzione> DatiRiassunzione;
    std::optional<TRecordDatiSpecificiCausa> DatiSpecificiCausa;
    TRecordEsecuzioni Esecuzioni;
};

// A date of the note as a date editor shows it: one that is not a date (the 31st
// of February of a saved note) shows as no date, and the page's own check then
// asks for it, rather than the editor refusing to show it.
QString DataDaMostrare(const QString &Data);

// ---- records from the note: what each page seeds its controls with. A record
// that follows a page's rules is made beside them: the act and the subject in
// RegoleCausa.h, a principal party in RegoleParti.h, the case-specific data in
// RegoleSpecifici.h; the whole note's in RecordNota.h.
TRecordDateVersamento RecordDateVersamentoDaModello(const TNotaNIR &Nota = gNota);
TRecordGradoProcedimento RecordGradoProcedimentoDaModello(const TNotaNIR &Nota = gNota);
TRecordDatiRiassunzione RecordDatiRiassunzioneDaModello(const TNotaNIR &Nota = gNota);
