// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/smoothlines.h"

#include "field/model/arrangementfield.h"
#include "field/tracing/arrivalgaps.h"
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
// Passes, each spread over threads line by line: the positive charges'
// lines, then the lines the negative charges still lack, in the gaps the
// first pass's arrivals leave, again while a start in a gap turns out to
// belong to a positive charge's lines.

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
    // The centre of the charge it leaves, its number and its place among
    // that charge's lines.
    Vector origin;
    int charge = 0;
    int index = 0;
};

struct TracedLine {
    // The line where it runs near the picture, in one piece for each visit.
    std::vector<Polyline> pieces;
    // The charge the line ran into, or -1, and where it started and ended.
    int endCharge = -1;
    Vector start;
    Vector end;
    // The signed area its stepped points sweep about its origin, to tell
    // which side of a loop of two lines is inside.
    double sweptArea = 0;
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
    traced.start = start.point;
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
        traced.sweptArea += cross(from - start.origin, p - start.origin) / 2;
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

// The area of the loop out along `before` and back along `after`, two lines
// leaving the charge at `origin` side by side and ending on one charge:
// positive where the loop runs round the sliver between them, negative
// where it runs round all else, the pair on either side of a charge's
// lines that all return to one charge.
double loopArea(const TracedLine &before, const TracedLine &after, Vector origin)
{
    return before.sweptArea - after.sweptArea + cross(before.end - origin, after.end - origin) / 2
        + cross(after.start - origin, before.start - origin) / 2;
}

// A negative charge that arriving lines leave short of its share, with the
// gaps its own lines may still go into and the lines that went.
struct ShortCharge {
    int charge = 0;
    int missing = 0;
    std::vector<ArrivalGap> gaps;
    std::vector<TracedLine> lines;
};

// Rounds of starts in gaps that, traced back, turned out to belong to a
// positive charge's lines.
constexpr int maxGapRounds = 6;

} // namespace

std::vector<Polyline> traceSmoothLines(const ArrangementField &field, int width, int height, int threads)
{
    const LineTracer tracer(field, width, height);
    const std::vector<PlacedCharge> &charges = field.charges();
    const auto centreOf = [&](std::size_t i) { return Vector{charges[i].x, charges[i].y}; };
    const auto startAt = [&](std::size_t i, Vector direction) {
        return centreOf(i) + smoothLineChargeRadius * direction;
    };

    std::vector<LineStart> outgoing;
    for (std::size_t i = 0; i < charges.size(); ++i)
        for (int k = 0, n = smoothLinesPerUnitCharge * charges[i].q; k < n; ++k)
            outgoing.push_back({startAt(i, evenDirection(k, n)), 1, centreOf(i), int(i), k});
    std::vector<TracedLine> lines = traceAll(tracer, outgoing, threads);

    std::vector<std::vector<Arrival>> arrivals(charges.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const int end = lines[i].endCharge; end >= 0) {
            const Vector offset = lines[i].end - centreOf(std::size_t(end));
            arrivals[std::size_t(end)].push_back({std::atan2(offset.y, offset.x), int(i), outgoing[i].charge});
        }
    // Two lines that leave one charge side by side enclose all the lines
    // between them, unless they are the pair that the lines from outside
    // pass between.
    const auto enclosed = [&](int before, int after) {
        const LineStart &first = outgoing[std::size_t(before)];
        const LineStart &second = outgoing[std::size_t(after)];
        if (first.charge != second.charge)
            return false;
        const int n = smoothLinesPerUnitCharge * charges[std::size_t(first.charge)].q;
        if ((first.index + 1) % n == second.index)
            return loopArea(lines[std::size_t(before)], lines[std::size_t(after)], first.origin) > 0;
        if ((second.index + 1) % n == first.index)
            return loopArea(lines[std::size_t(after)], lines[std::size_t(before)], first.origin) > 0;
        return false;
    };

    std::vector<ShortCharge> shortCharges;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const int missing = -smoothLinesPerUnitCharge * charges[i].q - int(arrivals[i].size());
        if (missing <= 0)
            continue;
        std::vector<ArrivalGap> gaps = openGaps(arrivals[i], enclosed);
        if (!gaps.empty())
            shortCharges.push_back({int(i), missing, std::move(gaps), {}});
    }

    std::vector<ShortCharge *> unsettled;
    for (ShortCharge &shortCharge : shortCharges)
        unsettled.push_back(&shortCharge);
    for (int round = 0; round < maxGapRounds && !unsettled.empty(); ++round) {
        struct GapStart {
            ShortCharge *owner = nullptr;
            std::size_t gap = 0;
            double angle = 0;
        };
        std::vector<LineStart> starts;
        std::vector<GapStart> places;
        for (ShortCharge *owner : unsettled) {
            shareStarts(owner->gaps, owner->missing);
            const std::size_t charge = std::size_t(owner->charge);
            for (std::size_t g = 0; g < owner->gaps.size(); ++g)
                for (int j = 0; j < owner->gaps[g].starts; ++j) {
                    const ArrivalGap &gap = owner->gaps[g];
                    const double angle = gap.startAngle(j);
                    // A whole circle's starts are folded for exact mirror images.
                    const Vector direction = gap.wholeCircle() ? evenDirection(j, gap.starts)
                                                                : Vector{std::cos(angle), std::sin(angle)};
                    starts.push_back({startAt(charge, direction), -1, centreOf(charge)});
                    places.push_back({owner, g, angle});
                }
            owner->lines.clear();
        }
        // A line traced back onto a positive charge would crowd its evenly
        // spaced lines; the flux it stands for is theirs already.
        std::vector<TracedLine> traced = traceAll(tracer, starts, threads);
        std::vector<std::vector<GapRefusal>> refusals(shortCharges.size());
        for (std::size_t k = 0; k < traced.size(); ++k) {
            const GapStart &place = places[k];
            if (traced[k].endCharge < 0)
                place.owner->lines.push_back(std::move(traced[k]));
            else
                refusals[std::size_t(place.owner - shortCharges.data())].push_back(
                    {place.gap, place.angle, traced[k].endCharge});
        }
        unsettled.clear();
        for (std::size_t c = 0; c < shortCharges.size(); ++c) {
            if (refusals[c].empty())
                continue;
            narrowGaps(shortCharges[c].gaps, std::move(refusals[c]));
            if (!shortCharges[c].gaps.empty())
                unsettled.push_back(&shortCharges[c]);
        }
    }
    for (ShortCharge &shortCharge : shortCharges)
        std::move(shortCharge.lines.begin(), shortCharge.lines.end(), std::back_inserter(lines));

    std::vector<Polyline> polylines;
    for (TracedLine &line : lines)
        for (Polyline &piece : line.pieces)
            if (piece.points.size() >= 2)
                polylines.push_back(std::move(piece));
    return polylines;
}
