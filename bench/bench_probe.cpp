// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer probe on a full-HD client area: computation and window picture
// per mouse move, for every configuration with the components toggle up and down.

#include "field/view/fieldview.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int clientWidth = 1920;
constexpr int clientHeight = 1000;

struct Pointer {
    int x;
    int y;
};

// A repeatable scatter of pointer positions over the whole client area.
std::vector<Pointer> scatteredPointers()
{
    std::vector<Pointer> pointers;
    std::uint32_t state = 12345;
    const auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % std::uint32_t(range));
    };
    for (int k = 0; k < 1024; ++k)
        pointers.push_back({next(clientWidth), next(clientHeight)});
    return pointers;
}

// The pointer sweeping just above and below the wire, where its elements'
// arrows are longest.
std::vector<Pointer> pointersNearTheWire()
{
    std::vector<Pointer> pointers;
    for (int k = 0; k < 1024; ++k) {
        const int distance = 6 + k % 40;
        pointers.push_back({300 + k, clientHeight / 2 + (k % 2 ? distance : -distance)});
    }
    return pointers;
}

// The pointer circling the dipole's positive charge just outside its
// 6-pixel guard, where the arrows run tens of thousands of pixels off screen.
std::vector<Pointer> pointersNearACharge()
{
    std::vector<Pointer> pointers;
    const int chargeX = clientWidth / 2 - 210;
    const int chargeY = clientHeight / 2;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            if (dx * dx + dy * dy > 36)
                pointers.push_back({chargeX + dx, chargeY + dy});
    return pointers;
}

void runMoves(benchmark::State &state, const std::vector<Pointer> &pointers)
{
    const int configuration = int(state.range(0));
    const bool componentsDown = state.range(1) != 0;
    FieldView view;
    view.redraw(configuration, false, clientWidth, clientHeight);
    std::size_t k = 0;
    for (auto _ : state) {
        const Pointer p = pointers[k++ % pointers.size()];
        benchmark::DoNotOptimize(view.probe(configuration, componentsDown, p.x, p.y));
    }
}

void probeScattered(benchmark::State &state)
{
    runMoves(state, scatteredPointers());
}

void probeNearTheWire(benchmark::State &state)
{
    runMoves(state, pointersNearTheWire());
}

void probeNearACharge(benchmark::State &state)
{
    runMoves(state, pointersNearACharge());
}

} // namespace

BENCHMARK(probeScattered)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"configuration", "components"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(probeNearTheWire)
    ->ArgsProduct({{5}, {0, 1}})
    ->ArgNames({"configuration", "components"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(probeNearACharge)
    ->ArgsProduct({{2}, {0, 1}})
    ->ArgNames({"configuration", "components"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
