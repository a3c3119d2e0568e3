#include "FormDlXMLUffGiud.h"

#include "FormDlUfficioUtente.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoTreeViewXML.h"
#include "RicercaAlbero.h"

#include <QGridLayout>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int TagUfficioUtente = 1;

QString OAltro(const QString &Caption) { return Caption.isEmpty() ? QStringLiteral("<Altro>") : Caption; }

}   // namespace

TFrmDlXMLUffGiud::TFrmDlXMLUffGiud(const QString &Codice, const QString &Descrizione, QWidget *Owner)
    : TFrmGenericDialog(Owner), FCodice(Codice.trimmed())
{
    Q_UNUSED(Descrizione);   // the picker starts from the code; the name comes from the table
    setWindowTitle(QStringLiteral("Uffici Giudiziari"));
    resize(520, 460);
    // Choosing a node changes no input control: the choice is confirmed all the same.
    AlwaysCommit = true;

    auto *G = new QGridLayout(Corpo());
    G->setContentsMargins(0, 0, 0, 0);
    treeUffici = new TKoTreeViewXML(Corpo());
    treeUffici->setAccessibleName(QStringLiteral("Uffici Giudiziari"));
    lbCerca = new TKoLabel(QStringLiteral("Ce&rca"), Corpo());
    edCerca = new TKoEdit(Corpo());
    lbCerca->setBuddy(edCerca);
    btCerca = new TKoBitBtn(QStringLiteral("C&erca"), Corpo());
    btCerca->setAutoDefault(false);
    btAggiungi = new TKoBitBtn(QStringLiteral("A&ggiungi ufficio..."), Corpo());
    btAggiungi->setAutoDefault(false);
    btAggiungi->setToolTip(QStringLiteral("Aggiunge all'elenco un ufficio che manca"));
    G->addWidget(treeUffici, 0, 0, 1, 4);
    G->addWidget(lbCerca, 1, 0);
    G->addWidget(edCerca, 1, 1);
    G->addWidget(btCerca, 1, 2);
    G->addWidget(btAggiungi, 1, 3);
    G->setColumnStretch(1, 1);
    setTabOrder(treeUffici, edCerca);
    setTabOrder(edCerca, btCerca);
    setTabOrder(btCerca, btAggiungi);

    FRicerca = new TRicercaAlbero(edCerca, btCerca, treeUffici, btConferma, true);
    connect(btAggiungi, &QPushButton::clicked, this, [this] { btAggiungiClick(); });

    Clessidra(true);
    RiempiTreeView();
    Clessidra(false);
}

bool TFrmDlXMLUffGiud::Scegli(const QString &Codice, const QString &Descrizione, TUfficioScelto &Scelto,
                              QWidget *Owner)
{
    TFrmDlXMLUffGiud D(Codice, Descrizione, Owner);
    if (D.exec() != QDialog::Accepted) return false;
    Scelto = D.Risultato;
    return true;
}

QString TFrmDlXMLUffGiud::ScegliCodice(const QString &Codice, QWidget *Owner)
{
    TUfficioScelto S;
    return Scegli(Codice, QString(), S, Owner) ? S.Codice : QString();
}

void TFrmDlXMLUffGiud::RiempiTreeView()
{
    CancellaFigliTreeXML(treeUffici, nullptr);
    treeUffici->setUpdatesEnabled(false);
    QString Gruppo, Sottogruppo, UltimoCodice;
    QTreeWidgetItem *NodoGruppo = nullptr;
    QTreeWidgetItem *NodoSottogruppo = nullptr;
    for (const TUffGiudEle &U : GlobUffGiud) {
        if (!NodoGruppo || U.CodGruppo != Gruppo) {
            Gruppo = U.CodGruppo;
            NodoGruppo = treeUffici->AddNodo(nullptr, 0, Gruppo, OAltro(U.DesGruppo));
            // A new group opens its own sub-groups, also when its first one has the
            // caption the previous group ended with.
            NodoSottogruppo = nullptr;
        }
        if (!NodoSottogruppo || U.DesSottogruppo != Sottogruppo) {
            Sottogruppo = U.DesSottogruppo;
            NodoSottogruppo = treeUffici->AddNodo(NodoGruppo, 0, QString(), OAltro(Sottogruppo));
        }
        if (U.CodUfficio != UltimoCodice) {
            UltimoCodice = U.CodUfficio;
            QTreeWidgetItem *N = treeUffici->AddNodo(NodoSottogruppo, U.Utente ? TagUfficioUtente : 0,
                                                     U.CodUfficio.trimmed(), U.DesUfficio);
            N->setToolTip(0,
                          U.Utente ? U.DesUfficio + QStringLiteral(" (aggiunto dall'utente, codice ")
                                  + U.CodUfficio + QLatin1Char(')')
                                   : U.DesUfficio);
        }
    }
    treeUffici->setUpdatesEnabled(true);

    if (FCodice.isEmpty()) return;
    QTreeWidgetItem *N = NodoUfficio(FCodice);
    if (!N) N = treeUffici->topLevelItem(0);
    SelezionaNodo(treeUffici, N);
}

QTreeWidgetItem *TFrmDlXMLUffGiud::NodoUfficio(const QString &Codice) const
{
    for (QTreeWidgetItemIterator It(treeUffici, QTreeWidgetItemIterator::NoChildren); *It; ++It) {
        TDataNodeXML D;
        if (DatiNodo(*It, D) && D.Codice == Codice) return *It;
    }
    return nullptr;
}

void TFrmDlXMLUffGiud::btCercaClick() { FRicerca->Cerca(); }

void TFrmDlXMLUffGiud::btAggiungiClick()
{
    // The new office goes, unless the user says otherwise, where the selection is.
    QString CodGruppo, Sottogruppo;
    if (QTreeWidgetItem *N = treeUffici->currentItem()) {
        QTreeWidgetItem *Radice = N;
        while (Radice->parent())
            Radice = Radice->parent();
        TDataNodeXML D;
        if (DatiNodo(Radice, D)) CodGruppo = D.Codice;
        QTreeWidgetItem *Secondo = N->parent() ? (N->parent()->parent() ? N->parent() : N) : nullptr;
        if (Secondo && DatiNodo(Secondo, D)) Sottogruppo = D.Caption;
    }
    const QString Codice = TFrmDlUfficioUtente::Aggiungi(CodGruppo, Sottogruppo, this);
    if (Codice.isEmpty()) return;
    FCodice = Codice;
    RiempiTreeView();
    treeUffici->setFocus();
}

void TFrmDlXMLUffGiud::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    if (!FogliaSelezionata(treeUffici))
        Rifiuta(QStringLiteral("Selezionare uno degli uffici elencati"), treeUffici);
}

void TFrmDlXMLUffGiud::CommitChanges()
{
    TDataNodeXML D;
    if (treeUffici->topLevelItemCount() == 0 || !DatiNodo(treeUffici->currentItem(), D)) return;
    Risultato = TUfficioScelto{};
    Risultato.Codice = D.Codice.trimmed();
    Risultato.Descrizione = D.Caption.trimmed();
    Risultato.DesMaiuscolo = Risultato.Descrizione.toUpper();
}
