// The step of the lawyers page: the lawyers are the note's, edited in place.
#pragma once

#include "Passo.h"

class TPassoAvvocato : public TPasso {
public:
    TStatoWiz Stato() const override { return swDatiAvvocato; }
    void Semina() override { }
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &) override { }
};
