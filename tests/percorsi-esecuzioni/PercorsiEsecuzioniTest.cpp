// New enforcement notes driven by keyboard through the program's own pages, one for
// each way the wizard goes (going back over the pages it passes by included): the
// note saved, read back into the same note, its printed sections, every barcode
// read back to the saved bytes by a decoder we did not write; then the note
// reopened, walked through unchanged, showing every entry it saved, and printed
// again into the same XML.
#include "tests/pages/esecuzioni/SupportoEsecuzioni.h"

#include "tests/support/Collaudo.h"
#include "tests/support/StampaDiProva.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoRadioGroup.h"

#include <QRadioButton>
#include "tests/support/LettoreBarcode.h"
#include "Src/model/RegoleDate.h"
#include "Src/model/RegoleParti.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniImmobil.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniMobil.h"
#include "Src/pages/esecuzioni/FormDlNIRCatasto.h"
#include "Src/pages/esecuzioni/FormDlNIRDiritti.h"
#include "Src/pages/esecuzioni/FormDlNIRTitoli.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <pugixml.hpp>

namespace {

using TAzione = std::function<void(QDialog &)>;
using TValori = QList<QPair<TCampo, QString>>;

// One page shown: the class of the page expected on screen, and what the user does
// there.
struct TPasso {
    QString Pagina;
    TAzione Azione;
};

// ---------------------------------------------------------------- the user's hands

void Avanti(QDialog &D) { PremiAvanti(&D); }
void Indietro(QDialog &D) { PremiIndietro(&D); }
// The summary goes on with its default button "S&tampa" (Enter).
void Stampa(QDialog &D) { StampaDalRiepilogo(&D); }

// Alt+K on the page opens an entry's dialog, where Azione runs.
void NelDialogoSopra(QDialog &Pagina, Qt::Key K, const TAzione &Azione)
{
    SulDialogoModaleSopra(&Pagina, Azione);
    Premi(&Pagina, K);
}

// Goes to a field by the accelerator of its label and types there.
void Campo(QDialog &D, Qt::Key K, const QString &Testo)
{
    QTest::keyClick(&D, K, Qt::AltModifier);
    Scrivi(Testo);
}

// The search in a picker (a group of the same name as the subject comes first:
// Invii passes by it).
TAzione NelPicker(const QString &Testo, int Invii = 1)
{
    return [Testo, Invii](QDialog &D) { CercaEConferma(D, Testo, Invii); };
}

// ---------------------------------------------------------------- the pages

TPasso Passo(const char *Pagina, TAzione Azione = Avanti)
{
    return {QString::fromLatin1(Pagina), std::move(Azione)};
}

TPasso Registro()
{
    return Passo("TFrmDlNIRSelezioneSistema", [](QDialog &D) {
        auto &P = static_cast<TFrmDlNIRSelezioneSistema &>(D);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(P.rgTipoSistema->Bottone(0)));
        for (int i = 0; i < 3; ++i)   // "SIEC"
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        SulDialogoModaleSopra(&D, NelPicker(QStringLiteral("tribunale ordinario di roma")));
        QTest::keyClick(&D, Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(P.edUfficio, Qt::Key_Space);
        Avanti(D);
    });
}

TPasso Oggetto(const char *Cerca)
{
    return Passo("TFrmDlNIROggetto", [Cerca](QDialog &D) {
        const QString Testo = QString::fromUtf8(Cerca);
        // The subject "Espropriazione immobiliare" is also the name of its group.
        SulDialogoModaleSopra(&D,
                              NelPicker(Testo, Testo == QLatin1String("espropriazione immobiliare") ? 2 : 1));
        QTest::keyClick(&D, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(static_cast<TFrmDlNIROggetto &>(D).edOggMN, Qt::Key_Space);
        Avanti(D);
    });
}

// The precept and the seizure as the subject asks for them.
TPasso Date(const QString &Oggetto)
{
    return Passo("TFrmDlNIRDateEstremiVersamento", [Oggetto](QDialog &D) {
        Campo(D, Qt::Key_P, QStringLiteral("10012025"));
        if (IsOggEspropriazione(Oggetto)) {
            Campo(D, Qt::Key_M, QStringLiteral("1500"));
            Campo(D, Qt::Key_N, QStringLiteral("321"));
            if (Oggetto == sOggMobiliDebitore)
                Campo(D, Qt::Key_E, QStringLiteral("20012025"));
            else
                Campo(D, Qt::Key_G, QStringLiteral("21012025"));
            if (Oggetto == sOggMobiliTerzo) Campo(D, Qt::Key_T, QStringLiteral("22012025"));
        } else {
            Campo(D, Qt::Key_F, QStringLiteral("05012025"));
        }
        // The fee starts on its amount ("Euro"), to be typed.
        if (ContribUniSoloImporto(QStringLiteral("SIEC"), Oggetto))
            Campo(D, Qt::Key_B, QStringLiteral("139"));
        Avanti(D);
    });
}

// A principal party page: its fields, and its box for further parties ticked.
TPasso Parte(const char *Pagina, const TValori &Valori, bool AltreParti = false)
{
    return Passo(Pagina, [Valori, AltreParti](QDialog &D) {
        auto &P = static_cast<TFrmDlNIRDatiParte &>(D);
        Compila(P, Valori);
        if (AltreParti && P.edAltreParti->NVal() == 0) {
            P.edAltreParti->setFocus();
            QTest::keyClick(P.edAltreParti, Qt::Key_Space);
        }
        Avanti(D);
    });
}

// A list of further parties: each one entered in its dialog ("&Nuovo"), confirmed
// with Enter.
TPasso AltreParti(const char *Pagina, const QList<TValori> &Parti)
{
    return Passo(Pagina, [Parti](QDialog &D) {
        for (const TValori &V : Parti)
            NelDialogoSopra(D, Qt::Key_N, [V](QDialog &Dl) {
                Compila(static_cast<TFrmDlNIRDatiParte &>(Dl), V);
                Invio();
            });
        Avanti(D);
    });
}

TPasso Titoli(const QStringList &Descrizioni)
{
    return Passo("TFrmDlNIRTitoli", [Descrizioni](QDialog &D) {
        for (const QString &Des : Descrizioni)
            NelDialogoSopra(D, Qt::Key_N, [Des](QDialog &Dl) {
                // The only creditor is chosen; the description starts as the type's.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                Scrivi(Des);
                Conferma(Dl);
            });
        Avanti(D);
    });
}

struct TBeneMobile {
    QString Esecutato;   // typed in the list of owners; empty: the only one
    QString Tipo;        // typed in the list of kinds
    QString Descrizione;
    QString Valore;
};

TPasso BeniMobili(const QList<TBeneMobile> &Beni)
{
    return Passo("TFrmDlNIRBeniMobil", [Beni](QDialog &D) {
        for (const TBeneMobile &B : Beni)
            NelDialogoSopra(D, Qt::Key_N, [B](QDialog &Dl) {
                Scrivi(B.Descrizione);
                if (!B.Esecutato.isEmpty()) Campo(Dl, Qt::Key_E, B.Esecutato);
                Campo(Dl, Qt::Key_T, B.Tipo);
                Campo(Dl, Qt::Key_I, QStringLiteral("via dei mille 3"));
                Campo(Dl, Qt::Key_V, B.Valore);
                Conferma(Dl);
            });
        Avanti(D);
    });
}

struct TBeneImmobile {
    QString Descrizione;
    QString Classe;   // typed in the class list
    QString Area;
    QString Vani;
};

// Goods entered, then those at the positions of Elimina (from 1) deleted.
TPasso BeniImmobili(const QList<TBeneImmobile> &Beni, const QList<int> &Elimina = {})
{
    return Passo("TFrmDlNIRBeniImmobil", [Beni, Elimina](QDialog &D) {
        auto &P = static_cast<TFrmDlNIRBeniImmobil &>(D);
        for (const TBeneImmobile &B : Beni)
            NelDialogoSopra(D, Qt::Key_N, [B](QDialog &Dl) {
                Scrivi(B.Descrizione);
                Campo(Dl, Qt::Key_G, B.Classe);
                Campo(Dl, Qt::Key_I, QStringLiteral("via po"));
                Campo(Dl, Qt::Key_M, QStringLiteral("torino"));
                Campo(Dl, Qt::Key_F, B.Area);
                Campo(Dl, Qt::Key_U, B.Vani);
                Conferma(Dl);
            });
        for (int Pos : Elimina) {
            P.Lista->grLista->setCurrentCell(Pos - 1, 0);
            P.Lista->grLista->setFocus();
            Premi(&D, Qt::Key_E);   // "Eliminare la riga selezionata?" answered "Sì"
        }
        Avanti(D);
    });
}

struct TDatoCatastale {
    QString Bene;   // typed in the goods list ("[2"); empty: the only good
    QString Foglio;
    QString Particella;
};

TPasso Catasto(const QList<TDatoCatastale> &Dati)
{
    return Passo("TFrmDlNIRCatasto", [Dati](QDialog &D) {
        for (const TDatoCatastale &C : Dati)
            NelDialogoSopra(D, Qt::Key_N, [C](QDialog &Dl) {
                if (!C.Bene.isEmpty()) Campo(Dl, Qt::Key_B, C.Bene);
                Campo(Dl, Qt::Key_F, C.Foglio);
                Campo(Dl, Qt::Key_P, C.Particella);
                Conferma(Dl);
            });
        Avanti(D);
    });
}

struct TDiritto {
    QString Controparte;   // typed in the list of debtors
    QString Bene;          // typed in the goods list
    QString Tipo;          // typed in the list of kinds
    QString Frazione;
    QString Totale;
};

// The rights entered, then Fine: "&Avanti" or "&Indietro".
TPasso Diritti(const QList<TDiritto> &Diritti_, const TAzione &Fine = Avanti)
{
    return Passo("TFrmDlNIRDiritti", [Diritti_, Fine](QDialog &D) {
        for (const TDiritto &R : Diritti_)
            NelDialogoSopra(D, Qt::Key_N, [R](QDialog &Dl) {
                Campo(Dl, Qt::Key_O, R.Controparte);
                Campo(Dl, Qt::Key_B, R.Bene);
                Campo(Dl, Qt::Key_D, R.Tipo);
                Campo(Dl, Qt::Key_F, R.Frazione);
                Campo(Dl, Qt::Key_T, R.Totale);
                Conferma(Dl);
            });
        Fine(D);
    });
}

// The lawyers: the one of the address book is there already; a second one is typed.
TPasso Avvocati()
{
    return Passo("TFrmDlNIRDatiAvvocato", [](QDialog &D) {
        DigitaAvvocato(D, SecondoAvvocato());
        EXPECT_EQ(gNIRArAvvocati.size(), 2);
        Avanti(D);
    });
}

TPasso Riepilogo(const QString &Nome)
{
    return Passo("TFrmDlNIRRiepilogo", [Nome](QDialog &D) {
        ScriviNomeNota(&D, Nome);
        Stampa(D);
    });
}

// ---------------------------------------------------------------- what a note holds

QString NomeParte(const QString &Id)
{
    for (TTipoParteNIR T : {tpAttore, tpConvenuto, tpCustode, tpTerzoPignorato}) {
        const TValoriParte &P = PartePrincipale(T);
        if (!Id.isEmpty() && P.IdParte == Id) return P.Cognome + u' ' + P.Nome;
        for (const TValoriParte &A : AltrePartiDelLato(T))
            if (A.IdParte == Id) return A.Cognome + u' ' + A.Nome;
    }
    return QStringLiteral("?") + Id;
}

QString PosizioneBene(const QString &Id)
{
    const int i = Id.isEmpty() ? -1 : IndexOfArBeniImmobili(Id);
    return i >= 0 ? QString::number(i + 1) : QStringLiteral("?") + Id;
}

// The note's parties, lawyers, titles, goods, cadastral entries and rights, every
// link told by name or position rather than by identifier (the reader gives fresh
// identifiers).
QStringList Contenuto()
{
    QStringList R;
    const auto Unisci = [](const QStringList &L) { return L.join(u'|'); };
    for (TTipoParteNIR T : {tpAttore, tpConvenuto, tpCustode, tpTerzoPignorato}) {
        const TValoriParte &P = PartePrincipale(T);
        if (!P.IdParte.isEmpty()) R << Unisci({QStringLiteral("parte %1").arg(int(T)), P.Cognome, P.Nome});
        for (const TValoriParte &A : AltrePartiDelLato(T))
            R << Unisci({QStringLiteral("altra %1").arg(int(T)), A.Cognome, A.Nome, A.DataNascita,
                         A.LuogoNascita, A.CodNatura, A.Indirizzo, A.Comune, A.Provincia, A.CodiceFiscale});
    }
    for (const TDatiAvvocato &A : gNIRArAvvocati)
        R << Unisci({QStringLiteral("avvocato"), A.Cognome, A.Nome, A.CodiceFiscale, A.TesseraNumero,
                     A.Recapito.Indirizzo, A.Recapito.Cap, A.Recapito.Comune, A.Recapito.Provincia});
    for (const TArTitoliEle &T : gNIRArTitoli)
        R << Unisci({QStringLiteral("titolo"), NomeParte(T.IdCreditore), QString::number(T.IdxTipoTitolo),
                     T.Descrizione});
    for (const TArBeniMobilEle &B : gNIRArBeniMobil)
        R << Unisci({QStringLiteral("mobile"), NomeParte(B.IdParte), QString::number(B.IdxTipoBene),
                     B.TipoBene, B.Descrizione, B.Indirizzo, CurToStNIR(B.Valore)});
    for (const TArBeniImmobilEle &B : gNIRArBeniImmobil)
        R << Unisci({QStringLiteral("immobile"),
                     B.Indirizzo,
                     B.NumeroCivico,
                     B.Comune,
                     B.Edificio,
                     B.Scala,
                     B.Interno,
                     B.Piano,
                     B.Descrizione,
                     QString::number(B.IdxTipoCatasto),
                     B.CodTipoCatasto,
                     B.DesTipoCatasto,
                     QString::number(B.Classato),
                     QString::number(B.IdxTipoClasse),
                     QString::number(B.IdxTipoDenuncia),
                     B.NumeroDenuncia,
                     B.AnnoDenuncia,
                     B.DataDenuncia,
                     QString::number(B.IdxTipoArea),
                     B.CodTipoArea,
                     CurToStNIR(B.Area),
                     CurToStNIR(B.NumeroVani),
                     CurToStNIR(B.MetriCubi),
                     B.UnitaNegoziale});
    for (const TArCatastoEle &C : gNIRArCatasto)
        R << Unisci({QStringLiteral("catasto"), PosizioneBene(C.IdBene), C.Sezione, C.Foglio, C.Particella,
                     C.SubParticella, C.Subalterno, C.Subalterno2, C.GraffatoCon});
    // The rights travel under their debtor: a note read back lists them debtor by
    // debtor, each debtor's in the order they were entered.
    QStringList Debitori{gNIRConvenutoPrinc.IdParte};
    for (const TValoriParte &P : gNIRArAltriConvenuti)
        Debitori << P.IdParte;
    TArDiritti PerDebitore = gNIRArDiritti;
    std::stable_sort(PerDebitore.begin(), PerDebitore.end(),
                     [&](const TArDirittiEle &A, const TArDirittiEle &B) {
                         return Debitori.indexOf(A.IdParte) < Debitori.indexOf(B.IdParte);
                     });
    for (const TArDirittiEle &D : PerDebitore)
        R << Unisci({QStringLiteral("diritto"), NomeParte(D.IdParte), PosizioneBene(D.IdBene),
                     QString::number(D.IdxTipoDiritto), D.Frazione, D.TotaleFrazioni});
    return R;
}

// The rows of the list a page shows (further parties or an enforcement list).
QList<QStringList> RigheDellaPagina(QDialog &D)
{
    const TKoStringGrid *G = nullptr;
    if (auto *E = qobject_cast<TFrmDlNIRElencoEsecuzioni *>(&D))
        G = E->Lista->grLista;
    else if (auto *A = qobject_cast<TFrmDlNIRDatiAltreParti *>(&D))
        G = A->grAltreParti;
    QList<QStringList> R;
    for (int r = 1; G && r < G->RowCount(); ++r)
        R << Riga(G, r);
    if (qobject_cast<TFrmDlNIRDiritti *>(&D)) {
        // Debtor by debtor, as a note read back lists them (the debtor's name first).
        const QStringList Debitori = DescrizioniParti(gNIRArControparti);
        std::stable_sort(R.begin(), R.end(), [&](const QStringList &A, const QStringList &B) {
            return Debitori.indexOf(A.value(0)) < Debitori.indexOf(B.value(0));
        });
    }
    return R;
}

QString ProprietaRadice(const QByteArray &Xml, const char *Nome)
{
    pugi::xml_document Doc;
    if (!Doc.load_buffer(Xml.constData(), size_t(Xml.size()))) return QStringLiteral("(not XML)");
    const std::string Q = std::string("/document/property[@name='") + Nome + "']";
    return QString::fromUtf8(Doc.select_node(Q.c_str()).node().text().get());
}

// ---------------------------------------------------------------- the paths

struct TCasoPercorso {
    const char *Nome;
    QString Oggetto;
    QList<TPasso> Passi;    // the first run, going back included
    QStringList Percorso;   // the pages of the reopened note, walked straight on
    QStringList Stampati;   // texts the printed note holds
    QStringList NelXml;     // texts the saved note holds
};

const TValori Creditore = {{cCognome, "Rossi"}, {cNome, "Mario"}, {cData, "01011980"}, {cLuogo, "Roma"}};
const TValori Debitore = {{cCognome, "Verdi"}, {cNome, "Anna"}};

QStringList Pagine(std::initializer_list<const char *> L)
{
    QStringList R;
    for (const char *P : L)
        R << QString::fromLatin1(P);
    return R;
}

// The pages every enforcement note starts with, up to the defendant.
QList<TPasso> Inizio(const char *CercaOggetto, const QString &Oggetto)
{
    return {Registro(),    Passo("TFrmDlNIREstremiAttoIntroduttivo"), ::Oggetto(CercaOggetto),
            Date(Oggetto), Parte("TFrmDlNIRDatiAttore", Creditore),   Avvocati()};
}
const QStringList PagineIniziali = Pagine({"TFrmDlNIRSelezioneSistema", "TFrmDlNIREstremiAttoIntroduttivo",
                                           "TFrmDlNIROggetto", "TFrmDlNIRDateEstremiVersamento",
                                           "TFrmDlNIRDatiAttore", "TFrmDlNIRDatiAvvocato"});

QString RigaTitolo(const QString &Etichetta, const QString &Valore)
{
    return QStringLiteral("<tr><td><FONT face=Arial size=2><b>") + Etichetta + QStringLiteral(" </b>")
        + Valore + QStringLiteral("</FONT></td></tr>");
}
QString RigaBene(const QString &Etichetta, const QString &Valore)
{
    return QStringLiteral("<tr><td colspan=2><FONT face=Arial size=2><b>") + Etichetta
        + QStringLiteral("</b>&nbsp;") + Valore + QStringLiteral("</FONT></td></tr>");
}

QList<TCasoPercorso> Casi()
{
    QList<TCasoPercorso> C;

    // At the debtor's, without further custodians; back from the titles to the
    // custodian, and from the summary to the goods.
    {
        TCasoPercorso K{
            "510001", sOggMobiliDebitore, Inizio("presso il debitore", sOggMobiliDebitore), {}, {}, {}};
        K.Passi << Parte("TFrmDlNIRDatiConvenuto", Debitore) << Passo("TFrmDlNIRDatiCustode")
                << Passo("TFrmDlNIRTitoli", Indietro) << Passo("TFrmDlNIRDatiCustode")
                << Titoli({"Cambiale n. 5"}) << BeniMobili({{"", "8", "Auto blu", "2500"}})
                << Passo("TFrmDlNIRRiepilogo", Indietro) << Passo("TFrmDlNIRBeniMobil")
                << Riepilogo(QStringLiteral("Mobiliare"));
        K.Percorso = PagineIniziali
            + Pagine({"TFrmDlNIRDatiConvenuto", "TFrmDlNIRDatiCustode", "TFrmDlNIRTitoli",
                      "TFrmDlNIRBeniMobil", "TFrmDlNIRRiepilogo"});
        K.Stampati = QStringList{RigaTitolo("CREDITORE", "ROSSI MARIO"),
                                 RigaTitolo("DESCRIZIONE", "Cambiale n. 5"),
                                 RigaBene("ESECUTATO", "VERDI ANNA"), RigaBene("DESCRIZIONE", "Auto blu"),
                                 RigaBene("VALORE DEL COMPENDIO PIGNORATO", "2.500,00")};
        C << K;
    }
    // At the debtor's, with a principal and a further custodian.
    {
        TCasoPercorso K{"510001 custodians",
                        sOggMobiliDebitore,
                        Inizio("presso il debitore", sOggMobiliDebitore),
                        {},
                        {},
                        {}};
        K.Passi << Parte("TFrmDlNIRDatiConvenuto", Debitore)
                << Parte("TFrmDlNIRDatiCustode", {{cCognome, "Neri"}, {cNome, "Paolo"}}, true)
                << AltreParti("TFrmDlNIRDatiAltriCustodi", {{{cCognome, "Bruni"}, {cNome, "Carla"}}})
                << Titoli({"Sentenza n. 7"}) << BeniMobili({{"", "3", "Divano", "300"}})
                << Riepilogo(QStringLiteral("Mobiliare custodi"));
        K.Percorso = PagineIniziali
            + Pagine({"TFrmDlNIRDatiConvenuto", "TFrmDlNIRDatiCustode", "TFrmDlNIRDatiAltriCustodi",
                      "TFrmDlNIRTitoli", "TFrmDlNIRBeniMobil", "TFrmDlNIRRiepilogo"});
        // The printed note has no box for custodians: they travel in the XML only.
        K.Stampati = QStringList{RigaBene("DESCRIZIONE", "Divano")};
        C << K;
    }
    // At a third party's, with a garnishee and a further one; a third garnishee and
    // its good entered, then, back from the summary to the garnishees, deleted.
    {
        TCasoPercorso K{"510002", sOggMobiliTerzo, Inizio("presso terzi", sOggMobiliTerzo), {}, {}, {}};
        K.Passi << Parte("TFrmDlNIRDatiConvenuto", Debitore) << Passo("TFrmDlNIRDatiCustode")
                << Parte("TFrmDlNIRDatiTerzoPignorato", {{cCognome, "Bianchi"}, {cNome, "Luca"}}, true)
                << AltreParti("TFrmDlNIRDatiAltriTerziPignorati",
                              {{{cCognome, "Gialli"}, {cNome, "Sara"}}, {{cCognome, "Zeta"}, {cNome, "Ugo"}}})
                << Titoli({"Decreto n. 12"})
                << BeniMobili({{"B", "24", "Stipendio", "1500"},
                               {"G", "6", "Conto corrente", "800"},
                               {"Z", "6", "Cassetta", "50"}})
                << Passo("TFrmDlNIRRiepilogo", Indietro) << Passo("TFrmDlNIRBeniMobil", Indietro)
                << Passo("TFrmDlNIRTitoli", Indietro)
                << Passo("TFrmDlNIRDatiAltriTerziPignorati",
                         [](QDialog &D) {
                             // The further garnishee entered by mistake goes, and its good with it.
                             auto &P = static_cast<TFrmDlNIRDatiAltreParti &>(D);
                             P.grAltreParti->setCurrentCell(1, 0);
                             P.grAltreParti->setFocus();
                             Premi(&D, Qt::Key_E);
                             EXPECT_EQ(gNIRArBeniMobil.size(), 2);
                             Avanti(D);
                         })
                << Passo("TFrmDlNIRTitoli") << Passo("TFrmDlNIRBeniMobil")
                << Riepilogo(QStringLiteral("Presso terzi"));
        K.Percorso = PagineIniziali
            + Pagine({"TFrmDlNIRDatiConvenuto", "TFrmDlNIRDatiCustode", "TFrmDlNIRDatiTerzoPignorato",
                      "TFrmDlNIRDatiAltriTerziPignorati", "TFrmDlNIRTitoli", "TFrmDlNIRBeniMobil",
                      "TFrmDlNIRRiepilogo"});
        K.Stampati = QStringList{
            RigaBene("ESECUTATO", "BIANCHI LUCA"), RigaBene("ESECUTATO", "GIALLI SARA"),
            RigaBene("DESCRIZIONE", "Conto corrente"),
            "<b>Data di notifica del pignoramento a terzo </b>22/01/2025",
            // The amount chosen, not an unpaid fee.
            "<b>Contributo unificato:</b></font></td><td><FONT face=Arial size=2>Euro 139,00"};
        K.NelXml = QStringList{
            R"(<property name="esentecontributounificato" type="boolean">false</property>)",
            R"(<property name="importocontributounificato" type="float">139.00</property>)"};
        C << K;
    }
    // Immovables: two goods (a third one entered and deleted after going back from
    // the rights), three cadastral entries, rights of two debtors.
    {
        TCasoPercorso K{"610001", sOggImmobili, Inizio("espropriazione immobiliare", sOggImmobili),
                        {},       {},           {}};
        const QString V = KoSeparatoreDecimale();
        K.Passi << Parte("TFrmDlNIRDatiConvenuto", Debitore, true)
                << AltreParti("TFrmDlNIRDatiAltriConvenuti", {{{cCognome, "Bruni"}, {cNome, "Carla"}}})
                << Passo("TFrmDlNIRTitoli", Indietro) << Passo("TFrmDlNIRDatiAltriConvenuti")
                << Titoli({"Mutuo n. 1", "Sentenza n. 2"})
                << BeniImmobili({{"Villa", "V", "1234" + V + "5", "4" + V + "5"},
                                 {"Box", "G", "18", ""},
                                 {"Cantina", "CN", "9", ""}})
                << Catasto({{"[1", "12", "345"}, {"[1", "12", "346"}, {"[2", "13", "7"}, {"[3", "14", "8"}})
                << Diritti({{"V", "[1", "N", "1", "2"},
                            {"B", "[1", "N", "1", "2"},
                            {"V", "[2", "Usu", "1", "1"},
                            {"B", "[3", "P", "1", "1"}},
                           Indietro)
                << Passo("TFrmDlNIRCatasto", Indietro) << BeniImmobili({}, {3}) << Passo("TFrmDlNIRCatasto")
                << Passo("TFrmDlNIRDiritti") << Riepilogo(QStringLiteral("Immobiliare"));
        K.Percorso = PagineIniziali
            + Pagine({"TFrmDlNIRDatiConvenuto", "TFrmDlNIRDatiAltriConvenuti", "TFrmDlNIRTitoli",
                      "TFrmDlNIRBeniImmobil", "TFrmDlNIRCatasto", "TFrmDlNIRDiritti", "TFrmDlNIRRiepilogo"});
        // The surface typed with decimals (and thousands, where the format has
        // them) is a plain decimal number in the note.
        K.NelXml = QStringList{R"(<property name="area" type="float">1234.5</property>)",
                               R"(<property name="numerovani" type="float">4.5</property>)"};
        K.Stampati = QStringList{RigaBene("SUPERFICIE", "1234.5"), RigaBene("NUMERO VANI", "4.5"),
                                 RigaBene("BENE", "[2] Box") + RigaBene("SEZIONE", "")
                                     + RigaBene("FOGLIO", "13"),
                                 RigaTitolo("PARTE", "BRUNI CARLA") + RigaTitolo("BENE", "[1] Villa")};
        C << K;
    }
    // Another enforcement subject goes as an ordinary note: no custodian, titles
    // or goods.
    {
        TCasoPercorso K{
            "511010", QStringLiteral("511010"), Inizio("rifissazione dello sfratto", "511010"), {}, {}, {}};
        K.Passi << Parte("TFrmDlNIRDatiConvenuto", Debitore) << Passo("TFrmDlNIRRiepilogo", Indietro)
                << Passo("TFrmDlNIRDatiConvenuto") << Riepilogo(QStringLiteral("Sfratto"));
        K.Percorso = PagineIniziali + Pagine({"TFrmDlNIRDatiConvenuto", "TFrmDlNIRRiepilogo"});
        K.Stampati = QStringList{"VERDI"};
        C << K;
    }
    return C;
}

TAvvocatoEle AvvocatoDellaRubrica()
{
    TAvvocatoEle V;
    V.Versione = QStringLiteral("00002");
    V.Cognome = QStringLiteral("FERRI");
    V.Nome = QStringLiteral("LUCA");
    V.CodiceFiscale = CodFiscDiProva(QStringLiteral("FRRLCU70A01A944"));
    V.Indirizzo = QStringLiteral("VIA ROMA 1");
    V.Comune = QStringLiteral("BOLOGNA");
    V.Cap = QStringLiteral("40121");
    V.Provincia = QStringLiteral("BO");
    V.TesseraNumero = QStringLiteral("T77");
    return V;
}

class PercorsiEsecuzioni : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.Valida());
        Utente.SostituisceLeNoteSalvate();   // reopened notes are printed over their files
        // The one lawyer of the address book is the lawyer of a new note.
        GlobAvvocati = {AvvocatoDellaRubrica()};
    }
    void TearDown() override
    {
        PulisciNIR();
        GlobAvvocati.clear();
    }

    // One run of the wizard with the program's pages; the print goes to a folder
    // of the test, its outcome and the note as it stood kept.
    void Esegui(const QString &NoteBase, const QByteArray &Xml)
    {
        TCorsaWizard Corsa;
        Corsa.Opzioni = [this] { return Casa.StampaSenzaBrowser(); };
        Corsa.PrimaDellaStampa = [this](const TRecordNota &, const QString &Base) {
            Stampato = Contenuto();
            Base_ = Base;
        };
        const QList<TStampaWizard> Stampe = EseguiWizard(Corsa, NoteBase, Xml);
        if (!Stampe.isEmpty()) Esito = Stampe.last().Esito;
    }

    TCasaDiProva Casa{TCasaDiProva::tabUffici | TCasaDiProva::tabContribUnif};
    TInterazioneTest Utente;
    TEsitoStampa Esito;
    QStringList Stampato;
    QString Base_;
};

TEST_P(PercorsiEsecuzioni, ANewNoteSavedPrintedReadBackAndReopened)
{
    const TCasoPercorso Caso = Casi().at(GetParam());
    SCOPED_TRACE(Caso.Nome);

    // ---- the new note, page by page
    QList<TPasso> Passi = Caso.Passi;
    QStringList Attese;
    for (const TPasso &P : Passi)
        Attese << P.Pagina;
    QMap<QString, QList<QStringList>> Righe;
    Utente.Risposte = {1, 1, 1, 1};   // "Eliminare la riga selezionata?": "Sì"
    QStringList Mostrate;
    Utente.CopioneGenerico = [&](QDialog *D) {
        const QString Nome = NomePaginaVista(D);
        Mostrate << Nome;
        if (Passi.isEmpty() || Passi.first().Pagina != Nome) {
            ADD_FAILURE() << "unexpected page " << Nome.toStdString();
            D->QDialog::done(QDialog::Rejected);
            return;
        }
        Passi.takeFirst().Azione(*D);
        Righe[Nome] = RigheDellaPagina(*D);
        EXPECT_FALSE(D->isVisible()) << Mostrate.join(u',').toStdString() << ": "
                                     << Utente.Testi().join(u'|').toStdString();
    };
    Esegui(QString(), QByteArray());
    EXPECT_EQ(Mostrate, Attese);
    ASSERT_TRUE(Esito.Completata) << Utente.Testi().join(u'|').toStdString();
    EXPECT_TRUE(Utente.Testi().filter(QStringLiteral("ERRORE"), Qt::CaseInsensitive).isEmpty());

    // ---- saved as the barcodes carry it, and read back into the same note
    const QByteArray Salvato = LeggiFile(Base_ + QStringLiteral(".xml"));
    ASSERT_FALSE(Salvato.isEmpty());
    const QByteArray Info = LeggiFile(Base_ + QStringLiteral(".ini"));
    ASSERT_TRUE(Info.contains("[Avvocato2]")) << Info.toStdString();
    EXPECT_EQ(Salvato, Esito.TestoXML);
    EXPECT_EQ(ProprietaRadice(Salvato, "codiceoggetto"), Caso.Oggetto);
    EXPECT_EQ(ProprietaRadice(Salvato, "datanotificaprecetto"), QStringLiteral("10/01/2025"));
    if (IsOggEspropriazione(Caso.Oggetto)) {
        EXPECT_EQ(ProprietaRadice(Salvato, "importoprecetto"), QStringLiteral("1500.00"));
        EXPECT_EQ(ProprietaRadice(Salvato, "numeropignoramento"), QStringLiteral("321"));
    }
    for (const QString &T : Caso.NelXml)
        EXPECT_TRUE(Salvato.contains(T.toLatin1())) << T.toStdString();
    PulisciNIR();
    ResetIdNIR();
    const TRiaperturaNIR Riaperta = RiapriNotaNIR(Base_, Salvato);
    ASSERT_TRUE(Riaperta.Letto);
    AdottaNotaRiaperta(Riaperta);
    EXPECT_EQ(Contenuto(), Stampato);

    ASSERT_GT(Esito.NumImmagini, 0);
    EXPECT_EQ(LettoDaiBarcode(Esito), Salvato);

    const QString Pagina = QString::fromLatin1(
        LeggiFile(Esito.Cartella + QStringLiteral("DAZAVUZI_PDF417.html")));
    for (const QString &T : Caso.Stampati)
        EXPECT_TRUE(Pagina.contains(T)) << T.toStdString();

    // ---- the reprint without windows gives the same note
    PulisciNIR();
    const QString Ristampa = Casa.Percorso(QStringLiteral("ristampa"));
    RistampaNota(Base_ + QStringLiteral(".xml"), Ristampa);
    EXPECT_EQ(LeggiFile(Ristampa + u'/' + QFileInfo(Base_).fileName() + QStringLiteral(".xml")).toStdString(),
              Salvato.toStdString());

    // ---- reopened, every page confirmed as it shows, the same lists on screen
    PulisciNIR();
    Utente.Pulisci();
    Mostrate.clear();
    const QMap<QString, QList<QStringList>> RighePrima = Righe;
    Righe.clear();
    Utente.CopioneGenerico = [&](QDialog *D) {
        Mostrate << NomePaginaVista(D);
        Righe[Mostrate.last()] = RigheDellaPagina(*D);
        if (qobject_cast<TFrmDlNIRRiepilogo *>(D))
            Stampa(*D);
        else
            Avanti(*D);
    };
    Esito = {};
    Esegui(Base_, Salvato);
    EXPECT_EQ(Mostrate, Caso.Percorso);
    EXPECT_EQ(Righe, RighePrima);
    ASSERT_TRUE(Esito.Completata) << Utente.Testi().join(u'|').toStdString();
    EXPECT_EQ(LeggiFile(Base_ + QStringLiteral(".xml")).toStdString(), Salvato.toStdString());
    EXPECT_EQ(LeggiFile(Base_ + QStringLiteral(".ini")).toStdString(), Info.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Percorsi, PercorsiEsecuzioni, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int> &I) {
                             std::string N = Casi().at(I.param).Nome;
                             std::replace(N.begin(), N.end(), ' ', '_');
                             return "SIEC_" + N;
                         });

}   // namespace
