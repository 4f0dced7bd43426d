// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/arrangementfield.h"

#include <cmath>

// Shifts every charge by the centre once, so that at() sums over picture positions directly.
ArrangementField::ArrangementField(const Arrangement &arrangement, int centreX, int centreY)
{
    m_charges.reserve(arrangement.charges.size());
    for (const ArrangedCharge &charge : arrangement.charges)
        m_charges.push_back({double(centreX) + charge.x, double(centreY) + charge.y, charge.q});
}

FieldVector ArrangementField::at(double x, double y) const
{
    FieldVector field;
    for (const PlacedCharge &charge : m_charges) {
        const double dx = x - charge.x;
        const double dy = y - charge.y;
        const double d2 = dx * dx + dy * dy;
        // Dividing by d³, not d², lets dx and dy supply the direction: 10 pixels right of q = 1,
        // ex is fieldNumerator / 1000 · 10 = fieldNumerator / 100.
        const double e = charge.q * fieldNumerator / (d2 * std::sqrt(d2));
        field.ex += e * dx;
        field.ey += e * dy;
    }
    return field;
}
