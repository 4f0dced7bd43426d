// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"
#include "field/model/chargearrangement.h"

#include <vector>

class Picture;

// Neighbouring levels closer than this, in pixels, are not drawn: the lines
// stop short of the charges instead of filling them in.
constexpr double minimumLevelSpacing = 3;

// A quiet blue that nothing else in the picture uses, so that the grey lines
// of force stay the main figure where both are drawn.
constexpr Colour equipotentialColour = rgb(60, 100, 190);

// The potential difference between neighbouring equipotential lines of a
// configuration, chosen so that a 1024 x 768 picture shows a readable family.
double equipotentialStep(int configuration);

// Draws into `picture`, in `colour`, the lines where the potential of
// `charges` equals k · step for a whole k, wherever neighbouring levels lie
// at least minimumLevelSpacing pixels apart (step / |∇V|, both at the pixel
// drawn and where the line passes it).
// Every pixel drawn lies within a pixel of its exact line, and the pixels of
// one line are 8-connected. `threads` as threadCount takes it. Returns the
// levels that got at least one pixel, ascending.
std::vector<double> drawEquipotentials(Picture &picture, const ChargeArrangement &charges, double step,
                                       Colour colour, int threads = 0);
