// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/viewfigure.h"

#include <QRectF>
#include <QString>

class QPainter;

// A printed page of the figure: as large as `page` allows above the
// caption, its aspect kept, centred across the page, in a thin frame that
// shows where the picture ends; the caption centred under it. `page` is in
// the painter's coordinates.
void paintFigurePage(QPainter &painter, const QRectF &page, const ViewFigure &figure, const QString &caption);
