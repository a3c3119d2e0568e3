// What the tests of the press, sanction-record and tax-bill panels share: a small
// window that hosts a panel as the case-specific page does, and the panels' data
// as text, so that a difference shows field by field.
#pragma once

#include "tests/pages/esecuzioni/SupportoEsecuzioni.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/pages/specifici/FormDlNIRCartellaOSA.h"
#include "Src/pages/specifici/FormDlNIRPeriodico.h"
#include "Src/pages/specifici/FormDlNIRVerbaleOSA.h"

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

// The panels' dialogs driven by keyboard from the window that hosts the panel (a
// test window or the case-specific page): each opened by the accelerator of the
// panel's button, filled and confirmed.

// A new periodicity line by Alt+N: the period typed, then the distribution and the
// frequency chosen by their first letters, as a user types them; answers the
// dialog's title.
inline QString NuovaPeriodicita(QWidget *Finestra, const QString &Diffusione, const QString &Periodicita,
                                const QString &Periodo)
{
    QString Titolo;
    NelDialogo(Finestra, Qt::Key_N, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRPeriodico &>(D);
        Titolo = F.windowTitle();
        EXPECT_EQ(QApplication::focusWidget(), F.edPeriodo);
        EXPECT_EQ(F.edDiffusione->NVal(), -1);
        EXPECT_EQ(F.edPeriodicita->NVal(), -1);
        EXPECT_EQ(F.edDiffusione->maxVisibleItems(), 13);
        EXPECT_EQ(F.edPeriodicita->maxVisibleItems(), 11);
        Scrivi(Periodo);
        QTest::keyClick(&F, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), F.edDiffusione);
        Scrivi(Diffusione);
        QTest::keyClick(&F, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), F.edPeriodicita);
        Scrivi(Periodicita);
        Conferma(D);
    });
    return Titolo;
}

// A new sanction record through the selected node by Alt+N: number, date and points
// typed (an empty one left as it is); answers the dialog's message line.
inline QString NuovoVerbale(QWidget *Finestra, const QString &Numero, const QString &Data,
                            const QString &Punti)
{
    QString Messaggio;
    NelDialogo(Finestra, Qt::Key_N, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRVerbaleOSA &>(D);
        Messaggio = F.lbMsg->isVisible() ? F.lbMsg->text() : QStringLiteral("(none)");
        EXPECT_EQ(QApplication::focusWidget(), F.edNumVerbale);
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Dati Verbale: inserimento"));
        EXPECT_EQ(F.edMotivazione->NVal(), 0);
        Scrivi(Numero);
        if (!Data.isEmpty()) {
            QTest::keyClick(&F, Qt::Key_D, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), F.edDataVerbale->Editor());
            Scrivi(Data);
        }
        if (!Punti.isEmpty()) {
            QTest::keyClick(&F, Qt::Key_P, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), F.edPerditaPunti);
            Scrivi(Punti);
        }
        Conferma(D);
    });
    return Messaggio;
}

// A new tax bill (Alt+C on the record panel, Alt+N on the art. 615 list) or order
// (Alt+O) with its number typed.
inline void NuovoNumero(QWidget *Finestra, Qt::Key K, const QString &Numero)
{
    NelDialogo(Finestra, K, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRNumeroOSA &>(D);
        EXPECT_EQ(QApplication::focusWidget(), F.edNumero);
        Scrivi(Numero);
        Conferma(D);
    });
}
