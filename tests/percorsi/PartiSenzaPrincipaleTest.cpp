// Further defendants need a principal one. Read back, the first party of a side
// always becomes its principal: a note saved with further defendants and no
// principal would come back changed. The wizard therefore never prints such a
// note: the principal page refuses to be emptied while further parties are
// listed, and the list adds none while the principal is absent. What is typed is
// what is saved and what comes back.
#include "Percorso.h"

#include "tests/support/DialogoModale.h"
#include "tests/pages/parti/SupportoParti.h"

#include "Ctrls/KoStringGrid.h"
#include "Src/pages/ListaWizard.h"
#include "Src/model/RegoleParti.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"

#include <pugixml.hpp>

namespace {

const TCasoPercorso &CasoSIVG()
{
    for (const TCasoPercorso &C : CasiPercorso())
        if (C.SenzaConvenuto) return C;
    return CasiPercorso().front();
}

// The Parte elements of a saved note, as type:surname.
QStringList PartiNellXml(const QByteArray &Xml)
{
    pugi::xml_document Doc;
    EXPECT_TRUE(Doc.load_buffer(Xml.constData(), size_t(Xml.size())));
    QStringList R;
    for (const pugi::xpath_node &X : Doc.select_nodes("//Parte"))
        R << QString::fromUtf8(X.node().attribute("Tipo").value()) + u':'
                + QString::fromUtf8(X.node().child("CognomeODenominazione").child_value());
    return R;
}

void SvuotaCognome(TFrmDlNIRDatiParte &P)
{
    Vai(&P, P.lbCognome);
    QTest::keyClick(P.edCognome, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(P.edCognome, Qt::Key_Backspace);
    EXPECT_EQ(P.edCognome->TVal(), QString());
}

class PartiSenzaPrincipale : public TPercorso { };

// A defendant and a further one typed; back on the defendant's page the lawyer
// empties it: refused, with the reason, until the principal is there again.
TEST_F(PartiSenzaPrincipale, ThePrincipalCannotBeEmptiedUnderFurtherParties)
{
    const QString NomeNota = QStringLiteral("Volontaria con due resistenti");
    CopioniNotaNuova(CasoSIVG(), NomeNota);
    int VolteConvenuto = 0, VolteAltri = 0;
    QString Rifiuto;
    bool RestaAperta = false;
    Copioni[QStringLiteral("TFrmDlNIRDatiConvenuto")] = [&](QDialog *D) {
        auto &P = *static_cast<TFrmDlNIRDatiParte *>(D);
        if (VolteConvenuto++ == 0) {
            Compila(P, {{cCognome, "Bianchi"}, {cNome, "Anna"}});
            Premi(&P, Qt::Key_U);   // the page of further defendants
            Premi(&P, Qt::Key_A);
            return;
        }
        EXPECT_EQ(P.edCognome->TVal(), QStringLiteral("BIANCHI"));
        SvuotaCognome(P);
        Utente.Messaggi.clear();
        Premi(&P, Qt::Key_A);
        RestaAperta = P.isVisible();
        Rifiuto = Utente.Testi().join(u'|');
        EXPECT_EQ(QApplication::focusWidget(), P.edCognome);
        Scrivi(QStringLiteral("Bianchi"));
        Premi(&P, Qt::Key_A);
    };
    Copioni[QStringLiteral("TFrmDlNIRDatiAltriConvenuti")] = [&](QDialog *D) {
        if (VolteAltri++ == 0) {
            AlProssimo<TFrmDlNIRDatiParte>([](TFrmDlNIRDatiParte *F) {
                Compila(*F, {{cCognome, "Neri"}, {cNome, "Ugo"}});
                Invio();
            });
            Premi(D, Qt::Key_N);
            EXPECT_EQ(gNIRArAltriConvenuti.size(), 1);
            Premi(D, Qt::Key_I);   // "&Indietro", to the principal defendant
            return;
        }
        Premi(D, Qt::Key_A);
    };
    const TNotaStampata N = Esegui();
    ASSERT_TRUE(N.Stampata) << Utente.Testi().join(u'|').toStdString();
    EXPECT_TRUE(RestaAperta);
    EXPECT_EQ(Rifiuto, MsgAltrePartiSenzaPrincipale);
    const QByteArray Xml = LeggiFile(N.NoteBase + QStringLiteral(".xml"));
    const QStringList Attese = {"AP:ROSSI", "AS:GIALLI", "AS:GAMMA SRL", "CP:BIANCHI", "CS:NERI"};
    EXPECT_EQ(PartiNellXml(Xml), Attese);

    // Reopened and walked unchanged: each defendant where it was typed.
    CopioniNotaInvariata();
    const TNotaStampata R = Esegui(N.NoteBase, Xml);
    ASSERT_TRUE(R.Stampata);
    ASSERT_TRUE(R.Pagine.Convenuto.has_value());
    EXPECT_EQ(R.Pagine.Convenuto->Parte.Cognome, QStringLiteral("BIANCHI"));
    ASSERT_EQ(R.AltriConvenuti.size(), 1);
    EXPECT_EQ(R.AltriConvenuti[0].Cognome, QStringLiteral("NERI"));
    EXPECT_EQ(LeggiFile(N.NoteBase + QStringLiteral(".xml")).toStdString(), Xml.toStdString());
}

// With the defendant left out, the list of further defendants takes none: the
// note goes on with no defendant at all, and comes back so.
TEST_F(PartiSenzaPrincipale, WithoutThePrincipalTheListTakesNoParty)
{
    CopioniNotaNuova(CasoSIVG(), QStringLiteral("Volontaria senza resistenti"));
    bool DialogoAperto = false;
    Copioni[QStringLiteral("TFrmDlNIRDatiConvenuto")] = [](QDialog *D) {
        Premi(D, Qt::Key_U);
        Premi(D, Qt::Key_A);
    };
    Copioni[QStringLiteral("TFrmDlNIRDatiAltriConvenuti")] = [&](QDialog *D) {
        auto *P = static_cast<TFrmDlNIRDatiAltreParti *>(D);
        Premi(D, Qt::Key_N);
        DialogoAperto = QApplication::activeModalWidget() != D;
        EXPECT_EQ(P->grAltreParti->RowCount(), 2);   // titles and the empty row
        Premi(D, Qt::Key_A);
    };
    const TNotaStampata N = Esegui();
    ASSERT_TRUE(N.Stampata) << Utente.Testi().join(u'|').toStdString();
    EXPECT_FALSE(DialogoAperto);
    EXPECT_TRUE(N.AltriConvenuti.isEmpty());
    const QByteArray Xml = LeggiFile(N.NoteBase + QStringLiteral(".xml"));
    const QStringList Attese = {"AP:ROSSI", "AS:GIALLI", "AS:GAMMA SRL"};
    EXPECT_EQ(PartiNellXml(Xml), Attese);
    EXPECT_EQ(Utente.Testi(), QStringList());
}

}   // namespace
