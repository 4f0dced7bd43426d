// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/numbers.h"

#include <cmath>

Direction directionOf(long double dx, long double dy)
{
    const int sign = dx > 0 ? 1 : -1;
    if (dx != 0)
        return {float(std::atan(dy / dx)), sign};
    // With sign -1, dy > 0 gives -1 · sin(-π/2) = +1, which points towards the point.
    return {dy > 0 ? -halfPiFloat : halfPiFloat, sign};
}
