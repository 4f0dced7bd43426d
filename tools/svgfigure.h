// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/arrangementfigure.h"

#include <string>

// An arrangement's figure as an SVG document in picture pixels
// (viewBox "0 0 W H", a pixel's centre at its coordinates plus one half),
// coordinates to three decimals: each line of force one
// <polyline class="line-of-force">, each equipotential one
// <polyline class="equipotential" data-potential="V">, each charge a
// <circle class="charge" data-charge="q"> with its sign and label.
std::string svgOfFigure(const ArrangementFigure &figure);
