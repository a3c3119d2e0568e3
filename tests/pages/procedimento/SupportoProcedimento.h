// What the tests of the degree and resumption pages share: a note at those pages
// with the delivered office table, the way to reach a field and to choose an office
// by keyboard, and records as readable lines.
#pragma once

#include "tests/support/Collaudo.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoSpeedButton.h"
#include "Ctrls/KoTreeViewXML.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordPagine.h"
#include "Src/refdata/AppLib.h"

// The delivered office table, read once for the whole test program.
inline void CaricaUffici()
{
    if (GlobUffGiud.isEmpty()) RiempiUffGiud(QStringLiteral(NIR_SOURCE_DIR "/data/Uffici.txt"));
}

// Two offices of the delivered table.
inline const QString CodTribunaleRoma = QStringLiteral("0580910098");
inline const QString DesTribunaleRoma = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
inline const QString CodCorteAppelloRoma = QStringLiteral("0580910065");
inline const QString DesCorteAppelloRoma = QStringLiteral("CORTE D'APPELLO DI ROMA");
inline const QString CodGdpMilano = QStringLiteral("0151460152");
inline const QString DesGdpMilano = QStringLiteral("GIUDICE DI PACE DI MILANO");

// The final XML of a note holding only the record of one of the two pages.
inline QByteArray XmlDi(const TRecordGradoProcedimento &R)
{
    TRecordNota N;
    N.GradoProcedimento = R;
    return GetTestoFinaleNota(N);
}
inline QByteArray XmlDi(const TRecordDatiRiassunzione &R)
{
    TRecordNota N;
    N.DatiRiassunzione = R;
    return GetTestoFinaleNota(N);
}

// Chooses an office in the picker that the next step opens: searched by Cerca,
// confirmed with "&Conferma"; an empty Cerca cancels the picker with Escape. The
// office the picker opened on is written to Aperto when given.
inline void NelPickerUffici(const QString &Cerca, QString *Aperto = nullptr)
{
    SulDialogoModale([Cerca, Aperto](QDialog &D) {
        auto &U = static_cast<TFrmDlXMLUffGiud &>(D);
        if (Aperto) {
            QTreeWidgetItem *N = U.treeUffici->currentItem();
            *Aperto = N && N->isSelected() ? N->text(0).trimmed() : QString();
        }
        if (Cerca.isEmpty()) {
            QTest::keyClick(&U, Qt::Key_Escape);
            return;
        }
        QTest::keyClick(&U, Qt::Key_R, Qt::AltModifier);
        QTest::keyClicks(U.edCerca, Cerca);
        QTest::keyClick(U.edCerca, Qt::Key_Return);
        Premi(&U, Qt::Key_C);
    });
}

inline QString Descrivi(const TRecordGradoProcedimento &R)
{
    const TDatiAppello &A = R.Appello;
    const TDatiOppDecIng &O = R.OppDecIng;
    const TDatiRiasProcCaut &C = R.RiasProcCaut;
    return QStringList{A.NumPrimoGrado,       A.AnnoPrimoGrado,      A.NumSentenza, A.AnnoSentenza,
                       A.CodUfficioEmissione, R.DesUfficioEmissione, A.Giudice,     A.NumProcPendente,
                       A.AnnoProcPendente,    O.NumRicorso,          O.AnnoRicorso, O.NumDecreto,
                       O.AnnoDecreto,         O.DataDecreto,         C.Numero,      C.Anno,
                       C.DataProvvedimento}
        .join(u'|');
}

inline QString Descrivi(const TRecordDatiRiassunzione &R)
{
    const TDatiRiaSenCas &S = R.RiaSenCas;
    const TDatiRiassunzioneGDP &G = R.RiassunzioneGDP;
    return QStringList{
        S.CodUfficioCausaCassata, R.DesUfficioCausaCassata, S.NumRicorso,      S.AnnoRicorso,
        S.NumPrimoGrado,          S.AnnoPrimoGrado,         S.NumSentenza,     S.AnnoSentenza,
        G.CodUfficioProvenienza,  R.DesUfficioProvenienza,  G.NumRiassunzione, G.AnnoRiassunzione}
        .join(u'|');
}

// "&Avanti" on a page already filled, then what must follow: a refusal shows only
// Messaggio, keeps the page open with the focus on FuocoAtteso, loses nothing typed
// and commits nothing (DalModello still gives an empty record); an acceptance
// (Messaggio null) closes the page with the model holding what the page showed.
template <class TPagina, class TRecord>
void AvantiEVerifica(TPagina &P, const TInterazioneTest &Utente, const char *Messaggio, QWidget *FuocoAtteso,
                     const std::function<TRecord()> &DalModello)
{
    const QString Prima = Descrivi(P.Record());
    InvioSullaPagina(&P);
    if (Messaggio) {
        EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(Messaggio)});
        EXPECT_TRUE(P.isVisible());
        EXPECT_EQ(Fuoco(), FuocoAtteso);
        EXPECT_EQ(Descrivi(P.Record()), Prima);
        EXPECT_EQ(Descrivi(DalModello()), Descrivi(TRecord()));
    } else {
        EXPECT_EQ(Utente.Testi(), QStringList());
        EXPECT_EQ(P.result(), int(QDialog::Accepted));
        EXPECT_EQ(Descrivi(DalModello()), Descrivi(P.Record()));
    }
}

// A page test: the office table loaded, the note emptied at the end.
class TPaginaProcedimento : public ::testing::Test {
protected:
    void SetUp() override { CaricaUffici(); }
    void TearDown() override
    {
        PulisciNIR();
        gNIRFirstPage = true;
    }
    TInterazioneTest Utente;
};
