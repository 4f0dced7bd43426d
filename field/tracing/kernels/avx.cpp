// SPDX-License-Identifier: GPL-3.0-or-later
// The wide x86-64 build of the kernel: AVX, two pairs of charges per
// vector, only called where the processor has AVX. Everything after the
// target switch below is compiled for AVX, so every shared header comes
// before it: an inline function of a shared header compiled here could be
// the copy the linker keeps for every caller, on processors without AVX.
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx")
#endif

#include "field/tracing/kernels/lanes256-inl.h"

namespace {

// The lanes where every value between lo and hi rounds to the same float.
// Compared as floats, which spares converting both back; each lane's
// answer is then spread over both halves of its double.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    const __m128 equalFloats = _mm_cmpeq_ps(_mm256_cvtpd_ps(lo), _mm256_cvtpd_ps(hi));
    return _mm256_castps_pd(
        _mm256_setr_m128(_mm_unpacklo_ps(equalFloats, equalFloats), _mm_unpackhi_ps(equalFloats, equalFloats)));
}

// Not fused: AVX alone has no fused multiply-add.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return a * b + c;
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"
#include "field/tracing/kernels/quietkernel-inl.h"
#include "field/tracing/kernels/pairs256-inl.h"

void evaluateChargePairsAvx(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                             ChargeValues out[], unsigned proven[])
{
    evaluatePairsTwoByTwo(count, charges, x, y, out, proven);
}

void quietStepsAvx(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsOfWalks(count, charges, pairs, walks, most);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
