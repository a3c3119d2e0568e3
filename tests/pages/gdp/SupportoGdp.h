// What the tests of the press, sanction-record and tax-bill panels share: a small
// window that hosts a panel as the case-specific page does, and the panels' data
// as text, so that a difference shows field by field.
#pragma once

#include "tests/pages/esecuzioni/SupportoEsecuzioni.h"
#include "Ctrls/KoLib.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRTabelleCodici.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// A window holding one panel, with a default button as the page has ("&Avanti"):
// a key the panel lets through would press it.
template <class TPannello> class TOspite : public QDialog {
public:
    TOspite()
    {
        auto *L = new QVBoxLayout(this);
        Pannello = new TPannello(this);
        L->addWidget(Pannello, 1);
        Avanti = new QPushButton(QStringLiteral("Avanti"), this);
        Avanti->setDefault(true);
        Avanti->setFocusPolicy(Qt::NoFocus);
        L->addWidget(Avanti);
        connect(Avanti, &QPushButton::clicked, this, [this] { ++Premuto; });
        resize(600, 420);
    }
    TPannello *Pannello;
    QPushButton *Avanti;
    int Premuto = 0;
};

inline QString Testo(const TPeriodico &P)
{
    return QStringLiteral("%1 %2 %3 | %4 %5 %6 | %7 | %8")
        .arg(P.IdxDiffusione)
        .arg(P.CodDiffusione, P.DesDiffusione)
        .arg(P.IdxPeriodicita)
        .arg(P.CodPeriodicita, P.DesPeriodicita, P.Periodo, P.Note);
}

inline QStringList Testo(const TDatiSpecCausa4 &D)
{
    QStringList L = {D.Titolo,
                     D.Sede,
                     D.LuogoPubblicazione,
                     D.CognomeEditore,
                     D.NomeEditore,
                     D.CognomeDirResponsabile,
                     D.NomeDirResponsabile};
    for (const TPeriodico &P : D.Periodicita)
        L << Testo(P);
    return L;
}

inline QString Testo(const TVerbaleOSA &V)
{
    return QStringLiteral("%1 | %2 | %3 %4 | %5")
        .arg(V.NumeroVerbale, V.DataVerbale)
        .arg(V.IdxMotivazione)
        .arg(V.Motivazione, V.PerditaPunti);
}

// One line per record, each under the bill or order that covers it.
inline QStringList Testo(const TDatiSpecCausa12 &D)
{
    QStringList L;
    for (const TVerbaleOSA &V : D.Verbali)
        L << Testo(V);
    for (const auto &[Nome, Gruppi] :
         {std::pair{"CART ", &D.Cartelle}, std::pair{"ORDP ", &D.OrdPrefettizie}})
        for (const TCartellaOSA &G : *Gruppi) {
            L << QLatin1String(Nome) + G.Numero;
            for (const TVerbaleOSA &V : G.Verbali)
                L << QStringLiteral("  ") + Testo(V);
        }
    return L;
}

inline TVerbaleOSA Verbale(const QString &Numero, const QString &Data = DataNulla, int IdxMotivazione = 3,
                           const QString &Punti = QStringLiteral("0"))
{
    TVerbaleOSA V;
    V.NumeroVerbale = Numero;
    V.DataVerbale = Data;
    V.IdxMotivazione = IdxMotivazione;
    V.Motivazione = DesMotVerbaleOSA.value(IdxMotivazione);
    V.PerditaPunti = Punti;
    return V;
}

// The texts of a tree's nodes, depth first, children indented by two blanks.
inline QStringList Albero(const QTreeWidget *T)
{
    QStringList L;
    std::function<void(const QTreeWidgetItem *, int)> Visita = [&](const QTreeWidgetItem *I, int Livello) {
        L << QString(2 * Livello, u' ') + I->text(0);
        for (int i = 0; i < I->childCount(); ++i)
            Visita(I->child(i), Livello + 1);
    };
    for (int i = 0; i < T->topLevelItemCount(); ++i)
        Visita(T->topLevelItem(i), 0);
    return L;
}
