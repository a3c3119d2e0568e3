// The page control: remembers the control that had the focus on each page and
// gives it back when the page returns; the active page's caption shows no "&".
#pragma once

#include <QList>
#include <QPointer>
#include <QTabWidget>

class TKoPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TKoPageControl(QWidget *Parent = nullptr);

    bool ResetActiveControl = true;
    // The page's caption as given, with its accelerator mark.
    QString CaptionPagina(int I) const;

signals:
    void Change(int Pagina);

private:
    void PaginaCambiata(int Nuova);
    QList<QPointer<QWidget>> FRicordati;
    int FPrecedente = -1;
    int FPosAmp = 0;   // 1-based position of the "&" taken from the active caption
};
