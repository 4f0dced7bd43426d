#include "field/fieldview.h"
#include "field/tracing.h"

#include <benchmark/benchmark.h>

namespace {

TraceSetup setupOf(const FieldView &view, int configuration)
{
    return traceSetup(configuration, view.viewWidth, view.viewHeight, view.centreX, view.centreY,
                      view.chargeOffset, view.fieldGain, view.signIndex);
}

// Steps of one redraw with lines, counted by a traced run of every direction.
std::uint64_t stepsOfRedraw(int configuration, int width, int height)
{
    if (configuration < Dipole || configuration > Quadrupole)
        return 0;
    FieldView view;
    view.redraw(configuration, false, width, height);
    view.signIndex = 3 - configuration;
    const TraceSetup setup = setupOf(view, configuration);
    TraceCounters counters;
    for (int i = 0; i < tracedDirections; ++i) {
        TraceSlots slots;
        traceDirection(setup, i, slots, counters, [](const TracedPoint &, const TracedPoint &) {});
    }
    return counters.steps;
}

void redraw(benchmark::State &state)
{
    const int configuration = int(state.range(0));
    const int width = int(state.range(1));
    const int height = int(state.range(2));
    FieldView view;
    for (auto _ : state)
        benchmark::DoNotOptimize(view.redraw(configuration, true, width, height));
    const double steps = double(stepsOfRedraw(configuration, width, height));
    state.counters["steps"] = steps;
    state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
}

// Every direction traced on this thread with the extended evaluation of
// every charge, without drawing: what the redraw would cost without the
// fast path and the threads.
void extendedTrace(benchmark::State &state)
{
    const int configuration = int(state.range(0));
    FieldView view;
    view.redraw(configuration, false, int(state.range(1)), int(state.range(2)));
    view.signIndex = 3 - configuration;
    const TraceSetup setup = setupOf(view, configuration);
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
                long double x = p.x;
                long double y = p.y;
                long double xm = p.xm;
                for (int k = 0; k < setup.chargeCount; ++k) {
                    x += slots.fieldX[k];
                    y += slots.fieldY[k];
                    xm -= slots.fieldX[k];
                }
                p = {float(x), float(y), float(xm), p.ym};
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
            b->Args({configuration, w, h});
}

} // namespace

BENCHMARK(redraw)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(extendedTrace)
    ->Args({Dipole, 1920, 1000})
    ->Args({TwoPositive, 1920, 1000})
    ->Args({Quadrupole, 1920, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
