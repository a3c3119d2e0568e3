// Which parties of a saved note the new note started from it keeps: the parties
// in a list of check boxes, every one ticked at first. Space ticks or clears the
// party under the cursor, Enter starts the new note, Esc gives up.
#pragma once

#include "Src/model/NuovaNotaDa.h"

#include <QDialog>

class QLabel;
class QListWidget;
class TKoBitBtn;

class TFrmDlPartiNuovaNota : public QDialog {
    Q_OBJECT
public:
    // Nome: the saved note's name, for the caption.
    TFrmDlPartiNuovaNota(const QString &Nome, const TPartiSalvate &Parti, QWidget *Owner = nullptr);

    QLabel *lbParti = nullptr;
    QListWidget *lsParti = nullptr;
    TKoBitBtn *btConferma = nullptr;
    TKoBitBtn *btAnnulla = nullptr;

    // The parties ticked, in the order listed.
    TPartiSalvate Tenute() const;

private:
    TPartiSalvate FParti;
};
