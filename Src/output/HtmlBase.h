// Small pieces every section of the printable note is made of: the recurring
// fragments, the check box and yes/no formatters, and the escaping of values.
#pragma once

#include <QByteArray>
#include <QString>

// Fixed rows that many sections repeat.
inline const QString RigaVuotaHTML = QStringLiteral("<tr><td colspan=4>&nbsp;</td></tr>");
inline const QString FineRigaHTML = QStringLiteral("</font></td></tr>");
inline const QString InizioRigaHTML = QStringLiteral("<tr><td colspan=4><FONT face=Arial size=2>");

// The legal note printed under every amount of the case.
QString NotaValoreHTML();

// "<IMG src='ckd.gif' alt='[X] Voce'>" or "<IMG src='unckd.gif' alt='[ ] Voce'>": the
// pictures lie beside the page; Voce is the caption printed after the box.
QString AddCheckBoxImgHTML(bool Ticked, const QString &Voce);
// "Si" or "No".
QString GetSiNoHTML(bool Value);

// A value typed by the user (or read from a table) as the page must carry it:
// a party called "<b>X</b>" or "Rossi & Figli" prints as typed and never turns
// into markup, since the page runs a script of its own.
QString EscHTML(const QString &Value);

// The bytes of a page as they are written to disk: plain ASCII, every other
// character as a numeric character reference. Such a page reads the same in
// every browser whatever encoding the browser assumes for a local file.
QByteArray PaginaHTMLToBytes(const QString &Html);
