#include "RegoleSpecifici.h"

#include "RegoleCausa.h"
#include "Src/refdata/AppLib.h"

bool TipoDivorzioVisibile(const QString &DesOggetto)
{
    return DesOggetto.left(8).toUpper() == QLatin1String("DIVORZIO");
}

QString DesUfficioCausaRiferimento(const QString &CodiceUfficio)
{
    if (CodiceUfficio.isEmpty()) return {};
    QString Des, Des2;
    return GetDesUfficioByCode(CodiceUfficio, Des, Des2);
}

QString DesOggettoCausaRiferimento(const QString &CodOggetto)
{
    const QString Codice = CodOggetto.trimmed();
    if (Codice.isEmpty()) return {};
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
    ParseCodOggMT(GlobOggMin.at(Indice).CodOggMT, Ruolo, Materia, Oggetto);
    gNIRDatiSpecCausa0.CodiceOggetto = Oggetto;
}

QList<TValoreControparte> ValoriRichiestiControparti(const TNotaNIR &Nota)
{
    QList<TValoreControparte> R;
    if (Nota.ConvenutoPrinc.IdParte.isEmpty()) return R;
    TArNIRParte Controparti;
    CalcolaArNIRParteLow(Controparti, Nota.ConvenutoPrinc, Nota.ArAltriConvenuti);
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

void ConfermaDatiSpecificiInvariati(TRecordNota &Nota)
{
    if (Nota.DatiSpecificiCausa)
        Nota.DatiSpecificiCausa = DatiSpecificiCausaMostrati(*Nota.DatiSpecificiCausa);
}
