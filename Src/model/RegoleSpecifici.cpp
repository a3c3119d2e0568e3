/*
 * Builds the case-specific page's record from the note, along with the values the page shows
 * beside its boxes. RecordDatiSpecificiCausaDaModello copies each panel's data out of the note and
 * looks up the related case's office and subject descriptions. It also clamps the shared decree
 * type to the letters each panel's list offers and puts each coded list on a code that list holds.
 * DatiSpecificiCausaMostrati then turns the record's dates and codes into what the boxes would
 * show. Of these functions, only ScegliOggettoCausaRiferimento writes into the global note data.
 */
#include "RegoleSpecifici.h"

#include "NIRTabelleCodici.h"
#include "RegoleCausa.h"
#include "Src/refdata/AppLib.h"

bool TipoDivorzioVisibile(const QString &DesOggetto)
{
    // Only the first eight characters are compared, upper-cased, so "Divorzio congiunto" qualifies
    // and a description shorter than eight characters never does.
    return DesOggetto.left(8).toUpper() == QLatin1String("DIVORZIO");
}

QString DesUfficioCausaRiferimento(const QString &CodiceUfficio)
{
    if (CodiceUfficio.isEmpty()) return {};
    // Des and Des2 are passed only because the lookup takes them; their values are not used here.
    QString Des, Des2;
    return GetDesUfficioByCode(CodiceUfficio, Des, Des2);
}

QString DesOggettoCausaRiferimento(const QString &CodOggetto)
{
    const QString Codice = CodOggetto.trimmed();
    if (Codice.isEmpty()) return {};
    // First the full code built from the note's rite and this subject is tried; when the list
    // lacks it (I < 0), the loop takes the first entry whose subject part equals the code,
    // whatever its rite and matter.
    int I = TrovaOggMin(GetCodOggMT(gNIRCodRuolo, Codice));
    for (int J = 0; I < 0 && J < GlobOggMin.size(); ++J) {
        QString Ruolo, Materia, Oggetto;
        ParseCodOggMT(GlobOggMin.at(J).CodOggMT, Ruolo, Materia, Oggetto);
        if (Oggetto == Codice) I = J;
    }
    return I < 0 ? QString() : DesOggettoDelSistema(GlobOggMin.at(I), gNIRSistema);
}

void ScegliOggettoCausaRiferimento(int Indice)
{
    QString Ruolo, Materia, Oggetto;
    // Indice must lie within GlobOggMin; only the subject part of the entry's code is stored, not
    // its rite or matter.
    ParseCodOggMT(GlobOggMin.at(Indice).CodOggMT, Ruolo, Materia, Oggetto);
    gNIRDatiSpecCausa0.CodiceOggetto = Oggetto;
}

QList<TValoreControparte> ValoriRichiestiControparti(const TNotaNIR &Nota)
{
    QList<TValoreControparte> R;
    // Without a principal defendant identifier there are no counterparties, so the list stays
    // empty.
    if (Nota.ConvenutoPrinc.IdParte.isEmpty()) return R;
    TArNIRParte Controparti;
    CalcolaArNIRParteLow(Controparti, Nota.ConvenutoPrinc, Nota.ArAltriConvenuti);
    // Each counterparty is matched back to its party record by IdParte to take its amount; an
    // identifier found in neither record keeps a default-constructed Currency.
    for (const TArNIRParteEle &C : Controparti) {
        Currency Valore;
        if (C.IdParte == Nota.ConvenutoPrinc.IdParte) {
            Valore = Nota.ConvenutoPrinc.ImportoRichiesto;
        } else {
            for (const TValoriParte &A : Nota.ArAltriConvenuti)
                if (A.IdParte == C.IdParte) {
                    Valore = A.ImportoRichiesto;
                    break;
                }
        }
        R.append({C.Descrizione, Valore});
    }
    return R;
}

TRecordDatiSpecificiCausa DatiSpecificiCausaMostrati(TRecordDatiSpecificiCausa R)
{
    for (QString *D : {&R.Causa1.DataSfratto, &R.Causa2.DataCelebrazione, &R.Causa2.DataOmologazione,
                       &R.Causa5.DataNascita, &R.Causa6.DataNascita, &R.Causa6.DataDecesso,
                       &R.Causa7.DataNascita, &R.Causa9.DataNascita, &R.Causa10.DataNascita})
        *D = DataDaMostrare(*D);
    // A code box holds no blanks around its code (blanks alone are no code).
    R.Causa6.CodiceFiscale = R.Causa6.CodiceFiscale.trimmed();
    R.Causa11.CodiceFiscale = R.Causa11.CodiceFiscale.trimmed();
    // Verbali sit both inside each cartella or ordinanza prefettizia and directly under Causa12,
    // so both levels are walked.
    const auto Verbali = [](TArVerbaleOSA &L) {
        for (TVerbaleOSA &V : L)
            V.DataVerbale = DataDaMostrare(V.DataVerbale);
    };
    for (TArCartellaOSA *G : {&R.Causa12.Cartelle, &R.Causa12.OrdPrefettizie})
        for (TCartellaOSA &C : *G)
            Verbali(C.Verbali);
    Verbali(R.Causa12.Verbali);
    return R;
}

// A coded list starts on its first item; a stored code selects its own line, and
// an unknown one leaves the list without a selection (empty code) or, for the
// lists that fall back, on the first item.
static QString CodiceSelezionato(const QStringList &Codici, const QString &Stored, bool IgnotoAlPrimo)
{
    // Example with Codici {"A","B"}: an empty Stored gives "A", "B" gives "B", and "Z" gives ""
    // or, with IgnotoAlPrimo, "A"; an empty Codici always gives "".
    if (Stored.isEmpty()) return Codici.value(0);
    if (Codici.contains(Stored)) return Stored;
    return IgnotoAlPrimo ? Codici.value(0) : QString();
}

static TDatiSpecCausa3_8 Decreto(const TDatiSpecCausa3_8 &M, int NumeroVoci)
{
    TDatiSpecCausa3_8 R;
    int Idx = 0;
    if (!M.TipoDecreto.isEmpty()) {
        const int i = M.TipoDecreto.at(0).unicode() - 'A';
        if (i >= 0 && i < NumeroVoci) Idx = i;
    }
    R.TipoDecreto = QChar(QLatin1Char('A').unicode() + Idx);
    R.TipoEsecutivita = M.TipoEsecutivita == TEsecutivita::NonEsecutivo ? TEsecutivita::NonEsecutivo
                                                                        : TEsecutivita::Esecutivo;
    R.ValoreRichiesto = M.ValoreRichiesto;
    return R;
}

TRecordDatiSpecificiCausa RecordDatiSpecificiCausaDaModello(const TNotaNIR &N)
{
    TRecordDatiSpecificiCausa R;
    R.Causa0 = N.DatiSpecCausa0;
    R.DesUfficioCausa0 = DesUfficioCausaRiferimento(N.DatiSpecCausa0.CodiceUfficio);
    R.DesOggettoCausa0 = DesOggettoCausaRiferimento(N.DatiSpecCausa0.CodiceOggetto);
    R.Causa1 = N.DatiSpecCausa1;
    R.Causa2 = N.DatiSpecCausa2;
    // The subject page stores the description alone (CommitOggetto).
    R.TipoDivorzioVisibile = TipoDivorzioVisibile(N.DesOggetto);
    // Panels 3 and 8 both read the note's single DatiSpecCausa3_8, each clamped to its own list's
    // size, so the same stored letter can show differently on the two panels.
    R.Causa3 = Decreto(N.DatiSpecCausa3_8, DesTipoValoreRichiesto_PN3.size());
    R.Causa8 = Decreto(N.DatiSpecCausa3_8, DesTipoValoreRichiesto_PN8.size());
    R.Causa4 = N.DatiSpecCausa4;
    R.Causa5 = N.DatiSpecCausa5;
    R.Causa6 = N.DatiSpecCausa6;
    // The act, party and represented-type lists leave an unknown code unselected; the testament
    // type and representation quality fall back to their first item.
    R.Causa6.TipoAttoIntroduttivo = CodiceSelezionato(CodTipoAttoIntro_PN6,
                                                      N.DatiSpecCausa6.TipoAttoIntroduttivo, false);
    R.Causa6.TipoTestamento = CodiceSelezionato(CodTipoTestamento, N.DatiSpecCausa6.TipoTestamento, true);
    R.Causa6.ParteCheAgisce = CodiceSelezionato(CodParteCheAgisce, N.DatiSpecCausa6.ParteCheAgisce, false);
    R.Causa6.QualitaRappresentanza = CodiceSelezionato(CodQualitaRappr,
                                                       N.DatiSpecCausa6.QualitaRappresentanza, true);
    R.Causa7 = N.DatiSpecCausa7;
    R.Causa7.TipoAttoIntroduttivo = CodiceSelezionato(CodTipoAttoIntro_PN7,
                                                      N.DatiSpecCausa7.TipoAttoIntroduttivo, false);
    R.Causa7.TipologiaRappresentato = CodiceSelezionato(CodTipoRappr, N.DatiSpecCausa7.TipologiaRappresentato,
                                                        false);
    R.Causa9 = N.DatiSpecCausa9;
    R.Causa10 = N.DatiSpecCausa10;
    R.Causa11 = N.DatiSpecCausa11;
    R.Causa12 = N.DatiSpecCausa12;
    R.Causa13 = N.DatiSpecCausa13;
    R.ExArt615 = N.DatiSpecExArt615;
    return R;
}
