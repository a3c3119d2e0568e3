/*
 * Drives the wizard from a test as a user at the keyboard would, and reads back what it printed.
 * EseguiWizard swaps the wizard's print step for one that runs the real print, records each result
 * and hands it back. The keyboard helpers reach controls through label accelerators and Tab,
 * calling Riattiva first where a closed picker may have left no active window. The label lookups
 * find the widgets those helpers need, and LettoDaiBarcode decodes the printed images.
 */
#include "Collaudo.h"

#include "tests/support/LettoreBarcode.h"
#include "tests/support/StampaDiProva.h"
#include "tests/support/Tastiera.h"

#include "Src/model/FileNota.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLocale>

// ---------------------------------------------------------------- the wizard

QList<TStampaWizard> EseguiWizard(const TCorsaWizard &Corsa, const QString &Base, const QByteArray &Xml)
{
    QList<TStampaWizard> Stampe;
    TWizardNIR W(Corsa.Pagine ? *Corsa.Pagine : PagineNIR());
    // Stampe and Corsa are captured by reference and both outlive W, which goes when this function
    // returns; each result goes both into the list and back to the wizard.
    W.Stampa = [&Stampe, &Corsa](const TRecordNota &N, const QString &B) {
        if (Corsa.PrimaDellaStampa) Corsa.PrimaDellaStampa(N, B);
        TStampaWizard S{N, B, {}};
        S.Esito = Corsa.Opzioni ? EseguiStampaNIR(N, B, Corsa.Opzioni()) : EseguiStampaNIR(N, B);
        Stampe << S;
        return S.Esito;
    };
    W.Esegui(Base, Xml, nullptr);
    return Stampe;
}

QList<TStampaWizard> RiapriNelWizard(const TCorsaWizard &Corsa, const QString &Base)
{
    const QByteArray Xml = LeggiFile(Base + QStringLiteral(".xml"));
    // An empty read is recorded as a failure, but the run still goes on with the empty Xml.
    EXPECT_FALSE(Xml.isEmpty()) << Base.toStdString();
    return EseguiWizard(Corsa, Base, Xml);
}

QString NomePaginaVista(const QDialog *Pagina)
{
    // The casts are tried in order and the first match names the page; any other page falls back
    // to TInterazioneTest::NomePagina.
    if (dynamic_cast<const TFrmDlNIRDatiAttore *>(Pagina)) return QStringLiteral("TFrmDlNIRDatiAttore");
    if (dynamic_cast<const TFrmDlNIRDatiConvenuto *>(Pagina)) return QStringLiteral("TFrmDlNIRDatiConvenuto");
    if (dynamic_cast<const TFrmDlNIRDatiCustode *>(Pagina)) return QStringLiteral("TFrmDlNIRDatiCustode");
    if (dynamic_cast<const TFrmDlNIRDatiTerzoPignorato *>(Pagina))
        return QStringLiteral("TFrmDlNIRDatiTerzoPignorato");
    if (dynamic_cast<const TFrmDlNIRDatiAltriAttori *>(Pagina))
        return QStringLiteral("TFrmDlNIRDatiAltriAttori");
    if (dynamic_cast<const TFrmDlNIRDatiAltriConvenuti *>(Pagina))
        return QStringLiteral("TFrmDlNIRDatiAltriConvenuti");
    if (dynamic_cast<const TFrmDlNIRDatiAltriCustodi *>(Pagina))
        return QStringLiteral("TFrmDlNIRDatiAltriCustodi");
    if (dynamic_cast<const TFrmDlNIRDatiAltriTerziPignorati *>(Pagina))
        return QStringLiteral("TFrmDlNIRDatiAltriTerziPignorati");
    return TInterazioneTest::NomePagina(Pagina);
}

void ConfermaComeMostrata(QDialog *Pagina)
{
    if (qobject_cast<TFrmDlNIRRiepilogo *>(Pagina))
        Premi(Pagina, Qt::Key_T);
    else
        Premi(Pagina, Qt::Key_A);
}

// ---------------------------------------------------------------- the keyboard

void Riattiva(QWidget *Pagina)
{
    QWidget *Finestra = Pagina->window();
    // An already active window is left alone, so the call does nothing when focus was never lost.
    if (QApplication::activeWindow() == Finestra) return;
    Finestra->activateWindow();
    QApplication::setActiveWindow(Finestra);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Finestra));
}

void InvioSullaPagina(QWidget *Pagina)
{
    Riattiva(Pagina);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void PremiAvanti(QWidget *Pagina) { Premi(Pagina, Qt::Key_A); }
void PremiIndietro(QWidget *Pagina) { Premi(Pagina, Qt::Key_I); }

void StampaDalRiepilogo(QWidget *Pagina)
{
    // The result of the wait is ignored: a page still visible after 2000 ms does not fail here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    (void)QTest::qWaitFor([Pagina] { return !Pagina->isVisible(); }, 2000);
}

void Acceleratore(QWidget *Finestra, const QString &Testo)
{
    const qsizetype I = Testo.indexOf(u'&');
    ASSERT_GE(I, 0) << Testo.toStdString();
    // Example: "S&tampa" gives I = 1 and L = 'T', so the key is Qt::Key_A + 19, which is
    // Qt::Key_T, since Qt's letter keys run consecutively from A to Z.
    const QChar L = Testo.at(I + 1).toUpper();
    QTest::keyClick(Finestra, Qt::Key(Qt::Key_A + (L.unicode() - u'A')), Qt::AltModifier);
}

void VaiAlCampo(QWidget *Pagina, const QLabel *Etichetta, QWidget *Campo)
{
    Riattiva(Pagina);
    Vai(Pagina, Etichetta);
    // At most three Tabs from the label's buddy; if the field is still not reached, the assertion
    // names the label's text and returns.
    for (int i = 0; i < 3 && QApplication::focusWidget() != Campo; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Campo) << Etichetta->text().toStdString();
}

void Riscrivi(QWidget *Pagina, const QLabel *Etichetta, QWidget *Campo, const QString &Testo)
{
    VaiAlCampo(Pagina, Etichetta, Campo);
    // Select all, then delete, so the typed text replaces the field's content instead of joining
    // it.
    QTest::keyClick(Campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Campo, Qt::Key_Delete);
    Scrivi(Testo);
}

void ScegliVoce(QWidget *Finestra, Qt::Key Accel, int Passi)
{
    QTest::keyClick(Finestra, Accel, Qt::AltModifier);
    // Negative Passi moves up, positive down; zero only presses the accelerator.
    for (int i = 0; i < qAbs(Passi); ++i)
        QTest::keyClick(QApplication::focusWidget(), Passi < 0 ? Qt::Key_Up : Qt::Key_Down);
}

void Riempi(QWidget &P, const QList<QPair<TKoLabel *, QString>> &Valori)
{
    for (const auto &[L, V] : Valori) {
        Vai(&P, L);
        // A failing assertion returns from Riempi, so the remaining values are not typed.
        ASSERT_EQ(QApplication::focusWidget(), L->buddy()) << V.toStdString();
        Scrivi(V);
    }
}

void CercaEConferma(QDialog &Picker, const QString &Cerca, int Invii)
{
    QTest::keyClick(&Picker, Qt::Key_R, Qt::AltModifier);
    Scrivi(Cerca);
    for (int i = 0; i < Invii; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Premi(&Picker, Qt::Key_C);
}

// ---------------------------------------------------------------- what the user sees

const QLabel *EtichettaDi(const QWidget *Finestra, const QWidget *W)
{
    for (const QLabel *L : Finestra->findChildren<QLabel *>())
        if (L->buddy() == W) return L;
    return nullptr;
}

QWidget *CampoConEtichetta(const QWidget *Finestra, const QString &Testo)
{
    QWidget *Nascosto = nullptr;
    for (const QLabel *L : Finestra->findChildren<QLabel *>()) {
        // The "&" is removed before comparing, so a label "&Nome" matches Testo "Nome".
        if (!L->buddy() || QString(L->text()).remove(u'&') != Testo) continue;
        if (L->isVisibleTo(Finestra)) return L->buddy();
        // A hidden match is kept only as a fallback; a visible one found later still wins.
        if (!Nascosto) Nascosto = L->buddy();
    }
    return Nascosto;
}

QWidget *ControlloConNome(const QWidget *Finestra, const QString &Nome)
{
    for (QWidget *W : Finestra->findChildren<QWidget *>())
        if (W->accessibleName() == Nome) return W;
    return nullptr;
}

void ScriviNomeNota(QDialog *Riepilogo, const QString &Nome)
{
    QWidget *Box = CampoConEtichetta(
        Riepilogo, QStringLiteral("Nome descrittivo del file xml della nota di iscrizione a ruolo"));
    ASSERT_NE(Box, nullptr);
    Riattiva(Riepilogo);
    Vai(Riepilogo, EtichettaDi(Riepilogo, Box));
    ASSERT_EQ(Fuoco(), Box);
    Scrivi(Nome);
}

// ---------------------------------------------------------------- what was printed

QByteArray LettoDaiBarcode(const TEsitoStampa &Esito)
{
    QByteArray Letti;
    // Images are numbered from 1 and named Cartella + Prefisso + N + ".bmp"; zero images give an
    // empty result.
    for (int N = 1; N <= Esito.NumImmagini; ++N) {
        const QList<QByteArray> Simboli = LeggiPDF417DaFile(Esito.Cartella + Esito.Prefisso
                                                            + QString::number(N) + QStringLiteral(".bmp"));
        // A missing or extra symbol is recorded but the loop goes on; with more than one, only the
        // first is appended.
        EXPECT_EQ(Simboli.size(), 1) << "image " << N;
        if (!Simboli.isEmpty()) Letti += Simboli.first();
    }
    return Letti;
}
