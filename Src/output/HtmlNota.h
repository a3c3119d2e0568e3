// The printable note: the HTML page the lawyer prints from the browser and files
// with the court. Every builder reads the note it is given and the page records of
// its run (an absent page contributes nothing; RecordPagine.h tells which value
// comes from which), returns one text and changes nothing.
// Values are escaped; the fixed fragments are the program's own markup.
#pragma once

#include "HtmlBase.h"
#include "Src/model/RecordPagine.h"

#include <QString>

inline const QString VersioneSoftwareNIR = QStringLiteral("3.4.0");
inline const QString TitoloNotaHTML = QStringLiteral("Nota di Iscrizione a Ruolo");

// ---- the whole page
QString GetStandardHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetPDF417HTML(int ImageCount, const QString &ImagePrefix, const TNotaNIR &Nota, const TRecordNota &P);
QString GetParteComuneHTML(const QString &Titolo, const TNotaNIR &Nota, const TRecordNota &P);

// ---- sections of the head and of the plain note
QString GetEstremiAttoHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetEstremiAttoEsecHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetAttoreHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetConvenutoHTML(const TNotaNIR &Nota, const TRecordNota &P);
// The block of a principal party page (its ToHTML); empty without a surname.
QString GetParteHTML(const std::optional<TRecordParte> &Pagina);
QString GetAvvocatoHTML(const TNotaNIR &Nota);
QString GetDomicilioElettoAvvocatoHTML(const TNotaNIR &Nota);
QString GetEstremiVersamentoHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetValoreControversiaHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetValoreRiconvenzionaleHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetDateHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetDateEsecuzioniHTML(const TNotaNIR &Nota, const TRecordNota &P);
// One side's table: Attore true for the plaintiff side, false for the defendant side.
QString GetDatiParteHTML(const TNotaNIR &Nota, const TRecordNota &P, bool Attore);

// ---- sections of proceedings, enforcement and insolvency
QString GetAppelloHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetRiassunzioneHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetDatiAggiuntiviCausaHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetStampaParteHTML(const TNotaNIR &Nota, TTipoParteNIR Tipo);
// One box per further party of the list (the ToHTML of a further-parties page).
QString GetAltrePartiHTML(const TNotaNIR &Nota, TTipoParteNIR Tipo, const TArValoriParte &Lista);
QString GetAltriAttoriHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetAltriConvenutiHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetDatiEsecuzioniHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetEstremiAttoAPCHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetDebitoreAPCHTML(const TNotaNIR &Nota, const TRecordNota &P);
QString GetCreditoreAPCHTML(const TNotaNIR &Nota, const TRecordNota &P);

// ---- value formats of the page
QString DataHTML(const QString &Data);   // "dd/mm/yyyy"; nothing for a blank date
QString ValutaHTML(Currency Importo);    // two decimals; nothing for zero
