// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/equipotentials.h"

#include "field/equipotentials/potentialrow.h"
#include "field/model/configuration.h"
#include "field/raster/picture.h"
#include "field/threads/joinedthreads.h"
#include "field/threads/threadcount.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// The potential is evaluated at every pixel. Wherever two neighbouring
// pixels (side by side or one above the other) lie on either side of a level,
// the one whose potential is nearer to the level is drawn, provided the
// spacing rule holds there. Why the promises of the header hold:
// - Within a pixel: the drawn pixel is the nearer of the two, so its
//   potential is at most half their difference from the level, about half
//   the gradient where the potential is nearly linear over a pixel, which
//   the spacing rule makes it.
// - 8-connected: an exact line enters a square of four neighbouring pixels
//   across one side and leaves it across another; the pixels drawn for the
//   two crossings are corners of that square, hence neighbours, and the
//   next square shares the crossing and its pixel.
// - Nothing missed: every crossing between neighbours draws one of the two,
//   and a pixel whose potential is exactly a level lies on its line and is
//   drawn even where no neighbour lies beyond it, as at a picture's edge.
// Every arrangement is symmetric across its mirror row, so each row is
// evaluated once, at distance d below the mirror row, and its marks go to
// both rows at distance d. The threads take consecutive bands of distances.

namespace {

// Bands are counted from -bandOffset, so that truncation rounds down; the
// two ends of the scale stand for the potentials beyond it, on a charge.
constexpr int bandOffset = 1 << 21;
// Fewer rows than this per thread cost more in starting it than they save.
constexpr int rowsPerThread = 16;

// Calls visit(x) for every x below `count` where a[x] != b[x]. Bands differ
// at a few pixels of a row: blocks without a difference are passed over
// whole, in a loop that vectorises.
template <class Visit>
void forEachDifference(const int *a, const int *b, int count, Visit &&visit)
{
    constexpr int block = 16;
    int x = 0;
    for (; x + block <= count; x += block) {
        int differs = 0;
        for (int k = 0; k < block; ++k)
            differs |= a[x + k] ^ b[x + k];
        if (differs == 0)
            continue;
        for (int k = 0; k < block; ++k) {
            if (a[x + k] != b[x + k])
                visit(x + k);
        }
    }
    for (; x < count; ++x) {
        if (a[x] != b[x])
            visit(x);
    }
}

// Which of the two rows at one distance from the mirror row a mark is for:
// a pair of neighbours exists in the picture for one of them, or both.
enum Side : std::uint8_t { Below = 1, Above = 2 };

// One row's potential and its bands: pixel x lies in band k where
// k · step <= V < (k + 1) · step, or at an end of the scale on a charge.
struct RowValues {
    PotentialRow evaluator;
    std::vector<double> potential;
    std::vector<int> band;
    // The pixels to draw, few in a row: where, and for which sides.
    std::vector<std::pair<int, std::uint8_t>> marks;

    RowValues(const ChargeArrangement &charges, int width)
        : evaluator(charges, width), potential(std::size_t(width)), band(std::size_t(width))
    {
    }
};

struct Job {
    Picture &picture;
    const ChargeArrangement &charges;
    double step = 1;
    Colour colour = clBlack;
    int width = 0;
    int height = 0;
    int mirrorY = 0;
    // Distances 0 .. lastDistance from the mirror row cover the picture.
    int lastDistance = 0;

    bool inPicture(int y) const { return y >= 0 && y < height; }
    std::uint8_t sidesOf(int distance) const
    {
        return std::uint8_t((inPicture(mirrorY + distance) ? Below : 0)
                            | (inPicture(mirrorY - distance) ? Above : 0));
    }
};

// One thread's share: the rows at distances first .. end - 1.
class RowBand
{
public:
    explicit RowBand(const Job &job)
        : m_job(job), m_rows{RowValues(job.charges, job.width), RowValues(job.charges, job.width)}
    {
    }

    void run(int first, int end);
    const std::vector<int> &levels() const { return m_levels; }

private:
    void evaluate(int distance, RowValues &row);
    // The pixels a of row `rowA` and b of `rowB`, neighbours; only marks
    // for rows this band owns are made.
    void crossing(RowValues &rowA, int a, bool ownA, RowValues &rowB, int b, bool ownB,
                  std::uint8_t sides);
    // The pixels of the row whose potential is exactly a level.
    void exactLevels(RowValues &row, std::uint8_t sides);
    void flush(int distance, const RowValues &row);
    void noteLevel(int level);

    const Job &m_job;
    // The row at the current distance and the one before, turn about.
    std::array<RowValues, 2> m_rows;
    std::vector<int> m_levels;
};

void RowBand::run(int first, int end)
{
    // The pair of rows across each end of the band is looked at from both
    // bands; each marks only its own rows.
    const int start = std::max(first - 1, 0);
    const int last = std::min(end, m_job.lastDistance);
    const int width = m_job.width;
    for (int distance = start; distance <= last; ++distance) {
        RowValues &current = m_rows[std::size_t(distance % 2)];
        RowValues &previous = m_rows[std::size_t(1 - distance % 2)];
        evaluate(distance, current);
        const bool own = distance >= first && distance < end;
        const int *band = current.band.data();
        if (own) {
            const std::uint8_t sides = m_job.sidesOf(distance);
            exactLevels(current, sides);
            forEachDifference(band, band + 1, width - 1,
                              [&](int x) { crossing(current, x, true, current, x + 1, true, sides); });
        }
        if (distance > start) {
            const bool ownPrevious = distance - 1 >= first;
            const std::uint8_t sides = m_job.sidesOf(distance - 1) & m_job.sidesOf(distance);
            const int *bandAbove = previous.band.data();
            forEachDifference(bandAbove, band, width, [&](int x) {
                crossing(previous, x, ownPrevious, current, x, own, sides);
            });
            if (ownPrevious)
                flush(distance - 1, previous);
        }
    }
    if (last < end && last >= first)
        flush(last, m_rows[std::size_t(last % 2)]);
}

void RowBand::evaluate(int distance, RowValues &row)
{
    row.evaluator.evaluate(m_job.mirrorY + distance, row.potential.data());
    const double step = m_job.step;
    for (std::size_t x = 0; x < row.band.size(); ++x) {
        // Written so that it vectorises: NaN and infinities end up at the
        // ends of the scale, and the conversion never overflows.
        double scaled = row.potential[x] / step + bandOffset;
        scaled = scaled > 0 ? scaled : 0;
        scaled = scaled < 2.0 * bandOffset ? scaled : 2.0 * bandOffset;
        row.band[x] = int(scaled) - bandOffset;
    }
    row.marks.clear();
}

void RowBand::crossing(RowValues &rowA, int a, bool ownA, RowValues &rowB, int b, bool ownB,
                       std::uint8_t sides)
{
    const int bandA = rowA.band[std::size_t(a)];
    const int bandB = rowB.band[std::size_t(b)];
    const auto onScale = [](int band) { return band > -bandOffset && band < bandOffset; };
    if (bandA == bandB || !onScale(bandA) || !onScale(bandB) || sides == 0)
        return;
    const double step = m_job.step;
    // The steepest gradient at which neighbouring levels stand far enough apart.
    const double steepest = step / minimumLevelSpacing;
    const double gradientA = std::sqrt(rowA.evaluator.gradientSquared(a));
    const double gradientB = std::sqrt(rowB.evaluator.gradientSquared(b));
    const bool drawA = ownA && gradientA <= steepest;
    const bool drawB = ownB && gradientB <= steepest;
    if (!drawA && !drawB)
        return;
    const double potentialA = rowA.potential[std::size_t(a)];
    const double potentialB = rowB.potential[std::size_t(b)];
    for (int level = std::min(bandA, bandB) + 1; level <= std::max(bandA, bandB); ++level) {
        const double value = level * step;
        const double offA = std::abs(potentialA - value);
        const double offB = std::abs(potentialB - value);
        // The gradient where the line crosses, between the two pixels' own: a
        // line whose spacing hovers at the limit is kept or left out whole,
        // not in specks. Written alike for either order of the two, so that
        // mirror images decide alike.
        if (!((gradientA * offB + gradientB * offA) / (offA + offB) <= steepest))
            continue;
        // On a tie both are drawn, so that a mirror image draws the same.
        bool drawn = false;
        if (drawA && offA <= offB) {
            rowA.marks.emplace_back(a, sides);
            drawn = true;
        }
        if (drawB && offB <= offA) {
            rowB.marks.emplace_back(b, sides);
            drawn = true;
        }
        if (drawn)
            noteLevel(level);
    }
}

void RowBand::exactLevels(RowValues &row, std::uint8_t sides)
{
    const double step = m_job.step;
    const double steepest = step / minimumLevelSpacing;
    for (std::size_t x = 0; x < row.band.size(); ++x) {
        const int band = row.band[x];
        if (row.potential[x] != band * step || band <= -bandOffset || band >= bandOffset || sides == 0)
            continue;
        if (!(std::sqrt(row.evaluator.gradientSquared(int(x))) <= steepest))
            continue;
        row.marks.emplace_back(int(x), sides);
        noteLevel(band);
    }
}

void RowBand::flush(int distance, const RowValues &row)
{
    for (const Side side : {Below, Above}) {
        const int y = side == Below ? m_job.mirrorY + distance : m_job.mirrorY - distance;
        if (!m_job.inPicture(y))
            continue;
        std::uint32_t *pixels = m_job.picture.bits() + std::size_t(y) * std::size_t(m_job.width);
        for (const auto &[x, sides] : row.marks) {
            if (sides & side)
                pixels[x] = m_job.colour;
        }
    }
}

void RowBand::noteLevel(int level)
{
    if (!m_levels.empty() && m_levels.back() == level)
        return;
    if (std::find(m_levels.begin(), m_levels.end(), level) == m_levels.end())
        m_levels.push_back(level);
}

} // namespace

double equipotentialStep(int configuration)
{
    // Near a charge the potential grows as 1/r, so any even step crowds its
    // lines there; these leave 10 to 20 levels in a 1024 x 768 picture,
    // the outermost well away from the charges.
    switch (configuration) {
    case PositiveCharge:
    case NegativeCharge:
        return 20;
    case Dipole:
    case Quadrupole:
        return 1000;
    case TwoPositive:
        return 500;
    case ChargedWire:
    default:
        return 2500;
    }
}

std::vector<double> drawEquipotentials(Picture &picture, const ChargeArrangement &charges, double step,
                                       Colour colour, int threads)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0)
        return {};
    const int mirrorY = charges.mirrorY;
    const Job job{picture, charges, step, colour, width, height, mirrorY,
                  std::max(std::abs(mirrorY), std::abs(height - 1 - mirrorY))};

    const int distances = job.lastDistance + 1;
    const int bandCount = std::clamp(distances / rowsPerThread, 1, threadCount(threads));
    std::vector<RowBand> bands;
    bands.reserve(std::size_t(bandCount));
    for (int t = 0; t < bandCount; ++t)
        bands.emplace_back(job);
    const auto firstOf = [&](int t) { return int(std::int64_t(distances) * t / bandCount); };
    {
        // Joined on every way out, as the tracing's workers.
        JoinedThreads helpers;
        for (int t = 1; t < bandCount; ++t)
            helpers.start([&, t] { bands[std::size_t(t)].run(firstOf(t), firstOf(t + 1)); });
        bands[0].run(firstOf(0), firstOf(1));
    }

    std::vector<int> drawn;
    for (const RowBand &band : bands)
        drawn.insert(drawn.end(), band.levels().begin(), band.levels().end());
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    std::vector<double> levels;
    levels.reserve(drawn.size());
    for (const int level : drawn)
        levels.push_back(level * step);
    return levels;
}
