// The base of every page of the note wizard: "E&sci", "&Indietro", "&Avanti" at the
// bottom, validation and commit on every "Avanti", and the question before leaving a
// note that is not saved yet.
//
// Each page also offers three plain operations on its record (see
// Src/model/RecordPagine.h): the record from the model (what the page is seeded
// with), its controls from a record, and a record from its controls. The outputs
// read those records, never the widgets.
#pragma once

#include "FormGenericDialog.h"
#include "Src/model/passi/Passo.h"

class TKoBitBtn;
struct TRecordNota;

// The modal result of a page closed by "&Indietro" (the platform's retry result).
inline constexpr int mrRetry = 4;

class TFrmDlGenericNIR : public TFrmGenericDialog {
    Q_OBJECT
public:
    explicit TFrmDlGenericNIR(QWidget *Owner = nullptr);

    TKoBitBtn *btIndietro = nullptr;

    // A party page opened from a list to edit one further party closes like a plain
    // dialog: no question, and "Indietro" is not offered.
    bool ModificaDaLista = false;

    bool ChiusuraForm() override;

    // Puts the record of this page, read from its controls, into the note's
    // records; the print step hands those to the outputs. Pages whose values
    // live only in the model add nothing.
    virtual void CompilaRecord(TRecordNota &Nota) const;

    // The first of a step's refusals, as Rifiuta shows it, on the page's control
    // named as the refusal's field. False when there is none.
    bool RifiutaPrimo(const TRifiuti &Rifiuti);

    // The client size pages are designed for, before scaling.
    static constexpr int LarghezzaPagina = 556;
    static constexpr int AltezzaPagina = 384;

public slots:
    void done(int R) override;

protected:
    // A page whose fields need more room than a page is given grows to hold them
    // rather than cut a label or a field short; called once its controls exist.
    void CresciPerIlContenuto();
    void showEvent(QShowEvent *E) override;
    void FormActivate() override;
    void btIndietroClick();
};
