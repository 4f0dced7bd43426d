#pragma once

#include "field/fastfield.h"

#include <array>
#include <cstdint>

class Picture;

// Lines of force of the dipole, the two positive charges and the quadrupole,
// traced numerically: from a point next to the left charge, each step moves
// the point by the sum of the charges' field vectors there. Only the left
// half (the upper left quarter for the quadrupole) is traced; mirror points
// follow the traced one to draw the rest.

// The signs of the second charge, picked by signIndex (dx > 0) and
// signIndex + 2 (otherwise).
constexpr std::array<int, 4> chargeSigns{-1, 1, 1, -1};

constexpr int tracedDirections = 16;
constexpr int maxTraceSteps = 600000;
constexpr int traceStartRadius = 5;
constexpr int traceFieldConstant = 15;

// One charge as the tracing sees it. Its field at a point is
// cos(angle) * (numerator / d²) * factor * fieldGain (sine for y), the factor
// being factorRight when the point lies right of the charge, factorLeft
// otherwise (s and -s for a plain charge, s being the direction sign).
struct TracedCharge {
    int x = 0;
    int y = 0;
    int numerator = traceFieldConstant;
    int factorRight = 1;
    int factorLeft = -1;
};

struct TraceSetup {
    bool quadrupole = false;
    int chargeCount = 0;
    std::array<TracedCharge, 4> charges{};
    // The same charges, two by two, for the fast evaluation.
    std::array<ChargePairLanes, 2> pairs{};
    int fieldGain = 0;
    int centreX = 0;
    int centreY = 0;
    int chargeOffset = 0;
    // The traced region: 0 <= x <= xLimit, 0 <= y <= yLimit (exact halves).
    double xLimit = 0;
    double yLimit = 0;
};

// The charges of a traced configuration (Dipole, TwoPositive or Quadrupole)
// with the view's current geometry; the quadrupole keeps its lower charge in
// slot 1 and its right charge in slot 2.
TraceSetup traceSetup(int configuration, int viewWidth, int viewHeight, int centreX, int centreY,
                      int chargeOffset, int fieldGain, int signIndex);

// The traced point and its mirror images: xm across the vertical centre
// line, ym (quadrupole) across the horizontal one.
struct TracedPoint {
    float x = 0;
    float y = 0;
    float xm = 0;
    float ym = 0;
};

TracedPoint startPoint(const TraceSetup &setup, int direction);

inline bool insideTracedRegion(const TraceSetup &setup, const TracedPoint &point)
{
    return point.x >= 0 && point.x <= setup.xLimit && point.y >= 0 && point.y <= setup.yLimit;
}

// Slots 0-3 of fieldX, fieldY, distSquared and fieldAngle as the steps of a
// direction leave them, with a record of which values were written at all.
struct TraceSlots {
    std::array<float, 4> fieldX{};
    std::array<float, 4> fieldY{};
    std::array<float, 4> distSquared{};
    std::array<float, 4> fieldAngle{};
    // Bit k: fieldAngle and distSquared of slot k; bit 4 + k: fieldX and fieldY.
    std::uint8_t written = 0;
};

struct TraceCounters {
    std::uint64_t steps = 0;
    std::uint64_t chargeEvaluations = 0;
    // Charge evaluations that the fast path could not prove exact and redid
    // in extended precision.
    std::uint64_t fallbacks = 0;

    TraceCounters &operator+=(const TraceCounters &other);
};

// Charge k's values at (x, y) in extended precision, the reference the fast
// path must match. False when the point lies exactly on the charge: then
// only its angle and squared distance are written.
bool evaluateChargeExtended(const TraceSetup &setup, int k, float x, float y, TraceSlots &slots);

// One step from `point`, with every stored float equal to the extended
// evaluation's. False (point unchanged) when the point lies on a charge,
// which ends the direction.
bool traceStep(const TraceSetup &setup, TracedPoint &point, TraceSlots &slots,
               TraceCounters &counters);

// Directions traced side by side on one thread: their steps are
// independent, so the processor overlaps them. As many as make
// maxChargePairs pairs of charges.
constexpr int maxDirectionsTogether = maxChargePairs;

inline int directionsTogether(const TraceSetup &setup)
{
    return maxChargePairs / (setup.chargeCount / 2);
}

// One step of each of `count` (1 to directionsTogether) directions, as
// traceStep does for one: moved[d] is its result for points[d].
void traceSteps(const TraceSetup &setup, int count, TracedPoint points[], TraceSlots *const slots[], bool moved[],
                TraceCounters &counters);

// Draws the step from `from` to `to` and its mirror images (end pixels left
// out); steps that round to a single pixel draw nothing and are skipped.
void drawTracedStep(Picture &picture, const TraceSetup &setup, const TracedPoint &from,
                    const TracedPoint &to);

// Traces one direction: `onStep(from, to)` after every step.
template <class OnStep>
void traceDirection(const TraceSetup &setup, int direction, TraceSlots &slots,
                    TraceCounters &counters, OnStep &&onStep)
{
    TracedPoint point = startPoint(setup, direction);
    for (int steps = 0; insideTracedRegion(setup, point) && steps < maxTraceSteps; ++steps) {
        TracedPoint next = point;
        if (!traceStep(setup, next, slots, counters))
            return;
        onStep(point, next);
        point = next;
    }
}
