// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/contours.h"
#include "field/model/arrangementfield.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int width = 1920;
constexpr int height = 1000;

// Four charges of at most two units, spread as a teacher might.
Arrangement fourCharges()
{
    return {{{-320, -150, 2}, {260, -110, -1}, {-90, 210, 1}, {330, 190, -2}}};
}

// Twelve charges of nine units on a ring, alternately positive and negative
// (sign 1), or all positive (sign 0): the most any arrangement holds.
Arrangement twelveCharges(bool alternating)
{
    Arrangement arrangement;
    for (int k = 0; k < maxArrangedCharges; ++k) {
        const double angle = 2 * std::numbers::pi * k / maxArrangedCharges;
        const int q = alternating && k % 2 ? -maxChargeSize : maxChargeSize;
        arrangement.charges.push_back({int(std::lround(380 * std::cos(angle))), int(std::lround(380 * std::sin(angle))), q});
    }
    return arrangement;
}

Arrangement arrangementOf(int which)
{
    switch (which) {
    case 0:
        return fourCharges();
    case 1:
        return twelveCharges(true);
    default:
        return twelveCharges(false);
    }
}

// The contours of arrangement `which` (0: four charges, 1: twelve
// alternating, 2: twelve positive) at 1920 x 1000 at their own step, on
// `threads` threads (0: one per core).
void contours(benchmark::State &state)
{
    const ArrangementField field(arrangementOf(int(state.range(0))), width / 2, height / 2);
    const int threads = int(state.range(1));
    const double step = arrangementPotentialStep(field, width, height);
    std::size_t lines = 0;
    std::size_t vertices = 0;
    for (auto _ : state) {
        const std::vector<EquipotentialLine> traced = traceContours(field, width, height, step, threads);
        lines = traced.size();
        vertices = 0;
        for (const EquipotentialLine &line : traced)
            vertices += line.line.points.size();
    }
    state.counters["step"] = step;
    state.counters["lines"] = double(lines);
    state.counters["vertices"] = double(vertices);
}

// Choosing the step, which a redraw of an own arrangement does first.
void step(benchmark::State &state)
{
    const ArrangementField field(arrangementOf(int(state.range(0))), width / 2, height / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(arrangementPotentialStep(field, width, height));
}

} // namespace

BENCHMARK(contours)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(step)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
