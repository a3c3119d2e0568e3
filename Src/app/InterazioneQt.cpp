/*
 * Carries out the user exchanges on real windows: message windows through MostraMsg, a plain
 * platform message box, the override cursor, the open dialog and the desktop's default handler.
 * Each dialog it opens belongs to the window that TFrmGenericMsg::Proprietario picks. Before
 * anything is handed to the desktop, the target goes through UrlDaAprire.
 */
#include "InterazioneQt.h"

#include "FormAvvio.h"
#include "FormGenericMsg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

int TInterazioneQt::Messaggio(const QString &Testo, const QStringList &Bottoni, int Default, int Cancel,
                              const QString &Titolo)
{
    return MostraMsg(Testo, Bottoni, Default, Cancel, Titolo);
}

void TInterazioneQt::MessaggioSemplice(const QString &Testo)
{
    // One OK button and no icon; exec blocks until it closes.
    QMessageBox Box(QMessageBox::NoIcon, QStringLiteral("Nerva nir"), Testo, QMessageBox::Ok,
                    TFrmGenericMsg::Proprietario());
    Box.exec();
}

void TInterazioneQt::Clessidra(bool On)
{
    // Not nested: the first "off" gives the pointer back.
    if (On) {
        // Changing the top cursor, rather than pushing another, keeps repeated "on" calls from
        // piling up entries that a single "off" would have to pop.
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

QString TInterazioneQt::ApriFile(const QString &Titolo, const QString &Cartella, const QString &Filtro)
{
    return QFileDialog::getOpenFileName(TFrmGenericMsg::Proprietario(), Titolo, Cartella, Filtro);
}

QUrl UrlDaAprire(const QString &Target)
{
    const QString T = Target.trimmed();
    if (T.isEmpty()) return {};
    // In strict mode, malformed text gives an invalid address, which the first test rejects.
    const QUrl U(T, QUrl::StrictMode);
    const QString Schema = U.scheme().toLower();
    // Only web pages and mail go out as addresses; everything else is a file, so no
    // other handler of the desktop can be reached through a crafted text.
    if (U.isValid() && (Schema == u"http" || Schema == u"https" || Schema == u"mailto")) return U;
    // A file address naming another host is refused, and the result is empty.
    if (Schema == u"file") return U.isLocalFile() ? U : QUrl();
    // A plain name such as "nota.pdf" becomes a file address of its absolute path, resolved
    // against the current directory.
    return QUrl::fromLocalFile(QFileInfo(T).absoluteFilePath());
}

void TInterazioneQt::ApriDocumento(const QString &Target)
{
    const QUrl U = UrlDaAprire(Target);
    // An empty address opens nothing; whether the opening succeeded is not checked.
    if (!U.isEmpty()) QDesktopServices::openUrl(U);
}

int TInterazioneQt::MostraModale(QDialog *Finestra) { return Finestra->exec(); }

void TInterazioneQt::Notifica(const QString &Testo) { TFrmAvvio::MostraEsito(Testo); }
