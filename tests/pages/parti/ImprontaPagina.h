// What a user meets on a page, control by control in the order the Tab key takes:
// the kind of control, the name the step and the tests give it, the name a screen
// reader says, the label that reaches it with its Alt letter and whether that
// label marks it as mandatory, and whether it can be used. Pages built from shared
// pieces are compared with what they were.
#pragma once

#include "Ctrls/KoLabel.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

inline QString ImprontaControllo(QWidget &Finestra, QWidget *W)
{
    QString Riga = QString::fromLatin1(W->metaObject()->className());
    if (!W->objectName().isEmpty()) Riga += u' ' + W->objectName();
    if (const auto *B = qobject_cast<QAbstractButton *>(W)) Riga += QStringLiteral(" \"%1\"").arg(B->text());
    if (QAccessibleInterface *A = QAccessible::queryAccessibleInterface(W)) {
        Riga += QStringLiteral(" | voce: %1").arg(A->text(QAccessible::Name));
        const QString Descrizione = A->text(QAccessible::Description);
        if (!Descrizione.isEmpty()) Riga += QStringLiteral(" (%1)").arg(Descrizione);
    }
    for (TKoLabel *L : Finestra.findChildren<TKoLabel *>())
        if (L->buddy() == W) {
            Riga += QStringLiteral(" | etichetta: %1").arg(L->text());
            if (L->palette().color(QPalette::WindowText) == TFrmDlNIRDatiParte::ColoreObbligatorio)
                Riga += QStringLiteral(" (obbligatoria)");
            if (!L->Enabled()) Riga += QStringLiteral(" (spenta)");
            if (L->isHidden()) Riga += QStringLiteral(" (nascosta)");
        }
    if (!W->isEnabled()) Riga += QStringLiteral(" | spento");
    if (W->isHidden()) Riga += QStringLiteral(" | nascosto");
    return Riga;
}

// The controls of Corpo (the page's body) in Tab order, from the first one.
inline QStringList ImprontaPagina(QWidget &Finestra, QWidget *Corpo)
{
    QStringList Righe;
    QWidget *W = Corpo;
    for (int Passi = 0; Passi < 1000; ++Passi) {
        W = W->nextInFocusChain();
        if (W == Corpo) break;
        if (!Corpo->isAncestorOf(W) || !(W->focusPolicy() & Qt::TabFocus)) continue;
        Righe << ImprontaControllo(Finestra, W);
    }
    return Righe;
}
