// SPDX-License-Identifier: GPL-3.0-or-later
// How many pixels of the traced lines change when the fallback of the fast
// path, and the start of each line, are computed in another precision than
// x86's 80-bit extended one: __float128, as 64-bit ARM and WebAssembly have
// for long double, and double, as 32-bit ARM has. The proven values are
// those of the portable kernel ("Where long double is not 80-bit" in
// field/tracing/EXACTNESS.md). Run by hand:
//   fallbackprecision [WIDTH HEIGHT]

#include "plainstep.h"
#include "field/tracing/kernelbuilds.h"
#include "field/view/fieldview.h"
#include "field/raster/picture.h"
#include "field/tracing/tracing.h"
#include "field/tracing/tracingthreads.h"

#include <quadmath.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Quad {
    using Real = __float128;
    static Real atan(Real v) { return atanq(v); }
    static Real cos(Real v) { return cosq(v); }
    static Real sin(Real v) { return sinq(v); }
    static Real fullTurn() { return strtoflt128("6.283185307179586476925286766559005768394", nullptr); }
};

struct Double {
    using Real = double;
    static Real atan(Real v) { return std::atan(v); }
    static Real cos(Real v) { return std::cos(v); }
    static Real sin(Real v) { return std::sin(v); }
    static Real fullTurn() { return 2 * M_PI; }
};

// The extended evaluation of one charge, in Math's precision.
template <class Math>
bool evaluateCharge(const TraceSetup &setup, int k, float x, float y, TraceSlots &slots)
{
    using Real = typename Math::Real;
    const TracedCharge &charge = setup.charges[std::size_t(k)];
    const Real dx = Real(x) - charge.x;
    const Real dy = Real(y) - charge.y;
    float angle = dx != 0 ? float(Math::atan(dy / dx)) : (dy > 0 ? -halfPiFloat : halfPiFloat);
    if (dy < 0)
        angle = float(angle - Math::fullTurn());
    slots.fieldAngle[std::size_t(k)] = angle;
    slots.distSquared[std::size_t(k)] = float(dx * dx + dy * dy);
    if (slots.distSquared[std::size_t(k)] == 0)
        return false;
    const Real strength = Real(charge.numerator) / slots.distSquared[std::size_t(k)];
    const Real factor = dx > 0 ? charge.factorRight : charge.factorLeft;
    slots.fieldX[std::size_t(k)] = float(Math::cos(angle) * strength * factor * setup.fieldGain);
    slots.fieldY[std::size_t(k)] = float(Math::sin(angle) * strength * factor * setup.fieldGain);
    return true;
}

template <class Math>
TracedPoint start(const TraceSetup &setup, int direction)
{
    using Real = typename Math::Real;
    const Real theta = direction * Math::fullTurn() / tracedDirections;
    const Real r = traceStartRadius;
    return {float((setup.centreX - setup.chargeOffset) + r * Math::cos(theta)),
            float(setup.centreY + r * Math::sin(theta)),
            float((setup.centreX + setup.chargeOffset) - r * Math::cos(theta)),
            float(setup.centreY - r * Math::sin(theta))};
}

struct Count {
    long fallbacks = 0;
    long evaluations = 0;
};

// The lines as a platform with Math's long double would trace them.
template <class Math>
void traceLines(const TraceSetup &setup, Picture &picture, Count &count)
{
    const KernelBuild &portable = kernelBuilds().back();
    for (int i = 0; i < tracedDirections; ++i) {
        TracedPoint p = start<Math>(setup, i);
        TraceSlots slots;
        for (int j = 0; insideTracedRegion(setup, p) && j < maxTraceSteps; ++j) {
            bool onCharge = false;
            for (int pair = 0; pair < setup.chargeCount / 2 && !onCharge; ++pair) {
                ChargeValues values;
                const unsigned proven = portable.evaluatePair(setup.pairs[std::size_t(pair)], p.x, p.y, values);
                for (int lane = 0; lane < 2 && !onCharge; ++lane) {
                    const std::size_t k = std::size_t(2 * pair + lane);
                    ++count.evaluations;
                    if (proven & (1u << lane)) {
                        slots.fieldAngle[k] = values.angle[lane];
                        slots.distSquared[k] = values.distSquared[lane];
                        slots.fieldX[k] = values.fieldX[lane];
                        slots.fieldY[k] = values.fieldY[lane];
                    } else {
                        ++count.fallbacks;
                        onCharge = !evaluateCharge<Math>(setup, int(k), p.x, p.y, slots);
                    }
                }
            }
            if (onCharge)
                break;
            // The sums of the move are proven in double as in the library;
            // where that fails the platform sums in its long double. Summing
            // in Real every time gives the same floats wherever the proof holds.
            const TracedPoint next = movedByFields<typename Math::Real>(setup, p, slots);
            drawStepSegments(picture, setup, p, next);
            p = next;
        }
    }
}

int differingPixels(const Picture &a, const Picture &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    const int width = argc > 2 ? std::atoi(argv[1]) : 1920;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1000;
    for (const int configuration : {Dipole, TwoPositive, Quadrupole}) {
        FieldView view;
        view.redraw(configuration, false, width, height);
        const TraceSetup setup = traceSetup(configuration, width, height, view.centreX, view.centreY,
                                            view.chargeOffset, view.fieldGain);
        Picture extended(width, height, clBlack);
        extended.pen = clGray;
        int lit = 0;
        traceAllDirections(setup, 0, [&](DirectionWalk &walk) {
            for (const PixelStep &step : walk.drawn())
                drawPixelStep(extended, setup, step);
        });
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                lit += extended.pixel(x, y) != clBlack;
        std::printf("configuration %d, %dx%d: %d pixels of lines\n", configuration, width, height, lit);
        const auto compare = [&](const char *name, auto math) {
            Picture picture(width, height, clBlack);
            picture.pen = clGray;
            Count count;
            traceLines<decltype(math)>(setup, picture, count);
            std::printf("  fallback in %-10s %d pixels differ; %ld of %ld charge evaluations fell back\n", name,
                        differingPixels(picture, extended), count.fallbacks, count.evaluations);
        };
        compare("__float128", Quad{});
        compare("double", Double{});
    }
}
