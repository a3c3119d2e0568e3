/*
 * Creates the note's empty XML document with the given root, declared as ISO-8859-1.
 */
#include "NIRXmlBase.h"

TKoXMLDocumentPtr CreateDocumentNIR(const QString &NomeRadice)
{
    return CreateDocument(NomeRadice, QStringLiteral("ISO-8859-1"));
}
