// SPDX-License-Identifier: GPL-3.0-or-later
// The page's quiet steps on eight doubles as four WebAssembly SIMD vectors,
// as AVX-512 holds them on the desktop. A walk's chain of steps waits on
// its divisions and square roots; eight lanes give each of two walks four
// guessed points a round, and the four vectors are independent
// instructions the processor overlaps. Each operation is the IEEE one lane
// by lane, as in every other build.
#include "field/tracing/kernels/builds.h"
#include "field/model/numbers.h"

#include <wasm_simd128.h>

namespace {

constexpr int parts = 4;

struct Lanes {
    v128_t part[parts];
};
// All bits set in a lane for yes.
using Mask = Lanes;

template <class Operation>
inline Lanes eachPart(Lanes a, Operation operation)
{
    Lanes result;
    for (int p = 0; p < parts; ++p)
        result.part[p] = operation(a.part[p]);
    return result;
}

template <class Operation>
inline Lanes eachPart(Lanes a, Lanes b, Operation operation)
{
    Lanes result;
    for (int p = 0; p < parts; ++p)
        result.part[p] = operation(a.part[p], b.part[p]);
    return result;
}

inline Lanes operator+(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_add);
}

inline Lanes operator-(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_sub);
}

inline Lanes operator*(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_mul);
}

inline Lanes operator/(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_div);
}

// Few lanes: a walk's chain of steps waits for its divisions, not the
// divider for its work.
constexpr bool divisionsToSpare = true;

inline Lanes constant(double v)
{
    const v128_t splat = wasm_f64x2_splat(v);
    return {{splat, splat, splat, splat}};
}

inline Lanes absolute(Lanes v)
{
    return eachPart(v, wasm_f64x2_abs);
}

inline Lanes negated(Lanes v)
{
    return eachPart(v, wasm_f64x2_neg);
}

inline Lanes squareRoot(Lanes v)
{
    return eachPart(v, wasm_f64x2_sqrt);
}

inline Lanes select(Mask mask, Lanes whenSet, Lanes otherwise)
{
    Lanes result;
    for (int p = 0; p < parts; ++p)
        result.part[p] = wasm_v128_bitselect(whenSet.part[p], otherwise.part[p], mask.part[p]);
    return result;
}

// |magnitude| with the sign of dy / dx.
inline Lanes withSignOfQuotient(Lanes magnitude, Lanes dy, Lanes dx)
{
    const v128_t sign = wasm_f64x2_splat(-0.0);
    Lanes result;
    for (int p = 0; p < parts; ++p)
        result.part[p] =
            wasm_v128_or(magnitude.part[p], wasm_v128_and(wasm_v128_xor(dx.part[p], dy.part[p]), sign));
    return result;
}

// Not fused: fused multiply-add is no part of WebAssembly SIMD.
inline Lanes multiplyAdd(Lanes a, Lanes b, Lanes c)
{
    return a * b + c;
}

inline Mask both(Mask a, Mask b)
{
    return eachPart(a, b, wasm_v128_and);
}

// a and not b
inline Mask butNot(Mask a, Mask b)
{
    return eachPart(a, b, wasm_v128_andnot);
}

inline Mask equal(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_eq);
}

inline Mask notEqual(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_ne);
}

inline Mask less(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_lt);
}

inline Mask lessEqual(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_le);
}

inline Mask greater(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_gt);
}

// The empty statement keeps the compiler from folding the two conversions
// into four scalar ones, lane by lane.
inline Lanes toFloat(Lanes v)
{
    return eachPart(v, [](v128_t part) {
        v128_t floats = wasm_f32x4_demote_f64x2_zero(part);
        __asm__("" : "+r"(floats));
        return wasm_f64x2_promote_low_f32x4(floats);
    });
}

// The lanes where every value between lo and hi rounds to the same float.
// Compared as floats; each lane's answer is then spread over both halves of
// its double.
inline Mask sameFloat(Lanes lo, Lanes hi)
{
    return eachPart(lo, hi, [](v128_t low, v128_t high) {
        const v128_t equalFloats =
            wasm_f32x4_eq(wasm_f32x4_demote_f64x2_zero(low), wasm_f32x4_demote_f64x2_zero(high));
        return wasm_i32x4_shuffle(equalFloats, equalFloats, 0, 0, 1, 1);
    });
}

// The quiet steps: a point a lane.
constexpr int lanesPerVector = 2 * parts;

// One instruction, where the minimum that orders NaN and signed zeros
// takes several.
inline Lanes minimum(Lanes a, Lanes b)
{
    return eachPart(a, b, wasm_f64x2_pmin);
}

// Rounded twice.
inline Lanes reciprocalSquareRoot(Lanes v)
{
    return constant(1.0) / squareRoot(v);
}

inline void storeDoubles(Lanes v, double *doubles)
{
    for (int p = 0; p < parts; ++p)
        wasm_v128_store(doubles + 2 * p, v.part[p]);
}

// The same eight lanes as floats, four a vector: the quiet steps' fields
// and their tests of where a point went take half the operations on them.
struct Floats {
    v128_t half[2];
};
// All bits set in a lane for yes.
using FloatMask = Floats;

template <class Operation>
inline Floats eachHalf(Floats a, Operation operation)
{
    return {{operation(a.half[0]), operation(a.half[1])}};
}

template <class Operation>
inline Floats eachHalf(Floats a, Floats b, Operation operation)
{
    return {{operation(a.half[0], b.half[0]), operation(a.half[1], b.half[1])}};
}

// Lanes 0 and 2 of a and of b: the low halves of two pairs of doubles.
inline v128_t evenLanes(v128_t a, v128_t b)
{
    return wasm_i32x4_shuffle(a, b, 0, 2, 4, 6);
}

inline Floats toFloats(Lanes v)
{
    Floats result;
    for (int h = 0; h < 2; ++h) {
        const v128_t low = wasm_f32x4_demote_f64x2_zero(v.part[2 * h]);
        const v128_t high = wasm_f32x4_demote_f64x2_zero(v.part[2 * h + 1]);
        result.half[h] = wasm_i32x4_shuffle(low, high, 0, 1, 4, 5);
    }
    return result;
}

inline Lanes widened(Floats v)
{
    Lanes result;
    for (int h = 0; h < 2; ++h) {
        result.part[2 * h] = wasm_f64x2_promote_low_f32x4(v.half[h]);
        result.part[2 * h + 1] = wasm_f64x2_promote_low_f32x4(wasm_i32x4_shuffle(v.half[h], v.half[h], 2, 3, 2, 3));
    }
    return result;
}

inline Floats loadFloats(const float *floats)
{
    return {{wasm_v128_load(floats), wasm_v128_load(floats + 4)}};
}

inline void storeFloats(Floats v, float *floats)
{
    wasm_v128_store(floats, v.half[0]);
    wasm_v128_store(floats + 4, v.half[1]);
}

inline FloatMask floatMaskOf(Mask mask)
{
    return {{evenLanes(mask.part[0], mask.part[1]), evenLanes(mask.part[2], mask.part[3])}};
}

inline FloatMask equal(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_eq);
}

inline FloatMask lessEqual(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_le);
}

inline FloatMask both(FloatMask a, FloatMask b)
{
    return eachHalf(a, b, wasm_v128_and);
}

// a and not b
inline FloatMask butNot(FloatMask a, FloatMask b)
{
    return eachHalf(a, b, wasm_v128_andnot);
}

// The charges' fields in float, within bound `quiet-field-float`
// (field/tracing/EXACTNESS.md): four lanes an operation where double has
// two, which more than pays for the wider bound.
using FieldLanes = Floats;

inline Floats operator+(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_add);
}

inline Floats operator-(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_sub);
}

inline Floats operator*(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_mul);
}

inline Floats multiplyAdd(Floats a, Floats b, Floats c)
{
    return a * b + c;
}

// Rounded twice.
inline Floats reciprocalSquareRoot(Floats v)
{
    return eachHalf(v, [](v128_t half) { return wasm_f32x4_div(wasm_f32x4_splat(1.0f), wasm_f32x4_sqrt(half)); });
}

inline Floats minimum(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_pmin);
}

inline FloatMask notEqual(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_ne);
}

inline FloatMask greater(Floats a, Floats b)
{
    return eachHalf(a, b, wasm_f32x4_gt);
}

inline unsigned bitsOf(FloatMask mask)
{
    return unsigned(wasm_i32x4_bitmask(mask.half[0])) | unsigned(wasm_i32x4_bitmask(mask.half[1])) << 4;
}

} // namespace

#include "field/tracing/kernels/fieldkernel-inl.h"
#include "field/tracing/kernels/quietkernel-inl.h"

void quietStepsWasm512(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    quietStepsOfWalks(count, charges, pairs, walks, most);
}
