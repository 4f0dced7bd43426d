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
    const QSize picture = pictureSize();
    const PixelRect changed =
        fieldView.redraw(configuration, linee->isChecked(), picture.width(), picture.height(), progress,
                         equipotenziali->isChecked());
    showPanels();
    repaintArea(changed);

    pulisce->setEnabled(true);
    componenti->setEnabled(configuration >= Dipole);
    linee->setEnabled(true);
    equipotenziali->setEnabled(true);
    cariche->setEnabled(true);
    enableShortcuts(true);
    nameFieldView();
}

void Tfmain::FormMouseMove(int x, int y)
{
    const PixelRect changed = fieldView.probe(cariche->currentIndex(), componenti->isChecked(), x, y);
    showPanels();
    repaintArea(changed);
    describeReadouts();
}

void Tfmain::FormMouseUp(int x, int y)
{
    const PixelRect changed = fieldView.click(cariche->currentIndex(), componenti->isChecked(), x, y);
    repaintArea(changed);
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

void Tfmain::nameFieldView()
{
    drawingArea->setAccessibleName(cariche->currentText());
}

void Tfmain::describeReadouts()
{
    // The readouts in the order the strip shows them, left to right.
    QStringList readouts;
    for (const QLabel *panel : {Panel2, Panel4, Panel5, Panel3, Panel1}) {
        if (!panel->isHidden() && !panel->text().isEmpty())
            readouts.append(panel->text());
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
