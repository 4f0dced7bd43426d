#pragma once

// The operations on four doubles in an AVX register that every x86-64
// build of the kernel on 256-bit vectors shares: each including source
// adds multiplyAdd, sameFloat and chargeOfWalk for its own instruction set.
// Needs <immintrin.h> included, and AVX switched on, before it.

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

// The quiet steps of two walks of two charges, or one of four, a vector.
constexpr int lanesPerVector = 4;

inline Mask either(Mask a, Mask b)
{
    return _mm256_or_pd(a, b);
}

inline Lanes negated(Lanes v)
{
    return _mm256_xor_pd(v, _mm256_set1_pd(-0.0));
}

inline bool allLanes(Mask mask)
{
    return _mm256_movemask_pd(mask) == 15;
}

template <int Charges>
inline Lanes spread(const float perWalk[])
{
    if constexpr (Charges == 2)
        return _mm256_setr_pd(perWalk[0], perWalk[0], perWalk[1], perWalk[1]);
    else
        return _mm256_set1_pd(perWalk[0]);
}

template <int Charges>
inline void firstLanes(Lanes v, float perWalk[])
{
    perWalk[0] = float(_mm256_cvtsd_f64(v));
    if constexpr (Charges == 2)
        perWalk[1] = float(_mm_cvtsd_f64(_mm256_extractf128_pd(v, 1)));
}

} // namespace
