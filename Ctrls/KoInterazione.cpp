/*
 * Holds the interaction object in force behind a file-local pointer, with a console object as the
 * default, and routes every message routine through it. The base class supplies the two optional
 * operations: MostraModale shows nothing and answers 0, and Notifica does nothing.
 */
#include "KoInterazione.h"

#include <cstdio>

int TKoInterazione::MostraModale(QDialog *) { return 0; }
void TKoInterazione::Notifica(const QString &) { }

namespace {

// Without windows (command-line tools) a message goes to standard error and a
// question takes its default answer, else its cancel answer, else the first.
class TInterazioneConsole final : public TKoInterazione {
public:
    int Messaggio(const QString &Testo, const QStringList &, int Default, int Cancel,
                  const QString &) override
    {
        std::fprintf(stderr, "%s\n", Testo.toLocal8Bit().constData());
        // For example, Default 0 and Cancel 2 answer 2; with both at 0 the answer is 1, the first
        // button.
        if (Default > 0) return Default;
        if (Cancel > 0) return Cancel;
        return 1;
    }
    void MessaggioSemplice(const QString &Testo) override
    {
        std::fprintf(stderr, "%s\n", Testo.toLocal8Bit().constData());
    }
    void Clessidra(bool) override { }
    QString ApriFile(const QString &, const QString &, const QString &) override { return {}; }
    void ApriDocumento(const QString &) override { }
};

// Lives for the whole program and is never deleted, so the pointer always has an object to reach.
TInterazioneConsole gConsole;
TKoInterazione *gCorrente = &gConsole;

}   // namespace

TKoInterazione &Interazione() { return *gCorrente; }

TKoInterazione *ImpostaInterazione(TKoInterazione *I)
{
    // The default is answered as nullptr, so passing the answer back restores the earlier state:
    // installing A answers nullptr, then installing B answers A.
    TKoInterazione *Prima = gCorrente == &gConsole ? nullptr : gCorrente;
    gCorrente = I ? I : &gConsole;
    return Prima;
}

void Msg1(const QString &Text, const QString &ButtonCaption, const QString &WindowCaption)
{
    // One button, captioned "Ok" when none is given, is both default and cancel; the answer is
    // dropped.
    Interazione().Messaggio(Text, {ButtonCaption.isEmpty() ? QStringLiteral("Ok") : ButtonCaption}, 1, 1,
                            WindowCaption);
}

int Msg2(const QString &Text, const QString &Caption1, const QString &Caption2, int DefaultButton,
         int CancelButton, const QString &WindowCaption)
{
    // The answer is the 1-based position in this list: 2 means Caption2.
    return Interazione().Messaggio(Text, {Caption1, Caption2}, DefaultButton, CancelButton, WindowCaption);
}

int Msg3(const QString &Text, const QString &Caption1, const QString &Caption2, const QString &Caption3,
         int DefaultButton, int CancelButton, const QString &WindowCaption)
{
    return Interazione().Messaggio(Text, {Caption1, Caption2, Caption3}, DefaultButton, CancelButton,
                                   WindowCaption);
}

int Msg4(const QString &Text, const QString &Caption1, const QString &Caption2, const QString &Caption3,
         const QString &Caption4, int DefaultButton, int CancelButton, const QString &WindowCaption)
{
    return Interazione().Messaggio(Text, {Caption1, Caption2, Caption3, Caption4}, DefaultButton,
                                   CancelButton, WindowCaption);
}

// These pass straight through to the object in force, so a test object records them too.
void ShowMessageNoWait(const QString &Text) { Interazione().MessaggioSemplice(Text); }
void Clessidra(bool On) { Interazione().Clessidra(On); }
void LanciaDefaultBrowser(const QString &Target) { Interazione().ApriDocumento(Target); }
void NotificaEsito(const QString &Text) { Interazione().Notifica(Text); }
