/*
 * Main window of the program, with two banner pictures, three note buttons and the menus, together
 * with error handling and tooltip behaviour for the whole application. The note commands reach the
 * wizard through two global callbacks, set by ImpostaAvviaNota and ImpostaAvviaNotaDa; until the
 * first is set, the buttons are disabled and explain why in a tooltip. TApplicazioneNerva::notify
 * delivers every event inside EseguiProtetto, so an exception becomes an error message through
 * gMostraErrore. FormCreate, called by the constructor, fixes the locale, paths and scale and
 * loads the reference tables. A note can be opened from the file dialog, the archive or the
 * command line, and each of these ends in ApriNotaSalvata.
 */
#include "FormAvvio.h"

#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "FormArchivioNote.h"
#include "FormDlAbout.h"
#include "FormDlOptions.h"
#include "FormDlPartiNuovaNota.h"
#include "FormGenericMsg.h"
#include "MisuraAvvio.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Src/model/FileNota.h"
#include "Src/model/NuovaNotaDa.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/refdata/UfficiUtente.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHelpEvent>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>

const QString UrlBanner1 = QStringLiteral("https://pst.giustizia.it/");
const QString UrlBanner2 = QStringLiteral("https://www.consiglionazionaleforense.it/");
const QString CaptionAvvio = QStringLiteral("Nerva Software  Nerva nir");
const QString VersioneNerva = QStringLiteral(NIR_VERSIONE);

namespace {

// Empty until ImpostaAvviaNota sets it; each note command checks it first.
TFrmAvvio::TAvviaNota gAvviaNota;
TFrmAvvio::TAvviaNotaDa gAvviaNotaDa;
// Every live main window: ImpostaAvviaNota and MostraEsito act on all of them.
QList<TFrmAvvio *> gFinestre;   // to enable the note commands when a wizard arrives

}   // namespace

// ---------------------------------------------------------------- errors

std::function<void(const QString &)> gMostraErrore = [](const QString &Messaggio) {
    // The box is modal, owned by TFrmGenericMsg::Proprietario(); the variable can be replaced, and
    // AllException calls it only when it is set.
    QMessageBox Box(QMessageBox::Critical, QStringLiteral("Nerva nir - ERRORE"), Messaggio, QMessageBox::Ok,
                    TFrmGenericMsg::Proprietario());
    Box.exec();
};

// Restores every level of override cursor, since nested operations may each have set one.
void AllException(const QString &Messaggio)
{
    // The busy pointer of the failed operation must not stay on.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (gMostraErrore) gMostraErrore(Messaggio);
}

// Answers false after any exception, which is reported through AllException; an exception of
// unknown type reports an empty message.
bool EseguiProtetto(const std::function<bool()> &F)
{
    try {
        return F();
    } catch (const EKoError &E) {
        AllException(E.Messaggio());
    } catch (const std::exception &E) {
        AllException(QString::fromUtf8(E.what()));
    } catch (...) {
        AllException(QString());
    }
    return false;
}

TApplicazioneNerva::TApplicazioneNerva(int &Argc, char **Argv) : QApplication(Argc, Argv) { }

// An exception thrown by any event handler is reported, and the event counts as not handled,
// instead of leaving the event loop.
bool TApplicazioneNerva::notify(QObject *Receiver, QEvent *Event)
{
    return EseguiProtetto([&] { return QApplication::notify(Receiver, Event); });
}

// ---------------------------------------------------------------- hints

namespace {

class TStileSuggerimenti : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption *Opt, const QWidget *W,
                  QStyleHintReturn *R) const override
    {
        // Tooltips appear after 100 ms of hovering.
        if (Hint == SH_ToolTip_WakeUpDelay) return 100;
        return QProxyStyle::styleHint(Hint, Opt, W, R);
    }
};

class TFiltroSuggerimenti : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *O, QEvent *E) override
    {
        // Only widgets with a tooltip of their own are handled; every other event goes on as
        // usual.
        if (E->type() != QEvent::ToolTip || !O->isWidgetType()) return false;
        auto *W = static_cast<QWidget *>(O);
        if (W->toolTip().isEmpty()) return false;
        auto *H = static_cast<QHelpEvent *>(E);
        // Keeps the tooltip for 30000 ms (30 s). Returning true stops Qt from showing it again
        // with its own timeout.
        QToolTip::showText(H->globalPos(), W->toolTip(), W, QRect(), 30000);
        return true;
    }
};

}   // namespace

void InstallaGestoreSuggerimenti()
{
    // Installs once, and only after the application exists, since it sets the application style
    // and filters qApp's events.
    static bool Fatto = false;
    if (Fatto || !qApp) return;
    Fatto = true;
    QApplication::setStyle(new TStileSuggerimenti);
    QFont F = QToolTip::font();
    F.setBold(true);
    QToolTip::setFont(F);
    qApp->installEventFilter(new TFiltroSuggerimenti(qApp));
}

// ---------------------------------------------------------------- pictures

TImmagineLink::TImmagineLink(const QString &Url, QWidget *Parent) : QLabel(Parent), Indirizzo(Url)
{
    if (!Indirizzo.isEmpty()) setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

void TImmagineLink::CaricaImmagine(const QStringList &File, const QString &Alternativo)
{
    // A picture reads as what it stands for.
    setAccessibleName(QString(Alternativo).replace(u'\n', u' '));
    // The first file that loads is shown, stretched over the label; if none loads, the alternative
    // text is shown instead.
    for (const QString &F : File) {
        QPixmap P(F);
        if (!P.isNull()) {
            setPixmap(P);
            setScaledContents(true);
            return;
        }
    }
    setText(Alternativo);
}

void TImmagineLink::mouseReleaseEvent(QMouseEvent *E)
{
    // Emits clicked only for the left button released inside the label, as a button does, and only
    // when there is an address.
    if (!Indirizzo.isEmpty() && E->button() == Qt::LeftButton && rect().contains(E->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(E);
}

// ---------------------------------------------------------------- main window

TFrmAvvio::TFrmAvvio(QWidget *Parent)
    : QMainWindow(Parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAvvio"));
    // The window outlives being closed: main() owns it on the stack.
    setAttribute(Qt::WA_DeleteOnClose, false);
    CreaControlli();
    MisuraAvvio::Segna("controlli della finestra");
    gFinestre.append(this);
    // FormCreate runs protected, so a start-up error shows a message and the window still appears.
    connect(this, &QObject::destroyed, [this] { gFinestre.removeAll(this); });
    EseguiProtetto([this] {
        FormCreate();
        return true;
    });
}

// Enables or disables the note buttons of every open window at once.
void TFrmAvvio::ImpostaAvviaNota(TAvviaNota F)
{
    gAvviaNota = std::move(F);
    for (TFrmAvvio *W : gFinestre)
        W->AggiornaComandiNota();
}

// No window needs refreshing here, as AggiornaComandiNota depends only on gAvviaNota.
void TFrmAvvio::ImpostaAvviaNotaDa(TAvviaNotaDa F) { gAvviaNotaDa = std::move(F); }

void TFrmAvvio::CreaControlli()
{
    setWindowTitle(CaptionAvvio);
    auto *Client = new QWidget(this);
    // Fixed geometry in pixels; FormCreate scales the whole window afterwards with KoScalaWidget.
    Client->setFixedSize(740, 448);
    setCentralWidget(Client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto Pannello = [Client](const char *Nome, QRect G) {
        auto *P = new QFrame(Client);
        P->setObjectName(QString::fromLatin1(Nome));
        P->setFrameStyle(QFrame::Panel | QFrame::Raised);
        P->setLineWidth(2);
        P->setGeometry(G);
        return P;
    };
    pnBanner1 = Pannello("pnBanner1", QRect(56, 8, 633, 147));
    pnBanner2 = Pannello("pnBanner2", QRect(56, 171, 257, 234));

    auto Immagine = [this](QWidget *Dentro, const char *Nome, const QString &Url, QRect G) {
        auto *I = new TImmagineLink(Url, Dentro);
        I->setObjectName(QString::fromLatin1(Nome));
        I->setGeometry(G);
        connect(I, &TImmagineLink::clicked, this, [I] { LanciaDefaultBrowser(I->Indirizzo); });
        return I;
    };
    ImageBanner1 = Immagine(pnBanner1, "ImageBanner1", UrlBanner1, QRect(3, 3, 627, 141));
    ImageBanner2 = Immagine(pnBanner2, "ImageBanner2", UrlBanner2, QRect(3, 3, 251, 228));
    // The maker has no web site: the logo is only a picture.
    ImageKo = Immagine(Client, "ImageKo", QString(), QRect(56, 421, 141, 21));

    auto Bottone = [Client](const char *Nome, const QString &Caption, QStyle::StandardPixmap Icona, QRect G) {
        auto *B = new TKoBitBtn(Caption, Client);
        B->setObjectName(QString::fromLatin1(Nome));
        B->setIcon(B->style()->standardIcon(Icona));
        B->setIconSize(QSize(32, 32));
        B->setGeometry(G);
        return B;
    };
    btNuova = Bottone("btNuova", QStringLiteral("&Nuova nota"), QStyle::SP_FileIcon,
                      QRect(434, 180, 155, 65));
    btApri = Bottone("btApri", QStringLiteral("&Apri nota salvata"), QStyle::SP_DialogOpenButton,
                     QRect(434, 260, 155, 65));
    btArchivio = Bottone("btArchivio", QStringLiteral("A&rchivio note"), QStyle::SP_FileDialogDetailedView,
                         QRect(434, 340, 155, 65));
    setTabOrder(btNuova, btApri);
    setTabOrder(btApri, btArchivio);
    connect(btArchivio, &QPushButton::clicked, this, &TFrmAvvio::btArchivioClick);
    connect(btNuova, &QPushButton::clicked, this, &TFrmAvvio::btNuovaClick);
    connect(btApri, &QPushButton::clicked, this, &TFrmAvvio::btApriClick);

    QMenu *MnFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnvcAvvocati = MnFile->addAction(QStringLiteral("&Avvocati"), this, &TFrmAvvio::mnvcAvvocatiClick);
    mnvcOptions = MnFile->addAction(QStringLiteral("&Impostazioni di visualizzazione"), this,
                                    &TFrmAvvio::mnvcOptionsClick);
    mnvcFileEsci = MnFile->addAction(QStringLiteral("&Esci"), this, &TFrmAvvio::mnvcFileEsciClick);
    QMenu *MnHelp = menuBar()->addMenu(QStringLiteral("&?"));
    mnvcHelpAbout = MnHelp->addAction(QStringLiteral("&Informazioni su..."), this,
                                      &TFrmAvvio::mnvcHelpAboutClick);
    mnvcAvvocati->setObjectName(QStringLiteral("mnvcAvvocati"));
    mnvcOptions->setObjectName(QStringLiteral("mnvcOptions"));
    mnvcFileEsci->setObjectName(QStringLiteral("mnvcFileEsci"));
    mnvcHelpAbout->setObjectName(QStringLiteral("mnvcHelpAbout"));

    CreaRigaEsito();
    // The buttons start disabled if no launcher has been set yet.
    AggiornaComandiNota();
}

void TFrmAvvio::CreaRigaEsito()
{
    lbEsito = new QLabel(this);
    lbEsito->setObjectName(QStringLiteral("lbEsito"));
    // Selectable by keyboard: the line takes the focus and can be read again.
    lbEsito->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lbEsito->hide();
    statusBar()->addWidget(lbEsito, 1);
    statusBar()->setSizeGripEnabled(false);
}

void TFrmAvvio::MostraEsito(const QString &Testo)
{
    // The message shows, and takes the focus, in every main window, not only this one.
    for (TFrmAvvio *W : gFinestre) {
        W->lbEsito->setText(Testo);
        W->lbEsito->show();
        W->lbEsito->setFocus(Qt::OtherFocusReason);
    }
}

namespace {
const QString NoteNonDisponibili = QStringLiteral(
    "La compilazione delle note non è disponibile in questa versione.");
}   // namespace

void TFrmAvvio::AggiornaComandiNota()
{
    const bool Ok = bool(gAvviaNota);
    // A disabled button still shows its tooltip, which says why the notes are not available.
    for (TKoBitBtn *B : {btNuova, btApri, btArchivio}) {
        B->setEnabled(Ok);
        B->setToolTip(Ok ? QString() : NoteNonDisponibili);
    }
}

void TFrmAvvio::FormCreate()
{
    // Seeds std::rand for any later calls to it.
    std::srand(unsigned(std::time(nullptr)));
    CreataFormFly = false;
    ActivatedIMsgFly = false;
    InstallaGestoreSuggerimenti();

    // Fixed formats whatever the user's locale: "." for decimals, "," for thousands.
    QLocale::setDefault(QLocale::c());
    // Both Qt's default locale and the C runtime's numeric locale are set, so number formatting
    // with either library follows the same rules.
    std::setlocale(LC_NUMERIC, "C");

    ImpostaPercorsi(QCoreApplication::applicationDirPath());
    const TImpostazioniAvvio Imp = LeggiImpostazioniAvvio(StartIniFile);
    gNoOpenSave = Imp.NoOpenSave;

    const QScreen *Schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    // Rounded logical DPI, 96 when there is no screen. With the zoom setting it gives the ratio
    // Num/Den by which every widget of the window is scaled.
    const int Dpi = Schermo ? int(std::lround(Schermo->logicalDotsPerInch())) : 96;
    RapportoRes = RapportoResPerSchermo(Dpi, Imp.Zoom);
    KoScalaWidget(this, RapportoRes.Num, RapportoRes.Den);

    Oggi = DateTimeToDt(QDate::currentDate());
    SimboloL.clear();
    SimboloE.clear();
    GlobEuroIni = QStringLiteral("20020101");

    ImageBanner1->CaricaImmagine(
        {ExePath + QStringLiteral("banner_1.png")},
        QStringLiteral("Portale dei Servizi Telematici\ndel Ministero della Giustizia"));
    ImageBanner2->CaricaImmagine({ExePath + QStringLiteral("banner_2.png")},
                                 QStringLiteral("Consiglio Nazionale Forense"));
    ImageKo->CaricaImmagine({ExePath + QStringLiteral("logo.png")}, QStringLiteral("Nerva Software"));

    // With gNoOpenSave set, only Nuova nota stays visible.
    btApri->setVisible(!gNoOpenSave);
    btArchivio->setVisible(!gNoOpenSave);
    mnvcOptions->setVisible(false);
    setWindowTitle(CaptionAvvio + u' ' + VersioneNerva);

    MisuraAvvio::Segna("impostazioni e immagini");
    // A missing or broken address book leaves it empty, without a word.
    try {
        // Unlike the address book, the tables below are not inside a try: an exception from any of
        // them ends FormCreate there and is reported by EseguiProtetto in the constructor.
        RiempiAvvocati(PrivatePath + QStringLiteral("Avvocati.txt"));
    } catch (...) {
    }
    RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    // The offices the user added; a broken line is skipped, never an error.
    RiempiUffGiudUtente(FileUfficiUtente());
    RiempiContribUnif(ExePath + QStringLiteral("ContribUnif.txt"));
    RiempiContribUnifScaglioni(ExePath + QStringLiteral("ContribUnif_Scaglioni.txt"));
    RiempiComuni(ExePath + QStringLiteral("Comuni.txt"));
    RiempiNazioni(ExePath + QStringLiteral("Nazioni.txt"));
    MisuraAvvio::Segna("tabelle di riferimento");
    // Names whichever tables are missing from the program folder; with none missing, no message is
    // shown.
    const QString Mancanti = MessaggioTabelleMancanti(ExePath);
    if (!Mancanti.isEmpty()) Msg1(Mancanti, QString(), QStringLiteral("ATTENZIONE"));
}

void TFrmAvvio::btNuovaClick()
{
    // An empty name and empty text start a blank note.
    if (gAvviaNota) gAvviaNota(QString(), QByteArray(), this);
}

void TFrmAvvio::btApriClick()
{
    if (!gAvviaNota) return;
    const QString Note = CartellaNoteNIR();
    // Starts in the notes folder when it exists, otherwise in PrivatePath.
    const QString Cartella = QFileInfo(Note).isDir() ? Note : PrivatePath;
    const QString File = Interazione().ApriFile(QStringLiteral("Apri nota salvata"), Cartella,
                                                QStringLiteral("xml (*.xml)"));
    if (File.isEmpty()) return;
    ApriNotaSalvata(File);
}

void TFrmAvvio::btArchivioClick()
{
    if (!gAvviaNota) return;
    std::function<void(const QString &)> NuovaDa;
    // Set only when the second launcher exists; otherwise the archive hides its Nuova nota da
    // questa button.
    if (gAvviaNotaDa) NuovaDa = [this](const QString &File) { NuovaNotaDaSalvata(File); };
    TFrmArchivioNote D(
        CartellaNoteNIR(), [this](const QString &File) { ApriNotaSalvata(File); }, this, NuovaDa);
    D.exec();
}

void TFrmAvvio::ApriNotaSalvata(const QString &File)
{
    if (!gAvviaNota) return;
    QByteArray Testo;
    try {
        // A read error stops the opening with a warning; otherwise the wizard gets the path
        // without its extension and the file's text.
        Testo = LeggiFileNota(File);
    } catch (const EKoError &E) {
        Msg1(E.Messaggio(), QString(), QStringLiteral("ATTENZIONE"));
        return;
    }
    gAvviaNota(EstraiNomeSenzaExt(File), Testo, this);
}

void TFrmAvvio::NuovaNotaDaSalvata(const QString &File)
{
    if (!gAvviaNotaDa) return;
    const QString Base = EstraiNomeSenzaExt(File);
    const QString Nome = QFileInfo(Base).fileName();
    TRiaperturaNIR Salvata;
    try {
        // The note is reopened to pick what carries over. A note that cannot be read stops here,
        // and so does cancelling the choice of parties, offered only when the note has some.
        Salvata = RiapriNotaNIR(Base, LeggiFileNota(File));
    } catch (const EKoError &E) {
        Msg1(E.Messaggio(), QString(), QStringLiteral("ATTENZIONE"));
        return;
    }
    if (!Salvata.Letto) {
        Msg1(QStringLiteral("La nota %1 non è leggibile: impossibile iniziare una nuova nota da essa.")
                 .arg(FileCitato(File)),
             QString(), QStringLiteral("ATTENZIONE"));
        return;
    }
    TPartiSalvate Tenute = PartiSalvate(Salvata.Nota);
    if (!Tenute.isEmpty()) {
        TFrmDlPartiNuovaNota D(Nome, Tenute, this);
        if (D.exec() != QDialog::Accepted) return;
        Tenute = D.Tenute();
    }
    gAvviaNotaDa(NuovaNotaDa(Salvata.Nota, Tenute), Nome, this);
}

void TFrmAvvio::ApriNotaDaRigaDiComando(const QString &File)
{
    // Checks in order: the note commands exist, opening saved notes is allowed, the file exists.
    // Each refusal shows a message without waiting.
    if (!gAvviaNota) {
        ShowMessageNoWait(NoteNonDisponibili);
        return;
    }
    if (gNoOpenSave) {
        ShowMessageNoWait(QStringLiteral("L'apertura delle note salvate è disattivata nelle impostazioni: "
                                         "impossibile aprire %1")
                              .arg(FileCitato(File)));
        return;
    }
    const QFileInfo Info(File);
    if (!Info.isFile()) {
        ShowMessageNoWait(QStringLiteral("File della nota non trovato: %1").arg(FileCitato(File)));
        return;
    }
    // The note is saved back where it is, whatever folder the program started in.
    ApriNotaSalvata(Info.absoluteFilePath());
}

void TFrmAvvio::mnvcAvvocatiClick()
{
    TFrmDlNIRAvvocati D(this);
    D.exec();
}
void TFrmAvvio::mnvcOptionsClick()
{
    TFrmDlOptions D(this);
    D.exec();
}

void TFrmAvvio::mnvcHelpAboutClick()
{
    TFrmDlAbout D(this);
    D.exec();
}
// Closing the only main window ends App.exec() in main().
void TFrmAvvio::mnvcFileEsciClick() { close(); }
