#include "RiaperturaNota.h"

#include "FormDlGenericNIRDati.h"
#include "NIRLettura.h"
#include "NIRTipi.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoXmlLib.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

// The busy pointer for the reading, given back also when the reader raises.
struct TClessidra {
    TClessidra() { Clessidra(true); }
    ~TClessidra() { Clessidra(false); }
};

const QString NuovoNome = QStringLiteral(
    "La nota sarà compilata come nuova e, alla stampa, salvata con un nuovo nome: il file scelto "
    "non verrà sovrascritto.");

bool IsStandardNonGDP(const QString &Sistema) { return IsSICC(Sistema) || IsSIL(Sistema) || IsSIVG(Sistema); }

// A standard note says only that its fee is exempt: the information file says
// which exemption (an older file does not, and the user is asked).
void RipristinaEsenzione(const TInfoExtra &Info, TRiaperturaNIR &R)
{
    TNotaNIR &Nota = R.Nota;
    if (!IsStandardNonGDP(Nota.Sistema) || Nota.ContribUni.Tipo != cuEsente) return;
    if (Info.TipoContributo == cuEsenteArt32 || Info.TipoContributo == cuEsenteArt19)
        Nota.ContribUni.Tipo = Info.TipoContributo;
    else
        R.EsenzioneDaChiedere = true;
}

// A justice of the peace note carries no payment reference, so its XML cannot tell
// "Versato" from "Non versato": the information file says which was chosen.
void RipristinaVersamentoGDP(const TInfoExtra &Info, TNotaNIR &Nota)
{
    if (!IsGDP(Nota.Sistema) || IsContribUniEsente(Nota.ContribUni.Tipo)) return;
    if (Info.TipoContributo == cuVersato || Info.TipoContributo == cuNonVersato)
        Nota.ContribUni.Tipo = Info.TipoContributo;
}

bool StessoCodiceFiscale(const QString &A, const QString &B)
{
    return !A.trimmed().isEmpty() && A.trimmed().compare(B.trimmed(), Qt::CaseInsensitive) == 0;
}

// The XML of an enforcement or insolvency note gives the other lawyers without an
// address. It comes back from the information file (the lawyer at the same
// position, if the codice fiscale agrees); for a note saved without it, from the
// address book entry of the same codice fiscale. A lawyer found in neither stays
// without one, and the lawyers page asks for it.
void RipristinaRecapitiAvvocati(const TInfoExtra &Info, TNotaNIR &Nota)
{
    if (!IsSistemaDocumenti(Nota.Sistema)) return;
    for (int i = 1; i < Nota.ArAvvocati.size(); ++i) {
        TDatiAvvocato &A = Nota.ArAvvocati[i];
        if (A.Recapito != TAvvRecapito()) continue;
        const int j = i - 1;
        if (j < Info.AltriAvvocati.size()
            && StessoCodiceFiscale(Info.AltriAvvocati[j].CodiceFiscale, A.CodiceFiscale)) {
            const TRecapitoInfoExtra &R = Info.AltriAvvocati[j];
            A.Recapito = {R.Indirizzo, R.Cap, R.Comune, R.Provincia};
            continue;
        }
        for (const TAvvocatoEle &V : std::as_const(GlobAvvocati))
            if (StessoCodiceFiscale(V.CodiceFiscale, A.CodiceFiscale)) {
                A.Recapito = {V.Indirizzo, V.Cap, V.Comune, V.Provincia};
                break;
            }
    }
}

}   // namespace

TInfoExtra InfoExtraDellaNota(const TNotaNIR &Nota, int TipoContributo)
{
    TInfoExtra Info{Nota.Sistema, Nota.CodUfficio, TipoContributo, {}};
    if (IsSistemaDocumenti(Nota.Sistema))
        for (int i = 1; i < Nota.ArAvvocati.size(); ++i) {
            const TDatiAvvocato &A = Nota.ArAvvocati[i];
            Info.AltriAvvocati.append({A.CodiceFiscale, A.Recapito.Indirizzo, A.Recapito.Cap,
                                       A.Recapito.Comune, A.Recapito.Provincia});
        }
    return Info;
}

TInfoExtra InfoExtraDaXml(const QByteArray &NoteXml)
{
    TInfoExtra Info;
    TKoXMLDocumentPtr Doc;
    try {
        Doc = ReadXmlFromString(NoteXml);
    } catch (...) {
        return Info;
    }
    if (!Doc) return Info;
    const TKoXmlNode Radice = Doc->DocumentElement();
    // An enforcement note: the document of class "params" with an identifier (the
    // insolvency one has none, and names no office).
    if (!Radice || NodeName(Radice) != QLatin1String("document")
        || Element_GetAttribute(Radice, QStringLiteral("class")) != QLatin1String("params")
        || Element_GetAttribute(Radice, QStringLiteral("docid")).isEmpty())
        return Info;
    int N = 0;
    const TArIXMLNode Proprieta = GetSubListByTagName(Radice, QStringLiteral("property"), N);
    const QString Ufficio = GetSubListPropValue(Proprieta, N, QStringLiteral("ufficio")).trimmed();
    if (!Ufficio.isEmpty()) {
        Info.Sistema = sSistemaSIEC;
        Info.Ufficio = Ufficio;
    }
    return Info;
}

std::optional<TNotaNIR> LeggiNotaDelSistema(const QByteArray &NoteXml, const TNotaNIR &Partenza)
{
    if (IsAPC(Partenza.Sistema)) return LeggiXMLNIR_APC(NoteXml, Partenza);
    if (IsSIEC(Partenza.Sistema)) return LeggiXMLNIR_SIEC(NoteXml, Partenza);
    return LeggiXMLNIR(NoteXml, Partenza);
}

TRiaperturaNIR RiapriNotaNIR(const QString &NoteBase, const QByteArray &NoteXml)
{
    TRiaperturaNIR R;
    R.NoteBase = NoteBase;
    if (NoteBase.isEmpty()) return R;   // a new note

    const QString FileXml = NoteBase + QStringLiteral(".xml");
    const QString FileIni = NoteBase + QStringLiteral(".ini");
    if (NoteXml.trimmed().isEmpty()) {
        R.NoteBase.clear();
        R.Avviso = QStringLiteral("Il file %1 non contiene una nota.\r\n").arg(FileCitato(FileXml))
            + NuovoNome;
        return R;
    }
    TInfoExtra Info = LeggiInfoExtra(FileIni);
    if (Info.Sistema.trimmed().isEmpty()) {
        const TInfoExtra DallXml = InfoExtraDaXml(NoteXml);
        if (DallXml.Sistema.isEmpty()) {
            R.NoteBase.clear();
            R.Avviso = (QFileInfo(FileIni).isFile()
                            ? QStringLiteral(
                                "Il file di informazioni %1 non indica il sistema della nota.\r\n")
                            : QStringLiteral("Manca il file di informazioni della nota %1: il sistema e "
                                             "l'ufficio della nota non sono noti.\r\n"))
                           .arg(FileCitato(FileIni))
                + NuovoNome;
            return R;
        }
        Info.Sistema = DallXml.Sistema;
        if (Info.Ufficio.trimmed().isEmpty()) Info.Ufficio = DallXml.Ufficio;
    }

    {
        TClessidra Attesa;
        TNotaNIR Partenza;
        Partenza.Sistema = Info.Sistema;
        std::optional<TNotaNIR> Letta = LeggiNotaDelSistema(NoteXml, Partenza);
        R.Letto = Letta.has_value();
        R.Nota = R.Letto ? std::move(*Letta) : Partenza;
        TNotaNIR &Nota = R.Nota;
        // A note written without its rite: the rite is the subject's first digit.
        if (!IsAPC(Nota.Sistema) && !Nota.CodOggetto.isEmpty() && Nota.CodRuolo.isEmpty())
            Nota.CodRuolo = Nota.CodOggetto.left(1);
        if (!Info.Ufficio.isEmpty()) {
            Nota.CodUfficio = Info.Ufficio;
            Nota.DesUfficio = GetDesUfficioByCode(Info.Ufficio, Nota.DesUfficioParte1, Nota.DesUfficioParte2);
        }
    }
    if (R.Letto) {
        RipristinaEsenzione(Info, R);
        RipristinaVersamentoGDP(Info, R.Nota);
        RipristinaRecapitiAvvocati(Info, R.Nota);
    } else {
        // Nothing of the file came back: what the user compiles now is another note.
        R.NoteBase.clear();
        R.Avviso = QStringLiteral("Il file %1 non contiene una nota leggibile.\r\n").arg(FileCitato(FileXml))
            + NuovoNome;
    }
    return R;
}

TDomandaNIR DomandaEsenzioneNIR()
{
    return {QStringLiteral("Il contributo unificato della nota è esente, ma la nota non indica "
                           "quale esenzione si applica:\r\n"
                           "Art. 32: Esente Art. 32 CPP disp. Att.\r\n"
                           "Art. 19: Esente Art. 19 L.74 del 6/03/87"),
            QStringLiteral("Art. &32"), QStringLiteral("Art. &19")};
}

void AdottaNotaRiaperta(const TRiaperturaNIR &R)
{
    PulisciNIR();
    ResetIdNIR();
    AdottaNotaLetta(R.Nota);
    gNIRLettoXmlSave = R.Letto;
}

void RispostaEsenzioneNIR(int Risposta)
{
    gNIRContribUni.Tipo = Risposta == 2 ? cuEsenteArt19 : cuEsenteArt32;
}
