#include "PannelloCartelle615.h"

TPannelloCartelle615::TPannelloCartelle615(QWidget *Parent) : QWidget(Parent) {}

void TPannelloCartelle615::Imposta(const TDatiSpecExArt615 &D) { FDati = D; }

TDatiSpecExArt615 TPannelloCartelle615::Dati() const { return FDati; }

bool TPannelloCartelle615::Convalida() { return true; }

void TPannelloCartelle615::Impegna() {}

QWidget *TPannelloCartelle615::PrimoCampo() const { return nullptr; }
