// Utility routines shared by the whole program: dates and times as strings,
// money and fixed-width text, files and folders. Free functions, no state but
// the few process-wide values below.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <compare>
#include <cstdint>
#include <stdexcept>

// The program's general error: an Italian message for the user.
class EKoError : public std::runtime_error {
public:
    explicit EKoError(const QString &Msg) : std::runtime_error(Msg.toStdString()), Testo(Msg) { }
    QString Messaggio() const { return Testo; }

private:
    QString Testo;
};

// Money: a 64-bit fixed-point amount with four decimals (value x 10 000).
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t Raw)
    {
        Currency C;
        C.V = Raw;
        return C;
    }
    static constexpr Currency FromInt(int64_t N) { return FromRaw(N * 10000); }
    static Currency FromDouble(long double X);   // rounded to nearest at four decimals
    constexpr int64_t Raw() const { return V; }
    long double ToDouble() const { return static_cast<long double>(V) / 10000.0L; }
    constexpr bool IsZero() const { return V == 0; }
    constexpr Currency operator+(Currency O) const { return FromRaw(V + O.V); }
    constexpr Currency operator-(Currency O) const { return FromRaw(V - O.V); }
    constexpr Currency operator-() const { return FromRaw(-V); }
    Currency &operator+=(Currency O)
    {
        V += O.V;
        return *this;
    }
    Currency &operator-=(Currency O)
    {
        V -= O.V;
        return *this;
    }
    constexpr auto operator<=>(const Currency &) const = default;

private:
    int64_t V = 0;
};

using TArrayString = QStringList;
using TArrayInteger = QList<int32_t>;
using TArrayCurrency = QList<Currency>;

struct TRapportoRes {
    int Num = 1;
    int Den = 1;
};

// Process-wide values set at start-up.
extern TRapportoRes RapportoRes;
extern QString Oggi;   // "yyyymmdd"
extern QString SimboloL;
extern QString SimboloE;
extern QString GlobEuroIni;   // "20020101"
inline const QString DataNulla = QStringLiteral("        ");

// ---- dates and times ("yyyymmdd", "hhmm")
bool DtValid(const QString &D);
bool DataFuoriIntervallo(const QString &D);
QString IncDtGG(const QString &D, int Days);
QString DtToStSlash(const QString &D);
QString DtToSt(const QString &D);
QString DtToSt2(const QString &D);
QString StToDt(const QString &S);
QString StToDtEmpty(const QString &S);
QDate DtToDateTime(const QString &D);
QString DateTimeToDt(const QDate &D);
QString GiornoStr(const QString &D);
struct TFestivo {
    QString Descrizione;
};
TFestivo Festivo(const QString &D);
bool IsPasquetta(int Day, int Month, int Year);
QString DtToVl(const QString &D);
bool TmValid(const QString &T);
QString TmToSt(const QString &T);
QString StToTm(const QString &S);
QString BoolToStNIR(bool B);
bool StToBoolNIR(const QString &S);
int32_t StToInt(const QString &S);

// ---- money and strings
Currency Round5(long double X, int Decimals);
QString CurToSt(Currency X, int Decimals);
QString CurToStItaNIR(Currency X, int Decimals);
QString CurToStUsaNIR(Currency X, int Decimals);
QString CurToStNIR(Currency C);
Currency StToCur(const QString &S);
Currency StToCurUsaNIR(const QString &S);
QString Right(const QString &S, int N);
QString PadLC(const QString &S, int N, QChar Ch);
QString PadL(const QString &S, int N);
QString PadRC(const QString &S, int N, QChar Ch);
QString PadR(const QString &S, int N);
void LeggiCampiFixedLenAnsi(const QString &Line, int Start, const QList<int> &Widths, TArrayString &Fields);
QString ScriviCampiFixedLenAnsi(const QList<int> &Widths, const TArrayString &Fields);
void SortArStr2(TArrayString &Keys, TArrayString &Companion);
void SortArStr2Int(TArrayString &Keys, TArrayInteger &Companion);

// ---- files and folders
// The folder with its trailing separator.
QString ConSeparatore(const QString &Cartella);
QString EstraiNomeSenzaExt(const QString &FileName);
// A file or folder as messages name it: in double quotes, with the platform's separators.
QString FileCitato(const QString &FileName);
bool IsCharValidForFileName(unsigned char Ch);
bool IsFileNameValid(const QString &FileName);
QString CleanFileName(const QString &FileName, bool RemoveDots);
QString GetPrivatePath(const QString &SubFolder);
QString GetSystemTmpFolder();
QString GetKoTmpFolder();
bool CreateSubDirectoryUnivoca(const QString &Folder, const QString &Prefix, QString &Path);
QByteArray LoadFileToByteArray(const QString &FileName);
QByteArray LoadFileToString(const QString &FileName);
QString LoadAnsiFileToString(const QString &FileName);
void SaveByteArrayToFile(const QByteArray &Bytes, const QString &FileName);
void SaveStringToFile_UTF8(const QString &Text, const QString &FileName);
void SaveStringToFile_DefaultCP(const QString &Text, const QString &FileName);

// ---- Windows-1252, the encoding of the reference files and of some saved notes
QString DecodificaWin1252(const QByteArray &Bytes);
// Characters the code page cannot hold become Sostituto.
QByteArray CodificaWin1252(const QString &Text, char Sostituto = '?');
// The byte of C in Windows-1252, or -1 when the code page has no such character.
int CarattereWin1252(QChar C);
