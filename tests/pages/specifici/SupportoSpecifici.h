// What the tests of the case-specific page share: a note whose subject selects a
// kind, the page's fields reached by their labels, and the element of the XML its
// record gives.
#pragma once

#include "tests/support/Collaudo.h"
#include "tests/support/CodiciProva.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoRadioGroup.h"

#include <QAbstractButton>
#include "Src/model/NIRXml.h"
#include "Src/model/RegoleCausa.h"
#include "Src/pages/specifici/FormDlNIRDatiSpecificiCausa.h"
#include "Src/pages/specifici/PannelloVerbali.h"
#include "Ctrls/KoStringGrid.h"

#include <QStackedWidget>
#include <algorithm>
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoXmlLib.h"

using TPagina = TFrmDlNIRDatiSpecificiCausa;

// A note of register Sistema whose subject is Codice (description and rite as the
// subject list gives them) at degree Grado.
inline void NotaConOggetto(const char *Sistema, const char *Codice, const char *Grado = "1OR",
                           bool ExArt615 = false)
{
    NuovaNotaDiPagina(QString::fromLatin1(Sistema));
    ExePath = QStringLiteral(NIR_SOURCE_DIR "/data/");
    RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    gNIRCodOggetto = QString::fromLatin1(Codice);
    for (int I = 0; I < GlobOggMin.size(); ++I) {
        QString Ruolo, Materia, Oggetto;
        ParseCodOggMT(GlobOggMin[I].CodOggMT, Ruolo, Materia, Oggetto);
        if (Oggetto == gNIRCodOggetto) {
            ScegliOggetto(I, QString());
            break;
        }
    }
    gNIRCodGradoAtto = Cod<TGradoAtto>(Grado);
    gNIRExArt615 = ExArt615;
}

// The field the keyboard lands on for a control (a date box: its editor).
inline QWidget *CampoDi(QWidget *W)
{
    auto *D = qobject_cast<TKoDate *>(W);
    return D ? D->Editor() : W;
}

// A control of the page's panels, by its name (the member of its panel).
template <class T> T *Controllo(const TPagina &P, const char *Nome)
{
    T *W = P.pnPannelli->findChild<T *>(QString::fromLatin1(Nome));
    EXPECT_NE(W, nullptr) << Nome;
    return W;
}

// A name given as a template argument.
template <size_t N> struct TNome {
    constexpr TNome(const char (&S)[N]) { std::copy_n(S, N, Testo); }
    char Testo[N];
};

// A field of the page, named by its member.
using TCampoPagina = QWidget *(*)(TPagina &);
template <TNome Nome> QWidget *C(TPagina &P) { return CampoDi(Controllo<QWidget>(P, Nome.Testo)); }

// Goes to each field by its label's accelerator and types its value; a check box
// is ticked by its own accelerator, a radio group moves right by the number of
// steps given, and a field without a label of its own is reached by Tab from the
// field before it. A list takes the first letters of an item.
inline void CompilaSpecifici(TPagina &P, const QList<QPair<TCampoPagina, QString>> &Valori)
{
    for (const auto &[F, V] : Valori) {
        QWidget *W = F(P);
        if (auto *B = qobject_cast<QAbstractButton *>(W)) {
            Acceleratore(&P, B->text());
            continue;
        }
        if (auto *R = qobject_cast<TKoRadioGroup *>(W)) {
            Acceleratore(&P, R->title());
            for (int I = V.toInt(); I > 0; --I)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            continue;
        }
        if (const QLabel *L = EtichettaDi(&P, W))
            Vai(&P, L);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), W) << V.toStdString();
        Scrivi(V);
    }
}

// The case-specific element of the XML for a record of the page, as text.
inline QString XmlSpecifici(const TRecordDatiSpecificiCausa &R)
{
    TKoXMLDocumentPtr Doc = CreateDocumentNIR(QStringLiteral("Prova"));
    const TKoXmlNode E = DatiSpecificiCausaToXML(*Doc, gNota, R);
    if (!E) return {};
    Node_AppendChild(Doc->DocumentElement(), E);
    return QString::fromLatin1(WriteXmlToString(Doc.get()));
}
