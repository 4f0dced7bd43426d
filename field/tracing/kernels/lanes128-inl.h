// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operations on two doubles in an SSE2 register that every x86-64
// build of the kernel on 128-bit vectors shares: Lanes, Mask,
// divisionsToSpare and every operation that
// field/tracing/kernels/fieldkernel-inl.h and quietkernel-inl.h need but
// multiplyAdd, which each including source adds for its own instruction set
// before it includes those.
// Needs field/tracing/kernels/builds.h, field/model/numbers.h and
// <emmintrin.h> or a wider one included, and any target switch made,
// before it.

#include "field/tracing/kernels/floats128-inl.h"

namespace {

using Lanes = __m128d;
// All bits set in a lane for yes.
using Mask = __m128d;

// Few lanes: a walk's chain of steps waits for its divisions, not the
// divider for its work.
constexpr bool divisionsToSpare = true;

inline Lanes constant(double v)
{
    return _mm_set1_pd(v);
}

inline Lanes absolute(Lanes v)
{
    return _mm_andnot_pd(_mm_set1_pd(-0.0), v);
}

inline Lanes select(Mask mask, Lanes whenSet, Lanes otherwise)
{
    return _mm_or_pd(_mm_and_pd(mask, whenSet), _mm_andnot_pd(mask, otherwise));
}

// |magnitude| with the sign of dy / dx.
inline Lanes withSignOfQuotient(Lanes magnitude, Lanes dy, Lanes dx)
{
    return _mm_or_pd(magnitude, _mm_and_pd(_mm_xor_pd(dx, dy), _mm_set1_pd(-0.0)));
}

inline Mask both(Mask a, Mask b)
{
    return _mm_and_pd(a, b);
}

// a and not b
inline Mask butNot(Mask a, Mask b)
{
    return _mm_andnot_pd(b, a);
}

inline Mask equal(Lanes a, Lanes b)
{
    return _mm_cmpeq_pd(a, b);
}

inline Mask notEqual(Lanes a, Lanes b)
{
    return _mm_cmpneq_pd(a, b);
}

inline Mask less(Lanes a, Lanes b)
{
    return _mm_cmplt_pd(a, b);
}

inline Mask lessEqual(Lanes a, Lanes b)
{
    return _mm_cmple_pd(a, b);
}

inline Mask greater(Lanes a, Lanes b)
{
    return _mm_cmpgt_pd(a, b);
}

inline Lanes toFloat(Lanes v)
{
    return _mm_cvtps_pd(_mm_cvtpd_ps(v));
}

// The lanes where every value between lo and hi rounds to the same float.
// Compared as floats, which spares converting both back; each lane's
// answer is then spread over both halves of its double.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    const __m128 equalFloats = _mm_cmpeq_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi));
    return _mm_castps_pd(_mm_unpacklo_ps(equalFloats, equalFloats));
}

inline Lanes squareRoot(Lanes v)
{
    return _mm_sqrt_pd(v);
}

inline Lanes negated(Lanes v)
{
    return _mm_xor_pd(v, _mm_set1_pd(-0.0));
}

// The quiet steps: a point a lane.
constexpr int lanesPerVector = 2;

inline Lanes minimum(Lanes a, Lanes b)
{
    return _mm_min_pd(a, b);
}

// Rounded twice.
inline Lanes reciprocalSquareRoot(Lanes v)
{
    return _mm_div_pd(_mm_set1_pd(1.0), _mm_sqrt_pd(v));
}

inline void storeDoubles(Lanes v, double *doubles)
{
    _mm_storeu_pd(doubles, v);
}

// The charges' fields in double; the same lanes as floats are
// floats128-inl.h's.
using FieldLanes = Lanes;

inline Floats toFloats(Lanes v)
{
    return _mm_cvtpd_ps(v);
}

inline Lanes widened(Floats v)
{
    return _mm_cvtps_pd(v);
}

inline Floats loadFloats(const float *floats)
{
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(floats)));
}

inline void storeFloats(Floats v, float *floats)
{
    _mm_storel_epi64(reinterpret_cast<__m128i *>(floats), _mm_castps_si128(v));
}

inline FloatMask floatMaskOf(Mask mask)
{
    const __m128 halves = _mm_castpd_ps(mask);
    return _mm_shuffle_ps(halves, halves, _MM_SHUFFLE(2, 0, 2, 0));
}

inline unsigned bitsOf(FloatMask mask)
{
    return unsigned(_mm_movemask_ps(mask)) & 3u;
}

} // namespace
