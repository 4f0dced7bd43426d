// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/viewfigure.h"

#include <string>

// The figure as an SVG document in picture pixels (viewBox "0 0 W H", a
// pixel's centre at its coordinates plus one half), coordinates to three
// decimals, each shape one element carrying its role's class: a line of
// force one <polyline class="line-of-force">, an equipotential one
// <polyline class="equipotential" data-potential="V">, a charge a
// <circle class="charge" data-charge="q"> followed by its sign, a mark or
// the probe's arrow one <path class="mark"> or "probe". Shapes drawn alike
// share a <g> that carries their colours. Lines one device pixel wide are
// one picture pixel wide here.
std::string figureSvg(const ViewFigure &figure);
