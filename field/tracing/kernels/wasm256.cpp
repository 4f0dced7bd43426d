// SPDX-License-Identifier: GPL-3.0-or-later
// The page's quiet steps on four doubles as two WebAssembly SIMD vectors.
// A walk's chain of steps waits on its divisions and square roots, so two
// lanes a vector leave the processor idle between them; four lanes give a
// walk four guessed points a round, as AVX does on the desktop, and the two
// halves are independent instructions the processor overlaps. Each
// operation is the IEEE one lane by lane, as in every other build.
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <wasm_simd128.h>

namespace {

struct Lanes {
    v128_t low;
    v128_t high;
};
// All bits set in a lane for yes.
using Mask = Lanes;

template <class Operation>
inline Lanes eachHalf(Lanes a, Lanes b, Operation operation)
{
    return {operation(a.low, b.low), operation(a.high, b.high)};
}

inline Lanes operator+(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_add);
}

inline Lanes operator-(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_sub);
}

inline Lanes operator*(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_mul);
}

inline Lanes operator/(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_div);
}

// Few lanes: a walk's chain of steps waits for its divisions, not the
// divider for its work.
constexpr bool divisionsToSpare = true;

inline Lanes constant(double v)
{
    return {wasm_f64x2_splat(v), wasm_f64x2_splat(v)};
}

inline Lanes absolute(Lanes v)
{
    return {wasm_f64x2_abs(v.low), wasm_f64x2_abs(v.high)};
}

inline Lanes negated(Lanes v)
{
    return {wasm_f64x2_neg(v.low), wasm_f64x2_neg(v.high)};
}

inline Lanes squareRoot(Lanes v)
{
    return {wasm_f64x2_sqrt(v.low), wasm_f64x2_sqrt(v.high)};
}

inline Lanes select(Mask mask, Lanes whenSet, Lanes otherwise)
{
    return {wasm_v128_bitselect(whenSet.low, otherwise.low, mask.low),
            wasm_v128_bitselect(whenSet.high, otherwise.high, mask.high)};
}

// |magnitude| with the sign of dy / dx.
inline Lanes withSignOfQuotient(Lanes magnitude, Lanes dy, Lanes dx)
{
    const v128_t sign = wasm_f64x2_splat(-0.0);
    return {wasm_v128_or(magnitude.low, wasm_v128_and(wasm_v128_xor(dx.low, dy.low), sign)),
            wasm_v128_or(magnitude.high, wasm_v128_and(wasm_v128_xor(dx.high, dy.high), sign))};
}

// Not fused: fused multiply-add is no part of WebAssembly SIMD.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return a * b + c;
}

inline Mask both(Mask a, Mask b)
{
    return eachHalf(a, b, wasm_v128_and);
}

// a and not b
inline Mask butNot(Mask a, Mask b)
{
    return eachHalf(a, b, wasm_v128_andnot);
}

inline Mask either(Mask a, Mask b)
{
    return eachHalf(a, b, wasm_v128_or);
}

inline Mask equal(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_eq);
}

inline Mask notEqual(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_ne);
}

inline Mask less(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_lt);
}

inline Mask lessEqual(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_le);
}

inline Mask greater(Lanes a, Lanes b)
{
    return eachHalf(a, b, wasm_f64x2_gt);
}

inline v128_t halfToFloat(v128_t v)
{
    return wasm_f64x2_promote_low_f32x4(wasm_f32x4_demote_f64x2_zero(v));
}

inline Lanes toFloat(Lanes v)
{
    return {halfToFloat(v.low), halfToFloat(v.high)};
}

// Compared as floats; each lane's answer is then spread over both halves of
// its double.
inline v128_t halfSameFloat(v128_t lo, v128_t hi)
{
    const v128_t equalFloats = wasm_f32x4_eq(wasm_f32x4_demote_f64x2_zero(lo), wasm_f32x4_demote_f64x2_zero(hi));
    return wasm_i32x4_shuffle(equalFloats, equalFloats, 0, 0, 1, 1);
}

// The lanes where every value between lo and hi rounds to the same float.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    return {halfSameFloat(lo.low, hi.low), halfSameFloat(lo.high, hi.high)};
}

// The quiet steps: a point a lane.
constexpr int lanesPerVector = 4;

// Rounded twice.
inline Lanes reciprocalSquareRoot(Lanes v)
{
    return constant(1.0) / squareRoot(v);
}

inline Lanes loadFloats(const float *floats)
{
    const v128_t four = wasm_v128_load(floats);
    return {wasm_f64x2_promote_low_f32x4(four),
            wasm_f64x2_promote_low_f32x4(wasm_i32x4_shuffle(four, four, 2, 3, 2, 3))};
}

inline void storeFloats(Lanes v, float *floats)
{
    const v128_t low = wasm_f32x4_demote_f64x2_zero(v.low);
    const v128_t high = wasm_f32x4_demote_f64x2_zero(v.high);
    wasm_v128_store(floats, wasm_i32x4_shuffle(low, high, 0, 1, 4, 5));
}

inline void storeDoubles(Lanes v, double *doubles)
{
    wasm_v128_store(doubles, v.low);
    wasm_v128_store(doubles + 2, v.high);
}

inline unsigned bitsOf(Mask mask)
{
    return unsigned(wasm_i64x2_bitmask(mask.low)) | unsigned(wasm_i64x2_bitmask(mask.high)) << 2;
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"
#include "field/tracing/kernels/quietkernel-inl.h"

void quietStepsWasm256(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsOfWalks(count, charges, pairs, walks, most);
}
