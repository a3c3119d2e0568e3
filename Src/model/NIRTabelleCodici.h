// Fixed choices of the note: each table is two parallel lists, the descriptions
// shown in a drop-down list and the codes that the model and the XML carry. The
// position in the lists is the index stored beside the code.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table whose entries pair a code with its description.
struct TCodDesEle {
    QString Codice;
    QString Descrizione;
};
using TArCodDes = QList<TCodDesEle>;

// Legal nature of a party (16).
extern const QStringList CodNatGiur;
extern const QStringList DesNatGiur;

// Periodicals (13 and 11).
extern const QStringList CodDiffusione;
extern const QStringList DesDiffusione;
extern const QStringList CodPeriodicita;
extern const QStringList DesPeriodicita;

// Immovable goods.
extern const QStringList CodTipoCatasto;
extern const QStringList DesTipoCatasto;
extern const QStringList CodTipoDenuncia;
extern const QStringList DesTipoDenuncia;
extern const QStringList CodTipoArea;
extern const QStringList DesTipoArea;

// Motivation of an administrative sanction record (11, no codes).
extern const QStringList DesMotVerbaleOSA;

// Kinds of goods, rights and enforcement titles.
extern const TArCodDes gNIRArTipiBene_IMM;   // movable goods (27)
extern const TArCodDes gNIRArTipiBene_IMC;   // cadastral categories (45)
extern const TArCodDes gNIRArTipiBene_IMN;   // immovable goods (34)
// The kind of immovable good that is land: the goods page chooses it for a good
// of the land register.
inline const QString CodTipoBeneTerreno = QStringLiteral("T");
extern const TArCodDes gNIRArTipiDiritto;   // rights (14)
extern const TArCodDes gNIRArTipiTitolo;    // enforcement titles (19)

// Lists of the case-specific data page.
extern const QStringList DesTipoAttoIntro_PN6;   // succession: introductory act
extern const QStringList CodTipoAttoIntro_PN6;
extern const QStringList DesTipoTestamento;
extern const QStringList CodTipoTestamento;
extern const QStringList DesParteCheAgisce;
extern const QStringList CodParteCheAgisce;
extern const QStringList DesQualitaRappr;
extern const QStringList CodQualitaRappr;
extern const QStringList DesTipoAttoIntro_PN7;   // guardianships: introductory act
extern const QStringList CodTipoAttoIntro_PN7;
extern const QStringList DesTipoRappr;   // kind of represented person
extern const QStringList CodTipoRappr;
extern const QStringList DesTipoValoreRichiesto_PN3;   // injunction value type (kind 3)
extern const QStringList DesTipoValoreRichiesto_PN8;   // the same without the last item
extern const QStringList DesTipoDecreto;               // "Esecutivo", "Non esecutivo"
extern const QStringList DesTipoDivorzio;

// Index of Codice in Codici (exact), or -1.
int IndiceCodice(const QStringList &Codici, const QString &Codice);
// Index of the entry whose code is Codice (exact), or -1.
int IndiceCodice(const TArCodDes &Tabella, const QString &Codice);
// The code or description at Indice, empty outside the list.
QString ElementoA(const QStringList &Lista, int Indice);
