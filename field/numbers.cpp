/*
 * Rounds extended values to whole pixels and turns charge-to-point offsets into an angle and a
 * sign.
 */
#include "field/numbers.h"

#include <cmath>

std::int64_t roundToPixel(long double value)
{
    constexpr long double limit = 1099511627776.0L; // 2^40
    // Negated so that NaN, which fails the comparison, is also pinned to -2^40.
    if (!(value > -limit))
        return -std::int64_t(limit);
    if (value > limit)
        return std::int64_t(limit);
    // The default rounding mode rounds halves to the even neighbour.
    return std::int64_t(std::nearbyint(value));
}

Direction directionOf(long double dx, long double dy)
{
    const int sign = dx > 0 ? 1 : -1;
    if (dx != 0)
        return {float(std::atan(dy / dx)), sign};
    return {dy > 0 ? -halfPiFloat : halfPiFloat, sign};
}
