#include "field/fastfield.h"

// Which build of the kernel runs: on x86-64 the SSE2 one, or for several
// pairs the AVX one (two pairs a vector) or the AVX-512 one (four) where the
// processor has it; elsewhere the portable one. Where the processor has
// AVX2 and FMA, the fused 128- and 256-bit builds take the place of the
// SSE2 and AVX ones: their chains of steps are shorter. Quiet steps take
// the widest vectors there are: the lanes that no walk needs step a walk
// ahead of itself.

#if VOLTARIA_X86_KERNELS

namespace {

// Checked once: the wide builds need AVX or AVX-512 in the processor and
// its registers saved by the system.
const bool wideVectors = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();
const bool widestVectors = __builtin_cpu_supports("avx512f") != 0;
const bool fusedVectors = __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("fma") != 0;

} // namespace

unsigned evaluateChargePair(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
{
    return fusedVectors ? evaluateChargePairFma(charges, x, y, out) : evaluateChargePairBaseline(charges, x, y, out);
}

void evaluateChargePairs(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                         ChargeValues out[], unsigned proven[])
{
    if (widestVectors && count > 2)
        evaluateChargePairsWidest(count, charges, x, y, out, proven);
    else if (fusedVectors && count == 1)
        proven[0] = evaluateChargePairFma(*charges[0], x[0], y[0], out[0]);
    else if (fusedVectors && count > 1)
        evaluateChargePairsWideFma(count, charges, x, y, out, proven);
    else if (wideVectors && count > 1)
        evaluateChargePairsWide(count, charges, x, y, out, proven);
    else
        evaluateChargePairsBaseline(count, charges, x, y, out, proven);
}

void quietStepsInLanes(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    if (widestVectors)
        quietStepsWidest(count, charges, pairs, walks, most);
    else if (fusedVectors)
        quietStepsWideFma(count, charges, pairs, walks, most);
    else if (wideVectors)
        quietStepsWide(count, charges, pairs, walks, most);
    else
        quietStepsBaseline(count, charges, pairs, walks, most);
}

#else

void quietStepsInLanes(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsPortable(count, charges, pairs, walks, most);
}

unsigned evaluateChargePair(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
{
    return evaluateChargePairPortable(charges, x, y, out);
}

void evaluateChargePairs(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                         ChargeValues out[], unsigned proven[])
{
    for (int pair = 0; pair < count; ++pair)
        proven[pair] = evaluateChargePairPortable(*charges[pair], x[pair], y[pair], out[pair]);
}

#endif
