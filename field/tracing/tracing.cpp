// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/tracing.h"

#include "field/model/configuration.h"
#include "field/model/numbers.h"
#include "field/raster/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Follows lines of force through a two-charge or four-charge field in float steps and records
// where they cross pixels. The setup holds the charges twice, as whole numbers for the extended
// path and as pairs of lanes for the kernels. A walk starts from startPoint, and stepTogether
// moves walks by quiet steps and then by full ones. In a full step the kernel's proven lanes are
// used as they are, the others are redone in long double, and DirectionWalk::advance takes the
// result. The drawn steps it gathers feed drawPixelStep and tracedPolylines, which add the
// mirrored lines.
TraceSetup traceSetup(int configuration, int viewWidth, int viewHeight, int centreX, int centreY,
                      int chargeOffset, int fieldGain)
{
    TraceSetup setup;
    setup.quadrupole = configuration == Quadrupole;
    setup.fieldGain = fieldGain;
    setup.centreX = centreX;
    setup.centreY = centreY;
    setup.chargeOffset = chargeOffset;
    setup.xLimit = viewWidth / 2.0 + 1;
    setup.yLimit = setup.quadrupole ? viewHeight / 2.0 : viewHeight;
    const int left = centreX - chargeOffset;
    const int right = centreX + chargeOffset;
    constexpr int k = traceFieldConstant;
    if (setup.quadrupole) {
        setup.chargeCount = 4;
        setup.charges = {TracedCharge{left, centreY, k}, TracedCharge{centreX, centreY + chargeOffset, -k},
                         TracedCharge{right, centreY, k}, TracedCharge{centreX, centreY - chargeOffset, -k}};
    } else {
        setup.chargeCount = 2;
        setup.charges[0] = {left, centreY, k};
        const int signIndex = signIndexOf(configuration);
        setup.charges[1] = {right, centreY, -k, chargeSigns[signIndex], chargeSigns[signIndex + 2]};
    }
    // Charge i goes to pair i / 2, lane i % 2, so charge 3 is lane 1 of pairs[1]. finishStep reads
    // the results back by the same rule, so the two must change together.
    for (int i = 0; i < setup.chargeCount; ++i) {
        const TracedCharge &charge = setup.charges[i];
        ChargePairLanes &lanes = setup.pairs[i / 2];
        lanes.x[i % 2] = charge.x;
        lanes.y[i % 2] = charge.y;
        lanes.numerator[i % 2] = charge.numerator;
        lanes.gainRight[i % 2] = double(charge.factorRight) * fieldGain;
        // The left gain carries a minus sign here, while evaluateChargeExtended multiplies by
        // factorLeft as it is. The lanes' gains therefore can't stand in for the factors there.
        lanes.gainLeft[i % 2] = -double(charge.factorLeft) * fieldGain;
    }
    return setup;
}

// The point lies on a circle around the left charge, and (xm, ym) is its image through the centre:
// before rounding, x + xm is twice centreX and y + ym twice centreY. Direction 0 starts r to the
// right of the left charge, and its image r to the left of the right one. Each coordinate is
// rounded to float once, at the end.
TracedPoint startPoint(const TraceSetup &setup, int direction)
{
    const long double theta = direction * fullTurn / tracedDirections;
    const long double cosine = std::cos(theta);
    const long double sine = std::sin(theta);
    const long double r = traceStartRadius;
    TracedPoint point;
    point.x = float((setup.centreX - setup.chargeOffset) + r * cosine);
    point.y = float(setup.centreY + r * sine);
    point.xm = float((setup.centreX + setup.chargeOffset) - r * cosine);
    point.ym = float(setup.centreY - r * sine);
    return point;
}

// Redoes one charge of a step in long double, rounding to float at each stored slot. False means
// that the squared distance came out as zero, so there is no field to move by.
bool evaluateChargeExtended(const TraceSetup &setup, int k, float x, float y, TraceSlots &slots)
{
    const TracedCharge &charge = setup.charges[k];
    const long double dx = static_cast<long double>(x) - charge.x;
    const long double dy = static_cast<long double>(y) - charge.y;
    float angle = directionOf(dx, dy).angle;
    // A dy of zero, of either sign, is not below zero and keeps the angle that directionOf gives.
    if (dy < 0)
        angle = float(angle - fullTurn);
    slots.fieldAngle[k] = angle;
    slots.distSquared[k] = float(dx * dx + dy * dy);
    // The low four bits of `written` mark angle and distance, the high four the field. For k = 2
    // this sets 0x04, and 0x40 follows once the field is stored. On a zero distance only the low
    // bit is set here, and the field slots keep what they held.
    slots.written |= std::uint8_t(1u << k);
    if (slots.distSquared[k] == 0)
        return false;
    // Divides by the distance already rounded to float, and the sine and cosine below take the
    // rounded angle. Using the wider values instead could change the last bits of the field and so
    // the path.
    const long double strength = static_cast<long double>(charge.numerator) / slots.distSquared[k];
    // A point straight above or below the charge, dx = 0, takes the left factor.
    const long double factor = dx > 0 ? charge.factorRight : charge.factorLeft;
    const long double gain = setup.fieldGain;
    slots.fieldX[k] = float(std::cos(static_cast<long double>(angle)) * strength * factor * gain);
    slots.fieldY[k] = float(std::sin(static_cast<long double>(angle)) * strength * factor * gain);
    slots.written |= std::uint8_t(1u << (4 + k));
    return true;
}

namespace {

// Bit for bit, so that +0 and -0 differ. Through memcmp rather than
// std::bit_cast, which not every standard library in use has yet.
bool sameFloat(double a, double b)
{
    const float low = float(a);
    const float high = float(b);
    return std::memcmp(&low, &high, sizeof low) == 0;
}

// The point moved by the charges' fields: x + fieldX[0] + ..., likewise
// y, and xm - fieldX[0] - ... (ym too for four charges), each summed term
// by term in extended precision and rounded to float. In double the sums
// are far cheaper, and within bound `move-sum` (field/tracing/EXACTNESS.md)
// of the extended ones. When both ends of that interval round to the same
// float, with the same sign of zero, so does the extended sum, and the
// point is moved; otherwise it is left alone and the answer is false.
template <int Charges>
inline bool moveProven(TracedPoint &point, const float fieldX[], const float fieldY[])
{
    double x = point.x;
    double y = point.y;
    double xm = point.xm;
    double ym = point.ym;
    double partialsX = 0;
    double partialsY = 0;
    double partialsXm = 0;
    double partialsYm = 0;
    // An addition in double is off by at most 2^-53 of its result, so the sizes of the partial
    // sums are added up and scaled by twice that. With x near 300 and two charges the bound is
    // about 600 · 2^-52, or 1.3e-13, while floats there lie 3e-5 apart. The test thus fails only
    // very close to a midpoint between two floats, or around zero.
    for (int k = 0; k < Charges; ++k) {
        x += fieldX[k];
        y += fieldY[k];
        xm -= fieldX[k];
        partialsX += std::fabs(x);
        partialsY += std::fabs(y);
        partialsXm += std::fabs(xm);
        if (Charges == 4) {
            ym -= fieldY[k];
            partialsYm += std::fabs(ym);
        }
    }
    constexpr double scale = 0x1p-52;
    const double boundX = partialsX * scale;
    const double boundY = partialsY * scale;
    const double boundXm = partialsXm * scale;
    const double boundYm = partialsYm * scale;
    // With two charges ym stays as it is.
    if (!(sameFloat(x - boundX, x + boundX) && sameFloat(y - boundY, y + boundY)
          && sameFloat(xm - boundXm, xm + boundXm) && (Charges == 2 || sameFloat(ym - boundYm, ym + boundYm))))
        return false;
    // Written only after the tests have passed, so that a refusal leaves movePoint the old
    // coordinates to sum again.
    point = {float(x), float(y), float(xm), float(ym)};
    return true;
}

template <int Charges>
inline void movePoint(TracedPoint &point, const TraceSlots &slots)
{
    if (moveProven<Charges>(point, slots.fieldX.data(), slots.fieldY.data()))
        return;
    // Starts over from the unmoved point and rounds once per coordinate. This slower sum is not
    // counted in `fallbacks`, which counts charges redone, not moves.
    long double wideX = point.x;
    long double wideY = point.y;
    long double wideXm = point.xm;
    long double wideYm = point.ym;
    for (int k = 0; k < Charges; ++k) {
        wideX += slots.fieldX[k];
        wideY += slots.fieldY[k];
        wideXm -= slots.fieldX[k];
        if (Charges == 4)
            wideYm -= slots.fieldY[k];
    }
    point = {float(wideX), float(wideY), float(wideXm), float(wideYm)};
}

// Stores the proven values of a step's charges, redoes the others in
// extended precision and moves the point.
template <int Charges>
bool finishStep(const TraceSetup &setup, TracedPoint &point, TraceSlots &slots, const ChargeValues values[],
                const unsigned proven[], std::uint64_t &fallbacks)
{
    for (int k = 0; k < Charges; ++k) {
        const int lane = k % 2;
        // Charge 3 is proven by bit 1 of proven[1].
        if (proven[k / 2] & (1u << lane)) {
            const ChargeValues &v = values[k / 2];
            slots.fieldAngle[k] = v.angle[lane];
            slots.distSquared[k] = v.distSquared[lane];
            slots.fieldX[k] = v.fieldX[lane];
            slots.fieldY[k] = v.fieldY[lane];
            // Sets both marks at once: for k = 2, 0x11 << 2 is 0x44, the same bits
            // evaluateChargeExtended sets in two parts.
            slots.written |= std::uint8_t(0x11u << k);
        } else {
            ++fallbacks;
            // Leaves before the point moves. Slots of the charges before k are already stored, and
            // those after k keep their earlier values.
            if (!evaluateChargeExtended(setup, k, point.x, point.y, slots))
                return false;
        }
    }
    // The move waits until the loop is done, because an extended evaluation reads point.x and
    // point.y and must see the same point as the kernel did.
    movePoint<Charges>(point, slots);
    return true;
}

} // namespace

bool traceStep(const TraceSetup &setup, TracedPoint &point, TraceSlots &slots, std::uint64_t &fallbacks)
{
    if (!setup.quadrupole) {
        // The shortest way through: a direction traced alone is a chain of
        // dependent steps, each waiting for the last.
        ChargeValues values;
        const unsigned proven = evaluateChargePair(setup.pairs[0], point.x, point.y, values);
        return finishStep<2>(setup, point, slots, &values, &proven, fallbacks);
    }
    // Both pairs are evaluated at the same point, so x and y are given twice.
    const ChargePairLanes *lanes[] = {&setup.pairs[0], &setup.pairs[1]};
    const float x[] = {point.x, point.x};
    const float y[] = {point.y, point.y};
    ChargeValues values[2];
    unsigned proven[2];
    evaluateChargePairs(2, lanes, x, y, values, proven);
    return finishStep<4>(setup, point, slots, values, proven, fallbacks);
}

// Takes one full step of several walks, with the evaluations of all of them in one kernel call.
void advanceTogether(const TraceSetup &setup, int count, DirectionWalk *const walks[])
{
    const int pairs = setup.chargeCount / 2;
    const ChargePairLanes *lanes[maxChargePairs]{};
    float x[maxChargePairs]{};
    float y[maxChargePairs]{};
    ChargeValues values[maxChargePairs];
    unsigned proven[maxChargePairs];
    for (int d = 0; d < count; ++d) {
        for (int pair = 0; pair < pairs; ++pair) {
            // Walk d's pairs lie side by side from d * pairs: with four charges, walk 1 has
            // entries 2 and 3.
            lanes[d * pairs + pair] = &setup.pairs[pair];
            x[d * pairs + pair] = walks[d]->point().x;
            y[d * pairs + pair] = walks[d]->point().y;
        }
    }
    // The SSE2 build treats a count other than 1, 2 or 3 as four pairs, so the product must stay
    // between 1 and 4 there. Entries past the product hold null lanes.
    evaluateChargePairs(count * pairs, lanes, x, y, values, proven);
    for (int d = 0; d < count; ++d) {
        DirectionWalk &walk = *walks[d];
        const int first = d * pairs;
        // A copy, because advance compares the new point's pixels with the walk's current ones and
        // must be able to refuse the move.
        TracedPoint next = walk.point();
        const bool moved = setup.quadrupole
            ? finishStep<4>(setup, next, walk.slotValues(), values + first, proven + first, walk.fallbacks())
            : finishStep<2>(setup, next, walk.slotValues(), values + first, proven + first, walk.fallbacks());
        walk.advance(moved, next);
    }
}

namespace {

// Up to `most` quiet steps of each walk, as quietStepsInLanes takes them;
// `stopped` tells the walks whose next step is not quiet. Returns the most
// steps a walk took.
int takeQuietSteps(const TraceSetup &setup, int count, DirectionWalk *const walks[], int most, bool stopped[])
{
    QuietLanesWalk lanes[maxDirectionsTogether];
    for (int d = 0; d < count; ++d) {
        const DirectionWalk &walk = *walks[d];
        // The walks share one limit, the smallest allowance among them. With allowances of 3 and
        // 0, none of them steps quietly in this call.
        most = std::min(most, walk.quietStepsAllowed());
        const TracedPoint &point = walk.point();
        const TracedPoint &saved = walk.savedPoint();
        const std::array<float, 4> &lowest = walk.quietLowest();
        const std::array<float, 4> &highest = walk.quietHighest();
        lanes[d] = {{point.x, point.y, point.xm, point.ym},
                    {lowest[0], lowest[1], lowest[2], lowest[3]},
                    {highest[0], highest[1], highest[2], highest[3]},
                    {saved.x, saved.y, saved.xm, saved.ym}};
        stopped[d] = false;
    }
    // `stopped` is already filled with false here, which the caller reads even when no step is
    // taken.
    if (most == 0)
        return 0;
    quietStepsInLanes(count, setup.chargeCount, setup.pairs.data(), lanes, most);
    int longest = 0;
    for (int d = 0; d < count; ++d) {
        const float *point = lanes[d].point;
        walks[d]->tookQuietSteps(lanes[d].taken, {point[0], point[1], point[2], point[3]});
        stopped[d] = lanes[d].stopped;
        longest = std::max(longest, lanes[d].taken);
    }
    return longest;
}

} // namespace

// The result is an upper bound on the steps of a walk, not the count of each. If one walk takes 5
// quiet steps and another takes 2 and then a full one, it is 6. The full step comes on top of
// `most`, so the result can exceed `most` by one.
int stepTogether(const TraceSetup &setup, int count, DirectionWalk *const walks[], int most)
{
    bool stopped[maxDirectionsTogether];
    const int taken = takeQuietSteps(setup, count, walks, most, stopped);
    // A walk that stopped at a step that is not quiet, or may not step
    // quietly any further, takes its next step in full.
    DirectionWalk *due[maxDirectionsTogether];
    int dueCount = 0;
    for (int d = 0; d < count; ++d) {
        // The allowance is asked again after the quiet steps, since a walk that has used it up is
        // due although the kernel did not stop it.
        if (stopped[d] || walks[d]->quietStepsAllowed() == 0)
            due[dueCount++] = walks[d];
    }
    if (dueCount == 1) {
        // Alone, a walk takes the shortest way through the step.
        DirectionWalk &walk = *due[0];
        TracedPoint next = walk.point();
        const bool moved = traceStep(setup, next, walk.slotValues(), walk.fallbacks());
        walk.advance(moved, next);
    } else if (dueCount > 1) {
        advanceTogether(setup, dueCount, due);
    }
    return dueCount > 0 ? taken + 1 : taken;
}

PixelPoint pixelsOf(const TracedPoint &point)
{
    // The order x, y, xm, ym is the one that keepQuietTo and drawPixelStep index by.
    return {roundToPixel(point.x), roundToPixel(point.y), roundToPixel(point.xm), roundToPixel(point.ym)};
}

namespace {

void segment(Picture &picture, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    // A step is recorded when one of the four coordinates changes pixel, so some of its mirrored
    // segments can have no length. If only ym changes, the two segments that use y are skipped.
    if (x1 == x2 && y1 == y2)
        return;
    picture.moveTo(x1, y1);
    picture.lineTo(x2, y2);
}

} // namespace

void drawPixelStep(Picture &picture, const TraceSetup &setup, const PixelStep &step)
{
    enum { X, Y, Xm, Ym };
    const PixelPoint &a = step.from;
    const PixelPoint &b = step.to;
    segment(picture, a[X], a[Y], b[X], b[Y]);
    // With two charges the mirror image shares y, and ym is not drawn.
    segment(picture, a[Xm], a[Y], b[Xm], b[Y]);
    if (!setup.quadrupole)
        return;
    segment(picture, a[X], a[Ym], b[X], b[Ym]);
    segment(picture, a[Xm], a[Ym], b[Xm], b[Ym]);
}

std::vector<Polyline> tracedPolylines(const TraceSetup &setup, const DirectionWalk &walk)
{
    std::vector<Polyline> lines(setup.quadrupole ? 4 : 2);
    for (Polyline &line : lines)
        line.points.reserve(walk.drawn().size() + 1);
    // Vertices are the float points reached at pixel changes, not the pixels themselves. A walk
    // that has drawn nothing gives lines of a single point.
    const auto add = [&](const TracedPoint &p) {
        lines[0].points.push_back({p.x, p.y});
        lines[1].points.push_back({p.xm, p.y});
        if (setup.quadrupole) {
            lines[2].points.push_back({p.x, p.ym});
            lines[3].points.push_back({p.xm, p.ym});
        }
    };
    // Computed again from the direction, because the drawn steps hold only the points reached
    // after the start.
    add(startPoint(setup, walk.direction()));
    for (const PixelStep &step : walk.drawn())
        add(step.reached);
    return lines;
}

namespace {

// The largest float at most `limit`.
inline float floatAtMost(double limit)
{
    // Conversion may round upwards: 0.1 becomes 0.1000000015, so the float below it is taken. A
    // float is then within the result exactly when it is within the double limit.
    const float nearest = float(limit);
    return double(nearest) > limit ? std::nextafter(nearest, -INFINITY) : nearest;
}

} // namespace

// m_pixels and m_saved are made from m_point, so m_point has to be declared before them in the
// class. The quiet ranges come last, as they need both the pixels and the highest values.
DirectionWalk::DirectionWalk(const TraceSetup &setup, int direction)
    : m_direction(direction), m_point(startPoint(setup, direction)), m_pixels(pixelsOf(m_point)),
      m_saved(m_point), m_highestX(floatAtMost(setup.xLimit)), m_highestY(floatAtMost(setup.yLimit))
{
    for (std::size_t i = 0; i < 4; ++i)
        keepQuietTo(i);
}

// Sets the range in which coordinate i still rounds to its current pixel. For x and y it is also
// cut to 0 and the limits, so that a quiet step can't carry them past the edge; xm and ym have no
// such cut.
void DirectionWalk::keepQuietTo(std::size_t i)
{
    const PixelFloats floats = floatsRoundingTo(m_pixels[i]);
    enum { X, Y };
    m_quietLowest[i] = i == X || i == Y ? std::max(floats.lowest, 0.0f) : floats.lowest;
    m_quietHighest[i] = i == X ? std::min(floats.highest, m_highestX)
        : i == Y               ? std::min(floats.highest, m_highestY)
                               : floats.highest;
}

void DirectionWalk::advance(bool moved, const TracedPoint &next)
{
    // The point and the step count stay as they were; only the flag records the end.
    if (!moved) {
        m_onCharge = true;
        return;
    }
    ++m_steps;
    const PixelPoint pixels = pixelsOf(next);
    if (pixels != m_pixels) {
        m_drawn.push_back({m_pixels, pixels, next});
        for (std::size_t i = 0; i < 4; ++i) {
            // Only a coordinate whose pixel changed needs a new range; the others' ranges still
            // hold.
            if (pixels[i] != m_pixels[i]) {
                m_pixels[i] = pixels[i];
                keepQuietTo(i);
            }
        }
    }
    m_point = next;
    // A step depends only on the point and the setup, so returning to the saved point bit for bit
    // means the path repeats. The comparison comes before the save below, which would otherwise
    // overwrite the point to compare with.
    if (std::memcmp(&m_point, &m_saved, sizeof m_point) == 0) {
        // Whole rounds of the cycle change nothing and draw only what is
        // drawn already: what is left is the remainder of a round.
        const int period = m_steps - m_savedAt;
        // With 100 steps left and a period of 30, three rounds are skipped and 10 steps remain.
        m_steps = maxTraceSteps - (maxTraceSteps - m_steps) % period;
        m_savedAt = m_steps - period;
    } else if ((m_steps & (m_steps - 1)) == 0) {
        // Saving at powers of two doubles the wait each time, so longer cycles are found too. A
        // point saved at step 64 is compared up to step 128, which catches a cycle of up to 64
        // steps that the walk had entered by then.
        m_saved = m_point;
        m_savedAt = m_steps;
    }
}

int DirectionWalk::quietStepsAllowed() const
{
    // The step that makes the count a power of two saves the point.
    int nextSave = 1;
    while (nextSave <= m_steps)
        nextSave *= 2;
    // After 5 steps the next save is at 8, so 2 quiet steps are allowed and the eighth goes
    // through advance, which saves. The step that reaches maxTraceSteps is held back in the same
    // way. At the limit the difference is negative and becomes 0.
    return std::max(0, std::min(nextSave, maxTraceSteps) - 1 - m_steps);
}

void DirectionWalk::run(const TraceSetup &setup)
{
    // A group of one; takeQuietSteps cuts maxTraceSteps down to the walk's own allowance.
    DirectionWalk *const self[] = {this};
    while (running(setup))
        stepTogether(setup, 1, self, maxTraceSteps);
}
