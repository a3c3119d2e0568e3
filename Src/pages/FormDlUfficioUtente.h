// Adds to the office list an office it lacks: code, name, and where the office tree
// shows it (region and kind of office). The office is kept in the private folder
// and used from then on like a delivered one. The same dialog changes such an
// office afterwards (its code stays).
#pragma once

#include "Src/dialogs/FormGenericDialog.h"
#include "Src/refdata/AppLib.h"

class QLabel;
class TKoComboBox;
class TKoEdit;

class TFrmDlUfficioUtente : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Starts on the group with key CodGruppo and the sub-group Sottogruppo.
    TFrmDlUfficioUtente(const QString &CodGruppo, const QString &Sottogruppo, QWidget *Owner = nullptr);

    // The dialog shown modally: the code of the office added, or empty.
    static QString Aggiungi(const QString &CodGruppo, const QString &Sottogruppo, QWidget *Owner = nullptr);
    // The dialog on the user's office U, its code fixed: true when it was changed.
    static bool Modifica(const TUffGiudEle &U, QWidget *Owner = nullptr);
    // Turns the dialog into the change of U.
    void ImpostaModifica(const TUffGiudEle &U);

    TKoEdit *edCodice = nullptr;
    TKoEdit *edNome = nullptr;
    TKoComboBox *edGruppo = nullptr;
    TKoComboBox *edSottogruppo = nullptr;

    QString CodiceAggiunto;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void FinalMsgs() override;
    void CommitChanges() override;

private:
    QString Codice() const;
    bool FModifica = false;
};
