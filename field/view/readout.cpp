// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/readout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace {

constexpr std::size_t numberLength = 10;

std::string captionOf(std::string_view prefix, const char *first, const char *last)
{
    std::string caption(prefix);
    caption.append(first, std::min<std::size_t>(last - first, numberLength));
    return caption;
}

} // namespace

std::string readoutText(std::string_view prefix, long double value)
{
    // Room for the largest finite long double written out in full.
    std::array<char, 5000> digits;
#ifdef __cpp_lib_to_chars
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed, 1);
    return captionOf(prefix, digits.data(), result.ptr);
#else
    // A C++ library without floating-point to_chars (that of the browser
    // build): printf writes the same exact digits there, where the locale is
    // always "C".
    const int length = std::snprintf(digits.data(), digits.size(), "%.1Lf", value);
    return captionOf(prefix, digits.data(), digits.data() + std::min<int>(length, int(digits.size()) - 1));
#endif
}

std::string readoutText(std::string_view prefix, std::int64_t value)
{
    std::array<char, 24> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return captionOf(prefix, digits.data(), result.ptr);
}
