// The reprint prints what the wizard prints for a saved note reopened and confirmed
// page after page unchanged. The pages that this version lacks are stand-ins that
// commit what the real pages commit when confirmed as they open; as the real
// pages arrive they take the stand-ins' place in PagineDiProva and the comparison
// covers their rules too.
#include "Src/model/RegoleCausa.h"
#include "PagineSostitute.h"

#include "tests/support/Collaudo.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/NotaDiProva.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Leggi(const QString &File)
{
    QFile F(File);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

struct CasoNota {
    const char *Nome;
    std::function<TRecordNota()> Prepara;   // the model and the pages' records
};

TRecordNota NotaEsente()
{
    TRecordNota P = NotaSICCTipica();
    P.DateVersamento->ContribUni.Tipo = 4;   // "Esente Art. 19 L.74 del 6/03/87"
    P.DateVersamento->ContribUni.Importo = Currency();
    return P;
}

TEST(RistampaControWizard, TheSameSavedNotePrintsTheSameXml)
{
    TCasaDiProva Casa;
    ASSERT_TRUE(Casa.Valida());
    TInterazioneTest Utente;
    Utente.CopioneGenerico = [](QDialog *D) { QTest::keyClick(D, Qt::Key_Return); };
    Utente.SostituisceLeNoteSalvate();   // reopened notes are printed over their files
    // What the pages of this version's stand-ins commit when confirmed unchanged.
    TPaginaSostituta::DopoConferma = [](TStatoWiz S) {
        if (S == swEstremiAtto) ConfermaAttoIntroduttivoInvariato();
        if (S == swOggetto) {
            RiempiOggMin(gNIRSistema, CartellaProgramma() + QStringLiteral("oggetti.txt"));
            ConfermaOggettoInvariato();
        }
    };

    const CasoNota Casi[] = {
        {"SICC", [] { return NotaSICCTipica(); }},
        {"SICC exempt", [] { return NotaEsente(); }},
    };
    for (const CasoNota &C : Casi) {
        const QString Nome = QString::fromLatin1(C.Nome);
        const QString Originale = Casa.Percorso(QStringLiteral("salvate/") + Nome);
        const QString Riaperta = PrivatePath + QStringLiteral("Note/") + Nome;
        QDir().mkpath(Casa.Percorso(QStringLiteral("salvate")));
        TOpzioniStampa O;
        O.ApriBrowser = false;
        O.CartellaStampa = Casa.Percorso(QStringLiteral("prima-") + Nome);
        ASSERT_TRUE(StampaNIR(C.Prepara(), Originale, O).Completata) << C.Nome;
        PulisciNIR();
        for (const char *Ext : {".xml", ".ini"})
            ASSERT_TRUE(QFile::copy(Originale + QLatin1String(Ext), Riaperta + QLatin1String(Ext))) << C.Nome;

        // the reprint
        const QString Uscita = Casa.Percorso(QStringLiteral("ristampa-") + Nome);
        RistampaNota(Originale + QStringLiteral(".xml"), Uscita);
        const QByteArray Ristampa = Leggi(Uscita + u'/' + Nome + QStringLiteral(".xml"));
        ASSERT_FALSE(Ristampa.isEmpty()) << C.Nome;

        // the wizard, every page confirmed as it opens; it saves the note back
        TCorsaWizard Corsa;
        Corsa.Pagine = PagineDiProva();
        Corsa.Opzioni = [&] {
            TOpzioniStampa S;
            S.ApriBrowser = false;
            S.CartellaStampa = Casa.Percorso(QStringLiteral("wizard-") + Nome);
            return S;
        };
        for (const TStampaWizard &S : RiapriNelWizard(Corsa, Riaperta))
            EXPECT_TRUE(S.Esito.Completata) << Utente.Testi().join(u'|').toStdString();
        EXPECT_EQ(Leggi(Riaperta + QStringLiteral(".xml")).toStdString(), Ristampa.toStdString()) << C.Nome;
        // An exemption comes back as it was chosen (what the information file is for).
        const int Scelta = LeggiInfoExtra(Originale + QStringLiteral(".ini")).TipoContributo;
        if (Scelta == 3 || Scelta == 4) {
            EXPECT_EQ(LeggiInfoExtra(Riaperta + QStringLiteral(".ini")).TipoContributo, Scelta) << C.Nome;
        }
    }
    TPaginaSostituta::DopoConferma = nullptr;
    EXPECT_EQ(TPaginaSostituta::Vive, 0);
}

}   // namespace
