/*
 * Implements the step shared by the five enforcement list pages, switching on the state it was
 * built with. The lists live in model globals. Semina only prepares them, and Valida refuses empty
 * movable or immovable lists and goods without rights. Conferma just marks that list's record as
 * present in the note.
 */
#include "PassiEsecuzioni.h"

#include "Src/model/RegoleEsecuzioni.h"

void TPassoElencoEsecuzioni::Semina()
{
    switch (FStato) {
    case swTitoli: GetArAttori(); break;
    case swBeniMobil: GetArEsecutati(); break;
    case swDiritti: GetArControparti(); break;
    case swBeniImmobil:
        // A date of a saved note that is not a date shows as none in the editor,
        // so that nothing later refuses to write it.
        for (TArBeniImmobilEle &B : gNIRArBeniImmobil)
            B.DataDenuncia = DataDaMostrare(B.DataDenuncia);
        break;
    default: break;
    }
}

QString TPassoElencoEsecuzioni::CampoElenco() const
{
    switch (FStato) {
    case swTitoli: return QStringLiteral("grTitoli");
    case swCatasto: return QStringLiteral("grCatasto");
    case swDiritti: return QStringLiteral("grDiritti");
    default: return QStringLiteral("grBeni");
    }
}

TRifiuti TPassoElencoEsecuzioni::Valida() const
{
    TRaccoltaRifiuti R;
    if ((FStato == swBeniMobil && gNIRArBeniMobil.isEmpty())
        || (FStato == swBeniImmobil && gNIRArBeniImmobil.isEmpty()))
        R.Rifiuta(CampoElenco(), MsgAlmenoUnBene);
    // A non-negative result from PrimoBeneSenzaDiritti triggers the refusal; a negative one
    // passes.
    if (FStato == swDiritti && PrimoBeneSenzaDiritti() >= 0) R.Rifiuta(CampoElenco(), MsgDirittiTuttiIBeni);
    return R.Rifiuti;
}

void TPassoElencoEsecuzioni::CompilaRecord(TRecordNota &Nota) const
{
    TRecordEsecuzioni &E = Nota.Esecuzioni;
    switch (FStato) {
    // Calling emplace() with no arguments sets a default-built record, marking the list as present
    // in the note.
    case swTitoli: E.Titoli.emplace(); break;
    case swBeniMobil: E.BeniMobil.emplace(); break;
    case swBeniImmobil: E.BeniImmobil.emplace(); break;
    case swCatasto: E.Catasto.emplace(); break;
    case swDiritti: E.Diritti.emplace(); break;
    default: break;
    }
}
