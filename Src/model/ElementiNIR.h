// The elements of the note XML that carry the plain fields of a record: one table
// a record, in the order the writer writes them. The writer (NIRXml) and the
// reader (NIRLettura) both walk the table, so that each element is named once.
#pragma once

#include "FormDlGenericNIRDati.h"

#include <span>

// A text field of record R and the element that carries it; a date is a date of
// the note ("yyyymmdd") in R and "dd/mm/yyyy" in the XML.
template <class R> struct TCampoNIR {
    const char *Elemento;
    QString R::*Campo;
    bool Data = false;
};

// The element of a record and its fields.
template <class R> struct TElementiNIR {
    const char *Radice;
    std::span<const TCampoNIR<R>> Campi;
};

// ---------------------------------------------------------------- case-specific data

inline constexpr TCampoNIR<TDatiSpecCausa4> CampiRegistroStampa[] = {
    {"Titolo", &TDatiSpecCausa4::Titolo},
    {"Sede", &TDatiSpecCausa4::Sede},
    {"LuogoPubblicazione", &TDatiSpecCausa4::LuogoPubblicazione},
    {"CognomeEditore", &TDatiSpecCausa4::CognomeEditore},
    {"NomeEditore", &TDatiSpecCausa4::NomeEditore},
    {"CognomeDirResponsabile", &TDatiSpecCausa4::CognomeDirResponsabile},
    {"NomeDirResponsabile", &TDatiSpecCausa4::NomeDirResponsabile},
};
// followed by the "Periodicita" list
inline constexpr TElementiNIR<TDatiSpecCausa4> ElementiRegistroStampa{"DatiAggiuntiviIscrRegistroStampa",
                                                                      CampiRegistroStampa};

inline constexpr TCampoNIR<TDatiSpecCausa5> CampiAdozMaggiorenni[] = {
    {"CognomeADprima", &TDatiSpecCausa5::CognomeADprima},
    {"NomeADprima", &TDatiSpecCausa5::NomeADprima},
    {"LuogoNascita", &TDatiSpecCausa5::LuogoNascita},
    {"DataNascita", &TDatiSpecCausa5::DataNascita, true},
    {"CognomeADdopo", &TDatiSpecCausa5::CognomeADdopo},
    {"NomeADdopo", &TDatiSpecCausa5::NomeADdopo},
};
inline constexpr TElementiNIR<TDatiSpecCausa5> ElementiAdozMaggiorenni{"DatiAggiuntiviAdozMaggiorenni",
                                                                       CampiAdozMaggiorenni};

inline constexpr TCampoNIR<TDatiSpecCausa6> CampiSuccessione[] = {
    {"TipoAttoIntroduttivo", &TDatiSpecCausa6::TipoAttoIntroduttivo},
    {"CognomeDeCuis", &TDatiSpecCausa6::CognomeDeCuis},
    {"NomeDeCuis", &TDatiSpecCausa6::NomeDeCuis},
    {"LuogoNascita", &TDatiSpecCausa6::LuogoNascita},
    {"DataNascita", &TDatiSpecCausa6::DataNascita, true},
    {"UltimoIndirizzo", &TDatiSpecCausa6::UltimoIndirizzo},
    {"LuogoDecesso", &TDatiSpecCausa6::LuogoDecesso},
    {"DataDecesso", &TDatiSpecCausa6::DataDecesso, true},
    {"CodiceFiscale", &TDatiSpecCausa6::CodiceFiscale},
    {"TipoTestamento", &TDatiSpecCausa6::TipoTestamento},
    {"ParteCheAgisce", &TDatiSpecCausa6::ParteCheAgisce},
    {"QualitaRappresentanza", &TDatiSpecCausa6::QualitaRappresentanza},
};
inline constexpr TElementiNIR<TDatiSpecCausa6> ElementiSuccessione{"DatiAggiuntiviSuccessione",
                                                                   CampiSuccessione};

inline constexpr TCampoNIR<TDatiSpecCausa7> CampiTuteleCuratele[] = {
    {"TipoAttoIntroduttivo", &TDatiSpecCausa7::TipoAttoIntroduttivo},
    {"TipologiaRappresentato", &TDatiSpecCausa7::TipologiaRappresentato},
    {"CognomeRappresentato", &TDatiSpecCausa7::CognomeRappresentato},
    {"NomeRappresentato", &TDatiSpecCausa7::NomeRappresentato},
    {"LuogoNascita", &TDatiSpecCausa7::LuogoNascita},
    {"DataNascita", &TDatiSpecCausa7::DataNascita, true},
    {"Indirizzo", &TDatiSpecCausa7::Indirizzo},
    {"Citta", &TDatiSpecCausa7::Citta},
};
// followed by "IndirizzoCitta", written only: both fields in one text
inline constexpr TElementiNIR<TDatiSpecCausa7> ElementiTuteleCuratele{"DatiAggiuntiviTuteleCuratele",
                                                                      CampiTuteleCuratele};

inline constexpr TCampoNIR<TDatiSpecCausa9> CampiPresuntoDefunto[] = {
    {"Cognome", &TDatiSpecCausa9::Cognome},
    {"Nome", &TDatiSpecCausa9::Nome},
    {"DataNascita", &TDatiSpecCausa9::DataNascita, true},
    {"LuogoNascita", &TDatiSpecCausa9::LuogoNascita},
    {"UltimoDomicilio", &TDatiSpecCausa9::UltimoDomicilio},
};
inline constexpr TElementiNIR<TDatiSpecCausa9> ElementiPresuntoDefunto{"DatiAggiuntiviPresuntoDefunto",
                                                                       CampiPresuntoDefunto};

// This element alone names its fields in lower case.
inline constexpr TCampoNIR<TDatiSpecCausa10> CampiAmmSost[] = {
    {"cognome", &TDatiSpecCausa10::Cognome},           {"nome", &TDatiSpecCausa10::Nome},
    {"luogonascita", &TDatiSpecCausa10::LuogoNascita}, {"datanascita", &TDatiSpecCausa10::DataNascita, true},
    {"indirizzo", &TDatiSpecCausa10::Indirizzo},       {"citta", &TDatiSpecCausa10::Citta},
    {"domicilio", &TDatiSpecCausa10::Domicilio},       {"nazionalita", &TDatiSpecCausa10::Nazionalita},
};
inline constexpr TElementiNIR<TDatiSpecCausa10> ElementiAmmSost{"DatiAggiuntiviAmmSost", CampiAmmSost};

inline constexpr TCampoNIR<TDatiSpecCausa11> CampiSigilli[] = {
    {"CognomeDenominazione", &TDatiSpecCausa11::CognomeDenominazione},
    {"Nome", &TDatiSpecCausa11::Nome},
    {"CodiceFiscale", &TDatiSpecCausa11::CodiceFiscale},
    {"IndirizzoSede", &TDatiSpecCausa11::IndirizzoSede},
    {"NumeroFallimento", &TDatiSpecCausa11::NumeroFallimento},
};
inline constexpr TElementiNIR<TDatiSpecCausa11> ElementiSigilli{"DatiAggiuntiviSigilli", CampiSigilli};
