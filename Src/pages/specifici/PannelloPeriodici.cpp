#include "PannelloPeriodici.h"

TPannelloPeriodici::TPannelloPeriodici(QWidget *Parent) : QWidget(Parent) {}

void TPannelloPeriodici::Imposta(const TDatiSpecCausa4 &D) { FDati = D; }

TDatiSpecCausa4 TPannelloPeriodici::Dati() const { return FDati; }

bool TPannelloPeriodici::Convalida() { return true; }

void TPannelloPeriodici::Impegna() {}

QWidget *TPannelloPeriodici::PrimoCampo() const { return nullptr; }
