// The steps of the party forms: the principal page of each side (plaintiff,
// defendant, custodian, garnished third party), the dialog of one further party,
// and the page that lists a side's further parties. Which party may be left out,
// which fields are asked for and which codice fiscale is due are said here once:
// the forms colour their labels from it, check from it, and the list of further
// parties counts a party complete when its dialog would take it.
#pragma once

#include "Passo.h"
#include "Src/model/RegoleParti.h"

// What a party form shows for a party: the labels of the fields asked for
// (maroon), the fields the nature leaves enabled, those the register shows.
struct TVistaParte {
    bool NatGiurObbligatoria = false;
    bool CognomeObbligatorio = false;
    bool NomeObbligatorio = false;
    bool DataNascitaObbligatoria = false;
    bool LocNascitaObbligatorio = false;
    bool SedeObbligatoria = false;   // address, town and province
    bool CodFiscObbligatorio = false;
    bool DatiAnagrafici = true;   // name, birth, country of origin: a natural person's
    bool CodFisc = true;          // a foreign state or organisation has none to give
    bool Pec = false;
    bool ImportoRichiesto = false;
    bool operator==(const TVistaParte &) const = default;
};

// Whether party P of side Tipo must give a codice fiscale in register Sistema
// (Principale: the principal page of its side; else a further party). A foreign
// state or organisation, which has none, is exempted by the check, not here: its
// label still says what the side asks of every other nature.
bool CodiceFiscaleDovuto(TTipoParteNIR Tipo, bool Principale, const QString &Sistema, const TValoriParte &P);

TVistaParte VistaParte(TTipoParteNIR Tipo, bool Principale, const QString &Sistema, const TValoriParte &P);

// What the form refuses of P, in the order it asks for the fields. A principal
// party left out is refused while its side still has further parties.
TRifiuti ValidaParte(TTipoParteNIR Tipo, bool Principale, const QString &Sistema, const TValoriParte &P);

// The captions of a side's forms: the principal page as created, and as shown in
// register Sistema; a further party's dialog ('I' a new one, 'M' a change); the
// box that asks for the list of further parties.
QString TitoloParte(TTipoParteNIR Tipo);
QString TitoloPaginaParte(TTipoParteNIR Tipo, const QString &Sistema);
QString TitoloAltraParte(TTipoParteNIR Tipo, QChar Modo);
QString CasellaAltreParti(TTipoParteNIR Tipo);

// The principal-party state of a side, and back.
TStatoWiz StatoParte(TTipoParteNIR Tipo);
TStatoWiz StatoAltreParti(TTipoParteNIR Tipo);

class TPassoParte : public TPasso {
public:
    explicit TPassoParte(TTipoParteNIR Tipo, bool Principale = true)
        : FTipo(Tipo), FPrincipale(Principale) { }
    TStatoWiz Stato() const override { return StatoParte(FTipo); }
    TTipoParteNIR Tipo() const { return FTipo; }
    bool Principale() const { return FPrincipale; }
    // The party as its page shows it once created and activated in the register.
    void Semina() override;
    TRifiuti Valida() const override;
    // The principal party into its side's record of the note and into Nota. A
    // further party is stored by its list, not here.
    void Conferma(TRecordNota &Nota) override;
    TVistaParte Vista() const { return VistaParte(FTipo, FPrincipale, gNIRSistema, Parte); }

    TValoriParte Parte;

private:
    TTipoParteNIR FTipo;
    bool FPrincipale;
};

// The list of a side's further parties: the list is the model's, edited in place.
class TPassoAltreParti : public TPasso {
public:
    explicit TPassoAltreParti(TTipoParteNIR Tipo) : FTipo(Tipo) { }
    TStatoWiz Stato() const override { return StatoAltreParti(FTipo); }
    void Semina() override { }
    TRifiuti Valida() const override;
    void Conferma(TRecordNota &) override { }

private:
    TTipoParteNIR FTipo;
};
