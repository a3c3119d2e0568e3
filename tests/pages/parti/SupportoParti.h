// What the tests of the party pages share: a note model reset for a register, the
// pages shown as the user sees them, and the keyboard the user types with.
#pragma once

#include "Src/pages/parti/FormDlNIRDatiAltriAttori.h"
#include "Src/pages/parti/FormDlNIRDatiAltriConvenuti.h"
#include "Src/pages/parti/FormDlNIRDatiAltriCustodi.h"
#include "Src/pages/parti/FormDlNIRDatiAltriTerziPignorati.h"
#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiConvenuto.h"
#include "Src/pages/parti/FormDlNIRDatiCustode.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"
#include "Src/pages/parti/FormDlNIRDatiTerzoPignorato.h"
#include "Src/pages/parti/FormDlNIREdAvvocato.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/Tastiera.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoLabel.h"
#include "Src/refdata/CodiceFiscale.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Ctrls/KoLib.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// A codice fiscale that checks: the control character the tax rules give.
inline QString CodFiscDiProva(const QString &Primi15 = QStringLiteral("RSSMRA80A01H501"))
{
    return Primi15 + CarattereControlloCodFisc(Primi15);
}

// Texts in the failures as text.
inline void PrintTo(const QString &S, std::ostream *Os) { *Os << '"' << S.toStdString() << '"'; }

// The fields that differ, named, with both values.
inline QStringList Differenze(const TValoriParte &A, const TValoriParte &B)
{
    QStringList D;
    const auto C = [&](const char *Nome, const QString &X, const QString &Y) {
        if (X != Y) D << QStringLiteral("%1: \"%2\" / \"%3\"").arg(QLatin1String(Nome), X, Y);
    };
    C("IdParte", A.IdParte, B.IdParte);
    C("IdxNatura", QString::number(A.IdxNatura), QString::number(B.IdxNatura));
    C("CodNatura", A.CodNatura, B.CodNatura);
    C("DesNatura", A.DesNatura, B.DesNatura);
    C("Cognome", A.Cognome, B.Cognome);
    C("Nome", A.Nome, B.Nome);
    C("DataNascita", A.DataNascita, B.DataNascita);
    C("LuogoNascita", A.LuogoNascita, B.LuogoNascita);
    C("Indirizzo", A.Indirizzo, B.Indirizzo);
    C("Comune", A.Comune, B.Comune);
    C("Provincia", A.Provincia, B.Provincia);
    C("StatoProvenienza", A.StatoProvenienza, B.StatoProvenienza);
    C("EMail", A.EMail, B.EMail);
    C("Pec", A.Pec, B.Pec);
    C("ImportoRichiesto", CurToStNIR(A.ImportoRichiesto), CurToStNIR(B.ImportoRichiesto));
    C("CodiceFiscale", A.CodiceFiscale, B.CodiceFiscale);
    C("NumIscrReg", A.NumIscrReg, B.NumIscrReg);
    C("AvvDefault", QString::number(A.AvvDefault), QString::number(B.AvvDefault));
    return D;
}

// The principal page of a side, and the page of its further parties.
inline std::unique_ptr<TFrmDlNIRDatiParte> Pagina(TTipoParteNIR Tipo)
{
    switch (Tipo) {
    case tpConvenuto: return std::make_unique<TFrmDlNIRDatiConvenuto>(nullptr);
    case tpCustode: return std::make_unique<TFrmDlNIRDatiCustode>(nullptr);
    case tpTerzoPignorato: return std::make_unique<TFrmDlNIRDatiTerzoPignorato>(nullptr);
    case tpAttore: break;
    }
    return std::make_unique<TFrmDlNIRDatiAttore>(nullptr);
}
inline std::unique_ptr<TFrmDlNIRDatiAltreParti> PaginaAltri(TTipoParteNIR Tipo)
{
    switch (Tipo) {
    case tpConvenuto: return std::make_unique<TFrmDlNIRDatiAltriConvenuti>(nullptr);
    case tpCustode: return std::make_unique<TFrmDlNIRDatiAltriCustodi>(nullptr);
    case tpTerzoPignorato: return std::make_unique<TFrmDlNIRDatiAltriTerziPignorati>(nullptr);
    case tpAttore: break;
    }
    return std::make_unique<TFrmDlNIRDatiAltriAttori>(nullptr);
}

// An empty note of register Sistema, past its first page.
inline void NuovaNotaDiPagina(const QString &Sistema)
{
    QLocale::setDefault(QLocale::c());
    NuovaNota(Sistema);
    gNIRFirstPage = false;
}

// Shows a page (not modally) and waits until it is the active window.
inline bool Apri(QDialog &P)
{
    P.show();
    P.activateWindow();
    QApplication::setActiveWindow(&P);
    return QTest::qWaitForWindowActive(&P);
}

// Types S into the widget that has the focus, letters outside ASCII included.
inline void Scrivi(const QString &S)
{
    for (QChar C : S) {
        QWidget *W = QApplication::focusWidget();
        if (!W) return;
        if (C.unicode() < 0x80)
            QTest::keyClick(W, char(C.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, W, Qt::Key_unknown, QString(C), Qt::NoModifier);
    }
}

// Presses the accelerator of a label (Alt + the letter after "&"): the focus goes
// to its field.
inline void Vai(QWidget *Finestra, const QLabel *L)
{
    const QString T = L->text();
    const int i = T.indexOf(u'&');
    ASSERT_GE(i, 0) << T.toStdString();
    const QChar C = T.at(i + 1).toUpper();
    QTest::keyClick(Finestra, Qt::Key(Qt::Key_A + (C.unicode() - u'A')), Qt::AltModifier);
}

// Presses the accelerator of a button (Alt + K) and waits for its click, which a
// button fires only when it is released a moment later.
inline void Premi(QWidget *Finestra, Qt::Key K) { PremiAcceleratore(Finestra, K); }

// Runs Azione on the modal dialog the next step opens over Sotto (a wizard page is
// itself modal), then closes whatever is still open so that a failing test never
// hangs.
inline void SulDialogoModaleSopra(QWidget *Sotto, const std::function<void(QDialog &)> &Azione,
                                  int Attesa = 5000)
{
    QTimer::singleShot(10, [Sotto, Azione, Attesa] {
        auto *D = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!D || D == Sotto || !D->isVisible()) {
            if (Attesa > 0)
                SulDialogoModaleSopra(Sotto, Azione, Attesa - 10);
            else
                ADD_FAILURE() << "no dialog opened";
            return;
        }
        // Keys and accelerators reach only the active window.
        D->activateWindow();
        QApplication::setActiveWindow(D);
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        Azione(*D);
        if (D->isVisible()) D->QDialog::done(-1);
    });
}

// The same over whatever modal window is open now (none outside a wizard run).
inline void SulDialogoModale(const std::function<void(QDialog &)> &Azione, int Attesa = 2000)
{
    SulDialogoModaleSopra(QApplication::activeModalWidget(), Azione, Attesa);
}

// The fields a test fills.
enum TCampo { cNessuno, cNatura, cCognome, cNome, cData, cLuogo, cIndirizzo, cComune, cProvincia, cCodFisc };

inline QWidget *Campo(TFrmDlNIRDatiParte &P, TCampo C)
{
    switch (C) {
    case cNatura: return P.edNatGiur;
    case cCognome: return P.edCognome;
    case cNome: return P.edNome;
    case cData: return P.edDataNascita->Editor();
    case cLuogo: return P.edLocNascita;
    case cIndirizzo: return P.edIndirizzo;
    case cComune: return P.edComune;
    case cProvincia: return P.edProvincia;
    case cCodFisc: return P.edCodFisc;
    case cNessuno: break;
    }
    return nullptr;
}

inline const QLabel *Etichetta(TFrmDlNIRDatiParte &P, TCampo C)
{
    switch (C) {
    case cNatura: return P.lbNatGiur;
    case cCognome: return P.lbCognome;
    case cNome: return P.lbNome;
    case cData: return P.lbDataNascita;
    case cLuogo: return P.lbLocNascita;
    case cIndirizzo: return P.lbIndirizzo;
    case cComune: return P.lbComune;
    case cProvincia: return P.lbProvincia;
    case cCodFisc: return P.lbCodFisc;
    case cNessuno: break;
    }
    return nullptr;
}

// Goes to each field by its accelerator and types its value, as a lawyer does.
inline void Compila(TFrmDlNIRDatiParte &P, const QList<QPair<TCampo, QString>> &Valori)
{
    for (const auto &[C, V] : Valori) {
        Vai(&P, Etichetta(P, C));
        ASSERT_EQ(QApplication::focusWidget(), Campo(P, C)) << V.toStdString();
        Scrivi(V);
    }
}

// Enter: the page's default button.
inline void Invio() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

// A lawyer who is not in the address book, typed on the lawyers page Pagina: "&Nuovo",
// each field of the editor typed in turn, Enter. The fields are typed in lower
// case; the editor keeps them in capitals.
struct TAvvocatoDigitato {
    QString Cognome, Nome, CodiceFiscale, Indirizzo, Cap, Comune, Provincia;
};
inline TAvvocatoDigitato SecondoAvvocato()
{
    return {QStringLiteral("verdi"),
            QStringLiteral("anna"),
            CodFiscDiProva(QStringLiteral("VRDNNA75B41F205")),
            QStringLiteral("corso como 9"),
            QStringLiteral("20154"),
            QStringLiteral("milano"),
            QStringLiteral("mi")};
}
inline void DigitaAvvocato(QDialog &Pagina, const TAvvocatoDigitato &A)
{
    SulDialogoModaleSopra(&Pagina, [A](QDialog &Dl) {
        auto &E = static_cast<TFrmDlNIREdAvvocato &>(Dl);
        const QList<QPair<TKoEdit *, QString>> Campi = {
            {E.edCognome, A.Cognome},     {E.edNome, A.Nome}, {E.edCodFisc, A.CodiceFiscale},
            {E.edIndirizzo, A.Indirizzo}, {E.edCAP, A.Cap},   {E.edComune, A.Comune},
            {E.edProvincia, A.Provincia}};
        for (const auto &[Box, Testo] : Campi) {
            Box->setFocus();
            Scrivi(Testo);
        }
        Invio();
    });
    Premi(&Pagina, Qt::Key_N);
}
