// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"

#include <QColor>

// A colour of the field view's palette as Qt paints it, fully opaque.
QColor qColour(Colour colour);
