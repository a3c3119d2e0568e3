// The archive of a notes folder: every note listed, a broken one with its
// message; the index that spares reading notes unchanged; the search; the bin.
#include "tests/support/StampaDiProva.h"
#include "Src/model/ArchivioNote.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Fixture = QStringLiteral(NIR_SOURCE_DIR "/tests/fixtures/note/");

// A notes folder: the fixture notes of four registers, and three a user may find
// there: a file that is no XML, a note cut short, a note without its information.
struct CartellaNote {
    // D must stay declared before C: members are built in declaration order, so C reads the path
    // of a folder that already exists, and the folder is removed when the CartellaNote goes.
    QTemporaryDir D;
    QString C = D.path() + u'/';
    CartellaNote()
    {
        // Four fixtures, each copied as .xml and .ini, make eight files; with the three made
        // below, the folder holds seven .xml notes, the count the first test expects to be read.
        for (const char *N : {"NotaSICC", "NotaSIEC", "NotaGDP", "NotaAPC"})
            for (const char *E : {".xml", ".ini"}) {
                const QString F = QString::fromLatin1(N) + QString::fromLatin1(E);
                QFile::copy(Fixture + F, C + F);
            }
        // These bytes open no XML document, so the note fails at its very start.
        ScriviFile(C + QStringLiteral("Rotta.xml"), "<<<\x01\xff not a note");
        const QByteArray Sicc = LeggiFile(Fixture + QStringLiteral("NotaSICC.xml"));
        // Half the bytes of a good SICC note, with the good note's .ini beside it, so only the cut
        // makes it fail.
        ScriviFile(C + QStringLiteral("Troncata.xml"), Sicc.left(Sicc.size() / 2));
        QFile::copy(Fixture + QStringLiteral("NotaSICC.ini"), C + QStringLiteral("Troncata.ini"));
        // The whole, readable XML of the SICC note, but no .ini is copied for it, so only the
        // missing companion file can make it fail.
        ScriviFile(C + QStringLiteral("SenzaInformazioni.xml"), Sicc);
    }
};

// Linear search by name; the pointer points into A and is valid only while A lives. nullptr tells
// the tests that a note is absent from the archive.
const TVoceArchivio *Voce(const TArchivio &A, const QString &Nome)
{
    for (const TVoceArchivio &V : A)
        if (V.Nome == Nome) return &V;
    return nullptr;
}

// Names of the entries that VoceTrovata accepts for Testo, kept in archive order, so a test can
// compare whole lists.
QStringList Nomi(const TArchivio &A, const QString &Testo)
{
    QStringList L;
    for (const TVoceArchivio &V : A)
        if (VoceTrovata(V, Testo)) L << V.Nome;
    return L;
}

}   // namespace

TEST(ArchivioNote, OgniNotaElencataQuellaIlleggibileConIlSuoMessaggio)
{
    CartellaNote N;
    int Letti = -1;
    // With an empty previous archive nothing can be spared, so each of the seven .xml files is
    // read once.
    const TArchivio A = AggiornaArchivio(N.C, {}, &Letti);
    EXPECT_EQ(Letti, 7);
    QStringList Tutti;
    for (const TVoceArchivio &V : A)
        Tutti << V.Nome;
    // Entries come sorted by name, good and broken notes mixed, never separated.
    EXPECT_EQ(Tutti,
              (QStringList{"NotaAPC", "NotaGDP", "NotaSICC", "NotaSIEC", "Rotta", "SenzaInformazioni",
                           "Troncata"}));

    const TVoceArchivio *Sicc = Voce(A, QStringLiteral("NotaSICC"));
    ASSERT_TRUE(Sicc);
    EXPECT_TRUE(Sicc->Errore.isEmpty()) << Sicc->Errore.toStdString();
    EXPECT_EQ(Sicc->Sistema, QStringLiteral("SICC"));
    EXPECT_FALSE(Sicc->CodUfficio.isEmpty());
    EXPECT_FALSE(Sicc->CodOggetto.isEmpty());
    EXPECT_FALSE(Sicc->Parti.isEmpty());
    EXPECT_TRUE(Sicc->CodiciFiscali.contains(QStringLiteral("RSSMRA80A01H501U")));
    // Only the century is checked, so the test holds whatever the date of the run.
    EXPECT_TRUE(Sicc->Salvata.startsWith(QStringLiteral("20")));
    for (const char *Buona : {"NotaSIEC", "NotaGDP", "NotaAPC"}) {
        const TVoceArchivio *V = Voce(A, QString::fromLatin1(Buona));
        ASSERT_TRUE(V);
        EXPECT_TRUE(V->Errore.isEmpty()) << Buona << ": " << V->Errore.toStdString();
        EXPECT_FALSE(V->Parti.isEmpty()) << Buona;
    }
    for (const char *Rotta : {"Rotta", "Troncata", "SenzaInformazioni"}) {
        const TVoceArchivio *V = Voce(A, QString::fromLatin1(Rotta));
        ASSERT_TRUE(V);
        EXPECT_FALSE(V->Errore.isEmpty()) << Rotta;
        EXPECT_TRUE(V->Parti.isEmpty()) << Rotta;
    }
}

TEST(ArchivioNote, LIndiceRisparmiaLeNoteInvariate)
{
    CartellaNote N;
    const TArchivio A = AggiornaArchivio(N.C, {});
    QTemporaryDir Privata;
    const QString Indice = Privata.filePath(QStringLiteral("ArchivioNote.txt"));
    SalvaIndiceArchivio(A, Indice, N.C);
    const TArchivio Riletto = LeggiIndiceArchivio(Indice, N.C);
    // The index written and read back must equal the archive field by field.
    EXPECT_EQ(Riletto, A);
    // the index of another folder is none
    EXPECT_TRUE(LeggiIndiceArchivio(Indice, Privata.path()).isEmpty());

    int Letti = -1;
    EXPECT_EQ(AggiornaArchivio(N.C, Riletto, &Letti), A);
    // Every note is unchanged since the index was made, so none is read.
    EXPECT_EQ(Letti, 0);

    // a note saved again, one deleted, one added: only the two are read
    ScriviFile(N.C + QStringLiteral("Rotta.xml"), LeggiFile(Fixture + QStringLiteral("NotaGDP.xml")));
    QFile::copy(Fixture + QStringLiteral("NotaGDP.ini"), N.C + QStringLiteral("Rotta.ini"));
    QFile::remove(N.C + QStringLiteral("Troncata.xml"));
    QFile::copy(Fixture + QStringLiteral("NotaSIEC.xml"), N.C + QStringLiteral("Nuova.xml"));
    QFile::copy(Fixture + QStringLiteral("NotaSIEC.ini"), N.C + QStringLiteral("Nuova.ini"));
    const TArchivio Dopo = AggiornaArchivio(N.C, Riletto, &Letti);
    // Rotta was rewritten and Nuova added; Troncata was only removed, which needs no read. One
    // gone and one added leave seven entries.
    EXPECT_EQ(Letti, 2);
    EXPECT_EQ(Dopo.size(), A.size());
    // Rotta now holds a good GDP note with its .ini, so it is read without error.
    EXPECT_TRUE(Voce(Dopo, QStringLiteral("Rotta"))->Errore.isEmpty());
    EXPECT_FALSE(Voce(Dopo, QStringLiteral("Troncata")));

    // a broken index is read as far as it can be, never failing the archive
    ScriviFile(Indice, LeggiFile(Indice).left(LeggiFile(Indice).size() - 40) + "\\q\n\xff\xfe");
    const TArchivio Parziale = LeggiIndiceArchivio(Indice, N.C);
    EXPECT_LT(Parziale.size(), A.size());
    // Notes missing from the partial index are simply read again, so the archive ends as complete
    // as Dopo.
    EXPECT_EQ(AggiornaArchivio(N.C, Parziale, &Letti).size(), Dopo.size());
}

TEST(ArchivioNote, RicercaSuOgniColonna)
{
    CartellaNote N;
    const TArchivio A = AggiornaArchivio(N.C, {});
    const TVoceArchivio *Sicc = Voce(A, QStringLiteral("NotaSICC"));
    ASSERT_TRUE(Sicc);
    EXPECT_TRUE(Nomi(A, QStringLiteral("rssmra80a01")).contains(QStringLiteral("NotaSICC")));
    EXPECT_FALSE(Nomi(A, QStringLiteral("rssmra80a01")).contains(QStringLiteral("NotaAPC")));
    // "apc" matches only the APC note, so the register column is searched and case is ignored.
    EXPECT_EQ(Nomi(A, QStringLiteral("apc")), QStringList{QStringLiteral("NotaAPC")});
    EXPECT_TRUE(Nomi(A, Sicc->CodOggetto).contains(QStringLiteral("NotaSICC")));
    EXPECT_TRUE(Nomi(A, Sicc->CodUfficio + u' ' + Sicc->Parti.first()).contains(QStringLiteral("NotaSICC")));
    EXPECT_EQ(Nomi(A, Sicc->Salvata.left(7)).size(), A.size());   // "2026-12": every note saved now
    EXPECT_TRUE(Nomi(A, QStringLiteral("nessuna parte si chiama così")).isEmpty());
    // Blank text filters nothing: every entry is found.
    EXPECT_EQ(Nomi(A, QStringLiteral("   ")).size(), A.size());
}

TEST(ArchivioNote, IlCestinoSiSvuotaSoloARichiesta)
{
    CartellaNote N;
    const QString Spostata = SpostaNelCestino(N.C + QStringLiteral("NotaSICC.xml"));
    // The bin is the Cestino subfolder of the notes folder, and the .ini moves with its .xml.
    EXPECT_EQ(Spostata, N.C + QStringLiteral("Cestino/NotaSICC.xml"));
    EXPECT_TRUE(QFile::exists(N.C + QStringLiteral("Cestino/NotaSICC.ini")));
    EXPECT_FALSE(QFile::exists(N.C + QStringLiteral("NotaSICC.xml")));
    EXPECT_FALSE(QFile::exists(N.C + QStringLiteral("NotaSICC.ini")));
    // A binned note leaves the archive, since only the folder itself is scanned.
    EXPECT_FALSE(Voce(AggiornaArchivio(N.C, {}), QStringLiteral("NotaSICC")));

    // a second note of the same name never replaces the first in the bin
    QFile::copy(Fixture + QStringLiteral("NotaSICC.xml"), N.C + QStringLiteral("NotaSICC.xml"));
    // Cestino/NotaSICC.xml is taken, so the second one gets " (2)" before the extension.
    EXPECT_EQ(SpostaNelCestino(N.C + QStringLiteral("NotaSICC.xml")),
              N.C + QStringLiteral("Cestino/NotaSICC (2).xml"));
    EXPECT_TRUE(QFile::exists(N.C + QStringLiteral("Cestino/NotaSICC.xml")));

    // restored, and again under a free name if the folder has one of the same name
    QFile::copy(Fixture + QStringLiteral("NotaGDP.xml"), N.C + QStringLiteral("NotaSICC.xml"));
    // Restoring goes back to the notes folder; NotaSICC.xml is now occupied by the GDP copy, so "
    // (2)" is added there too.
    EXPECT_EQ(RipristinaDalCestino(Spostata), N.C + QStringLiteral("NotaSICC (2).xml"));
    EXPECT_TRUE(QFile::exists(N.C + QStringLiteral("NotaSICC (2).ini")));
    // The bytes restored are the first SICC note's, not the GDP copy's.
    EXPECT_EQ(LeggiFile(N.C + QStringLiteral("NotaSICC (2).xml")),
              LeggiFile(Fixture + QStringLiteral("NotaSICC.xml")));
    // A note that does not exist cannot be moved, and the move throws rather than returning a
    // path.
    EXPECT_ANY_THROW(SpostaNelCestino(N.C + QStringLiteral("NonEsiste.xml")));
}
