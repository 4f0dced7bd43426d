// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/potentialrow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Offsets t = x - (firstX + spacing · i) of the pixels from the charges of
// a row run from -firstX - length (x = 0, i = count - 1) to
// width - 1 - firstX; entry j of the running sums holds offset tFirst + j.
// Pixel x takes the entries x + length, x + length - spacing, ... down to
// x - spacing, that one left out.
struct RowSpan {
    std::ptrdiff_t length = 0;
    std::ptrdiff_t tFirst = 0;
    std::size_t size = 0;

    RowSpan(const ChargeRow &row, int width)
        : length(std::ptrdiff_t(row.spacing) * (row.count - 1)), tFirst(-std::ptrdiff_t(row.firstX) - length),
          size(std::size_t(width + length))
    {
    }

    // The sum over the row's charges for pixel x.
    double sumAt(const std::vector<double> &running, int x, int spacing) const
    {
        const double below = x >= spacing ? running[std::size_t(x - spacing)] : 0.0;
        return running[std::size_t(x + length)] - below;
    }
};

} // namespace

PotentialRow::PotentialRow(const ChargeArrangement &charges, int width)
    : m_charges(charges), m_width(width), m_negative(std::size_t(width)), m_rowSums(charges.rows.size())
{
}

void PotentialRow::evaluate(int y, double *potential)
{
    m_y = y;
    std::fill(potential, potential + m_width, 0.0);
    addPoints(potential);
    for (std::size_t r = 0; r < m_charges.rows.size(); ++r)
        addChargeRow(m_charges.rows[r], m_rowSums[r], potential);
}

void PotentialRow::addPoints(double *potential)
{
    // Positive and negative terms are summed apart: where they are equal by
    // symmetry (the dipole's middle, the quadrupole's diagonals) the
    // potential comes out exactly 0, as the level line 0 needs.
    double *negative = m_negative.data();
    std::fill(negative, negative + m_width, 0.0);
    for (const PointCharge &charge : m_charges.points) {
        const double dy = double(m_y) - charge.y;
        const double dySquared = dy * dy;
        const double magnitude = std::abs(charge.strength);
        double *sum = charge.strength > 0 ? potential : negative;
        for (int x = 0; x < m_width; ++x) {
            const double dx = double(x) - charge.x;
            // On the charge itself this is infinite, and so is the potential.
            sum[x] += magnitude / std::sqrt(dx * dx + dySquared);
        }
    }
    if (m_charges.points.empty())
        return;
    for (int x = 0; x < m_width; ++x)
        potential[x] -= negative[x];
}

void PotentialRow::addChargeRow(const ChargeRow &row, RowSums &sums, double *potential)
{
    const RowSpan span(row, m_width);
    sums.potential.resize(span.size);
    sums.gradientX.resize(span.size);
    sums.gradientY.resize(span.size);
    double *sum = sums.potential.data();
    double *sumX = sums.gradientX.data();
    double *sumY = sums.gradientY.data();

    const double dy = double(m_y) - row.y;
    const double dySquared = dy * dy;
    for (std::size_t j = 0; j < span.size; ++j) {
        const double t = double(span.tFirst + std::ptrdiff_t(j));
        const double inverse = 1.0 / std::sqrt(t * t + dySquared);
        // The gradient of strength / r is -strength · (t, dy) / r³.
        const double pull = row.strength * inverse * inverse * inverse;
        sum[j] = row.strength * inverse;
        sumX[j] = -pull * t;
        sumY[j] = -pull * dy;
    }
    // A pixel on a charge: that term is left out of the sums, and the pixel
    // itself is marked below.
    const std::ptrdiff_t onCharge = -span.tFirst;
    if (dy == 0 && onCharge >= 0 && onCharge < std::ptrdiff_t(span.size)) {
        sum[onCharge] = 0;
        sumX[onCharge] = 0;
        sumY[onCharge] = 0;
    }
    const std::size_t stride = std::size_t(row.spacing);
    for (std::size_t j = stride; j < span.size; ++j) {
        sum[j] += sum[j - stride];
        sumX[j] += sumX[j - stride];
        sumY[j] += sumY[j - stride];
    }

    for (int x = 0; x < m_width; ++x)
        potential[x] += span.sumAt(sums.potential, x, row.spacing);
    if (dy == 0) {
        for (int i = 0; i < row.count; ++i) {
            const std::ptrdiff_t x = std::ptrdiff_t(row.firstX) + std::ptrdiff_t(row.spacing) * i;
            if (x >= 0 && x < m_width)
                potential[x] = std::numeric_limits<double>::infinity();
        }
    }
}

double PotentialRow::gradientSquared(int x) const
{
    double gradientX = 0;
    double gradientY = 0;
    for (const PointCharge &charge : m_charges.points) {
        const double dx = double(x) - charge.x;
        const double dy = double(m_y) - charge.y;
        const double inverse = 1.0 / std::sqrt(dx * dx + dy * dy);
        const double pull = charge.strength * inverse * inverse * inverse;
        gradientX -= pull * dx;
        gradientY -= pull * dy;
    }
    for (std::size_t r = 0; r < m_charges.rows.size(); ++r) {
        const ChargeRow &row = m_charges.rows[r];
        const RowSpan span(row, m_width);
        gradientX += span.sumAt(m_rowSums[r].gradientX, x, row.spacing);
        gradientY += span.sumAt(m_rowSums[r].gradientY, x, row.spacing);
    }
    return gradientX * gradientX + gradientY * gradientY;
}
