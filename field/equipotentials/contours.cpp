// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/contours.h"

#include "field/equipotentials/equipotentials.h"
#include "field/model/arrangementfield.h"
#include "field/threads/joinedthreads.h"
#include "field/threads/threadcount.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

// Mark → link → place → cut:
// - Marching squares on a grid laid from the picture's centre, a band of
//   cell rows a thread: the potential at the nodes a row at a time, and
//   each cell's segments of each level, oriented with the higher potential
//   on one fixed side, so that neighbouring cells' segments join head to tail.
// - One thread links them into chains, in the cells' order.
// - The threads take the chains one by one: each crossing of a grid edge is
//   put on the line by Newton's steps kept in their bracket on that edge,
//   chords are split at their midpoints, projected onto the line, until they
//   lie within maxChordOffset of it, and the chain is cut where the levels
//   crowd closer than minimumLevelSpacing. Each chain keeps its slot, so the
//   order of the lines does not depend on the threads.

namespace {

// The widest cell: wider cells cost fewer potentials at the nodes and more
// splits of the chords.
constexpr int widestCell = 12;
// A chord is split where its midpoint lies farther than this from the line,
// estimated as |V - level| / |∇V|; the promise is 0.25 px.
constexpr double maxChordOffset = 0.1;
// How often a chord may be halved: 2^-16 of a cell is far below a pixel.
constexpr int maxSplitDepth = 16;
// Where the root searches stop, in pixels.
constexpr double placementTolerance = 1e-7;
// A bound on the steps of a root search, which ends in a handful.
constexpr int maxRootSteps = 100;
// A cell crossed by more levels than this is next to a charge, where they
// would crowd far closer than minimumLevelSpacing.
constexpr int maxLevelsPerCell = 64;
// Vertices closer than this are one.
constexpr double samePoint = 1e-9;

bool spaced(double gradient, double step)
{
    return gradient * minimumLevelSpacing <= step;
}

struct Sample {
    double potential = 0;
    double gradientX = 0;
    double gradientY = 0;
    double gradient() const { return std::sqrt(gradientX * gradientX + gradientY * gradientY); }
};

// V = Σ q · potentialNumerator / d and its gradient, every term written alike
// in the point and the row evaluations, so that a node's potential is the
// same whichever of them computes it.
class Potential
{
public:
    explicit Potential(const ArrangementField &field)
    {
        for (const PlacedCharge &charge : field.charges())
            add(charge.x, charge.y, charge.q * potentialNumerator);
        m_lone = count();
    }

    // A preset's charges: its point charges, then the elements of its rows.
    explicit Potential(const ChargeArrangement &charges)
    {
        for (const PointCharge &charge : charges.points)
            add(charge.x, charge.y, charge.strength);
        m_lone = count();
        for (const ChargeRow &row : charges.rows) {
            for (int k = 0; k < row.count; ++k)
                add(row.firstX + k * row.spacing, row.y, row.strength);
            m_rowYs.push_back(row.y);
        }
    }

    std::size_t count() const { return m_x.size(); }
    // The charges 0 .. loneCount() - 1 stand alone; the others are
    // elements of a row, whose field crowds the levels all along it.
    std::size_t loneCount() const { return m_lone; }
    // The pixel rows the rows of charges lie on.
    const std::vector<int> &rowYs() const { return m_rowYs; }
    PathPoint position(std::size_t i) const { return {m_x[i], m_y[i]}; }
    double strength(std::size_t i) const { return m_strength[i]; }

    double at(PathPoint p) const
    {
        double potential = 0;
        for (std::size_t i = 0; i < m_x.size(); ++i) {
            const double dx = p.x - m_x[i];
            const double dy = p.y - m_y[i];
            const double inverse = 1 / std::sqrt(dx * dx + dy * dy);
            potential += m_strength[i] * inverse;
        }
        return potential;
    }

    Sample sample(PathPoint p) const
    {
        Sample s;
        for (std::size_t i = 0; i < m_x.size(); ++i) {
            const double dx = p.x - m_x[i];
            const double dy = p.y - m_y[i];
            const double inverse = 1 / std::sqrt(dx * dx + dy * dy);
            const double term = m_strength[i] * inverse;
            const double slope = term * inverse * inverse;
            s.potential += term;
            s.gradientX -= slope * dx;
            s.gradientY -= slope * dy;
        }
        return s;
    }

    // V and |∇V|² at (xs[i], y) for every i; the charges in the outer loop,
    // so that the inner one vectorises.
    void row(const std::vector<double> &xs, double y, double *potential, double *gradientSquared,
             std::vector<double> &gradientX, std::vector<double> &gradientY) const
    {
        const std::size_t n = xs.size();
        std::fill(potential, potential + n, 0.0);
        gradientX.assign(n, 0.0);
        gradientY.assign(n, 0.0);
        for (std::size_t c = 0; c < m_x.size(); ++c) {
            const double cx = m_x[c];
            const double dy = y - m_y[c];
            const double strength = m_strength[c];
            double *gx = gradientX.data();
            double *gy = gradientY.data();
            for (std::size_t i = 0; i < n; ++i) {
                const double dx = xs[i] - cx;
                const double inverse = 1 / std::sqrt(dx * dx + dy * dy);
                const double term = strength * inverse;
                const double slope = term * inverse * inverse;
                potential[i] += term;
                gx[i] -= slope * dx;
                gy[i] -= slope * dy;
            }
        }
        for (std::size_t i = 0; i < n; ++i)
            gradientSquared[i] = gradientX[i] * gradientX[i] + gradientY[i] * gradientY[i];
    }

private:
    void add(double x, double y, double strength)
    {
        m_x.push_back(x);
        m_y.push_back(y);
        m_strength.push_back(strength);
    }

    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_strength;
    std::size_t m_lone = 0;
    std::vector<int> m_rowYs;
};

// Where f changes sign between t0 and t1, f0 = f(t0) and f1 = f(t1) of
// opposite signs: the Illinois variant of regula falsi, which keeps the root
// bracketed and still converges fast. Returns the end of the final bracket,
// narrower than `width`, on t0's side.
template <class F>
double bracketedRoot(F &&f, double t0, double f0, double t1, double f1, double width)
{
    int lastMoved = -1;
    for (int iteration = 0; iteration < maxRootSteps && f0 != 0 && std::abs(t1 - t0) > width; ++iteration) {
        double t = t1 - f1 * (t1 - t0) / (f1 - f0);
        if (!(t > std::min(t0, t1) && t < std::max(t0, t1)))
            t = (t0 + t1) / 2;
        const double ft = f(t);
        // The end that stays twice running has its value halved, so that the
        // next secant moves it too.
        if ((ft > 0) == (f0 > 0) || ft == 0) {
            t0 = t;
            f0 = ft;
            if (lastMoved == 0)
                f1 /= 2;
            lastMoved = 0;
        } else {
            t1 = t;
            f1 = ft;
            if (lastMoved == 1)
                f0 /= 2;
            lastMoved = 1;
        }
    }
    return t0;
}

PathPoint along(PathPoint a, PathPoint b, double t)
{
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

double distance(PathPoint a, PathPoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Node coordinates along one axis of the picture: its centre and every
// `cell` pixels out from it, and its two borders. Laid from the centre, an
// arrangement mirror symmetric about the centre's row or column gets a
// mirror symmetric grid wherever the picture is.
std::vector<double> gridLine(int size, int cell)
{
    const int centre = size / 2;
    std::vector<double> nodes;
    const int first = centre % cell;
    if (first > 0)
        nodes.push_back(0);
    for (int x = first; x < size; x += cell)
        nodes.push_back(x);
    if (nodes.back() < size - 1)
        nodes.push_back(size - 1);
    return nodes;
}

// The node rows: the grid's, and every pixel row within a cell of a row of
// charges. The cells on such a row hold no line, their nodes lying on the
// charges; the lines nearest to it, a few pixels away, are found in the
// thin cells beside it.
std::vector<double> nodeRows(const Potential &potential, int height, int cell)
{
    std::vector<double> rows = gridLine(height, cell);
    for (const int y : potential.rowYs()) {
        for (int d = -cell + 1; d < cell; ++d) {
            if (y + d >= 0 && y + d <= height - 1)
                rows.push_back(y + d);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The sides of a cell, clockwise on the screen; side s runs from corner s to
// corner s + 1.
enum Side : std::uint8_t { Top = 0, Right = 1, Bottom = 2, Left = 3 };
constexpr std::array<std::array<int, 2>, 4> cornerOffsets = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Side opposite(int side)
{
    return Side((side + 2) % 4);
}

// A level's line through one cell, entering across `from`, where a walk
// clockwise round the cell goes from below the level to above it, and
// leaving across `to`, where it goes back. The neighbour across a side walks
// it the other way round, so its segment of the level leaves where this one
// enters.
struct CellSegment {
    int cell = 0;
    int level = 0;
    Side from = Top;
    Side to = Top;
};

struct Chain {
    int level = 0;
    bool closed = false;
    std::vector<int> segments;
};

struct Vertex {
    PathPoint at;
    double gradient = 0;
    bool spaced = false;
};

// The bands of the potential are counted from -bandOffset, so that
// truncation rounds down; the two ends of the scale stand for the
// potentials beyond it, on a charge. Twice the offset still fits an int.
constexpr int bandOffset = 1 << 29;

// One row of nodes: node x lies in band k where k · step <= V < (k + 1) ·
// step, and is crowded where neighbouring levels lie closer than
// minimumLevelSpacing.
struct NodeRow {
    std::vector<double> potential;
    std::vector<double> gradientSquared;
    std::vector<int> band;
    std::vector<std::uint8_t> crowded;
    // Scratch of the evaluation.
    std::vector<double> gradientX;
    std::vector<double> gradientY;
};

class Tracer
{
public:
    Tracer(Potential potential, int width, int height, double step, int cell)
        : m_potential(std::move(potential)),
          m_width(width),
          m_height(height),
          m_step(step),
          m_xs(gridLine(width, cell)),
          m_ys(nodeRows(m_potential, height, cell)),
          m_nx(int(m_xs.size())),
          m_ny(int(m_ys.size()))
    {
    }

    int cellRows() const { return m_ny - 1; }

    void markCells(int firstRow, int endRow, std::vector<CellSegment> &segments) const;
    void link(const std::vector<std::vector<CellSegment>> &bands);
    const std::vector<Chain> &chains() const { return m_chains; }
    std::vector<Polyline> place(const Chain &chain) const;

private:
    int cellIndex(int i, int j) const { return j * (m_nx - 1) + i; }
    PathPoint node(int i, int j) const { return {m_xs[std::size_t(i)], m_ys[std::size_t(j)]}; }
    void evaluateRow(int j, NodeRow &row) const;
    void markCell(int i, int j, const std::array<int, 4> &bands, std::vector<CellSegment> &segments) const;
    int neighbour(int cell, int side) const;
    int findSegment(int cell, int level, Side from, Side to, bool byFrom) const;
    int successor(int segment) const;
    bool hasPredecessor(int segment) const;

    Vertex vertexAt(PathPoint at, const Sample &sample) const;
    Vertex rootOnLine(PathPoint origin, PathPoint direction, double level, double lo, double fLo, double hi,
                      double start) const;
    Vertex crossing(int cell, Side side, int level) const;
    bool inPicture(PathPoint p) const;
    std::optional<Vertex> projectAcross(PathPoint from, const Sample &at, PathPoint p, PathPoint q,
                                        double level) const;
    void refine(const Vertex &p, const Vertex &q, double level, bool splitForSpacing, int depth,
                std::vector<Vertex> &out) const;
    Vertex boundary(const Vertex &inside, const Vertex &outside, double level) const;
    void cut(const std::vector<Vertex> &vertices, double level, std::vector<Polyline> &pieces) const;

    Potential m_potential;
    int m_width = 0;
    int m_height = 0;
    double m_step = 1;
    std::vector<double> m_xs;
    std::vector<double> m_ys;
    int m_nx = 0;
    int m_ny = 0;
    // In the order of their cells.
    std::vector<CellSegment> m_segments;
    std::vector<Chain> m_chains;
};

void Tracer::evaluateRow(int j, NodeRow &row) const
{
    const std::size_t n = m_xs.size();
    row.potential.resize(n);
    row.gradientSquared.resize(n);
    row.band.resize(n);
    row.crowded.resize(n);
    m_potential.row(m_xs, m_ys[std::size_t(j)], row.potential.data(), row.gradientSquared.data(), row.gradientX,
                    row.gradientY);
    const double steepest = m_step / minimumLevelSpacing;
    for (std::size_t i = 0; i < n; ++i) {
        // Written so that it vectorises: NaN and infinities end up at the
        // ends of the scale, and the conversion never overflows.
        double scaled = std::floor(row.potential[i] / m_step) + bandOffset;
        scaled = scaled > 0 ? scaled : 0;
        scaled = scaled < 2.0 * bandOffset ? scaled : 2.0 * bandOffset;
        row.band[i] = int(scaled) - bandOffset;
        row.crowded[i] = !(row.gradientSquared[i] <= steepest * steepest);
    }
}

void Tracer::markCells(int firstRow, int endRow, std::vector<CellSegment> &segments) const
{
    if (firstRow >= endRow)
        return;
    // The node rows above and below the cells, turn about.
    std::array<NodeRow, 2> rows;
    evaluateRow(firstRow, rows[std::size_t(firstRow % 2)]);
    for (int j = firstRow; j < endRow; ++j) {
        const NodeRow &top = rows[std::size_t(j % 2)];
        NodeRow &bottom = rows[std::size_t((j + 1) % 2)];
        evaluateRow(j + 1, bottom);
        for (std::size_t i = 0; i + 1 < m_xs.size(); ++i) {
            const std::array<int, 4> bands{top.band[i], top.band[i + 1], bottom.band[i + 1], bottom.band[i]};
            if (bands[0] == bands[1] && bands[1] == bands[2] && bands[2] == bands[3])
                continue;
            // A cell whose corners all lie where the levels crowd is next to
            // a charge: no line of it would be kept.
            if (top.crowded[i] && top.crowded[i + 1] && bottom.crowded[i] && bottom.crowded[i + 1])
                continue;
            markCell(int(i), j, bands, segments);
        }
    }
}

// Level k lies between bands k - 1 and k: a node is above it where its band
// is k or more. Counting in bands, not comparing potentials with k · step,
// keeps every cell's view of a node the same.
void Tracer::markCell(int i, int j, const std::array<int, 4> &bands, std::vector<CellSegment> &segments) const
{
    const auto [low, high] = std::minmax_element(bands.begin(), bands.end());
    const auto onScale = [](int band) { return band > -bandOffset && band < bandOffset; };
    if (!onScale(*low) || !onScale(*high) || *high - *low > maxLevelsPerCell)
        return;
    std::optional<double> centre;
    for (int level = *low + 1; level <= *high; ++level) {
        std::array<bool, 4> above{};
        int count = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            above[c] = bands[c] >= level;
            count += above[c];
        }
        const auto isFrom = [&](int s) { return !above[std::size_t(s)] && above[std::size_t((s + 1) % 4)]; };
        const auto isTo = [&](int s) { return above[std::size_t(s)] && !above[std::size_t((s + 1) % 4)]; };
        const bool saddle = count == 2 && above[0] == above[2];
        bool joined = false;
        if (saddle) {
            // Which of the two ways round the line goes follows the
            // potential at the cell's centre, exact, not interpolated.
            if (!centre) {
                const PathPoint a = node(i, j);
                const PathPoint b = node(i + 1, j + 1);
                centre = m_potential.at({(a.x + b.x) / 2, (a.y + b.y) / 2});
            }
            joined = *centre >= level * m_step;
        }
        for (int s = 0; s < 4; ++s) {
            if (!isFrom(s))
                continue;
            int to = (s + 1) % 4;
            if (saddle)
                to = joined ? (s + 3) % 4 : (s + 1) % 4;
            else
                while (!isTo(to))
                    to = (to + 1) % 4;
            segments.push_back({cellIndex(i, j), level, Side(s), Side(to)});
        }
    }
}

int Tracer::neighbour(int cell, int side) const
{
    const int cellsAcross = m_nx - 1;
    const int i = cell % cellsAcross;
    const int j = cell / cellsAcross;
    switch (side) {
    case Top:
        return j > 0 ? cell - cellsAcross : -1;
    case Right:
        return i + 1 < cellsAcross ? cell + 1 : -1;
    case Bottom:
        return j + 1 < m_ny - 1 ? cell + cellsAcross : -1;
    default:
        return i > 0 ? cell - 1 : -1;
    }
}

int Tracer::findSegment(int cell, int level, Side from, Side to, bool byFrom) const
{
    auto segment = std::lower_bound(m_segments.begin(), m_segments.end(), cell,
                                    [](const CellSegment &s, int c) { return s.cell < c; });
    for (; segment != m_segments.end() && segment->cell == cell; ++segment) {
        if (segment->level == level && (byFrom ? segment->from == from : segment->to == to))
            return int(segment - m_segments.begin());
    }
    return -1;
}

int Tracer::successor(int segment) const
{
    const CellSegment &s = m_segments[std::size_t(segment)];
    const int next = neighbour(s.cell, s.to);
    return next < 0 ? -1 : findSegment(next, s.level, opposite(s.to), Top, true);
}

bool Tracer::hasPredecessor(int segment) const
{
    const CellSegment &s = m_segments[std::size_t(segment)];
    const int previous = neighbour(s.cell, s.from);
    return previous >= 0 && findSegment(previous, s.level, Top, opposite(s.from), false) >= 0;
}

void Tracer::link(const std::vector<std::vector<CellSegment>> &bands)
{
    for (const std::vector<CellSegment> &band : bands)
        m_segments.insert(m_segments.end(), band.begin(), band.end());

    // Lines that end (on the border, or beside a cell left out) first, from
    // their start, then the closed ones, each from its first segment in the
    // cells' order.
    std::vector<std::uint8_t> used(m_segments.size());
    const auto walk = [&](int start, bool closing) {
        Chain chain{m_segments[std::size_t(start)].level, false, {}};
        int segment = start;
        while (segment >= 0 && !used[std::size_t(segment)]) {
            used[std::size_t(segment)] = 1;
            chain.segments.push_back(segment);
            segment = successor(segment);
        }
        chain.closed = closing && segment == start;
        m_chains.push_back(std::move(chain));
    };
    for (int s = 0; s < int(m_segments.size()); ++s) {
        if (!used[std::size_t(s)] && !hasPredecessor(s))
            walk(s, false);
    }
    for (int s = 0; s < int(m_segments.size()); ++s) {
        if (!used[std::size_t(s)])
            walk(s, true);
    }
    std::stable_sort(m_chains.begin(), m_chains.end(),
                     [](const Chain &a, const Chain &b) { return a.level < b.level; });
}

Vertex Tracer::vertexAt(PathPoint at, const Sample &sample) const
{
    const double gradient = sample.gradient();
    return {at, gradient, spaced(gradient, m_step)};
}

// Where V = level on the line origin + s · direction, between s = lo, where
// V - level = fLo, and s = hi, where it has the other sign: Newton's steps
// from `start`, halving the bracket wherever a step would leave it, until
// |V - level| / |∇V|, the distance to the line, is below placementTolerance
// or the bracket is narrower than it.
Vertex Tracer::rootOnLine(PathPoint origin, PathPoint direction, double level, double lo, double fLo, double hi,
                          double start) const
{
    const double scale = std::hypot(direction.x, direction.y);
    double s = start;
    for (int iteration = 0;; ++iteration) {
        const PathPoint at{origin.x + s * direction.x, origin.y + s * direction.y};
        const Sample sample = m_potential.sample(at);
        const double f = sample.potential - level;
        if (std::abs(f) <= placementTolerance * sample.gradient() || std::abs(hi - lo) * scale <= placementTolerance
            || iteration == maxRootSteps)
            return vertexAt(at, sample);
        if ((f > 0) == (fLo > 0)) {
            lo = s;
            fLo = f;
        } else {
            hi = s;
        }
        const double slope = sample.gradientX * direction.x + sample.gradientY * direction.y;
        s -= f / slope;
        if (!(s > std::min(lo, hi) && s < std::max(lo, hi)))
            s = (lo + hi) / 2;
    }
}

Vertex Tracer::crossing(int cell, Side side, int level) const
{
    const int cellsAcross = m_nx - 1;
    const int i = cell % cellsAcross;
    const int j = cell / cellsAcross;
    const auto &[ax, ay] = cornerOffsets[side];
    const auto &[bx, by] = cornerOffsets[(side + 1) % 4];
    const PathPoint a = node(i + ax, j + ay);
    const PathPoint b = node(i + bx, j + by);
    const double value = level * m_step;
    // The same potentials as the nodes' rows: every term is written alike.
    const double fa = m_potential.at(a) - value;
    const double fb = m_potential.at(b) - value;
    const double start = fa / (fa - fb);
    return rootOnLine(a, {b.x - a.x, b.y - a.y}, value, 0, fa, 1, std::isfinite(start) ? start : 0.5);
}

bool Tracer::inPicture(PathPoint p) const
{
    return p.x >= 0 && p.y >= 0 && p.x <= m_width - 1 && p.y <= m_height - 1;
}

// The line's crossing with the normal to the chord p → q through `from`,
// looked for no farther away than the chord is long.
std::optional<Vertex> Tracer::projectAcross(PathPoint from, const Sample &at, PathPoint p, PathPoint q,
                                            double level) const
{
    const double length = distance(p, q);
    const PathPoint normal{-(q.y - p.y) / length, (q.x - p.x) / length};
    const double f0 = at.potential - level;
    const double slope = at.gradientX * normal.x + at.gradientY * normal.y;
    if (!(std::abs(slope) > 0))
        return std::nullopt;
    const auto valueAt = [&](double s) { return m_potential.at({from.x + s * normal.x, from.y + s * normal.y}) - level; };
    // Newton's step, widened until the sign changes: the line is seldom
    // farther than that.
    double reach = std::clamp(-f0 / slope, -length, length);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const double f1 = valueAt(reach);
        if ((f1 > 0) != (f0 > 0) || f1 == 0) {
            const Vertex v = rootOnLine(from, normal, level, 0, f0, reach, reach * f0 / (f0 - f1));
            return inPicture(v.at) ? std::optional(v) : std::nullopt;
        }
        if (std::abs(reach) >= length)
            break;
        reach = std::clamp(2 * reach, -length, length);
    }
    return std::nullopt;
}

// Appends the vertices after p up to q: q, preceded by the midpoints put on
// the line wherever a chord strays farther than maxChordOffset from it. With
// splitForSpacing, a chord between two vertices where the levels lie far
// enough apart is split too where they crowd at its midpoint, so that the
// cut finds it.
void Tracer::refine(const Vertex &p, const Vertex &q, double level, bool splitForSpacing, int depth,
                    std::vector<Vertex> &out) const
{
    if (depth < maxSplitDepth && distance(p.at, q.at) > samePoint) {
        const PathPoint middle{(p.at.x + q.at.x) / 2, (p.at.y + q.at.y) / 2};
        const Sample at = m_potential.sample(middle);
        const double gradient = at.gradient();
        const bool strays = !(std::abs(at.potential - level) <= maxChordOffset * gradient);
        const bool crowds = splitForSpacing && p.spaced && q.spaced && !spaced(gradient, m_step);
        if (strays || crowds) {
            if (const std::optional<Vertex> m = projectAcross(middle, at, p.at, q.at, level)) {
                refine(p, *m, level, splitForSpacing, depth + 1, out);
                refine(*m, q, level, splitForSpacing, depth + 1, out);
                return;
            }
        }
    }
    out.push_back(q);
}

// Where, between a vertex whose levels lie far enough apart and one where
// they crowd, the spacing reaches minimumLevelSpacing: found along the chord,
// each try projected onto the line. Falls back to `inside` itself.
Vertex Tracer::boundary(const Vertex &inside, const Vertex &outside, double level) const
{
    const auto onLine = [&](double t) -> std::optional<Vertex> {
        const PathPoint u = along(inside.at, outside.at, t);
        return projectAcross(u, m_potential.sample(u), inside.at, outside.at, level);
    };
    const auto excess = [&](double t) {
        const std::optional<Vertex> v = onLine(t);
        return v ? v->gradient * minimumLevelSpacing - m_step : 1.0;
    };
    const auto excessOf = [&](const Vertex &v) { return v.gradient * minimumLevelSpacing - m_step; };
    const double tolerance = placementTolerance / std::max(distance(inside.at, outside.at), samePoint);
    const double t = bracketedRoot(excess, 0, excessOf(inside), 1, excessOf(outside), tolerance);
    const std::optional<Vertex> v = t > 0 ? onLine(t) : std::nullopt;
    return v && v->spaced ? *v : inside;
}

void appendPoint(std::vector<PathPoint> &points, PathPoint p)
{
    if (points.empty() || distance(points.back(), p) > samePoint)
        points.push_back(p);
}

// Splits the vertices of a chain into the pieces where the levels lie far
// enough apart; a closed chain that is spaced everywhere stays closed.
void Tracer::cut(const std::vector<Vertex> &vertices, double level, std::vector<Polyline> &pieces) const
{
    const std::size_t n = vertices.size();
    std::size_t i = 0;
    while (i < n) {
        if (!vertices[i].spaced) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && vertices[end].spaced)
            ++end;
        Polyline piece;
        std::vector<Vertex> refined;
        if (i > 0) {
            const Vertex start = boundary(vertices[i], vertices[i - 1], level);
            refine(start, vertices[i], level, false, 0, refined);
            appendPoint(piece.points, start.at);
        } else {
            refined.push_back(vertices[i]);
        }
        for (std::size_t k = i + 1; k < end; ++k)
            refined.push_back(vertices[k]);
        if (end < n) {
            refine(vertices[end - 1], boundary(vertices[end - 1], vertices[end], level), level, false, 0, refined);
        }
        for (const Vertex &v : refined)
            appendPoint(piece.points, v.at);
        if (piece.points.size() >= 2)
            pieces.push_back(std::move(piece));
        i = end;
    }
}

std::vector<Polyline> Tracer::place(const Chain &chain) const
{
    const double level = chain.level * m_step;
    std::vector<Vertex> corners;
    if (!chain.closed) {
        const CellSegment &first = m_segments[std::size_t(chain.segments.front())];
        corners.push_back(crossing(first.cell, first.from, chain.level));
    }
    for (const int s : chain.segments) {
        const CellSegment &segment = m_segments[std::size_t(s)];
        corners.push_back(crossing(segment.cell, segment.to, chain.level));
    }

    std::vector<Vertex> vertices{corners.front()};
    for (std::size_t k = 1; k < corners.size(); ++k)
        refine(corners[k - 1], corners[k], level, true, 0, vertices);
    if (chain.closed)
        refine(corners.back(), corners.front(), level, true, 0, vertices);

    // A closed chain's last vertex is its first again.
    std::vector<Polyline> pieces;
    const auto crowded = std::find_if(vertices.begin(), vertices.end(), [](const Vertex &v) { return !v.spaced; });
    if (chain.closed && crowded == vertices.end()) {
        Polyline loop;
        loop.closed = true;
        for (const Vertex &v : vertices)
            appendPoint(loop.points, v.at);
        if (loop.points.size() > 1 && distance(loop.points.front(), loop.points.back()) <= samePoint)
            loop.points.pop_back();
        if (loop.points.size() > 2)
            pieces.push_back(std::move(loop));
        return pieces;
    }
    if (chain.closed) {
        // Open the loop where the levels crowd, so that no piece runs across
        // its seam.
        const std::ptrdiff_t seam = crowded - vertices.begin();
        vertices.pop_back();
        std::rotate(vertices.begin(), vertices.begin() + seam, vertices.end());
        vertices.push_back(vertices.front());
    }
    cut(vertices, level, pieces);
    return pieces;
}

// The cell width at which no closed line that is drawn fits between nodes:
// near a charge q a line is kept where step / |∇V| ≥ minimumLevelSpacing,
// that is, outside a radius of about sqrt(minimumLevelSpacing · |q| ·
// potentialNumerator / step), and a cell half that wide leaves no circle of
// that radius without nodes inside. A row's elements get no closed lines
// of their own: the whole row's field crowds the levels round each of them.
int cellWidth(const Potential &potential, double step)
{
    double narrowest = widestCell;
    for (std::size_t i = 0; i < potential.loneCount(); ++i)
        narrowest = std::min(narrowest, std::sqrt(minimumLevelSpacing * std::abs(potential.strength(i)) / step) / 2);
    return std::clamp(int(narrowest), 1, widestCell);
}

// Fewer rows than this per thread cost more in starting it than they save.
constexpr int rowsPerThread = 16;

std::array<int, 2> share(int rows, int part, int parts)
{
    return {int(std::int64_t(rows) * part / parts), int(std::int64_t(rows) * (part + 1) / parts)};
}

} // namespace

double arrangementPotentialStep(const ArrangementField &field, int width, int height)
{
    const Potential potential(field);
    struct Seen {
        double potential = 0;
        double gradient = 0;
    };
    // A grid of samples over the picture, its corners and borders included.
    constexpr int samplesAcross = 64;
    constexpr int samplesDown = 48;
    const int across = std::clamp(width, 1, samplesAcross);
    const int down = std::clamp(height, 1, samplesDown);
    std::vector<Seen> grid;
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            const PathPoint p{across > 1 ? double(width - 1) * i / (across - 1) : 0,
                              down > 1 ? double(height - 1) * j / (down - 1) : 0};
            const Sample s = potential.sample(p);
            if (std::isfinite(s.potential))
                grid.push_back({s.potential, s.gradient()});
        }
    }

    const auto levelsShown = [](double low, double high, double step) {
        return high >= low ? std::floor(high / step) - std::ceil(low / step) + 1 : 0.0;
    };
    constexpr int ringSamples = 16;
    constexpr double minimumSpacedShare = 0.9;
    constexpr std::array<double, 3> mantissas{1, 2, 5};
    double step = 0.01;
    for (int exponent = -2; exponent <= 9; ++exponent) {
        for (const double mantissa : mantissas) {
            step = mantissa * std::pow(10.0, exponent);
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            std::size_t kept = 0;
            const auto see = [&](const Seen &s) {
                if (spaced(s.gradient, step)) {
                    low = std::min(low, s.potential);
                    high = std::max(high, s.potential);
                    ++kept;
                }
            };
            std::for_each(grid.begin(), grid.end(), see);
            // A step so small that the levels crowd over much of the picture
            // shows few of them, and those only far from the charges.
            if (double(kept) < minimumSpacedShare * double(grid.size())
                || levelsShown(low, high, step) > maxShownLevels)
                continue;
            // The innermost levels kept round each charge lie about where its
            // own field leaves them minimumLevelSpacing apart, between the
            // samples of the grid.
            for (std::size_t c = 0; c < potential.count(); ++c) {
                const double radius = 1.01 * std::sqrt(minimumLevelSpacing * std::abs(potential.strength(c)) / step);
                const PathPoint centre = potential.position(c);
                for (int k = 0; k < ringSamples; ++k) {
                    const double angle = 2 * std::numbers::pi * k / ringSamples;
                    const PathPoint p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
                    if (p.x < 0 || p.y < 0 || p.x > width - 1 || p.y > height - 1)
                        continue;
                    const Sample s = potential.sample(p);
                    see({s.potential, s.gradient()});
                }
            }
            if (levelsShown(low, high, step) <= maxShownLevels)
                return step;
        }
    }
    return step;
}

namespace {

std::vector<EquipotentialLine> contoursOf(Potential potential, int width, int height, double step, int threads)
{
    if (width <= 0 || height <= 0 || !(step > 0) || !std::isfinite(step))
        return {};
    const int cell = cellWidth(potential, step);
    Tracer tracer(std::move(potential), width, height, step, cell);

    const int workers = std::clamp(tracer.cellRows() / rowsPerThread, 1, threadCount(threads));
    auto bands = std::vector<std::vector<CellSegment>>(std::size_t(workers));
    std::vector<std::vector<Polyline>> placed;
    std::atomic<std::size_t> nextChain = 0;
    std::barrier phases(workers);
    const auto work = [&](int worker) {
        const auto [firstCell, endCell] = share(tracer.cellRows(), worker, workers);
        tracer.markCells(firstCell, endCell, bands[std::size_t(worker)]);
        phases.arrive_and_wait();
        if (worker == 0) {
            tracer.link(bands);
            placed.resize(tracer.chains().size());
        }
        phases.arrive_and_wait();
        for (std::size_t c = nextChain++; c < placed.size(); c = nextChain++)
            placed[c] = tracer.place(tracer.chains()[c]);
    };
    {
        JoinedThreads helpers;
        for (int worker = 1; worker < workers; ++worker)
            helpers.start(work, worker);
        work(0);
    }

    std::vector<EquipotentialLine> lines;
    for (std::size_t c = 0; c < placed.size(); ++c) {
        for (Polyline &piece : placed[c])
            lines.push_back({tracer.chains()[c].level * step, std::move(piece)});
    }
    return lines;
}

} // namespace

std::vector<EquipotentialLine> traceContours(const ArrangementField &field, int width, int height, double step,
                                             int threads)
{
    return contoursOf(Potential(field), width, height, step, threads);
}

std::vector<EquipotentialLine> traceContours(const ChargeArrangement &charges, int width, int height, double step,
                                             int threads)
{
    return contoursOf(Potential(charges), width, height, step, threads);
}
