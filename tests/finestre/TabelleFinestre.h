#pragma once

#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QLocale>

// The tables the windows of these tests read (offices, municipalities, nations),
// from the folder the build copies them into.
inline void CaricaTabelleFinestre()
{
    QLocale::setDefault(QLocale::c());
    ExePath = QStringLiteral(NIR_BIN_DIR "/");
    RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    RiempiComuni(ExePath + QStringLiteral("Comuni.txt"));
    RiempiNazioni(ExePath + QStringLiteral("Nazioni.txt"));
}
