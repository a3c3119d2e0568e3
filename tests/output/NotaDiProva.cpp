/*
 * Builds the note the print tests use, all through the shared gNIR globals. PreparaNota empties
 * the model and sets office and subject. ParteDiProva makes a principal party and also stores it
 * in the matching global. NotaSICCTipica runs PreparaNota first, then adds parties and a lawyer,
 * and pads the lawyer's street to a target XML size. Two helpers write the checkbox pictures and
 * cut text between two markers.
 */
#include "NotaDiProva.h"

#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRXml.h"

#include <QDir>
#include <QFile>

void PreparaNota(const QString &Sistema, const QString &CodOggetto)
{
    // Emptying and resetting first keeps anything left by an earlier test out of this note.
    PulisciNIR();
    ResetIdNIR();
    gNIRNoDithering = true;
    gNIRSistema = Sistema;
    gNIRCodUfficio = QStringLiteral("0580910098");
    gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
    gNIRCodOggetto = CodOggetto;
    // The role is the first character of the subject code, e.g. "140999" gives "1"; an empty
    // subject gives an empty role.
    gNIRCodRuolo = CodOggetto.left(1);
    gNIRDesOggetto = QStringLiteral("Contratti e obbligazioni varie");
    gNIRDesRuolo = QStringLiteral("CONTENZIOSO CIVILE");
    gNIRCodTipoParte = QStringLiteral("AT");
    gNIRCodTipoAtto = QStringLiteral("C");
    gNIRCodGradoAtto = QStringLiteral("1OR");
}

TRecordParte ParteDiProva(TTipoParteNIR Tipo, const QString &Cognome, const QString &Nome, int IdxNatura)
{
    TRecordParte R;
    R.Parte.IdParte = GetNewIdParte(Tipo, true);
    R.Parte.IdxNatura = IdxNatura;
    // IdxNatura must be a valid index into both CodNatGiur and DesNatGiur, which are read in
    // parallel.
    R.Parte.CodNatura = CodNatGiur.at(IdxNatura);
    R.Parte.DesNatura = DesNatGiur.at(IdxNatura);
    R.Parte.Cognome = Cognome;
    R.Parte.Nome = Nome;
    R.DesNatura = R.Parte.DesNatura;
    // Only these four types update a global; any other type just returns the record.
    switch (Tipo) {
    case tpAttore: gNIRAttorePrinc = R.Parte; break;
    case tpConvenuto: gNIRConvenutoPrinc = R.Parte; break;
    case tpCustode: gNIRCustodePrinc = R.Parte; break;
    case tpTerzoPignorato: gNIRTerzoPignoratoPrinc = R.Parte; break;
    }
    return R;
}

TRecordNota NotaSICCTipica()
{
    PreparaNota(QStringLiteral("SICC"), QStringLiteral("140999"));
    gNIRDesOggetto = QStringLiteral("140999 - Altri contratti atipici");
    gNIRDesTipoParte = QStringLiteral("Attore - Appellante - Ricorrente");
    gNIRDesTipoAtto = QStringLiteral("Citazione");
    gNIRDesGradoAtto = QStringLiteral("Primo Grado");
    gNIRValoreControversia = Currency::FromInt(25000);
    gNIRData1Udi = QStringLiteral("20270315");
    gNIRContribUni.Tipo = 2;
    gNIRContribUni.Importo = Currency::FromInt(545);

    TRecordParte Attore = ParteDiProva(tpAttore, QStringLiteral("NICCOLÒ & FIGLI <B>X</B>"),
                                       QStringLiteral("CATERINA"));
    Attore.Parte.CodiceFiscale = QStringLiteral("NCCCRN70E61D704X");
    // ParteDiProva already copied the party into the global before the fiscal code was set, so the
    // global is assigned again to carry it.
    gNIRAttorePrinc = Attore.Parte;

    TRecordParte Convenuto = ParteDiProva(tpConvenuto, QStringLiteral("ÉDILE SRL"), QString(), 1);
    gNIRConvenutoPrinc = Convenuto.Parte;

    TDatiAvvocato A;
    A.Cognome = QStringLiteral("BIANCHI");
    A.Nome = QStringLiteral("LUCA");
    A.CodiceFiscale = QStringLiteral("BNCLCU75C12H501Y");
    A.Recapito = {QStringLiteral("VIA ROMA 1"), QString(), QStringLiteral("ROMA"), QString()};
    gNIRArAvvocati.append(A);
    TRecordNota P = RecordNotaDaModello();
    P.Attore = Attore;
    P.Convenuto = Convenuto;

    // The lawyer's street takes up any difference, so that the note keeps its size
    // (and its three images) through small changes of the XML.
    const qsizetype Obiettivo = 1450;
    // Size is counted in QString characters; e.g. 1,380 adds 70 'X' to the street, while 1,450 or
    // more leaves it unchanged.
    const qsizetype Ora = GetTestoFinaleNota(P).size();
    if (Ora < Obiettivo)
        gNIRArAvvocati[0].Recapito.Indirizzo += QString(Obiettivo - Ora, QLatin1Char('X'));
    return P;
}

void ScriviImmaginiCheckBox(const QString &Cartella)
{
    // 1x1 pictures: black for the ticked box, white for the empty one.
    static const unsigned char Gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff,
        0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3b};
    QDir().mkpath(Cartella);
    QByteArray Ckd(reinterpret_cast<const char *>(Gif), sizeof Gif);
    // The two pictures share every byte except the three overwritten below.
    QByteArray Unckd = Ckd;
    Unckd[13] = char(0xff);   // first palette entry white
    Unckd[14] = char(0xff);
    Unckd[15] = char(0xff);
    QFile F(Cartella + QStringLiteral("/ckd.gif"));
    if (F.open(QIODevice::WriteOnly))
        F.write(Ckd);
    QFile G(Cartella + QStringLiteral("/unckd.gif"));
    if (G.open(QIODevice::WriteOnly))
        G.write(Unckd);
}

QString TraFrammenti(const QString &Testo, const QString &Da, const QString &A)
{
    // Example: Testo "a[b]c", Da "[", A "]" gives I 1, Inizio 2, J 3, so mid(2, 1) returns "b"; A
    // is searched only after Da ends.
    const qsizetype I = Testo.indexOf(Da);
    if (I < 0)
        return {};
    const qsizetype Inizio = I + Da.size();
    const qsizetype J = Testo.indexOf(A, Inizio);
    if (J < 0)
        return {};
    return Testo.mid(Inizio, J - Inizio);
}
