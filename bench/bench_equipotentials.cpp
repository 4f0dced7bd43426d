#include "field/equipotentials.h"
#include "field/fieldview.h"
#include "field/picture.h"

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

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int threads : {0, 1})
        for (int configuration = 0; configuration < configurationCount; ++configuration)
            b->Args({configuration, 1920, 1000, threads});
}

} // namespace

BENCHMARK(equipotentials)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
