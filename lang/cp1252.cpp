// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/cp1252.h"

#include <array>
#include <cstdint>

namespace {

// Bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1; the five
// bytes it leaves undefined, like every other byte, are their own code point. A table of our own keeps the core free of a conversion library, so
// that it builds for any platform, the browser included.
constexpr std::array<char16_t, 32> highControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

void appendUtf8(std::string &out, char16_t codePoint)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        appendUtf8(out, value >= 0x80 && value < 0xA0 ? highControls[value - 0x80] : char16_t(value));
    }
    return out;
}
