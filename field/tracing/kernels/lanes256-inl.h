// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operations on four doubles in an AVX register that every x86-64
// build of the kernel on 256-bit vectors shares: Lanes, Mask,
// divisionsToSpare and every operation that
// field/tracing/kernels/fieldkernel-inl.h and quietkernel-inl.h need but
// multiplyAdd and sameFloat, which each including source adds for its own
// instruction set before it includes those.
// Needs field/tracing/kernels/builds.h, field/model/numbers.h and
// <immintrin.h> included, and then AVX switched on, before it.

#include "field/tracing/kernels/floats128-inl.h"

namespace {

using Lanes = __m256d;
// All bits set in a lane for yes.
using Mask = __m256d;

// Few lanes: a walk's chain of steps waits for its divisions, not the
// divider for its work.
constexpr bool divisionsToSpare = true;

inline Lanes constant(double v)
{
    return _mm256_set1_pd(v);
}

inline Lanes absolute(Lanes v)
{
    return _mm256_andnot_pd(_mm256_set1_pd(-0.0), v);
}

inline Lanes select(Mask mask, Lanes whenSet, Lanes otherwise)
{
    return _mm256_or_pd(_mm256_and_pd(mask, whenSet), _mm256_andnot_pd(mask, otherwise));
}

// |magnitude| with the sign of dy / dx.
inline Lanes withSignOfQuotient(Lanes magnitude, Lanes dy, Lanes dx)
{
    return _mm256_or_pd(magnitude, _mm256_and_pd(_mm256_xor_pd(dx, dy), _mm256_set1_pd(-0.0)));
}

inline Mask both(Mask a, Mask b)
{
    return _mm256_and_pd(a, b);
}

// a and not b
inline Mask butNot(Mask a, Mask b)
{
    return _mm256_andnot_pd(b, a);
}

inline Mask equal(Lanes a, Lanes b)
{
    return _mm256_cmp_pd(a, b, _CMP_EQ_OQ);
}

inline Mask notEqual(Lanes a, Lanes b)
{
    return _mm256_cmp_pd(a, b, _CMP_NEQ_UQ);
}

inline Mask less(Lanes a, Lanes b)
{
    return _mm256_cmp_pd(a, b, _CMP_LT_OS);
}

inline Mask lessEqual(Lanes a, Lanes b)
{
    return _mm256_cmp_pd(a, b, _CMP_LE_OS);
}

inline Mask greater(Lanes a, Lanes b)
{
    return _mm256_cmp_pd(a, b, _CMP_GT_OS);
}

inline Lanes toFloat(Lanes v)
{
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(v));
}

inline Lanes squareRoot(Lanes v)
{
    return _mm256_sqrt_pd(v);
}

inline Lanes negated(Lanes v)
{
    return _mm256_xor_pd(v, _mm256_set1_pd(-0.0));
}

// The quiet steps: a point a lane.
constexpr int lanesPerVector = 4;

inline Lanes minimum(Lanes a, Lanes b)
{
    return _mm256_min_pd(a, b);
}

// Rounded twice.
inline Lanes reciprocalSquareRoot(Lanes v)
{
    return _mm256_div_pd(_mm256_set1_pd(1.0), _mm256_sqrt_pd(v));
}

inline void storeDoubles(Lanes v, double *doubles)
{
    _mm256_storeu_pd(doubles, v);
}

// The charges' fields in double; the same lanes as floats are
// floats128-inl.h's.
using FieldLanes = Lanes;

inline Floats toFloats(Lanes v)
{
    return _mm256_cvtpd_ps(v);
}

inline Lanes widened(Floats v)
{
    return _mm256_cvtps_pd(v);
}

inline Floats loadFloats(const float *floats)
{
    return _mm_loadu_ps(floats);
}

inline void storeFloats(Floats v, float *floats)
{
    _mm_storeu_ps(floats, v);
}

inline FloatMask floatMaskOf(Mask mask)
{
    const __m256 halves = _mm256_castpd_ps(mask);
    return _mm_shuffle_ps(_mm256_castps256_ps128(halves), _mm256_extractf128_ps(halves, 1), _MM_SHUFFLE(2, 0, 2, 0));
}

inline unsigned bitsOf(FloatMask mask)
{
    return unsigned(_mm_movemask_ps(mask));
}

} // namespace
