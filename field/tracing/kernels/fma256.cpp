// SPDX-License-Identifier: GPL-3.0-or-later
// The AVX build again for processors with AVX2 and FMA (every one with
// AVX-512 has them): two pairs of charges per 256-bit vector, multiply-adds
// fused, as in fma128.cpp. A lone walk of four charges,
// or two walks of two, take it.
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif

#include "field/tracing/kernels/lanes256-inl.h"

namespace {

// The lanes where every value between lo and hi rounds to the same float.
// Compared as floats, which spares converting both back; each lane's
// answer is then widened, sign and all, to its double.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    const __m128 equalFloats = _mm_cmpeq_ps(_mm256_cvtpd_ps(lo), _mm256_cvtpd_ps(hi));
    return _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm_castps_si128(equalFloats)));
}

inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return _mm256_fmadd_pd(a, b, c);
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"
#include "field/tracing/kernels/quietkernel-inl.h"
#include "field/tracing/kernels/pairs256-inl.h"

void evaluateChargePairsFma256(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                                ChargeValues out[], unsigned proven[])
{
    evaluatePairsTwoByTwo(count, charges, x, y, out, proven);
}

void quietStepsFma256(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsOfWalks(count, charges, pairs, walks, most);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
