/*
 * Builds the printable registration note as one HTML string from the note (TNotaNIR) and its
 * wizard pages (TRecordNota). GetStandardHTML drives it: GetParteComuneHTML writes the head,
 * title, act, parties, fee and value. Then come the dates, party tables and further sections, and
 * finally the signature and the office's own space. GetPDF417HTML appends numbered images below
 * that page. The register system (SIEC, APC, GDP and others) decides which sections appear and how
 * they are worded. User and table values pass through E before they are placed, and a page absent
 * from TRecordNota turns its section into an empty string.
 */
#include "HtmlNota.h"

#include "Src/model/RegoleDate.h"

namespace {

// A short name for EscHTML, used on every value that comes from the note or a table.
QString E(const QString &S) { return EscHTML(S); }

// Returns the first lawyer, or a static default when the list is empty. In that case callers print
// blank names and codes instead of failing, and the reference stays valid for the whole run.
const TDatiAvvocato &AvvocatoPrincipale(const TNotaNIR &Nota)
{
    static const TDatiAvvocato Vuoto;
    return Nota.ArAvvocati.isEmpty() ? Vuoto : Nota.ArAvvocati.first();
}

// Registro is inserted without escaping, and every caller here passes a fixed caption.
QString TitoloRegistro(const QString &Registro)
{
    return QStringLiteral("<FONT size=4><center>") + Registro
        + QStringLiteral("</center><BR><center>Nota di iscrizione a ruolo o Nota di "
                         "accompagnamento</center></FONT><BR>");
}

// The checks run in order, and the first system that matches decides. A SICC subject code starting
// with neither '0' nor '3', like any system matched by no test, falls through to "Cause
// ordinarie". The GDP title carries no register line.
QString TitoloSistemaHTML(const TNotaNIR &Nota)
{
    const QString &Cod = Nota.CodOggetto;
    if (IsSIL(Nota.Sistema))
        return QStringLiteral("<FONT size=4><center>LAVORO ") + QStringLiteral("&#150;")
            + QStringLiteral(" PREVIDENZA ") + QStringLiteral("&#150;")
            + QStringLiteral(" ASSISTENZA OBBLIGATORIE</center><BR><center>Nota di iscrizione "
                             "a ruolo o Nota di accompagnamento</center></FONT><BR>");
    if (IsSIVG(Nota.Sistema))
        return TitoloRegistro(
            QStringLiteral("Affari Civili non contenziosi da trattarsi in Camera di Consiglio"));
    if (IsGDP(Nota.Sistema))
        return QStringLiteral("<BR><center>Nota di iscrizione a ruolo o Nota di "
                              "accompagnamento</center></FONT><BR>");
    if (IsSIEC(Nota.Sistema)) {
        // The immovable test comes first, so a code both tests accept gets the immovable caption.
        if (IsOggImmobiliare(Cod))
            return TitoloRegistro(QStringLiteral("ESECUZIONI CIVILI - ESPROPRIAZIONI IMMOBILIARI"));
        if (IsOggMobiliare(Cod))
            return TitoloRegistro(QStringLiteral("ESECUZIONI CIVILI - ESPROPRIAZIONI MOBILIARI"));
        return TitoloRegistro(QStringLiteral("ESECUZIONI CIVILI"));
    }
    if (IsAPC(Nota.Sistema)) return TitoloRegistro(QStringLiteral("PROCEDURE CONCORSUALI"));
    if (IsSICC(Nota.Sistema)) {
        if (Cod.startsWith(QLatin1Char('0')))
            return TitoloRegistro(QStringLiteral("PROCEDIMENTI SPECIALI SOMMARI"));
        if (Cod.startsWith(QLatin1Char('3'))) return TitoloRegistro(QStringLiteral("CONTROVERSIE AGRARIE"));
    }
    return TitoloRegistro(QStringLiteral("Cause ordinarie"));
}

// Closes the no-break run and adds four spaces between neighbouring check boxes on one line.
const QString ParaInt = QStringLiteral("</nobr>&nbsp;&nbsp;&nbsp;&nbsp;");

QString ImportoVersamento(const TRecordDateVersamento &D) { return ValutaHTML(D.ContribUni.Importo); }

// Parts are joined by single spaces, so an empty part leaves a double space.
QString AltroAvvocatoIndirizzo(const TDatiAvvocato &A)
{
    return E(A.Recapito.Indirizzo) + QStringLiteral(" ") + E(A.Recapito.Cap) + QStringLiteral(" ")
        + E(A.Recapito.Comune) + QStringLiteral(" ") + E(A.Recapito.Provincia);
}

// Ends with "</table>", which closes the table that GetDateHTML and GetDateEsecuzioniHTML each
// open.
QString RigaDataOggetto(const TNotaNIR &Nota)
{
    return QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>Oggetto e Codice domanda </b>")
        + E(Nota.DesOggetto) + QStringLiteral(" - ") + E(Nota.CodOggetto)
        + QStringLiteral("</FONT></td></TR>") + RigaVuotaHTML + QStringLiteral("</table>");
}

}   // namespace

// ------------------------------------------------------------------ formats

QString DataHTML(const QString &Data)
{
    // A blank date yields an empty string rather than formatted blanks, and GetParteHTML and
    // GetDatiParteHTML test for that empty string.
    if (Data.trimmed().isEmpty()) return {};
    return E(DtToStSlash(Data));
}

// Formatted by CurToStItaNIR with two decimals, then escaped.
QString ValutaHTML(Currency Importo) { return E(CurToStItaNIR(Importo, 2)); }

// ------------------------------------------------------------------ head

QString GetParteComuneHTML(const QString &Titolo, const TNotaNIR &Nota, const TRecordNota &P)
{
    QString R;
    // The caption becomes the window title, and it is escaped like any other value.
    R += QStringLiteral("<HTML><HEAD><TITLE>") + E(Titolo) + QStringLiteral("</TITLE>");
    // The script prints the page as soon as it loads, wherever the browser offers window.print.
    R += QStringLiteral("<SCRIPT LANGUAGE=JavaScript>") + QStringLiteral(" function printPage() {")
        + QStringLiteral("if (window.print) { window.print();}") + QStringLiteral("}</script>");
    R += QStringLiteral("</HEAD><BODY OnLoad='printPage()'>")
        + QStringLiteral("<table width=90% border=0 ALIGN=CENTER>")
        + QStringLiteral("<tr><td colspan=4 align=left>");
    R += QStringLiteral("<FONT face=Arial size=4><center>") + E(Nota.DesUfficio)
        + QStringLiteral("</center></FONT><BR>");
    R += TitoloSistemaHTML(Nota);
    R += QStringLiteral("</td></tr><tr><td colspan=4>&nbsp;</td></tr>");
    // SIEC gets the execution version of the act details. APC returns straight after its own act
    // details, so an APC page carries no parties, fee or value from this head.
    if (IsSIEC(Nota.Sistema))
        R += GetEstremiAttoEsecHTML(Nota, P);
    else if (IsAPC(Nota.Sistema))
        return R + GetEstremiAttoAPCHTML(Nota, P);
    else
        R += GetEstremiAttoHTML(Nota, P);
    R += RigaVuotaHTML + GetAttoreHTML(Nota, P);
    R += RigaVuotaHTML + GetConvenutoHTML(Nota, P);
    R += RigaVuotaHTML + GetEstremiVersamentoHTML(Nota, P);
    // Only GDP prints the counterclaim value, placed before the value of the dispute.
    if (IsGDP(Nota.Sistema)) R += RigaVuotaHTML + GetValoreRiconvenzionaleHTML(Nota, P);
    R += RigaVuotaHTML + GetValoreControversiaHTML(Nota, P);
    return R;
}

// Prints the filer's side, the register, the act type and the grade as check boxes. Each box is
// ticked by comparing against the note's code, so at most one act-type box is ticked. The page
// record is not used.
QString GetEstremiAttoHTML(const TNotaNIR &Nota, const TRecordNota &)
{
    QString R;
    R += QStringLiteral("<tr><td><FONT face=Arial size=2>&nbsp;")
        + AddCheckBoxImgHTML(Nota.CodTipoParte == TTipoParteCitazione::Attore,
                             QStringLiteral("Attore / Ricorrente / Appellante / Istante"))
        + QStringLiteral("<I>Attore / Ricorrente / Appellante / Istante</I>") + QStringLiteral("</font></TD>")
        + QStringLiteral("<td><FONT face=Arial size=2>&nbsp;")
        + AddCheckBoxImgHTML(Nota.CodTipoParte == TTipoParteCitazione::Convenuto,
                             QStringLiteral("Convenuto / Resistente / Appellato / Controparte"))
        + QStringLiteral("<I>Convenuto / Resistente / Appellato / Controparte</I>")
        + QStringLiteral("</font></TD>") + QStringLiteral("</tr>") + RigaVuotaHTML;

    R += QStringLiteral("<tr><td colspan=4 align=left><FONT face=Arial size=2>")
        + QStringLiteral("<b>Si chiede l'iscrizione al Ruolo Generale degli affari civili - </b>")
        + E(Nota.DesRuolo) + QStringLiteral(" della seguente causa introdotta con:")
        + QStringLiteral(" </FONT></td></tr>")
        + QStringLiteral("<tr><td colspan=5><FONT face=Arial size=2><br><nobr>");

    const TTipoAtto A = Nota.CodTipoAtto;
    R += AddCheckBoxImgHTML(A == TTipoAtto::Citazione, QStringLiteral("Citazione"))
        + QStringLiteral("<I>Citazione</I>") + ParaInt;
    R += AddCheckBoxImgHTML(A == TTipoAtto::Ricorso, QStringLiteral("Ricorso"))
        + QStringLiteral("<I>Ricorso</I>") + ParaInt;
    R += AddCheckBoxImgHTML(A == TTipoAtto::Istanza, QStringLiteral("Istanza"))
        + QStringLiteral("<I>Istanza</I>") + ParaInt;
    // Both AltroGDP and Altro tick the single "Altro" box.
    R += AddCheckBoxImgHTML(A == TTipoAtto::AltroGDP || A == TTipoAtto::Altro, QStringLiteral("Altro"))
        + QStringLiteral("<I>Altro</I></INPUT>") + ParaInt + QStringLiteral("<br><br>");

    const TGradoAtto G = Nota.CodGradoAtto;
    R += AddCheckBoxImgHTML(G == TGradoAtto::OpposizioneDecreto,
                            QStringLiteral("Opposizione a decreto ingiuntivo"))
        + QStringLiteral("<I>Opposizione a decreto ingiuntivo</I>") + ParaInt;
    R += AddCheckBoxImgHTML(G == TGradoAtto::MeritoCautelare,
                            QStringLiteral("Riassunzione a seguito procedimento cautelare"))
        + QStringLiteral("<I>Riassunzione a seguito procedimento cautelare</I>") + ParaInt;
    // This box follows its own flag, not the grade, so it can be ticked alongside a grade box.
    R += AddCheckBoxImgHTML(Nota.RiassunzioneSentCass,
                            QStringLiteral("Riassunzione a seguito Sentenza della Cassazione"))
        + QStringLiteral("<I>Riassunzione a seguito Sentenza della Cassazione</I>") + QStringLiteral("<nobr>")
        + ParaInt;
    R += AddCheckBoxImgHTML(G == TGradoAtto::Appello, QStringLiteral("Appello"))
        + QStringLiteral("<I>Appello</I></INPUT>") + QStringLiteral("<nobr>") + QStringLiteral("</nobr>")
        + QStringLiteral("</font></td></tr>");
    return R;
}

QString GetEstremiAttoEsecHTML(const TNotaNIR &Nota, const TRecordNota &)
{
    const QString &Cod = Nota.CodOggetto;
    // Chooses the ticked register: 3 for immovable, 2 for movable and 1 otherwise. The immovable
    // test runs first, so exactly one of the three boxes below is ticked.
    const int Spuntata = IsOggImmobiliare(Cod) ? 3 : IsOggMobiliare(Cod) ? 2 : 1;
    QString R = QStringLiteral(
        "<tr><td><FONT face=Arial size=2>&nbsp;<tr><td colspan=4 align=left><FONT face=Arial "
        "size=2><b>Per il Ricorrente / Esecutante / Creditore Procedente si chiede l'iscrizione "
        "nel: </b> </FONT></td></tr><tr><td colspan=4><FONT face=Arial size=2><nobr>");
    const QString Spazi = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    R += QStringLiteral("<br>") + Spazi
        + AddCheckBoxImgHTML(Spuntata == 1, QStringLiteral("RUOLO GENERALE DELLE ESECUZIONI CIVILI")) + Spazi
        + QStringLiteral("<B>RUOLO GENERALE DELLE ESECUZIONI CIVILI</B>") + QStringLiteral("<br><br>");
    R += Spazi
        + AddCheckBoxImgHTML(Spuntata == 2, QStringLiteral("RUOLO GENERALE DELLE ESPROPRIAZIONI MOBILIARI"))
        + Spazi + QStringLiteral("<B>RUOLO GENERALE DELLE ESPROPRIAZIONI MOBILIARI</B>")
        + QStringLiteral("<br><br>");
    R += Spazi
        + AddCheckBoxImgHTML(Spuntata == 3, QStringLiteral("RUOLO GENERALE DELLE ESPROPRIAZIONI IMMOBILIARI"))
        + Spazi + QStringLiteral("<B>RUOLO GENERALE DELLE ESPROPRIAZIONI IMMOBILIARI</B></INPUT>")
        + QStringLiteral("<br><br>");
    R += QStringLiteral("</font></td></tr>") + QStringLiteral("<tr><td><FONT face=Arial size=2>&nbsp;")
        + QStringLiteral("<b>della seguente causa di Pignoramento / Ricorso </b>")
        + QStringLiteral(" </FONT></td></tr>");
    return R;
}

// ------------------------------------------------------------------ parties and lawyers

QString GetParteHTML(const std::optional<TRecordParte> &Pagina)
{
    // An absent page or an empty surname yields nothing, and GetConvenutoHTML relies on that to
    // drop the whole defendant block.
    if (!Pagina || Pagina->Parte.Cognome.isEmpty()) return {};
    const TValoriParte &V = Pagina->Parte;
    QString R;
    R += InizioRigaHTML + E(V.Cognome) + QStringLiteral(" ") + E(V.Nome) + QStringLiteral(" - ")
        + E(Pagina->DesNatura) + FineRigaHTML + InizioRigaHTML;
    const QString Nascita = DataHTML(V.DataNascita);
    // The birth date and the birth place are added independently, so either can appear without the
    // other.
    if (!Nascita.isEmpty()) R += QStringLiteral("nato/a il ") + Nascita;
    if (!V.LuogoNascita.isEmpty()) R += QStringLiteral(" a ") + E(V.LuogoNascita) + FineRigaHTML;
    R += FineRigaHTML + InizioRigaHTML;
    if (!V.Indirizzo.isEmpty()) R += E(V.Indirizzo) + QStringLiteral("&nbsp;");
    if (!V.Comune.isEmpty()) R += E(V.Comune);
    // The province is trimmed and shown in parentheses only when something is left.
    if (!V.Provincia.trimmed().isEmpty())
        R += QStringLiteral(" (") + E(V.Provincia.trimmed()) + QStringLiteral(")");
    R += FineRigaHTML;
    if (!V.CodiceFiscale.isEmpty())
        R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2> C.F / P.I ") + E(V.CodiceFiscale)
            + FineRigaHTML;
    return R;
}

QString GetAttoreHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // The "PROMOSSA DA" heading is printed even when the actor block is empty.
    QString R = QStringLiteral(
                    "<tr><td colspan=4><FONT face=Arial size=2><b>PROMOSSA DA:</b></font></td></tr>")
        + GetParteHTML(P.Attore);
    // The lawyer follows the actor only when the filer stands on the actor's side.
    if (Nota.CodTipoParte == TTipoParteCitazione::Attore) R += GetAvvocatoHTML(Nota);
    return R;
}

QString GetConvenutoHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    const QString Blocco = GetParteHTML(P.Convenuto);
    // With no defendant the heading is dropped as well, not just the block.
    if (Blocco.trimmed().isEmpty()) return {};
    // A joint petition joins the parties with "E" instead of "CONTRO".
    QString R = IsRicorsoCongiunto(Nota.CodOggetto)
        ? QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>E</b></font></td></tr><br>")
        : QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>CONTRO</b></font></td></tr>");
    R += Blocco;
    // A joint petition always prints the lawyer here, so a joint petition filed from the actor's
    // side shows the lawyer under both parties.
    if (Nota.CodTipoParte == TTipoParteCitazione::Convenuto || IsRicorsoCongiunto(Nota.CodOggetto))
        R += GetAvvocatoHTML(Nota);
    return R;
}

QString GetDomicilioElettoAvvocatoHTML(const TNotaNIR &Nota)
{
    // Uses the first lawyer's address, and the province is trimmed inside its parentheses.
    const TDatiAvvocato &A = AvvocatoPrincipale(Nota);
    return E(A.Recapito.Indirizzo) + QStringLiteral(", ") + E(A.Recapito.Comune) + QStringLiteral(" (")
        + E(A.Recapito.Provincia.trimmed()) + QStringLiteral(") ");
}

QString GetAvvocatoHTML(const TNotaNIR &Nota)
{
    // The first lawyer gets name, domicile and tax code. Each further lawyer from index 1 gets
    // name, tax code and address. With an empty list only the blank default block is printed.
    const TDatiAvvocato &A = AvvocatoPrincipale(Nota);
    QString R;
    R += QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2><b>CON: </b>") + E(A.Cognome)
        + QStringLiteral(" ") + E(A.Nome) + FineRigaHTML;
    R += InizioRigaHTML + QStringLiteral("Domiciliato in: ") + GetDomicilioElettoAvvocatoHTML(Nota)
        + FineRigaHTML;
    R += InizioRigaHTML + QStringLiteral("Codice Fiscale: ") + E(A.CodiceFiscale) + FineRigaHTML
        + QStringLiteral("<BR>");
    for (int I = 1; I < Nota.ArAvvocati.size(); ++I) {
        const TDatiAvvocato &X = Nota.ArAvvocati.at(I);
        R += InizioRigaHTML + QStringLiteral("<B>Altro avvocato : </B>") + E(X.Cognome) + QStringLiteral(" ")
            + E(X.Nome) + FineRigaHTML;
        R += InizioRigaHTML + QStringLiteral("Codice fiscale : ") + E(X.CodiceFiscale) + FineRigaHTML;
        R += InizioRigaHTML + QStringLiteral("Indirizzo : ") + AltroAvvocatoIndirizzo(X) + FineRigaHTML;
    }
    return R;
}

// ------------------------------------------------------------------ court fee and value

QString GetEstremiVersamentoHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // Without a fee page there is no fee section, and an SIEC note whose subject is
    // sOggMobiliDebitore has none either.
    if (!P.DateVersamento) return {};
    if (IsSIEC(Nota.Sistema) && Nota.CodOggetto == sOggMobiliDebitore) return {};
    const TRecordDateVersamento &D = *P.DateVersamento;
    // The words " a debito " are inserted only in the unpaid and the default wordings.
    const QString ADebito = D.ContribUni.ADebito ? QStringLiteral(" a debito ") : QString();
    const QString Importo = ImportoVersamento(D);
    const QString TestataEsente = QStringLiteral(
        "<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato: </b></font></td><td colspan=2>");
    // Each branch returns, so the fee section is exactly one of these wordings.
    switch (D.ContribUni.Tipo) {
    case cuEsente:
        return TestataEsente + AddCheckBoxImgHTML(true, QStringLiteral("Esente"))
            + QStringLiteral("<I>Esente</I></TD></tr>");
    case cuNonVersato:
        // An unpaid fee with a blank formatted amount prints nothing.
        if (Importo.trimmed().isEmpty()) return {};
        // The lawyer chose the amount ("Euro"), not an unpaid fee: the clerk reads
        // the amount, as chosen, and nothing about a payment the note cannot tell.
        if (ContribUniSoloImporto(Nota.Sistema, Nota.CodOggetto))
            return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato:</b>"
                                  "</font></td><td><FONT face=Arial size=2>Euro ")
                + Importo + FineRigaHTML + NotaValoreHTML() + RigaVuotaHTML;
        return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>Contributo unificato:</b>"
                              "</font></td><td><FONT face=Arial size=2>(non versato")
            + ADebito + QStringLiteral(") Euro ") + Importo + FineRigaHTML + NotaValoreHTML() + RigaVuotaHTML;
    case cuEsenteArt32:
        return TestataEsente + AddCheckBoxImgHTML(true, QStringLiteral("Esente Art. 32 CPP disp. Att."))
            + QStringLiteral("<font face=Arial size=2><I>Esente Art. 32 CPP disp. Att.</I></font></TD></tr>");
    case cuEsenteArt19:
        return TestataEsente + AddCheckBoxImgHTML(true, QStringLiteral("Esente Art. 19 L.74 del 6/03/87"))
            + QStringLiteral(
                   "<font face=Arial size=2><I>Esente Art. 19 L.74 del 6/03/87</I></font></TD></tr>");
    default:   // paid, or no item chosen
        return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>Importo del contributo "
                              "unificato </b></font></td><td><FONT face=Arial size=2> ")
            + ADebito + QStringLiteral("Euro ") + Importo + FineRigaHTML + NotaValoreHTML()
            + QStringLiteral("<tr><td colspan=2><FONT face=Arial size=1>Allegare ricevuta di "
                             "versamento</font></td></tr>");
    }
}

// Without the introductory-act page the counterclaim row is left out.
QString GetValoreRiconvenzionaleHTML(const TNotaNIR &, const TRecordNota &P)
{
    if (!P.AttoIntroduttivo) return {};
    return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>Valore domanda riconvenzionale:</b>"
                          "</font></td><td><FONT face=Arial size=2>Euro ")
        + ValutaHTML(P.AttoIntroduttivo->ValoreRiconvenzionale) + FineRigaHTML;
}

// The value row is followed by the legal note and a closing "</table>".
QString GetValoreControversiaHTML(const TNotaNIR &, const TRecordNota &P)
{
    if (!P.AttoIntroduttivo) return {};
    return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>Valore della controversia:</b>"
                          "</font></td><td><FONT face=Arial size=2>Euro ")
        + ValutaHTML(P.AttoIntroduttivo->Valore) + FineRigaHTML + NotaValoreHTML()
        + QStringLiteral("<tr><td colspan=4>&nbsp;</td></tr></table>");
}

// ------------------------------------------------------------------ dates

QString GetDateHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // Without the dates page the whole section, including the subject row, is left out.
    if (!P.DateVersamento) return {};
    const TRecordDateVersamento &D = *P.DateVersamento;
    QString R = QStringLiteral("<table width=90% ALIGN=CENTER>");
    // Only a citation prints the hearing date, and outside GDP the notification date next to it.
    // Any other act goes straight to the subject row.
    if (Nota.CodTipoAtto == TTipoAtto::Citazione) {
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>Data di comparizione </b>")
            + DataHTML(D.Data1Udi) + QStringLiteral("</font></td>");
        if (!IsGDP(Nota.Sistema))
            R += QStringLiteral("<td colspan=2><FONT face=Arial size=2><b>Data di notifica </b>")
                + DataHTML(D.DataNotifica) + FineRigaHTML;
    }
    return R + RigaDataOggetto(Nota);
}

QString GetDateEsecuzioniHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    if (!P.DateVersamento) return {};
    const TDatePrecetto &D = P.DateVersamento->DatePrecetto;
    const QString &Cod = Nota.CodOggetto;
    // Pr leaves its cell open. Each branch below closes it, either through Im or with its own
    // "</font></td>" or FineRigaHTML.
    const QString Pr = QStringLiteral(
                           "<tr><td colspan=2><FONT face=Arial size=2><b>Data di notifica del precetto </b>")
        + DataHTML(D.DataNotificaPrecetto);
    // Im closes the precept cell, adds the amount and ends the row.
    const QString Im = QStringLiteral("</font></td>")
        + QStringLiteral("<td colspan=2><FONT face=Arial size=2><b>Importo del precetto </b> Euro ")
        + ValutaHTML(D.ImportoPrecetto) + FineRigaHTML;
    QString R = QStringLiteral("<table width=90% ALIGN=CENTER>");
    // The two movable subjects are matched exactly before the notice-of-eviction and immovable
    // tests, so those tests never see these codes.
    if (Cod == sOggMobiliDebitore) {
        R += Pr + Im
            + QStringLiteral(
                 "<tr><td colspan=2><FONT face=Arial size=2><b>Numero cronologico del pignoramento </b>")
            + E(D.NumeroPignoramento) + QStringLiteral("</font></td>")
            + QStringLiteral(
                 "<td colspan=2><FONT face=Arial size=2><b>Data di esecuzione del pignoramento </b>")
            + DataHTML(D.DataEsecuzionePignoramento) + FineRigaHTML;
    } else if (Cod == sOggMobiliTerzo) {
        R += Pr + Im
            + QStringLiteral("<tr><td><FONT face=Arial size=2><b>Numero cronologico del pignoramento </b>")
            + E(D.NumeroPignoramento) + QStringLiteral("</font></td>")
            + QStringLiteral("<td><FONT face=Arial size=2><b>Data di notifica del pignoramento </b>")
            + DataHTML(D.DataNotificaPignoramento) + QStringLiteral("</font></td>")
            + QStringLiteral("<td><FONT face=Arial size=2><b>Data di notifica del pignoramento a terzo </b>")
            + DataHTML(D.DataNotificaPignoramentoTerzo) + FineRigaHTML;
    } else if (IsOggPreavvisoSfratto(Cod)) {
        R += Pr + QStringLiteral("</font></td>")
            + QStringLiteral(
                 "<td colspan=2><FONT face=Arial size=2><b>Data di notifica del preavviso di sfratto </b>")
            + DataHTML(D.DataNotificaPreavviso) + FineRigaHTML;
    } else if (IsOggImmobiliare(Cod)) {
        R += Pr + Im
            + QStringLiteral(
                 "<tr><td colspan=2><FONT face=Arial size=2><b>Numero cronologico del pignoramento </b>")
            + E(D.NumeroPignoramento) + QStringLiteral("</font></td>")
            + QStringLiteral(
                 "<td colspan=2><FONT face=Arial size=2><b>Data di notifica del pignoramento </b>")
            + DataHTML(D.DataNotificaPignoramento) + FineRigaHTML;
    } else {   // 511012, 511999, 512020 and any other subject
        R += Pr + FineRigaHTML;
    }
    return R + RigaDataOggetto(Nota);
}

// ------------------------------------------------------------------ party tables

QString GetDatiParteHTML(const TNotaNIR &Nota, const TRecordNota &P, bool Attore)
{
    // Chooses the actor's or the defendant's page. A missing page yields nothing, and the
    // defendant table is also dropped when the main defendant has no IdParte.
    const std::optional<TRecordParte> &Pagina = Attore ? P.Attore : P.Convenuto;
    if (!Pagina) return {};
    if (!Attore && Nota.ConvenutoPrinc.IdParte.isEmpty()) return {};
    const TValoriParte &V = Pagina->Parte;
    const TArValoriParte &Altri = Attore ? Nota.ArAltriAttori : Nota.ArAltriConvenuti;

    QString Intestazione;
    // The heading depends on the system first, then on a joint petition; SIEC wording wins even
    // for a joint-petition subject.
    if (IsSIEC(Nota.Sistema))
        Intestazione = Attore ? QStringLiteral("RICORRENTE O ESECUTANTE O CREDITORE PROCEDENTE")
                              : QStringLiteral("RESISTENTE O ESECUTATO O DEBITORE");
    else if (IsRicorsoCongiunto(Nota.CodOggetto))
        Intestazione = Attore ? QStringLiteral("PARTE 1") : QStringLiteral("PARTE 2");
    else
        Intestazione = Attore ? QStringLiteral("ATTORE O APPELLANTE O ISTANTE")
                              : QStringLiteral("CONVENUTO O RESISTENTE");

    QString R = QStringLiteral("<table width=90% ALIGN=CENTER>");
    R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><i><b>") + Intestazione
        + QStringLiteral("</b></i></FONT></td></tr>");
    R += QStringLiteral("<tr><td><FONT face=Arial size=2><b>NATURA GIURIDICA </b>") + E(Pagina->DesNatura)
        + QStringLiteral("</FONT></td>");
    // The count of other parties appears only when there is at least one; for example, two other
    // actors print "ALTRE PARTI N. 2".
    if (!Altri.isEmpty())
        R += QStringLiteral("<td><FONT face=Arial size=2><b> ALTRE PARTI N. </b>")
            + QString::number(Altri.size()) + QStringLiteral("</FONT></td>");
    R += QStringLiteral("</TR>");

    // A natural person gets name, birth and street. Any other legal nature gets denomination and
    // seat, both taken from the same surname, name and address fields.
    if (V.CodNatura == NaturaPersonaFisica) {
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>COGNOME NOME </b>") + E(V.Cognome)
            + QStringLiteral("&nbsp;") + E(V.Nome) + QStringLiteral("</FONT></td></tr>");
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>DATA E LUOGO DI NASCITA </b>");
        const QString Nascita = DataHTML(V.DataNascita);
        if (!Nascita.isEmpty()) R += Nascita + QStringLiteral("&nbsp;");
        R += QStringLiteral("&nbsp;") + E(V.LuogoNascita) + QStringLiteral("</FONT></td></tr>");
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>VIA </b>") + E(V.Indirizzo)
            + QStringLiteral("</FONT></td></tr>");
    } else {
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>DENOMINAZIONE </b>") + E(V.Cognome)
            + QStringLiteral("&nbsp;") + E(V.Nome) + QStringLiteral("</FONT></td></tr>");
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>SEDE </b>") + E(V.Indirizzo)
            + QStringLiteral("</FONT></td></tr>");
    }
    R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>CODICE FISCALE </b>")
        + E(V.CodiceFiscale) + QStringLiteral("</FONT></td></tr>");

    // The lawyer rows go only into the table of the side the filer stands on.
    const bool LatoDepositante = Attore ? Nota.CodTipoParte == TTipoParteCitazione::Attore
                                        : Nota.CodTipoParte == TTipoParteCitazione::Convenuto;
    if (LatoDepositante) {
        const TDatiAvvocato &A = AvvocatoPrincipale(Nota);
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>COGNOME E NOME DELL'AVVOCATO </b>")
            + E(A.Cognome) + QStringLiteral(" ") + E(A.Nome) + QStringLiteral("</FONT></td></tr>");
        R += QStringLiteral("<td><FONT face=Arial size=2><b>CODICE FISCALE </b>") + E(A.CodiceFiscale)
            + QStringLiteral("</FONT></td></tr>");
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>DOMICILIO ELETTO </b>")
            + GetDomicilioElettoAvvocatoHTML(Nota) + QStringLiteral("</FONT></td></tr>");
        for (int I = 1; I < Nota.ArAvvocati.size(); ++I) {
            const TDatiAvvocato &X = Nota.ArAvvocati.at(I);
            R += QStringLiteral(
                     "<tr><td colspan=2><FONT face=Arial size=2><b>COGNOME E NOME ALTRO AVVOCATO </b>")
                + E(X.Cognome) + QStringLiteral("&nbsp;") + E(X.Nome) + QStringLiteral("</FONT></td></tr>");
            R += QStringLiteral("<tr><td><FONT face=Arial size=2><b>INDIRIZZO </b>")
                + AltroAvvocatoIndirizzo(X) + QStringLiteral("</FONT></td>");
            R += QStringLiteral("<td colspan=2><FONT face=Arial size=2><b>CODICE FISCALE </b>")
                + E(X.CodiceFiscale) + QStringLiteral("</FONT></td></tr>");
        }
    }
    return R + QStringLiteral("</table>");
}

// ------------------------------------------------------------------ the whole page

QString GetStandardHTML(const TNotaNIR &Nota, const TRecordNota &P)
{
    // The head comes first, and reserving afterwards leaves room for the rest so the many appends
    // need fewer reallocations.
    QString R = GetParteComuneHTML(TitoloNotaHTML, Nota, P);
    R.reserve(24 * 1024);

    // SIEC gets its execution dates, APC gets no dates and every other system gets the standard
    // dates.
    if (IsSIEC(Nota.Sistema))
        R += GetDateEsecuzioniHTML(Nota, P);
    else if (!IsAPC(Nota.Sistema))
        R += GetDateHTML(Nota, P);

    // The party tables and the extra sections of the case are written only outside SIEC and APC.
    if (!IsSIEC(Nota.Sistema) && !IsAPC(Nota.Sistema)) {
        // The space for revenue stamps appears only outside GDP and only when the fee is marked as
        // paid.
        if (!IsGDP(Nota.Sistema) && P.DateVersamento && P.DateVersamento->ContribUni.Tipo == cuVersato)
            R += QStringLiteral("<table width=90% ALIGN=CENTER border=1><tr align ='center'>")
                + QStringLiteral("<td align='center'><br><br><br><br><br><font face=Arial size=2>")
                + QStringLiteral("<i>spazio riservato alle marche da bollo</i>")
                + QStringLiteral("</font><br><br><br><br><br><br></td></tr></table>");
        R += QStringLiteral("<table width=90% ALIGN=CENTER border=1>") + QStringLiteral("<tr><td>")
            + GetDatiParteHTML(Nota, P, true) + QStringLiteral("</td></tr>") + QStringLiteral("<tr><td>")
            + GetDatiParteHTML(Nota, P, false) + QStringLiteral("</td></tr>") + QStringLiteral("</table>");
        R += GetAppelloHTML(Nota, P) + GetRiassunzioneHTML(Nota, P) + GetDatiAggiuntiviCausaHTML(Nota, P)
            + QStringLiteral("<br>") + GetAltriAttoriHTML(Nota, P) + GetAltriConvenutiHTML(Nota, P);
    }
    // SIEC gets its execution data in place of the party tables.
    if (IsSIEC(Nota.Sistema)) R += GetDatiEsecuzioniHTML(Nota, P);

    // signature
    R += QStringLiteral("<TABLE width=90% ALIGN=CENTER>") + RigaVuotaHTML
        + QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>DATA </b></FONT></td>")
        + QStringLiteral("<td colspan=2><FONT face=Arial size=2><b>FIRMA </b></FONT></td></tr>")
        + RigaVuotaHTML + QStringLiteral("<tr><td colspan=4>&nbsp;</td></tr></TABLE>");

    // the office's own space
    R += QStringLiteral("<table width=90% ALIGN=CENTER border=1>") + QStringLiteral("<tr><td>")
        + QStringLiteral("<table width=90% ALIGN=CENTER>")
        + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr>")
        + QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><center><B>SPAZIO RISERVATO ALL'UFFICIO"
                         "</b></center></font></td></tr>")
        + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr>")
        + QStringLiteral("<tr><td><FONT face=Arial size=2><b>NUMERO R.G. </b></FONT></td>")
        + QStringLiteral("<td><FONT face=Arial size=2><b>DATA ISCRIZIONE </b></FONT></td></tr>")
        + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr>");
    // APC pages carry no subject-code row.
    if (!IsAPC(Nota.Sistema))
        R += QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>CODICE OGGETTO DELLA DOMANDA </b>")
            + QStringLiteral(" - ") + E(Nota.CodOggetto)
            + QStringLiteral("</FONT></td></TR><tr><td colspan=2>&nbsp;</td></tr>");

    if (!IsGDP(Nota.Sistema)) {
        // The appeal signatory is chosen by the grade (outside APC) or by an office name that
        // contains "APPELLO" in any case; for example, "Corte d'Appello" uppercases to a match.
        const bool Appello = (!IsAPC(Nota.Sistema) && Nota.CodGradoAtto == TGradoAtto::Appello)
            || Nota.DesUfficio.toUpper().contains(QLatin1String("APPELLO"));
        const QString Firmatario = QStringLiteral("IL PRESIDENTE ")
            + (Appello ? QStringLiteral("DELLA CORTE DI APPELLO") : QStringLiteral("DEL TRIBUNALE"));
        R += QStringLiteral(
                 "<td colspan=2><FONT face=Arial size=2><b>SI ASSEGNA ALLA SEZIONE </b></FONT></td></tr>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr><tr><td colspan=2><FONT face=Arial size=2>"
                             "<b>DATA </b></FONT></td></TR>")
            + QStringLiteral("<TR><td colspan=2 ALIGN=right><FONT face=Arial size=2><b>") + Firmatario
            + QStringLiteral("</b></FONT></td></tr>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr></table></td></tr>")
            + QStringLiteral("<tr><td><table width=90% ALIGN=CENTER>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr>")
            + QStringLiteral("<tr><td><FONT face=Arial size=2><b>IL PRESIDENTE DELLA </b></FONT></td>")
            + QStringLiteral(
                 "<td><FONT face=Arial size=2><b>SEZIONE DESIGNA IL GIUDICE </b></FONT></td></tr>")
            + QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>ALLA TRATTAZIONE DELLA CAUSA </b>"
                             "</FONT></td></TR>")
            + QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>DATA </b></FONT></td></TR>")
            + QStringLiteral("<TR><td colspan=2 ALIGN=right><FONT face=Arial size=2><b>IL PRESIDENTE DI "
                             "SEZIONE </b></FONT></td></tr>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr></TABLE></td></tr></table><BR><BR>");
    } else {
        // GDP offices assign the case to a judge and a section, signed by the coordinating judge.
        R += QStringLiteral("<td ><FONT face=Arial size=2><b>SI ASSEGNA AL GIUDICE </b></FONT></td><td >"
                            "<FONT face=Arial size=2><b>SEZIONE</b></FONT></td></tr>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr><tr><td colspan=2><FONT face=Arial size=2>"
                             "<b>DATA </b></FONT></td></TR>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr><TR><td colspan=2 ALIGN=right><FONT "
                             "face=Arial size=2><b>IL GIUDICE COORDINATORE</b></FONT></td></tr>")
            + QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr></table></td></tr>")
            + QStringLiteral("<tr><td></td></tr></table><BR><BR>");
    }
    return R;
}

// Appends one centred image row per number from 1 to ImageCount to the standard page. For example,
// ImageCount 2 and prefix "nota" give "nota1.bmp" and "nota2.bmp", captioned n.1 and n.2. A single
// image has no caption, and zero or fewer images add no rows.
QString GetPDF417HTML(int ImageCount, const QString &ImagePrefix, const TNotaNIR &Nota, const TRecordNota &P)
{
    QString R = GetStandardHTML(Nota, P);
    R += QStringLiteral("</td></tr></TABLE>") + QStringLiteral("<HR>")
        + QStringLiteral("<table width=90% ALIGN=CENTER border=0>");
    for (int N = 1; N <= ImageCount; ++N) {
        R += QStringLiteral("<tr ALIGN=CENTER><td>");
        R += QStringLiteral("<IMG alt=\"\" src=\"")
            + E(ImagePrefix + QString::number(N) + QStringLiteral(".bmp")) + QStringLiteral("\">");
        if (ImageCount > 1) R += QStringLiteral("<BR/><B> n.") + QString::number(N) + QStringLiteral("</B>");
        R += QStringLiteral("</td></tr>");
    }
    // The software version closes the page and is placed without escaping.
    R += QStringLiteral("</TABLE>")
        + QStringLiteral("<br><tr><td colspan=4><FONT face=Arial size=1>versione software ")
        + VersioneSoftwareNIR + QStringLiteral("</font></TD></TR>");
    return R;
}
