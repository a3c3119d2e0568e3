// Sections of the printable note contributed by the pages of the proceedings, of
// enforcement and of insolvency.
#include "HtmlNota.h"

#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleEsecuzioni.h"
#include "Src/model/RegoleSpecifici.h"

namespace {

// Short alias for EscHTML. Every value read from the note or a page record goes through it. Fixed
// labels and text already built by DataHTML, ValutaHTML, GetSiNoHTML or the other builders are
// appended as they are, not escaped a second time.
QString E(const QString &S) { return EscHTML(S); }

// Closes the font, the cell and the row in one string. It is used after rows whose single cell
// opens a FONT, so that each such row ends the same way.
const QString ChiusaTD = QStringLiteral("</font></TD></TR>");

// Joins a number and a year as "Numero/Anno", escaping each part; for example "123" and "2020"
// give "123/2020". Both blank still give a lone "/", so the label never stands with nothing after
// it.
QString NumAnno(const QString &Numero, const QString &Anno)
{
    return E(Numero) + QStringLiteral("/") + E(Anno);
}

// The office code and its " - " separator appear only when a code is present. For example, a code
// "X1" with description "Tribunale" prints "X1 - Tribunale", while an empty code prints just
// "Tribunale".
QString UfficioHTML(const QString &Codice, const QString &Descrizione)
{
    QString R;
    if (!Codice.isEmpty()) R += E(Codice) + QStringLiteral(" - ");
    return R + E(Descrizione);
}

// A labelled row of the case-specific box; Valore is already page text.
QString RigaDatiSpecifici(const QString &Etichetta, const QString &Valore)
{
    // Only fixed labels are passed as Etichetta, so it is not escaped. Valore must already be page
    // text, since callers escape or format it before the call.
    return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>") + Etichetta
        + QStringLiteral("</b>&nbsp;") + Valore + QStringLiteral("</FONT></td></tr>");
}

// Label and value go in two separate cells, followed by two empty cells. These rows fit the
// four-column layout used by the seals, damage and exArt615 boxes, unlike the two-column rows of
// RigaDatiSpecifici.
QString RigaSigilli(const QString &Etichetta, const QString &Valore)
{
    return QStringLiteral("<tr><td><font face=Arial size=2><b>") + Etichetta
        + QStringLiteral("</b></td><td><font face=Arial size=2>") + Valore
        + QStringLiteral("</td><td></td><td></td></tr>");
}

// Codici and Descrizioni are parallel lists: the position of Codice in the first picks the text in
// the second. An unknown code gives the first description when PrimaSeIgnoto is true, and empty
// text otherwise.
QString DesDaCodice(const QStringList &Codici, const QStringList &Descrizioni, const QString &Codice,
                    bool PrimaSeIgnoto)
{
    const int I = IndiceCodice(Codici, Codice);
    if (I >= 0) return ElementoA(Descrizioni, I);
    return PrimaSeIgnoto ? ElementoA(Descrizioni, 0) : QString();
}

// An index outside the table, such as -1 for nothing chosen or one past the end, gives empty text
// instead of reading out of range.
QString DesDaTabella(const TArCodDes &Tabella, int Indice)
{
    return Indice >= 0 && Indice < Tabella.size() ? Tabella.at(Indice).Descrizione : QString();
}

// ---- kind 3 and 8: injunction
QString RigheDecreto(const TDatiSpecCausa3_8 &D, const QStringList &TipiValore)
{
    // The decree kind is a letter counted from 'A', so "A" selects entry 0 and "C" selects entry 2
    // of TipiValore. An empty code keeps index 0.
    int Idx = 0;
    if (!D.TipoDecreto.isEmpty()) Idx = D.TipoDecreto.at(0).unicode() - u'A';
    QString R = RigaDatiSpecifici(QStringLiteral("TIPO DECRETO"), E(ElementoA(TipiValore, Idx)));
    // Prints yes for every executability kind except NonEsecutivo.
    R += RigaDatiSpecifici(QStringLiteral("ESECUTIVO"),
                           GetSiNoHTML(D.TipoEsecutivita != TEsecutivita::NonEsecutivo));
    // ValutaHTML leaves the cell blank when the requested value is zero.
    R += RigaDatiSpecifici(QStringLiteral("VALORE RICHIESTO"), ValutaHTML(D.ValoreRichiesto));
    return R;
}

// The amount each counterparty is asked for, in the order of the note.
QString DettaglioControparti(const TNotaNIR &Nota)
{
    // An empty list returns nothing, not even the heading rows. In the injunction case the
    // caller's "<br>" is then all that follows the decree rows.
    const QList<TValoreControparte> Controparti = ValoriRichiestiControparti(Nota);
    if (Controparti.isEmpty()) return {};
    QString R = QStringLiteral("<tr><td><font face=Arial size=2><i><b>DETTAGLIO DEI VALORI RICHIESTI ALLE "
                               "CONTROPARTI</i></b></td><br>")
        + QStringLiteral("<tr><td><font face=Arial size=2><i><b>Nome Cognome/Denominazione</i></b></td>")
        + QStringLiteral("<td><font face=Arial size=2><i><b>Valore richiesto</i></b></font></td>");
    // One row per counterparty, in the order ValoriRichiestiControparti returns: the escaped
    // description, then the amount. A zero amount shows as a blank cell.
    for (const TValoreControparte &C : Controparti)
        R += QStringLiteral("<tr><td><font face=Arial size=2>") + E(C.Descrizione)
            + QStringLiteral("<font face=Arial size=2></td>") + QStringLiteral("<td><font face=Arial size=2>")
            + ValutaHTML(C.Valore) + QStringLiteral("<font face=Arial size=2></td>");
    return R;
}

// ---- kind 12: administrative sanction records
QString IntestazioniVerbali()
{
    // Only the four heading cells, without row tags. Callers wrap them in a row, and GruppoOSA
    // first puts its group label cell in front of them.
    return QStringLiteral("<td><font face=Arial size=2><i><b>Numero Verbale</i></b></td>")
        + QStringLiteral("<td><font face=Arial size=2><i><b>Data Verbale</i></b></font></td>")
        + QStringLiteral("<td><font face=Arial size=2><i><b>Motivazioni</i></b></font></td>")
        + QStringLiteral("<td><font face=Arial size=2><i><b>Perdita Punti</i></b></font></td>");
}

// Valore is inserted as given, so callers escape or format it first.
QString CellaOSA(const QString &Valore)
{
    return QStringLiteral("<td><font face=Arial size=2>") + Valore
        + QStringLiteral("<font face=Arial size=2></td>");
}

// Prints the four cells of one record and closes the row. Callers open the row themselves, and in
// grouped lists they add the group number cell before these four.
QString CelleVerbale(const TVerbaleOSA &V)
{
    return CellaOSA(E(V.NumeroVerbale)) + CellaOSA(DataHTML(V.DataVerbale)) + CellaOSA(E(V.Motivazione))
        + CellaOSA(E(V.PerditaPunti)) + QStringLiteral("</tr>");
}

// For each group, a heading row carries the group label, then one row per record repeats the
// group's number in its first cell. For example, two groups with one and three records give two
// heading rows and four record rows. A group with no records still prints its heading row.
QString GruppoOSA(const QString &Etichetta, const TArCartellaOSA &Gruppi)
{
    QString R;
    for (const TCartellaOSA &G : Gruppi) {
        R += QStringLiteral("<tr>") + QStringLiteral("<td><font face=Arial size=2><i><b>") + Etichetta
            + QStringLiteral("</i></b></td>") + IntestazioniVerbali() + QStringLiteral("</tr>");
        for (const TVerbaleOSA &V : G.Verbali)
            R += QStringLiteral("<tr>") + CellaOSA(E(G.Numero)) + CelleVerbale(V);
    }
    return R;
}

// Loose records come first, and each gets its own heading row, so three records give three heading
// pairs. The "Cartella" groups follow, then the "Ord.Prefettizia" groups.
QString RigheOSA(const TDatiSpecCausa12 &D)
{
    QString R;
    for (const TVerbaleOSA &V : D.Verbali)
        R += QStringLiteral("<tr>") + IntestazioniVerbali() + QStringLiteral("</tr>") + QStringLiteral("<tr>")
            + CelleVerbale(V);
    // Cartelle are printed before prefectural orders; swapping these two calls changes the printed
    // order.
    R += GruppoOSA(QStringLiteral("Cartella"), D.Cartelle);
    R += GruppoOSA(QStringLiteral("Ord.Prefettizia"), D.OrdPrefettizie);
    return R;
}

// The text starts with a space, so an empty list still yields a non-empty value. Each entry adds
// four labelled lines (diffusion, periodicity, period, notes) separated by <BR>.
QString RighePeriodicita(const TArPeriodico &Lista)
{
    QString R = QStringLiteral(" ");
    for (const TPeriodico &P : Lista)
        R += QStringLiteral(" <BR> ") + QStringLiteral("Diffusione: ") + E(P.DesDiffusione)
            + QStringLiteral(" <BR> ") + QStringLiteral("Periodicita': ") + E(P.DesPeriodicita)
            + QStringLiteral(" <BR> ") + QStringLiteral("Periodo: ") + E(P.Periodo) + QStringLiteral(" <BR> ")
            + QStringLiteral("Note: ") + E(P.Note) + QStringLiteral(" <BR> ");
    return R;
}

// Tipo chooses which member of S is read; the other members are ignored. daNessuno yields no rows,
// which leaves the caller's box empty.
QString RigheDatiAggiuntivi(const TNotaNIR &Nota, const TRecordDatiSpecificiCausa &S,
                            TTipoDatiAggiuntivi Tipo)
{
    QString R;
    switch (Tipo) {
    case daCausaRiferimento:
        // The referred case's number and year come from Causa0. The office and subject
        // descriptions are the ones resolved on the page record.
        R += RigaDatiSpecifici(QStringLiteral("N. R. G."), NumAnno(S.Causa0.Numero, S.Causa0.Anno));
        R += RigaDatiSpecifici(QStringLiteral("UFFICIO"), E(S.DesUfficioCausa0));
        R += RigaDatiSpecifici(QStringLiteral("OGGETTO"), E(S.DesOggettoCausa0));
        break;
    case daSfratto:
        R += RigaDatiSpecifici(QStringLiteral("DATA INTIMAZIONE SFRATTO"), DataHTML(S.Causa1.DataSfratto));
        R += RigaDatiSpecifici(QStringLiteral("PROVINCIA"), E(S.Causa1.Provincia));
        R += RigaDatiSpecifici(QStringLiteral("IMMOBILE PRESENTE IN CAPOLUOGO DI PROVINCIA"),
                               GetSiNoHTML(S.Causa1.PresenteInCapoluogo));
        break;
    case daCauseFamiglia: {
        const TDatiSpecCausa2 &D = S.Causa2;
        // The divorce kind is printed only when the page marked it visible. TipoDivorzio is then
        // used as an index into DesTipoDivorzio.
        if (S.TipoDivorzioVisibile)
            R += RigaDatiSpecifici(QStringLiteral("TIPO DIVORZIO"),
                                   E(ElementoA(DesTipoDivorzio, D.TipoDivorzio)));
        R += RigaDatiSpecifici(QStringLiteral("PARTE 1^"), E(D.Parte1));
        R += RigaDatiSpecifici(QStringLiteral("PARTE 2^"), E(D.Parte2));
        R += RigaDatiSpecifici(QStringLiteral("NUMERO MATRIMONIO"), E(D.NumeroMatrimonio));
        R += RigaDatiSpecifici(QStringLiteral("REGISTRO MATRIMONIO"), E(D.RegistroMatrimonio));
        R += RigaDatiSpecifici(QStringLiteral("SERIE"), E(D.Serie));
        R += RigaDatiSpecifici(QStringLiteral("CITTA' DI CELEBRAZIONE"), E(D.Citta));
        R += RigaDatiSpecifici(QStringLiteral("PROVINCIA DI CELEBRAZIONE"), E(D.Provincia));
        R += RigaDatiSpecifici(QStringLiteral("DATA DI CELEBRAZIONE"), DataHTML(D.DataCelebrazione));
        R += RigaDatiSpecifici(QStringLiteral("DATA DI OMOLOGAZIONE"), DataHTML(D.DataOmologazione));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO DI TRASCRIZIONE"), E(D.LuogoTrascrizione));
        R += RigaDatiSpecifici(QStringLiteral("ANNO DI REGISTRAZIONE"), E(D.AnnoRegistrazione));
        break;
    }
    case daDecretoIngiuntivo:
        // The ordinary injunction uses the value kinds of DesTipoValoreRichiesto_PN3. The
        // per-counterparty detail is added only when the system is not GDP.
        R += RigheDecreto(S.Causa3, DesTipoValoreRichiesto_PN3);
        if (!IsGDP(Nota.Sistema)) R += QStringLiteral("<br>") + DettaglioControparti(Nota);
        break;
    // The labour injunction reads Causa8 with its own value kinds and never gets the counterparty
    // detail.
    case daDecretoIngiuntivoLavoro: R += RigheDecreto(S.Causa8, DesTipoValoreRichiesto_PN8); break;
    case daRegistroStampa: {
        const TDatiSpecCausa4 &D = S.Causa4;
        R += RigaDatiSpecifici(QStringLiteral("TITOLO"), E(D.Titolo));
        R += RigaDatiSpecifici(QStringLiteral("SEDE PERIODICO"), E(D.Sede));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO PUBBLICAZIONE"), E(D.LuogoPubblicazione));
        R += RigaDatiSpecifici(QStringLiteral("COGNOME EDITORE"), E(D.CognomeEditore));
        R += RigaDatiSpecifici(QStringLiteral("NOME EDITORE"), E(D.NomeEditore));
        R += RigaDatiSpecifici(QStringLiteral("COGNOME DIRETTORE RESPONSABILE"), E(D.CognomeDirResponsabile));
        R += RigaDatiSpecifici(QStringLiteral("NOME DIRETTORE RESPONSABILE"), E(D.NomeDirResponsabile));
        // The whole periodicity list goes into one cell as <BR>-separated lines, already escaped
        // by RighePeriodicita.
        R += RigaDatiSpecifici(QStringLiteral("PERIODICITA"), RighePeriodicita(D.Periodicita));
        break;
    }
    case daAdozMaggiorenni: {
        const TDatiSpecCausa5 &D = S.Causa5;
        R += RigaDatiSpecifici(QStringLiteral("COGNOME PRIMA ADOZIONE"), E(D.CognomeADprima));
        R += RigaDatiSpecifici(QStringLiteral("NOME PRIMA ADOZIONE"), E(D.NomeADprima));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO DI NASCITA"), E(D.LuogoNascita));
        R += RigaDatiSpecifici(QStringLiteral("DATA DI NASCITA"), DataHTML(D.DataNascita));
        R += RigaDatiSpecifici(QStringLiteral("COGNOME DOPO ADOZIONE"), E(D.CognomeADdopo));
        R += RigaDatiSpecifici(QStringLiteral("NOME DOPO ADOZIONE"), E(D.NomeADdopo));
        break;
    }
    case daSuccessione: {
        const TDatiSpecCausa6 &D = S.Causa6;
        // The act and acting-party codes use false, so an unknown code prints blank. The will and
        // representation codes use true, so an unknown code falls back to the first description.
        R += RigaDatiSpecifici(
            QStringLiteral("TIPO ATTO INTRODUTTIVO"),
            E(DesDaCodice(CodTipoAttoIntro_PN6, DesTipoAttoIntro_PN6, D.TipoAttoIntroduttivo, false)));
        R += RigaDatiSpecifici(QStringLiteral("COGNOME DEL DEFUNTO"), E(D.CognomeDeCuis));
        R += RigaDatiSpecifici(QStringLiteral("NOME DEL DEFUNTO"), E(D.NomeDeCuis));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO DI NASCITA"), E(D.LuogoNascita));
        R += RigaDatiSpecifici(QStringLiteral("DATA DI NASCITA"), DataHTML(D.DataNascita));
        R += RigaDatiSpecifici(QStringLiteral("ULTIMO INDIRIZZO"), E(D.UltimoIndirizzo));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO DEL DECESSO"), E(D.LuogoDecesso));
        R += RigaDatiSpecifici(QStringLiteral("DATA DEL DECESSO"), DataHTML(D.DataDecesso));
        R += RigaDatiSpecifici(QStringLiteral("CODICE FISCALE DEL DEFUNTO"), E(D.CodiceFiscale));
        R += RigaDatiSpecifici(QStringLiteral("TIPO TESTAMENTO"),
                               E(DesDaCodice(CodTipoTestamento, DesTipoTestamento, D.TipoTestamento, true)));
        R += RigaDatiSpecifici(QStringLiteral("PARTE CHE AGISCE"),
                               E(DesDaCodice(CodParteCheAgisce, DesParteCheAgisce, D.ParteCheAgisce, false)));
        R += RigaDatiSpecifici(
            QStringLiteral("QUALITA' RAPPRESENTANZA"),
            E(DesDaCodice(CodQualitaRappr, DesQualitaRappr, D.QualitaRappresentanza, true)));
        break;
    }
    case daTuteleCuratele: {
        const TDatiSpecCausa7 &D = S.Causa7;
        // Both codes use false, so an unmatched introductory act or represented type prints
        // nothing.
        R += RigaDatiSpecifici(
            QStringLiteral("TIPO ATTO INTRODUTTIVO"),
            E(DesDaCodice(CodTipoAttoIntro_PN7, DesTipoAttoIntro_PN7, D.TipoAttoIntroduttivo, false)));
        R += RigaDatiSpecifici(QStringLiteral("TIPOLOGIA DEL RAPPRESENTATO"),
                               E(DesDaCodice(CodTipoRappr, DesTipoRappr, D.TipologiaRappresentato, false)));
        R += RigaDatiSpecifici(QStringLiteral("COGNOME DEL RAPPRESENTATO"), E(D.CognomeRappresentato));
        R += RigaDatiSpecifici(QStringLiteral("NOME DEL RAPPRESENTATO"), E(D.NomeRappresentato));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO DI NASCITA"), E(D.LuogoNascita));
        R += RigaDatiSpecifici(QStringLiteral("DATA DI NASCITA"), DataHTML(D.DataNascita));
        R += RigaDatiSpecifici(QStringLiteral("INDIRIZZO"), E(D.Indirizzo));
        R += RigaDatiSpecifici(QStringLiteral("CITTA'"), E(D.Citta));
        break;
    }
    case daPresuntoDefunto: {
        const TDatiSpecCausa9 &D = S.Causa9;
        R += RigaDatiSpecifici(QStringLiteral("COGNOME DEL DEFUNTO"), E(D.Cognome));
        R += RigaDatiSpecifici(QStringLiteral("NOME DEL DEFUNTO"), E(D.Nome));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO DI NASCITA"), E(D.LuogoNascita));
        R += RigaDatiSpecifici(QStringLiteral("DATA DI NASCITA"), DataHTML(D.DataNascita));
        R += RigaDatiSpecifici(QStringLiteral("ULTIMO INDIRIZZO"), E(D.UltimoDomicilio));
        break;
    }
    case daAmmSost: {
        const TDatiSpecCausa10 &D = S.Causa10;
        R += RigaDatiSpecifici(QStringLiteral("DOMICILIO"), E(D.Domicilio));
        R += RigaDatiSpecifici(QStringLiteral("NAZIONALITA'"), E(D.Nazionalita));
        R += RigaDatiSpecifici(QStringLiteral("COGNOME DEL RAPPRESENTATO"), E(D.Cognome));
        R += RigaDatiSpecifici(QStringLiteral("NOME DEL RAPPRESENTATO"), E(D.Nome));
        R += RigaDatiSpecifici(QStringLiteral("LUOGO DI NASCITA"), E(D.LuogoNascita));
        R += RigaDatiSpecifici(QStringLiteral("DATA DI NASCITA"), DataHTML(D.DataNascita));
        R += RigaDatiSpecifici(QStringLiteral("INDIRIZZO"), E(D.Indirizzo));
        R += RigaDatiSpecifici(QStringLiteral("CITTA'"), E(D.Citta));
        break;
    }
    case daSigilli: {
        const TDatiSpecCausa11 &D = S.Causa11;
        // The seals data use the four-column rows of RigaSigilli rather than the two-column rows
        // used by the other kinds.
        R += RigaSigilli(QStringLiteral("Cognome/Denominazione Società"), E(D.CognomeDenominazione));
        R += RigaSigilli(QStringLiteral("Nome"), E(D.Nome));
        R += RigaSigilli(QStringLiteral("Codice Fiscale"), E(D.CodiceFiscale));
        R += RigaSigilli(QStringLiteral("Indirizzo Sede"), E(D.IndirizzoSede));
        R += RigaSigilli(QStringLiteral("Numero Fallimento"), E(D.NumeroFallimento));
        break;
    }
    // Kind 12 delegates to RigheOSA, which lists loose records, then cartelle, then prefectural
    // orders.
    case daOSA: R += RigheOSA(S.Causa12); break;
    case daRisarcimentoDanno:
        // The yes/no text is put in upper case to match the other labels of this row.
        R += RigaSigilli(QStringLiteral("Lesioni fisiche"),
                         GetSiNoHTML(S.Causa13.LesioniPersonali).toUpper());
        break;
    case daExArt615:
        // One four-column row per cartella number; an empty list prints nothing for this kind.
        for (const QString &C : S.ExArt615.Cartelle)
            R += QStringLiteral("<tr><td><font face=Arial size=2><b>Cartella exArt615 numero:</b></td>")
                + QStringLiteral("<td><font face=Arial size=2>") + E(C)
                + QStringLiteral("</td><td></td><td></td></tr>");
        break;
    case daNessuno: break;
    }
    return R;
}

// ---- enforcement boxes
QString ApriBox(const QString &Titolo)
{
    // Opens a bordered outer table, a cell, an inner table and a spacer row, then appends Titolo.
    // Every box is closed with ChiudiBox, which ends both tables.
    return QStringLiteral("<table width=90% ALIGN=CENTER border=1>") + QStringLiteral("<tr><td>")
        + QStringLiteral("<table width=90% ALIGN=CENTER>")
        + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr>") + Titolo;
}

// Adds a spacer row, closes the inner and then the outer table opened by ApriBox, and adds a <BR>
// so that consecutive boxes are spaced apart.
QString ChiudiBox()
{
    return QStringLiteral("<TR><td>&nbsp;</tr></td></TABLE>") + QStringLiteral("</tr></td></TABLE><BR>");
}

// Builds the italic bold title cell that starts a box. It is passed to ApriBox as Titolo.
QString TitoloBox(const QString &Testo)
{
    return QStringLiteral("<tr><td><FONT face=Arial size=2><i><b>") + Testo
        + QStringLiteral("</b></i></FONT></td>");
}

// Rows of the titles and rights boxes.
QString RigaTitolo(const QString &Etichetta, const QString &Valore)
{
    // A single cell holding the label, a space and the value. It is used in the title and rights
    // boxes.
    return QStringLiteral("<tr><td><FONT face=Arial size=2><b>") + Etichetta + QStringLiteral(" </b>")
        + Valore + QStringLiteral("</FONT></td></tr>");
}

// Rows of the goods and cadastre boxes.
QString RigaBene(const QString &Etichetta, const QString &Valore)
{
    // The same shape as RigaDatiSpecifici: a two-column cell with a non-breaking space between
    // label and value. It is used in the goods and cadastre boxes.
    return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>") + Etichetta
        + QStringLiteral("</b>&nbsp;") + Valore + QStringLiteral("</FONT></td></tr>");
}

// Looks up a party by Id in a list built by CalcolaArNIRParteLow. An Id not in that list, such as
// a creditor missing from the plaintiffs, prints as empty text.
QString DesParte(const TArNIRParte &Lista, const QString &Id)
{
    const int I = IndexOfArNIRParte(Lista, Id);
    return I >= 0 ? Lista.at(I).Descrizione : QString();
}

// The bracketed number is the good's 1-based position in ArBeniImmobil, so the third good shows
// "[3]" followed by its description. This matches the N. PROGRESSIVO printed by BoxBeneImmobile,
// which is passed I + 1 in the same order. The first matching IdBene wins, and an unknown Id gives
// empty text.
QString RiferimentoBene(const TNotaNIR &Nota, const QString &IdBene)
{
    for (int I = 0; I < Nota.ArBeniImmobil.size(); ++I)
        if (Nota.ArBeniImmobil.at(I).IdBene == IdBene)
            return QStringLiteral("[") + QString::number(I + 1) + QStringLiteral("] ")
                + E(Nota.ArBeniImmobil.at(I).Descrizione);
    return {};
}

// Formats with CurToStNIR rather than ValutaHTML. It is used for the area, room and volume figures
// of a good.
QString CurNIRHTML(Currency C) { return E(CurToStNIR(C)); }

QString BoxBeneImmobile(const TArBeniImmobilEle &B, int Pos)
{
    QString Classe;
    // Classato chooses which table of kinds the class index refers to. An index outside that table
    // leaves the class cell blank.
    const TArCodDes &Tab = B.Classato ? gNIRArTipiBene_IMC : gNIRArTipiBene_IMN;
    if (B.IdxTipoClasse >= 0 && B.IdxTipoClasse < Tab.size())
        Classe = E(Tab.at(B.IdxTipoClasse).Codice) + QStringLiteral(" - ")
            + E(Tab.at(B.IdxTipoClasse).Descrizione);
    QString R = ApriBox(TitoloBox(QStringLiteral("BENE IMMOBILE ")));
    // Pos is supplied by the caller as the 1-based position in ArBeniImmobil.
    R += RigaBene(QStringLiteral("N. PROGRESSIVO"), QString::number(Pos));
    R += RigaBene(QStringLiteral("INDIRIZZO"), E(B.Indirizzo));
    R += RigaBene(QStringLiteral("NUMERO CIVICO"), E(B.NumeroCivico));
    R += RigaBene(QStringLiteral("COMUNE"), E(B.Comune));
    R += RigaBene(QStringLiteral("EDIFICIO"), E(B.Edificio));
    R += RigaBene(QStringLiteral("SCALA"), E(B.Scala));
    R += RigaBene(QStringLiteral("INTERNO"), E(B.Interno));
    R += RigaBene(QStringLiteral("PIANO"), E(B.Piano));
    R += RigaBene(QStringLiteral("DESCRIZIONE"), E(B.Descrizione));
    R += RigaBene(QStringLiteral("TIPO CATASTO"), E(B.DesTipoCatasto));
    R += RigaBene(QStringLiteral("CLASSATO"), GetSiNoHTML(B.Classato));
    R += RigaBene(QStringLiteral("TIPO CLASSE"), Classe);
    R += RigaBene(QStringLiteral("TIPO DENUNCIA"), E(B.DesTipoDenuncia));
    R += RigaBene(QStringLiteral("NUMERO DENUNCIA"), E(B.NumeroDenuncia));
    R += RigaBene(QStringLiteral("ANNO DENUNCIA"), E(B.AnnoDenuncia));
    R += RigaBene(QStringLiteral("DATA DENUNCIA"), DataHTML(B.DataDenuncia));
    R += RigaBene(QStringLiteral("TIPO SUPERFICIE"), E(B.DesTipoArea));
    R += RigaBene(QStringLiteral("SUPERFICIE"), CurNIRHTML(B.Area));
    R += RigaBene(QStringLiteral("NUMERO VANI"), CurNIRHTML(B.NumeroVani));
    R += RigaBene(QStringLiteral("METRI CUBI"), CurNIRHTML(B.MetriCubi));
    R += RigaBene(QStringLiteral("UNITA' NEGOZIALE"), E(B.UnitaNegoziale));
    return R + ChiudiBox();
}

}   // namespace

// ------------------------------------------------------------------ degree

QString GetAppelloHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // Nothing is printed when the degree page did not run or the rules say the note does not need
    // it. Only the three grade codes below add rows; any other code leaves an empty inner table.
    if (!P.GradoProcedimento || !GradoProcedimento_IsNecessario(Nota)) return {};
    const TRecordGradoProcedimento &G = *P.GradoProcedimento;
    // Opens a row, a cell and an inner table inside the caller's table. The final line closes only
    // the inner table.
    QString R = QStringLiteral("<tr><td><table width=90% ALIGN=CENTER><tr><td colspan=4>&nbsp;</td></tr>");
    // Opposition to a decree prints the appeal number and year, then the decree number, year and
    // date on one row.
    if (Nota.CodGradoAtto == TGradoAtto::OpposizioneDecreto) {
        const TDatiOppDecIng &D = G.OppDecIng;
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>N.R. RICORSO </b>")
            + NumAnno(D.NumRicorso, D.AnnoRicorso) + ChiusaTD;
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>N.R. DECRETO </b>")
            + NumAnno(D.NumDecreto, D.AnnoDecreto) + QStringLiteral("</font></TD>");
        R += QStringLiteral("<td colspan=2><FONT face=Arial size=2><b>DATA DECRETO </b>")
            + DataHTML(D.DataDecreto) + QStringLiteral("</font></TD></tr>");
    } else if (Nota.CodGradoAtto == TGradoAtto::MeritoCautelare) {
        const TDatiRiasProcCaut &D = G.RiasProcCaut;
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>N.R.G </b>")
            + NumAnno(D.Numero, D.Anno) + QStringLiteral("</font></TD>");
        R += QStringLiteral("<td colspan=2><FONT face=Arial size=2><b>DATA PROVVEDIMENTO </b>")
            + DataHTML(D.DataProvvedimento) + QStringLiteral("</font></TD></tr>");
        // The NOTE label is printed with no value after it.
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>NOTE </b></font></TD></TR>");
    } else if (Nota.CodGradoAtto == TGradoAtto::Appello) {
        const TDatiAppello &D = G.Appello;
        // The entity &#176; renders the degree sign, so the label reads "1° GRADO".
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>N.R.G. PROC. 1")
            + QStringLiteral("&#176;") + QStringLiteral(" GRADO </b>")
            + NumAnno(D.NumPrimoGrado, D.AnnoPrimoGrado) + ChiusaTD;
        R += QStringLiteral(
                 "<tr><td colspan=4><FONT face=Arial size=2><b>SENTENZA APPELLATA: (numero e anno) </b>")
            + NumAnno(D.NumSentenza, D.AnnoSentenza) + ChiusaTD;
        // The office code comes from the note's appeal data, while its description comes from the
        // page record.
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>DELL'UFFICIO </b> ")
            + UfficioHTML(D.CodUfficioEmissione, G.DesUfficioEmissione) + ChiusaTD;
    }
    return R + QStringLiteral("</TABLE>");
}

// ------------------------------------------------------------------ resumption

QString GetRiassunzioneHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // Three conditions are required: the resumption page ran, the rules need it, and the note's
    // RiassunzioneSentCass flag is set. If any is missing, nothing is printed.
    if (!P.DatiRiassunzione || !DatiRiassunzione_IsNecessario(Nota) || !Nota.RiassunzioneSentCass) return {};
    const TRecordDatiRiassunzione &D = *P.DatiRiassunzione;
    QString R = QStringLiteral("<tr><td><table width=90% ALIGN=CENTER><tr><td colspan=4>&nbsp;</td></tr>");
    // The GDP system prints the office of origin and the file being resumed. Every other system
    // prints the data of the cassated case.
    if (IsGDP(Nota.Sistema)) {
        const TDatiRiassunzioneGDP &G = D.RiassunzioneGDP;
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>UFFICIO DI PROVENIENZA</b> ")
            + UfficioHTML(G.CodUfficioProvenienza, D.DesUfficioProvenienza) + ChiusaTD;
        R += QStringLiteral(
                 "<tr><td colspan=4><FONT face=Arial size=2><b>N. RG. FASCICOLO DA RIASSUMERE </b>")
            + NumAnno(G.NumRiassunzione, G.AnnoRiassunzione) + ChiusaTD;
    } else {
        const TDatiRiaSenCas &C = D.RiaSenCas;
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>UFFICIO CAUSA CASSATA </b> ")
            + UfficioHTML(C.CodUfficioCausaCassata, D.DesUfficioCausaCassata) + ChiusaTD;
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>N. RG. RICORSO </b>")
            + NumAnno(C.NumRicorso, C.AnnoRicorso) + ChiusaTD;
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>RG. 1^ GRADO </b>")
            + NumAnno(C.NumPrimoGrado, C.AnnoPrimoGrado) + ChiusaTD;
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>N. SENTENZA CASSATA </b>")
            + NumAnno(C.NumSentenza, C.AnnoSentenza) + ChiusaTD;
    }
    return R + QStringLiteral("</TABLE>");
}

// ------------------------------------------------------------------ case-specific data

QString GetDatiAggiuntiviCausaHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // The kind of case-specific rows is chosen by GetTipoDatiAggiuntivi. The rows are wrapped in a
    // bordered table that centres an inner table.
    if (!P.DatiSpecificiCausa || !DatiSpecificiCausa_IsNecessario(Nota)) return {};
    return QStringLiteral(
               "</BR><table BORDER=1 width=90% ALIGN=CENTER><tr><td><table width=90% ALIGN=CENTER>")
        + RigheDatiAggiuntivi(Nota, *P.DatiSpecificiCausa, GetTipoDatiAggiuntivi(Nota))
        + QStringLiteral("</table>") + QStringLiteral("</td></tr>") + QStringLiteral("</table>");
}

// ------------------------------------------------------------------ further parties

QString GetStampaParteHTML(const TNotaNIR &Nota, TTipoParteNIR Tipo)
{
    // Under the SIEC system the plaintiff and defendant labels use enforcement wording. The
    // custodian and seized-third-party labels are the same under every system.
    const bool Esec = IsSIEC(Nota.Sistema);
    switch (Tipo) {
    case tpAttore:
        return Esec ? QStringLiteral("RICORRENTE/ESECUTANTE/CREDITORE PROCEDENTE")
                    : QStringLiteral("ATTORE/RICORRENTE/APPELLANTE");
    case tpConvenuto:
        return Esec ? QStringLiteral("RESISTENTE/ESECUTATO/DEBITORE")
                    : QStringLiteral("CONVENUTO/RESISTENTE/APPELLATO");
    case tpCustode: return QStringLiteral("CUSTODE");
    case tpTerzoPignorato: return QStringLiteral("TERZO PIGNORATO");
    }
    // Reached only for a Tipo outside the four cases, and gives an empty label.
    return {};
}

// The role label is computed once for the whole list. Each further party gets its own bordered box
// with the same opening and closing as ApriBox and ChiudiBox, showing its legal nature, name,
// birth, tax code and residence. An empty list returns empty text.
QString GetAltrePartiHTML(const TNotaNIR &Nota, TTipoParteNIR Tipo, const TArValoriParte &Lista)
{
    const QString Ruolo = GetStampaParteHTML(Nota, Tipo);
    QString R;
    for (const TValoriParte &V : Lista) {
        R += QStringLiteral("<table width=90% ALIGN=CENTER border=1>") + QStringLiteral("<tr><td>")
            + QStringLiteral("<table width=90% ALIGN=CENTER>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr>")
            + QStringLiteral("<tr><td><FONT face=Arial size=2><i><b>") + Ruolo
            + QStringLiteral(" </b></i></FONT></td>")
            + QStringLiteral("<td><FONT face=Arial size=2><b>NATURA GIURIDICA </b>") + E(V.DesNatura)
            + QStringLiteral("</FONT></td></tr>")
            + QStringLiteral("<td COLSPAN=2><FONT face=Arial size=2><b>COGNOME E NOME O DENOMINAZIONE </b>")
            + E(V.Cognome) + QStringLiteral(" ") + E(V.Nome) + QStringLiteral("</FONT></td></tr>")
            + QStringLiteral("<td><FONT face=Arial size=2><b>DATA E LUOGO DI NASCITA </b>")
            + DataHTML(V.DataNascita) + QStringLiteral(" ") + E(V.LuogoNascita)
            + QStringLiteral("</FONT></td>") + QStringLiteral("<td><FONT face=Arial size=2><b>C.F. </b>")
            + E(V.CodiceFiscale) + QStringLiteral("</FONT></td></tr>")
            + QStringLiteral("<td><FONT face=Arial size=2><b>RESIDENZA O SEDE </b>") + E(V.Indirizzo)
            + QStringLiteral("&nbsp;") + E(V.Comune) + QStringLiteral("&nbsp;</FONT></td></tr>")
            + QStringLiteral("<TR><td>&nbsp;</tr></td></TABLE>") + QStringLiteral("</tr></td></TABLE><BR>");
    }
    return R;
}

// The page record is not read; the boxes come straight from the note's list of further plaintiffs.
QString GetAltriAttoriHTML(const TNotaNIR &Nota, const TRecordNota &)
{
    return GetAltrePartiHTML(Nota, tpAttore, Nota.ArAltriAttori);
}

QString GetAltriConvenutiHTML(const TNotaNIR &Nota, const TRecordNota &)
{
    return GetAltrePartiHTML(Nota, tpConvenuto, Nota.ArAltriConvenuti);
}

// ------------------------------------------------------------------ enforcement goods

QString GetDatiEsecuzioniHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // Only an immovable or a movable object code produces boxes; any other object returns nothing.
    const QString &Cod = Nota.CodOggetto;
    const bool Immobiliare = IsOggImmobiliare(Cod);
    const bool Mobiliare = IsOggMobiliare(Cod);
    if (!Immobiliare && !Mobiliare) return {};

    // Parties by description, as the pages listed them.
    TArNIRParte Attori, Controparti, Esecutati;
    // Party lists are built from the principal party and its further parties. Titles look up
    // creditors among the plaintiffs, and rights look up owners among the counterparties.
    CalcolaArNIRParteLow(Attori, Nota.AttorePrinc, Nota.ArAltriAttori);
    CalcolaArNIRParteLow(Controparti, Nota.ConvenutoPrinc, Nota.ArAltriConvenuti);
    // The seized parties are the third parties only for sOggMobiliTerzo; for every other object
    // they are the same as the counterparties.
    if (Cod == sOggMobiliTerzo)
        CalcolaArNIRParteLow(Esecutati, Nota.TerzoPignoratoPrinc, Nota.ArAltriTerziPignorati);
    else
        Esecutati = Controparti;

    const TRecordEsecuzioni &X = P.Esecuzioni;
    // Receives three flags: whether titles ran, whether movable goods ran for a movable object,
    // and whether rights ran for an immovable one. It gets them together with the three party
    // lists, before any box is built.
    ControllaPartiDelleVoci({bool(X.Titoli), Mobiliare && X.BeniMobil, Immobiliare && X.Diritti}, Attori,
                            Esecutati, Controparti, Nota);
    QString R;
    // Titles are printed whenever the titles page ran, for both kinds of object. The creditor and
    // the title kind are resolved by Id and by index.
    if (X.Titoli)
        for (const TArTitoliEle &T : Nota.ArTitoli) {
            R += ApriBox(QStringLiteral("<tr><td><FONT face=Arial size=2><i><b>TITOLO</b></i></FONT></td>"));
            R += RigaTitolo(QStringLiteral("CREDITORE"), E(DesParte(Attori, T.IdCreditore)));
            R += RigaTitolo(QStringLiteral("TIPO TITOLO"),
                            E(DesDaTabella(gNIRArTipiTitolo, T.IdxTipoTitolo)));
            R += RigaTitolo(QStringLiteral("DESCRIZIONE"), E(T.Descrizione));
            R += ChiudiBox();
        }
    // The immovable branch prints goods, then cadastral data, then rights. When IsOggImmobiliare
    // holds, the movable goods branch is never reached.
    if (Immobiliare) {
        if (X.BeniImmobil)
            for (int I = 0; I < Nota.ArBeniImmobil.size(); ++I)
                R += BoxBeneImmobile(Nota.ArBeniImmobil.at(I), I + 1);
        if (X.Catasto)
            for (const TArCatastoEle &C : Nota.ArCatasto) {
                R += ApriBox(TitoloBox(QStringLiteral("DATI CATASTALI ")));
                // Refers to the good by its bracketed position and description. An IdBene that
                // matches no good leaves the cell blank.
                R += RigaBene(QStringLiteral("BENE"), RiferimentoBene(Nota, C.IdBene));
                R += RigaBene(QStringLiteral("SEZIONE"), E(C.Sezione));
                R += RigaBene(QStringLiteral("FOGLIO"), E(C.Foglio));
                R += RigaBene(QStringLiteral("PARTICELLA"), E(C.Particella));
                R += RigaBene(QStringLiteral("SUBPARTICELLA"), E(C.SubParticella));
                R += RigaBene(QStringLiteral("SUBALTERNO"), E(C.Subalterno));
                R += RigaBene(QStringLiteral("SUBALTERNO 2"), E(C.Subalterno2));
                R += RigaBene(QStringLiteral("GRAFFATO CON"), E(C.GraffatoCon));
                R += ChiudiBox();
            }
        if (X.Diritti)
            for (const TArDirittiEle &D : Nota.ArDiritti) {
                R += ApriBox(TitoloBox(QStringLiteral("DIRITTO")));
                // The owner of a right is searched among the counterparties, not among the seized
                // parties.
                R += RigaTitolo(QStringLiteral("PARTE"), E(DesParte(Controparti, D.IdParte)));
                R += RigaTitolo(QStringLiteral("BENE"), RiferimentoBene(Nota, D.IdBene));
                R += RigaTitolo(QStringLiteral("DIRITTO"),
                                E(DesDaTabella(gNIRArTipiDiritto, D.IdxTipoDiritto)));
                R += RigaTitolo(QStringLiteral("FRAZIONE"), E(D.Frazione));
                R += RigaTitolo(QStringLiteral("TOTALE FRAZIONI"), E(D.TotaleFrazioni));
                R += ChiudiBox();
            }
    } else if (X.BeniMobil) {
        for (const TArBeniMobilEle &B : Nota.ArBeniMobil) {
            R += ApriBox(TitoloBox(QStringLiteral("BENE MOBILE ")));
            // The seized party is searched in Esecutati, which for sOggMobiliTerzo holds the
            // seized third parties.
            R += RigaBene(QStringLiteral("ESECUTATO"), E(DesParte(Esecutati, B.IdParte)));
            R += RigaBene(QStringLiteral("TIPOLOGIA DEL BENE"), E(B.TipoBene));
            R += RigaBene(QStringLiteral("DESCRIZIONE"), E(B.Descrizione));
            R += RigaBene(QStringLiteral("INDIRIZZO PIGNORAMENTO"), E(B.Indirizzo));
            // A zero value prints blank through ValutaHTML.
            R += RigaBene(QStringLiteral("VALORE DEL COMPENDIO PIGNORATO"), ValutaHTML(B.Valore));
            R += ChiudiBox();
        }
    }
    return R;
}

// ------------------------------------------------------------------ insolvency

QString GetDebitoreAPCHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // Nothing is printed without the debtor record. The name and tax code come from the note,
    // while the company-or-not choice and the indexes come from the page record.
    if (!P.Esecuzioni.DebitoreAPC) return {};
    const TRecordDebitoreAPC &D = *P.Esecuzioni.DebitoreAPC;
    QString R = QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>")
        + E(Nota.DebitoreAPC.Denominazione);
    // A company debtor shows its legal form from DesRagioneSociale; any other debtor shows its
    // kind of enterprise from DesTipoImpresa.
    if (DebitoreAPCSocietario(D))
        R += QStringLiteral(" - ") + E(ElementoA(DesRagioneSociale, D.IdxRagioneSociale));
    else
        R += QStringLiteral(" - Tipo Impresa: ") + E(ElementoA(DesTipoImpresa, D.IdxTipoImpresa));
    R += FineRigaHTML;
    R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>") + QStringLiteral("Codice fiscale :  ")
        + E(Nota.DebitoreAPC.CodiceFiscale) + FineRigaHTML;
    return R;
}

QString GetCreditoreAPCHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    if (!P.Esecuzioni.CreditoreAPC) return {};
    const TRecordCreditoreAPC &C = *P.Esecuzioni.CreditoreAPC;
    QString R = QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>");
    // The first name precedes the surname only for a natural person. Category and subcategory are
    // trimmed before escaping.
    if (CreditoreAPCPersonaFisica(C)) R += E(Nota.CreditoreAPC.Nome) + QStringLiteral(" ");
    R += E(Nota.CreditoreAPC.Cognome) + QStringLiteral(" - ") + E(GetDesCategoriaCreditoreAPC(C).trimmed())
        + QStringLiteral(" - ") + E(GetDesSottoCategoriaCreditoreAPC(C).trimmed()) + FineRigaHTML;
    R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>")
        + QStringLiteral("Codice fiscale/Partita IVA : ") + E(Nota.CreditoreAPC.CodiceFiscale) + FineRigaHTML;
    return R;
}

QString GetEstremiAttoAPCHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    const std::optional<TRecordDatiConcorsuali> &C = P.Esecuzioni.DatiConcorsuali;
    // Without the insolvency data page the index is -1. The opening type is then not examined, so
    // the page prints as a creditor filing with no extra block.
    const int IdxIscrizione = C ? C->IdxTipoIscrizione : -1;

    bool Creditore = true;
    QString Extra;
    // Only registration kind 0 looks at the opening type. A creditor opening adds the creditor
    // block and keeps Creditore. A debtor opening clears it and adds the debtor block. An office
    // opening adds a fixed "Ufficio" row and keeps Creditore. Any other opening clears Creditore
    // and adds nothing.
    if (IdxIscrizione == 0) {
        if (Nota.TipoApertura == TTipoApertura::Creditore) {
            Extra = GetCreditoreAPCHTML(Nota, P);
        } else if (Nota.TipoApertura == TTipoApertura::Debitore) {
            Creditore = false;
            Extra = GetDebitoreAPCHTML(Nota, P);
        } else if (Nota.TipoApertura == TTipoApertura::Ufficio) {
            Extra = QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>Ufficio</font></td></tr>");
        } else {
            Creditore = false;
        }
    }

    QString R;
    // Exactly one of the two boxes is ticked, following Creditore.
    R += QStringLiteral("<tr><td><FONT face=Arial size=2>&nbsp;")
        + AddCheckBoxImgHTML(Creditore, QStringLiteral("Creditore")) + QStringLiteral("<I>Creditore</I>")
        + QStringLiteral("</font></TD>") + QStringLiteral("<td><FONT face=Arial size=2>&nbsp;")
        + AddCheckBoxImgHTML(!Creditore, QStringLiteral("Debitore")) + QStringLiteral("<I>Debitore</I>")
        + QStringLiteral("</font></TD>") + QStringLiteral("</tr>") + RigaVuotaHTML;
    R += QStringLiteral("<tr><td colspan=4 align=left><FONT face=Arial size=2>")
        + QStringLiteral("<b>Si chiede l'iscrizione al Ruolo Generale delle Procedure Concorsuali - </b>")
        + QStringLiteral(" della seguente causa di tipo:") + QStringLiteral(" </FONT></td></tr>")
        + QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><br><nobr>")
        + E(ElementoA(DesTipoIscrizione, IdxIscrizione)) + QStringLiteral("<nobr>")
        + QStringLiteral("</nobr>") + QStringLiteral("</font></td></tr>")
        + QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>PROMOSSA DA:</b></font></td></tr>")
        + Extra + GetAvvocatoHTML(Nota);
    // Only filings treated as creditor filings get CONTRO with the debtor block. For example, kind
    // 0 opened by the debtor shows the debtor under PROMOSSA DA and has no CONTRO row.
    if (Creditore)
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>CONTRO</b></font></td></tr>")
            + GetDebitoreAPCHTML(Nota, P);

    // The amount row appears when there is no insolvency data page or the contribution is not
    // exempt. Without the page the amount is a default Currency, printed through ValutaHTML. An
    // exempt contribution prints a ticked Esente box instead.
    if (!C || !IsContribUniEsente(C->ContribUni.Tipo))
        R += QStringLiteral(
                 "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato:</b></font></td>"
                 "<td><FONT face=Arial size=2> Euro ")
            + ValutaHTML(C ? C->ContribUni.Importo : Currency()) + FineRigaHTML + NotaValoreHTML()
            + RigaVuotaHTML;
    else
        R += QStringLiteral(
                 "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato: </b></font></td>")
            + QStringLiteral("<td colspan=2>") + AddCheckBoxImgHTML(true, QStringLiteral("Esente"))
            + QStringLiteral("<I>Esente</I>") + QStringLiteral("</TD></tr>");

    // The value of the dispute always follows. The closing </table> ends the table in which these
    // rows are placed.
    R += QStringLiteral(
             "<tr><td colspan=2><FONT face=Arial size=2><b>Valore della controversia:</b></font></td>"
             "<td><FONT face=Arial size=2>Euro ")
        + ValutaHTML(Nota.ValoreControversia) + FineRigaHTML + NotaValoreHTML()
        + QStringLiteral("<tr><td colspan=4>&nbsp;</td></tr></table>");
    return R;
}
