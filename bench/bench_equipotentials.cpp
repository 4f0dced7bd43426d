// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/equipotentials.h"
#include "field/view/fieldview.h"
#include "field/raster/picture.h"

#include <benchmark/benchmark.h>

namespace {

// What the equipotentials add to a redraw: the lines of one configuration
// drawn into a picture of the given size, with the given number of threads
// (0: one per core).
void equipotentials(benchmark::State &state)
{
    const int configuration = int(state.range(0));
    const int width = int(state.range(1));
    const int height = int(state.range(2));
    const int threads = int(state.range(3));
    FieldView view;
    view.redraw(configuration, false, width, height);
    const ChargeArrangement charges = chargeArrangement(configuration, view.centreX, view.centreY,
                                                        view.chargeOffset, view.fieldGain);
    const double step = equipotentialStep(configuration);
    Picture picture(width, height);
    std::size_t levels = 0;
    for (auto _ : state)
        levels = drawEquipotentials(picture, charges, step, equipotentialColour, threads).size();
    state.counters["levels"] = double(levels);
}

// The whole redraw at 1920 x 1000, lines of force up, without (0) and with
// (1) the equipotentials: the difference is what the button adds.
void redraw(benchmark::State &state)
{
    const int configuration = int(state.range(0));
    const bool equipotentialsDown = state.range(1) != 0;
    FieldView view;
    for (auto _ : state)
        benchmark::DoNotOptimize(view.redraw(configuration, false, 1920, 1000, {}, equipotentialsDown));
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int threads : {0, 1})
        for (int configuration = 0; configuration < configurationCount; ++configuration)
            b->Args({configuration, 1920, 1000, threads});
}

} // namespace

BENCHMARK(equipotentials)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(redraw)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
