// SPDX-License-Identifier: GPL-3.0-or-later
// The SSE2 build again for processors with AVX2 and FMA (every one with
// AVX-512 has them): one pair of charges per 128-bit vector, multiply-adds
// fused. A lone walk is one long chain of dependent steps, and each fused
// multiply-add takes one step's latency off it where two took two.
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif

#include "field/tracing/kernels/lanes128-inl.h"

namespace {

inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return _mm_fmadd_pd(a, b, c);
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"

namespace {

inline ChargeLanes loadPair(const ChargePairLanes &charges)
{
    return {_mm_loadu_pd(charges.x), _mm_loadu_pd(charges.y), _mm_loadu_pd(charges.numerator),
            _mm_loadu_pd(charges.gainRight), _mm_loadu_pd(charges.gainLeft)};
}

inline void store(float (&out)[2], Lanes v)
{
    _mm_storel_pi(reinterpret_cast<__m64 *>(out), _mm_cvtpd_ps(v));
}

} // namespace

unsigned evaluateChargePairFma128(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
{
    const LaneValues values = evaluateLanes(loadPair(charges), _mm_set1_pd(x), _mm_set1_pd(y));
    store(out.angle, values.angle);
    store(out.distSquared, values.distSquared);
    store(out.fieldX, values.fieldX);
    store(out.fieldY, values.fieldY);
    return unsigned(_mm_movemask_pd(values.proven));
}

double fastArctanFma128(double dy, double dx)
{
    return _mm_cvtsd_f64(arctan(constant(dy), constant(dx)));
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
