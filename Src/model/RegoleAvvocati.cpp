#include "RegoleAvvocati.h"

#include "NIRTipi.h"
#include "Src/refdata/AppLib.h"

TDatiAvvocato AvvocatoDaRubrica(const TAvvocatoEle &Voce, bool ConCodici)
{
    TDatiAvvocato A;
    A.Cognome = Voce.Cognome;
    A.Nome = Voce.Nome;
    A.CodiceFiscale = Voce.CodiceFiscale;
    A.EMail = Voce.EMail;
    A.Pec = Voce.Pec;
    A.Recapito.Indirizzo = Voce.Indirizzo;
    A.Recapito.Cap = Voce.Cap;
    A.Recapito.Comune = Voce.Comune;
    A.Recapito.Provincia = Voce.Provincia;
    if (ConCodici) {
        A.TesseraNumero = Voce.TesseraNumero;
        A.NumAvvocato = Voce.NumAvvocato;
    }
    return A;
}

void AvvocatoInRubrica(const TDatiAvvocato &Avvocato, TAvvocatoEle &Voce)
{
    Voce.Cognome = Avvocato.Cognome;
    Voce.Nome = Avvocato.Nome;
    Voce.CodiceFiscale = Avvocato.CodiceFiscale;
    Voce.EMail = Avvocato.EMail;
    Voce.Pec = Avvocato.Pec;
    Voce.TesseraNumero = Avvocato.TesseraNumero;
    Voce.NumAvvocato = Avvocato.NumAvvocato;
    Voce.Indirizzo = Avvocato.Recapito.Indirizzo;
    Voce.Cap = Avvocato.Recapito.Cap;
    Voce.Comune = Avvocato.Recapito.Comune;
    Voce.Provincia = Avvocato.Recapito.Provincia;
}

void AvvocatoUnicoDallaRubrica()
{
    if (gNIRArAvvocati.isEmpty() && GlobAvvocati.size() == 1)
        gNIRArAvvocati.append(AvvocatoDaRubrica(GlobAvvocati.first(), false));
}

QString TitoloPaginaAvvocati()
{
    if (IsAPC(gNIRSistema))
        return gNIRTipoApertura == TTipoApertura::Creditore ? QStringLiteral("Dati Avvocato del Creditore")
                                                            : QStringLiteral("Dati Avvocato del Debitore");
    const bool Attore = gNIRCodTipoParte == TTipoParteCitazione::Attore;
    if (IsSIEC(gNIRSistema))
        return Attore ? QStringLiteral("Dati Avvocato del Ricorrente - Esecutante - Creditore Procedente")
                      : QStringLiteral("Dati Avvocato del Resistente - Esecutato - Debitore");
    return Attore ? QStringLiteral("Dati Avvocato dell'Attore - Appellante - Ricorrente")
                  : QStringLiteral("Dati Avvocato del Convenuto - Appellato - Resistente");
}

bool AvvocatiCompleti()
{
    for (int i = 0; i < gNIRArAvvocati.size(); ++i) {
        const TDatiAvvocato &A = gNIRArAvvocati[i];
        QList<const QString *> Campi = {&A.Cognome,           &A.Nome,
                                        &A.CodiceFiscale,     &A.Recapito.Indirizzo,
                                        &A.Recapito.Cap,      &A.Recapito.Comune,
                                        &A.Recapito.Provincia};
        if (i == 0 && IsGDP(gNIRSistema)) Campi << &A.Pec;
        for (const QString *C : Campi)
            if (C->trimmed().isEmpty()) return false;
    }
    return true;
}
