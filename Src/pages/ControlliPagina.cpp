/*
 * Builds the shared widgets of the personal-data pages; each widget is created with the given
 * parent, which then owns it.
 */
#include "ControlliPagina.h"

#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/RegoleParti.h"

#include <QGridLayout>

QGridLayout *GrigliaDueColonne(QWidget *Corpo)
{
    auto *G = new QGridLayout(Corpo);
    // The bottom margin is zero, while columns 1 and 3 (the fields) stretch and keep at least 150
    // pixels; columns 0 and 2 (the labels) keep their natural width.
    G->setContentsMargins(8, 8, 8, 0);
    G->setHorizontalSpacing(8);
    G->setVerticalSpacing(5);
    G->setColumnStretch(1, 1);
    G->setColumnStretch(3, 1);
    G->setColumnMinimumWidth(1, 150);
    G->setColumnMinimumWidth(3, 150);
    return G;
}

TKoLabel *EtichettaDi(const QString &Testo, QWidget *Campo, QWidget *Genitore)
{
    auto *L = new TKoLabel(Testo, Genitore);
    // The buddy is the widget that the accelerator in Testo moves the focus to.
    L->setBuddy(Campo);
    return L;
}

TKoEdit *EditoreTesto(TCaseType Case, QWidget *Genitore)
{
    auto *E = new TKoEdit(Genitore);
    E->SetCaseType(Case);
    return E;
}

TKoEdit *EditoreProvincia(QWidget *Genitore)
{
    TKoEdit *E = EditoreTesto(ctNormal, Genitore);
    E->SetCharCase(ccMaiuscolo);
    E->setMaxLength(LunghezzaProvincia);
    // Two W glyphs fit, plus a fixed 16 pixels.
    E->setFixedWidth(E->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 16);
    return E;
}

TKoEdit *EditoreCodFisc(QWidget *Genitore)
{
    TKoEdit *E = EditoreTesto(ctNormal, Genitore);
    E->SetCharCase(ccMaiuscolo);
    E->setMaxLength(LunghezzaCodFisc);
    E->SetCaratteriVisibili(16);   // a whole codice fiscale in sight
    return E;
}
