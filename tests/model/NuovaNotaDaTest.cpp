// A new note from a saved one, over saved notes of every register and path: what
// the copy keeps is the saved note's, what it empties is a fresh note's, and the
// steps of the wizard take the kept parts as they took them in the saved note.
#include "Src/model/NuovaNotaDa.h"

#include "tests/support/GeneratoreNote.h"
#include "tests/support/NoteGenerateSalvate.h"
#include "tests/support/NotaDiProva.h"
#include "Src/model/FileNota.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/model/passi/Passi.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

// A part of the note: its name and whether two notes hold the same.
struct TParteNota {
    const char *Nome;
    std::function<bool(const TNotaNIR &, const TNotaNIR &)> Uguali;
};
template <class T> TParteNota Campo(const char *Nome, T TNotaNIR::*M)
{
    return {Nome, [M](const TNotaNIR &A, const TNotaNIR &B) { return A.*M == B.*M; }};
}

const QList<TParteNota> &Tenute()
{
    static const QList<TParteNota> L = {
        Campo("Sistema", &TNotaNIR::Sistema),
        Campo("CodUfficio", &TNotaNIR::CodUfficio),
        Campo("DesUfficio", &TNotaNIR::DesUfficio),
        Campo("CodTipoParte", &TNotaNIR::CodTipoParte),
        Campo("CodTipoAtto", &TNotaNIR::CodTipoAtto),
        Campo("CodGradoAtto", &TNotaNIR::CodGradoAtto),
        Campo("RiassunzioneSentCass", &TNotaNIR::RiassunzioneSentCass),
        Campo("ExArt615", &TNotaNIR::ExArt615),
        Campo("TipoApertura", &TNotaNIR::TipoApertura),
        Campo("CodOggetto", &TNotaNIR::CodOggetto),
        Campo("DesOggetto", &TNotaNIR::DesOggetto),
        Campo("CodRuolo", &TNotaNIR::CodRuolo),
        Campo("ArAvvocati", &TNotaNIR::ArAvvocati),
        Campo("CreditoreAPC", &TNotaNIR::CreditoreAPC),
        Campo("DebitoreAPC", &TNotaNIR::DebitoreAPC),
    };
    return L;
}

// What belongs to the old case: a fresh note's value in the copy.
const QList<TParteNota> &Svuotate()
{
    static const QList<TParteNota> L = {
        Campo("ValoreControversia", &TNotaNIR::ValoreControversia),
        Campo("Indeterminato", &TNotaNIR::Indeterminato),
        Campo("ValoreRiconvenzionale", &TNotaNIR::ValoreRiconvenzionale),
        Campo("ContribUni", &TNotaNIR::ContribUni),
        Campo("ValoreContribUni", &TNotaNIR::ValoreContribUni),
        Campo("DatePrecetto", &TNotaNIR::DatePrecetto),
        Campo("DataNotifica", &TNotaNIR::DataNotifica),
        Campo("Data1Udi", &TNotaNIR::Data1Udi),
        Campo("DataRicorso", &TNotaNIR::DataRicorso),
        Campo("DatiAppello", &TNotaNIR::DatiAppello),
        Campo("DatiOppDecIng", &TNotaNIR::DatiOppDecIng),
        Campo("DatiRiasProcCaut", &TNotaNIR::DatiRiasProcCaut),
        Campo("DatiRiaSenCas", &TNotaNIR::DatiRiaSenCas),
        Campo("DatiRiassunzioneGDP", &TNotaNIR::DatiRiassunzioneGDP),
        Campo("DatiSpecCausa0", &TNotaNIR::DatiSpecCausa0),
        Campo("DatiSpecCausa1", &TNotaNIR::DatiSpecCausa1),
        Campo("DatiSpecCausa2", &TNotaNIR::DatiSpecCausa2),
        Campo("DatiSpecCausa3_8", &TNotaNIR::DatiSpecCausa3_8),
        Campo("DatiSpecCausa4", &TNotaNIR::DatiSpecCausa4),
        Campo("DatiSpecCausa5", &TNotaNIR::DatiSpecCausa5),
        Campo("DatiSpecCausa6", &TNotaNIR::DatiSpecCausa6),
        Campo("DatiSpecCausa7", &TNotaNIR::DatiSpecCausa7),
        Campo("DatiSpecCausa9", &TNotaNIR::DatiSpecCausa9),
        Campo("DatiSpecCausa10", &TNotaNIR::DatiSpecCausa10),
        Campo("DatiSpecCausa11", &TNotaNIR::DatiSpecCausa11),
        Campo("DatiSpecCausa12", &TNotaNIR::DatiSpecCausa12),
        Campo("DatiSpecCausa13", &TNotaNIR::DatiSpecCausa13),
        Campo("DatiSpecExArt615", &TNotaNIR::DatiSpecExArt615),
        Campo("ArTitoli", &TNotaNIR::ArTitoli),
        Campo("ArBeniMobil", &TNotaNIR::ArBeniMobil),
        Campo("ArBeniImmobil", &TNotaNIR::ArBeniImmobil),
        Campo("ArCatasto", &TNotaNIR::ArCatasto),
        Campo("ArDiritti", &TNotaNIR::ArDiritti),
    };
    return L;
}

// The parties of a side, principal first, without what the copy gives afresh.
TArValoriParte PartiDelLato(const TValoriParte &Principale, const TArValoriParte &Altri)
{
    TArValoriParte L;
    if (!Principale.IdParte.isEmpty() || !Principale.Cognome.isEmpty()) L << Principale;
    L << Altri;
    for (TValoriParte &P : L) {
        P.IdParte.clear();
        P.ImportoRichiesto = Currency();
        P.NumIscrReg.clear();
    }
    return L;
}

QList<TArValoriParte> Parti(const TNotaNIR &N)
{
    return {PartiDelLato(N.AttorePrinc, N.ArAltriAttori), PartiDelLato(N.ConvenutoPrinc, N.ArAltriConvenuti),
            PartiDelLato(N.CustodePrinc, N.ArAltriCustodi),
            PartiDelLato(N.TerzoPignoratoPrinc, N.ArAltriTerziPignorati)};
}

// The identifiers a run gives: the principal "AT1", the further ones from "AT2".
QStringList Identificativi(const TNotaNIR &N)
{
    QStringList L;
    for (const TValoriParte *P : {&N.AttorePrinc, &N.ConvenutoPrinc, &N.CustodePrinc, &N.TerzoPignoratoPrinc})
        L << P->IdParte;
    for (const TArValoriParte *A :
         {&N.ArAltriAttori, &N.ArAltriConvenuti, &N.ArAltriCustodi, &N.ArAltriTerziPignorati})
        for (const TValoriParte &P : *A)
            L << P.IdParte;
    return L;
}

// The refusals of the steps of the run of a note, by state.
QMap<TStatoWiz, TRifiuti> RifiutiDeiPassi(const TNotaNIR &Nota, bool Letta)
{
    TRiaperturaNIR R;
    R.Nota = Nota;
    R.Letto = Letta;
    AdottaNotaRiaperta(R);
    QList<TRifiutoNota> Rifiuti;
    PercorriPassi(&Rifiuti);
    QMap<TStatoWiz, TRifiuti> M;
    for (const TRifiutoNota &X : Rifiuti)
        M[X.Stato].append(X.Rifiuto);
    return M;
}

// The pages that show what the copy keeps.
const QList<TStatoWiz> PassiTenuti = {
    swSelezioneSistema, swEstremiAtto,        swOggetto,
    swDatiAttore,       swDatiAltriAttori,    swDatiAvvocato,
    swDatiConvenuto,    swDatiAltriConvenuti, swDatiCustode,
    swDatiAltriCustodi, swDatiTerzoPignorato, swDatiAltriTerziPignorati,
    swDebitoreAPC,      swCreditoreAPC,
};

class NuovaNotaDaSalvata : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.isValid());
        ExePath = QStringLiteral(NIR_SOURCE_DIR "/data/");
        PrivatePath = Casa.filePath(QStringLiteral("privata/"));
        RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    }
    void TearDown() override
    {
        PulisciNIR();
        GlobUffGiud.clear();
        PrivatePath.clear();
    }
    // Note Indice of the generated sequence saved as the print saves it, and read
    // back as the archive reads it.
    TNotaNIR Salvata(int Indice, unsigned Seme, QString *Nome = nullptr)
    {
        const QString Cartella = Casa.filePath(QStringLiteral("note/"));
        QDir().mkpath(Cartella);
        const QString N = SalvaNotaGenerata(Cartella, Indice, Seme);
        if (Nome) *Nome = N;
        const QString Base = Cartella + QStringLiteral("%1").arg(Indice, 5, 10, QLatin1Char('0'));
        const TRiaperturaNIR R = RiapriNotaNIR(Base, LeggiFileNota(Base + QStringLiteral(".xml")));
        EXPECT_TRUE(R.Letto) << N.toStdString();
        PulisciNIR();
        return R.Nota;
    }
    QTemporaryDir Casa;
};

}   // namespace

TEST_F(NuovaNotaDaSalvata, OgniRegistroTieneLaCausaESvuotaIlCaso)
{
    const TNotaNIR Fresca;
    QMap<QString, int> SvuotateDavvero;   // how many saved notes held each emptied part
    int Note = 0;
    for (unsigned Seme : {3u, 11u})
        for (int i = 0; i < NumeroPercorsiGenerati(); ++i) {
            QString Nome;
            const TNotaNIR Vecchia = Salvata(i, Seme, &Nome);
            SCOPED_TRACE(Nome.toStdString());
            const TPartiSalvate Tutte = PartiSalvate(Vecchia);
            const TNotaNIR Nuova = NuovaNotaDa(Vecchia, Tutte);
            ++Note;

            for (const TParteNota &P : Tenute())
                EXPECT_TRUE(P.Uguali(Nuova, Vecchia)) << "kept: " << P.Nome;
            for (const TParteNota &P : Svuotate()) {
                EXPECT_TRUE(P.Uguali(Nuova, Fresca)) << "emptied: " << P.Nome;
                if (!P.Uguali(Vecchia, Fresca)) ++SvuotateDavvero[QString::fromLatin1(P.Nome)];
            }
            EXPECT_EQ(Parti(Nuova), Parti(Vecchia));
            const QStringList Id = Identificativi(Nuova);
            EXPECT_EQ(Id, Identificativi(Vecchia)) << "numbered as a run numbers them";
            for (const TValoriParte *P : {&Nuova.AttorePrinc, &Nuova.ConvenutoPrinc})
                EXPECT_TRUE(P->NumIscrReg.isEmpty() && P->ImportoRichiesto == Currency());
            if (IsAPC(Vecchia.Sistema)) EXPECT_EQ(Tutte.size(), 2);

            // the pages of what is kept refuse nothing more and nothing less
            const QMap<TStatoWiz, TRifiuti> Prima = RifiutiDeiPassi(Vecchia, true);
            const QMap<TStatoWiz, TRifiuti> Dopo = RifiutiDeiPassi(Nuova, false);
            for (TStatoWiz S : PassiTenuti)
                EXPECT_EQ(Dopo.value(S), Prima.value(S)) << TitoloPasso(S).toStdString();
            // and the name is asked again: the note is a new one
            EXPECT_FALSE(Dopo.value(swRiepilogo).isEmpty());
        }
    EXPECT_GT(Note, 20);
    // the table is no empty promise: the saved notes held what the copy drops
    for (const char *Nome :
         {"ValoreControversia", "ContribUni", "DatePrecetto", "Data1Udi", "DatiSpecCausa0", "DatiSpecCausa4",
          "DatiSpecCausa12", "ArTitoli", "ArBeniMobil", "ArBeniImmobil", "ArCatasto", "ArDiritti"})
        EXPECT_GT(SvuotateDavvero.value(QString::fromLatin1(Nome)), 0) << Nome;
}

TEST_F(NuovaNotaDaSalvata, LeParteTolteEChiPrendeIlPostoDelPrincipale)
{
    // an immovable foreclosure with a further debtor
    NotaDelCreditore(QStringLiteral("SIEC"), QStringLiteral("610001"));
    AggiungiParte(tpAttore, Persona(QStringLiteral("BANCA DEL LAGO SPA"), QString(), QStringLiteral("SOC")));
    TValoriParte Primo = Persona(QStringLiteral("FERRARI"), QStringLiteral("LUCIA"));
    Primo.ImportoRichiesto = Currency::FromInt(500);
    AggiungiParte(tpConvenuto, Primo);
    TValoriParte Secondo = Persona(QStringLiteral("BRUNI"), QStringLiteral("CARLA"));
    Secondo.NumIscrReg = QStringLiteral("REG 12");
    AggiungiParte(tpConvenuto, Secondo);
    AggiungiParte(tpConvenuto, Persona(QStringLiteral("NERI"), QStringLiteral("PAOLO")));
    AggiungiAvvocato(QStringLiteral("BIANCHI"));
    const TNotaNIR Vecchia = gNota;

    const TPartiSalvate Tutte = PartiSalvate(Vecchia);
    QStringList Voci;
    for (const TParteSalvata &P : Tutte)
        Voci << P.Ruolo + u'|' + P.Descrizione;
    EXPECT_EQ(Voci,
              (QStringList{"Creditore procedente|BANCA DEL LAGO SPA", "Debitore esecutato|FERRARI LUCIA",
                           "Altro debitore|BRUNI CARLA", "Altro debitore|NERI PAOLO"}));

    // the principal debtor left out: the first further one kept takes its place
    const TNotaNIR Nuova = NuovaNotaDa(Vecchia, {Tutte[0], Tutte[3], Tutte[2]});
    EXPECT_EQ(Nuova.AttorePrinc.Cognome, QStringLiteral("BANCA DEL LAGO SPA"));
    EXPECT_EQ(Nuova.ConvenutoPrinc.Cognome, QStringLiteral("BRUNI"));
    EXPECT_EQ(Nuova.ConvenutoPrinc.IdParte, QStringLiteral("CO1"));
    EXPECT_TRUE(Nuova.ConvenutoPrinc.NumIscrReg.isEmpty());
    ASSERT_EQ(Nuova.ArAltriConvenuti.size(), 1);
    EXPECT_EQ(Nuova.ArAltriConvenuti[0].Cognome, QStringLiteral("NERI"));
    EXPECT_EQ(Nuova.ArAltriConvenuti[0].IdParte, QStringLiteral("CO2"));
    EXPECT_EQ(Nuova.ArAvvocati, Vecchia.ArAvvocati);

    // every debtor left out: the debtor's page asks for one, the creditor's does not
    const TNotaNIR SoloBanca = NuovaNotaDa(Vecchia, {Tutte[0]});
    EXPECT_TRUE(SoloBanca.ConvenutoPrinc.IdParte.isEmpty());
    EXPECT_TRUE(SoloBanca.ArAltriConvenuti.isEmpty());
    EXPECT_EQ(gNota, Vecchia);   // the saved note is only read
    const QMap<TStatoWiz, TRifiuti> Rifiuti = RifiutiDeiPassi(SoloBanca, false);
    EXPECT_FALSE(Rifiuti.value(swDatiConvenuto).isEmpty());
    EXPECT_EQ(Rifiuti.value(swDatiAttore), RifiutiDeiPassi(Vecchia, true).value(swDatiAttore));

    // nothing kept: the note has the case without its parties
    const TNotaNIR Nessuna = NuovaNotaDa(Vecchia, {});
    EXPECT_EQ(Parti(Nessuna), (QList<TArValoriParte>{{}, {}, {}, {}}));
    EXPECT_EQ(Nessuna.CodOggetto, QStringLiteral("610001"));
}

TEST_F(NuovaNotaDaSalvata, InsolvenzaSenzaIlCreditore)
{
    NotaDelCreditore(QStringLiteral("APC"));
    gNIRTipoApertura = TTipoApertura::Creditore;
    gNIRCreditoreAPC.Cognome = QStringLiteral("ROSSI");
    gNIRCreditoreAPC.CodiceFiscale = QStringLiteral("RSSMRA70A02F205X");
    gNIRDebitoreAPC.Denominazione = QStringLiteral("ACME SRL");
    gNIRDebitoreAPC.PartitaIVA = QStringLiteral("01234567890");
    const TPartiSalvate Tutte = PartiSalvate(gNota);
    ASSERT_EQ(Tutte.size(), 2);
    EXPECT_EQ(Tutte[1].Descrizione, QStringLiteral("ACME SRL - 01234567890"));
    const TNotaNIR Nuova = NuovaNotaDa(gNota, {Tutte[1]});
    EXPECT_EQ(Nuova.CreditoreAPC, TCreditoreAPC());
    EXPECT_EQ(Nuova.DebitoreAPC, gNIRDebitoreAPC);
    EXPECT_EQ(Nuova.TipoApertura, TTipoApertura::Creditore);
}
