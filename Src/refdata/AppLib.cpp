#include "AppLib.h"

#include "Ctrls/KoInterazione.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <numeric>
#include <optional>

TGlobUffGiud GlobUffGiud;
TGlobOggMin GlobOggMin;
TGlobContribUnif GlobContribUnif;
TGlobContribUnifScaglioni GlobContribUnifScaglioni;
TGlobAvvocati GlobAvvocati;
TGlobComuni GlobComuni;
TGlobNazioni GlobNazioni;

namespace {

// Busy pointer for the length of a load, put back also when the load throws.
struct TClessidraAccesa {
    TClessidraAccesa() { Clessidra(true); }
    ~TClessidraAccesa() { Clessidra(false); }
    TClessidraAccesa(const TClessidraAccesa &) = delete;
    TClessidraAccesa &operator=(const TClessidraAccesa &) = delete;
};

// Calls F on every line of a text, as a view (no copy): a line ends at CR, LF or
// CR LF, and the terminator of the last line does not open one more empty line.
template <typename FRiga> void PerOgniRiga(const QString &Testo, FRiga F)
{
    const QChar *P = Testo.constData();
    const qsizetype N = Testo.size();
    qsizetype Inizio = 0;
    for (qsizetype I = 0; I < N; ++I) {
        const char16_t C = P[I].unicode();
        if (C != u'\r' && C != u'\n') continue;
        F(QStringView(P + Inizio, I - Inizio));
        if (C == u'\r' && I + 1 < N && P[I + 1] == QLatin1Char('\n')) ++I;
        Inizio = I + 1;
    }
    if (Inizio < N) F(QStringView(P + Inizio, N - Inizio));
}

// The reference files are a few hundred kilobytes: one far larger is not ours.
constexpr qint64 MaxByteTabella = 32LL * 1024 * 1024;

void AvvisoFile(const QString &FileName, const QString &Cosa)
{
    Msg1(QStringLiteral("Il file \"%1\" %2").arg(QDir::toNativeSeparators(FileName), Cosa), QString(),
         QStringLiteral("ATTENZIONE"));
}

// Bytes that are UTF-8 and not plain ASCII: a Windows-1252 file with any accented
// letter is almost never valid UTF-8.
bool InUtf8(const QByteArray &B)
{
    bool Alti = false;
    for (char C : B)
        if (uchar(C) >= 0x80) {
            Alti = true;
            break;
        }
    if (!Alti) return false;
    QStringDecoder D(QStringDecoder::Utf8);
    const QString S = D(B);
    return !D.hasError() && !S.isEmpty();
}

// The text of a reference file beside the executable. A missing file is an empty
// table without a word; a file that cannot be one of ours (too large, not text) is
// not read, and one in UTF-8 is read as such: both with a message naming the file.
// Lines shorter than the fixed-width layout (Tracciato characters; 0 for a file
// without one) are read with empty trailing fields, and said so.
QString TestoTabella(const QString &FileName, int Tracciato, bool Avvisi = true)
{
    // A reading away from the windows says nothing: a damaged table is said where
    // its own page reads it.
    const auto AvvisoFile = [Avvisi](const QString &F, const QString &Cosa) {
        if (Avvisi) ::AvvisoFile(F, Cosa);
    };
    const QFileInfo Info(FileName);
    if (!Info.isFile()) return {};
    if (Info.size() > MaxByteTabella) {
        AvvisoFile(FileName,
                   QStringLiteral("è troppo grande per una tabella del programma (%1 MB): non viene "
                                  "letto e la tabella resta vuota.")
                       .arg(Info.size() / (1024 * 1024)));
        return {};
    }
    QByteArray B;
    try {
        B = LoadFileToByteArray(FileName);
    } catch (const EKoError &E) {
        AvvisoFile(FileName,
                   QStringLiteral("non può essere letto (%1): la tabella resta vuota.").arg(E.Messaggio()));
        return {};
    }
    if (B.contains('\0')) {
        AvvisoFile(FileName,
                   QStringLiteral("non è un file di testo: non viene letto e la tabella resta vuota."));
        return {};
    }
    QString Testo;
    if (InUtf8(B)) {
        Testo = QString::fromUtf8(B.startsWith("\xEF\xBB\xBF") ? B.mid(3) : B);
        AvvisoFile(FileName,
                   QStringLiteral("è scritto in UTF-8 invece che in Windows-1252: è stato letto come "
                                  "UTF-8, ma va sostituito con quello fornito con il programma."));
    } else {
        Testo = LoadAnsiFileToString(FileName);
    }
    if (Tracciato > 0) {
        int Corte = 0, Prima = 0, N = 0;
        PerOgniRiga(Testo, [&](QStringView Riga) {
            ++N;
            if (Riga.isEmpty() || Riga.size() >= Tracciato) return;
            if (Corte++ == 0) Prima = N;
        });
        if (Corte > 0)
            AvvisoFile(FileName,
                       Corte == 1
                           ? QStringLiteral("ha una riga più corta dei %1 caratteri del tracciato (la riga "
                                            "%2): i campi mancanti restano vuoti.")
                                 .arg(Tracciato)
                                 .arg(Prima)
                           : QStringLiteral("ha %1 righe più corte dei %2 caratteri del tracciato (la prima "
                                            "è la riga %3): i campi mancanti restano vuoti.")
                                 .arg(Corte)
                                 .arg(Tracciato)
                                 .arg(Prima));
    }
    return Testo;
}

int LunghezzaTracciato(const QList<int> &Larghezze)
{
    return std::accumulate(Larghezze.begin(), Larghezze.end(), 0);
}

TArrayString Campi(QStringView Riga, const QList<int> &Larghezze)
{
    TArrayString F;
    LeggiCampiFixedLenAnsi(Riga.toString(), 1, Larghezze, F);
    while (F.size() < Larghezze.size())
        F.append(QString());
    return F;
}

// Amounts in the fee files are written with "." as the decimal point.
Currency Importo(const QString &Campo)
{
    QString S = Campo.trimmed();
    const qsizetype P = S.indexOf(QLatin1Char('.'));
    if (P >= 0) S[P] = QLatin1Char(',');
    return StToCur(S);
}

const QStringList CodiciUfficioScartati = {QStringLiteral("987654321V"), QStringLiteral("01514600UMO"),
                                           QStringLiteral("00000000007"), QStringLiteral("06304900UMO"),
                                           QStringLiteral("05809100UMO")};

const QStringList ChiaviSIEC = {QStringLiteral("05 5.10.001"), QStringLiteral("05 5.10.002"),
                                QStringLiteral("05 5.11.010"), QStringLiteral("05 5.11.011"),
                                QStringLiteral("05 5.11.012"), QStringLiteral("05 5.11.999"),
                                QStringLiteral("05 5.12.020"), QStringLiteral("06 6.10.001")};

bool OggettoDelRegistro(const QString &System, const TOggMinEle &O)
{
    const QString &K = O.CodOggMT;
    if (System == QLatin1String("SICC"))
        return K.startsWith(QLatin1String("00")) || K.startsWith(QLatin1String("01"))
            || K.startsWith(QLatin1String("03")) || K.startsWith(QLatin1String("7O"));
    if (System == QLatin1String("SIL")) return K.startsWith(QLatin1String("02"));
    if (System == QLatin1String("SIVG")) return K.startsWith(QLatin1String("04"));
    if (System == QLatin1String("SIEC")) return ChiaviSIEC.contains(K);
    if (System == QLatin1String("GDP")) return !O.DesOggettoGDP.isEmpty();
    return false;
}

// Look-ups by key over tables that pickers search as the user types. The index
// remembers which list it was built for and is rebuilt when the list has been
// replaced or resized since (the tables are read-only once loaded).
class TIndice {
public:
    template <typename TLista, typename FChiave>
    int Trova(const TLista &Lista, const QString &Chiave, FChiave ChiaveDi)
    {
        if (Dati != static_cast<const void *>(Lista.constData()) || Quanti != Lista.size()) {
            Mappa.clear();
            Mappa.reserve(Lista.size());
            // Backwards, so that the first of equal keys is the one left in the map.
            for (qsizetype I = Lista.size() - 1; I >= 0; --I)
                Mappa.insert(ChiaveDi(Lista[I]), int(I));
            Dati = Lista.constData();
            Quanti = Lista.size();
        }
        return Mappa.value(Chiave, -1);
    }
    // A reload may refill the same buffer with as many rows: forget the old index.
    void Invalida() { Quanti = -1; }

private:
    QHash<QString, int> Mappa;
    const void *Dati = nullptr;
    qsizetype Quanti = -1;
};

TIndice IndiceOggMin, IndiceComuni, IndiceNazioni;

const QList<int> LarghezzeAvv1 = {30, 20, 16, 40, 30, 5, 2, 50, 50, 30, 30};
const QList<int> LarghezzeAvv2 = {40, 30, 16, 50, 40, 5, 2, 100, 100, 30, 30};

}   // namespace

void RiempiUffGiud(const QString &FileName)
{
    TClessidraAccesa Cl;
    GlobUffGiud.clear();
    const QList<int> L = {10, 25, 80, 60, 15, 80};
    TGlobUffGiud Letti;
    PerOgniRiga(TestoTabella(FileName, LunghezzaTracciato(L)), [&](QStringView Riga) {
        const TArrayString F = Campi(Riga, L);
        TUffGiudEle U;
        U.CodGruppo = F[0];
        U.DesGruppo = F[1];
        U.DesSottogruppo = F[3];
        U.CodUfficio = F[4];
        if (U.CodUfficio.isEmpty() || CodiciUfficioScartati.contains(U.CodUfficio)) return;
        const QString &Preferito = F[2];
        if (!Preferito.isEmpty() && Preferito != QLatin1String("**")) {
            U.DesUfficio = Preferito.startsWith(QLatin1Char('*')) ? Preferito.mid(1).trimmed() : Preferito;
        } else {
            U.DesUfficio = F[5] + QStringLiteral(" - ") + U.DesSottogruppo;
        }
        Letti.append(U);
    });
    OrdinaUffGiud(Letti);
    GlobUffGiud = Letti;
}

void OrdinaUffGiud(TGlobUffGiud &Uffici)
{
    if (Uffici.size() < 2) return;
    TArrayString Chiavi;
    TArrayInteger Pos;
    Chiavi.reserve(Uffici.size());
    Pos.reserve(Uffici.size());
    for (qsizetype I = 0; I < Uffici.size(); ++I) {
        const TUffGiudEle &U = Uffici[I];
        Chiavi.append(PadLC(U.CodGruppo.trimmed(), 2, QLatin1Char('0')) + U.DesSottogruppo.trimmed().toUpper()
                      + U.DesUfficio.trimmed().toUpper());
        Pos.append(int(I));
    }
    SortArStr2Int(Chiavi, Pos);
    TGlobUffGiud Ordinati;
    Ordinati.reserve(Uffici.size());
    for (int P : Pos)
        Ordinati.append(Uffici[P]);
    Uffici = Ordinati;
}

void RiempiOggMin(const QString &System, const QString &FileName)
{
    TClessidraAccesa Cl;
    GlobOggMin = LeggiOggMin(System, FileName);
    IndiceOggMin.Invalida();
}

TGlobOggMin LeggiOggMin(const QString &System, const QString &FileName, bool Avvisi)
{
    return LeggiOggMin(QStringList{System}, FileName, Avvisi).first();
}

QList<TGlobOggMin> LeggiOggMin(const QStringList &Sistemi, const QString &FileName, bool Avvisi)
{
    QList<TGlobOggMin> Liste(Sistemi.size());
    const QList<int> L = {100, 80, 11, 250, 250, 250};
    PerOgniRiga(TestoTabella(FileName, LunghezzaTracciato(L), Avvisi), [&](QStringView Riga) {
        // A text read from Windows-1252 has one character per position, so the key
        // and the GDP description can be looked at before the line is cut: most
        // lines belong to other registers.
        TOggMinEle Anteprima;
        Anteprima.CodOggMT = Riga.mid(180, 11).trimmed().toString();
        if (Riga.size() > 691) Anteprima.DesOggettoGDP = Riga.mid(691, 250).trimmed().toString();
        std::optional<TOggMinEle> O;
        for (qsizetype i = 0; i < Sistemi.size(); ++i) {
            if (!OggettoDelRegistro(Sistemi[i], Anteprima)) continue;
            if (!O) {
                const TArrayString F = Campi(Riga, L);
                O = TOggMinEle{F[0], F[1], F[2], F[3], F[4], F[5]};
            }
            if (OggettoDelRegistro(Sistemi[i], *O)) Liste[i].append(*O);
        }
    });
    return Liste;
}

QString MessaggioTabelleMancanti(const QString &Cartella)
{
    static const char *const Nomi[] = {"Uffici.txt",      "oggetti.txt",
                                       "ContribUnif.txt", "ContribUnif_Scaglioni.txt",
                                       "Comuni.txt",      "Nazioni.txt"};
    QStringList Mancanti;
    for (const char *N : Nomi)
        if (!QFileInfo(ConSeparatore(Cartella) + QLatin1String(N)).isFile()) Mancanti << QLatin1String(N);
    if (Mancanti.isEmpty()) return {};
    return QStringLiteral("Nella cartella \"%1\" mancano i file dei dati di riferimento %2: le tabelle "
                          "corrispondenti restano vuote. Reinstallare il programma.")
        .arg(QDir::toNativeSeparators(Cartella), Mancanti.join(QStringLiteral(", ")));
}

int TrovaOggMin(const QString &Key)
{
    return IndiceOggMin.Trova(GlobOggMin, Key, [](const TOggMinEle &O) { return O.CodOggMT; });
}

void RiempiContribUnif(const QString &FileName)
{
    TClessidraAccesa Cl;
    GlobContribUnif.clear();
    const QList<int> L = {200, 150, 15, 1, 13, 13};
    PerOgniRiga(TestoTabella(FileName, LunghezzaTracciato(L)), [&](QStringView Riga) {
        const TArrayString F = Campi(Riga, L);
        GlobContribUnif.append({F[0], F[1], F[2], F[3], Importo(F[4]), Importo(F[5])});
    });
}

void RiempiContribUnifScaglioni(const QString &FileName)
{
    TClessidraAccesa Cl;
    GlobContribUnifScaglioni.clear();
    const QList<int> L = {50, 1, 15, 13};
    PerOgniRiga(TestoTabella(FileName, LunghezzaTracciato(L)), [&](QStringView Riga) {
        const TArrayString F = Campi(Riga, L);
        GlobContribUnifScaglioni.append({F[0], F[1], Importo(F[2]), Importo(F[3])});
    });
}

void RiempiComuni(const QString &FileName)
{
    TClessidraAccesa Cl;
    GlobComuni.clear();
    IndiceComuni.Invalida();
    const QString Testo = TestoTabella(FileName, 0);
    GlobComuni.reserve(Testo.size() / 16);   // about the length of a line
    // Provinces and flags repeat on thousands of lines: one shared string each for
    // the short ones.
    QHash<quint64, QString> Ricorrenti;
    auto Condiviso = [&](QStringView V) -> QString {
        if (V.size() > 2) return V.toString();
        quint64 Chiave = quint64(V.size()) << 32;
        for (qsizetype I = 0; I < V.size(); ++I)
            Chiave |= quint64(V[I].unicode()) << (16 * I);
        auto It = Ricorrenti.constFind(Chiave);
        if (It == Ricorrenti.cend()) It = Ricorrenti.insert(Chiave, V.toString());
        return It.value();
    };
    PerOgniRiga(Testo, [&](QStringView Riga) {
        QStringView F[4];
        QStringView Resto = Riga.trimmed();
        for (int N = 0; N < 4 && !Resto.isNull(); ++N) {
            const qsizetype P = Resto.indexOf(QLatin1Char(';'));
            QStringView Pezzo = P < 0 ? Resto : Resto.left(P);
            Resto = P < 0 ? QStringView() : Resto.mid(P + 1);
            if (Pezzo.size() >= 2 && Pezzo.startsWith(QLatin1Char('"')) && Pezzo.endsWith(QLatin1Char('"')))
                Pezzo = Pezzo.mid(1, Pezzo.size() - 2);
            F[N] = Pezzo;
        }
        GlobComuni.append({F[0].toString(), Condiviso(F[1]), F[2].toString(), Condiviso(F[3])});
    });
}

int TrovaComune(const QString &Nome)
{
    return IndiceComuni.Trova(GlobComuni, Nome.toUpper(),
                              [](const TComuneEle &C) { return C.DesComune.toUpper(); });
}

void RiempiNazioni(const QString &FileName)
{
    TClessidraAccesa Cl;
    GlobNazioni.clear();
    IndiceNazioni.Invalida();
    const QList<int> L = {25, 4};
    PerOgniRiga(TestoTabella(FileName, LunghezzaTracciato(L)), [&](QStringView Riga) {
        const TArrayString F = Campi(Riga, L);
        GlobNazioni.append({F[0], F[1]});
    });
}

int TrovaNazione(const QString &Nome)
{
    return IndiceNazioni.Trova(GlobNazioni, Nome.toUpper(),
                               [](const TNazioneEle &N) { return N.DesNazione.toUpper(); });
}

void RiempiAvvocati(const QString &FileName)
{
    TClessidraAccesa Cl;
    GlobAvvocati.clear();
    const QByteArray B = LoadFileToByteArray(FileName);
    if (B.contains('\0')) {
        AvvisoFile(FileName,
                   QStringLiteral("non è un file di testo: la rubrica degli avvocati resta vuota."));
        return;
    }
    // The address book is our own UTF-8 file: no Windows-1252 step before cutting.
    // One that is not UTF-8 was written by hand in the old code page: read so, its
    // accented letters survive the next save instead of turning into "?".
    QStringDecoder Utf8(QStringDecoder::Utf8);
    QString Testo = Utf8(B);
    if (Utf8.hasError()) {
        Testo = DecodificaWin1252(B);
        AvvisoFile(FileName,
                   QStringLiteral("non è scritto in UTF-8: è stato letto come testo Windows-1252 e sarà "
                                  "riscritto in UTF-8 al prossimo salvataggio della rubrica."));
    }
    int Estranee = 0, Prima = 0, N = 0;
    PerOgniRiga(Testo, [&](QStringView Vista) {
        const QString Riga = Vista.toString();
        TAvvocatoEle A;
        A.Versione = Campi(Riga, {5})[0];
        const bool Vecchio = A.Versione == QLatin1String("00001");
        const QList<int> &L = Vecchio ? LarghezzeAvv1 : LarghezzeAvv2;
        // An unknown marker, text beyond the layout, which the next save would drop, or
        // a line cut short: the book writes every line whole, so its last fields were
        // lost on the way.
        ++N;
        const int Lunghezza = Vecchio ? 308 : 448;
        const bool Vuota = Riga.trimmed().isEmpty();
        if ((!Vecchio && A.Versione != QLatin1String("00002") && !Vuota) || Riga.size() > Lunghezza
            || (!Vuota && Riga.size() < Lunghezza))
            if (Estranee++ == 0) Prima = N;
        TArrayString F;
        LeggiCampiFixedLenAnsi(Riga, 6, L, F);
        while (F.size() < L.size())
            F.append(QString());
        A.Cognome = F[0];
        A.Nome = F[1];
        A.CodiceFiscale = F[2];
        A.Indirizzo = F[3];
        A.Comune = F[4];
        A.Cap = F[5];
        A.Provincia = F[6];
        A.EMail = F[7];
        A.Pec = F[8];
        A.TesseraNumero = F[9];
        A.NumAvvocato = F[10];
        GlobAvvocati.append(A);
    });
    LeggiAvvocatiStudio(FileName, GlobAvvocati);
    if (Estranee > 0)
        AvvisoFile(FileName,
                   Estranee == 1
                       ? QStringLiteral("ha una riga che non segue il tracciato della rubrica (la riga %1): "
                                        "è stata letta come meglio possibile; controllare quell'avvocato "
                                        "prima di salvare la rubrica.")
                             .arg(Prima)
                       : QStringLiteral("ha %1 righe che non seguono il tracciato della rubrica (la prima è "
                                        "la riga %2): sono state lette come meglio possibile; controllare "
                                        "quegli avvocati prima di salvare la rubrica.")
                             .arg(Estranee)
                             .arg(Prima));
}

void SalvaAvvocati(const QString &FileName)
{
    static const char *const NomiCampi[] = {
        "Cognome", "Nome", "Codice fiscale", "Indirizzo",      "Comune", "CAP", "Provincia",
        "E-mail",  "PEC",  "Numero tessera", "Numero avvocato"};
    QStringList Righe;
    Righe.reserve(GlobAvvocati.size());
    for (const TAvvocatoEle &A : GlobAvvocati) {
        const TArrayString F = {A.Cognome,   A.Nome,  A.CodiceFiscale, A.Indirizzo,     A.Comune,     A.Cap,
                                A.Provincia, A.EMail, A.Pec,           A.TesseraNumero, A.NumAvvocato};
        // The fixed-width record counts Windows-1252 characters: a letter outside that
        // set would be stored as a different one. Refuse before touching the file.
        for (qsizetype I = 0; I < F.size(); ++I) {
            for (qsizetype J = 0; J < F[I].size(); ++J) {
                if (CarattereWin1252(F[I][J]) >= 0) continue;
                // Show the whole character, also when it takes two UTF-16 units.
                const QString C = F[I].mid(J, F[I][J].isHighSurrogate() ? 2 : 1);
                const QString Chi = (A.Cognome + QLatin1Char(' ') + A.Nome).trimmed();
                throw EKoError(QStringLiteral("Impossibile salvare la rubrica degli avvocati: il campo ")
                               + QLatin1String(NomiCampi[I]) + QStringLiteral(" dell'avvocato \"") + Chi
                               + QStringLiteral("\" contiene il carattere \"") + C
                               + QStringLiteral("\", che non può essere memorizzato. "
                                                "Correggere il dato e salvare di nuovo."));
            }
        }
        Righe.append(QStringLiteral("00002") + ScriviCampiFixedLenAnsi(LarghezzeAvv2, F));
    }
    // Written aside and renamed over the old file: a failure never leaves half a book.
    SaveStringToFile_UTF8(Righe.join(QStringLiteral("\r\n")), FileName);
    SalvaAvvocatiStudio(FileName, GlobAvvocati);
}

namespace {

const QChar SeparatoreStudio = QLatin1Char('\t');
const QString IntestazioneStudio = QStringLiteral(
    "# Avvocati dello studio: cognome, nome, codice fiscale (separati da TAB)");

// A field never carries the characters that separate fields and lines.
QString CampoStudio(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        if (C == SeparatoreStudio || C == u'\r' || C == u'\n') C = QLatin1Char(' ');
    return R.trimmed();
}

// Who a line names: the three fields as the file holds them, in upper case.
QString ChiaveStudio(const QString &Cognome, const QString &Nome, const QString &CodiceFiscale)
{
    return (CampoStudio(Cognome) + SeparatoreStudio + CampoStudio(Nome) + SeparatoreStudio
            + CampoStudio(CodiceFiscale))
        .toUpper();
}

QString ChiaveStudio(const TAvvocatoEle &A) { return ChiaveStudio(A.Cognome, A.Nome, A.CodiceFiscale); }

}   // namespace

QString FileAvvocatiStudio(const QString &FileRubrica)
{
    return QFileInfo(FileRubrica).dir().filePath(QStringLiteral("AvvocatiStudio.txt"));
}

void LeggiAvvocatiStudio(const QString &FileRubrica, TGlobAvvocati &Rubrica)
{
    for (TAvvocatoEle &A : Rubrica)
        A.Studio = false;
    const QString File = FileAvvocatiStudio(FileRubrica);
    QByteArray Testo;
    try {
        if (!QFileInfo(File).isFile()) return;
        Testo = LoadFileToByteArray(File);
    } catch (...) {
        return;   // a mark is a convenience: without it the book is still whole
    }
    QStringDecoder Utf8(QStringDecoder::Utf8);
    const QString Righe = Utf8.decode(Testo);
    if (Utf8.hasError()) return;
    QSet<QString> Marcati;
    for (const QString &Riga : Righe.split(QLatin1Char('\n'))) {
        if (Riga.trimmed().isEmpty() || Riga.startsWith(QLatin1Char('#'))) continue;
        const QStringList F = QString(Riga).remove(QLatin1Char('\r')).split(SeparatoreStudio);
        if (F.size() < 3) continue;
        Marcati.insert(ChiaveStudio(F[0], F[1], F[2]));
    }
    for (TAvvocatoEle &A : Rubrica)
        A.Studio = Marcati.contains(ChiaveStudio(A));
}

void SalvaAvvocatiStudio(const QString &FileRubrica, const TGlobAvvocati &Rubrica)
{
    const QString File = FileAvvocatiStudio(FileRubrica);
    QStringList Righe = {IntestazioneStudio};
    for (const TAvvocatoEle &A : Rubrica)
        if (A.Studio)
            Righe << CampoStudio(A.Cognome) + SeparatoreStudio + CampoStudio(A.Nome) + SeparatoreStudio
                    + CampoStudio(A.CodiceFiscale);
    // Nobody marked: a file is needed only to take back marks written before.
    if (Righe.size() == 1 && !QFileInfo::exists(File)) return;
    SaveStringToFile_UTF8(Righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), File);
}
