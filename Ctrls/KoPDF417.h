#pragma once
// The barcode control the program instantiates.
#include "PDF417.h"

class TKoPDF417 : public TPDF417 {
    Q_OBJECT

public:
    explicit TKoPDF417(QObject *Owner = nullptr);
};
