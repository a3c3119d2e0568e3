// The text of the named codes of NIRTipi.h and of a party's side, as a saved note
// holds it: the one place where a code becomes text and a text becomes a code. The
// writers and readers of the note include it; the rules and the pages compare the
// codes themselves.
#pragma once

#include "FormDlGenericNIRDati.h"
#include "NIRTipi.h"
#include "Ctrls/KoLib.h"

#include <QString>
#include <optional>
#include <span>

template <typename E> struct TTestoCodice {
    E Codice;
    const char *Testo;
};

inline constexpr TTestoCodice<TTipoParteCitazione> TestiTipoParteCitazione[] = {
    {TTipoParteCitazione::Nessuna, ""},
    {TTipoParteCitazione::Attore, "AT"},
    {TTipoParteCitazione::Convenuto, "CO"},
};

inline constexpr TTestoCodice<TTipoAtto> TestiTipoAtto[] = {
    {TTipoAtto::Nessuno, ""},  {TTipoAtto::Citazione, "C"}, {TTipoAtto::Istanza, "I"},
    {TTipoAtto::Ricorso, "R"}, {TTipoAtto::Altro, "A"},     {TTipoAtto::AltroGDP, "X"},
};

inline constexpr TTestoCodice<TGradoAtto> TestiGradoAtto[] = {
    {TGradoAtto::Nessuno, ""},
    {TGradoAtto::PrimoGrado, "1OR"},
    {TGradoAtto::Appello, "2OR"},
    {TGradoAtto::OpposizioneDecreto, "1OP"},
    {TGradoAtto::MeritoCautelare, "1PC"},
};

inline constexpr TTestoCodice<TRuoloParte> TestiRuoloParte[] = {
    {TRuoloParte::AttorePrincipale, "AP"},    {TRuoloParte::AltroAttore, "AS"},
    {TRuoloParte::ConvenutoPrincipale, "CP"}, {TRuoloParte::AltroConvenuto, "CS"},
    {TRuoloParte::AttoreOggetto0, "AR"},      {TRuoloParte::ConvenutoOggetto0, "CR"},
    {TRuoloParte::AttoreOggetto7, "AC"},      {TRuoloParte::ConvenutoOggetto7, "CC"},
};

inline constexpr TTestoCodice<TTipoApertura> TestiTipoApertura[] = {
    {TTipoApertura::Nessuna, ""},
    {TTipoApertura::Creditore, "0000"},
    {TTipoApertura::PubblicoMinistero, "0001"},
    {TTipoApertura::Debitore, "0002"},
    {TTipoApertura::Ufficio, "0003"},
    {TTipoApertura::Curatore, "0004"},
};

inline constexpr TTestoCodice<TEsecutivita> TestiEsecutivita[] = {
    {TEsecutivita::Nessuna, ""},
    {TEsecutivita::Esecutivo, "A"},
    {TEsecutivita::NonEsecutivo, "D"},
};

// The side of a party in the document form of an enforcement note (tipoparte).
inline constexpr TTestoCodice<TTipoParteNIR> TestiTipoParteDocumento[] = {
    {tpAttore, "1000"},           // creditor
    {tpConvenuto, "5000"},        // debtor
    {tpCustode, "7000"},          // custodian
    {tpTerzoPignorato, "5001"},   // garnished third party
};

// The table of a code's texts, chosen by the code's type.
inline std::span<const TTestoCodice<TTipoParteCitazione>> TestiCodice(TTipoParteCitazione)
{
    return TestiTipoParteCitazione;
}
inline std::span<const TTestoCodice<TTipoAtto>> TestiCodice(TTipoAtto) { return TestiTipoAtto; }
inline std::span<const TTestoCodice<TGradoAtto>> TestiCodice(TGradoAtto) { return TestiGradoAtto; }
inline std::span<const TTestoCodice<TRuoloParte>> TestiCodice(TRuoloParte) { return TestiRuoloParte; }
inline std::span<const TTestoCodice<TTipoApertura>> TestiCodice(TTipoApertura) { return TestiTipoApertura; }
inline std::span<const TTestoCodice<TEsecutivita>> TestiCodice(TEsecutivita) { return TestiEsecutivita; }
inline std::span<const TTestoCodice<TTipoParteNIR>> TestiCodice(TTipoParteNIR)
{
    return TestiTipoParteDocumento;
}

// The text a note holds for the code.
template <typename E> QString TestoCodice(E Codice)
{
    for (const TTestoCodice<E> &V : TestiCodice(E{}))
        if (V.Codice == Codice) return QString::fromLatin1(V.Testo);
    throw EKoError(QStringLiteral("Codice %1 senza testo").arg(int(Codice)));
}

// The code whose text is exactly Testo; none for any other text.
template <typename E> std::optional<E> CodiceDaTesto(const QString &Testo)
{
    for (const TTestoCodice<E> &V : TestiCodice(E{}))
        if (Testo == QLatin1String(V.Testo)) return V.Codice;
    return std::nullopt;
}

// A code read from a saved note. A text that is none of the code's reads as no
// code: the pages show nothing chosen, as they always did with a value they could
// not show, and ask for it where they must; the note still opens, with the rest of
// the lawyer's work in it.
template <typename E> E CodiceLetto(const QString &Testo) { return CodiceDaTesto<E>(Testo).value_or(E{}); }
