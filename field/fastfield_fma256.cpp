// The AVX build again for processors with AVX2 and FMA (every one with
// AVX-512 has them): two pairs of charges per 256-bit vector, multiply-adds
// fused, as in field/fastfield_fma128.cpp. A lone walk of four charges,
// or two walks of two, take it.
#include "field/fastfield.h"
#include "field/numbers.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif

#include "field/fastlanes256.h"

namespace {

// The lanes where every value between lo and hi rounds to the same float.
// Compared as floats, which spares converting both back; each lane's
// answer is then widened, sign and all, to its double.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    const __m128 equalFloats = _mm_cmpeq_ps(_mm256_cvtpd_ps(lo), _mm256_cvtpd_ps(hi));
    return _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm_castps_si128(equalFloats)));
}

// Lane K of each walk in all of the walk's lanes: within each half for
// two charges, else one shuffle across the halves, which AVX2 has.
template <int K, int Charges>
inline Lanes chargeOfWalk(Lanes v)
{
    if constexpr (Charges == 2)
        return K == 0 ? _mm256_movedup_pd(v) : _mm256_permute_pd(v, 0b1111);
    else
        return _mm256_permute4x64_pd(v, K * 0b01'01'01'01);
}

inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return _mm256_fmadd_pd(a, b, c);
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

void evaluateChargePairsWideFma(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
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

int quietStepsWideFma(int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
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
