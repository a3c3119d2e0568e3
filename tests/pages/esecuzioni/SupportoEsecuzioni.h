// What the tests of the enforcement pages share: a note of the enforcement register
// with its parties, and the party pages' way of driving windows by keyboard.
#pragma once

#include "tests/pages/parti/SupportoParti.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/RegoleEsecuzioni.h"

// A party of side Tipo with its identifier: the principal one when Numero is 1.
inline TValoriParte ParteEsec(TTipoParteNIR Tipo, int Numero, const QString &Cognome)
{
    static const char *const Prefissi[] = {"AT", "CO", "CU", "TP"};
    TValoriParte P;
    SvuotaValoriParte(P);
    P.IdParte = QString::fromLatin1(Prefissi[Tipo]) + QString::number(Numero);
    P.IdxNatura = 0;
    P.CodNatura = QStringLiteral("PFI");
    P.Cognome = Cognome;
    P.Nome = QStringLiteral("MARIO");
    return P;
}

// An enforcement note of subject Oggetto with Creditori creditors and Debitori
// debtors (the first of each side its principal), numbered from 1.
inline void NotaEsecuzione(const QString &Oggetto, int Creditori, int Debitori)
{
    NuovaNotaDiPagina(QStringLiteral("SIEC"));
    gNIRCodOggetto = Oggetto;
    const QStringList Cognomi = {"ROSSI", "VERDI", "BIANCHI"};
    for (int i = 0; i < Creditori; ++i)
        (i == 0 ? gNIRAttorePrinc : gNIRArAltriAttori.emplace_back()) = ParteEsec(tpAttore, i + 1,
                                                                                  Cognomi.value(i));
    const QStringList Debitori_ = {"NERI", "GIALLI", "BRUNI"};
    for (int i = 0; i < Debitori; ++i)
        (i == 0 ? gNIRConvenutoPrinc : gNIRArAltriConvenuti.emplace_back()) = ParteEsec(tpConvenuto, i + 1,
                                                                                        Debitori_.value(i));
    gNIRAttoriCounter = Creditori + 1;
    gNIRConvenutiCounter = Debitori + 1;
}

// The cells of grid row Riga, from the first column after the fixed one.
inline QStringList Riga(const TKoStringGrid *G, int Riga)
{
    QStringList R;
    for (int c = 1; c < G->ColCount(); ++c)
        R << G->Cells(c, Riga);
    return R;
}

// Opens the dialog of a page's list by Alt+K on the page, runs Azione on it and
// answers whether it was confirmed.
inline void NelDialogo(QWidget *Pagina, Qt::Key K, const std::function<void(QDialog &)> &Azione)
{
    SulDialogoModale(Azione);
    Premi(Pagina, K);
}

// Alt+C in a dialog: "&Conferma".
inline void Conferma(QDialog &D) { Premi(&D, Qt::Key_C); }

// Shows dialog D modally and confirms it by keyboard once; answers whether it closed
// confirmed (a refused dialog is then closed).
inline bool ConfermaSubito(QDialog &D)
{
    SulDialogoModale([&](QDialog &) { Conferma(D); });
    return D.exec() == QDialog::Accepted;
}
