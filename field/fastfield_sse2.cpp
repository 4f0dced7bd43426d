// The baseline x86-64 build of the kernel: SSE2, which every x86-64 has,
// one pair of charges per vector.
#include "field/fastfield.h"
#include "field/numbers.h"

#include <emmintrin.h>
#include <utility>

namespace {

using Lanes = __m128d;
// All bits set in a lane for yes.
using Mask = __m128d;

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

inline Lanes negatedWhere(Mask mask, Lanes v)
{
    return _mm_xor_pd(v, _mm_and_pd(mask, _mm_set1_pd(-0.0)));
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

inline Lanes squareRoot(Lanes v)
{
    return _mm_sqrt_pd(v);
}

// Not fused: SSE2 has no fused multiply-add.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return a * b + c;
}

// The quiet steps of one walk of two charges a vector.
constexpr int lanesPerVector = 2;

template <int K, int Charges>
inline Lanes chargeOfWalk(Lanes v)
{
    static_assert(Charges == 2);
    return K == 0 ? _mm_unpacklo_pd(v, v) : _mm_unpackhi_pd(v, v);
}

inline Mask either(Mask a, Mask b)
{
    return _mm_or_pd(a, b);
}

inline Lanes negated(Lanes v)
{
    return _mm_xor_pd(v, _mm_set1_pd(-0.0));
}

inline bool allLanes(Mask mask)
{
    return _mm_movemask_pd(mask) == 3;
}

template <int Charges>
inline Lanes spread(const float perWalk[])
{
    return _mm_set1_pd(perWalk[0]);
}

template <int Charges>
inline void firstLanes(Lanes v, float perWalk[])
{
    perWalk[0] = float(_mm_cvtsd_f64(v));
}

} // namespace

#include "field/fastfieldkernel.h"
#include "field/fastquietkernel.h"

namespace {

inline void store(float (&out)[2], Lanes v)
{
    _mm_storel_pi(reinterpret_cast<__m64 *>(out), _mm_cvtpd_ps(v));
}

// Inlined into each caller, so that the evaluations of several pairs are
// independent instruction streams the processor overlaps: one evaluation is
// a long chain of dependent steps and leaves most execution units idle.
[[gnu::always_inline]] inline unsigned evaluatePair(const ChargePairLanes &charges, float x, float y,
                                                    ChargeValues &out)
{
    const ChargeLanes lanes{_mm_loadu_pd(charges.x), _mm_loadu_pd(charges.y), _mm_loadu_pd(charges.numerator),
                            _mm_loadu_pd(charges.gainRight), _mm_loadu_pd(charges.gainLeft)};
    const LaneValues values = evaluateLanes(lanes, _mm_set1_pd(x), _mm_set1_pd(y));
    store(out.angle, values.angle);
    store(out.distSquared, values.distSquared);
    store(out.fieldX, values.fieldX);
    store(out.fieldY, values.fieldY);
    return unsigned(_mm_movemask_pd(values.proven));
}

template <std::size_t... I>
[[gnu::always_inline]] inline void evaluatePairs(const ChargePairLanes *const charges[], const float x[],
                                                 const float y[], ChargeValues out[], unsigned proven[],
                                                 std::index_sequence<I...>)
{
    ((proven[I] = evaluatePair(*charges[I], x[I], y[I], out[I])), ...);
}

} // namespace

unsigned evaluateChargePairBaseline(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
{
    return evaluatePair(charges, x, y, out);
}

void evaluateChargePairsBaseline(int count, const ChargePairLanes *const charges[], const float x[],
                                 const float y[], ChargeValues out[], unsigned proven[])
{
    switch (count) {
    case 1:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<1>{});
        break;
    case 2:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<2>{});
        break;
    case 3:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<3>{});
        break;
    default:
        evaluatePairs(charges, x, y, out, proven, std::make_index_sequence<4>{});
        break;
    }
}

int quietStepsBaseline(const ChargePairLanes &charges, QuietLanesWalk walks[], int most)
{
    const ChargeLanes lanes{_mm_loadu_pd(charges.x), _mm_loadu_pd(charges.y), _mm_loadu_pd(charges.numerator),
                            _mm_loadu_pd(charges.gainRight), _mm_loadu_pd(charges.gainLeft)};
    return quietStepsOf<2>(lanes, walks, most);
}
