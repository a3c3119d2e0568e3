/*
 * Lists the saved notes of a folder, or of its bin subfolder, in a table the user can sort and
 * filter, and runs commands on the note selected. TModelloArchivio holds the entries and caches
 * office descriptions. TFiltroArchivio hides rows that do not match the search text and sorts on a
 * key the model answers under Qt::UserRole. The dialog shows the index file's content at once,
 * then Aggiorna reads the folder on a worker thread, whose finished handler applies the result,
 * saves the index again and starts a new reading if one was asked for meanwhile. A file watcher on
 * the listed folder, and every command that changes files, call Aggiorna again.
 */
#include "FormArchivioNote.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"
#include "Src/model/DescrizioniOggetti.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/output/RistampaNota.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>

// Table model over a TArchivio: one row for each entry, one column for each value of the enum
// below.
class TModelloArchivio : public QAbstractTableModel {
public:
    // NumColonne closes the enum, so it counts the columns (7) and sizes the array of titles in
    // headerData.
    enum { Nome, Sistema, Ufficio, Oggetto, Parti, Valore, Salvata, NumColonne };
    TArchivio Voci;
    // Filled by Imposta and never cleared, so one lookup serves every later refresh; an office
    // without a description maps to its own code.
    QHash<QString, QString> DesUffici;   // looked up once per office

    // A flat table: only the invisible root has rows, and every real index has no children.
    int rowCount(const QModelIndex &P) const override { return P.isValid() ? 0 : int(Voci.size()); }
    int columnCount(const QModelIndex &P) const override { return P.isValid() ? 0 : NumColonne; }

    QVariant headerData(int S, Qt::Orientation O, int Ruolo) const override
    {
        // Indexed by the column enum, so the order of the titles must follow it.
        static const char *Titoli[NumColonne] = {"Nome",  "Registro", "Ufficio", "Oggetto",
                                                 "Parti", "Valore",   "Salvata"};
        if (O == Qt::Horizontal && Ruolo == Qt::DisplayRole && S >= 0 && S < NumColonne)
            return QString::fromUtf8(Titoli[S]);
        return {};
    }

    QVariant data(const QModelIndex &I, int Ruolo) const override
    {
        if (!I.isValid() || I.row() >= Voci.size()) return {};
        const TVoceArchivio &V = Voci[I.row()];
        // Qt::UserRole is the proxy's sort role (set in the dialog's constructor), so clicking a
        // header sorts on ChiaveOrdine rather than on the text shown.
        if (Ruolo == Qt::UserRole) return ChiaveOrdine(V, I);
        // The tooltip answers the same text as the cell, so a narrow column such as Oggetto shows
        // its whole text on hover.
        if (Ruolo != Qt::DisplayRole && Ruolo != Qt::ToolTipRole) return {};
        switch (I.column()) {
        case Nome: return V.Nome;
        case Sistema: return V.Sistema;
        case Ufficio: return DesUffici.value(V.CodUfficio, V.CodUfficio);
        case Oggetto:
            // a note that cannot be read says why where its subject would be
            if (!V.Errore.isEmpty()) return QStringLiteral("Non leggibile: ") + V.Errore;
            return (V.CodOggetto + u' ' + V.DesOggetto).trimmed();
        case Parti: return V.Parti.join(QStringLiteral(" - "));
        case Valore: return V.Valore;
        case Salvata: return V.Salvata;
        default: return {};
        }
    }

    // Replaces every entry inside a model reset, so views and the proxy drop their indexes.
    // GetDesUfficioByCode runs only once for each office code not cached yet.
    void Imposta(const TArchivio &A)
    {
        beginResetModel();
        Voci = A;
        for (const TVoceArchivio &V : Voci)
            if (!V.CodUfficio.isEmpty() && !DesUffici.contains(V.CodUfficio)) {
                // D1 and D2 only receive values the call also returns; they are not used here.
                QString D1, D2;
                const QString D = GetDesUfficioByCode(V.CodUfficio, D1, D2);
                DesUffici.insert(V.CodUfficio, D.isEmpty() ? V.CodUfficio : D);
            }
        endResetModel();
    }

private:
    // For Valore the key orders amounts by size; for any other column it is the display text
    // upper-cased, so sorting ignores case.
    QVariant ChiaveOrdine(const TVoceArchivio &V, const QModelIndex &I) const
    {
        if (I.column() == Valore) {
            // amounts by their size, not their text: "1.234,56" as 123456 cents
            QString T = V.Valore;
            T.remove(u'.');
            // Worked example: "1.234,56" loses its dots to "1234,56", splits into "1234" and "56",
            // gives 1234 * 100 + 56 = 123456 cents and the key "1" followed by
            // 0000000000000123456. "12,5" pads the decimals to "50", giving 1250; with no comma
            // the decimals are "00".
            const QStringList Parti = T.split(u',');
            bool Ok = false;
            const qint64 Interi = Parti.value(0).toLongLong(&Ok);
            // Keys starting with "0" sort before every amount key, which starts with "1"; among
            // themselves they sort by text.
            if (!Ok) return QStringLiteral("0%1").arg(T.toUpper());   // none or "Indeterminato" first
            const qint64 Centesimi = Interi * 100
                + Parti.value(1).leftJustified(2, u'0').left(2).toLongLong();
            // Padding to 19 digits makes comparing the strings order the amounts the same way as
            // comparing the numbers.
            return QStringLiteral("1%1").arg(Centesimi, 19, 10, QLatin1Char('0'));
        }
        return data(I, Qt::DisplayRole).toString().toUpper();
    }
};

namespace {

// Proxy that keeps a row only when VoceTrovata finds the search text in its entry; it reads source
// rows directly from the model's Voci.
class TFiltroArchivio : public QSortFilterProxyModel {
public:
    QString Testo;
    void ImpostaTesto(const QString &T)
    {
        Testo = T;
        // invalidateFilter makes the proxy run filterAcceptsRow again on every source row.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int Riga, const QModelIndex &) const override
    {
        // The cast holds because the constructor sets a TModelloArchivio as the source model.
        const auto *M = static_cast<const TModelloArchivio *>(sourceModel());
        return VoceTrovata(M->Voci[Riga], Testo);
    }
};

}   // namespace

// CartellaElencata appends the bin's name straight to FCartella, so the folder is kept with its
// separator.
TFrmArchivioNote::TFrmArchivioNote(const QString &CartellaNote, std::function<void(const QString &)> Apri,
                                   QWidget *Owner, std::function<void(const QString &)> NuovaDa)
    : QDialog(Owner), FCartella(ConSeparatore(CartellaNote)), FApri(std::move(Apri)),
      FNuovaDa(std::move(NuovaDa))
{
    setWindowTitle(QStringLiteral("Archivio delle note salvate"));
    // as large as the screen allows, at any zoom: the buttons at the bottom right
    // must stay on it
    const QScreen *Schermo = Owner && Owner->screen() ? Owner->screen() : QGuiApplication::primaryScreen();
    const QRect Disponibile = Schermo ? Schermo->availableGeometry() : QRect(0, 0, 1024, 768);
    // Example: an available area of 1920 x 1040 gives min(900, 1728) = 900 by min(520, 832) = 520,
    // while 800 x 600 gives 720 by 480. Without any screen, 1024 x 768 is assumed.
    resize(qMin(900, Disponibile.width() * 9 / 10), qMin(520, Disponibile.height() * 8 / 10));

    auto *lbCerca = new QLabel(QStringLiteral("C&erca"), this);
    edCerca = new QLineEdit(this);
    edCerca->setAccessibleName(QStringLiteral("Cerca"));
    edCerca->setAccessibleDescription(
        QStringLiteral("Nome, parte, codice fiscale, ufficio, oggetto o data; freccia giù passa all'elenco"));
    edCerca->setClearButtonEnabled(true);
    lbCerca->setBuddy(edCerca);
    cbCestino = new QCheckBox(QStringLiteral("&Visualizza il cestino"), this);

    // Both models are children of the dialog, so they are deleted with it. Filtro stays typed as
    // TFiltroArchivio, because ImpostaTesto is called on it from the search field.
    FModello = new TModelloArchivio;
    FModello->setParent(this);
    auto *Filtro = new TFiltroArchivio;
    Filtro->setParent(this);
    FFiltro = Filtro;
    FFiltro->setSourceModel(FModello);
    FFiltro->setSortRole(Qt::UserRole);
    auto *lbNote = new QLabel(QStringLiteral("&Note salvate"), this);
    grNote = new QTableView(this);
    grNote->setAccessibleName(QStringLiteral("Note salvate"));
    grNote->setModel(FFiltro);
    // The buttons follow the current row, since each of them acts on Corrente().
    connect(grNote->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { AggiornaComandi(); });
    grNote->setSortingEnabled(true);
    // The list starts sorted on the Salvata column, descending, on the key ChiaveOrdine gives it.
    grNote->sortByColumn(TModelloArchivio::Salvata, Qt::DescendingOrder);
    grNote->setSelectionBehavior(QAbstractItemView::SelectRows);
    grNote->setSelectionMode(QAbstractItemView::SingleSelection);
    grNote->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of moving from cell to cell.
    grNote->setTabKeyNavigation(false);
    grNote->verticalHeader()->hide();
    grNote->setWordWrap(false);
    QHeaderView *Titoli = grNote->horizontalHeader();
    Titoli->setStretchLastSection(false);
    // These four columns fit their content and Parti takes what is left; Ufficio and Oggetto get
    // fixed widths, measured on sample texts in the header's font.
    for (int C : {int(TModelloArchivio::Nome), int(TModelloArchivio::Sistema), int(TModelloArchivio::Valore),
                  int(TModelloArchivio::Salvata)})
        Titoli->setSectionResizeMode(C, QHeaderView::ResizeToContents);
    Titoli->setSectionResizeMode(TModelloArchivio::Parti, QHeaderView::Stretch);
    Titoli->resizeSection(
        TModelloArchivio::Ufficio,
        Titoli->fontMetrics().horizontalAdvance(QStringLiteral("TRIBUNALE ORDINARIO DI ROMA")));
    // the code and the start of its description: the whole is the cell's tip (a
    // wider column would squeeze the parties at a large zoom)
    Titoli->resizeSection(TModelloArchivio::Oggetto,
                          Titoli->fontMetrics().horizontalAdvance(QStringLiteral("000000 Non leggibile")));
    lbNote->setBuddy(grNote);

    btApri = new TKoBitBtn(QStringLiteral("&Apri"), this);
    btNuovaDa = new TKoBitBtn(QStringLiteral("Nuova nota da &questa"), this);
    btNuovaDa->setAccessibleDescription(QStringLiteral(
        "Una nuova nota con registro, ufficio, atto, oggetto, avvocati e le parti scelte di questa"));
    btNuovaDa->setVisible(bool(FNuovaDa));
    btRistampa = new TKoBitBtn(QStringLiteral("&Ristampa"), this);
    btMostra = new TKoBitBtn(QStringLiteral("&Mostra nella cartella"), this);
    btCestino = new TKoBitBtn(QStringLiteral("Sposta nel &cestino"), this);
    btEsci = new TKoBitBtn(QStringLiteral("E&sci"), this);
    // Off, so that Enter does not press whichever button has the focus. Enter in the search field
    // goes through eventFilter, and in the table through activated.
    for (TKoBitBtn *B : {btApri, btNuovaDa, btRistampa, btMostra, btCestino, btEsci})
        B->setAutoDefault(false);
    lbStato = new QLabel(this);
    lbStato->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    auto *L = new QGridLayout(this);
    L->addWidget(lbCerca, 0, 0);
    L->addWidget(edCerca, 0, 1);
    L->addWidget(cbCestino, 0, 2);
    L->addWidget(lbNote, 1, 0, 1, 3);
    L->addWidget(grNote, 2, 0, 1, 3);
    auto *Bottoni = new QHBoxLayout;
    for (TKoBitBtn *B : {btApri, btNuovaDa, btRistampa, btMostra, btCestino})
        Bottoni->addWidget(B);
    Bottoni->addStretch(1);
    Bottoni->addWidget(btEsci);
    L->addLayout(Bottoni, 3, 0, 1, 3);
    L->addWidget(lbStato, 4, 0, 1, 3);
    L->setColumnStretch(1, 1);
    // Keyboard path: search, bin box, list, then the buttons.
    setTabOrder(edCerca, cbCestino);
    setTabOrder(cbCestino, grNote);
    setTabOrder(grNote, btApri);

    // After each change of the search text, the first row becomes current if none is, so that
    // Enter or the buttons have a note to act on.
    connect(edCerca, &QLineEdit::textChanged, this, [this, Filtro](const QString &T) {
        Filtro->ImpostaTesto(T);
        if (!grNote->currentIndex().isValid() && FFiltro->rowCount() > 0) grNote->selectRow(0);
        AggiornaComandi();
    });
    edCerca->installEventFilter(this);
    connect(grNote, &QAbstractItemView::activated, this, [this] { btApriClick(); });
    // The list is emptied at once, so the other folder's entries are never shown while the new
    // folder is read.
    connect(cbCestino, &QCheckBox::toggled, this, [this] {
        FModello->Imposta({});
        FAggiornato = false;
        Aggiorna();
    });
    connect(btApri, &QPushButton::clicked, this, &TFrmArchivioNote::btApriClick);
    connect(btNuovaDa, &QPushButton::clicked, this, &TFrmArchivioNote::btNuovaDaClick);
    connect(btRistampa, &QPushButton::clicked, this, &TFrmArchivioNote::btRistampaClick);
    connect(btMostra, &QPushButton::clicked, this, &TFrmArchivioNote::btMostraClick);
    connect(btCestino, &QPushButton::clicked, this, &TFrmArchivioNote::btCestinoClick);
    connect(btEsci, &QPushButton::clicked, this, &QDialog::reject);

    // Another workstation saving into a shared folder changes the list too.
    FOsservatore = new QFileSystemWatcher(this);
    // Only the folder Aggiorna last set is watched, so a change in it starts a new reading.
    connect(FOsservatore, &QFileSystemWatcher::directoryChanged, this, [this] { Aggiorna(); });

    // What the index knows is shown at once; the folder is read behind it.
    if (const QString Indice = FileIndiceArchivio(); !Indice.isEmpty())
        Applica(LeggiIndiceArchivio(Indice, CartellaElencata()));
    Aggiorna();
    edCerca->setFocus();
}

// Qt does not allow deleting a QThread that is still running, so the destructor waits for the
// reading to end first.
TFrmArchivioNote::~TFrmArchivioNote()
{
    if (FLavoro) {
        FLavoro->wait();
        delete FLavoro;
    }
}

bool TFrmArchivioNote::eventFilter(QObject *O, QEvent *E)
{
    // Down leaves the search for the list, Enter opens the note found
    if (O == edCerca && E->type() == QEvent::KeyPress) {
        const int K = static_cast<QKeyEvent *>(E)->key();
        // Down does nothing in an empty list, so the focus stays in the search field.
        if (K == Qt::Key_Down && FFiltro->rowCount() > 0) {
            grNote->setFocus(Qt::TabFocusReason);
            if (!grNote->currentIndex().isValid()) grNote->selectRow(0);
            return true;
        }
        if (K == Qt::Key_Return || K == Qt::Key_Enter) {
            // btApriClick returns at once unless a row is current and Apri is enabled.
            btApriClick();
            return true;
        }
    }
    return QDialog::eventFilter(O, E);
}

QString TFrmArchivioNote::CartellaElencata() const
{
    // The bin is a subfolder of the notes folder, named by CartellaCestino.
    return cbCestino->isChecked() ? FCartella + CartellaCestino + u'/' : FCartella;
}

// Only one reading runs at a time; a request made during one sets FAncora, and the finished
// handler repeats the reading.
void TFrmArchivioNote::Aggiorna()
{
    if (FLavoro) {
        FAncora = true;   // once the reading under way ends
        return;
    }
    FAggiornato = false;
    const QString Cartella = CartellaElencata();
    // The previous path is dropped, so switching between the folder and the bin never leaves both
    // watched.
    if (!FOsservatore->directories().isEmpty()) FOsservatore->removePaths(FOsservatore->directories());
    if (QFileInfo(Cartella).isDir()) FOsservatore->addPath(Cartella);
    lbStato->setText(QStringLiteral("Lettura delle note in corso..."));
    auto Risultato = std::make_shared<TArchivio>();
    // The entries are copied here on the interface thread, so the worker never touches FModello.
    // AggiornaArchivio receives them as the previous state.
    const TArchivio Precedente = FModello->Voci;
    // The subjects' table is read once, by the first reading: the index already
    // holds the descriptions of the notes shown while the window opens.
    auto Oggetti = std::make_shared<std::shared_ptr<const TDescrizioniOggetti>>(FOggetti);
    FLavoro = QThread::create([Cartella, Precedente, Risultato, Oggetti,
                               FileOggetti = ExePath + QStringLiteral("oggetti.txt")] {
        if (!*Oggetti)
            *Oggetti = std::make_shared<const TDescrizioniOggetti>(TDescrizioniOggetti::DaFile(FileOggetti));
        *Risultato = AggiornaArchivio(Cartella, Precedente, nullptr, Oggetti->get());
    });
    // Runs on the dialog's thread, since the context object is this. FLavoro is cleared first, so
    // that the calls to Aggiorna below can start a new reading.
    connect(FLavoro, &QThread::finished, this, [this, Cartella, Risultato, Oggetti] {
        FLavoro->deleteLater();
        FLavoro = nullptr;
        FOggetti = *Oggetti;
        // The bin box changed during the reading, so the result belongs to the other folder: it is
        // dropped and the current folder is read.
        if (Cartella != CartellaElencata()) {
            Aggiorna();
            return;
        }
        Applica(*Risultato);
        // Only the notes folder has an index; the bin's content is never saved to it.
        if (!cbCestino->isChecked()) try {
                if (const QString Indice = FileIndiceArchivio(); !Indice.isEmpty())
                    SalvaIndiceArchivio(*Risultato, Indice, Cartella);
            } catch (const EKoError &) {
                // without an index the next opening reads every note again: nothing is lost
            }
        // The folder changed while it was being read: FAggiornato stays false and the signal waits
        // for a reading that ends with nothing pending.
        if (FAncora) {
            FAncora = false;
            Aggiorna();
            return;
        }
        FAggiornato = true;
        emit ArchivioAggiornato();
    });
    FLavoro->start();
}

void TFrmArchivioNote::Applica(const TArchivio &A)
{
    // The file name is copied before Imposta, since the reset replaces Voci and the pointer would
    // no longer be valid.
    const TVoceArchivio *Prima = Corrente();
    const QString File = Prima ? Prima->File : QString();
    FModello->Imposta(A);
    int Riga = 0;
    // Keeps the note that was current, by its file, at whatever position the filter and the sort
    // put it; if it is gone, the first row is taken.
    for (int i = 0; i < FFiltro->rowCount(); ++i)
        if (FModello->Voci[FFiltro->mapToSource(FFiltro->index(i, 0)).row()].File == File) Riga = i;
    if (FFiltro->rowCount() > 0) grNote->selectRow(Riga);
    int Illeggibili = 0;
    for (const TVoceArchivio &V : A)
        Illeggibili += V.Errore.isEmpty() ? 0 : 1;
    // Example: 12 entries, 2 of them with an Errore, read "12 note, 2 non leggibili".
    lbStato->setText(
        QStringLiteral("%1 note%2")
            .arg(A.size())
            .arg(Illeggibili ? QStringLiteral(", %1 non leggibili").arg(Illeggibili) : QString()));
    AggiornaComandi();
}

// Maps the view's index through the proxy to a row of Voci; the pointer stays valid only until the
// next Imposta.
const TVoceArchivio *TFrmArchivioNote::Corrente() const
{
    const QModelIndex I = grNote->currentIndex();
    if (!I.isValid()) return nullptr;
    const int Riga = FFiltro->mapToSource(I).row();
    return Riga >= 0 && Riga < FModello->Voci.size() ? &FModello->Voci[Riga] : nullptr;
}

// Reads through the proxy, so the names follow the filter and the current sort.
QStringList TFrmArchivioNote::NomiElencati() const
{
    QStringList L;
    for (int i = 0; i < FFiltro->rowCount(); ++i)
        L << FFiltro->index(i, TModelloArchivio::Nome).data().toString();
    return L;
}

// Opening, starting a new note from this one and printing again need a readable note outside the
// bin; the first two also need their callbacks. Show and bin/restore work on any entry, and in the
// bin the second becomes Restore.
void TFrmArchivioNote::AggiornaComandi()
{
    const TVoceArchivio *V = Corrente();
    const bool Nel = !cbCestino->isChecked();
    btApri->setEnabled(V && Nel && V->Errore.isEmpty() && FApri);
    btNuovaDa->setEnabled(V && Nel && V->Errore.isEmpty() && FNuovaDa);
    btRistampa->setEnabled(V && Nel && V->Errore.isEmpty());
    btMostra->setEnabled(V);
    btCestino->setEnabled(V);
    btCestino->setText(Nel ? QStringLiteral("Sposta nel &cestino") : QStringLiteral("Ri&pristina"));
}

void TFrmArchivioNote::btApriClick()
{
    const TVoceArchivio *V = Corrente();
    if (!V || !btApri->isEnabled()) return;
    // The path is copied before FApri runs, since the pointer points into Voci. Aggiorna then
    // picks up whatever the opened note saved into the folder.
    const QString File = V->File;
    FApri(File);
    Aggiorna();
}

void TFrmArchivioNote::btNuovaDaClick()
{
    const TVoceArchivio *V = Corrente();
    if (!V || !btNuovaDa->isEnabled()) return;
    const QString File = V->File;
    FNuovaDa(File);
    // the new note, once printed, is in the folder too
    Aggiorna();
}

void TFrmArchivioNote::btRistampaClick()
{
    const TVoceArchivio *V = Corrente();
    if (!V) return;
    try {
        const QString Cartella = RistampaNota(V->File, QString());
        // The outcome, or the error's message, goes to the status line, which then takes the focus
        // so that it can be read.
        lbStato->setText(QStringLiteral("Nota %1 ristampata in %2").arg(V->Nome, FileCitato(Cartella)));
    } catch (const EKoError &E) {
        lbStato->setText(E.Messaggio());
    }
    lbStato->setFocus(Qt::OtherFocusReason);
}

void TFrmArchivioNote::btMostraClick()
{
    const TVoceArchivio *V = Corrente();
    // Opens the folder that holds the note's file, not the file itself.
    if (V) LanciaDefaultBrowser(QFileInfo(V->File).absolutePath());
}

void TFrmArchivioNote::btCestinoClick()
{
    const TVoceArchivio *V = Corrente();
    if (!V) return;
    try {
        const QString Nome = V->Nome;
        // The bin box decides the direction: restore from the bin, or move into it.
        if (cbCestino->isChecked()) {
            RipristinaDalCestino(V->File);
            lbStato->setText(QStringLiteral("Nota %1 ripristinata").arg(Nome));
        } else {
            SpostaNelCestino(V->File);
            lbStato->setText(QStringLiteral("Nota %1 spostata nel cestino").arg(Nome));
        }
    } catch (const EKoError &E) {
        lbStato->setText(E.Messaggio());
    }
    // Runs after a failure too, so the list shows the files as they are on disk.
    Aggiorna();
}
