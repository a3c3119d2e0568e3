/*
 * Implements TPaginaSostituta, a generic wizard page that the tests put in place of the program's
 * pages, and the page table the wizard is given. A page shows one value box and, depending on its
 * state, a further-parties box or a resumption box. On commit it writes the typed value into the
 * model global that the transitions read, then runs the optional DopoConferma hook. Its record is
 * whatever RecordNotaDelPercorso gives for its state alone. PagineDiProva returns the program's
 * own factory for each state listed in Reali that has one, and a factory for this page for every
 * other state.
 */
#include "PagineSostitute.h"
#include "tests/support/CodiciProva.h"

#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/pages/PagineWizard.h"

#include <QFormLayout>

namespace {

// Indexed by TStatoWiz and sized NumStatiWiz. The first and last entries are empty and match no
// page class.
const char *const NomiPagine[NumStatiWiz] = {
    "",
    "TFrmDlNIRSelezioneSistema",
    "TFrmDlNIREstremiAttoIntroduttivo",
    "TFrmDlNIROggetto",
    "TFrmDlNIRDateEstremiVersamento",
    "TFrmDlNIRDatiAttore",
    "TFrmDlNIRDatiAltriAttori",
    "TFrmDlNIRDatiAvvocato",
    "TFrmDlNIRDatiConvenuto",
    "TFrmDlNIRDatiAltriConvenuti",
    "TFrmDlNIRGradoProcedimento",
    "TFrmDlNIRDatiRiassunzione",
    "TFrmDlNIRDatiSpecificiCausa",
    "TFrmDlNIRDatiCustode",
    "TFrmDlNIRDatiAltriCustodi",
    "TFrmDlNIRDatiTerzoPignorato",
    "TFrmDlNIRDatiAltriTerziPignorati",
    "TFrmDlNIRTitoli",
    "TFrmDlNIRBeniMobil",
    "TFrmDlNIRBeniImmobil",
    "TFrmDlNIRCatasto",
    "TFrmDlNIRDiritti",
    "TFrmDlNIRDatiConcorsuali",
    "TFrmDlNIRDatiDebitoreAPC",
    "TFrmDlNIRDatiCreditoreAPC",
    "TFrmDlNIRRiepilogo",
    "",
};

// Puts a stand-in's box into the model value it stands for, a code as the note
// writes it.
void Destinazione(TStatoWiz S, const QString &Valore)
{
    // Only these four states write a model value. For any other state a typed value is ignored.
    switch (S) {
    case swSelezioneSistema: gNIRSistema = Valore; break;
    // Cod<> turns the typed text into the code type that the global holds.
    case swEstremiAtto: gNIRCodGradoAtto = Cod<TGradoAtto>(Valore); break;
    case swOggetto: gNIRCodOggetto = Valore; break;
    case swConcorsuali: gNIRTipoApertura = Cod<TTipoApertura>(Valore); break;
    default: break;
    }
}

// Copies only an engaged optional, so a part already filled by an earlier page is not cleared by
// one this page lacks.
template <class T> void Copia(std::optional<T> &Dove, const std::optional<T> &Cosa)
{
    if (Cosa) Dove = Cosa;
}

}   // namespace

// Raised in the constructor and lowered in the destructor. The tests expect it back at zero once a
// run ends.
int TPaginaSostituta::Vive = 0;
std::function<void(TStatoWiz)> TPaginaSostituta::DopoConferma;

TPaginaSostituta::TPaginaSostituta(QWidget *Owner, TStatoWiz S) : TFrmDlGenericNIR(Owner), Stato(S)
{
    ++Vive;
    // Both the property and the title carry the real page class name, which is what
    // TInterazioneTest records for a shown page.
    setProperty("ClasseSostituita", NomePaginaWiz(S));
    setWindowTitle(NomePaginaWiz(S));
    auto *L = new QFormLayout(Corpo());
    edValore = new TKoEdit(Corpo());
    auto *lbValore = new TKoLabel(QStringLiteral("&Valore"), Corpo());
    lbValore->setBuddy(edValore);
    L->addRow(lbValore, edValore);
    if (AltrePartiWiz(S)) {
        edAltreParti = new TKoCheckBox(QStringLiteral("Altre &parti"), Corpo());
        L->addRow(edAltreParti);
    }
    if (S == swEstremiAtto) {
        edRiassunzione = new TKoCheckBox(QStringLiteral("&Riassunzione"), Corpo());
        L->addRow(edRiassunzione);
    }
}

TPaginaSostituta::~TPaginaSostituta() { --Vive; }

void TPaginaSostituta::CommitChanges()
{
    // An empty box leaves the model untouched.
    if (!edValore->TVal().isEmpty()) Destinazione(Stato, edValore->TVal());
    // Once the system page is confirmed, the wizard no longer counts as being on its first page.
    if (Stato == swSelezioneSistema) gNIRFirstPage = false;
    // Ticking Riassunzione sets the flag that WizardTest expects to add the resumption page to the
    // path.
    if (edRiassunzione && edRiassunzione->NVal() == 1) gNIRRiassunzioneSentCass = true;
    // Runs after the page's own writes, so the hook sees the model values just committed.
    if (DopoConferma) DopoConferma(Stato);
}

void TPaginaSostituta::CompilaRecord(TRecordNota &Nota) const
{
    // The record for a path made of this state alone holds only the parts that this state fills.
    const TRecordNota R = RecordNotaDelPercorso({Stato});
    Copia(Nota.AttoIntroduttivo, R.AttoIntroduttivo);
    Copia(Nota.Oggetto, R.Oggetto);
    Copia(Nota.DateVersamento, R.DateVersamento);
    Copia(Nota.Attore, R.Attore);
    Copia(Nota.Convenuto, R.Convenuto);
    Copia(Nota.Custode, R.Custode);
    Copia(Nota.TerzoPignorato, R.TerzoPignorato);
    Copia(Nota.GradoProcedimento, R.GradoProcedimento);
    Copia(Nota.DatiRiassunzione, R.DatiRiassunzione);
    Copia(Nota.DatiSpecificiCausa, R.DatiSpecificiCausa);
    Copia(Nota.Esecuzioni.Titoli, R.Esecuzioni.Titoli);
    Copia(Nota.Esecuzioni.BeniMobil, R.Esecuzioni.BeniMobil);
    Copia(Nota.Esecuzioni.BeniImmobil, R.Esecuzioni.BeniImmobil);
    Copia(Nota.Esecuzioni.Catasto, R.Esecuzioni.Catasto);
    Copia(Nota.Esecuzioni.Diritti, R.Esecuzioni.Diritti);
    Copia(Nota.Esecuzioni.DatiConcorsuali, R.Esecuzioni.DatiConcorsuali);
    Copia(Nota.Esecuzioni.DebitoreAPC, R.Esecuzioni.DebitoreAPC);
    Copia(Nota.Esecuzioni.CreditoreAPC, R.Esecuzioni.CreditoreAPC);
}

// Indexes the table directly, so Stato must lie within NumStatiWiz.
QString NomePaginaWiz(TStatoWiz Stato) { return QString::fromLatin1(NomiPagine[Stato]); }

QStringList NomiPagineWiz(const QList<TStatoWiz> &Stati)
{
    QStringList R;
    for (TStatoWiz S : Stati)
        R << NomePaginaWiz(S);
    return R;
}

TPagineWiz PagineDiProva(const QList<TStatoWiz> &Reali)
{
    const TPagineWiz Programma = PagineNIR();
    TPagineWiz P;
    // Covers every page state from swSelezioneSistema up to, but not including, swStampa.
    for (int i = swSelezioneSistema; i < swStampa; ++i) {
        const auto S = static_cast<TStatoWiz>(i);
        // A program page is used only if it is listed in Reali and PagineNIR has a factory for it.
        // Otherwise a TPaginaSostituta takes its place.
        if (Reali.contains(S) && Programma[S]) {
            P[S] = Programma[S];
            continue;
        }
        P[S] = [S](QWidget *Owner) {
            auto *Pagina = new TPaginaSostituta(Owner, S);
            // The second member exposes the further-parties box, or null on pages that have none.
            // The third is left null.
            return TPaginaWiz{Pagina, Pagina->edAltreParti, nullptr};
        };
    }
    return P;
}
