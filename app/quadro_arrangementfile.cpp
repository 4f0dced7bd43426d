// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "field/model/arrangementfile.h"
#include "lang/arrangementfilereader.h"
#include "lang/filereplacement.h"
#include "ui/reasontext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

namespace {

const QString fileSuffix = QStringLiteral("voltaria");

// The first local file among what is dragged over the window.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

// Why the text could not be saved; empty once it is. The new file takes the
// old one's place only once written whole, so a failure leaves the old one.
QString writeWhole(const std::string &text, const QString &path)
{
    FileReplacement file(QFile::encodeName(path).toStdString(), FileReplacement::OtherTargets::refused);
    if (!file.isOpen() || !file.write(text.data(), text.size()) || !file.commit())
        return reasonText(file.error());
    return {};
}

} // namespace

QString Tfmain::askArrangementFile(bool save, const QString &suggested)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Voltaria arrangements") + QStringLiteral(" (*.voltaria)"),
                           QStringLiteral("*")});
    dialog.setDefaultSuffix(fileSuffix);
    if (!m_arrangementPath.isEmpty())
        dialog.setDirectory(QFileInfo(m_arrangementPath).absolutePath());
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void Tfmain::reportFileProblem(const QString &message, const QString &path, const QString &reason)
{
    QMessageBox error(QMessageBox::Critical, QCoreApplication::applicationName(),
                      message.arg(directionIsolated(QDir::toNativeSeparators(path)), reason), QMessageBox::Ok, this);
    error.setTextFormat(Qt::PlainText);
    runModal(error);
}

void Tfmain::openArrangement()
{
    if (!cariche->isEnabled())
        return;
    const QString path = chooseArrangementFile();
    if (!path.isEmpty())
        openArrangementFile(path);
}

bool Tfmain::openArrangementFile(const QString &path)
{
    return readArrangementInto(path, false);
}

bool Tfmain::readArrangementInto(const QString &path, bool atStart)
{
    const ParsedArrangementFile parsed = readArrangementFile(QFile::encodeName(path).toStdString());
    if (!parsed.contents) {
        const QString reason = reasonText(parsed.error);
        // At start the window is not there yet; it shows the message once it is.
        if (atStart)
            m_startMessage =
                tr("Cannot open \"%1\": %2").arg(directionIsolated(QDir::toNativeSeparators(path)), reason);
        else
            reportFileProblem(tr("Cannot open \"%1\": %2"), path, reason);
        return false;
    }
    m_arrangementPath = path;
    const ArrangementToggles &toggles = parsed.contents->toggles;
    const ArrangementState opened{parsed.contents->arrangement, -1};
    // The command line's toggles add to the file's; a file opened later sets them.
    linee->setChecked(toggles.lines || (atStart && linee->isChecked()));
    equipotenziali->setChecked(toggles.equipotentials || (atStart && equipotenziali->isChecked()));
    componenti->setChecked(toggles.components || (atStart && componenti->isChecked()));
    if (atStart) {
        m_own = opened;
        m_ownChosen = true;
        cariche->setCurrentIndex(OwnArrangement);
        return true;
    }
    chooseOwnAtFirst();
    cariche->setCurrentIndex(OwnArrangement);
    changeOwn(m_own, opened, QStringLiteral("open"));
    undoStack->setClean();
    // The toggles may have changed too: the whole view is drawn again.
    if (m_drawn)
        FormActivate();
    return true;
}

void Tfmain::saveArrangement()
{
    if (!ownShown() || !cariche->isEnabled())
        return;
    const QString suggested = m_arrangementPath.isEmpty()
        ? cariche->currentText().trimmed() + QLatin1Char('.') + fileSuffix
        : QFileInfo(m_arrangementPath).fileName();
    const QString path = chooseArrangementSaveFile(suggested);
    if (path.isEmpty())
        return;
    const ArrangementFile file{m_own.arrangement,
                               {linee->isChecked(), equipotenziali->isChecked(), componenti->isChecked()}};
    if (const QString reason = writeWhole(arrangementFileText(file), path); !reason.isEmpty()) {
        reportFileProblem(tr("Cannot save the arrangement to \"%1\": %2"), path, reason);
        return;
    }
    m_arrangementPath = path;
    undoStack->setClean();
}

void Tfmain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Tfmain::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: a refusal's message box must not run
    // inside the drag and drop's own loop.
    QTimer::singleShot(0, this, [this, path] { openArrangementFile(path); });
}
