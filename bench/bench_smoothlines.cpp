// SPDX-License-Identifier: GPL-3.0-or-later
// The smooth lines of force of own arrangements at 1920 x 1000: a redraw's
// share of them, on one thread and on one per core.

#include "field/model/arrangementfield.h"
#include "field/tracing/smoothlines.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int width = 1920;
constexpr int height = 1000;

// Four charges of sizes up to 2, the largest a lesson usually shows.
Arrangement fourCharges()
{
    return {{{-300, -150, 2}, {300, -150, -1}, {-300, 200, 1}, {300, 200, -2}}};
}

// Twelve charges of size 9, alternating in sign around a ring: the most an
// arrangement holds, 864 lines leaving the positive ones.
Arrangement twelveLargeCharges()
{
    Arrangement arrangement;
    for (int i = 0; i < maxArrangedCharges; ++i) {
        const double angle = 2 * std::numbers::pi * i / maxArrangedCharges;
        arrangement.charges.push_back({int(std::lround(380 * std::cos(angle))),
                                       int(std::lround(380 * std::sin(angle))), i % 2 == 0 ? 9 : -9});
    }
    return arrangement;
}

void smoothLines(benchmark::State &state, const Arrangement &arrangement)
{
    const int threads = int(state.range(0));
    const ArrangementField field(arrangement, width / 2, height / 2);
    std::size_t lines = 0;
    std::size_t vertices = 0;
    for (auto _ : state) {
        const std::vector<Polyline> polylines = traceSmoothLines(field, width, height, threads);
        lines = polylines.size();
        vertices = 0;
        for (const Polyline &polyline : polylines)
            vertices += polyline.points.size();
    }
    state.counters["lines"] = double(lines);
    state.counters["vertices"] = double(vertices);
}

} // namespace

BENCHMARK_CAPTURE(smoothLines, fourCharges, fourCharges())
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(smoothLines, twelveLargeCharges, twelveLargeCharges())
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
