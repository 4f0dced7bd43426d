#pragma once

#include <cstdint>
#include <limits>

// A float, evaluated in extended precision, becomes a pixel coordinate by
// rounding to nearest with ties to even. Values beyond ±2^40 (and NaN) are
// pinned far outside any picture so that no integer conversion overflows.
inline std::int64_t roundToPixel(long double value)
{
    constexpr long double limit = 1099511627776.0L; // 2^40
    if (value > -limit && value < limit) {
        // Adding and taking away 1.5 times the weight of the last mantissa
        // bit leaves the value rounded to an integer, halves to even, as the
        // default rounding mode does, without the library call that saves and
        // restores the floating-point environment: the probe rounds thousands
        // of values a move.
        constexpr long double shift = 1.5L * (1ULL << (std::numeric_limits<long double>::digits - 1));
        const long double rounded = (value + shift) - shift;
        // A whole number below 2^40 converts exactly through double, which
        // spares the x87 its slow switch of rounding mode for the conversion.
        return std::int64_t(double(rounded));
    }
    return value > 0 ? std::int64_t(limit) : -std::int64_t(limit);
}

// Half a turn's quarter as a float, for a point straight above or below a charge.
constexpr float halfPiFloat = 1.5707964f;
constexpr long double fullTurn = 6.283185307179586476925286766559L;

// The direction of a point seen from a charge, (dx, dy) being the point
// minus the charge: the unit vector towards the point is
// sign * (cos angle, sin angle).
struct Direction {
    float angle;
    int sign;
};

// arctan(dy / dx), or ±π/2 (as a float) when dx is 0: +π/2 when the point is
// above the charge or on it, -π/2 when it is below. The sign restores the
// half-plane that arctan loses: +1 when dx > 0, -1 otherwise.
Direction directionOf(long double dx, long double dy);
