// The court-fee calculator: four explanatory pages whose amount links bring an
// amount back at once, and the fee tables (kinds of proceedings and value bands)
// with the band of the value of the case preselected. Returns the amount as text
// in the Italian form, empty when the fee is exempt.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/RegoleDate.h"
#include "Src/refdata/AppLib.h"

#include <QUrl>

class QListWidget;
class QTextBrowser;
class TKoLabel;
class TKoPageControl;
class TKoStringGrid;

class TFrmDlContributoUnif : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Raises EKoError when an explanatory page is missing beside the program.
    TFrmDlContributoUnif(Currency Valore, QChar Tipo, QWidget *Owner);

    TKoPageControl *tbpContribUni = nullptr;
    QWidget *tabAltro = nullptr;
    QWidget *tabEsenzioni = nullptr;
    QWidget *tabRicorsi = nullptr;
    QWidget *tabScaglioni = nullptr;
    QWidget *tabPenale = nullptr;
    QTextBrowser *wbAltro = nullptr;
    QTextBrowser *wbEsenzioni = nullptr;
    QTextBrowser *wbRicorsi = nullptr;
    QTextBrowser *wbPenale = nullptr;
    TKoStringGrid *grCNU = nullptr;
    TKoLabel *lbDes = nullptr;
    TKoLabel *lbNote = nullptr;
    TKoStringGrid *grCNS = nullptr;
    // The amount links of a page, one item each ("band: euro amount"), where Tab
    // and a screen reader reach them; hidden when the page has none.
    QListWidget *lsImportiAltro = nullptr;
    QListWidget *lsImportiRicorsi = nullptr;

    // The result: the amount in the Italian form (empty for none) and whether the
    // fee is exempt.
    QString Risultato;
    bool Esente = false;
    // The kind of proceedings (an entry of GlobContribUnif) whose value band gave
    // the result; -1 when it came from elsewhere.
    int TipoScaglioni = -1;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    // What a click on a link of an explanatory page does.
    void webBrowserHotClick(const QUrl &Link);

protected:
    void FormActivate() override;
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    void CreaControlli();
    void FormCreate();
    QTextBrowser *PaginaHtml(const QString &Caption, QWidget *&Tab, QListWidget **Importi = nullptr);
    void RiempiImporti(QTextBrowser *Pagina, QListWidget *Importi);
    void tbpContribUniChange();
    void RefreshGrigliaCNU();
    void grCNUSelectCell(int Row);
    void RefreshGrigliaCNS(int K);

    Currency FValore;
    QChar FTipo;
    int FRigaCNU = 0;
};
