// The save of a note checks the file on disk against what the run took: a note
// changed, removed or newly saved by another workstation is written over only after
// the user's "Sì", "No" being the default.
#include "tests/support/StampaDiProva.h"
#include "tests/support/InterazioneTest.h"

#include "Src/output/SalvaNota.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TInfoExtra InfoSICC()
{
    TInfoExtra I;
    I.Sistema = QStringLiteral("SICC");
    I.Ufficio = QStringLiteral("0580910098");
    return I;
}

const QByteArray Aperta = "<nota>aperta</nota>";
const QByteArray Altra = "<nota>di un'altra postazione</nota>";
const QByteArray Nuova = "<nota>stampata ora</nota>";

TEST(SalvaNota, TheFileOnDiskIsWrittenOverOnlyWhenUnchangedOrAfterSi)
{
    enum TPrima { Nessuno, ComeAperta, Cambiata };
    struct TCaso {
        const char *Nome;
        bool Riaperta;         // the run took a saved note (else a new one)
        bool Controllo;        // the caller hands over what it took
        TPrima SuDisco;        // the file when the save comes
        int Risposta;          // the user's answer if asked (0: asked nothing)
        const char *Domanda;   // the question's start
        TEsitoSalvaNota Esito;
    };
    const TCaso Casi[] = {
        {"new note, nothing there", false, true, Nessuno, 0, "", TEsitoSalvaNota::Salvata},
        {"new note, another saved meanwhile: No", false, true, Cambiata, 2, "Nel frattempo un'altra nota",
         TEsitoSalvaNota::Rifiutata},
        {"new note, another saved meanwhile: Sì", false, true, Cambiata, 1, "Nel frattempo un'altra nota",
         TEsitoSalvaNota::Salvata},
        {"reopened, unchanged", true, true, ComeAperta, 0, "", TEsitoSalvaNota::Salvata},
        {"reopened, changed: No", true, true, Cambiata, 2, "Il file della nota \"Causa\" è stato modificato",
         TEsitoSalvaNota::Rifiutata},
        {"reopened, changed: Sì", true, true, Cambiata, 1, "Il file della nota \"Causa\" è stato modificato",
         TEsitoSalvaNota::Salvata},
        {"reopened, removed: No", true, true, Nessuno, 2, "Il file della nota \"Causa\" è stato spostato",
         TEsitoSalvaNota::Rifiutata},
        {"reopened, removed: Sì", true, true, Nessuno, 1, "Il file della nota \"Causa\" è stato spostato",
         TEsitoSalvaNota::Salvata},
        {"no check asked for", true, false, Cambiata, 0, "", TEsitoSalvaNota::Salvata},
    };
    for (const TCaso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        QTemporaryDir Dir;
        const QString Base = Dir.filePath(QStringLiteral("Causa"));
        const QString Xml = Base + QStringLiteral(".xml"), Ini = Base + QStringLiteral(".ini");
        if (C.SuDisco != Nessuno) {
            ScriviFile(Xml, C.SuDisco == ComeAperta ? Aperta : Altra);
            ScriviFile(Ini, "[InfoExtra]\nSistema=SIL\n");
        }
        const QByteArray XmlPrima = LeggiFile(Xml), IniPrima = LeggiFile(Ini);
        std::optional<TImprontaNota> Atteso;
        if (C.Controllo) Atteso = C.Riaperta ? ImprontaDiTesto(Aperta) : TImprontaNota{};

        TInterazioneTest Utente;
        if (C.Risposta) Utente.Risposte = {C.Risposta};
        bool XmlScritto = true;
        const TEsitoSalvaNota E = SalvaNotaNIR(Base, Nuova, InfoSICC(), Atteso, &XmlScritto);

        EXPECT_EQ(E, C.Esito);
        EXPECT_EQ(XmlScritto, C.Esito == TEsitoSalvaNota::Salvata);
        if (C.Risposta) {
            ASSERT_EQ(Utente.Messaggi.size(), 1);
            EXPECT_TRUE(Utente.Messaggi[0].Testo.startsWith(QString::fromUtf8(C.Domanda)))
                << Utente.Messaggi[0].Testo.toStdString();
            EXPECT_EQ(Utente.Messaggi[0].Bottoni, QStringList({QStringLiteral("Sì"), QStringLiteral("No")}));
            EXPECT_EQ(Utente.Messaggi[0].Default, 2);
            EXPECT_EQ(Utente.Messaggi[0].Cancel, 2);
        } else {
            EXPECT_TRUE(Utente.Messaggi.isEmpty()) << Utente.Testi().join(u'|').toStdString();
        }
        if (C.Esito == TEsitoSalvaNota::Salvata) {
            EXPECT_EQ(LeggiFile(Xml), Nuova);
            EXPECT_EQ(LeggiInfoExtra(Ini).Sistema, QStringLiteral("SICC"));
        } else {
            EXPECT_EQ(LeggiFile(Xml), XmlPrima);
            EXPECT_EQ(LeggiFile(Ini), IniPrima);
        }
        EXPECT_FALSE(QFile::exists(Xml + QStringLiteral(".lock")));
    }
}

// A further change while the user was being asked is asked again: "Sì" agreed to
// replace what was seen, not whatever came after.
TEST(SalvaNota, AChangeWhileTheUserIsAskedIsAskedAgain)
{
    QTemporaryDir Dir;
    const QString Base = Dir.filePath(QStringLiteral("Causa"));
    const QString Xml = Base + QStringLiteral(".xml");
    ScriviFile(Xml, Altra);

    // Says "Sì" to the first question, during which the file changes again, and
    // "No" to the next.
    struct TUtente final : TKoInterazione {
        QString File;
        QStringList Domande;
        int Messaggio(const QString &T, const QStringList &, int, int, const QString &) override
        {
            Domande << T;
            if (Domande.size() == 1) ScriviFile(File, "<nota>una terza</nota>");
            return Domande.size() == 1 ? 1 : 2;
        }
        void MessaggioSemplice(const QString &) override { }
        void Clessidra(bool) override { }
        QString ApriFile(const QString &, const QString &, const QString &) override { return {}; }
        void ApriDocumento(const QString &) override { }
    } Utente;
    Utente.File = Xml;
    TKoInterazione *Prima = ImpostaInterazione(&Utente);
    EXPECT_EQ(SalvaNotaNIR(Base, Nuova, {}, ImprontaDiTesto(Aperta)), TEsitoSalvaNota::Rifiutata);
    ImpostaInterazione(Prima);
    EXPECT_EQ(Utente.Domande.size(), 2);
    EXPECT_EQ(LeggiFile(Xml), QByteArray("<nota>una terza</nota>"));
}

// Another workstation in the middle of saving the same note: after a wait the save
// gives up and says so, writing nothing.
TEST(SalvaNota, ANoteLockedByAnotherSaveIsNotWritten)
{
    QTemporaryDir Dir;
    const QString Base = Dir.filePath(QStringLiteral("Causa"));
    const QString Xml = Base + QStringLiteral(".xml");
    ScriviFile(Xml, Aperta);
    QLockFile Altrui(Xml + QStringLiteral(".lock"));
    ASSERT_TRUE(Altrui.tryLock(0));
    const int Prima = AttesaBloccoNotaMs;
    AttesaBloccoNotaMs = 200;
    TInterazioneTest Utente;
    EXPECT_EQ(SalvaNotaNIR(Base, Nuova, {}, ImprontaDiTesto(Aperta)), TEsitoSalvaNota::Occupata);
    AttesaBloccoNotaMs = Prima;
    EXPECT_EQ(LeggiFile(Xml), Aperta);
    ASSERT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_EQ(
        Utente.Messaggi[0].Testo,
        QStringLiteral("La nota \"Causa\" è in corso di salvataggio da un'altra postazione: la nota non è "
                       "stata salvata. Riprovare tra poco."));
}

}   // namespace
