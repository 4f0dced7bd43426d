// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel table's rows of tst_fieldlines, without Qt, for the page's
// WebAssembly modules under node (web/CMakeLists.txt): every build of the
// kernel the module has, at every step of the traced lines, bit for bit
// against the plain evaluation in the module's own `long double` (IEEE
// binary128 there), the redraw's pixels and slots against the plain trace,
// the quiet steps against full steps (and left to them for charges no
// traced configuration has), the signs of zero fields and the
// arctangent's bound. The one argument names the module: "simd" expects
// the SIMD build chosen, "portable" the portable build alone.
#include "field/tracing/kernel.h"
#include "field/tracing/kernelbuilds.h"
#include "field/view/fieldview.h"
#include "field/model/numbers.h"
#include "field/raster/picture.h"
#include "field/tracing/tracing.h"
#include "tests/support/samebits.h"
#include "tests/field/tracing/plaintrace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

// Runs a list of named rows, each of which compares a fast path with a slower reference and prints
// PASS or FAIL. A row receives its geometry or its kernel function from main, builds its own
// TraceSetup and reports through CHECK, which counts a failure here and leaves the row at once.
// This counter is the one state the rows share: run reads it before and after a row, and main
// turns it into the exit status. The traced lines and redraws come first, then the signs of zero,
// the quiet steps for each kernel function, and last the arctangent.
int failures = 0;

// Ends the row on the first failed check.
#define CHECK(condition, ...)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::printf("FAIL  %s:%d: %s ", __FILE__, __LINE__, #condition);                                          \
            std::printf(__VA_ARGS__);                                                                                  \
            std::printf("\n");                                                                                         \
            ++failures;                                                                                                \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

// A row returns nothing, so its result is read from the change in failures. CHECK returns only
// from the function or lambda it stands in, so a failed row ends early while main goes on with the
// next one.
template <class Row>
void run(const std::string &name, Row row)
{
    const int before = failures;
    row();
    std::printf("%s  %s\n", failures == before ? "PASS" : "FAIL", name.c_str());
    // Flushed after each row, so the results so far are still printed if a later row aborts the
    // program.
    std::fflush(stdout);
}

struct TracedRow {
    const char *name;
    int configuration;
    int width;
    int height;
    // Upper limit for the whole row, summed over its 16 directions, not for a single line.
    int mostFallbacks;
};

// As fastStepsEqualExtended of tst_fieldlines: the fallbacks are those of
// the proofs, the same in every module.
void fastStepsEqualExtended(const TracedRow &row)
{
    // The plain trace leads and the fast one follows in lockstep. Each step moves both points,
    // compares them bit for bit and hands the plain slots to kernelFault, so the first difference
    // is reported at the step where it arises and not thousands of steps later.
    const Geometry g(row.configuration, row.width, row.height);
    const TraceSetup setup = setupFor(g);
    const int charges = g.quadrupole() ? 4 : 2;
    Picture plainPicture(row.width, row.height, clBlack);
    plainPicture.pen = clGray;
    // Declared outside the loop over directions, so after it these slots hold the last step of the
    // last direction, which is the state the redraw is compared with further down.
    Slots last;
    std::uint64_t steps = 0;
    std::uint64_t fallbacks = 0;
    for (int i = 0; i < 16; ++i) {
        Point p = plainStart(g, i);
        const TracedPoint start = startPoint(setup, i);
        // The ym of a start point is compared for the quadrupole only; after a step it is compared
        // for every configuration.
        CHECK(sameBits(start.x, p.x) && sameBits(start.y, p.y) && sameBits(start.xm, p.xm)
                  && (!g.quadrupole() || sameBits(start.ym, p.ym)),
              "direction %d: start point", i);
        TracedPoint fast = start;
        TraceSlots fastSlots;
        int j = 0;
        for (; plainInside(g, p, j); ++j) {
            CHECK(insideTracedRegion(setup, fast), "the fast path left the traced region early");
            // plainStep moves p in place and the slots belong to the position before the move, so
            // kernelFault needs this copy.
            const Point before = p;
            CHECK(plainStep(g, p, last), "direction %d step %d: the plain step ended", i, j);
            CHECK(traceStep(setup, fast, fastSlots, fallbacks), "direction %d step %d: the step ended", i, j);
            // Charges are evaluated two at a time: the quadrupole has pairs 0 and 1, the other
            // configurations pair 0 alone.
            for (int pair = 0; pair < charges / 2; ++pair) {
                const std::string fault = kernelFault(setup, pair, before.x, before.y, last);
                CHECK(fault.empty(), "direction %d step %d: %s", i, j, fault.c_str());
            }
            CHECK(sameBits(fast.x, p.x) && sameBits(fast.y, p.y) && sameBits(fast.xm, p.xm) && sameBits(fast.ym, p.ym),
                  "direction %d step %d: the point differs", i, j);
            plainSteps(g, plainPicture, p, before);
        }
        plainAxis(g, plainPicture);
        steps += std::uint64_t(j);
        // The plain trace has just ended, so the fast point must be outside the region too. The
        // one exception is a line that ran to 600000 steps, whose point must still be inside.
        CHECK(insideTracedRegion(setup, fast) == (j == 600000), "direction %d: where it ended", i);
        // stepsOf must arrive at the same count as the loop above, for a line that left the region
        // as well as for one that ran to the limit.
        CHECK(stepsOf(setup, i) == j, "direction %d: %d steps, the plain trace %d", i, stepsOf(setup, i), j);
    }
    std::printf("      %llu steps, %llu charge evaluations redone in extended precision\n",
                static_cast<unsigned long long>(steps), static_cast<unsigned long long>(fallbacks));
    CHECK(fallbacks <= std::uint64_t(row.mostFallbacks), "the fast path falls back too often");

    FieldView view;
    view.redraw(row.configuration, true, row.width, row.height);
    for (int k = 0; k < charges; ++k) {
        CHECK(sameBits(view.fieldX[k], last.fieldX[k]) && sameBits(view.fieldY[k], last.fieldY[k])
                  && sameBits(view.distSquared[k], last.distSquared[k])
                  && sameBits(view.fieldAngle[k], last.fieldAngle[k]),
              "slot %d of the redraw", k);
    }
    // Without a quadrupole only the first two entries are used. The order of the entries does not
    // matter for the mask below, as being near one charge is enough.
    const int chargeXs[] = {g.centreX - g.chargeOffset, g.centreX + g.chargeOffset, g.centreX, g.centreX};
    const int chargeYs[] = {g.centreY, g.centreY, g.centreY + g.chargeOffset, g.centreY - g.chargeOffset};
    int differences = 0;
    for (int y = 0; y < g.viewHeight; ++y) {
        for (int x = 0; x < g.viewWidth; ++x) {
            // The plain picture is painted by plainSteps and plainAxis alone, so the square around
            // each charge is left out of the comparison. A distance of up to 6 either way makes it
            // 13 by 13 pixels.
            bool nearCharge = false;
            for (int k = 0; k < charges; ++k)
                nearCharge |= std::abs(x - chargeXs[k]) <= 6 && std::abs(y - chargeYs[k]) <= 6;
            if (!nearCharge)
                differences += view.window.pixel(x, y) != plainPicture.pixel(x, y);
        }
    }
    CHECK(differences == 0, "%d pixels of the redraw differ from the plain trace", differences);
}

// As zeroFieldsKeepTheirSign.
void zeroFieldsKeepTheirSign(int configuration, int charge)
{
    const Geometry g(configuration, 1024, 768);
    const TraceSetup setup = setupFor(g);
    const int off = g.chargeOffset;
    // Listed in the order of the quadrupole's charge numbers. With two charges, 2 * charge picks
    // the entries left and right of the centre: charge 1 takes entry 2, at centreX + off.
    const int charges[4][2] = {{g.centreX - off, g.centreY}, {g.centreX, g.centreY + off},
                               {g.centreX + off, g.centreY}, {g.centreX, g.centreY - off}};
    const int *at = g.quadrupole() ? charges[charge] : charges[2 * charge];
    // Charge 2, for example, is lane 0 of pair 1, and charge 1 is lane 1 of pair 0.
    const int pair = charge / 2;
    const int lane = charge % 2;
    // Both sides of the charge are needed, as the sign of the zero may depend on the side. The
    // point stays on the charge's own row, so the y component of its field vanishes.
    for (const float across : {-300.0f, -7.5f, -1.0f, 1.0f, 7.5f, 300.0f}) {
        const float x = float(at[0]) + across;
        const float y = float(at[1]);
        Point p{x, y};
        Slots plain;
        CHECK(plainStep(g, p, plain), "plain step");
        // This comparison accepts both +0 and -0; only sameBits below tells them apart.
        CHECK(plain.fieldY[charge] == 0.0f, "field across not zero");
        ChargeValues values;
        // Bit 0 of the result stands for lane 0 and bit 1 for lane 1. The lane has to be proven
        // here, so that the sign comes from the fast evaluation and not from a fallback.
        const unsigned proven = evaluateChargePair(setup.pairs[std::size_t(pair)], x, y, values);
        CHECK((proven >> lane) & 1u, "not proven at %g", double(across));
        CHECK(sameBits(values.fieldY[lane], plain.fieldY[charge]), "sign of zero at %g", double(across));
        const std::string fault = kernelFault(setup, pair, x, y, plain);
        CHECK(fault.empty(), "%s", fault.c_str());
    }
}

const int configurations[] = {Dipole, TwoPositive, Quadrupole};
const char *const configurationNames[] = {"dipole", "two positive", "quadrupole"};

// As stepsInLanesEqualSingleSteps.
void stepsInLanesEqualSingleSteps(QuietSteps quietSteps, int configuration, int walks)
{
    // The lanes run ahead by up to 97 steps per call, then the reference repeats as many single
    // steps with traceStep and must land on the same bits. Each walk has its own count, since one
    // may stop while the others go on.
    const TraceSetup setup = setupFor(Geometry(configuration, 1920, 1000));
    // The first entries serve the first walks, so one walk uses direction 9 of the quadrupole or 7
    // of the others.
    const std::array<int, 4> directions =
        setup.quadrupole ? std::array<int, 4>{9, 11, 10, 12} : std::array<int, 4>{7, 9, 6, 10};
    constexpr int steps = 3000;
    QuietLanesWalk lanes[maxChargePairs];
    TracedPoint reference[maxChargePairs];
    int taken[maxChargePairs]{};
    for (int w = 0; w < walks; ++w) {
        reference[w] = startPoint(setup, directions[std::size_t(w)]);
        const TracedPoint &start = reference[w];
        lanes[w] = unboxedQuietWalk(setup, start);
    }
    TraceSlots stored;
    std::uint64_t fallbacks = 0;
    int stops = 0;
    // Runs until the slowest walk has its 3000 steps. Without any stop that takes 31 calls and
    // ends at 3007.
    while (*std::min_element(taken, taken + walks) < steps) {
        quietSteps(walks, setup.chargeCount, setup.pairs.data(), lanes, 97);
        for (int w = 0; w < walks; ++w) {
            // Checked before it is used as a loop count; taken covers the last call only, while
            // the array of that name adds up the whole walk.
            CHECK(lanes[w].taken >= 0 && lanes[w].taken <= 97, "taken");
            for (int step = 0; step < lanes[w].taken; ++step)
                CHECK(traceStep(setup, reference[w], stored, fallbacks), "reference step");
            taken[w] += lanes[w].taken;
            const float *point = lanes[w].point;
            const TracedPoint &p = reference[w];
            CHECK(sameBits(point[0], p.x) && sameBits(point[1], p.y) && sameBits(point[2], p.xm)
                      && sameBits(point[3], p.ym),
                  "walk %d after %d steps", w, taken[w]);
            // A stopped walk still stands before the step it could not take. The reference takes
            // it as a full step and its point is copied back into the lane; without that the walk
            // would stop at the same place in every call and the loop would not end.
            if (lanes[w].stopped) {
                ++stops;
                CHECK(traceStep(setup, reference[w], stored, fallbacks), "reference step");
                const TracedPoint &q = reference[w];
                std::copy_n(std::array<float, 4>{q.x, q.y, q.xm, q.ym}.begin(), 4, lanes[w].point);
                ++taken[w];
            }
        }
    }
    const int all = std::accumulate(taken, taken + walks, 0);
    // The allowance is in stops per thousand steps and depends on the kernel function: an
    // allowance of 2 would let 6000 steps stop 12 times.
    CHECK(stops * 1000 <= quietStopsAllowed(quietSteps) * all, "quiet steps stop too often: %d in %d", stops, all);
}

// As quietMovesEqualFullSteps.
void quietMovesEqualFullSteps(QuietSteps quietSteps, int configuration, int walks)
{
    const TraceSetup setup = setupFor(Geometry(configuration, 1920, 1000));
    // The fixed seed gives a row the same points on each run, so a reported point can be found
    // again.
    std::mt19937 random(unsigned(configuration * 10 + walks));
    std::uniform_real_distribution<float> anywhereX(0, float(setup.xLimit));
    std::uniform_real_distribution<float> anywhereY(0, float(setup.yLimit));
    std::uniform_real_distribution<float> nearby(-30, 30);
    constexpr int points = 20000;
    int quiet = 0;
    for (int first = 0; first < points; first += walks) {
        QuietLanesWalk lanes[maxChargePairs];
        TracedPoint from[maxChargePairs];
        for (int w = 0; w < walks; ++w) {
            const int n = first + w;
            const TracedCharge &charge = setup.charges[std::size_t(n % setup.chargeCount)];
            // Even n start within 30 of a charge along each axis, where the field changes fastest;
            // odd n start anywhere within the limits.
            const bool close = n % 2 == 0;
            // x is drawn before y in a statement of its own, which fixes the order in which the
            // generator is used.
            const float x = close ? float(charge.x) + nearby(random) : anywhereX(random);
            const float y = close ? float(charge.y) + nearby(random) : anywhereY(random);
            // The last two values are the point mirrored through the centre: with centreX at 960,
            // an x of 100 gives 1820.
            from[w] = {x, y, float(2 * setup.centreX) - x, float(2 * setup.centreY) - y};
            lanes[w] = unboxedQuietWalk(setup, from[w]);
        }
        quietSteps(walks, setup.chargeCount, setup.pairs.data(), lanes, 1);
        for (int w = 0; w < walks; ++w) {
            // Stays at the starting point if the lane took no step, so the comparison below also
            // proves that a stopped lane leaves its point untouched.
            TracedPoint expected = from[w];
            if (lanes[w].taken == 1) {
                ++quiet;
                TraceSlots stored;
                std::uint64_t fallbacks = 0;
                CHECK(traceStep(setup, expected, stored, fallbacks), "full step");
            } else {
                CHECK(lanes[w].stopped, "neither taken nor stopped");
            }
            const float *point = lanes[w].point;
            CHECK(sameBits(point[0], expected.x) && sameBits(point[1], expected.y) && sameBits(point[2], expected.xm)
                      && sameBits(point[3], expected.ym),
                  "from (%.9g, %.9g)", double(from[w].x), double(from[w].y));
        }
    }
    // Lanes that always stopped would pass every comparison above, so more than 15000 of the 20000
    // points must be taken quietly.
    CHECK(quiet > points * 3 / 4, "%d of %d quiet", quiet, points);
}

// As fastArctanWithinBound.
void fastArctanWithinBound(Arctan arctan)
{
    double worst = 0;
    for (int i = -200000; i <= 200000; ++i) {
        // i * 1e-4 runs from -20 to 20, so sinh spreads the quotients up to about 2.4e8 in size,
        // yet places them closely around zero.
        const double q = std::sinh(i * 1e-4) * 1.0000001;
        // Both signs of dx matter, as the result is the arctangent of the quotient and not an
        // angle by quadrant: dy = -1 with dx = -1 must give pi/4.
        for (const double dx : {1.0, -1.0, 3.7, -1e-3}) {
            const double dy = q * dx;
            // The division is done in long double as well, so the reference does not carry a
            // quotient rounded to double.
            const long double exact = std::atan(static_cast<long double>(dy) / dx);
            // A relative error has no meaning at zero; the sign of that result is checked at the
            // end.
            if (exact == 0)
                continue;
            worst = std::max(worst, double(std::fabs((arctan(dy, dx) - exact) / exact)));
        }
    }
    std::printf("      largest relative error of the arctangent: %g (bound %g)\n", worst, fastArctanRelativeError);
    // The bound must lie between 8 and 64 times the largest error found: for an error of 1e-15,
    // above 8e-15 and below 6.4e-14.
    CHECK(worst * 8 < fastArctanRelativeError, "too close to the bound");
    CHECK(fastArctanRelativeError < worst * 64, "the bound is too loose");
    // 0 / -2 is -0, and its arctangent has to keep that sign.
    CHECK(std::signbit(arctan(0.0, -2.0)) && !std::signbit(arctan(0.0, 2.0)), "sign of zero");
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string module = argc > 1 ? argv[1] : "";
    const std::span<const KernelBuild> builds = kernelBuilds();
    for (const KernelBuild &build : builds)
        std::printf("kernel build %s: %s\n", build.name, build.available() ? "compared" : "skipped");

    // The module's choice: the SIMD build first in the SIMD module, the
    // portable one alone in the portable module.
    run("the module's builds", [&] {
        CHECK(std::strcmp(builds.back().name, "portable") == 0, "the portable build is not last");
        if (module == "simd")
            CHECK(builds.size() == 2 && std::strstr(builds.front().name, "WebAssembly SIMD"), "no SIMD build");
        else
            CHECK(module == "portable" && builds.size() == 1, "expected the portable build alone");
        // The references are only as exact as long double: 113 binary digits here, whereas the x87
        // format has 64, so a module with a shorter type must not pass.
        CHECK(std::numeric_limits<long double>::digits == 113, "long double is not binary128 here");
    });

    const TracedRow traced[] = {
        {"dipole 1920x1000", Dipole, 1920, 1000, 45},
        {"two positive 1920x1000", TwoPositive, 1920, 1000, 35},
        {"quadrupole 1920x1000", Quadrupole, 1920, 1000, 130},
        {"dipole 1024x768", Dipole, 1024, 768, 10},
        {"two positive 1024x768", TwoPositive, 1024, 768, 20},
        {"quadrupole 1024x768", Quadrupole, 1024, 768, 15},
        {"quadrupole odd 1023x767", Quadrupole, 1023, 767, 17},
    };
    for (const TracedRow &row : traced)
        run(std::string("fastStepsEqualExtended, ") + row.name, [&] { fastStepsEqualExtended(row); });

    // Pairs of configuration and charge number. The two quadrupole rows cover lane 1 of pair 0 and
    // lane 0 of pair 1.
    const std::pair<int, int> zeroRows[] = {{Dipole, 0}, {Dipole, 1}, {TwoPositive, 1}, {Quadrupole, 1}, {Quadrupole, 2}};
    for (const auto &zeroRow : zeroRows) {
        const int configuration = zeroRow.first;
        const int charge = zeroRow.second;
        run("zeroFieldsKeepTheirSign, configuration " + std::to_string(configuration) + ", charge "
                + std::to_string(charge),
            [&] { zeroFieldsKeepTheirSign(configuration, charge); });
    }

    // The function callers get comes first, then that of each build which has one, so the same
    // code may be run under two names.
    std::vector<std::pair<QuietSteps, std::string>> quiet{{quietStepsInLanes, "chosen build"}};
    for (const KernelBuild &build : builds) {
        if (build.quietSteps)
            quiet.emplace_back(build.quietSteps, build.name);
    }
    for (const auto &quietRow : quiet) {
        const QuietSteps steps = quietRow.first;
        const std::string &name = quietRow.second;
        for (int c = 0; c < 3; ++c) {
            // The rows keep their walks in arrays of maxChargePairs, so walks must not go beyond
            // it.
            for (int walks = 1; walks <= maxChargePairs; ++walks) {
                const std::string row = name + ", " + configurationNames[c] + ", " + std::to_string(walks) + " walks";
                run("stepsInLanesEqualSingleSteps, " + row,
                    [&] { stepsInLanesEqualSingleSteps(steps, configurations[c], walks); });
                run("quietMovesEqualFullSteps, " + row, [&] { quietMovesEqualFullSteps(steps, configurations[c], walks); });
                run("unusualChargesTakeFullSteps, " + row, [&] {
                    const std::string fault = unusualChargeFault(steps, configurations[c], walks);
                    CHECK(fault.empty(), "%s", fault.c_str());
                });
            }
        }
    }
    for (const KernelBuild &build : builds) {
        if (build.arctan)
            run(std::string("fastArctanWithinBound, ") + build.name, [&] { fastArctanWithinBound(build.arctan); });
    }
    std::printf("%d failed\n", failures);
    // CHECK leaves a row at its first failure, so the number printed is that of the failed rows;
    // the status is 1 however many there are.
    return failures == 0 ? 0 : 1;
}
