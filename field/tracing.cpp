/*
 * Traces lines of force step by step in floats that match an extended-precision calculation, and
 * draws each step with its mirror images. traceSetup lays out the charges once and startPoint
 * places a direction's first point. Each step then evaluates the charges in pairs, redoes in
 * extended precision what the fast evaluation did not prove, and moves the point by the summed
 * fields. A step changes the point in place, so a caller keeps the old one for drawTracedStep.
 * Slots and counters are written without locking, so concurrent threads need their own.
 */
#include "field/tracing.h"

#include "field/fieldview.h"
#include "field/numbers.h"
#include "field/picture.h"

#include <cmath>
#include <cstddef>
#include <emmintrin.h>

TraceCounters &TraceCounters::operator+=(const TraceCounters &other)
{
    steps += other.steps;
    chargeEvaluations += other.chargeEvaluations;
    fallbacks += other.fallbacks;
    return *this;
}

// signIndex must be 0 or 1 for two charges, since chargeSigns is read at signIndex and signIndex +
// 2. Index 0 gives the second charge the factors -1 on its right and 1 on its left; index 1 swaps
// them.
TraceSetup traceSetup(int configuration, int viewWidth, int viewHeight, int centreX, int centreY,
                      int chargeOffset, int fieldGain, int signIndex)
{
    TraceSetup setup;
    setup.quadrupole = configuration == Quadrupole;
    setup.fieldGain = fieldGain;
    setup.centreX = centreX;
    setup.centreY = centreY;
    setup.chargeOffset = chargeOffset;
    // Dividing by 2.0 keeps the half of an odd size: a width of 641 gives 321.5, not 321.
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
        setup.charges[1] = {right, centreY, -k, chargeSigns[signIndex], chargeSigns[signIndex + 2]};
    }
    for (int i = 0; i < setup.chargeCount; ++i) {
        const TracedCharge &charge = setup.charges[i];
        // Charge i goes to lane i % 2 of pair i / 2, so charge 2 is lane 0 of pair 1. finishStep
        // finds the results by the same rule.
        ChargePairLanes &lanes = setup.pairs[i / 2];
        lanes.x[i % 2] = charge.x;
        lanes.y[i % 2] = charge.y;
        lanes.numerator[i % 2] = charge.numerator;
        lanes.gainRight[i % 2] = double(charge.factorRight) * fieldGain;
        // The sign is turned here: with the default factors 1 and -1 and a fieldGain of 100, both
        // gains are 100.
        lanes.gainLeft[i % 2] = -double(charge.factorLeft) * fieldGain;
    }
    return setup;
}

// Starts on a circle around the left charge, not on it, where the distance would be zero. With
// centreX 300, chargeOffset 100 and centreY 200, direction 0 starts at (205, 200) and its mirror
// xm at 395.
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

// The roundings to float are part of the result: sine and cosine take the already rounded angle,
// and the strength the already rounded squared distance. Carrying the extended values through
// could change the last bit.
bool evaluateChargeExtended(const TraceSetup &setup, int k, float x, float y, TraceSlots &slots)
{
    const TracedCharge &charge = setup.charges[k];
    const long double dx = static_cast<long double>(x) - charge.x;
    const long double dy = static_cast<long double>(y) - charge.y;
    float angle = directionOf(dx, dy).angle;
    if (dy < 0)
        angle = float(angle - fullTurn);
    slots.fieldAngle[k] = angle;
    slots.distSquared[k] = float(dx * dx + dy * dy);
    // Recorded before the zero test, because angle and distance are stored even on the charge. For
    // charge 1 this sets 0x02, and 0x20 follows once the field is stored.
    slots.written |= std::uint8_t(1u << k);
    if (slots.distSquared[k] == 0)
        return false;
    const long double strength = static_cast<long double>(charge.numerator) / slots.distSquared[k];
    // A point straight above or below the charge, with dx 0, takes factorLeft.
    const long double factor = dx > 0 ? charge.factorRight : charge.factorLeft;
    const long double gain = setup.fieldGain;
    slots.fieldX[k] = float(std::cos(static_cast<long double>(angle)) * strength * factor * gain);
    slots.fieldY[k] = float(std::sin(static_cast<long double>(angle)) * strength * factor * gain);
    slots.written |= std::uint8_t(1u << (4 + k));
    return true;
}

namespace {

// The point moved by the charges' fields: x + fieldX[0] + ..., likewise
// y, and xm - fieldX[0] - ... (ym too for four charges), each summed term
// by term in extended precision and rounded to float. In double the sums
// are far cheaper; each of their roundings, and each of the extended ones,
// is below 2^-53 of that partial sum, so an extended sum lies within
// `bound` of the double one. When both ends round to the same float, with
// the same sign of zero, so does the extended sum.
static_assert(offsetof(TracedPoint, y) == offsetof(TracedPoint, x) + sizeof(float)
                  && offsetof(TracedPoint, xm) == offsetof(TracedPoint, x) + 2 * sizeof(float)
                  && offsetof(TracedPoint, ym) == offsetof(TracedPoint, x) + 3 * sizeof(float),
              "the point's coordinates are moved as one vector");

// Tries the sums in double first and repeats them in extended precision if the bounds of any
// coordinate disagree. The point is not written before that is decided, so the second attempt
// starts from the old coordinates.
template <int Charges>
inline void movePoint(TracedPoint &point, const TraceSlots &slots)
{
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    // Only four charges move ym.
    const __m128d mirrored = Charges == 4 ? _mm_castsi128_pd(_mm_set1_epi32(-1))
                                          : _mm_castsi128_pd(_mm_set_epi64x(0, -1));
    __m128d sum = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(&point.x))));
    __m128d mirror = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(&point.xm))));
    __m128d partials = _mm_setzero_pd();
    __m128d mirrorPartials = _mm_setzero_pd();
    for (int k = 0; k < Charges; ++k) {
        const __m128d field = _mm_cvtps_pd(_mm_unpacklo_ps(_mm_set_ss(slots.fieldX[k]), _mm_set_ss(slots.fieldY[k])));
        sum = _mm_add_pd(sum, field);
        // With two charges the mask turns the y field into +0, and subtracting that leaves ym as
        // it was.
        mirror = _mm_sub_pd(mirror, _mm_and_pd(field, mirrored));
        partials = _mm_add_pd(partials, _mm_and_pd(sum, magnitude));
        mirrorPartials = _mm_add_pd(mirrorPartials, _mm_and_pd(mirror, magnitude));
    }
    // Twice 2^-53 for each partial sum, one share for the double rounding and one for the
    // extended. Partial sums of 100 and 101 give a bound of 201 * 2^-52, about 4.5e-14.
    const __m128d scale = _mm_set1_pd(0x1p-52);
    const __m128d bound = _mm_mul_pd(partials, scale);
    const __m128d mirrorBound = _mm_mul_pd(mirrorPartials, scale);
    const __m128 low = _mm_movelh_ps(_mm_cvtpd_ps(_mm_sub_pd(sum, bound)), _mm_cvtpd_ps(_mm_sub_pd(mirror, mirrorBound)));
    const __m128 high = _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(sum, bound)), _mm_cvtpd_ps(_mm_add_pd(mirror, mirrorBound)));
    // Both comparisons are needed: the float one takes -0 and +0 as equal, which the bitwise one
    // tells apart, and the bitwise one would accept two identical NaNs, which the float one
    // rejects.
    const __m128 same = _mm_and_ps(_mm_cmpeq_ps(low, high),
                                   _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(low), _mm_castps_si128(high))));
    if (_mm_movemask_ps(same) == 0xf) {
        _mm_storeu_ps(&point.x, low);
        return;
    }
    // The terms are added in charge order and rounded to float only at the end; rounding in
    // between could give another result.
    long double x = point.x;
    long double y = point.y;
    long double xm = point.xm;
    long double ym = point.ym;
    for (int k = 0; k < Charges; ++k) {
        x += slots.fieldX[k];
        y += slots.fieldY[k];
        xm -= slots.fieldX[k];
        if (Charges == 4)
            ym -= slots.fieldY[k];
    }
    point.x = float(x);
    point.y = float(y);
    point.xm = float(xm);
    if (Charges == 4)
        point.ym = float(ym);
}

// Stores the proven values of a step's charges, redoes the others in
// extended precision and moves the point.
template <int Charges>
bool finishStep(const TraceSetup &setup, TracedPoint &point, TraceSlots &slots, const ChargeValues values[],
                const unsigned proven[], TraceCounters &counters)
{
    // Steps and evaluations are counted up front, so a step that ends on a charge counts too.
    ++counters.steps;
    counters.chargeEvaluations += Charges;
    for (int k = 0; k < Charges; ++k) {
        const int lane = k % 2;
        if (proven[k / 2] & (1u << lane)) {
            const ChargeValues &v = values[k / 2];
            slots.fieldAngle[k] = v.angle[lane];
            slots.distSquared[k] = v.distSquared[lane];
            slots.fieldX[k] = v.fieldX[lane];
            slots.fieldY[k] = v.fieldY[lane];
            // Sets bits k and 4 + k together: 0x44 for charge 2.
            slots.written |= std::uint8_t(0x11u << k);
        } else {
            ++counters.fallbacks;
            // Leaving here keeps the point unmoved, though slots of earlier charges have already
            // been overwritten. The move has to wait until the loop is done, since each fallback
            // evaluates at the old position.
            if (!evaluateChargeExtended(setup, k, point.x, point.y, slots))
                return false;
        }
    }
    movePoint<Charges>(point, slots);
    return true;
}

} // namespace

// The local arrays hold maxChargePairs entries, so count times the pairs per direction must not
// exceed that. With the quadrupole's two pairs, direction 1 uses entries 2 and 3.
void traceSteps(const TraceSetup &setup, int count, TracedPoint points[], TraceSlots *const slots[], bool moved[],
                TraceCounters &counters)
{
    const int pairs = setup.chargeCount / 2;
    const ChargePairLanes *lanes[maxChargePairs];
    float x[maxChargePairs];
    float y[maxChargePairs];
    ChargeValues values[maxChargePairs];
    unsigned proven[maxChargePairs];
    for (int d = 0; d < count; ++d) {
        for (int pair = 0; pair < pairs; ++pair) {
            lanes[d * pairs + pair] = &setup.pairs[pair];
            x[d * pairs + pair] = points[d].x;
            y[d * pairs + pair] = points[d].y;
        }
    }
    evaluateChargePairs(count * pairs, lanes, x, y, values, proven);
    for (int d = 0; d < count; ++d) {
        const int first = d * pairs;
        // A direction that ends on a charge only gets moved[d] false; the others still take their
        // step.
        moved[d] = setup.quadrupole
            ? finishStep<4>(setup, points[d], *slots[d], values + first, proven + first, counters)
            : finishStep<2>(setup, points[d], *slots[d], values + first, proven + first, counters);
    }
}

bool traceStep(const TraceSetup &setup, TracedPoint &point, TraceSlots &slots, TraceCounters &counters)
{
    if (!setup.quadrupole) {
        // The shortest way through: a direction traced alone is a chain of
        // dependent steps, each waiting for the last.
        ChargeValues values;
        // One pair is enough here: for charges 0 and 1, finishStep<2> reads only element 0 of both
        // arrays.
        const unsigned proven = evaluateChargePair(setup.pairs[0], point.x, point.y, values);
        return finishStep<2>(setup, point, slots, &values, &proven, counters);
    }
    TraceSlots *const target[] = {&slots};
    bool moved = false;
    traceSteps(setup, 1, &point, target, &moved, counters);
    return moved;
}

namespace {

// roundToPixel for a float, without the library call where it fits.
inline std::int64_t pixelOf(float v)
{
    // The conversion follows the processor's rounding mode, by default to nearest with ties to
    // even: 2.5 gives 2 and 3.5 gives 4. A NaN fails the comparison and goes to roundToPixel.
    if (std::fabs(v) < 0x1p30f)
        return _mm_cvtss_si64(_mm_set_ss(v));
    return roundToPixel(v);
}

inline void segment(Picture &picture, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    picture.moveTo(x1, y1);
    picture.lineTo(x2, y2);
}

} // namespace

// Reads each point as one vector in the order x, y, xm, ym, so it relies on the same layout as
// movePoint.
void drawTracedStep(Picture &picture, const TraceSetup &setup, const TracedPoint &from, const TracedPoint &to)
{
    // Most steps stay within their pixels: all coordinates rounded at once.
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    // Outside the int range _mm_cvtps_epi32 returns one fixed value, so two distant points would
    // seem to share a pixel. The limit sends them, and NaNs, to the full path.
    const __m128 limit = _mm_set1_ps(0x1p30f);
    const __m128 before = _mm_loadu_ps(&from.x);
    const __m128 after = _mm_loadu_ps(&to.x);
    const __m128 fits = _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(before, magnitude), limit),
                                   _mm_cmplt_ps(_mm_and_ps(after, magnitude), limit));
    const __m128i samePixel = _mm_cmpeq_epi32(_mm_cvtps_epi32(before), _mm_cvtps_epi32(after));
    // Two charges leave ym unused, so its lane is ignored.
    const int used = setup.quadrupole ? 0xf : 0x7;
    if ((_mm_movemask_ps(_mm_and_ps(fits, _mm_castsi128_ps(samePixel))) & used) == used)
        return;
    const std::int64_t x1 = pixelOf(from.x);
    const std::int64_t y1 = pixelOf(from.y);
    const std::int64_t x2 = pixelOf(to.x);
    const std::int64_t y2 = pixelOf(to.y);
    const std::int64_t xm1 = pixelOf(from.xm);
    const std::int64_t xm2 = pixelOf(to.xm);
    segment(picture, x1, y1, x2, y2);
    // The mirror across the vertical centre line shares y with the traced point; only the
    // quadrupole needs ym for the lower half.
    segment(picture, xm1, y1, xm2, y2);
    if (!setup.quadrupole)
        return;
    const std::int64_t ym1 = pixelOf(from.ym);
    const std::int64_t ym2 = pixelOf(to.ym);
    segment(picture, x1, ym1, x2, ym2);
    segment(picture, xm1, ym1, xm2, ym2);
}
