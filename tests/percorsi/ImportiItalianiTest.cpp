// A new SICC note typed with Italian amounts ("150.000,00") from the first page to
// the print: the saved note, the printout and the barcodes carry the amounts as
// typed, and the note reopens and prints the same. Reopened once more, a new value
// of the case typed on the act page brings the fee of its band to the dates page,
// which says so before "Avanti" takes it.
#include "Percorso.h"

#include "tests/pages/date/SupportoDate.h"
#include "tests/pages/parti/SupportoParti.h"
#include "tests/support/LettoreBarcode.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Src/pages/causa/FormDlNIREstremiAttoIntroduttivo.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <pugixml.hpp>

namespace {

QString Nodo(const QByteArray &Xml, const char *Percorso)
{
    pugi::xml_document Doc;
    if (!Doc.load_buffer(Xml.constData(), size_t(Xml.size()))) return QStringLiteral("(not XML)");
    return QString::fromUtf8(Doc.select_node(Percorso).node().child_value());
}

// What every print of the note must hold: the saved file is what went to the
// barcodes and the printout, with the amounts in the Italian form the note carries.
void StampaConImporti(const TNotaStampata &N, const QString &Base, const char *Valore, const char *Contributo)
{
    ASSERT_TRUE(N.Stampata);
    ASSERT_TRUE(N.Esito.Completata);
    const QByteArray Xml = LeggiFile(Base + QStringLiteral(".xml"));
    EXPECT_EQ(Xml, N.Esito.TestoXML);
    EXPECT_EQ(Nodo(Xml, "//ValoreControversia"), QString::fromLatin1(Valore));
    EXPECT_EQ(Nodo(Xml, "//ImportoContributo"), QString::fromLatin1(Contributo));
    EXPECT_EQ(LettoDaiBarcode(N.Esito).toStdString(), Xml.toStdString());
    const QByteArray Html = LeggiFile(QDir(N.Esito.Cartella).filePath(QStringLiteral("DAZAVUZI.html")));
    EXPECT_TRUE(Html.contains(QByteArray("Euro ") + Valore)) << Valore;
    EXPECT_TRUE(Html.contains(QByteArray("Euro ") + Contributo)) << Contributo;
}

class ImportiItaliani : public TPercorso { };

TEST_F(ImportiItaliani, TypedTheItalianWaySavedAsTypedAndTheFeeFollowsANewValue)
{
    const TCasoPercorso C{"SICC importi",
                          "SICC",
                          0,
                          "tribunale ordinario di roma",
                          "0580910098",
                          false,
                          "150.000,00",
                          "altri contratti atipici",
                          "143999",
                          [](TFrmDlNIRDateEstremiVersamento &P) {
                              EXPECT_FALSE(P.lbAvvisoValore->isVisible());
                              // The fee from the calculator's bands for 150.000,00 euro.
                              SulCalcolo([](TFrmDlContributoUnif &K) {
                                  Alt(&K, 's');
                                  Premi(K.btConferma);
                              });
                              Premi(P.btContribUni);
                              EXPECT_EQ(P.edImportoContribUni->text(), QStringLiteral("759,00"));
                              P.activateWindow();
                              EXPECT_TRUE(
                                  QTest::qWaitFor([&P] { return QApplication::activeWindow() == &P; }, 5000));
                              Alt(&P, 'v');
                              Digita(QStringLiteral("F23 n. 15"));
                          },
                          false};
    const QString NomeNota = QStringLiteral("Causa importi");
    const QString Base = PrivatePath + QStringLiteral("Note/") + NomeNota;
    CopioniNotaNuova(C, NomeNota);
    Copioni[QStringLiteral("TFrmDlNIREstremiAttoIntroduttivo")] = [](QDialog *D) {
        auto *P = static_cast<TFrmDlNIREstremiAttoIntroduttivo *>(D);
        Alt(D, 'v');
        EXPECT_EQ(QApplication::focusWidget(), P->edValore);
        Digita(QStringLiteral("150.000,00"));
        EXPECT_EQ(P->edValore->text(), QStringLiteral("150.000,00"));
        Premi(D, Qt::Key_A);
        EXPECT_EQ(gNIRValoreControversia, Currency::FromInt(150000));
    };
    const TNotaStampata N = Esegui();
    EXPECT_EQ(Utente.Testi(), QStringList()) << "no message along the way";
    StampaConImporti(N, Base, "150.000,00", "759,00");
    const QByteArray Xml = LeggiFile(Base + QStringLiteral(".xml"));

    // Reopened and confirmed page after page: the same note.
    Utente.Pulisci();
    CopioniNotaInvariata();
    const TNotaStampata R = Esegui(Base, Xml);
    EXPECT_EQ(Utente.Testi(), QStringList{TInterazioneTest::DomandaSostituzione(NomeNota)});
    StampaConImporti(R, Base, "150.000,00", "759,00");
    EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")).toStdString(), Xml.toStdString());

    // Reopened with a new value: the fee of the new band, said on the dates page.
    Utente.Pulisci();
    CopioniNotaInvariata();
    Copioni[QStringLiteral("TFrmDlNIREstremiAttoIntroduttivo")] = [](QDialog *D) {
        auto *P = static_cast<TFrmDlNIREstremiAttoIntroduttivo *>(D);
        EXPECT_EQ(P->edValore->text(), QStringLiteral("150.000,00"));
        Alt(D, 'v');
        Digita(QStringLiteral("270.000"));
        Premi(D, Qt::Key_A);
    };
    Copioni[QStringLiteral("TFrmDlNIRDateEstremiVersamento")] = [](QDialog *D) {
        auto *P = static_cast<TFrmDlNIRDateEstremiVersamento *>(D);
        EXPECT_TRUE(P->lbAvvisoValore->isVisible());
        EXPECT_EQ(P->lbAvvisoValore->text(),
                  QStringLiteral("Valore della causa cambiato: contributo unificato del nuovo scaglione, "
                                 "euro 1.214,00."));
        EXPECT_EQ(P->edImportoContribUni->text(), QStringLiteral("1.214,00"));
        Premi(D, Qt::Key_A);
    };
    const TNotaStampata V = Esegui(Base, Xml);
    EXPECT_EQ(Utente.Testi(), QStringList{TInterazioneTest::DomandaSostituzione(NomeNota)});
    StampaConImporti(V, Base, "270.000,00", "1.214,00");
    EXPECT_EQ(Nodo(LeggiFile(Base + QStringLiteral(".xml")), "//EstremiVersamento"),
              QStringLiteral("F23 n. 15"));
}

}   // namespace
