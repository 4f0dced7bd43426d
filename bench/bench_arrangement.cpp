// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's arrangement redrawn in full, as a drag of one of its charges
// redraws it on every move: lines of force, equipotentials and the drawing,
// at 1920 x 1000 on every processor.
#include "field/view/fieldview.h"

#include <benchmark/benchmark.h>

namespace {

// Four charges of |q| <= 2, as a lesson sets them: an unequal dipole with
// a charge beside it and one below.
const Arrangement fourCharges{{{-260, -40, 2}, {230, 10, -1}, {40, 220, -2}, {-30, -260, 1}}};

// Twelve charges of 9 on a ring, alternating in sign: the most a file may hold.
Arrangement twelveNines()
{
    Arrangement arrangement;
    const int ring[12][2] = {{400, 0},   {346, 200},  {200, 346},  {0, 400},   {-200, 346}, {-346, 200},
                             {-400, 0},  {-346, -200}, {-200, -346}, {0, -400}, {200, -346}, {346, -200}};
    for (int i = 0; i < 12; ++i)
        arrangement.charges.push_back({ring[i][0], ring[i][1], i % 2 ? -9 : 9});
    return arrangement;
}

void redrawArrangement(benchmark::State &state, const Arrangement &arrangement)
{
    FieldView view;
    view.arrangement = arrangement;
    view.threads = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(view.redraw(OwnArrangement, true, 1920, 1000, {}, true));
    state.counters["lines"] = double(view.figure.linesOfForce.size());
    state.counters["equipotentials"] = double(view.figure.equipotentials.size());
}

void fourChargesRedraw(benchmark::State &state)
{
    redrawArrangement(state, fourCharges);
}

void twelveNinesRedraw(benchmark::State &state)
{
    redrawArrangement(state, twelveNines());
}

} // namespace

// The thread count is the argument: 0 for one per processor.
BENCHMARK(fourChargesRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(twelveNinesRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
