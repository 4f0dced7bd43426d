// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/polyline.h"

#include <string_view>
#include <vector>

// Signed whole numbers ("+2", "-9") as strokes, so that a charge's label
// scales and prints with the lines it stands beside. Characters other than
// '+', '-' and the digits are left out.

// The width of a character cell, in heights of the text.
constexpr double strokeAdvance = 1.0;

std::vector<Polyline> strokeText(std::string_view text, PathPoint topLeft, double height);
