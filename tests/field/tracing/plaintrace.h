// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plain tracing that the tests hold every build of the kernel to, free
// of Qt: tst_fieldlines uses it on the desktop, tst_kernelrows in the page's
// WebAssembly modules under node.

#include "field/tracing/kernel.h"
#include "field/tracing/kernelbuilds.h"
#include "field/model/configuration.h"
#include "field/model/numbers.h"
#include "field/raster/picture.h"
#include "field/tracing/tracing.h"
#include "tests/support/samebits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

// The reference: one step of the tracing in extended precision, written
// straight from the formulas, without anything of the fast path.
constexpr long double twoPi = 6.283185307179586476925286766559L;
constexpr int signTable[4] = {-1, 1, 1, -1};

struct Slots {
    float fieldX[4] = {};
    float fieldY[4] = {};
    float distSquared[4] = {};
    float fieldAngle[4] = {};
};

struct Point {
    float x = 0;
    float y = 0;
    float xm = 0;
    float ym = 0;
};

struct Geometry {
    int configuration = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    int centreX = 0;
    int centreY = 0;
    int chargeOffset = 210;
    int fieldGain = 30;
    int signIndex = 0;

    Geometry(int config, int width, int height)
        : configuration(config), viewWidth(width), viewHeight(height), centreX(width / 2),
          centreY(height / 2), signIndex(3 - config)
    {
    }

    bool quadrupole() const { return configuration == Quadrupole; }
};

// Angle (full turn subtracted above the charge), distance and field of one
// charge; false when the point is on it.
inline bool plainCharge(const Geometry &g, Slots &stored, int k, float x, float y, int chargeX, int chargeY,
                 long double numerator, bool secondOfTwo)
{
    const long double dx = x - static_cast<long double>(chargeX);
    const long double dy = y - static_cast<long double>(chargeY);
    float angle = dx != 0 ? float(std::atan(dy / dx)) : (dy > 0 ? -1.5707964f : 1.5707964f);
    if (dy < 0)
        angle = float(angle - twoPi);
    const long double s = dx > 0 ? 1 : -1;
    stored.fieldAngle[k] = angle;
    stored.distSquared[k] = float(dx * dx + dy * dy);
    if (stored.distSquared[k] == 0)
        return false;
    const long double factor = !secondOfTwo ? s : dx > 0 ? signTable[g.signIndex] : signTable[g.signIndex + 2];
    stored.fieldX[k] = float(std::cos(static_cast<long double>(angle)) * (numerator / stored.distSquared[k])
                            * factor * static_cast<long double>(g.fieldGain));
    stored.fieldY[k] = float(std::sin(static_cast<long double>(angle)) * (numerator / stored.distSquared[k])
                            * factor * static_cast<long double>(g.fieldGain));
    return true;
}

inline bool plainStep(const Geometry &g, Point &p, Slots &stored)
{
    const int cx = g.centreX;
    const int cy = g.centreY;
    const int off = g.chargeOffset;
    int count = 2;
    if (g.quadrupole()) {
        count = 4;
        if (!plainCharge(g, stored, 0, p.x, p.y, cx - off, cy, 15 * +1, false)
            || !plainCharge(g, stored, 1, p.x, p.y, cx, cy + off, 15 * -1, false)
            || !plainCharge(g, stored, 2, p.x, p.y, cx + off, cy, 15 * +1, false)
            || !plainCharge(g, stored, 3, p.x, p.y, cx, cy - off, 15 * -1, false))
            return false;
    } else if (!plainCharge(g, stored, 0, p.x, p.y, cx - off, cy, 15, false)
               || !plainCharge(g, stored, 1, p.x, p.y, cx + off, cy, -15, true)) {
        return false;
    }
    long double x = p.x;
    long double y = p.y;
    long double xm = p.xm;
    long double ym = p.ym;
    for (int k = 0; k < count; ++k) {
        x += stored.fieldX[k];
        y += stored.fieldY[k];
        xm -= stored.fieldX[k];
        ym -= stored.fieldY[k];
    }
    p = {float(x), float(y), float(xm), g.quadrupole() ? float(ym) : p.ym};
    return true;
}

inline Point plainStart(const Geometry &g, int i)
{
    const long double theta = i * twoPi / 16;
    const long double c = std::cos(theta);
    const long double s = std::sin(theta);
    return {float((g.centreX - g.chargeOffset) + 5 * c), float(g.centreY + 5 * s),
            float((g.centreX + g.chargeOffset) - 5 * c), float(g.centreY - 5 * s)};
}

inline bool plainInside(const Geometry &g, const Point &p, int j)
{
    const long double yLimit = g.quadrupole() ? g.viewHeight / 2.0L : g.viewHeight;
    return p.x >= 0 && p.x <= g.viewWidth / 2.0L + 1 && p.y >= 0 && p.y <= yLimit && j < 600000;
}

inline std::int64_t plainRound(float v)
{
    return std::int64_t(std::nearbyint(static_cast<long double>(v)));
}

inline void plainSegment(Picture &picture, float x1, float y1, float x2, float y2)
{
    picture.moveTo(plainRound(x1), plainRound(y1));
    picture.lineTo(plainRound(x2), plainRound(y2));
}

inline TraceSetup setupFor(const Geometry &g)
{
    return traceSetup(g.configuration, g.viewWidth, g.viewHeight, g.centreX, g.centreY, g.chargeOffset,
                      g.fieldGain);
}

inline int stepsOf(const TraceSetup &setup, int direction)
{
    DirectionWalk walk(setup, direction);
    walk.run(setup);
    return walk.steps();
}

inline void plainSteps(const Geometry &g, Picture &picture, Point &p, const Point &before)
{
    plainSegment(picture, before.x, before.y, p.x, p.y);
    plainSegment(picture, before.xm, before.y, p.xm, p.y);
    if (g.quadrupole()) {
        plainSegment(picture, before.x, before.ym, p.x, p.ym);
        plainSegment(picture, before.xm, before.ym, p.xm, p.ym);
    }
}

inline void plainAxis(const Geometry &g, Picture &picture)
{
    if (!g.quadrupole())
        return;
    picture.moveTo(g.centreX, g.centreY - g.chargeOffset + 5);
    picture.lineTo(g.centreX, g.centreY - 1);
    picture.moveTo(g.centreX, g.centreY + g.chargeOffset - 5);
    picture.lineTo(g.centreX, g.centreY + 1);
}


// Every build of the kernel at one point, against the plain evaluation
// (where a build proves a lane) and against each other (bit for bit, and
// the same lanes proven): an empty string when all agree. A build that
// fuses its multiply-adds rounds differently in the last bit of a double,
// so it may prove a lane the others leave, or leave one they prove: it is
// held to the plain evaluation alone.
inline std::string kernelFault(const TraceSetup &setup, int pair, float x, float y, const Slots &plain)
{
    struct Build {
        const char *name = "";
        ChargeValues values{};
        unsigned proven = 0;
        bool fused = false;
    };
    // No allocation: this runs at every step of millions. The portable
    // build, last in the list, is the one the others are compared with.
    std::array<Build, 2 * 8> builds;
    int count = 0;
    const std::span<const KernelBuild> table = kernelBuilds();
    for (auto build = table.rbegin(); build != table.rend(); ++build) {
        if (!build->available())
            continue;
        // A pair alone and two pairs among four: three results a build at most.
        if (count + 3 > int(builds.size()))
            return "more builds than the comparison holds";
        if (build->evaluatePair) {
            Build &single = builds[std::size_t(count++)];
            single = {build->name, {}, 0, build->fused};
            single.proven = build->evaluatePair(setup.pairs[pair], x, y, single.values);
        }
        if (build->evaluatePairs) {
            // Between other points, so that lanes mixed up between pairs show.
            const ChargePairLanes *four[] = {&setup.pairs[pair], &setup.pairs[pair], &setup.pairs[pair],
                                             &setup.pairs[pair]};
            const float xs[] = {x + 1, x, x - 1, x};
            const float ys[] = {y - 1, y, y + 1, y};
            ChargeValues values[4];
            unsigned proven[4];
            build->evaluatePairs(maxChargePairs, four, xs, ys, values, proven);
            builds[std::size_t(count++)] = {build->name, values[1], proven[1], build->fused};
            builds[std::size_t(count++)] = {build->name, values[3], proven[3], build->fused};
        }
    }
    for (int b = 0; b < count; ++b) {
        const Build &build = builds[std::size_t(b)];
        for (int lane = 0; lane < 2; ++lane) {
            const int k = 2 * pair + lane;
            const ChargeValues &v = build.values;
            const ChargeValues &first = builds.front().values;
            if ((build.proven & (1u << lane))
                && !(sameBits(v.fieldX[lane], plain.fieldX[k]) && sameBits(v.fieldY[lane], plain.fieldY[k])
                     && sameBits(v.distSquared[lane], plain.distSquared[k])
                     && sameBits(v.angle[lane], plain.fieldAngle[k])))
                return std::string(build.name) + ": slot " + std::to_string(k) + " proven but differs";
            if (build.fused)
                continue;
            if (build.proven != builds.front().proven
                || !(sameBits(v.fieldX[lane], first.fieldX[lane]) && sameBits(v.fieldY[lane], first.fieldY[lane])
                     && sameBits(v.distSquared[lane], first.distSquared[lane])
                     && sameBits(v.angle[lane], first.angle[lane])))
                return std::string(build.name) + ": slot " + std::to_string(k) + " differs from the portable build";
        }
    }
    return {};
}

// A quiet walk from `start` that nothing but its moves and its charges
// stops: no saved point, and for every coordinate one box far wider than
// the traced region and its mirror image (but finite, as the kernel needs).
inline QuietLanesWalk unboxedQuietWalk(const TraceSetup &setup, const TracedPoint &start)
{
    const auto reach = float(4 * (setup.xLimit + setup.yLimit));
    return {{start.x, start.y, start.xm, start.ym},
            {-reach, -reach, -reach, -reach},
            {reach, reach, reach, reach},
            {NAN, NAN, NAN, NAN}};
}

// Charges that no traced configuration has: one whose strength differs on
// its two sides, and one whose strength a float cannot hold. Quiet steps,
// whose fields take one strength a charge, in float in some builds, must
// leave every step of every walk to the full step. What went wrong, or
// nothing.
inline std::string unusualChargeFault(QuietSteps quietSteps, int configuration, int walks)
{
    const std::pair<const char *, void (*)(ChargePairLanes &)> unusual[] = {
        {"sided", [](ChargePairLanes &pair) { pair.gainLeft[1] = -pair.gainLeft[1]; }},
        {"strength between floats",
         [](ChargePairLanes &pair) {
             pair.gainRight[1] *= 1 + 0x1p-40;
             pair.gainLeft[1] = pair.gainRight[1];
         }},
    };
    for (const auto &[name, change] : unusual) {
        TraceSetup setup = setupFor(Geometry(configuration, 1920, 1000));
        change(setup.pairs[std::size_t(setup.chargeCount / 2 - 1)]);
        QuietLanesWalk lanes[maxChargePairs];
        for (int w = 0; w < walks; ++w)
            lanes[w] = unboxedQuietWalk(setup, startPoint(setup, 7 + w));
        quietSteps(walks, setup.chargeCount, setup.pairs.data(), lanes, 97);
        for (int w = 0; w < walks; ++w) {
            if (lanes[w].taken != 0 || !lanes[w].stopped)
                return std::string(name) + ": walk " + std::to_string(w) + " took " + std::to_string(lanes[w].taken)
                    + " quiet steps";
        }
    }
    return {};
}

// How many stops in a thousand quiet steps the build of `quietSteps` (or
// the chosen one, for quietStepsInLanes) may make where nothing but its
// proofs stops it: a bound looser than it needs to be would make far more.
// Fields in float have a bound twice as wide.
inline int quietStopsAllowed(QuietSteps quietSteps)
{
    for (const KernelBuild &build : kernelBuilds()) {
        const bool chosen = quietSteps == quietStepsInLanes && build.quietSteps && build.available();
        if (chosen || (build.quietSteps && build.quietSteps == quietSteps))
            return build.quietFieldsInFloat ? 25 : 15;
    }
    return 15;
}
