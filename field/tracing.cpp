#include "field/tracing.h"

#include "field/fieldview.h"
#include "field/numbers.h"
#include "field/picture.h"

#include <cmath>
#include <emmintrin.h>

TraceCounters &TraceCounters::operator+=(const TraceCounters &other)
{
    steps += other.steps;
    chargeEvaluations += other.chargeEvaluations;
    fallbacks += other.fallbacks;
    return *this;
}

TraceSetup traceSetup(int configuration, int viewWidth, int viewHeight, int centreX, int centreY,
                      int chargeOffset, int fieldGain, int signIndex)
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
        setup.charges[1] = {right, centreY, -k, chargeSigns[signIndex], chargeSigns[signIndex + 2]};
    }
    for (int i = 0; i < setup.chargeCount; ++i) {
        const TracedCharge &charge = setup.charges[i];
        ChargePairLanes &lanes = setup.pairs[i / 2];
        lanes.x[i % 2] = charge.x;
        lanes.y[i % 2] = charge.y;
        lanes.numerator[i % 2] = charge.numerator;
        lanes.gainRight[i % 2] = double(charge.factorRight) * fieldGain;
        lanes.gainLeft[i % 2] = -double(charge.factorLeft) * fieldGain;
    }
    return setup;
}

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
    slots.written |= std::uint8_t(1u << k);
    if (slots.distSquared[k] == 0)
        return false;
    const long double strength = static_cast<long double>(charge.numerator) / slots.distSquared[k];
    const long double factor = dx > 0 ? charge.factorRight : charge.factorLeft;
    const long double gain = setup.fieldGain;
    slots.fieldX[k] = float(std::cos(static_cast<long double>(angle)) * strength * factor * gain);
    slots.fieldY[k] = float(std::sin(static_cast<long double>(angle)) * strength * factor * gain);
    slots.written |= std::uint8_t(1u << (4 + k));
    return true;
}

namespace {

// float(start + sign terms[0] + ... + sign terms[Terms - 1]), summed one by
// one in extended precision. In double the sum is far cheaper; each of its
// roundings, and each of the extended ones, is below 2^-53 of that partial
// sum, so the extended sum lies within `bound` of the double one. When both
// ends round to the same float, so does the extended sum.
template <int Terms>
inline float sumOf(float start, const float terms[], int sign)
{
    double sum = start;
    double partials = 0;
    for (int k = 0; k < Terms; ++k) {
        sum += sign * double(terms[k]);
        partials += std::fabs(sum);
    }
    const double bound = partials * 0x1p-52;
    const float low = float(sum - bound);
    if (low == float(sum + bound))
        return low;
    long double exact = start;
    for (int k = 0; k < Terms; ++k)
        exact += sign * static_cast<long double>(terms[k]);
    return float(exact);
}

// Stores the proven values of a step's charges, redoes the others in
// extended precision and moves the point.
template <int Charges>
bool finishStep(const TraceSetup &setup, TracedPoint &point, TraceSlots &slots, const ChargeValues values[],
                const unsigned proven[], TraceCounters &counters)
{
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
            slots.written |= std::uint8_t(0x11u << k);
        } else {
            ++counters.fallbacks;
            if (!evaluateChargeExtended(setup, k, point.x, point.y, slots))
                return false;
        }
    }
    point.x = sumOf<Charges>(point.x, slots.fieldX.data(), 1);
    point.y = sumOf<Charges>(point.y, slots.fieldY.data(), 1);
    point.xm = sumOf<Charges>(point.xm, slots.fieldX.data(), -1);
    if (Charges == 4)
        point.ym = sumOf<Charges>(point.ym, slots.fieldY.data(), -1);
    return true;
}

} // namespace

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

void drawTracedStep(Picture &picture, const TraceSetup &setup, const TracedPoint &from, const TracedPoint &to)
{
    const std::int64_t x1 = pixelOf(from.x);
    const std::int64_t y1 = pixelOf(from.y);
    const std::int64_t x2 = pixelOf(to.x);
    const std::int64_t y2 = pixelOf(to.y);
    const std::int64_t xm1 = pixelOf(from.xm);
    const std::int64_t xm2 = pixelOf(to.xm);
    segment(picture, x1, y1, x2, y2);
    segment(picture, xm1, y1, xm2, y2);
    if (!setup.quadrupole)
        return;
    const std::int64_t ym1 = pixelOf(from.ym);
    const std::int64_t ym2 = pixelOf(to.ym);
    segment(picture, x1, ym1, x2, ym2);
    segment(picture, xm1, ym1, xm2, ym2);
}
