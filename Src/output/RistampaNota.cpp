#include "RistampaNota.h"

#include "StampaNota.h"
#include "Src/model/NIRLettura.h"
#include "Src/model/RegoleParti.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

QString Citato(const QString &FileName)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(FileName) + QLatin1Char('"');
}

// What the subject page leaves in the model when it is confirmed as it opened.
void ConfermaOggetto()
{
    const QString Chiave = GetCodOggMT(gNIRCodRuolo, gNIRCodOggetto);
    const int I = TrovaOggMin(Chiave);
    if (gNIRCodOggetto.isEmpty() || I < 0)
        throw EKoError(QStringLiteral("L'oggetto %1 della nota non è tra quelli del sistema %2: la nota va "
                                      "completata con il programma")
                           .arg(gNIRCodOggetto.isEmpty() ? QStringLiteral("(vuoto)") : gNIRCodOggetto, gNIRSistema));
    gNIRDesOggetto = gNIRCodOggetto + QStringLiteral(" - ") + GlobOggMin.at(I).DesOggetto;
    gNIRDesRuolo = GlobOggMin.at(I).DesRuolo;
}

// The act page of an enforcement note commits fixed choices.
void ConfermaAttoEsecuzione()
{
    gNIRCodTipoParte = QStringLiteral("AT");
    gNIRDesTipoParte = QStringLiteral("Ricorrente - Esecutante - Creditore Procedente");
    gNIRCodTipoAtto = QStringLiteral("C");
    gNIRDesTipoAtto = QStringLiteral("Citazione");
    gNIRCodGradoAtto = QStringLiteral("1OR");
    gNIRDesGradoAtto = QStringLiteral("Primo Grado");
    gNIRRiassunzioneSentCass = false;
    gNIRExArt615 = false;
    gNIRIndeterminato = false;
    gNIRValoreRiconvenzionale = Currency();
}

} // namespace

TRecordNota RiapriNotaSalvata(const QString &FileXml)
{
    const QFileInfo Info(FileXml);
    if (!Info.isFile())
        throw EKoError(QStringLiteral("File della nota non trovato: %1").arg(Citato(FileXml)));
    QByteArray Testo;
    try {
        Testo = LoadFileToByteArray(FileXml);
    } catch (const std::exception &) {
        throw EKoError(QStringLiteral("Impossibile leggere il file %1").arg(Citato(FileXml)));
    }
    const QString Base = EstraiNomeSenzaExt(FileXml);
    const QString FileIni = Base + QStringLiteral(".ini");
    if (!QFileInfo(FileIni).isFile())
        throw EKoError(QStringLiteral("Manca il file di informazioni della nota %1").arg(Citato(FileIni)));
    const TInfoExtra Extra = LeggiInfoExtra(FileIni);
    if (Extra.Sistema.trimmed().isEmpty())
        throw EKoError(QStringLiteral("Il file %1 non indica il sistema della nota").arg(Citato(FileIni)));
    if (Extra.Sistema == QLatin1String("APC"))
        throw EKoError(QStringLiteral("Le note delle procedure concorsuali non vengono rilette dal programma: "
                                      "impossibile ristampare %1")
                           .arg(Citato(FileXml)));

    const QString Cartella = CartellaProgramma();
    RiempiUffGiud(Cartella + QStringLiteral("Uffici.txt"));

    // as the wizard reopens a note
    PulisciNIR();
    ResetIdNIR();
    gNIRLettoXmlSave = false;
    gNIRSistema = Extra.Sistema;
    gNIRCodRuolo.clear();
    gNIRCodOggetto.clear();
    bool Letto = false;
    try {
        Letto = gNIRSistema == QLatin1String("SIEC") ? ParseXMLNIR_SIEC(Testo) : ParseXMLNIR(Testo);
    } catch (const std::exception &E) {
        const auto *K = dynamic_cast<const EKoError *>(&E);
        throw EKoError(QStringLiteral("Il file %1 non contiene una nota leggibile: %2")
                           .arg(Citato(FileXml), K ? K->Messaggio() : QString::fromLocal8Bit(E.what())));
    }
    if (!Letto)
        throw EKoError(QStringLiteral("Il file %1 non contiene una nota leggibile").arg(Citato(FileXml)));
    gNIRLettoXmlSave = true;
    if (!gNIRCodOggetto.isEmpty() && gNIRCodRuolo.isEmpty())
        gNIRCodRuolo = gNIRCodOggetto.left(1);
    if (!Extra.Ufficio.isEmpty()) {
        gNIRCodUfficio = Extra.Ufficio;
        gNIRDesUfficio = GetDesUfficioByCode(Extra.Ufficio, gNIRDesUfficioParte1, gNIRDesUfficioParte2);
    }

    // every page confirmed as it opened
    RiempiOggMin(gNIRSistema, Cartella + QStringLiteral("oggetti.txt"));
    const bool Esecuzione = gNIRSistema == QLatin1String("SIEC");
    if (Esecuzione)
        ConfermaAttoEsecuzione();
    ConfermaOggetto();
    gNIRTipoStampa = 0;
    gNIRNoDithering = true;

    TRecordNota P = RecordNotaDaModello();
    if (Esecuzione) {
        const QString &Cod = gNIRCodOggetto;
        const bool Mobiliare = Cod == QLatin1String("510001") || Cod == QLatin1String("510002");
        const bool Immobiliare = Cod == QLatin1String("610001");
        if (Mobiliare) {
            P.Custode = RecordParteDaModello(tpCustode);
            if (Cod == QLatin1String("510002"))
                P.TerzoPignorato = RecordParteDaModello(tpTerzoPignorato);
            P.Esecuzioni.BeniMobil.emplace();
        }
        if (Mobiliare || Immobiliare)
            P.Esecuzioni.Titoli.emplace();
        if (Immobiliare) {
            P.Esecuzioni.BeniImmobil.emplace();
            P.Esecuzioni.Catasto.emplace();
            P.Esecuzioni.Diritti.emplace();
        }
    }
    ConfermaPartiInvariate(P);
    return P;
}

void RistampaNota(const QString &FileXml, const QString &Cartella)
{
    const QString Uscita = QDir(Cartella).absoluteFilePath(QFileInfo(FileXml).completeBaseName() + QStringLiteral(".xml"));
    if (QFileInfo(Uscita).absoluteFilePath() == QFileInfo(FileXml).absoluteFilePath())
        throw EKoError(QStringLiteral("La cartella %1 è quella della nota: la ristampa non riscrive la nota, "
                                      "sceglierne un'altra")
                           .arg(Citato(Cartella)));
    const TRecordNota P = RiapriNotaSalvata(FileXml);

    TOpzioniStampa Opzioni;
    Opzioni.CartellaStampa = Cartella;
    Opzioni.ApriBrowser = false;
    const TEsitoStampa Esito = StampaNIR(P, QString(), Opzioni);
    if (!Esito.TestoXML.isEmpty() && !Esito.Cartella.isEmpty())
        SaveXmlNirToFile(Esito.TestoXML, Uscita);
    if (!Esito.Completata)
        throw EKoError(QStringLiteral("Ristampa non completata"));
}
