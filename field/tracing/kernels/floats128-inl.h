// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quiet steps' float lanes in one SSE register, which the x86-64
// builds on 128-bit and on 256-bit vectors share: up to four floats, and
// the operations quietkernel-inl.h needs on them but the conversions, the
// loads and stores and bitsOf, which depend on how many lanes a build has.
// Needs <emmintrin.h> or a wider one included, and any target switch made,
// before it.

namespace {

using Floats = __m128;
// All bits set in a lane for yes.
using FloatMask = __m128;

inline FloatMask equal(Floats a, Floats b)
{
    return _mm_cmpeq_ps(a, b);
}

inline FloatMask lessEqual(Floats a, Floats b)
{
    return _mm_cmple_ps(a, b);
}

inline FloatMask both(FloatMask a, FloatMask b)
{
    return _mm_and_ps(a, b);
}

// a and not b
inline FloatMask butNot(FloatMask a, FloatMask b)
{
    return _mm_andnot_ps(b, a);
}

} // namespace
