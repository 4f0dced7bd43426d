// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/smoothlines.h"

#include "field/model/arrangementfield.h"
#include "field/threads/joinedthreads.h"
#include "field/threads/threadcount.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

// A line of force solves dp/ds = ±E/|E|: unit speed, so s is its length.
// Dormand–Prince 5(4) steps it; a step is kept when its two solutions agree
// within stepTolerance and its chord bulges less than stepSagitta from the
// arc. The stepped points are then thinned: a point is left out while the
// chord that skips it passes within chordTolerance of every point skipped.
// Two passes, each spread over threads line by line: the positive charges'
// lines, then the lines the negative charges still lack, in the gaps the
// first pass's arrivals leave.

namespace {

constexpr double stepTolerance = 1e-5;
constexpr double stepSagitta = 0.05;
constexpr double chordTolerance = 0.1;
// Short steps in the picture keep the thinning's checks close together.
constexpr double maxStepInPicture = 16;
// Lines are kept, and stepped short and smooth, this close to the picture;
// further out only where they go matters.
constexpr double pictureBand = 16;
// Steps refused down to this length mean the line has run into a zero of
// the field, where its direction is undefined.
constexpr double minStep = 1e-6;
constexpr int maxStepsPerLine = 20000;
// A line that leaves the picture is followed this many picture sizes out
// beyond the picture and its charges, to show it where it comes back.
constexpr int boxMargin = 2;
constexpr int maxLengthInPictureSizes = 50;

struct Vector {
    double x = 0;
    double y = 0;
};

Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y}; }
Vector operator*(double s, Vector a) { return {s * a.x, s * a.y}; }
double dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
double cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }
double length(Vector a) { return std::sqrt(dot(a, a)); }

double distanceToSegment(Vector p, Vector from, Vector to)
{
    const Vector chord = to - from;
    const double chordSquared = dot(chord, chord);
    const double t = chordSquared > 0 ? std::clamp(dot(p - from, chord) / chordSquared, 0.0, 1.0) : 0.0;
    return length(p - (from + t * chord));
}

// The direction at step k of n around a circle, from +x clockwise on screen.
// Folded into the first quadrant so that starts mirrored across either axis
// get exactly mirrored directions, and mirrored arrangements mirrored lines.
Vector evenDirection(int k, int n)
{
    k %= n;
    const bool negativeY = 2 * k > n;
    if (negativeY)
        k = n - k;
    const bool negativeX = 4 * k > n;
    const double angle = std::numbers::pi * (negativeX ? n - 2 * k : 2 * k) / n;
    return {negativeX ? -std::cos(angle) : std::cos(angle), negativeY ? -std::sin(angle) : std::sin(angle)};
}

struct LineStart {
    Vector point;
    // +1 along the field (from a positive charge), -1 against it.
    double sense = 1;
    // The positive charge it leaves and its place among that charge's lines.
    int charge = 0;
    int index = 0;
};

// A line that reached a negative charge: the angle at which it arrived,
// the charge it left and its place among that charge's lines.
struct Arrival {
    double angle = 0;
    int charge = 0;
    int index = 0;
    int lineCount = 0;

    // Whether no line from elsewhere belongs in the gap between the two:
    // lines that leave one charge side by side enclose all the field lines
    // between them.
    bool closeGap(const Arrival &other) const
    {
        return charge == other.charge
            && ((index - other.index + lineCount) % lineCount == 1
                || (other.index - index + lineCount) % lineCount == 1);
    }
};

struct TracedLine {
    // The line where it runs near the picture, in one piece for each visit.
    std::vector<Polyline> pieces;
    // The charge the line ran into, or -1, and where it ended.
    int endCharge = -1;
    Vector end;
};

// Keeps a line's stepped points as few vertices as its chord tolerance allows.
class Thinning
{
public:
    explicit Thinning(Vector start) { m_line.points.push_back({start.x, start.y}); }

    void add(Vector point)
    {
        const PathPoint last = m_line.points.back();
        const Vector from{last.x, last.y};
        const bool chordFits = std::all_of(m_skipped.begin(), m_skipped.end(), [&](Vector skipped) {
            return distanceToSegment(skipped, from, point) <= chordTolerance;
        });
        if (!chordFits) {
            m_line.points.push_back({m_skipped.back().x, m_skipped.back().y});
            m_skipped.clear();
        }
        m_skipped.push_back(point);
    }

    Polyline finish() &&
    {
        if (!m_skipped.empty())
            m_line.points.push_back({m_skipped.back().x, m_skipped.back().y});
        return std::move(m_line);
    }

private:
    Polyline m_line;
    std::vector<Vector> m_skipped;
};

class LineTracer
{
public:
    LineTracer(const ArrangementField &field, int width, int height);

    TracedLine trace(const LineStart &start) const;

private:
    struct Step {
        Vector end;
        Vector endSlope;
        double error = 0;
    };

    Vector slope(Vector p, double sense) const;
    Step dormandPrince(Vector p, Vector k1, double h, double sense) const;
    double nearestChargeDistance(Vector p) const;
    const PlacedCharge *reachedCharge(Vector p, double sense) const;
    double distanceFromPicture(Vector p) const;
    bool nearPicture(Vector p) const { return distanceFromPicture(p) <= pictureBand; }
    bool inBox(Vector p) const { return p.x >= m_boxLeft && p.y >= m_boxTop && p.x <= m_boxRight && p.y <= m_boxBottom; }

    const ArrangementField &m_field;
    int m_width = 0;
    int m_height = 0;
    double m_maxLength = 0;
    double m_boxLeft = 0;
    double m_boxTop = 0;
    double m_boxRight = 0;
    double m_boxBottom = 0;
};

LineTracer::LineTracer(const ArrangementField &field, int width, int height)
    : m_field(field), m_width(width), m_height(height),
      m_maxLength(double(maxLengthInPictureSizes) * (width + height))
{
    m_boxLeft = 0;
    m_boxTop = 0;
    m_boxRight = width;
    m_boxBottom = height;
    for (const PlacedCharge &charge : field.charges()) {
        m_boxLeft = std::min(m_boxLeft, charge.x);
        m_boxTop = std::min(m_boxTop, charge.y);
        m_boxRight = std::max(m_boxRight, charge.x);
        m_boxBottom = std::max(m_boxBottom, charge.y);
    }
    m_boxLeft -= boxMargin * width;
    m_boxTop -= boxMargin * height;
    m_boxRight += boxMargin * width;
    m_boxBottom += boxMargin * height;
}

Vector LineTracer::slope(Vector p, double sense) const
{
    const FieldVector sample = m_field.at(p.x, p.y);
    // The square root of the sum rather than std::hypot: the lines need no
    // protection from overflow, and this is their innermost loop.
    const double magnitude = std::sqrt(sample.ex * sample.ex + sample.ey * sample.ey);
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        return {};
    return (sense / magnitude) * Vector{sample.ex, sample.ey};
}

LineTracer::Step LineTracer::dormandPrince(Vector p, Vector k1, double h, double sense) const
{
    const Vector k2 = slope(p + h * (1.0 / 5 * k1), sense);
    const Vector k3 = slope(p + h * (3.0 / 40 * k1 + 9.0 / 40 * k2), sense);
    const Vector k4 = slope(p + h * (44.0 / 45 * k1 - 56.0 / 15 * k2 + 32.0 / 9 * k3), sense);
    const Vector k5 = slope(
        p + h * (19372.0 / 6561 * k1 - 25360.0 / 2187 * k2 + 64448.0 / 6561 * k3 - 212.0 / 729 * k4), sense);
    const Vector k6 = slope(p + h * (9017.0 / 3168 * k1 - 355.0 / 33 * k2 + 46732.0 / 5247 * k3 + 49.0 / 176 * k4
                                     - 5103.0 / 18656 * k5),
                            sense);
    const Vector end
        = p + h * (35.0 / 384 * k1 + 500.0 / 1113 * k3 + 125.0 / 192 * k4 - 2187.0 / 6784 * k5 + 11.0 / 84 * k6);
    const Vector k7 = slope(end, sense);
    // The fifth-order solution less the embedded fourth-order one.
    const Vector difference = h
        * (71.0 / 57600 * k1 - 71.0 / 16695 * k3 + 71.0 / 1920 * k4 - 17253.0 / 339200 * k5 + 22.0 / 525 * k6
           - 1.0 / 40 * k7);
    return {end, k7, length(difference)};
}

double LineTracer::nearestChargeDistance(Vector p) const
{
    double nearest = INFINITY;
    for (const PlacedCharge &charge : m_field.charges())
        nearest = std::min(nearest, length(p - Vector{charge.x, charge.y}));
    return nearest;
}

// The charge whose circle a line traced in `sense` has entered at p: one of
// the sign it runs into, negative along the field, positive against it.
const PlacedCharge *LineTracer::reachedCharge(Vector p, double sense) const
{
    for (const PlacedCharge &charge : m_field.charges())
        if (charge.q * sense < 0 && length(p - Vector{charge.x, charge.y}) < smoothLineChargeRadius)
            return &charge;
    return nullptr;
}

double LineTracer::distanceFromPicture(Vector p) const
{
    const double dx = std::max({0.0, -p.x, p.x - m_width});
    const double dy = std::max({0.0, -p.y, p.y - m_height});
    return std::sqrt(dx * dx + dy * dy);
}

// Where step `from` → `to` enters the circle of `charge`: the nearer root
// of |from + t·(to − from) − centre| = radius.
Vector circleEntry(Vector from, Vector to, const PlacedCharge &charge)
{
    const Vector chord = to - from;
    const Vector offset = from - Vector{charge.x, charge.y};
    const double a = dot(chord, chord);
    const double b = dot(offset, chord);
    const double c = dot(offset, offset) - smoothLineChargeRadius * smoothLineChargeRadius;
    const double t = (-b - std::sqrt(std::max(0.0, b * b - a * c))) / a;
    return from + std::clamp(t, 0.0, 1.0) * chord;
}

TracedLine LineTracer::trace(const LineStart &start) const
{
    TracedLine traced;
    // Open while the line runs near the picture: only there are its steps
    // kept short and smooth, and its points kept.
    std::optional<Thinning> piece;
    if (nearPicture(start.point))
        piece.emplace(start.point);
    Vector p = start.point;
    Vector k1 = slope(p, start.sense);
    double h = 1;
    double travelled = 0;
    for (int attempt = 0; attempt < maxStepsPerLine; ++attempt) {
        const double outside = distanceFromPicture(p);
        const bool near = outside <= pictureBand;
        // Half the distance to the nearest charge keeps every stage clear of
        // it; away from the picture, a step stops short of it.
        double maxStep = 0.5 * nearestChargeDistance(p);
        maxStep = std::min(maxStep, near ? maxStepInPicture : outside - pictureBand / 2);
        h = std::min(h, maxStep);
        const Step step = dormandPrince(p, k1, h, start.sense);
        const double sagitta = near ? h * std::abs(cross(k1, step.endSlope)) / 8 : 0.0;
        // A step that turns the line by more than 60 degrees crossed a zero
        // of the field, or came too close to one to be trusted.
        const bool turnedBack = dot(k1, step.endSlope) < 0.5;
        const double errorFactor = step.error > 0 ? 0.9 * std::pow(stepTolerance / step.error, 0.2) : 5.0;
        const double sagittaFactor = sagitta > 0 ? 0.9 * std::sqrt(stepSagitta / sagitta) : 5.0;
        const double factor = std::clamp(std::min(errorFactor, sagittaFactor), 0.2, 5.0);
        if (step.error > stepTolerance || sagitta > stepSagitta || turnedBack) {
            h *= turnedBack ? 0.2 : factor;
            if (h < minStep)
                break;
            continue;
        }
        const Vector from = p;
        p = step.end;
        k1 = step.endSlope;
        travelled += h;
        h *= factor;

        const PlacedCharge *reached = reachedCharge(p, start.sense);
        if (reached) {
            p = circleEntry(from, p, *reached);
            traced.endCharge = int(reached - m_field.charges().data());
        }
        if (piece)
            piece->add(p);
        else if (nearPicture(p))
            piece.emplace(p);
        if (piece && !nearPicture(p)) {
            traced.pieces.push_back(std::move(*piece).finish());
            piece.reset();
        }
        if (reached || !inBox(p) || travelled > m_maxLength)
            break;
    }
    if (piece)
        traced.pieces.push_back(std::move(*piece).finish());
    traced.end = p;
    return traced;
}

// Runs work(i) for every i below count on `threads` threads.
template <typename Work>
void spreadOverThreads(std::size_t count, int threads, const Work &work)
{
    if (count == 0)
        return;
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    const std::size_t helpers = std::min<std::size_t>(std::size_t(threadCount(threads)), count) - 1;
    JoinedThreads pool;
    for (std::size_t t = 0; t < helpers; ++t)
        pool.start(worker);
    worker();
}

std::vector<TracedLine> traceAll(const LineTracer &tracer, const std::vector<LineStart> &starts, int threads)
{
    std::vector<TracedLine> lines(starts.size());
    spreadOverThreads(starts.size(), threads, [&](std::size_t i) { lines[i] = tracer.trace(starts[i]); });
    return lines;
}

// The directions in which `missing` more lines leave a negative charge that
// lines reach from `arrivals`: each goes into the gap whose pieces are then
// widest, leaving out the closed gaps, and a gap's starts split it evenly. Gaps of equal width, such
// as a mirror's images, take starts together, even if that leaves the
// charge one line over or under.
std::vector<Vector> gapStarts(std::vector<Arrival> arrivals, int missing)
{
    std::sort(arrivals.begin(), arrivals.end(),
              [](const Arrival &a, const Arrival &b) { return a.angle < b.angle; });
    struct Gap {
        double from = 0;
        double width = 0;
        int starts = 0;
        double piece() const { return width / (starts + 1); }
    };
    std::vector<Gap> gaps;
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        const bool last = i + 1 == arrivals.size();
        const Arrival &next = last ? arrivals.front() : arrivals[i + 1];
        const double to = last ? next.angle + 2 * std::numbers::pi : next.angle;
        if (!arrivals[i].closeGap(next))
            gaps.push_back({arrivals[i].angle, to - arrivals[i].angle});
    }
    for (int left = missing; left > 0 && !gaps.empty();) {
        const double widest =
            std::max_element(gaps.begin(), gaps.end(), [](const Gap &a, const Gap &b) {
                return a.piece() < b.piece();
            })->piece();
        std::vector<Gap *> tied;
        for (Gap &gap : gaps)
            if (gap.piece() >= widest * (1 - 1e-9))
                tied.push_back(&gap);
        const int count = int(tied.size());
        if (count > left + 1) {
            // Only a symmetry of more than a mirror ties this many; fill in order.
            if (left >= 2)
                std::for_each(tied.begin(), tied.begin() + left, [](Gap *gap) { ++gap->starts; });
            break;
        }
        for (Gap *gap : tied)
            ++gap->starts;
        left -= count;
    }
    std::vector<Vector> directions;
    for (const Gap &gap : gaps)
        for (int j = 1; j <= gap.starts; ++j) {
            const double angle = gap.from + gap.width * j / (gap.starts + 1);
            directions.push_back({std::cos(angle), std::sin(angle)});
        }
    return directions;
}

} // namespace

std::vector<Polyline> traceSmoothLines(const ArrangementField &field, int width, int height, int threads)
{
    const LineTracer tracer(field, width, height);
    const std::vector<PlacedCharge> &charges = field.charges();
    const auto startAt = [](const PlacedCharge &charge, Vector direction) {
        return Vector{charge.x, charge.y} + smoothLineChargeRadius * direction;
    };

    std::vector<LineStart> outgoing;
    for (int i = 0; i < int(charges.size()); ++i)
        for (int k = 0, n = smoothLinesPerUnitCharge * charges[std::size_t(i)].q; k < n; ++k)
            outgoing.push_back({startAt(charges[std::size_t(i)], evenDirection(k, n)), 1, i, k});
    std::vector<TracedLine> lines = traceAll(tracer, outgoing, threads);

    std::vector<std::vector<Arrival>> arrivals(charges.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const int end = lines[i].endCharge; end >= 0) {
            const PlacedCharge &charge = charges[std::size_t(end)];
            const LineStart &start = outgoing[i];
            arrivals[std::size_t(end)].push_back(
                {std::atan2(lines[i].end.y - charge.y, lines[i].end.x - charge.x), start.charge, start.index,
                 smoothLinesPerUnitCharge * charges[std::size_t(start.charge)].q});
        }
    std::vector<LineStart> incoming;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const int wanted = -smoothLinesPerUnitCharge * charges[i].q;
        const int missing = wanted - int(arrivals[i].size());
        if (missing <= 0)
            continue;
        if (arrivals[i].empty()) {
            for (int k = 0; k < wanted; ++k)
                incoming.push_back({startAt(charges[i], evenDirection(k, wanted)), -1});
        } else {
            for (const Vector direction : gapStarts(arrivals[i], missing))
                incoming.push_back({startAt(charges[i], direction), -1});
        }
    }
    // A line traced back onto a positive charge would crowd its evenly
    // spaced lines; the flux it stands for is theirs already.
    const std::vector<TracedLine> traced = traceAll(tracer, incoming, threads);
    std::copy_if(traced.begin(), traced.end(), std::back_inserter(lines),
                 [](const TracedLine &line) { return line.endCharge < 0; });

    std::vector<Polyline> polylines;
    for (TracedLine &line : lines)
        for (Polyline &piece : line.pieces)
            if (piece.points.size() >= 2)
                polylines.push_back(std::move(piece));
    return polylines;
}
