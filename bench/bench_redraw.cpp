// SPDX-License-Identifier: GPL-3.0-or-later
#include "plainstep.h"
#include "field/view/fieldview.h"
#include "field/raster/picture.h"
#include "field/tracing/tracing.h"

#include <benchmark/benchmark.h>

namespace {

TraceSetup setupOf(const FieldView &view, int configuration)
{
    return traceSetup(configuration, view.viewWidth, view.viewHeight, view.centreX, view.centreY,
                      view.chargeOffset, view.fieldGain);
}

// Steps of one redraw with lines, counted by a traced run of every direction.
std::uint64_t stepsOfRedraw(int configuration, int width, int height)
{
    if (configuration < Dipole || configuration > Quadrupole)
        return 0;
    FieldView view;
    view.redraw(configuration, false, width, height);
    const TraceSetup setup = setupOf(view, configuration);
    std::uint64_t steps = 0;
    for (int i = 0; i < tracedDirections; ++i) {
        DirectionWalk walk(setup, i);
        walk.run(setup);
        steps += std::uint64_t(walk.steps());
    }
    return steps;
}

// A redraw with lines, as in the window: the thread count is the fourth
// argument (0 for one per processor).
void redraw(benchmark::State &state)
{
    const int configuration = int(state.range(0));
    const int width = int(state.range(1));
    const int height = int(state.range(2));
    FieldView view;
    view.threads = int(state.range(3));
    for (auto _ : state)
        benchmark::DoNotOptimize(view.redraw(configuration, true, width, height));
    const double steps = double(stepsOfRedraw(configuration, width, height));
    state.counters["steps"] = steps;
    state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
}

// The plain port: every direction traced on this thread with the extended
// evaluation of every charge, step after step to the limit, and drawn:
// what the redraw would cost without the fast path, the threads and the
// skipping of repeated steps.
void plainPort(benchmark::State &state)
{
    const int configuration = int(state.range(0));
    FieldView view;
    view.redraw(configuration, false, int(state.range(1)), int(state.range(2)));
    const TraceSetup setup = setupOf(view, configuration);
    Picture picture(view.viewWidth, view.viewHeight, clBlack);
    picture.pen = clGray;
    std::uint64_t steps = 0;
    for (auto _ : state) {
        for (int i = 0; i < tracedDirections; ++i) {
            TracedPoint p = startPoint(setup, i);
            TraceSlots slots;
            for (int j = 0; insideTracedRegion(setup, p) && j < maxTraceSteps; ++j) {
                bool onCharge = false;
                for (int k = 0; k < setup.chargeCount && !onCharge; ++k)
                    onCharge = !evaluateChargeExtended(setup, k, p.x, p.y, slots);
                if (onCharge)
                    break;
                const TracedPoint next = movedByFields<long double>(setup, p, slots);
                drawStepSegments(picture, setup, p, next);
                p = next;
                ++steps;
            }
            benchmark::DoNotOptimize(slots);
        }
    }
    state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (const auto &[w, h] : {std::pair{1920, 1000}, std::pair{1024, 768}})
        for (int configuration = 0; configuration < configurationCount; ++configuration)
            b->Args({configuration, w, h, 0});
}

} // namespace

BENCHMARK(redraw)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(redraw)
    ->ArgsProduct({{Dipole, TwoPositive, Quadrupole}, {1920}, {1000}, {1, 2, 16}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(plainPort)
    ->Args({Dipole, 1920, 1000})
    ->Args({TwoPositive, 1920, 1000})
    ->Args({Quadrupole, 1920, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
