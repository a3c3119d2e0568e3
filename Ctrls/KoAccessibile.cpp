/*
 * Adds what a screen reader needs beyond Qt's defaults: field names copied from the labels that
 * point at them, a description built from two dynamic properties (expected format and mandatory
 * flag), "caption: value" names for shown values, and level and open-state descriptions for tree
 * nodes. The format and mandatory setters each store only their own property and then rebuild the
 * whole description, so either can change without losing the other. Names taken from labels are
 * marked, so a later pass can update them but leaves other names alone.
 */
#include "KoAccessibile.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

namespace {

const char *PropFormato = "KoFormato";
const char *PropObbligatorio = "KoObbligatorio";
const QString TestoObbligatorio = QStringLiteral("obbligatorio");

// Rebuilds the description from both properties, format first: format "gg/mm/aaaa" on a mandatory
// field gives "gg/mm/aaaa, obbligatorio"; neither gives an empty description.
void AggiornaDescrizione(QWidget *Campo)
{
    QStringList Parti;
    const QString Formato = Campo->property(PropFormato).toString();
    if (!Formato.isEmpty()) Parti << Formato;
    if (KoObbligatorio(Campo)) Parti << TestoObbligatorio;
    Campo->setAccessibleDescription(Parti.join(QStringLiteral(", ")));
}

}   // namespace

QString KoTestoLetto(const QString &Testo)
{
    QString R;
    R.reserve(Testo.size());
    // "Data &nascita" gives "Data nascita" and "A && B" gives "A & B"; a lone or trailing "&" is
    // dropped, and simplified() then trims and collapses the white space.
    for (int i = 0; i < Testo.size(); ++i) {
        if (Testo[i] == u'&') {
            if (i + 1 < Testo.size() && Testo[i + 1] == u'&') {
                R += u'&';
                ++i;
            }
            continue;
        }
        R += Testo[i];
    }
    return R.simplified();
}

QWidget *KoCampoDellaEtichetta(const QLabel *Etichetta)
{
    QWidget *W = Etichetta ? Etichetta->buddy() : nullptr;
    // Walks the whole chain of focus proxies, so a label whose buddy forwards its focus to an
    // inner editor names that editor.
    while (W && W->focusProxy())
        W = W->focusProxy();
    return W;
}

QString KoEtichettaDi(const QWidget *Campo)
{
    if (!Campo) return {};
    const QWidget *Finestra = Campo->window();
    // The first label found that names Campo wins, whether directly as buddy or through the proxy
    // chain.
    for (const QLabel *L : Finestra->findChildren<QLabel *>()) {
        if (L->buddy() == Campo || KoCampoDellaEtichetta(L) == Campo) return KoTestoLetto(L->text());
    }
    return {};
}

void KoNominaDaEtichette(QWidget *Finestra)
{
    const char *PropNome = "KoNomeDaEtichetta";
    for (const QLabel *L : Finestra->findChildren<QLabel *>()) {
        QWidget *Campo = KoCampoDellaEtichetta(L);
        const QString Nome = KoTestoLetto(L->text());
        // A button is named by its own caption.
        if (!Campo || Nome.isEmpty() || qobject_cast<QAbstractButton *>(Campo)) continue;
        // A name given by the window stays; one taken from a label follows it.
        if (!Campo->accessibleName().isEmpty() && !Campo->property(PropNome).toBool()) continue;
        // Set only when different, so an unchanged label does not reset the name.
        if (Campo->accessibleName() != Nome) Campo->setAccessibleName(Nome);
        // Marks the name as taken from a label, which lets the check above replace it on a later
        // call when the label's text changes.
        Campo->setProperty(PropNome, true);
    }
}

void KoImpostaFormato(QWidget *Campo, const QString &Formato)
{
    if (!Campo) return;
    Campo->setProperty(PropFormato, Formato);
    AggiornaDescrizione(Campo);
}

void KoImpostaObbligatorio(QWidget *Campo, bool Obbligatorio)
{
    // An unchanged flag returns before the description is rebuilt.
    if (!Campo || KoObbligatorio(Campo) == Obbligatorio) return;
    Campo->setProperty(PropObbligatorio, Obbligatorio);
    AggiornaDescrizione(Campo);
}

// A null widget counts as not mandatory.
bool KoObbligatorio(const QWidget *Campo) { return Campo && Campo->property(PropObbligatorio).toBool(); }

void KoNominaValore(QLabel *Valore, const QString &Didascalia, const QString &Testo)
{
    Valore->setText(Testo);
    // Caption "Ruolo" with text "Presidente" gives "Ruolo: Presidente"; with empty text the name
    // is just "Ruolo". Valore must not be null.
    Valore->setAccessibleName(Testo.isEmpty() ? Didascalia : Didascalia + QStringLiteral(": ") + Testo);
}

void KoAnnunciaValore(QObject *Oggetto)
{
    if (!Oggetto) return;
    // The name: what a screen reader keeps of a closed list is its name (on this
    // desktop a list is named by its choice, its label is a relation).
    QAccessibleEvent Nome(Oggetto, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Nome);
}

QString KoDescrizioneNodo(const QTreeWidgetItem *Nodo)
{
    // A top-level node is level 1 and each ancestor adds one, so a grandchild with children that
    // is open reads "livello 3, aperto".
    int Livello = 1;
    for (const QTreeWidgetItem *P = Nodo->parent(); P; P = P->parent())
        ++Livello;
    QString D = QStringLiteral("livello %1").arg(Livello);
    if (Nodo->childCount() > 0)
        D += Nodo->isExpanded() ? QStringLiteral(", aperto") : QStringLiteral(", chiuso");
    return D;
}

void KoAlberoAccessibile(QTreeWidget *Albero)
{
    const auto Descrivi = [](QTreeWidgetItem *N) {
        if (N) N->setData(0, Qt::AccessibleDescriptionRole, KoDescrizioneNodo(N));
    };
    // The description is refreshed when the user moves onto a node.
    QObject::connect(Albero, &QTreeWidget::currentItemChanged, Albero,
                     [Descrivi](QTreeWidgetItem *N) { Descrivi(N); });
    // The state asked again by the reader is the real one: the event says which changed.
    const auto ApertoChiuso = [Albero, Descrivi](QTreeWidgetItem *N) {
        Descrivi(N);
        // Every node gets its new description, but events go out only for the current node and
        // only while an accessibility client is active.
        if (N != Albero->currentItem() || !QAccessible::isActive()) return;
        QAccessibleInterface *T = QAccessible::queryAccessibleInterface(Albero);
        QAccessibleInterface *Cella = T ? T->focusChild() : nullptr;
        if (!Cella) return;
        // The event only says that the expanded flag changed; the reader asks the cell for its
        // actual state, so the same event serves opening and closing. DescriptionChanged follows
        // so the new "aperto" or "chiuso" is read.
        QAccessible::State S;
        S.expanded = true;
        QAccessibleStateChangeEvent E(Cella, S);
        QAccessible::updateAccessibility(&E);
        QAccessibleEvent Descrizione(Cella, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Descrizione);
    };
    QObject::connect(Albero, &QTreeWidget::itemExpanded, Albero, ApertoChiuso);
    QObject::connect(Albero, &QTreeWidget::itemCollapsed, Albero, ApertoChiuso);
}
