#include "field/fastfield.h"

#include <emmintrin.h>
#include <utility>

// The baseline build of the kernel: SSE2, which every x86-64 has, one pair
// of charges per vector.

namespace {

using Lanes = __m128d;

inline Lanes constant(double v)
{
    return _mm_set1_pd(v);
}

inline Lanes bitAnd(Lanes a, Lanes b)
{
    return _mm_and_pd(a, b);
}

inline Lanes bitOr(Lanes a, Lanes b)
{
    return _mm_or_pd(a, b);
}

inline Lanes bitXor(Lanes a, Lanes b)
{
    return _mm_xor_pd(a, b);
}

// ~a & b
inline Lanes bitAndNot(Lanes a, Lanes b)
{
    return _mm_andnot_pd(a, b);
}

inline Lanes equal(Lanes a, Lanes b)
{
    return _mm_cmpeq_pd(a, b);
}

inline Lanes notEqual(Lanes a, Lanes b)
{
    return _mm_cmpneq_pd(a, b);
}

inline Lanes less(Lanes a, Lanes b)
{
    return _mm_cmplt_pd(a, b);
}

inline Lanes lessEqual(Lanes a, Lanes b)
{
    return _mm_cmple_pd(a, b);
}

inline Lanes greater(Lanes a, Lanes b)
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

} // namespace

#include "field/fastfieldkernel.h"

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

// Checked once: the wide build needs AVX in the processor and its
// registers saved by the system.
const bool wideVectors = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

} // namespace

double fastArctan(double dy, double dx)
{
    return _mm_cvtsd_f64(arctan(_mm_set1_pd(dy), _mm_set1_pd(dx)));
}

unsigned evaluateChargePair(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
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

void evaluateChargePairs(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                         ChargeValues out[], unsigned proven[])
{
    if (wideVectors && count > 1)
        evaluateChargePairsWide(count, charges, x, y, out, proven);
    else
        evaluateChargePairsBaseline(count, charges, x, y, out, proven);
}
