// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "app/fieldviewwidget.h"
#include "field/view/figureraster.h"
#include "field/view/figuresvg.h"
#include "lang/filereplacement.h"
#include "ui/figurepainter.h"
#include "ui/pictureimage.h"
#include "ui/reasontext.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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

// The kinds of file the picture is saved as, each with its dialog filter;
// the file's suffix says which one a name asks for, PNG where it says none.
struct PictureFormat {
    QLatin1StringView suffix;
    const char *filterName;
};
constexpr PictureFormat pictureFormats[] = {
    {QLatin1StringView("png"), QT_TRANSLATE_NOOP("Tfmain", "PNG pictures")},
    {QLatin1StringView("svg"), QT_TRANSLATE_NOOP("Tfmain", "SVG drawings")},
    {QLatin1StringView("pdf"), QT_TRANSLATE_NOOP("Tfmain", "PDF documents")},
};

QLatin1StringView formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const PictureFormat &format : pictureFormats) {
        if (suffix.compare(format.suffix, Qt::CaseInsensitive) == 0)
            return format.suffix;
    }
    return pictureFormats[0].suffix;
}

// Why the file could not be saved; empty once it is. Only a regular file
// is written, and whole before it replaces the old one; a FIFO is refused at
// once rather than waited on.
QString saveWhole(const QByteArray &contents, const QString &path)
{
    FileReplacement file(QFile::encodeName(path).toStdString(), FileReplacement::OtherTargets::refused);
    if (!file.isOpen())
        return reasonText(file.error());
    if (!file.write(contents.constData(), std::size_t(contents.size())) || !file.commit())
        return reasonText(file.error());
    return {};
}

} // namespace

QString Tfmain::askPictureFile(const QString &suggested)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const PictureFormat &format : pictureFormats)
        filters << tr(format.filterName) + QStringLiteral(" (*.%1)").arg(format.suffix);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(pictureFormats[0].suffix);
    // The kind chosen gives the name its suffix, which says what is written.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString &filter) {
        const QLatin1StringView suffix = pictureFormats[std::max(0, int(filters.indexOf(filter)))].suffix;
        dialog.setDefaultSuffix(suffix);
        const QFileInfo typed(dialog.selectedFiles().value(0));
        if (!typed.fileName().isEmpty())
            dialog.selectFile(typed.dir().filePath(typed.completeBaseName() + QLatin1Char('.') + suffix));
    });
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

ViewFigure Tfmain::currentFigure(FigureStyle style) const
{
    return viewFigure(fieldView, cariche->currentIndex(), style, fieldView.threads);
}

void Tfmain::savePicture()
{
    // The picture of the moment the user asked, whatever the dialog covers:
    // the screen's own pixels, or the view as shapes, on white for paper.
    const bool paper = paperStyleAction->isChecked();
    const ViewFigure figure = currentFigure(paper ? FigureStyle::Paper : FigureStyle::Screen);
    const QImage picture =
        paper ? wrapPicture(figurePicture(figure, 1, fieldView.threads)).copy() : drawingArea->shownPicture();
    const QString path = choosePictureFile(pictureFileName(cariche->currentText()));
    if (path.isEmpty())
        return;
    const QLatin1StringView format = formatOf(path);
    QByteArray contents;
    QString reason;
    if (format == pictureFormats[1].suffix) {
        contents = QByteArray::fromStdString(figureSvg(figure));
    } else if (format == pictureFormats[2].suffix) {
        contents = figurePdfDocument(figure);
    } else {
        QBuffer png(&contents);
        png.open(QIODevice::WriteOnly);
        QImageWriter writer(&png, "png");
        if (!writer.write(picture))
            reason = writer.errorString();
    }
    if (reason.isEmpty())
        reason = saveWhole(contents, path);
    if (reason.isEmpty())
        return;
    const QString shownPath = directionIsolated(QDir::toNativeSeparators(path));
    QMessageBox error(QMessageBox::Critical, QCoreApplication::applicationName(),
                      tr("Cannot write the picture to \"%1\": %2").arg(shownPath, reason), QMessageBox::Ok, this);
    error.setTextFormat(Qt::PlainText);
    runModal(error);
}

void Tfmain::showPictureMenu(QPoint globalPosition)
{
    QMenu menu(this);
    menu.addAction(copyPictureAction);
    menu.addAction(savePictureAction);
    menu.addAction(printAction);
    menu.addAction(printPreviewAction);
    menu.addAction(paperStyleAction);
    menu.addSeparator();
    menu.addAction(openArrangementAction);
    if (cariche->currentIndex() == OwnArrangement)
        menu.addAction(saveArrangementAction);
    menu.addAction(undoAction);
    menu.addAction(redoAction);
    menu.exec(globalPosition);
}
