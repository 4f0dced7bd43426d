// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "app/fieldviewwidget.h"
#include "ui/colours.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include <algorithm>

void Tfmain::FormActivate()
{
    m_drawn = true;
    enableShortcuts(false);
    pulisce->setEnabled(false);
    componenti->setEnabled(false);
    linee->setEnabled(false);
    equipotenziali->setEnabled(false);
    cariche->setEnabled(false);
    enableArrangementTools();

    const RedrawProgress progress{
        [this] { progressivo->setValue(0); progressivo->show(); },
        [this](int position) {
            progressivo->setValue(position);
            // The redraw keeps the event loop waiting; paint the bar now.
            progressivo->repaint();
        },
        [this] { progressivo->hide(); },
    };
    const int configuration = cariche->currentIndex();
    if (configuration == OwnArrangement) {
        chooseOwnAtFirst();
        fieldView.arrangement = m_own.arrangement;
    } else {
        m_lastPreset = configuration;
    }
    // A picture of the own arrangement still being drawn is older than this one.
    m_shownGeneration = ++m_requested;
    m_lastClick.reset();
    const QSize picture = pictureSize();
    const PixelRect changed =
        fieldView.redraw(configuration, linee->isChecked(), picture.width(), picture.height(), progress,
                         equipotenziali->isChecked());
    devicePicture.redraw(fieldView, configuration, drawingArea->devicePixelRatioF(), fieldView.threads);
    showPanels();
    repaintArea(changed);

    pulisce->setEnabled(true);
    componenti->setEnabled(configuration >= Dipole);
    linee->setEnabled(true);
    equipotenziali->setEnabled(true);
    cariche->setEnabled(true);
    enableShortcuts(true);
    enableArrangementTools();
    nameReadouts();
    showSelection();
}

void Tfmain::FormMouseMove(int x, int y)
{
    m_probeAt = QPoint(x, y);
    dragTo(QPoint(x, y));
    const PixelRect changed = fieldView.probe(cariche->currentIndex(), componenti->isChecked(), x, y)
                                  .united(devicePicture.probe(fieldView));
    showPanels();
    repaintArea(changed);
    describeReadouts();
}

void Tfmain::FormMouseUp(int x, int y)
{
    // The release of a press on a charge ends its drag and leaves no mark.
    if (endDrag(QPoint(x, y)))
        return;
    m_lastClick = QPoint(x, y);
    const PixelRect changed = fieldView.click(cariche->currentIndex(), componenti->isChecked(), x, y)
                                  .united(devicePicture.click(fieldView));
    repaintArea(changed);
}

void Tfmain::redrawForDevice()
{
    const qreal ratio = drawingArea->devicePixelRatioF();
    if (!m_drawn || ratio == devicePicture.ratio())
        return;
    // The view's shapes are what it shows now, marks and probe included.
    devicePicture.redraw(fieldView, cariche->currentIndex(), ratio, fieldView.threads);
    drawingArea->update();
}

QSize Tfmain::pictureSize() const
{
    return {std::min(width(), pictureSideLimit), std::min(height(), pictureSideLimit)};
}

void Tfmain::repaintArea(const PixelRect &changed)
{
    drawingArea->update(changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top);
}

void Tfmain::showPanels()
{
    const StatusPanels &panels = fieldView.panels;
    QLabel *const readouts[] = {Panel1, Panel2, Panel3, Panel4, Panel5};
    for (std::size_t i = 0; i < std::size(readouts); ++i) {
        readouts[i]->setVisible(panels.visible[i]);
        readouts[i]->setText(QString::fromStdString(panels.caption[i]));
    }
    QPalette palette = Panel5->palette();
    if (palette.color(QPalette::WindowText) != qColour(panels.panel5Font)) {
        palette.setColor(QPalette::WindowText, qColour(panels.panel5Font));
        Panel5->setPalette(palette);
    }
}

void Tfmain::nameReadouts()
{
    // The two charges' readouts differ on the strip only by colour; their
    // names tell them apart by sign, or by side where both are positive.
    const bool twoPositive = cariche->currentIndex() == TwoPositive;
    const std::pair<QLabel *, QString> names[] = {
        {Panel1, tr("distance r")},
        {Panel2, tr("total E")},
        {Panel3, tr("potential V")},
        {Panel4, twoPositive ? tr("E of the left charge") : tr("E of the positive charge")},
        {Panel5, twoPositive ? tr("E of the right charge") : tr("E of the negative charge")},
    };
    for (const auto &[panel, name] : names)
        panel->setAccessibleName(name);
    sotto->setAccessibleName(tr("readouts"));
}

void Tfmain::describeReadouts()
{
    // The readouts in the order the strip shows them, left to right, each
    // by its name: "total E = 135.0, E of the positive charge = 12.8, ...".
    QStringList readouts;
    for (const QLabel *panel : {Panel2, Panel4, Panel5, Panel3, Panel1}) {
        if (panel->isHidden() || panel->text().isEmpty())
            continue;
        const QString text = panel->text();
        const qsizetype value = text.indexOf(QLatin1String("= "));
        readouts.append(value < 0 ? text : panel->accessibleName() + QStringLiteral(" = ") + text.mid(value + 2));
    }
    const QString description = readouts.join(QStringLiteral(", "));
    if (description == drawingArea->accessibleDescription())
        return;
    // Sends the description-changed event that makes a screen reader speak.
    drawingArea->setAccessibleDescription(description);
}

void Tfmain::lineeClick()
{
    FormActivate();
}

void Tfmain::equipotenzialiClick()
{
    FormActivate();
}
