// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/chargearrangement.h"

#include <vector>

// The potential of an arrangement at the pixels (0, y) to (width - 1, y) of
// one row, and the square of its gradient at any of them. A pixel on a charge
// gets a potential that is not finite.
//
// A point charge costs one square root per pixel. A row of n equal charges
// would cost n; but along a pixel row its terms only depend on the offset
// from each charge, and the charges stand a whole number of pixels apart, so
// one running sum per offset, taken with the charges' spacing as stride,
// gives each pixel's sum over all n as the difference of two entries. That
// costs width + the row's length square roots for the whole row.
class PotentialRow
{
public:
    PotentialRow(const ChargeArrangement &charges, int width);

    void evaluate(int y, double *potential);
    // |∇V|² at pixel x of the row evaluated last. Asked for only where a
    // line may be drawn, a few pixels a row.
    double gradientSquared(int x) const;

private:
    // The running sums of one row of charges.
    struct RowSums {
        std::vector<double> potential;
        std::vector<double> gradientX;
        std::vector<double> gradientY;
    };

    void addPoints(double *potential);
    void addChargeRow(const ChargeRow &row, RowSums &sums, double *potential);

    const ChargeArrangement &m_charges;
    int m_width = 0;
    int m_y = 0;
    // Scratch, kept between rows to spare the allocations.
    std::vector<double> m_negative;
    std::vector<RowSums> m_rowSums;
};
