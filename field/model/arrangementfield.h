// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangement.h"

#include <vector>

// The field and potential of an arrangement in picture pixels, in double
// precision: the smooth lines, the equipotential contours and the readouts
// of an arrangement all evaluate it here.

// A charge where the picture puts it.
struct PlacedCharge {
    double x = 0;
    double y = 0;
    int q = 0;
};

struct FieldSample {
    double ex = 0;
    double ey = 0;
    double potential = 0;
};

class ArrangementField
{
public:
    // The charges of `arrangement` around the picture's centre (centreX,
    // centreY), whole pixels as the presets compute them.
    ArrangementField(const Arrangement &arrangement, int centreX, int centreY);

    const std::vector<PlacedCharge> &charges() const { return m_charges; }

    // E and V at (x, y); infinite or NaN on a charge.
    FieldSample at(double x, double y) const;
    // The field's direction at (x, y) as a unit vector; (0, 0) where the
    // field vanishes or on a charge.
    void direction(double x, double y, double &ux, double &uy) const;

private:
    std::vector<PlacedCharge> m_charges;
};

// The numerators of one unit charge: E = q · fieldNumerator / d² and
// V = q · potentialNumerator / d.
constexpr double fieldNumerator = 30.0 * 100000.0;
constexpr double potentialNumerator = 30.0 * 10000.0;
