/*
 * Start-up fixes the program and private folders and the settings file here, a zoom setting or a
 * screen's dots per inch becomes the ratio windows are scaled by, and small INI files are read and
 * written. Each INI call reads the whole file again through Righe, so a read sees what the last
 * write left. A write rebuilds the file from its lines and saves it whole in UTF-8. LeggiInfoExtra
 * and ScriviInfoExtra number the lawyers' sections the same way, so what one writes the other
 * reads back.
 */
#include "AppLibAvvio.h"

#include "Ctrls/KoCartelleUtente.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

QString ExePath;
QString PrivatePath;
QString StartIniFile;
bool gNoOpenSave = false;

namespace {

const QString SezParametri = QStringLiteral("ParametriGenerali");
const QString SezInfo = QStringLiteral("InfoExtra");

// CRLF and lone CR both become LF, so the parsers meet one kind of line end. The empty piece after
// a final line break is dropped, so rewriting never adds a blank line. A missing file gives no
// lines.
QStringList Righe(const QString &File)
{
    if (!QFileInfo(File).isFile()) return {};
    QString T = QString::fromUtf8(LoadFileToString(File));
    T.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList R = T.split(u'\n');
    if (!R.isEmpty() && R.last().isEmpty()) R.removeLast();
    return R;
}

bool IsSezione(const QString &Riga, QString &Nome)
{
    const QString T = Riga.trimmed();
    if (!T.startsWith(u'[') || !T.endsWith(u']')) return false;
    Nome = T.mid(1, T.size() - 2).trimmed();
    return true;
}

// A comment line (';' or '#') is no key, and '=' must not come first, so '=x' is skipped. Only the
// first '=' splits: 'A=b=c' gives key A and value 'b=c'.
bool IsChiave(const QString &Riga, QString &Chiave, QString &Valore)
{
    const QString T = Riga.trimmed();
    if (T.startsWith(u';') || T.startsWith(u'#')) return false;
    const int Uguale = int(T.indexOf(u'='));
    if (Uguale <= 0) return false;
    Chiave = T.left(Uguale).trimmed();
    Valore = T.mid(Uguale + 1).trimmed();
    return true;
}

bool Uguali(const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

}   // namespace

QString CartellaProgramma()
{
    return ConSeparatore(ExePath.isEmpty() ? QCoreApplication::applicationDirPath() : ExePath);
}

void ImpostaPercorsi(const QString &CartellaEseguibile)
{
    ExePath = ConSeparatore(CartellaEseguibile);
    PrivatePath = CartellaPrivataUtente(QStringLiteral("Dazavuzi"), true);
    // Without a private folder the settings file lives beside the executable.
    if (PrivatePath.isEmpty()) PrivatePath = ExePath;
    StartIniFile = PrivatePath + QStringLiteral("Dazavuzi") + QStringLiteral(".ini");
}

TImpostazioniAvvio LeggiImpostazioniAvvio(const QString &IniFile)
{
    TImpostazioniAvvio I;
    I.Zoom = IniLeggiIntero(IniFile, SezParametri, QStringLiteral("Zoom"), 100);
    I.NoOpenSave = IniLeggiStringa(IniFile, SezParametri, QStringLiteral("NoOpenSave")) == u"S";
    return I;
}

TRapportoRes CalcolaRapportoRes(int Zoom)
{
    // Unreduced on purpose: the pair goes as it is to the scaling of each window.
    switch (Zoom) {
    case 130: return {130, 100};
    case 150: return {300, 200};
    case 175: return {175, 100};
    case 200: return {2, 1};
    case 250: return {250, 100};
    case 300: return {3, 1};
    case 400: return {4, 1};
    default: return {1, 1};
    }
}

void CalcolaRapportoRes(int Zoom, TRapportoRes &Ratio) { Ratio = CalcolaRapportoRes(Zoom); }

// At 96 dpi only the zoom table counts. Below 120 the ratio follows the dpi as it is. From 120 up
// it grows faster, by a rounded dpi*5/24 - 26: 144 dpi gives 148 over 96, and 192 dpi gives 192 +
// 14 = 206 over 96.
TRapportoRes RapportoResPerSchermo(int Dpi, int Zoom)
{
    if (Dpi == 96) return CalcolaRapportoRes(Zoom);
    if (Dpi <= 0) return {1, 1};
    if (Dpi < 120) return {Dpi, 96};
    return {Dpi + int(std::nearbyint(Dpi * 5.0 / 24.0 - 26.0)), 96};
}

QString IniLeggiStringa(const QString &File, const QString &Sezione, const QString &Chiave,
                        const QString &Default)
{
    QString Corrente, Nome, K, V;
    bool Dentro = false;
    // Dentro is set again at every section line, so a section that appears twice is searched both
    // times, and the first matching key wins.
    for (const QString &R : Righe(File)) {
        if (IsSezione(R, Nome)) {
            Dentro = Uguali(Nome, Sezione);
            continue;
        }
        if (Dentro && IsChiave(R, K, V) && Uguali(K, Chiave)) return V;
    }
    return Default;
}

int IniLeggiIntero(const QString &File, const QString &Sezione, const QString &Chiave, int Default)
{
    bool Ok = false;
    // A missing key reads as an empty string, which toInt rejects, so the default comes back;
    // '12abc' is rejected too.
    const int N = IniLeggiStringa(File, Sezione, Chiave).toInt(&Ok, 10);
    return Ok ? N : Default;
}

void IniScriviStringa(const QString &File, const QString &Sezione, const QString &Chiave,
                      const QString &Valore)
{
    QStringList L = Righe(File);
    // A line break in the value would add lines of its own to the file.
    QString Piatto = Valore;
    Piatto.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString Nuova = Chiave + u'=' + Piatto;
    QString Nome, K, V;
    // InizioSez is the section's heading line. FineSez follows its last non-blank line, so a new
    // key lands right after the section's last entry and before the blank lines that part it from
    // the next section.
    int InizioSez = -1, FineSez = -1;
    for (int i = 0; i < L.size(); ++i) {
        if (IsSezione(L[i], Nome)) {
            // The next section's heading ends the search: the key is not in this one.
            if (InizioSez >= 0) break;
            if (Uguali(Nome, Sezione)) InizioSez = FineSez = i;
            continue;
        }
        if (InizioSez < 0) continue;
        if (IsChiave(L[i], K, V) && Uguali(K, Chiave)) {
            L[i] = K + u'=' + Piatto;   // the key keeps the spelling the file has
            SaveStringToFile_UTF8(L.join(u'\n') + u'\n', File);
            return;
        }
        if (!L[i].trimmed().isEmpty()) FineSez = i;
    }
    // A missing section goes at the end, after one blank line unless the file already ends with
    // one.
    if (InizioSez < 0) {
        if (!L.isEmpty() && !L.last().trimmed().isEmpty()) L << QString();
        L << u'[' + Sezione + u']' << Nuova;
    } else {
        L.insert(FineSez + 1, Nuova);
    }
    SaveStringToFile_UTF8(L.join(u'\n') + u'\n', File);
}

void IniScriviIntero(const QString &File, const QString &Sezione, const QString &Chiave, int Valore)
{
    IniScriviStringa(File, Sezione, Chiave, QString::number(Valore));
}

namespace {

// Positions count the note's lawyers from 0, so position 1, the second lawyer, gets "Avvocato2".
QString SezAvvocato(int Posizione) { return QStringLiteral("Avvocato%1").arg(Posizione + 1); }

}   // namespace

TInfoExtra LeggiInfoExtra(const QString &IniFile)
{
    TInfoExtra Info{IniLeggiStringa(IniFile, SezInfo, QStringLiteral("Sistema")),
                    IniLeggiStringa(IniFile, SezInfo, QStringLiteral("Ufficio")),
                    IniLeggiIntero(IniFile, SezInfo, QStringLiteral("TipoContributo"), -1),
                    {}};
    // A note has a handful of lawyers: the sections follow one another from the second.
    for (int Pos = 1; Pos < 100; ++Pos) {
        const QString Sez = SezAvvocato(Pos);
        TRecapitoInfoExtra R{IniLeggiStringa(IniFile, Sez, QStringLiteral("CodiceFiscale")),
                             IniLeggiStringa(IniFile, Sez, QStringLiteral("Indirizzo")),
                             IniLeggiStringa(IniFile, Sez, QStringLiteral("Cap")),
                             IniLeggiStringa(IniFile, Sez, QStringLiteral("Comune")),
                             IniLeggiStringa(IniFile, Sez, QStringLiteral("Provincia"))};
        // The first section with all five fields empty or missing ends the list.
        if (R == TRecapitoInfoExtra()) break;
        Info.AltriAvvocati.append(R);
    }
    return Info;
}

void ScriviInfoExtra(const QString &IniFile, const TInfoExtra &Info)
{
    // The file is ours and holds these keys only: written whole, in one go.
    const auto Riga = [](const QString &V) { return QString(V).replace(u'\r', u' ').replace(u'\n', u' '); };
    // Sistema and Ufficio are always written, TipoContributo only when known. The file is replaced
    // whole, so any other section or key it held is gone.
    QString Testo = u'[' + SezInfo + QStringLiteral("]\nSistema=") + Riga(Info.Sistema)
        + QStringLiteral("\nUfficio=") + Riga(Info.Ufficio) + u'\n';
    if (Info.TipoContributo >= 0)
        Testo += QStringLiteral("TipoContributo=") + QString::number(Info.TipoContributo) + u'\n';
    for (int i = 0; i < Info.AltriAvvocati.size(); ++i) {
        const TRecapitoInfoExtra &R = Info.AltriAvvocati[i];
        Testo += QStringLiteral("\n[") + SezAvvocato(i + 1) + QStringLiteral("]\nCodiceFiscale=")
            + Riga(R.CodiceFiscale.trimmed()) + QStringLiteral("\nIndirizzo=") + Riga(R.Indirizzo.trimmed())
            + QStringLiteral("\nCap=") + Riga(R.Cap.trimmed()) + QStringLiteral("\nComune=")
            + Riga(R.Comune.trimmed()) + QStringLiteral("\nProvincia=") + Riga(R.Provincia.trimmed()) + u'\n';
    }
    SaveStringToFile_UTF8(Testo, IniFile);
}
