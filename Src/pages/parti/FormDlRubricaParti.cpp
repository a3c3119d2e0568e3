/*
 * Serves the parties' book to the generic filtered picker TFrmDlSceltaLuogo. Each entry's count,
 * name, columns and filter match are answered by its index into FRubrica.Voci. Scelta maps the
 * grid's current row back to an entry through Indici. The book is held by reference, so it must
 * outlive the dialog.
 */
#include "FormDlRubricaParti.h"

#include "Ctrls/KoGrigliaElenco.h"

TFrmDlRubricaParti::TFrmDlRubricaParti(QWidget *Owner, const TRubricaParti &Rubrica)
    : TFrmDlSceltaLuogo(Owner, QStringLiteral("Rubrica parti"),
                        {QStringLiteral("Cognome o denominazione"), QStringLiteral("Nome"),
                         QStringLiteral("Codice fiscale"), QStringLiteral("Comune")},
                        QStringLiteral("Selezionare uno degli elementi elencati")),
      FRubrica(Rubrica)
{
    resize(620, 420);
    Apri(QString());
}

int TFrmDlRubricaParti::Scelta() const
{
    const int Riga = grElenco->RigaCorrente();
    // Answers -1 when no row is current or when the row has no matching position in Indici.
    return Riga >= 0 && Riga < Indici.size() ? Indici[Riga] : -1;
}

int TFrmDlRubricaParti::NumVoci() const { return int(FRubrica.Voci.size()); }

QString TFrmDlRubricaParti::Nome(int Voce) const
{
    const TValoriParte &P = FRubrica.Voci[Voce];
    return (P.Cognome + u' ' + P.Nome).trimmed();
}

QString TFrmDlRubricaParti::Colonna(int Voce, int Colonna) const
{
    const TValoriParte &P = FRubrica.Voci[Voce];
    switch (Colonna) {
    case 0: return P.Cognome;
    case 1: return P.Nome;
    case 2: return P.CodiceFiscale;
    // Column 3, and any index other than 0 to 2, shows the municipality.
    default: return P.Comune;
    }
}

bool TFrmDlRubricaParti::Trovata(int Voce, const QString &Filtro) const
{
    return ParteTrovata(FRubrica.Voci[Voce], Filtro);
}
