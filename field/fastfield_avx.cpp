// The wide x86-64 build of the kernel: AVX, two pairs of charges per
// vector, only called where the processor has AVX. Everything after the
// target switch below is compiled for AVX, so every shared header comes
// before it: an inline function of a shared header compiled here could be
// the copy the linker keeps for every caller, on processors without AVX.
#include "field/fastfield.h"
#include "field/numbers.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx")
#endif

namespace {

using Lanes = __m256d;
// All bits set in a lane for yes.
using Mask = __m256d;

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

inline Lanes negatedWhere(Mask mask, Lanes v)
{
    return _mm256_xor_pd(v, _mm256_and_pd(mask, _mm256_set1_pd(-0.0)));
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

// Not fused: AVX alone has no fused multiply-add.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return a * b + c;
}

// The quiet steps of two walks of two charges, or one of four, a vector.
constexpr int lanesPerVector = 4;

template <int K, int Charges>
inline Lanes chargeOfWalk(Lanes v)
{
    // Lane K % 2 of each half, then (four charges) the half that holds K.
    const Lanes inHalves = K % 2 == 0 ? _mm256_movedup_pd(v) : _mm256_permute_pd(v, 0b1111);
    if constexpr (Charges == 2)
        return inHalves;
    else
        return _mm256_permute2f128_pd(inHalves, inHalves, K < 2 ? 0x00 : 0x11);
}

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

#include "field/fastfieldkernel.h"
#include "field/fastquietkernel.h"

namespace {

inline Lanes loadTwo(const double (&low)[2], const double (&high)[2])
{
    return _mm256_loadu2_m128d(high, low);
}

inline void storeTwo(float (&low)[2], float (&high)[2], Lanes v)
{
    const __m128 f = _mm256_cvtpd_ps(v);
    _mm_storel_pi(reinterpret_cast<__m64 *>(low), f);
    _mm_storeh_pi(reinterpret_cast<__m64 *>(high), f);
}

// Pairs a and b of the arguments, each at its own point.
[[gnu::always_inline]] inline void evaluateTwoPairs(const ChargePairLanes &a, const ChargePairLanes &b, float xa,
                                                    float ya, float xb, float yb, ChargeValues &outA,
                                                    ChargeValues &outB, unsigned &provenA, unsigned &provenB)
{
    const ChargeLanes lanes{loadTwo(a.x, b.x), loadTwo(a.y, b.y), loadTwo(a.numerator, b.numerator),
                            loadTwo(a.gainRight, b.gainRight), loadTwo(a.gainLeft, b.gainLeft)};
    const LaneValues values = evaluateLanes(lanes, _mm256_setr_pd(xa, xa, xb, xb), _mm256_setr_pd(ya, ya, yb, yb));
    storeTwo(outA.angle, outB.angle, values.angle);
    storeTwo(outA.distSquared, outB.distSquared, values.distSquared);
    storeTwo(outA.fieldX, outB.fieldX, values.fieldX);
    storeTwo(outA.fieldY, outB.fieldY, values.fieldY);
    const unsigned mask = unsigned(_mm256_movemask_pd(values.proven));
    provenA = mask & 3u;
    provenB = mask >> 2;
}

} // namespace

void evaluateChargePairsWide(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                             ChargeValues out[], unsigned proven[])
{
    evaluateTwoPairs(*charges[0], *charges[1], x[0], y[0], x[1], y[1], out[0], out[1], proven[0], proven[1]);
    if (count > 2) {
        // An odd last pair goes along with itself.
        const int last = count - 1;
        evaluateTwoPairs(*charges[2], *charges[last], x[2], y[2], x[last], y[last], out[2], out[last], proven[2],
                         proven[last]);
    }
}

int quietStepsWide(int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    // Two walks of one pair, or one walk of two.
    const ChargePairLanes &a = pairs[0];
    const ChargePairLanes &b = pairs[charges == 4 ? 1 : 0];
    const ChargeLanes lanes{loadTwo(a.x, b.x), loadTwo(a.y, b.y), loadTwo(a.numerator, b.numerator),
                            loadTwo(a.gainRight, b.gainRight), loadTwo(a.gainLeft, b.gainLeft)};
    return charges == 4 ? quietStepsOf<4>(lanes, walks, most) : quietStepsOf<2>(lanes, walks, most);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
