#include "PannelloVerbali.h"

TPannelloVerbali::TPannelloVerbali(QWidget *Parent) : QWidget(Parent) {}

void TPannelloVerbali::Imposta(const TDatiSpecCausa12 &D) { FDati = D; }

TDatiSpecCausa12 TPannelloVerbali::Dati() const { return FDati; }

bool TPannelloVerbali::Convalida() { return true; }

void TPannelloVerbali::Impegna() {}

QWidget *TPannelloVerbali::PrimoCampo() const { return nullptr; }
