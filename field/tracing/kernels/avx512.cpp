// SPDX-License-Identifier: GPL-3.0-or-later
// The widest x86-64 build of the kernel: AVX-512, four pairs of charges
// per vector, only called where the processor has AVX-512 (the foundation
// instructions alone). As in the AVX build, every shared header comes
// before the target switch, so that no copy of a shared inline function is
// compiled for AVX-512.
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
// GCC 12's AVX-512 intrinsics pass an undefined vector as the unused
// merge source, which its own -Wuninitialized and -Wmaybe-uninitialized
// then report.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

using Lanes = __m512d;
// Bit l set for yes in lane l.
using Mask = __mmask8;

// Eight lanes keep the divider busy: no division more than needed.
constexpr bool divisionsToSpare = false;

inline Lanes constant(double v)
{
    return _mm512_set1_pd(v);
}

inline Lanes absolute(Lanes v)
{
    return _mm512_abs_pd(v);
}

inline Lanes select(Mask mask, Lanes whenSet, Lanes otherwise)
{
    return _mm512_mask_blend_pd(mask, otherwise, whenSet);
}

// The foundation instructions have the bitwise operations on integers only.
inline Lanes signBitsOf(__m512i bits)
{
    return _mm512_castsi512_pd(_mm512_and_epi64(bits, _mm512_set1_epi64(INT64_MIN)));
}

// |magnitude| with the sign of dy / dx.
inline Lanes withSignOfQuotient(Lanes magnitude, Lanes dy, Lanes dx)
{
    const __m512i sign = _mm512_castpd_si512(
        signBitsOf(_mm512_xor_epi64(_mm512_castpd_si512(dx), _mm512_castpd_si512(dy))));
    return _mm512_castsi512_pd(_mm512_or_epi64(_mm512_castpd_si512(magnitude), sign));
}

inline Mask both(Mask a, Mask b)
{
    return Mask(a & b);
}

// a and not b
inline Mask butNot(Mask a, Mask b)
{
    return Mask(a & ~b);
}

inline Mask equal(Lanes a, Lanes b)
{
    return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ);
}

inline Mask notEqual(Lanes a, Lanes b)
{
    return _mm512_cmp_pd_mask(a, b, _CMP_NEQ_UQ);
}

inline Mask less(Lanes a, Lanes b)
{
    return _mm512_cmp_pd_mask(a, b, _CMP_LT_OS);
}

inline Mask lessEqual(Lanes a, Lanes b)
{
    return _mm512_cmp_pd_mask(a, b, _CMP_LE_OS);
}

inline Mask greater(Lanes a, Lanes b)
{
    return _mm512_cmp_pd_mask(a, b, _CMP_GT_OS);
}

inline Lanes toFloat(Lanes v)
{
    return _mm512_cvtps_pd(_mm512_cvtpd_ps(v));
}

inline Lanes squareRoot(Lanes v)
{
    return _mm512_sqrt_pd(v);
}

// Fused, one rounding: every processor with AVX-512F has FMA.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return _mm512_fmadd_pd(a, b, c);
}

inline Lanes negated(Lanes v)
{
    return _mm512_castsi512_pd(_mm512_xor_epi64(_mm512_castpd_si512(v), _mm512_set1_epi64(INT64_MIN)));
}

// The quiet steps: a point a lane.
constexpr int lanesPerVector = 8;

inline Lanes minimum(Lanes a, Lanes b)
{
    return _mm512_min_pd(a, b);
}

// The processor's estimate, within 2^-14 of 1 / sqrt(v), and one Newton
// step y (3 - v y²) / 2: within bound `inverse-sqrt`
// (field/tracing/EXACTNESS.md). The divider is left alone.
inline Lanes reciprocalSquareRoot(Lanes v)
{
    const Lanes estimate = _mm512_rsqrt14_pd(v);
    const Lanes half = _mm512_mul_pd(v, _mm512_set1_pd(0.5));
    const Lanes correction =
        _mm512_fnmadd_pd(half, _mm512_mul_pd(estimate, estimate), _mm512_set1_pd(1.5));
    return _mm512_mul_pd(estimate, correction);
}

inline void storeDoubles(Lanes v, double *doubles)
{
    _mm512_storeu_pd(doubles, v);
}

inline unsigned bitsOf(Mask mask)
{
    return mask;
}

// The same eight lanes as floats, compared in the lower half of a 512-bit
// register: the foundation instructions compare no narrower ones into a
// mask.
using Floats = __m256;
using FloatMask = Mask;
// The charges' fields in double.
using FieldLanes = Lanes;

inline Floats toFloats(Lanes v)
{
    return _mm512_cvtpd_ps(v);
}

inline Lanes widened(Floats v)
{
    return _mm512_cvtps_pd(v);
}

inline Floats loadFloats(const float *floats)
{
    return _mm256_loadu_ps(floats);
}

inline void storeFloats(Floats v, float *floats)
{
    _mm256_storeu_ps(floats, v);
}

template <int predicate>
inline FloatMask compared(Floats a, Floats b)
{
    return Mask(
        _mm512_mask_cmp_ps_mask(0xFF, _mm512_castps256_ps512(a), _mm512_castps256_ps512(b), predicate));
}

inline FloatMask equal(Floats a, Floats b)
{
    return compared<_CMP_EQ_OQ>(a, b);
}

inline FloatMask lessEqual(Floats a, Floats b)
{
    return compared<_CMP_LE_OS>(a, b);
}

// The lanes where every value between lo and hi rounds to the same float.
// Compared as floats, which spares converting both back.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    return equal(toFloats(lo), toFloats(hi));
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"
#include "field/tracing/kernels/quietkernel-inl.h"

namespace {

// Pairs a, b, c and d in lanes 0-1, 2-3, 4-5 and 6-7.
inline Lanes loadFour(const double (&a)[2], const double (&b)[2], const double (&c)[2], const double (&d)[2])
{
    return _mm512_setr_pd(a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1]);
}

// Each of four points in the two lanes of its pair.
inline Lanes spreadFour(const float v[])
{
    return _mm512_setr_pd(v[0], v[0], v[1], v[1], v[2], v[2], v[3], v[3]);
}

inline void storeFour(float (&a)[2], float (&b)[2], float (&c)[2], float (&d)[2], Lanes v)
{
    const __m256 f = _mm512_cvtpd_ps(v);
    const __m128 low = _mm256_castps256_ps128(f);
    const __m128 high = _mm256_extractf128_ps(f, 1);
    _mm_storel_pi(reinterpret_cast<__m64 *>(a), low);
    _mm_storeh_pi(reinterpret_cast<__m64 *>(b), low);
    _mm_storel_pi(reinterpret_cast<__m64 *>(c), high);
    _mm_storeh_pi(reinterpret_cast<__m64 *>(d), high);
}

} // namespace

void evaluateChargePairsAvx512(int count, const ChargePairLanes *const charges[], const float x[],
                               const float y[], ChargeValues out[], unsigned proven[])
{
    // Missing pairs go along as copies of the last one.
    int at[4];
    for (int p = 0; p < 4; ++p)
        at[p] = p < count ? p : count - 1;
    const ChargePairLanes &a = *charges[at[0]];
    const ChargePairLanes &b = *charges[at[1]];
    const ChargePairLanes &c = *charges[at[2]];
    const ChargePairLanes &d = *charges[at[3]];
    const float xs[] = {x[at[0]], x[at[1]], x[at[2]], x[at[3]]};
    const float ys[] = {y[at[0]], y[at[1]], y[at[2]], y[at[3]]};
    const ChargeLanes lanes{loadFour(a.x, b.x, c.x, d.x), loadFour(a.y, b.y, c.y, d.y),
                            loadFour(a.numerator, b.numerator, c.numerator, d.numerator),
                            loadFour(a.gainRight, b.gainRight, c.gainRight, d.gainRight),
                            loadFour(a.gainLeft, b.gainLeft, c.gainLeft, d.gainLeft)};
    const LaneValues values = evaluateLanes(lanes, spreadFour(xs), spreadFour(ys));
    ChargeValues all[4];
    storeFour(all[0].angle, all[1].angle, all[2].angle, all[3].angle, values.angle);
    storeFour(all[0].distSquared, all[1].distSquared, all[2].distSquared, all[3].distSquared, values.distSquared);
    storeFour(all[0].fieldX, all[1].fieldX, all[2].fieldX, all[3].fieldX, values.fieldX);
    storeFour(all[0].fieldY, all[1].fieldY, all[2].fieldY, all[3].fieldY, values.fieldY);
    for (int p = 0; p < count; ++p) {
        out[p] = all[p];
        proven[p] = (unsigned(values.proven) >> (2 * p)) & 3u;
    }
}

double fastArctanAvx512(double dy, double dx)
{
    return _mm512_cvtsd_f64(arctan(constant(dy), constant(dx)));
}

void quietStepsAvx512(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsOfWalks(count, charges, pairs, walks, most);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC diagnostic pop
#pragma GCC pop_options
#endif
