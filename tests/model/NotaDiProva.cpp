/*
 * Builds test notes by writing the NIR model's globals directly, then renders the model's final
 * note text and reads it back with pugixml for XPath checks. NotaBase starts from NuovaNota, so
 * party identifiers are issued from a reset counter, and TestoNota renders whatever the model
 * holds at that moment.
 */
#include "NotaDiProva.h"

#include "NIRTabelleCodici.h"

void NuovaNota(const QString &Sistema)
{
    // The model is emptied before the identifier counter is reset, so later GetNewIdParte calls
    // start afresh.
    PulisciNIR();
    ResetIdNIR();
    gNIRLettoXmlSave = false;
    gNIRSistema = Sistema;
}

TValoriParte Persona(const QString &Cognome, const QString &Nome, const QString &CodNatura)
{
    TValoriParte P;
    P.Cognome = Cognome;
    P.Nome = Nome;
    P.CodNatura = CodNatura;
    // The nature index is looked up in the CodNatGiur table from the same code, so index and code
    // stay consistent.
    P.IdxNatura = IndiceCodice(CodNatGiur, CodNatura);
    return P;
}

TDatiAvvocato Avvocato(const QString &Cognome, const QString &CodiceFiscale)
{
    TDatiAvvocato A;
    A.Cognome = Cognome;
    A.Nome = QStringLiteral("LUCA");
    A.CodiceFiscale = CodiceFiscale;
    A.Recapito = {QStringLiteral("VIA ROMA 1"), QStringLiteral("00100"), QStringLiteral("ROMA"),
                  QStringLiteral("RM")};
    return A;
}

void NotaBase(const QString &Sistema)
{
    NuovaNota(Sistema);
    gNIRCodTipoParte = QStringLiteral("AT");
    gNIRCodTipoAtto = QStringLiteral("R");
    gNIRCodGradoAtto = QStringLiteral("1OR");
    gNIRCodOggetto = QStringLiteral("140999");
    gNIRCodRuolo = QStringLiteral("1");
    gNIRValoreControversia = Currency::FromInt(1000);
    gNIRDataRicorso = QStringLiteral("20240315");
    gNIRContribUni.Tipo = 2;
    gNIRContribUni.Importo = Currency::FromInt(43);
    gNIRContribUni.EstremiVersamento = QStringLiteral("F23 n. 1");
    gNIRAttorePrinc = Persona(QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    // Identifiers are issued after NuovaNota's reset, plaintiff before defendant.
    gNIRAttorePrinc.IdParte = GetNewIdParte(tpAttore, true);
    gNIRAttorePrinc.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    gNIRConvenutoPrinc = Persona(QStringLiteral("ACME SPA"), QString(), QStringLiteral("SOC"));
    gNIRConvenutoPrinc.IdParte = GetNewIdParte(tpConvenuto, true);
    gNIRConvenutoPrinc.CodiceFiscale = QStringLiteral("01234567890");
    gNIRArAvvocati = {Avvocato(QStringLiteral("BIANCHI"), QStringLiteral("BNCLCU70A01H501X"))};
}

QByteArray TestoNota()
{
    return GetTestoFinaleNota(RecordNotaDaModello());
}

pugi::xml_node TXmlLetto::Nodo(const char *XPath) const
{
    // Returns a null node when nothing matches, so callers can test it directly.
    return Doc.select_node(XPath).node();
}

int TXmlLetto::Conta(const char *XPath) const
{
    return int(Doc.select_nodes(XPath).size());
}

std::string TXmlLetto::Testo(const char *XPath) const
{
    // Yields an empty string when the XPath matches nothing.
    return pugi::xpath_query(XPath).evaluate_string(Doc);
}

void Leggi(const QByteArray &Testo, TXmlLetto &Letto)
{
    // The buffer is always decoded as ISO-8859-1, and Ok records only whether parsing succeeded.
    Letto.Ok = bool(Letto.Doc.load_buffer(Testo.constData(), size_t(Testo.size()),
                                          pugi::parse_default, pugi::encoding_latin1));
}
