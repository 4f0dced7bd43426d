// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "app/fieldviewwidget.h"
#include "lang/filereplacement.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>

namespace {

// A configuration's text as a file name: a loaded language may put anything in it.
QString pictureFileName(const QString &configurationText)
{
    QString name = configurationText.trimmed();
    for (QChar &c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return (name.isEmpty() ? QStringLiteral("voltaria") : name) + QStringLiteral(".png");
}

// Why the picture could not be saved; empty once it is. Only a regular file
// is written, and whole before it replaces the old one; a FIFO is refused at
// once rather than waited on.
QString savePng(const QImage &picture, const QString &path)
{
    FileReplacement file(QFile::encodeName(path).toStdString(), FileReplacement::OtherTargets::refused);
    if (!file.isOpen())
        return QString::fromStdString(file.error());
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(picture))
        return writer.errorString();
    if (!file.write(png.data().constData(), std::size_t(png.size())) || !file.commit())
        return QString::fromStdString(file.error());
    return {};
}

} // namespace

QString Tfmain::askPictureFile(const QString &suggested)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PNG pictures (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (!m_pictureFolder.isEmpty())
        dialog.setDirectory(m_pictureFolder);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_pictureFolder = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}

void Tfmain::copyPicture()
{
    QGuiApplication::clipboard()->setImage(drawingArea->shownPicture());
}

void Tfmain::savePicture()
{
    // The picture of the moment the user asked, whatever the dialog covers.
    const QImage picture = drawingArea->shownPicture();
    const QString path = choosePictureFile(pictureFileName(cariche->currentText()));
    if (path.isEmpty())
        return;
    const QString reason = savePng(picture, path);
    if (reason.isEmpty())
        return;
    QMessageBox error(QMessageBox::Critical, QCoreApplication::applicationName(),
                      tr("Cannot write the picture to \"%1\": %2").arg(QDir::toNativeSeparators(path), reason),
                      QMessageBox::Ok, this);
    error.setTextFormat(Qt::PlainText);
    runModal(error);
}

void Tfmain::showPictureMenu(QPoint globalPosition)
{
    QMenu menu(this);
    menu.addAction(copyPictureAction);
    menu.addAction(savePictureAction);
    menu.addSeparator();
    menu.addAction(openArrangementAction);
    if (cariche->currentIndex() == OwnArrangement)
        menu.addAction(saveArrangementAction);
    menu.addAction(undoAction);
    menu.addAction(redoAction);
    menu.exec(globalPosition);
}
