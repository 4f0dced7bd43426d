// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"

class Picture;

// A charge as the picture shows it: a ring of radius chargeRadius in `pen`,
// filled with the brush, and its sign, plus or minus, across the middle.
constexpr int chargeRadius = 5;
constexpr int signArm = 2;

void drawCharge(Picture &picture, int x, int y, Colour pen, bool positive);
