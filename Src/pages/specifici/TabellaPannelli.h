// The kind -> panel table of the case-specific page.
#pragma once

#include "PannelloSpecifico.h"

#include <QList>

// The panels of the page, one per kind (indexed by TTipoDatiAggiuntivi), each a
// child of Parent.
QList<TPannelloSpecifico *> CreaPannelliSpecifici(QWidget *Parent);
