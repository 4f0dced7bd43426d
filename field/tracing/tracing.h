// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/configuration.h"
#include "field/raster/polyline.h"
#include "field/tracing/kernel.h"

#include <array>
#include <cstdint>
#include <vector>

class Picture;

// Lines of force of the dipole, the two positive charges and the quadrupole,
// traced numerically: from a point next to the left charge, each step moves
// the point by the sum of the charges' field vectors there. Only the left
// half (the upper left quarter for the quadrupole) is traced; mirror points
// follow the traced one to draw the rest.

// The signs of the second charge, picked by signIndexOf (dx > 0) and
// signIndexOf + 2 (otherwise).
constexpr std::array<int, 4> chargeSigns{-1, 1, 1, -1};

// Where the second charge's signs start in chargeSigns: at 1 for the
// dipole, at 0 for two positive charges.
constexpr int signIndexOf(int configuration)
{
    return TwoPositive - configuration;
}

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
                      int chargeOffset, int fieldGain);

// The traced point and its mirror images: xm across the vertical centre
// line, ym (quadrupole) across the horizontal one. A step is a function of
// these four floats alone.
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

// Charge k's values at (x, y) in extended precision, the reference the fast
// path must match. False when the point lies exactly on the charge: then
// only its angle and squared distance are written.
bool evaluateChargeExtended(const TraceSetup &setup, int k, float x, float y, TraceSlots &slots);

// One step from `point`, with every stored float equal to the extended
// evaluation's. False (point unchanged) when the point lies on a charge,
// which ends the direction. `fallbacks` counts the charges that the fast
// path could not prove and redid in extended precision.
bool traceStep(const TraceSetup &setup, TracedPoint &point, TraceSlots &slots, std::uint64_t &fallbacks);

// Directions traced side by side on one thread: their steps are
// independent, so the processor overlaps them. At most as many as make
// maxChargePairs pairs of charges.
constexpr int maxDirectionsTogether = maxChargePairs;

// Two share the lanes of the quiet steps best: a walk alone guesses further
// ahead, along a longer chain of guesses, and with more walks their runs
// of quiet steps end more often.
constexpr int directionsTogether = 2;
static_assert(directionsTogether * 2 <= maxChargePairs, "two walks of four charges go together");

// The point rounded to pixels: x, y, xm, ym.
using PixelPoint = std::array<std::int64_t, 4>;

PixelPoint pixelsOf(const TracedPoint &point);

// A step that leaves the pixels it started in: it and its mirror images
// are drawn. Steps within their pixels would draw nothing.
struct PixelStep {
    PixelPoint from;
    PixelPoint to;
    // The point the step reached, in floats as traced: where the line
    // enters the pixels `to`, a vertex of its smooth drawing.
    TracedPoint reached;
};

// Draws the step and its mirror images (end pixels left out).
void drawPixelStep(Picture &picture, const TraceSetup &setup, const PixelStep &step);

class DirectionWalk;

// The walk's line and its mirror images (two, or four for the quadrupole)
// as polylines through the start point and the points where the traced
// point entered new pixels: the pixels drawPixelStep lights, but smooth at
// any scale.
std::vector<Polyline> tracedPolylines(const TraceSetup &setup, const DirectionWalk &walk);

// One direction being traced, and what it leaves: its slots, the steps it
// draws and how far it went.
class DirectionWalk
{
public:
    DirectionWalk(const TraceSetup &setup, int direction);

    int direction() const { return m_direction; }
    const TracedPoint &point() const { return m_point; }
    TraceSlots &slotValues() { return m_slots; }
    const TraceSlots &slotValues() const { return m_slots; }
    int steps() const { return m_steps; }
    std::uint64_t &fallbacks() { return m_fallbacks; }
    std::uint64_t fallbacks() const { return m_fallbacks; }
    const std::vector<PixelStep> &drawn() const { return m_drawn; }

    // Whether another step is due: the point is inside the traced region,
    // not on a charge, and the step limit is not reached.
    bool running(const TraceSetup &setup) const
    {
        return !m_onCharge && insideTracedRegion(setup, m_point) && m_steps < maxTraceSteps;
    }
    // The step to `next` is taken; or, when `moved` is false, the point was
    // found on a charge and the direction ends.
    void advance(bool moved, const TracedPoint &next);
    // Takes steps until the direction ends.
    void run(const TraceSetup &setup);

    // A quiet step changes nothing but the point and the step count: no
    // pixel is left, no point is saved or met again, the walk goes on
    // ("Quiet steps" in field/tracing/EXACTNESS.md). The steps from here
    // that may be quiet, whatever their points: none that saves a point or
    // could be the last.
    int quietStepsAllowed() const;
    // The floats a quiet step's point keeps to, by coordinate x, y, xm, ym:
    // those that round to its pixels and, for x and y, lie in the traced
    // region.
    const std::array<float, 4> &quietLowest() const { return m_quietLowest; }
    const std::array<float, 4> &quietHighest() const { return m_quietHighest; }
    const TracedPoint &savedPoint() const { return m_saved; }
    // `steps` quiet steps were taken, the last to `point`.
    void tookQuietSteps(int steps, const TracedPoint &point)
    {
        m_point = point;
        m_steps += steps;
    }

private:
    // Rebuilds the quiet floats of coordinate i from its pixel.
    void keepQuietTo(std::size_t i);

    int m_direction = -1;
    TracedPoint m_point;
    PixelPoint m_pixels{};
    TraceSlots m_slots;
    int m_steps = 0;
    std::uint64_t m_fallbacks = 0;
    std::vector<PixelStep> m_drawn;
    bool m_onCharge = false;
    // A step is a function of the point alone, so once the point repeats
    // one it had before, the steps from there on repeat too: the point
    // saved at steps 1, 2, 4, 8, ... (Brent's cycle search, "The cycle
    // search" in field/tracing/EXACTNESS.md) is compared with each new one.
    TracedPoint m_saved;
    int m_savedAt = 0;
    // The largest floats in the traced region, and the quiet floats: rebuilt
    // only where a step changes the pixels, which most steps do not.
    float m_highestX = 0;
    float m_highestY = 0;
    std::array<float, 4> m_quietLowest{};
    std::array<float, 4> m_quietHighest{};
};

// One step of each of `count` walks (see maxDirectionsTogether), at once.
void advanceTogether(const TraceSetup &setup, int count, DirectionWalk *const walks[]);

// Steps of `count` running walks (see maxDirectionsTogether) side by side,
// up to `most` each: quiet steps, which store nothing but the point, until
// one walk has taken `most` or meets a step that is not quiet; then the
// next step in full of each walk that met one or may not step quietly any
// further, so that the last step of a walk always stores its slots.
// Returns the most steps any of the walks took.
int stepTogether(const TraceSetup &setup, int count, DirectionWalk *const walks[], int most);
