// The archive names a note's subject as the subject page names it: the XML carries
// the code alone, the description comes from the reference list of the note's
// register, and the search finds the note by its words.
#include "Src/model/ArchivioNote.h"
#include "Src/model/DescrizioniOggetti.h"

#include "Src/model/RegoleCausa.h"
#include "Src/refdata/AppLib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Fixture = QStringLiteral(NIR_SOURCE_DIR "/tests/fixtures/note/");
const QString Oggetti = QStringLiteral(NIR_SOURCE_DIR "/data/oggetti.txt");

// What the subject page shows for a note of Sistema with that subject.
QString DescrizioneDellaPagina(const QString &Sistema, const QString &CodOggetto)
{
    RiempiOggMin(Sistema, Oggetti);
    TNotaNIR N;
    N.Sistema = Sistema;
    N.CodOggetto = CodOggetto;
    N.CodRuolo = CodOggetto.left(1);
    const QString D = RecordOggettoDaModello(N).DesOggetto;
    GlobOggMin.clear();
    return D;
}

}   // namespace

TEST(DescrizioniOggetti, ComeLaPaginaDellOggettoDiOgniRegistro)
{
    const TDescrizioniOggetti D = TDescrizioniOggetti::DaFile(Oggetti);
    struct Caso {
        const char *Sistema, *Codice;
    };
    for (const Caso C : {Caso{"SICC", "140999"}, Caso{"GDP", "140999"}, Caso{"SIEC", "510001"},
                         Caso{"SIEC", "610001"}, Caso{"SIL", "210001"}, Caso{"SIVG", "400100"}}) {
        const QString Sistema = QString::fromLatin1(C.Sistema), Codice = QString::fromLatin1(C.Codice);
        const QString Attesa = DescrizioneDellaPagina(Sistema, Codice);
        ASSERT_FALSE(Attesa.isEmpty()) << C.Sistema << ' ' << C.Codice;
        EXPECT_EQ(D.Descrizione(Sistema, QString(), Codice), Attesa) << C.Sistema << ' ' << C.Codice;
    }
    // a subject of another register, none, an insolvency note: no description
    EXPECT_TRUE(D.Descrizione(QStringLiteral("SIL"), {}, QStringLiteral("510001")).isEmpty());
    EXPECT_TRUE(D.Descrizione(QStringLiteral("SICC"), {}, QString()).isEmpty());
    EXPECT_TRUE(D.Descrizione(QStringLiteral("APC"), {}, QStringLiteral("140999")).isEmpty());
    // a missing file: an empty table, not an error
    EXPECT_TRUE(TDescrizioniOggetti::DaFile(QStringLiteral("/non/esiste.txt"))
                    .Descrizione(QStringLiteral("SICC"), {}, QStringLiteral("140999"))
                    .isEmpty());
}

TEST(DescrizioniOggetti, LArchivioLeMostraELeCerca)
{
    QTemporaryDir Dir;
    const QString C = Dir.path() + u'/';
    for (const char *N : {"NotaSICC", "NotaSIEC", "NotaGDP", "NotaAPC"})
        for (const char *E : {".xml", ".ini"})
            QFile::copy(Fixture + QString::fromLatin1(N) + QString::fromLatin1(E),
                        C + QString::fromLatin1(N) + QString::fromLatin1(E));
    const TDescrizioniOggetti D = TDescrizioniOggetti::DaFile(Oggetti);
    const TArchivio A = AggiornaArchivio(C, {}, nullptr, &D);
    ASSERT_EQ(A.size(), 4);
    QMap<QString, QString> Des;
    for (const TVoceArchivio &V : A)
        Des[V.Nome] = V.DesOggetto;
    EXPECT_EQ(Des[QStringLiteral("NotaSICC")], DescrizioneDellaPagina(QStringLiteral("SICC"), "140999"));
    EXPECT_EQ(Des[QStringLiteral("NotaGDP")], DescrizioneDellaPagina(QStringLiteral("GDP"), "140999"));
    EXPECT_EQ(Des[QStringLiteral("NotaSIEC")], DescrizioneDellaPagina(QStringLiteral("SIEC"), "510001"));
    EXPECT_TRUE(Des[QStringLiteral("NotaAPC")].isEmpty());

    // two words of the enforcement subject find that note alone
    const QString Parole = Des[QStringLiteral("NotaSIEC")].section(u' ', 0, 1).toLower();
    ASSERT_FALSE(Parole.isEmpty());
    QStringList Trovate;
    for (const TVoceArchivio &V : A)
        if (VoceTrovata(V, Parole)) Trovate << V.Nome;
    EXPECT_EQ(Trovate, QStringList{QStringLiteral("NotaSIEC")});

    // an index kept by the program before the descriptions is read again
    QTemporaryDir Privata;
    const QString Indice = Privata.filePath(QStringLiteral("ArchivioNote.txt"));
    SalvaIndiceArchivio(A, Indice, C);
    QFile F(Indice);
    ASSERT_TRUE(F.open(QIODevice::ReadWrite));
    QByteArray Testo = F.readAll();
    Testo.replace("ArchivioNote 2", "ArchivioNote 1");
    F.resize(0);
    F.write(Testo);
    F.close();
    EXPECT_TRUE(LeggiIndiceArchivio(Indice, C).isEmpty());
}
