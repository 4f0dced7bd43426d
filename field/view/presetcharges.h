// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"

#include <vector>

// The charges a preset shows, where and in which colours the redraw draws
// them, for its pixels and for its figure alike.

struct PresetCharge {
    int x = 0;
    int y = 0;
    Colour colour = clYellow;
    bool positive = true;
};

// In the order they are drawn; the wire has none of these.
std::vector<PresetCharge> presetCharges(int configuration, int centreX, int centreY, int chargeOffset);

// The wire: two yellow edges wireEdge pixels above and below the centre's
// row, and wirePlusSigns plus signs wirePlusSpacing apart, centred.
constexpr int wireEdge = 3;
constexpr int wirePlusSigns = 201;
constexpr int wirePlusSpacing = 10;

constexpr int wirePlusX(int centreX, int sign)
{
    return centreX + wirePlusSpacing * (sign - wirePlusSigns / 2);
}
