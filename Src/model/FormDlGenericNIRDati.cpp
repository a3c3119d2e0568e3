/*
 * Holds the note of the wizard run and the counters that give parties and buildings their
 * identifiers, and implements the operations the header declares on them. GetNewIdParte and
 * GetNewIdBeniImm hand out identifiers; CalcolaArNIRParteLow and GeneraCodiciArNIRParti then turn
 * principal and further parties into numbered lists, read back through GetCodArNIRParte and
 * GetDesArNIRParte. PulisciNIR empties the note and ResetIdNIR restarts the counters; neither does
 * the other's job, so starting afresh needs both. The rest are small code conversions and the
 * tests that decide which pages a note needs.
 */
#include "FormDlGenericNIRDati.h"

#include "Src/refdata/AppLib.h"

#include "NIRTabelleCodici.h"

TNotaNIR gNota;

bool gNIRNoDithering = true;
bool gNIRFirstPage = true;
bool gNIRLettoXmlSave = false;

// Party counters start at 2 because the principal of each side always takes number 1; buildings
// have no principal and start at 1.
int32_t gNIRAttoriCounter = 2;
int32_t gNIRConvenutiCounter = 2;
int32_t gNIRCustodiCounter = 2;
int32_t gNIRTerziPignoratiCounter = 2;
int32_t gNIRBeniImmobiliCounter = 1;

TFornitoreUffici gNIRFornitoreUffici = nullptr;

// ---------------------------------------------------------------- resetting

void SvuotaValoriParte(TValoriParte &Parte) { Parte = TValoriParte(); }

void SvuotaDatiAvvocato(TDatiAvvocato &Avvocato) { Avvocato = TDatiAvvocato(); }

void SvuotaDatiCreditoreAPC(TCreditoreAPC &Creditore) { Creditore = TCreditoreAPC(); }

void SvuotaDatiDebitoreAPC(TDebitoreAPC &Debitore) { Debitore = TDebitoreAPC(); }

void PulisciNIR()
{
    // Of the values outside the note, only gNIRFirstPage is set back here; the counters need
    // ResetIdNIR.
    gNota = TNotaNIR();
    gNIRFirstPage = true;
}

void ResetIdNIR()
{
    gNIRAttoriCounter = 2;
    gNIRConvenutiCounter = 2;
    gNIRCustodiCounter = 2;
    gNIRTerziPignoratiCounter = 2;
    gNIRBeniImmobiliCounter = 1;
}

// ---------------------------------------------------------------- identifiers

QString GetNewIdParte(TTipoParteNIR Tipo, bool Principale)
{
    QString Prefisso;
    int32_t *Contatore = nullptr;
    switch (Tipo) {
    case tpAttore:
        Prefisso = QStringLiteral("AT");
        Contatore = &gNIRAttoriCounter;
        break;
    case tpConvenuto:
        Prefisso = QStringLiteral("CO");
        Contatore = &gNIRConvenutiCounter;
        break;
    case tpCustode:
        Prefisso = QStringLiteral("CU");
        Contatore = &gNIRCustodiCounter;
        break;
    case tpTerzoPignorato:
        Prefisso = QStringLiteral("TP");
        Contatore = &gNIRTerziPignoratiCounter;
        break;
    }
    // A principal always gets "1" and leaves the counter alone; further parties take the counter
    // and advance it. With gNIRAttoriCounter at 2, two further plaintiffs get AT2 and AT3 and the
    // counter ends at 4.
    if (Principale) return Prefisso + QLatin1Char('1');
    const QString Id = Prefisso + QString::number(*Contatore);
    ++*Contatore;
    return Id;
}

QString GetNewIdBeniImm()
{
    // Each call gives the next number, BI1, BI2 and so on, until ResetIdNIR.
    const QString Id = QStringLiteral("BI") + QString::number(gNIRBeniImmobiliCounter);
    ++gNIRBeniImmobiliCounter;
    return Id;
}

int IndexOfArNIRParte(const TArNIRParte &Lista, const QString &Id)
{
    // Linear scan returning the first entry with that identifier, or -1.
    for (int i = 0; i < Lista.size(); ++i)
        if (Lista[i].IdParte == Id) return i;
    return -1;
}

int IndexOfArBeniImmobili(const QString &Id, const TNotaNIR &Nota)
{
    for (int i = 0; i < Nota.ArBeniImmobil.size(); ++i)
        if (Nota.ArBeniImmobil[i].IdBene == Id) return i;
    return -1;
}

// ---------------------------------------------------------------- numbered lists

void CalcolaArNIRParteLow(TArNIRParte &Lista, const TValoriParte &Principale, const TArValoriParte &Altri)
{
    // The list is rebuilt from scratch with every Codice 0; the numbers are given later by
    // GeneraCodiciArNIRParti.
    Lista.clear();
    auto Aggiungi = [&Lista](const TValoriParte &P) {
        TArNIRParteEle E;
        E.IdParte = P.IdParte;
        E.Codice = 0;
        // Trimming drops the space when a part is empty: Cognome "Alfa" with no Nome gives "Alfa".
        E.Descrizione = (P.Cognome + QLatin1Char(' ') + P.Nome).trimmed();
        Lista.append(E);
    };
    // An unused principal (empty IdParte) is left out, while further parties are always added, so
    // the list may begin with a further party.
    if (!Principale.IdParte.isEmpty()) Aggiungi(Principale);
    for (const TValoriParte &P : Altri)
        Aggiungi(P);
}

void GetArAttori(TNotaNIR &N) { CalcolaArNIRParteLow(N.ArAttori, N.AttorePrinc, N.ArAltriAttori); }

void GetArControparti(TNotaNIR &N)
{
    CalcolaArNIRParteLow(N.ArControparti, N.ConvenutoPrinc, N.ArAltriConvenuti);
}

void GetArCustodi(TNotaNIR &N) { CalcolaArNIRParteLow(N.ArCustodi, N.CustodePrinc, N.ArAltriCustodi); }

void GetArTerziPignorati(TNotaNIR &N)
{
    CalcolaArNIRParteLow(N.ArTerziPignorati, N.TerzoPignoratoPrinc, N.ArAltriTerziPignorati);
}

void GetArEsecutati(TNotaNIR &N)
{
    // For the subject sOggMobiliTerzo the enforced parties are the third parties, otherwise the
    // counterparties; the list is copied, so later changes to the source list do not follow.
    if (N.CodOggetto == sOggMobiliTerzo) {
        GetArTerziPignorati(N);
        N.ArEsecutati = N.ArTerziPignorati;
    } else {
        GetArControparti(N);
        N.ArEsecutati = N.ArControparti;
    }
}

void GeneraCodiciArNIRParti(TNotaNIR &N, bool Ricostruisci)
{
    // Registers for which IsAPC holds carry no numbered party lists: the four lists are emptied
    // and no codes are given.
    if (IsAPC(N.Sistema)) {
        N.ArAttori.clear();
        N.ArControparti.clear();
        N.ArCustodi.clear();
        N.ArTerziPignorati.clear();
        return;
    }
    // Without Ricostruisci a list is built only when empty, so a list a page already built keeps
    // its entries.
    if (Ricostruisci || N.ArAttori.isEmpty()) GetArAttori(N);
    if (Ricostruisci || N.ArControparti.isEmpty()) GetArControparti(N);
    if (Ricostruisci || N.ArCustodi.isEmpty()) GetArCustodi(N);
    if (Ricostruisci || N.ArTerziPignorati.isEmpty()) GetArTerziPignorati(N);

    // Codes run on across the four lists in this order, so each is unique in the note: with two
    // plaintiffs and one defendant the plaintiffs get 1 and 2, the defendant 3, and custodians
    // start at 4.
    int32_t Codice = 1;
    for (TArNIRParte *Lista : {&N.ArAttori, &N.ArControparti, &N.ArCustodi, &N.ArTerziPignorati})
        for (TArNIRParteEle &E : *Lista)
            E.Codice = Codice++;

    // Copied after numbering so the enforced list carries the same codes.
    N.ArEsecutati = N.CodOggetto == sOggMobiliTerzo ? N.ArTerziPignorati : N.ArControparti;
}

void GeneraCodiciArNIRParti(bool Ricostruisci) { GeneraCodiciArNIRParti(gNota, Ricostruisci); }

QString GetCodArNIRParte(const TArNIRParte &Lista, const QString &Id)
{
    const int i = IndexOfArNIRParte(Lista, Id);
    // An unknown identifier throws instead of yielding an empty code.
    if (i < 0)
        throw EKoError(QStringLiteral("Valore ") + Id + QStringLiteral(" non ritrovato in GetCodArNIRParte"));
    return QString::number(Lista[i].Codice);
}

QString GetDesArNIRParte(const TArNIRParte &Lista, const QString &Id)
{
    const int i = IndexOfArNIRParte(Lista, Id);
    if (i < 0)
        throw EKoError(QStringLiteral("Valore ") + Id + QStringLiteral(" non ritrovato in GetDesArNIRParte"));
    return Lista[i].Descrizione;
}

static bool Vuoto(const QString &S) { return S.trimmed().isEmpty(); }

// ---------------------------------------------------------------- conversions

TRuoloParte GetTipoPartePrincipaleGDP(bool Attore, const TNotaNIR &Nota)
{
    using enum TRuoloParte;
    // Only the first digit counts; an empty code gives a null QChar, which matches neither test
    // and falls to the principal roles.
    const QChar Primo = Nota.CodOggetto.isEmpty() ? QChar() : Nota.CodOggetto.at(0);
    if (Primo == QLatin1Char('0')) return Attore ? AttoreOggetto0 : ConvenutoOggetto0;
    if (Primo == QLatin1Char('7')) return Attore ? AttoreOggetto7 : ConvenutoOggetto7;
    return Attore ? AttorePrincipale : ConvenutoPrincipale;
}

QString GetCodOggMT(const QString &Ruolo, const QString &Codice)
{
    // Builds "RR D.DD.DDD": the rite padded to two digits, then the code split 1-2-3. Rite "3" and
    // code "123456" give "03 1.23.456".
    const QString R = Ruolo.size() == 1 ? QLatin1Char('0') + Ruolo : Ruolo;
    return R + QLatin1Char(' ') + Codice.mid(0, 1) + QLatin1Char('.') + Codice.mid(1, 2) + QLatin1Char('.')
        + Codice.mid(3, 3);
}

void ParseCodOggMT(const QString &Chiave, QString &Ruolo, QString &Materia, QString &Codice)
{
    Ruolo = Chiave.mid(0, 2);
    // Undoes GetCodOggMT by position: "03 1.23.456" gives rite "3", Materia "23" and code
    // "123456".
    if (Ruolo.size() == 2 && Ruolo.startsWith(QLatin1Char('0'))) Ruolo = Ruolo.mid(1);
    Materia = Chiave.mid(5, 2);
    Codice = Chiave.mid(3, 1) + Chiave.mid(5, 2) + Chiave.mid(8, 3);
}

QString GetDesUfficioByCodeIn(const TArUfficioCodDes &Uffici, const QString &Codice, QString &Descrizione,
                              QString &Descrizione2)
{
    Descrizione.clear();
    Descrizione2.clear();
    // Descrizione2 is cleared and never filled here; a blank or unmatched code leaves both outputs
    // empty, and a match returns the description upper-cased while Descrizione keeps its case.
    if (Vuoto(Codice)) return QString();
    for (const TUfficioCodDes &U : Uffici)
        if (U.Codice == Codice) {
            Descrizione = U.Descrizione;
            return Descrizione.toUpper();
        }
    return QString();
}

QString GetDesUfficioByCode(const QString &Codice, QString &Descrizione, QString &Descrizione2)
{
    if (!gNIRFornitoreUffici) {
        // With no provider installed, the loaded office table is copied into a (code, description)
        // list on each call.
        TArUfficioCodDes Uffici;
        Uffici.reserve(GlobUffGiud.size());
        for (const TUffGiudEle &U : GlobUffGiud)
            Uffici.append({U.CodUfficio, U.DesUfficio});
        return GetDesUfficioByCodeIn(Uffici, Codice, Descrizione, Descrizione2);
    }
    const TArUfficioCodDes Uffici = gNIRFornitoreUffici();
    return GetDesUfficioByCodeIn(Uffici, Codice, Descrizione, Descrizione2);
}

void SpezzaNumProc(const QString &Testo, QString &Numero, QString &Anno)
{
    Numero.clear();
    Anno.clear();
    // Splits at the first "/": "45/21" gives "45" and "21", "1/2/3" gives "1" and "2/3", and text
    // with no "/" leaves both empty.
    const int p = Testo.indexOf(QLatin1Char('/'));
    if (p < 0) return;
    Numero = Testo.left(p);
    Anno = Testo.mid(p + 1);
}

QString GetIdByRefXML(const TArNIRRefXMLId &Mappa, const QString &Ref)
{
    // First match wins; an unknown reference gives an empty identifier.
    for (const TArNIRRefXMLIdEle &E : Mappa)
        if (E.RefXML == Ref) return E.IdParte;
    return QString();
}

void SetParteNIRFromXML(TTipoParteNIR Tipo, TValoriParte &Principale, TArValoriParte &Altri,
                        const QString &Ref, TArNIRRefXMLId &Mappa, TValoriParte Parte)
{
    // A nature code missing from CodNatGiur is replaced by the table's first entry, so the record
    // always holds a valid index.
    const int i = IndiceCodice(CodNatGiur, Parte.CodNatura);
    if (i >= 0) {
        Parte.IdxNatura = i;
        Parte.DesNatura = DesNatGiur[i];
    } else {
        Parte.IdxNatura = 0;
        Parte.CodNatura = CodNatGiur[0];
        Parte.DesNatura = DesNatGiur[0];
    }
    // The first party read for a side becomes its principal; later ones take the next counter
    // value. Each is recorded with its file reference so GetIdByRefXML can map that reference to
    // the new identifier.
    if (Principale.IdParte.isEmpty()) {
        Parte.IdParte = GetNewIdParte(Tipo, true);
        Principale = Parte;
    } else {
        Parte.IdParte = GetNewIdParte(Tipo, false);
        Altri.append(Parte);
    }
    Mappa.append({Parte.IdParte, Ref});
}

// ---------------------------------------------------------------- pages needed

bool GradoProcedimento_IsNecessario(const TNotaNIR &Nota)
{
    // Any degree but the first, TGradoAtto::Nessuno included, makes the page needed.
    return Nota.CodGradoAtto != TGradoAtto::PrimoGrado;
}

bool DatiRiassunzione_IsNecessario(const TNotaNIR &Nota) { return Nota.RiassunzioneSentCass; }

TTipoDatiAggiuntivi GetTipoDatiAggiuntivi(const TNotaNIR &Nota)
{
    const QString &C = Nota.CodOggetto;
    const bool PrimoGrado = Nota.CodGradoAtto == TGradoAtto::PrimoGrado;
    const bool GDP = IsGDP(Nota.Sistema);
    auto Tra = [&C](std::initializer_list<const char *> Codici) {
        for (const char *X : Codici)
            if (C == QLatin1String(X)) return true;
        return false;
    };
    // The tests run in order and the first that holds decides. Codes starting "01" go to
    // daCausaRiferimento except the four listed: 010001 and 010002 are caught below as
    // daDecretoIngiuntivo, while 012001 and 012011 fall through to the later tests.
    if ((C.startsWith(QLatin1String("01")) && !Tra({"010001", "010002", "012001", "012011"}))
        || C == QLatin1String("310001"))
        return daCausaRiferimento;
    if (C.startsWith(QLatin1String("03"))) return daSfratto;
    if (C.startsWith(QLatin1String("1110")) && PrimoGrado) return daCauseFamiglia;
    if (Tra({"010001", "010002"})) return daDecretoIngiuntivo;
    if (C == QLatin1String("400000")) return daRegistroStampa;
    if (C == QLatin1String("411620")) return daAdozMaggiorenni;
    if (Tra({"420300", "420302", "420304", "420340", "420999", "420305", "420332"})) return daSuccessione;
    if (Tra({"413010", "413017", "413018", "413001"})) return daTuteleCuratele;
    if (Tra({"210001", "210002", "210003"}) && PrimoGrado) return daDecretoIngiuntivoLavoro;
    if (C == QLatin1String("400220")) return daPresuntoDefunto;
    if (C == QLatin1String("413061")) return daAmmSost;
    // These four kinds apply only to GDP registers; ExArt615 is looked at after every subject
    // test, so a listed subject takes precedence over it.
    if (GDP && C == QLatin1String("472001")) return daSigilli;
    if (GDP && Tra({"180001", "180002", "180099"})) return daOSA;
    if (GDP && C == QLatin1String("145009")) return daRisarcimentoDanno;
    if (GDP && Nota.ExArt615) return daExArt615;
    // Codes starting "211", and 210010, need reference data only in first degree; 210001 to 210003
    // in first degree were already taken as daDecretoIngiuntivoLavoro.
    if ((C.startsWith(QLatin1String("211")) || C == QLatin1String("210010")) && PrimoGrado)
        return daCausaRiferimento;
    return daNessuno;
}

bool DatiSpecificiCausa_IsNecessario(const TNotaNIR &Nota)
{
    return GetTipoDatiAggiuntivi(Nota) != daNessuno;
}
