// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "app/imagelist.h"
#include "ui/figurepage.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolButton>

// Sets up the print actions and puts the current figure on paper or in a preview. Both routes
// configure a high-resolution printer with preparePrinter and end in printOn, which draws the
// figure in paper style under one caption. createPrintTools needs printButton to exist already,
// and it sets the choosePrinter callback that printPicture asks before drawing.
void Tfmain::createPrintTools()
{
    choosePrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    printAction = new QAction(this);
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAction->setShortcutContext(Qt::WindowShortcut);
    connect(printAction, &QAction::triggered, this, [this] { printPicture(); });
    addAction(printAction);
    // It waits while a picture is drawn, as the other shortcuts do.
    m_shortcuts.append(printAction);
    // Being in m_shortcuts, this is switched off by enableShortcuts although it has no key of its
    // own.
    printPreviewAction = new QAction(this);
    connect(printPreviewAction, &QAction::triggered, this, [this] { previewPrint(); });
    m_shortcuts.append(printPreviewAction);
    paperStyleAction = new QAction(this);
    paperStyleAction->setCheckable(true);

    auto *printMenu = new QMenu(printButton);
    printMenu->addAction(printPreviewAction);
    printMenu->addAction(paperStyleAction);
    printButton->setMenu(printMenu);
    printButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(printButton, &QToolButton::clicked, this, [this] { printPicture(); });
}

QString Tfmain::printCaption() const
{
    QString caption = cariche->currentText().trimmed();
    const double step = fieldView.levelStep;
    // A step of 0 leaves the name alone; a step of 0.5 appends "ΔV = 0.5".
    if (step > 0)
        caption += QStringLiteral(" \u2014 ") + tr("equipotential lines")
                   + QStringLiteral(": \u0394V = ") + QString::number(step, 'g', 12);
    return caption;
}

void Tfmain::printOn(QPrinter &printer)
{
    QPainter painter(&printer);
    // The painter's origin already lies at the printable area's corner, so only the size is taken;
    // keeping the offset would count the margins twice.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    paintFigurePage(painter, page, currentFigure(FigureStyle::Paper), printCaption());
}

void Tfmain::preparePrinter(QPrinter &printer) const
{
    printer.setDocName(cariche->currentText().trimmed());
    // A wide picture fills a page on its side better than upright.
    printer.setPageOrientation(fieldView.viewWidth > fieldView.viewHeight ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

void Tfmain::printPicture()
{
    // The button's click calls this directly, so disabling printAction does not cover it.
    if (!cariche->isEnabled())
        return;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    if (choosePrinter(printer))
        printOn(printer);
}

void Tfmain::previewPrint()
{
    if (!cariche->isEnabled())
        return;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    // The preview asks for the pages again whenever its page setup changes, so printOn must
    // measure the page afresh each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *shown) { printOn(*shown); });
    runModal(preview);
}
