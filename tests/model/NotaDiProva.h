// Small notes built straight into the model, and ways to look into their XML.
#pragma once

#include "NIRXml.h"

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>
#include <string>

// Empties the model as a wizard run does.
void NuovaNota(const QString &Sistema);

TValoriParte Persona(const QString &Cognome, const QString &Nome, const QString &CodNatura = "PFI");
TDatiAvvocato Avvocato(const QString &Cognome, const QString &CodiceFiscale = QString());

// A plaintiff-filed note of Sistema: act "R", first degree, plaintiff ROSSI MARIO,
// defendant ACME SPA, one lawyer, the fee paid.
void NotaBase(const QString &Sistema);

// The final text of the model's note, every page present.
QByteArray TestoNota();

// The final text parsed as ISO-8859-1 (fails the test when it does not parse).
struct TXmlLetto {
    pugi::xml_document Doc;
    bool Ok = false;
    pugi::xml_node Nodo(const char *XPath) const;
    int Conta(const char *XPath) const;
    std::string Testo(const char *XPath) const;   // string() of the XPath
};
void Leggi(const QByteArray &Testo, TXmlLetto &Letto);
