// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>

// Equal to the last bit: the sign of a zero counts, and a NaN equals itself.
// Through memcpy rather than std::bit_cast, which the page's standard
// library (Emscripten 3.1.6) lacks.
inline bool sameBits(float a, float b)
{
    std::uint32_t bitsA = 0;
    std::uint32_t bitsB = 0;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}
