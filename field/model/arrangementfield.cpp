// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/arrangementfield.h"

#include <cmath>

ArrangementField::ArrangementField(const Arrangement &arrangement, int centreX, int centreY)
{
    m_charges.reserve(arrangement.charges.size());
    for (const ArrangedCharge &charge : arrangement.charges)
        m_charges.push_back({double(centreX) + charge.x, double(centreY) + charge.y, charge.q});
}

FieldSample ArrangementField::at(double x, double y) const
{
    FieldSample sample;
    for (const PlacedCharge &charge : m_charges) {
        const double dx = x - charge.x;
        const double dy = y - charge.y;
        const double d2 = dx * dx + dy * dy;
        const double d = std::sqrt(d2);
        const double e = charge.q * fieldNumerator / (d2 * d);
        sample.ex += e * dx;
        sample.ey += e * dy;
        sample.potential += charge.q * potentialNumerator / d;
    }
    return sample;
}

void ArrangementField::direction(double x, double y, double &ux, double &uy) const
{
    const FieldSample sample = at(x, y);
    const double magnitude = std::hypot(sample.ex, sample.ey);
    if (!(magnitude > 0) || !std::isfinite(magnitude)) {
        ux = 0;
        uy = 0;
        return;
    }
    ux = sample.ex / magnitude;
    uy = sample.ey / magnitude;
}
