// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

// 128-bit integers that wrap around as the built-in ones do, made of two
// 64-bit halves. The picture's clipping multiplies 64-bit coordinates
// exactly; compilers for 32-bit processors (x86, ARM) have no 128-bit type,
// and one portable type gives every build the same pixels.
template<bool isSigned>
class Int128Of
{
public:
    constexpr Int128Of() = default;

    template<std::integral T>
    constexpr Int128Of(T value)
        : m_low(std::uint64_t(value))
    {
        if constexpr (std::is_signed_v<T>)
            m_high = value < 0 ? ~std::uint64_t(0) : 0;
    }

    template<bool otherSigned>
        requires(otherSigned != isSigned)
    constexpr explicit Int128Of(Int128Of<otherSigned> other)
        : m_high(other.high()), m_low(other.low())
    {
    }

    // Truncates toward zero, as converting to a built-in integer does.
    template<std::floating_point T>
    explicit Int128Of(T value)
    {
        const T magnitude = std::fabs(value);
        m_high = std::uint64_t(magnitude / twoTo64<T>());
        m_low = std::uint64_t(std::fmod(magnitude, twoTo64<T>()));
        if (value < 0)
            *this = -*this;
    }

    template<std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr explicit operator T() const
    {
        return T(m_low);
    }

    // Rounded as the built-in conversion below 2^64 in magnitude; beyond, the
    // two halves may round once each.
    template<std::floating_point T>
    explicit operator T() const
    {
        if (isNegative())
            return -T(Int128Of<false>(-*this));
        return T(m_high) * twoTo64<T>() + T(m_low);
    }

    static constexpr Int128Of fromHalves(std::uint64_t high, std::uint64_t low)
    {
        Int128Of value;
        value.m_high = high;
        value.m_low = low;
        return value;
    }
    constexpr std::uint64_t high() const { return m_high; }
    constexpr std::uint64_t low() const { return m_low; }

    friend constexpr Int128Of operator+(Int128Of a, Int128Of b)
    {
        const std::uint64_t low = a.m_low + b.m_low;
        return fromHalves(a.m_high + b.m_high + (low < a.m_low), low);
    }
    friend constexpr Int128Of operator-(Int128Of a, Int128Of b)
    {
        return fromHalves(a.m_high - b.m_high - (a.m_low < b.m_low), a.m_low - b.m_low);
    }
    friend constexpr Int128Of operator-(Int128Of a) { return Int128Of() - a; }
    friend constexpr Int128Of operator*(Int128Of a, Int128Of b)
    {
        Int128Of product = wideProduct(a.m_low, b.m_low);
        product.m_high += a.m_low * b.m_high + a.m_high * b.m_low;
        return product;
    }
    // Rounds toward zero; the remainder takes the dividend's sign.
    friend constexpr Int128Of operator/(Int128Of a, Int128Of b) { return divide(a, b).quotient; }
    friend constexpr Int128Of operator%(Int128Of a, Int128Of b) { return divide(a, b).remainder; }
    friend constexpr Int128Of operator<<(Int128Of a, int shift)
    {
        if (shift == 0)
            return a;
        if (shift >= 64)
            return fromHalves(a.m_low << (shift - 64), 0);
        return fromHalves((a.m_high << shift) | (a.m_low >> (64 - shift)), a.m_low << shift);
    }

    constexpr Int128Of &operator+=(Int128Of other) { return *this = *this + other; }
    constexpr Int128Of &operator-=(Int128Of other) { return *this = *this - other; }
    constexpr Int128Of &operator++() { return *this += 1; }
    constexpr Int128Of &operator--() { return *this -= 1; }

    friend constexpr bool operator==(Int128Of a, Int128Of b) = default;
    friend constexpr std::strong_ordering operator<=>(Int128Of a, Int128Of b)
    {
        if (a.m_high != b.m_high) {
            if constexpr (isSigned)
                return std::int64_t(a.m_high) <=> std::int64_t(b.m_high);
            return a.m_high <=> b.m_high;
        }
        return a.m_low <=> b.m_low;
    }

private:
    struct Division {
        Int128Of quotient;
        Int128Of remainder;
    };

    template<std::floating_point T>
    static constexpr T twoTo64()
    {
        return T(std::uint64_t(1) << 32) * T(std::uint64_t(1) << 32);
    }

    constexpr bool isNegative() const { return isSigned && std::int64_t(m_high) < 0; }

    // The full product of two 64-bit halves, from four 32-bit products.
    static constexpr Int128Of wideProduct(std::uint64_t a, std::uint64_t b)
    {
        constexpr std::uint64_t lowBits = 0xffffffffu;
        const std::uint64_t lowLow = (a & lowBits) * (b & lowBits);
        const std::uint64_t lowHigh = (a & lowBits) * (b >> 32);
        const std::uint64_t highLow = (a >> 32) * (b & lowBits);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & lowBits) + (highLow & lowBits);
        return fromHalves(highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
                          (middle << 32) | (lowLow & lowBits));
    }

    // Long division of magnitudes, one bit at a time from the dividend's
    // highest; operands that fit 64 bits take the processor's division. The
    // remainder never exceeds the bits of the dividend taken so far, so its
    // doubling cannot wrap.
    static constexpr Division divide(Int128Of a, Int128Of b)
    {
        const bool negativeQuotient = a.isNegative() != b.isNegative();
        const bool negativeRemainder = a.isNegative();
        const Int128Of dividend = a.isNegative() ? -a : a;
        const Int128Of divisor = b.isNegative() ? -b : b;
        Division result;
        if (dividend.m_high == 0 && divisor.m_high == 0) {
            result = {dividend.m_low / divisor.m_low, dividend.m_low % divisor.m_low};
        } else {
            const int bits = dividend.m_high != 0 ? 128 - std::countl_zero(dividend.m_high)
                                                  : 64 - std::countl_zero(dividend.m_low);
            for (int bit = bits - 1; bit >= 0; --bit) {
                const std::uint64_t next = bit >= 64 ? dividend.m_high >> (bit - 64) : dividend.m_low >> bit;
                result.remainder = (result.remainder << 1) + Int128Of(next & 1);
                result.quotient = result.quotient << 1;
                if (!unsignedLess(result.remainder, divisor)) {
                    result.remainder -= divisor;
                    result.quotient.m_low |= 1;
                }
            }
        }
        if (negativeQuotient)
            result.quotient = -result.quotient;
        if (negativeRemainder)
            result.remainder = -result.remainder;
        return result;
    }

    static constexpr bool unsignedLess(Int128Of a, Int128Of b)
    {
        return a.m_high != b.m_high ? a.m_high < b.m_high : a.m_low < b.m_low;
    }

    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0;
};

using Int128 = Int128Of<true>;
using UInt128 = Int128Of<false>;
