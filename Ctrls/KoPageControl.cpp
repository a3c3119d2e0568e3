/*
 * Per page, remembers the last focused widget inside it and gives that widget the focus back when
 * the page becomes current. It also strips the "&" from the active caption, keeping its position
 * in FPosAmp to restore it when the page is left.
 */
#include "KoPageControl.h"

#include <QApplication>

TKoPageControl::TKoPageControl(QWidget *Parent) : QTabWidget(Parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int I) { PaginaCambiata(I); });
    // Each focus change is recorded against whichever page contains the new widget; FRicordati
    // grows here, so pages added after construction still get a slot.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Ora) {
        if (!Ora) return;
        for (int i = 0; i < count(); ++i) {
            if (widget(i) && widget(i)->isAncestorOf(Ora)) {
                while (FRicordati.size() < count())
                    FRicordati << QPointer<QWidget>();
                FRicordati[i] = Ora;
            }
        }
    });
}

QString TKoPageControl::CaptionPagina(int I) const
{
    QString T = tabText(I);
    if (I == currentIndex() && FPosAmp > 0 && !T.contains(u'&')) T.insert(FPosAmp - 1, u'&');
    return T;
}

void TKoPageControl::PaginaCambiata(int Nuova)
{
    FRicordati.resize(count());
    // The "&" goes back only if the old caption has not gained one meanwhile; qMin keeps the
    // position inside a caption that has since become shorter.
    if (FPrecedente >= 0 && FPrecedente < count() && FPrecedente != Nuova && FPosAmp > 0) {
        QString T = tabText(FPrecedente);
        if (!T.contains(u'&')) setTabText(FPrecedente, T.insert(qMin(FPosAmp - 1, int(T.size())), u'&'));
    }
    FPosAmp = 0;
    emit Change(Nuova);
    if (Nuova < 0) {
        FPrecedente = Nuova;
        return;
    }
    if (ResetActiveControl) {
        QWidget *R = FRicordati.value(Nuova);
        if (R && R->isVisible() && R->isEnabled()) R->setFocus(Qt::OtherFocusReason);
    }
    QString T = tabText(Nuova);
    const int P = int(T.indexOf(u'&'));
    if (P >= 0) {
        // FPosAmp is stored 1-based so that 0 means no mark was taken: "&Dati" gives P=0 and
        // FPosAmp=1.
        FPosAmp = P + 1;
        setTabText(Nuova, T.remove(P, 1));
    }
    FPrecedente = Nuova;
}
