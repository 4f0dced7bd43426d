// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"

#include <string>
#include <vector>

// The equipotential lines of a redraw as one JSON object, without a newline:
// {"equipotentialLevels": [...], "equipotentialColour": "#RRGGBB",
//  "equipotentialStep": step}, the levels as given (ascending).
std::string equipotentialReportJson(const std::vector<double> &levels, Colour colour, double step);
