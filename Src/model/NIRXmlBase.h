// What the two forms of the note XML share: the standard registers' element tree
// (NIRXml) and the enforcement and insolvency documents (NIRXmlEsecuzioni) both
// build on it, neither on the other.
#pragma once

#include "Ctrls/KoXmlLib.h"

// An empty document of the note, in the encoding the note is saved and encoded in.
TKoXMLDocumentPtr CreateDocumentNIR(const QString &NomeRadice);
