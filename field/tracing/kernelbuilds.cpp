// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/kernelbuilds.h"

#include "field/tracing/kernels/builds.h"

#include <array>

// The order is the choice: on x86-64, AVX-512 for three or four pairs and
// for quiet steps, whose spare lanes step a walk ahead of itself; where the
// processor has AVX2 and FMA, the fused builds take the place of the AVX
// and SSE2 ones, as their chains of steps are shorter; then AVX for two
// pairs or more, SSE2 for the rest. In the page's SIMD module the SSE2
// kernel lowered to WebAssembly SIMD. Elsewhere the portable build alone.

namespace {

#if VOLTARIA_X86_KERNELS
// __builtin_cpu_init first: these may run before main, from the static
// choice below.
bool hasAvx512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") != 0;
}

bool hasAvx2AndFma()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("fma") != 0;
}

bool hasAvx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}
#endif

bool always()
{
    return true;
}

constexpr std::array builds{
#if VOLTARIA_X86_KERNELS
    KernelBuild{.name = "AVX-512",
                .available = hasAvx512,
                .fused = true,
                .evaluatePairs = evaluateChargePairsAvx512,
                .fewestPairs = 3,
                .quietSteps = quietStepsAvx512,
                .arctan = fastArctanAvx512},
    KernelBuild{.name = "AVX2 with FMA, 256-bit",
                .available = hasAvx2AndFma,
                .fused = true,
                .evaluatePairs = evaluateChargePairsFma256,
                .fewestPairs = 2,
                .quietSteps = quietStepsFma256},
    KernelBuild{.name = "AVX2 with FMA, 128-bit",
                .available = hasAvx2AndFma,
                .fused = true,
                .evaluatePair = evaluateChargePairFma128,
                .arctan = fastArctanFma128},
    KernelBuild{.name = "AVX",
                .available = hasAvx,
                .evaluatePairs = evaluateChargePairsAvx,
                .fewestPairs = 2,
                .quietSteps = quietStepsAvx},
    KernelBuild{.name = "SSE2",
                .available = always,
                .evaluatePair = evaluateChargePairSse2,
                .evaluatePairs = evaluateChargePairsSse2,
                .quietSteps = quietStepsSse2},
#endif
#if VOLTARIA_WASM_SIMD
    // The page's SIMD module, which the page loads only where the browser
    // validates a SIMD module: the SSE2 kernel lowered to WebAssembly SIMD
    // for the evaluations, and quiet steps eight lanes a round, their
    // fields in float.
    KernelBuild{.name = "WebAssembly SIMD (the SSE2 kernel, lowered; quiet steps on eight lanes)",
                .available = always,
                .evaluatePair = evaluateChargePairSse2,
                .evaluatePairs = evaluateChargePairsSse2,
                .quietSteps = quietStepsWasm512,
                .quietFieldsInFloat = true},
#endif
    KernelBuild{.name = "portable",
                .available = always,
                .evaluatePair = evaluateChargePairPortable,
                .quietSteps = quietStepsPortable,
                .arctan = fastArctan},
};

// The first build the processor has that `serves`.
template <class Serves>
const KernelBuild &firstServing(Serves serves)
{
    for (const KernelBuild &build : builds) {
        if (build.available() && serves(build))
            return build;
    }
    return builds.back();
}

// Chosen once, before the first redraw.
const EvaluatePair chosenPair = firstServing([](const KernelBuild &b) { return b.evaluatePair != nullptr; }).evaluatePair;
const QuietSteps chosenQuietSteps =
    firstServing([](const KernelBuild &b) { return b.quietSteps != nullptr; }).quietSteps;
// By the number of pairs: a build without evaluatePairs takes them one after another.
const std::array<const KernelBuild *, maxChargePairs + 1> chosenForPairs = [] {
    std::array<const KernelBuild *, maxChargePairs + 1> chosen{};
    for (int count = 1; count <= maxChargePairs; ++count) {
        chosen[std::size_t(count)] = &firstServing([count](const KernelBuild &b) {
            return b.evaluatePairs ? count >= b.fewestPairs : b.evaluatePair != nullptr;
        });
    }
    return chosen;
}();

} // namespace

std::span<const KernelBuild> kernelBuilds()
{
    return builds;
}

unsigned evaluateChargePair(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
{
    return chosenPair(charges, x, y, out);
}

void evaluateChargePairs(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                         ChargeValues out[], unsigned proven[])
{
    const KernelBuild &build = *chosenForPairs[std::size_t(count)];
    if (build.evaluatePairs) {
        build.evaluatePairs(count, charges, x, y, out, proven);
        return;
    }
    for (int pair = 0; pair < count; ++pair)
        proven[pair] = build.evaluatePair(*charges[pair], x[pair], y[pair], out[pair]);
}

void quietStepsInLanes(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    chosenQuietSteps(count, charges, pairs, walks, most);
}
