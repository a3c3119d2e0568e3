#include "FixtureEsecuzioni.h"

void NuovaNota(const QString &Sistema, const QString &Oggetto)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = Sistema;
    gNIRCodOggetto = Oggetto;
    gNIRCodUfficio = QStringLiteral("0580910099");
    gNIRCodTipoParte = QStringLiteral("AT");
}

TValoriParte Parte(const QString &Cognome, const QString &Nome, const QString &Natura)
{
    TValoriParte P;
    SvuotaValoriParte(P);
    P.Cognome = Cognome;
    P.Nome = Nome;
    P.IdxNatura = IndiceCodice(CodNatGiur, Natura);
    P.CodNatura = Natura;
    P.DesNatura = ElementoA(DesNatGiur, P.IdxNatura);
    return P;
}

QString AggiungiParte(TTipoParteNIR Lato, TValoriParte P)
{
    TValoriParte *Princ = nullptr;
    TArValoriParte *Altri = nullptr;
    switch (Lato) {
    case tpAttore: Princ = &gNIRAttorePrinc; Altri = &gNIRArAltriAttori; break;
    case tpConvenuto: Princ = &gNIRConvenutoPrinc; Altri = &gNIRArAltriConvenuti; break;
    case tpCustode: Princ = &gNIRCustodePrinc; Altri = &gNIRArAltriCustodi; break;
    case tpTerzoPignorato: Princ = &gNIRTerzoPignoratoPrinc; Altri = &gNIRArAltriTerziPignorati; break;
    }
    if (Princ->IdParte.isEmpty()) {
        P.IdParte = GetNewIdParte(Lato, true);
        *Princ = P;
    } else {
        P.IdParte = GetNewIdParte(Lato, false);
        Altri->append(P);
    }
    return P.IdParte;
}

void AggiungiAvvocato(const QString &Cognome, const QString &Nome)
{
    TDatiAvvocato A;
    SvuotaDatiAvvocato(A);
    A.Cognome = Cognome;
    A.Nome = Nome;
    A.CodiceFiscale = QStringLiteral("CF") + Cognome;
    A.TesseraNumero = QStringLiteral("T") + QString::number(gNIRArAvvocati.size() + 10);
    A.Recapito.Indirizzo = QStringLiteral("VIA ROMA 1");
    A.Recapito.Cap = QStringLiteral("00100");
    A.Recapito.Comune = QStringLiteral("ROMA");
    A.Recapito.Provincia = QStringLiteral("RM");
    gNIRArAvvocati.append(A);
}

QString AggiungiBeneImmobile(const QString &Descrizione)
{
    TArBeniImmobilEle B;
    B.IdBene = GetNewIdBeniImm();
    B.Descrizione = Descrizione;
    B.Indirizzo = QStringLiteral("Via Dante");
    B.Comune = QStringLiteral("Milano");
    B.IdxTipoCatasto = 0;
    B.CodTipoCatasto = CodTipoCatasto[0];
    B.DesTipoCatasto = DesTipoCatasto[0];
    B.IdxTipoClasse = 0;
    B.IdxTipoDenuncia = 0;
    B.IdxTipoArea = 4;
    B.CodTipoArea = CodTipoArea[4];
    B.DesTipoArea = DesTipoArea[4];
    B.DataDenuncia = DataNulla;
    B.UnitaNegoziale = QStringLiteral("1");
    gNIRArBeniImmobil.append(B);
    return B.IdBene;
}

void AggiungiCatasto(const QString &IdBene, const QString &Foglio)
{
    TArCatastoEle C;
    C.IdBene = IdBene;
    C.Foglio = Foglio;
    C.Particella = QStringLiteral("12");
    gNIRArCatasto.append(C);
}

void AggiungiDiritto(const QString &IdParte, const QString &IdBene, int IdxTipo,
                     const QString &Frazione, const QString &Totale)
{
    gNIRArDiritti.append(TArDirittiEle{IdParte, IdBene, IdxTipo, Frazione, Totale});
}

void AggiungiBeneMobile(const QString &IdParte, int IdxTipo, const QString &Descrizione, Currency Valore)
{
    TArBeniMobilEle B;
    B.IdParte = IdParte;
    B.IdxTipoBene = IdxTipo;
    B.TipoBene = gNIRArTipiBene_IMM[IdxTipo].Codice + QStringLiteral(" - ")
                 + gNIRArTipiBene_IMM[IdxTipo].Descrizione;
    B.Descrizione = Descrizione;
    B.Indirizzo = QStringLiteral("Via Verdi 3");
    B.Valore = Valore;
    gNIRArBeniMobil.append(B);
}

void AggiungiTitolo(const QString &IdCreditore, int IdxTipo, const QString &Descrizione)
{
    gNIRArTitoli.append(TArTitoliEle{IdCreditore, IdxTipo, Descrizione});
}

TRecordNota NotaDaModello()
{
    TRecordNota N = RecordNotaDaModello();
    N.Esecuzioni = RecordEsecuzioniDaModello();
    return N;
}

QByteArray TestoFinale(const TRecordNota &Nota) { return GetTestoFinaleNota(Nota); }

QByteArray TestoFinale() { return TestoFinale(NotaDaModello()); }

std::unique_ptr<pugi::xml_document> Analizza(const QByteArray &Testo)
{
    auto D = std::make_unique<pugi::xml_document>();
    EXPECT_TRUE(Testo.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"))
        << Testo.left(80).toStdString();
    const pugi::xml_parse_result R =
        D->load_buffer(Testo.constData(), std::size_t(Testo.size()), pugi::parse_default,
                       pugi::encoding_latin1);
    EXPECT_TRUE(R) << R.description() << " at " << R.offset;
    return D;
}

pugi::xml_node Nodo(const pugi::xml_node &Da, const char *XPath)
{
    return Da.select_node(XPath).node();
}

QString Testo(const pugi::xml_node &N) { return QString::fromUtf8(N.text().get()); }

QString Prop(const pugi::xml_node &Documento, const char *Nome)
{
    for (const pugi::xml_node &P : Documento.children("property"))
        if (std::strcmp(P.attribute("name").value(), Nome) == 0)
            return QString::fromUtf8(P.text().get(), -1);
    return QString();
}

QString TipoProp(const pugi::xml_node &Documento, const char *Nome)
{
    for (const pugi::xml_node &P : Documento.children("property"))
        if (std::strcmp(P.attribute("name").value(), Nome) == 0)
            return QString::fromUtf8(P.attribute("type").value());
    return QString();
}

QStringList NomiProp(const pugi::xml_node &Documento)
{
    QStringList L;
    for (const pugi::xml_node &P : Documento.children("property"))
        L << QString::fromUtf8(P.attribute("name").value());
    return L;
}

QStringList Docid(const pugi::xml_node &Gruppo)
{
    QStringList L;
    for (const pugi::xml_node &D : Gruppo.children("document"))
        L << QString::fromUtf8(D.attribute("docid").value());
    return L;
}

pugi::xml_node Gruppo(const pugi::xml_node &Documento, const char *Classe)
{
    for (const pugi::xml_node &G : Documento.children("subDocuments"))
        if (std::strcmp(G.attribute("class").value(), Classe) == 0)
            return G;
    return {};
}
