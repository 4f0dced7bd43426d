// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The potential the probe reads out, V = Σ strength / r with r the distance
// from each charge in pixels, as a set of charges at whole pixels. Evaluated
// in double precision: the equipotential lines drawn from it are not bound to
// the probe's extended-precision readouts digit for digit.

// The numerator of every charge's potential, before the gain: a point
// charge's strength is q · fieldGain · potentialScale.
constexpr long double potentialScale = 10000;
// The wire: this many elementary charges, wireSpacing pixels apart and
// centred on the centre, for the probe and the equipotentials alike.
constexpr int wireElements = 701;
constexpr int wireSpacing = 3;

// One point charge: its strength is q · fieldGain · potentialScale.
struct PointCharge {
    int x = 0;
    int y = 0;
    double strength = 0;
};

// Equal charges evenly spaced along one pixel row, the way the wire is
// modelled: `count` charges `spacing` pixels apart from (firstX, y) rightwards.
struct ChargeRow {
    int firstX = 0;
    int y = 0;
    int spacing = 1;
    int count = 0;
    double strength = 0;
};

struct ChargeArrangement {
    std::vector<PointCharge> points;
    std::vector<ChargeRow> rows;
    // Every arrangement is its own mirror image across this pixel row, so the
    // potential at (x, mirrorY + d) equals that at (x, mirrorY - d).
    int mirrorY = 0;
};

// The charges of a configuration as the redraw places them: `chargeOffset`
// and `fieldGain` are the values the redraw sets for it. The wire is its 701
// elements 3 pixels apart, centred on the centre, as the probe sums them.
ChargeArrangement chargeArrangement(int configuration, int centreX, int centreY, int chargeOffset,
                                    int fieldGain);
