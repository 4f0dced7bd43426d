// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/picture.h"
#include "field/view/viewfigure.h"

class FieldView;

// Draws the figure antialiased over `picture`, `scale` device pixels to a
// picture pixel: a screen's device pixels at a ratio above 1, a page's at
// its resolution. Lines of deviceHairline width are one device pixel wide.
void drawFigure(Picture &picture, const ViewFigure &figure, double scale, int threads = 0);

// The figure on its background, ceil(width · scale) by ceil(height · scale).
Picture figurePicture(const ViewFigure &figure, double scale, int threads = 0);

// What the view shows at `scale` in `style`. The screen at scale 1 is the
// view's own pixels (its `window`), exact as ever; anything else is its
// figure drawn at that scale.
Picture viewPicture(const FieldView &view, int configuration, FigureStyle style, double scale, int threads = 0);
