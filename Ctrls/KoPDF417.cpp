/*
 * Builds the program's barcode control on TPDF417, passing the owner through.
 */
#include "KoPDF417.h"

TKoPDF417::TKoPDF417(QObject *Owner) : TPDF417(Owner) { }
