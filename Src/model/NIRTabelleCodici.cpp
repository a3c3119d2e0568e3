/*
 * Defines the code tables that the header declares, and the lookups that turn a stored code into a
 * position and a position back into text. Each table is either two parallel lists (codes and
 * descriptions) or one list of code–description entries. IndiceCodice maps a code to its index,
 * and ElementoA reads the description or code at that index in the twin list. ElementoA answers
 * empty text where the index is -1 or past the end. The tables are built once at start-up and
 * nothing here changes them.
 */
#include "NIRTabelleCodici.h"

// Including the header first matters: its extern declarations give these namespace-scope const
// lists external linkage, which a plain const definition would lack. Each list is built during
// static initialization, so another file's static initializer must not read them. Codes and
// descriptions pair by position, so these 16 codes and the 16 descriptions below must keep the
// same length and order. For example, IndiceCodice(CodNatGiur, "OSE") is 12, and DesNatGiur[12] is
// the foreign-state text.
const QStringList CodNatGiur = {
    QStringLiteral("PFI"), QStringLiteral("SOC"), QStringLiteral("SOP"), QStringLiteral("COP"),
    QStringLiteral("CON"), QStringLiteral("CND"), QStringLiteral("ASS"), QStringLiteral("COM"),
    QStringLiteral("EDG"), QStringLiteral("ENP"), QStringLiteral("EIS"), QStringLiteral("PAS"),
    QStringLiteral("OSE"), QStringLiteral("DIM"), QStringLiteral("PGI"), QStringLiteral("PAM")};
// Matched by position to CodNatGiur: inserting or moving an entry here without the same change
// there shifts every later description onto the wrong code.
const QStringList DesNatGiur = {QStringLiteral("Persona Fisica"),
                                QStringLiteral("Societa' di capitali"),
                                QStringLiteral("Societa' di persone"),
                                QStringLiteral("Cooperativa"),
                                QStringLiteral("Consorzio"),
                                QStringLiteral("Condominio"),
                                QStringLiteral("Associazione"),
                                QStringLiteral("Comitato"),
                                QStringLiteral("Enti di Gestione"),
                                QStringLiteral("Ente Pubblico"),
                                QStringLiteral("Ente Religioso"),
                                QStringLiteral("Partito o Sindacato"),
                                QStringLiteral("Stato/Organizzaz. Estero"),
                                QStringLiteral("Ditta Individuale"),
                                QStringLiteral("Persona Giuridica"),
                                QStringLiteral("Pubblica Amm.ne")};

// Thirteen codes matched by position to DesDiffusione, the last, "XX", pairing with "Altro".
// Lookup is exact and case-sensitive, so "tv" answers -1 and ElementoA then gives empty text.
const QStringList CodDiffusione = {QStringLiteral("CS"), QStringLiteral("CD"), QStringLiteral("DI"),
                                   QStringLiteral("FD"), QStringLiteral("IN"), QStringLiteral("MC"),
                                   QStringLiteral("RA"), QStringLiteral("RT"), QStringLiteral("ST"),
                                   QStringLiteral("TV"), QStringLiteral("VC"), QStringLiteral("VT"),
                                   QStringLiteral("XX")};
const QStringList DesDiffusione = {QStringLiteral("Canale Satellitare"),
                                   QStringLiteral("Compact Disk"),
                                   QStringLiteral("Digital Versatile Disk"),
                                   QStringLiteral("Floppy Disk"),
                                   QStringLiteral("Rete Internet"),
                                   QStringLiteral("Musicassetta"),
                                   QStringLiteral("Radio"),
                                   QStringLiteral("Rete Telefonica"),
                                   QStringLiteral("Stampa"),
                                   QStringLiteral("Televisione"),
                                   QStringLiteral("Videocassetta"),
                                   QStringLiteral("Videoterminale"),
                                   QStringLiteral("Altro")};

// The codes are not in numeric order: they follow the alphabetical order of DesPeriodicita, so
// "Altro" comes first with "11". Looking up "05" gives index 4, and DesPeriodicita[4] is
// "Mensile". Sorting these codes alone would break every pairing.
const QStringList CodPeriodicita = {QStringLiteral("11"), QStringLiteral("10"), QStringLiteral("04"),
                                    QStringLiteral("06"), QStringLiteral("05"), QStringLiteral("08"),
                                    QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("09"),
                                    QStringLiteral("02"), QStringLiteral("07")};
// Sorted by description; any reordering must be repeated in CodPeriodicita, since the two lists
// pair only by position.
const QStringList DesPeriodicita = {
    QStringLiteral("Altro"),        QStringLiteral("Annuale"),    QStringLiteral("Bimensile"),
    QStringLiteral("Bimestrale"),   QStringLiteral("Mensile"),    QStringLiteral("Quadrimestrale"),
    QStringLiteral("Quindicinale"), QStringLiteral("Quotidiano"), QStringLiteral("Semestrale"),
    QStringLiteral("Settimanale"),  QStringLiteral("Trimestrale")};

// Only "U" and "T" are known; any other code, the empty one included, answers -1.
const QStringList CodTipoCatasto = {QStringLiteral("U"), QStringLiteral("T")};
const QStringList DesTipoCatasto = {QStringLiteral("Urbano"), QStringLiteral("Terreni")};

// Index 0 pairs an empty code with an empty description, so a good with no filing type looks up to
// 0 rather than -1 and shows a blank row. IndiceCodice(CodTipoDenuncia, "S") is 2, the "Scheda"
// entry.
const QStringList CodTipoDenuncia = {QString(), QStringLiteral("P"), QStringLiteral("S"),
                                     QStringLiteral("V")};
const QStringList DesTipoDenuncia = {QString(), QStringLiteral("Protocollo"), QStringLiteral("Scheda"),
                                     QStringLiteral("Variazione")};

// Same empty first entry as CodTipoDenuncia. An unknown code answers -1, and ElementoA then
// returns empty text, the same text as index 0. A caller that must tell the two apart has to
// compare the index, not the description. Example: "C" gives 3, "Centiare".
const QStringList CodTipoArea = {QString(), QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("C"),
                                 QStringLiteral("M")};
const QStringList DesTipoArea = {QString(), QStringLiteral("Ettari"), QStringLiteral("Are"),
                                 QStringLiteral("Centiare"), QStringLiteral("Mq")};

// Descriptions only: the value is the position itself, 0 to 10, with "Altro" last at 10. Adding an
// item anywhere but the end makes every value held as a position read as a different motivation.
const QStringList DesMotVerbaleOSA = {QStringLiteral("Fermo Amministrativo ex art. 86 DPR 602/73"),
                                      QStringLiteral("Assegni a Vuoto ex L. 205 del 25/06/99"),
                                      QStringLiteral("Cartelle Esattoriali"),
                                      QStringLiteral("ZTL"),
                                      QStringLiteral("Semaforo Rosso"),
                                      QStringLiteral("Divieto di Sosta"),
                                      QStringLiteral("Eccesso di Velocita"),
                                      QStringLiteral("Corsie Preferenziali"),
                                      QStringLiteral("Guida in Stato di Ebbrezza"),
                                      QStringLiteral("Guida sotto effetti di stupefacenti"),
                                      QStringLiteral("Altro")};

// Builds one TCodDesEle from two literals; it is a macro because QStringLiteral accepts only a
// string literal, not a function parameter. It is undefined after the last table so the short name
// does not reach the rest of the file.
#define CD(c, d)                                                                                             \
    TCodDesEle { QStringLiteral(c), QStringLiteral(d) }

// Entries are ordered by description, not by code, so the index is not the code's number:
// IndiceCodice(gNIRArTipiBene_IMM, "9") stops at position 5. Codes compare as text, so "09" finds
// nothing and answers -1.
const TArCodDes gNIRArTipiBene_IMM = {CD("21", "Abbigliamento e calzature"),
                                      CD("13", "Aereomobile"),
                                      CD("11", "Attrezzature industriali"),
                                      CD("14", "Attrezzature mediche"),
                                      CD("22", "Attrezzature varie"),
                                      CD("9", "Automezzi  commerciali"),
                                      CD("8", "Autovetture"),
                                      CD("26", "Bene generico"),
                                      CD("19", "Brevetto"),
                                      CD("0", "Compendio pignorato"),
                                      CD("15", "Computer ed attr. informatica"),
                                      CD("24", "Credito periodico"),
                                      CD("23", "Credito unitario"),
                                      CD("6", "Denaro contante"),
                                      CD("2", "Denaro no contanti (assegni, etc)"),
                                      CD("4", "Elettrodomestici"),
                                      CD("25", "Emolumenti"),
                                      CD("18", "Marchio"),
                                      CD("16", "Merce deperibile"),
                                      CD("17", "Merci varie non deperibili"),
                                      CD("1", "Mobili ed arredi per casa"),
                                      CD("3", "Mobili ed arredi per ufficio"),
                                      CD("10", "Motoveicolo o ciclomotore"),
                                      CD("12", "Nave o galleggiante"),
                                      CD("20", "Oggetti d'arte o antiquariato"),
                                      CD("5", "Preziosi"),
                                      CD("7", "Titoli (Azioni, BOT, CCT etc )")};

// Listed in category order, so here the position follows the code. "A10" sits at 9, right after
// "A9", and "E9" is the last of the 45 entries, at 44.
const TArCodDes gNIRArTipiBene_IMC = {CD("A1", "Abitazione di tipo signorile"),
                                      CD("A2", "Abitazione di tipo civile"),
                                      CD("A3", "Abitazione di tipo economico"),
                                      CD("A4", "Abitazione di tipo popolare"),
                                      CD("A5", "Abitazione di tipo ultrapopolare"),
                                      CD("A6", "Abitazione di tipo rurale"),
                                      CD("A7", "Abitazione in villini"),
                                      CD("A8", "Abitazione in ville"),
                                      CD("A9", "Castelli, palazzi di eminenti pregi artistici"),
                                      CD("A10", "Uffici e studi privati"),
                                      CD("A11", "Abitazioni e alloggi tipici dei luoghi"),
                                      CD("B1", "Collegi, ospizi, conventi, caserme"),
                                      CD("B2", "Case di cura e ospedali"),
                                      CD("B3", "Prigioni o riformatori"),
                                      CD("B4", "Uffici pubblici"),
                                      CD("B5", "Scuole e laboratori scientifici"),
                                      CD("B6", "Biblioteche, musei, gallerie, accademie"),
                                      CD("B7", "Cappelle e oratori non destinati al pubblico"),
                                      CD("B8", "Magazzini sotterranei, deposito di derrate"),
                                      CD("C1", "Negozi, botteghe"),
                                      CD("C2", "Magazzini e locali di deposito"),
                                      CD("C3", "Laboratori per arti e mestieri"),
                                      CD("C4", "Fabbricisti e locali per esercizi sportivi"),
                                      CD("C5", "Stabilimenti balneari e di acque curative"),
                                      CD("C6", "Stalle, scuderie, rimesse, autorimesse"),
                                      CD("C7", "Tettoie chiuse o aperte"),
                                      CD("D1", "Opifici"),
                                      CD("D2", "Alberghi e pensioni"),
                                      CD("D3", "Teatri, cinematografi, sale per concerti"),
                                      CD("D4", "Case di cura e ospedali con fini di lucro"),
                                      CD("D5", "Istituto di credito, cambio e assicurazioni"),
                                      CD("D6", "Fabbricati, locali sportivi con fini di lucro"),
                                      CD("D7", "Fabbricati costruiti per esigenze industriali"),
                                      CD("D8", "Fabbricati costruiti per esigenze commerciali"),
                                      CD("D9", "Edifici galleggianti o sospesi fissati al suolo"),
                                      CD("D10", "Fabbricati per attivita` agricole"),
                                      CD("E1", "Stazioni per servizi di trasporto"),
                                      CD("E2", "Ponti comunali e provinciali a pedaggio"),
                                      CD("E3", "Costruzione fabbri per esigenze pubbliche"),
                                      CD("E4", "Recinti chiusi per speciali esigenze pubbliche"),
                                      CD("E5", "Fabbricati fortificati e loro dipendenze"),
                                      CD("E6", "Fari, semafori, torri di orologi comunali"),
                                      CD("E7", "Fabbricati pubblici destinati al culto"),
                                      CD("E8", "Fabbricati e costruzioni nei cimiteri"),
                                      CD("E9", "Edifici a destinazione particolare")};

// Ordered by code text; the land entry "T" is at position 30. The empty code matches no entry here
// and answers -1, unlike the lists with an empty first row.
const TArCodDes gNIRArTipiBene_IMN = {CD("A", "Appartamento"),
                                      CD("AP", "Albergo e pensione"),
                                      CD("C", "Fabbricato in corso di costruzione"),
                                      CD("CA", "Castello, immobile di pregio artistico e storico"),
                                      CD("CC", "Casa di cura o ospedale"),
                                      CD("CL", "Convento, convitto o istituto similare"),
                                      CD("CN", "Cantina"),
                                      CD("CO", "Corte o resede"),
                                      CD("CP", "Cappella o oratorio"),
                                      CD("D", "Deposito"),
                                      CD("E", "Ente comune"),
                                      CD("EU", "Ente urbano"),
                                      CD("F", "Bene futuro"),
                                      CD("G", "Garage o autorimessa"),
                                      CD("I", "Opificio industriale"),
                                      CD("K", "Palco teatrale"),
                                      CD("L", "Lastrico solare"),
                                      CD("LA", "Laboratorio artigiano"),
                                      CD("LE", "Lotto edificabile"),
                                      CD("M", "Magazzino"),
                                      CD("N", "Negozio"),
                                      CD("P", "Porzione di immobile"),
                                      CD("PA", "Posto auto"),
                                      CD("PG", "Prigione o riformatorio"),
                                      CD("PO", "Pozzo"),
                                      CD("PS", "Palestra o altro immobile di uso sportivo"),
                                      CD("Q", "Porzione di fabbricato in corso di costruzione"),
                                      CD("R", "Fabbricato rurale"),
                                      CD("S", "Scuola, laboratorio scientifico o similari"),
                                      CD("SB", "Stabilimento balneare"),
                                      CD("T", "Terreno"),
                                      CD("U", "Ufficio"),
                                      CD("V", "Villa"),
                                      CD("X", "Fabbricato")};

// Some codes carry a lowercase suffix ("1s", "2a"), and IndiceCodice compares case-sensitively, so
// "1S" answers -1. "1s" is at position 1, and "9" is last, at 13.
const TArCodDes gNIRArTipiDiritto = {CD("1", "Proprieta`"),
                                     CD("1s", "Proprieta` superficiataria"),
                                     CD("2", "Nuda proprieta`"),
                                     CD("2a", "Nuda proprieta`superficiataria"),
                                     CD("3", "Abitazione"),
                                     CD("3s", "Abitazione su proprieta` superficiataria"),
                                     CD("4", "del concedente"),
                                     CD("5", "dell'enfiteuta"),
                                     CD("6", "Superficie"),
                                     CD("7", "Uso"),
                                     CD("7s", "Uso su proprieta` superficiataria"),
                                     CD("8", "Usufrutto"),
                                     CD("8s", "Usufrutto su proprieta` superficiataria"),
                                     CD("9", "Servitu`")};

// Ordered by description, so codes and positions do not match: "16" is found at position 8,
// "Fattura", and "1" at 16.
const TArCodDes gNIRArTipiTitolo = {CD("11", "Assegno"),
                                    CD("19", "Atto notarile"),
                                    CD("4", "Cambiale"),
                                    CD("10", "Cartella Esattoriale"),
                                    CD("12", "Contratto di Finanziamento"),
                                    CD("14", "Contratto di Sovvenzione"),
                                    CD("13", "Contratto di Vendita"),
                                    CD("3", "Decreto ingiuntivo"),
                                    CD("16", "Fattura"),
                                    CD("7", "Ingiunzione in corso di causa (art. 183 ter cpc)"),
                                    CD("17", "Mutuo Fondiario"),
                                    CD("18", "Mutuo Ipotecario"),
                                    CD("8", "Omologa Separazione Consensuale"),
                                    CD("5", "Ordinanza"),
                                    CD("6", "Ordinanza in corso di causa (art.186 quater cpc)"),
                                    CD("15", "Polizza di Pegno"),
                                    CD("1", "Sentenza di condanna I grado"),
                                    CD("2", "Sentenza di condanna II grado"),
                                    CD("9", "Verbale di Conciliazione")};

#undef CD

// Here the description list comes before its code list; they still pair by position, six each,
// with "AL" for "Altro".
const QStringList DesTipoAttoIntro_PN6 = {QStringLiteral("Istanza"),       QStringLiteral("Atto Giudiziario"),
                                          QStringLiteral("Atto Notarile"), QStringLiteral("Segnalazione"),
                                          QStringLiteral("Dichiarazione"), QStringLiteral("Altro")};
const QStringList CodTipoAttoIntro_PN6 = {QStringLiteral("IS"), QStringLiteral("AG"), QStringLiteral("AT"),
                                          QStringLiteral("SE"), QStringLiteral("DI"), QStringLiteral("AL")};

// Codes are not alphabetical: "E" comes first because its description, "non specificato", is row
// 0. IndiceCodice(CodTipoTestamento, "A") is 1, "Olografo".
const QStringList DesTipoTestamento = {QStringLiteral("non specificato"), QStringLiteral("Olografo"),
                                       QStringLiteral("Pubblico"), QStringLiteral("Segreto"),
                                       QStringLiteral("AB Intestato-Senza Testamento")};
const QStringList CodTipoTestamento = {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("D")};

const QStringList DesParteCheAgisce = {QStringLiteral("In proprio"),
                                       QStringLiteral("In proprio e nella qualità"),
                                       QStringLiteral("Nella qualità")};
// Three codes for the three descriptions above, in the same order.
const QStringList CodParteCheAgisce = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

const QStringList DesQualitaRappr = {QStringLiteral("non specificata"),
                                     QStringLiteral("Genitore"),
                                     QStringLiteral("Tutore"),
                                     QStringLiteral("Curatore"),
                                     QStringLiteral("Curatore Speciale"),
                                     QStringLiteral("Procuratore Speciale"),
                                     QStringLiteral("Amministratore di Sostegno")};
// Row 0 pairs an empty code with "non specificata", so a representative with no quality stored
// looks up to 0 and shows that text instead of failing.
const QStringList CodQualitaRappr = {QString(),
                                     QStringLiteral("GE"),
                                     QStringLiteral("TUT"),
                                     QStringLiteral("CUR"),
                                     QStringLiteral("CURSPEC"),
                                     QStringLiteral("PROCUR"),
                                     QStringLiteral("AMM")};

// The succession list and this guardianship list both use "IS" for Istanza, at different positions
// (0 there, 4 here). A code must therefore be looked up in its own table.
const QStringList DesTipoAttoIntro_PN7 = {
    QStringLiteral("Ordinanza/Decreto"), QStringLiteral("Sentenza Civile"), QStringLiteral("Sentenza Penale"),
    QStringLiteral("Comu. Uff. Stato Civile"), QStringLiteral("Istanza")};
const QStringList CodTipoAttoIntro_PN7 = {QStringLiteral("OR"), QStringLiteral("SC"), QStringLiteral("SP"),
                                          QStringLiteral("AN"), QStringLiteral("IS")};

const QStringList DesTipoRappr = {
    QStringLiteral("Intercidendo"),          QStringLiteral("Interdetto Legale"),
    QStringLiteral("Interdetto Giudiziale"), QStringLiteral("Minore"),
    QStringLiteral("Minore Straniero"),      QStringLiteral("Inabilitando"),
    QStringLiteral("Inabilitato"),           QStringLiteral("Minore Emancipato")};
// Eight codes matched by position to DesTipoRappr, with "ME" last for the emancipated minor.
const QStringList CodTipoRappr = {QStringLiteral("IN"), QStringLiteral("IL"), QStringLiteral("IG"),
                                  QStringLiteral("MI"), QStringLiteral("MS"), QStringLiteral("ID"),
                                  QStringLiteral("IT"), QStringLiteral("ME")};

const QStringList DesTipoValoreRichiesto_PN3 = {
    QStringLiteral("Pagamento Somma"), QStringLiteral("Consegna Beni"),
    QStringLiteral("Pagamento Somma e Consegna Beni"), QStringLiteral("Oneri Condominali")};
// The PN3 list without "Oneri Condominali": positions 0 to 2 mean the same in both lists. Position
// 3 exists only in PN3, and ElementoA on this list answers empty for it.
const QStringList DesTipoValoreRichiesto_PN8 = {QStringLiteral("Pagamento Somma"),
                                                QStringLiteral("Consegna Beni"),
                                                QStringLiteral("Pagamento Somma e Consegna Beni")};
// No code list pairs with this one or with DesTipoDivorzio, so a choice from them carries only its
// position.
const QStringList DesTipoDecreto = {QStringLiteral("Esecutivo"), QStringLiteral("Non esecutivo")};
const QStringList DesTipoDivorzio = {QStringLiteral("Scioglimento del matrimonio"),
                                     QStringLiteral("Cessazione effetti civili")};

// Delegates to QStringList::indexOf, which compares whole strings case-sensitively and returns the
// first match, so a repeated code would always resolve to the earlier entry. An empty Codice
// matches only lists whose entry 0 is an empty string (CodTipoDenuncia, CodTipoArea,
// CodQualitaRappr); in every other list it answers -1.
int IndiceCodice(const QStringList &Codici, const QString &Codice) { return Codici.indexOf(Codice); }

// Linear scan comparing only Codice; the description is never matched. An empty table or an absent
// code gives -1, and for a repeated code the first position wins.
int IndiceCodice(const TArCodDes &Tabella, const QString &Codice)
{
    for (int i = 0; i < Tabella.size(); ++i)
        if (Tabella[i].Codice == Codice) return i;
    return -1;
}

// Checks both ends, so the -1 of a failed IndiceCodice becomes empty text rather than an
// out-of-range read. Example: ElementoA(DesTipoArea, IndiceCodice(CodTipoArea, "A")) is "Are";
// with "Z" the index is -1 and the result is empty.
QString ElementoA(const QStringList &Lista, int Indice)
{
    return Indice >= 0 && Indice < Lista.size() ? Lista[Indice] : QString();
}
