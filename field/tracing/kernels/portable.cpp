// SPDX-License-Identifier: GPL-3.0-or-later
// The portable build of the kernel: plain C++ on double, one charge after
// the other, for every processor. Its proofs hold as long as double
// arithmetic rounds each operation once, to nearest; where `long double` is
// not x86's 80-bit format, its fallbacks differ (field/tracing/EXACTNESS.md).
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <cfloat>
#include <cmath>

static_assert(FLT_EVAL_METHOD == 0, "the error bounds need double operations rounded to double, "
                                    "not to a wider format (x87 arithmetic)");

namespace {

using Lanes = double;
using Mask = bool;

// Any processor: no guess at its divider, one division.
constexpr bool divisionsToSpare = false;

inline Lanes constant(double v)
{
    return v;
}

inline Lanes absolute(Lanes v)
{
    return std::fabs(v);
}

inline Lanes select(Mask mask, Lanes whenSet, Lanes otherwise)
{
    return mask ? whenSet : otherwise;
}

// |magnitude| with the sign of dy / dx.
inline Lanes withSignOfQuotient(Lanes magnitude, Lanes dy, Lanes dx)
{
    return std::signbit(dx) != std::signbit(dy) ? -magnitude : magnitude;
}

inline Mask both(Mask a, Mask b)
{
    return a && b;
}

// a and not b
inline Mask butNot(Mask a, Mask b)
{
    return a && !b;
}

inline Mask equal(Lanes a, Lanes b)
{
    return a == b;
}

inline Mask notEqual(Lanes a, Lanes b)
{
    return a != b;
}

inline Mask less(Lanes a, Lanes b)
{
    return a < b;
}

inline Mask lessEqual(Lanes a, Lanes b)
{
    return a <= b;
}

inline Mask greater(Lanes a, Lanes b)
{
    return a > b;
}

inline Lanes toFloat(Lanes v)
{
    return double(float(v));
}

// The lanes where every value between lo and hi rounds to the same float.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    return float(lo) == float(hi);
}

inline Lanes squareRoot(Lanes v)
{
    return std::sqrt(v);
}

inline Lanes negated(Lanes v)
{
    return -v;
}

// Two roundings: std::fma is a slow library call on processors without it.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return a * b + c;
}

// The quiet steps: a point at a time.
constexpr int lanesPerVector = 1;

inline Lanes minimum(Lanes a, Lanes b)
{
    return b < a ? b : a;
}

// Rounded twice.
inline Lanes reciprocalSquareRoot(Lanes v)
{
    return 1.0 / std::sqrt(v);
}

inline void storeDoubles(Lanes v, double *doubles)
{
    *doubles = v;
}

inline unsigned bitsOf(Mask mask)
{
    return mask ? 1u : 0u;
}

// The same point as a float.
using Floats = float;
using FloatMask = Mask;
// The charges' fields in double.
using FieldLanes = Lanes;

inline Floats toFloats(Lanes v)
{
    return float(v);
}

inline Lanes widened(Floats v)
{
    return v;
}

inline Floats loadFloats(const float *floats)
{
    return *floats;
}

inline void storeFloats(Floats v, float *floats)
{
    *floats = v;
}

inline FloatMask equal(Floats a, Floats b)
{
    return a == b;
}

inline FloatMask lessEqual(Floats a, Floats b)
{
    return a <= b;
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"
#include "field/tracing/kernels/quietkernel-inl.h"

double fastArctan(double dy, double dx)
{
    return arctan(dy, dx);
}

unsigned evaluateChargePairPortable(const ChargePairLanes &charges, float x, float y, ChargeValues &out)
{
    unsigned proven = 0;
    for (int lane = 0; lane < 2; ++lane) {
        const ChargeLanes charge{charges.x[lane], charges.y[lane], charges.numerator[lane],
                                 charges.gainRight[lane], charges.gainLeft[lane]};
        const LaneValues values = evaluateLanes(charge, x, y);
        out.angle[lane] = float(values.angle);
        out.distSquared[lane] = float(values.distSquared);
        out.fieldX[lane] = float(values.fieldX);
        out.fieldY[lane] = float(values.fieldY);
        proven |= unsigned(values.proven) << lane;
    }
    return proven;
}

void quietStepsPortable(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsOfWalks(count, charges, pairs, walks, most);
}
