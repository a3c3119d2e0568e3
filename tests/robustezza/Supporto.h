// Small helpers of the robustness tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray LeggiTutto(const QString &FileName);
void ScriviTutto(const QString &FileName, const QByteArray &Dati);
// Every file under Cartella, as paths relative to it, sorted.
QStringList FileSotto(const QString &Cartella);

// While alive, no file of the process may grow beyond Byte bytes: writes fail as
// on a full disk (EFBIG instead of ENOSPC), without any privilege.
class TDiscoPieno {
public:
    explicit TDiscoPieno(long long Byte);
    ~TDiscoPieno();
    TDiscoPieno(const TDiscoPieno &) = delete;
    TDiscoPieno &operator=(const TDiscoPieno &) = delete;

private:
    unsigned long long Prima;
    void (*GestorePrima)(int);
};
