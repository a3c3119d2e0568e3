// The About box: the version, the maker's contacts and the licence.
#pragma once

#include "FormGenericDialog.h"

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

// The maker's contact block shown under the version line.
extern const QString ContattiNerva;
