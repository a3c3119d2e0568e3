// One panel of the case-specific page per kind of data, all behind one interface:
// the panel creates its controls, fills them from the page's record, reads them
// back, and finds the control of a field the step refuses.
#pragma once

#include "Src/model/passi/PassoSpecifici.h"

class QWidget;
class TFrmGenericDialog;

class TPannelloSpecifico {
public:
    virtual ~TPannelloSpecifico() = default;

    virtual QWidget *Widget() = 0;
    // The controls from the record (each panel takes its own values of it).
    virtual void ImpostaDa(const TRecordDatiSpecificiCausa &R) = 0;
    // The controls' values into the record.
    virtual void LeggiIn(TRecordDatiSpecificiCausa &R) const = 0;
    // The field the page opens on.
    virtual QWidget *PrimoCampo() const = 0;
    // What the panel shows beside its values, by the step's view.
    virtual void MostraVista(const TVistaSpecifici &) { }
    // The control that takes the focus for a field: the one named so (of a date,
    // its text box).
    virtual QWidget *Controllo(const QString &Campo);
    // A refusal of the step: its message, the focus on its control.
    virtual void MostraRifiuto(TFrmGenericDialog &Pagina, const TRifiuto &R);
};
