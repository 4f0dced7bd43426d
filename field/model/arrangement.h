// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// A teacher's own arrangement: 1 to maxArrangedCharges point charges at
// whole pixels relative to the picture's centre (x to the right, y
// downwards), each with a whole charge q in -9..9 other than 0. Its field
// follows the law of the two-charge presets: a charge q at distance d adds
// q · arrangementGain · arrowField / d² to E and q · arrangementGain ·
// potentialScale / d to V, so "+1 at (-210, 0), -1 at (210, 0)" reads out
// as the dipole.

constexpr int maxArrangedCharges = 12;
constexpr int maxArrangedCoordinate = 5000;
constexpr int maxChargeSize = 9;

// The gain of the presets whose charges lie apart (the dipole's).
constexpr int arrangementGain = 30;

struct ArrangedCharge {
    int x = 0;
    int y = 0;
    int q = 1;

    friend bool operator==(const ArrangedCharge &, const ArrangedCharge &) = default;
};

// The view's toggles an arrangement file may carry.
struct ArrangementToggles {
    bool lines = false;
    bool equipotentials = false;
    bool components = false;

    friend bool operator==(const ArrangementToggles &, const ArrangementToggles &) = default;
};

struct Arrangement {
    std::vector<ArrangedCharge> charges;

    friend bool operator==(const Arrangement &, const Arrangement &) = default;
};
