// The display options: the magnification every window is drawn at, kept in the
// settings file and used from the next start. The dialog previews the chosen
// magnification on itself.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"

class QLabel;
class TKoComboBox;

class TFrmDlOptions : public TFrmGenericDialog {
    Q_OBJECT
public:
    explicit TFrmDlOptions(QWidget *Owner = nullptr);

    TKoComboBox *edZoom = nullptr;
    QLabel *lbZoom = nullptr;
    QLabel *lbPercento = nullptr;
    int ZoomCorrente() const { return FZoomCorrente; }

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    // The screen's dots per inch; 0 reads them from the screen.
    static int DpiSchermo;

private:
    void edZoomChange();
    int FZoomCorrente = 100;
};
