// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline x86-64 build of the kernel: SSE2, which every x86-64 has,
// one pair of charges per vector. The page's SIMD module compiles it too,
// with Emscripten lowering each intrinsic to WebAssembly SIMD.
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <emmintrin.h>
#include <utility>

#include "field/tracing/kernels/lanes128-inl.h"

namespace {

// Not fused: SSE2 has no fused multiply-add.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return a * b + c;
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"
#include "field/tracing/kernels/quietkernel-inl.h"

namespace {

inline void store(float (&out)[2], Lanes v)
{
    _mm_storel_pi(reinterpret_cast<__m64 *>(out), _mm_cvtpd_ps(v));
}

// Inlined into each caller, so that the evaluations of several pairs are
// independent instruction streams the processor overlaps: one evaluation is
// a long chain of dependent steps and leaves most execution units idle.
[[gnu::always_inline]] inline unsigned evaluatePair(const ChargePairLanes &charges, float x, float y,
                                                    ChargeValues &out)
{
    const ChargeLanes lanes{_mm_loadu_pd(charges.x), _mm_loadu_pd(charges.y), _mm_loadu_pd(charges.numerator),
                            _mm_loadu_pd(charges.gainRight), _mm_loadu_pd(charges.gainLeft)};
    const LaneValues values = evaluateLanes(lanes, _mm_set1_pd(x), _mm_set1_pd(y));
    store(out.angle, values.angle);
    store(out.distSquared, values.distSquared);
    store(out.fieldX, values.fieldX);
    store(out.fieldY, values.fieldY);
    return unsigned(_mm_movemask_pd(values.proven));
}

template <std::size_t... I>
[[gnu::always_inline]] inline void evaluatePairs(const ChargePairLanes *const charges[], const float x[],
                                                 const float y[], ChargeValues out[], unsigned proven[],
                                                 std::index_sequence<I...>)
{
    ((proven[I] = evaluatePair(*charges[I], x[I], y[I], out[I])), ...);
}

} // namespace

unsigned evaluateChargePairSse2(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
{
    return evaluatePair(charges, x, y, out);
}

void evaluateChargePairsSse2(int count, const ChargePairLanes *const charges[], const float x[],
                                 const float y[], ChargeValues out[], unsigned proven[])
{
    switch (count) {
    case 1:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<1>{});
        break;
    case 2:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<2>{});
        break;
    case 3:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<3>{});
        break;
    default:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<4>{});
        break;
    }
}

void quietStepsSse2(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsOfWalks(count, charges, pairs, walks, most);
}
