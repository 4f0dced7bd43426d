// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/viewfigure.h"

#include <QByteArray>

class QPainter;

// Paints the figure as vectors in its picture pixels on whatever the
// painter paints (a PDF, a printer, a preview): the background, then each
// shape, a pixel (x, y) covering x - 1/2 to x + 1/2, as the SVG and
// voltaria-render's PDF draw it. Lines one device pixel wide are one
// picture pixel wide, so that they stay visible on paper.
void paintFigure(QPainter &painter, const ViewFigure &figure);

// The figure as a one-page PDF written by Qt, a picture pixel to 3/4 of a
// point, so that the page is as large as the picture at 96 dots per inch.
QByteArray figurePdfDocument(const ViewFigure &figure);
