// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// A float, evaluated in extended precision, becomes a pixel coordinate by
// rounding to nearest with ties to even (`pixel-round` in
// field/tracing/EXACTNESS.md). Values beyond ±2^40 (and NaN) are
// pinned far outside any picture so that no integer conversion overflows.
// A float is rounded in double, which holds it exactly.
template <class Real>
inline std::int64_t roundToPixel(Real value)
{
    static_assert(std::is_floating_point_v<Real>);
    using Wide = std::conditional_t<(std::numeric_limits<Real>::digits > std::numeric_limits<double>::digits),
                                    Real, double>;
    const Wide wide = value;
    constexpr Wide limit = 1099511627776.0; // 2^40
    if (wide > -limit && wide < limit) {
        // Adding and taking away 1.5 times the weight of the last mantissa
        // bit leaves the value rounded to an integer, halves to even, as the
        // default rounding mode does, without the library call that saves and
        // restores the floating-point environment: the probe rounds thousands
        // of values a move, the tracing a few for every step.
        constexpr Wide shift = [] {
            Wide weight = 1.5;
            for (int bit = 1; bit < std::numeric_limits<Wide>::digits; ++bit)
                weight *= 2;
            return weight;
        }();
        const Wide rounded = (wide + shift) - shift;
        // A whole number below 2^40 converts exactly through double, which
        // spares the x87 its slow switch of rounding mode for the conversion.
        return std::int64_t(double(rounded));
    }
    return wide > 0 ? std::int64_t(limit) : -std::int64_t(limit);
}

// The floats that round to `pixel` as roundToPixel rounds them: from
// pixel - 0.5 to pixel + 0.5, both ends included when the pixel is even.
// Empty (lowest above highest) where a float cannot hold those ends.
struct PixelFloats {
    float lowest = 1;
    float highest = 0;
};

inline PixelFloats floatsRoundingTo(std::int64_t pixel)
{
    constexpr std::int64_t exactEdges = std::int64_t(1) << (std::numeric_limits<float>::digits - 2);
    if (pixel <= -exactEdges || pixel >= exactEdges)
        return {};
    const float low = float(pixel) - 0.5f;
    const float high = float(pixel) + 0.5f;
    if (pixel % 2 == 0)
        return {low, high};
    return {std::nextafter(low, high), std::nextafter(high, low)};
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
