// Stand-in pages for the wizard tests: one per page that this version does not
// have yet (or that a test does not want), each a real wizard page with a value box,
// its record taken from the model as the real page gives it, and, on the
// principal-party pages, the box for further parties. Swapping in a real page is
// one state in the list PagineDiProva is given.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/dialogs/WizardNIR.h"

#include <QList>
#include <QString>
#include <functional>

class TKoCheckBox;
class TKoEdit;

class TPaginaSostituta : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    TPaginaSostituta(QWidget *Owner, TStatoWiz Stato);

    const TStatoWiz Stato;
    // Typed by the tests: the model value the transitions read on this page (the
    // register, the degree of the act, the subject, the insolvency opening), written
    // on confirmation when not empty.
    TKoEdit *edValore = nullptr;
    TKoCheckBox *edAltreParti = nullptr;     // principal-party pages only
    TKoCheckBox *edRiassunzione = nullptr;   // the act page only

    ~TPaginaSostituta() override;
    void CommitChanges() override;
    void CompilaRecord(TRecordNota &Nota) const override;

    // How many stand-ins exist: pages are created once per run and destroyed at
    // its end.
    static int Vive;
    // Run on every confirmation, after the page's own commit (the harness that
    // compares with the reprint commits what the real pages commit).
    static std::function<void(TStatoWiz)> DopoConferma;
};

// The class name of the real page of each state ("TFrmDlNIRDatiAttore"), empty for
// swEsci and swStampa: what TInterazioneTest records for a page, real or stand-in.
QString NomePaginaWiz(TStatoWiz Stato);
QStringList NomiPagineWiz(const QList<TStatoWiz> &Stati);

// Stand-ins for every page but those of Reali, which are the program's own pages
// (PagineNIR).
TPagineWiz PagineDiProva(const QList<TStatoWiz> &Reali = {swRiepilogo});
