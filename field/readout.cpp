/*
 * Builds a caption from a prefix and a number: both overloads format into a stack buffer, and
 * captionOf appends at most ten characters of it.
 */
#include "field/readout.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::size_t numberLength = 10;

std::string captionOf(std::string_view prefix, const char *first, const char *last)
{
    std::string caption(prefix);
    // Sign and point count towards the limit, and the rest is cut without rounding: 12345678901.2
    // gives "1234567890".
    caption.append(first, std::min<std::size_t>(last - first, numberLength));
    return caption;
}

} // namespace

std::string readoutText(std::string_view prefix, long double value)
{
    // Room for the largest finite long double written out in full.
    std::array<char, 5000> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed, 1);
    return captionOf(prefix, digits.data(), result.ptr);
}

std::string readoutText(std::string_view prefix, std::int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters.
    std::array<char, 24> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return captionOf(prefix, digits.data(), result.ptr);
}
