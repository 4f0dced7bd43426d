// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two pairs of charges a vector of the 256-bit builds of the kernel:
// loading and storing them, and the bodies of their entry points. Included
// after field/tracing/kernels/fieldkernel-inl.h (whose ChargeLanes,
// LaneValues and evaluateLanes it uses) by each of those builds, with Lanes
// a __m256d from lanes256-inl.h, so that it is compiled for the build's own
// instruction set. Includes nothing itself.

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

inline ChargeLanes loadPairs(const ChargePairLanes &a, const ChargePairLanes &b)
{
    return {loadTwo(a.x, b.x), loadTwo(a.y, b.y), loadTwo(a.numerator, b.numerator),
            loadTwo(a.gainRight, b.gainRight), loadTwo(a.gainLeft, b.gainLeft)};
}

// Pairs a and b of the arguments, each at its own point.
[[gnu::always_inline]] inline void evaluateTwoPairs(const ChargePairLanes &a, const ChargePairLanes &b, float xa,
                                                    float ya, float xb, float yb, ChargeValues &outA,
                                                    ChargeValues &outB, unsigned &provenA, unsigned &provenB)
{
    const LaneValues values =
        evaluateLanes(loadPairs(a, b), _mm256_setr_pd(xa, xa, xb, xb), _mm256_setr_pd(ya, ya, yb, yb));
    storeTwo(outA.angle, outB.angle, values.angle);
    storeTwo(outA.distSquared, outB.distSquared, values.distSquared);
    storeTwo(outA.fieldX, outB.fieldX, values.fieldX);
    storeTwo(outA.fieldY, outB.fieldY, values.fieldY);
    const unsigned mask = unsigned(_mm256_movemask_pd(values.proven));
    provenA = mask & 3u;
    provenB = mask >> 2;
}

// Two to four pairs, two a vector.
inline void evaluatePairsTwoByTwo(int count, const ChargePairLanes *const charges[], const float x[],
                                  const float y[], ChargeValues out[], unsigned proven[])
{
    evaluateTwoPairs(*charges[0], *charges[1], x[0], y[0], x[1], y[1], out[0], out[1], proven[0], proven[1]);
    if (count > 2) {
        // An odd last pair goes along with itself.
        const int last = count - 1;
        evaluateTwoPairs(*charges[2], *charges[last], x[2], y[2], x[last], y[last], out[2], out[last], proven[2],
                         proven[last]);
    }
}

} // namespace
