// The About box: the version, what the program is and where its data come from, and the licence.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"

class TKoBitBtn;
class TKoLabel;

class TFrmDlAbout : public TFrmGenericDialog {
    Q_OBJECT
public:
    explicit TFrmDlAbout(QWidget *Owner = nullptr);

    TKoLabel *lbVersione = nullptr;
    TKoLabel *lbContatti = nullptr;
    TKoBitBtn *btLicenza = nullptr;

    void btLicenzaClick();
};

// The block under the version line: the program, its licence, the sources of its
// reference data and where to report a problem.
QString ContattiNerva();
