// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangement.h"
#include "field/model/chargearrangement.h"

#include <vector>

// An arrangement's charges where the picture puts them, and its field in
// picture pixels in double precision, which its lines of force follow. Its
// potential, by the same law, is the contours' own evaluation.

// A charge where the picture puts it.
struct PlacedCharge {
    double x = 0;
    double y = 0;
    int q = 0;
};

struct FieldVector {
    double ex = 0;
    double ey = 0;
};

class ArrangementField
{
public:
    // The charges of `arrangement` around the picture's centre (centreX,
    // centreY), whole pixels as the presets compute them.
    ArrangementField(const Arrangement &arrangement, int centreX, int centreY);

    const std::vector<PlacedCharge> &charges() const { return m_charges; }

    // E at (x, y); infinite or NaN on a charge. The lines of force take
    // nothing else, in their innermost loop, so the potential is left to
    // the contours' own evaluation.
    FieldVector at(double x, double y) const;

private:
    std::vector<PlacedCharge> m_charges;
};

// The numerators of one unit charge: E = q · fieldNumerator / d² and
// V = q · potentialNumerator / d.
constexpr double fieldNumerator = arrangementGain * 100000.0;
constexpr double potentialNumerator = arrangementGain * double(potentialScale);
