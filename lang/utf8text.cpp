// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/utf8text.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace {

// Measures, cuts and checks UTF-8 text with ICU's macros, which need unsigned bytes. Cutting rests
// on one function that turns a character count into a byte offset, so the left part and the rest
// for the same count meet without gap or overlap. The views returned point into the caller's
// bytes.
const std::uint8_t *bytesOf(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t *>(text.data());
}

} // namespace

std::size_t utf8PrefixBytes(std::string_view utf8, std::size_t characters)
{
    // The language file's limit keeps every text far below int32_t's range.
    const auto length = std::int32_t(utf8.size());
    std::int32_t offset = 0;
    // For "dipôle" and 4 characters the steps take 1, 1, 1 and 2 bytes, which gives 5.
    for (std::size_t taken = 0; taken < characters && offset < length; ++taken)
        U8_FWD_1(bytesOf(utf8), offset, length);
    return std::size_t(offset);
}

std::string_view utf8After(std::string_view utf8, std::size_t characters)
{
    // The offset is at most the text's size, so substr cannot throw.
    return utf8.substr(utf8PrefixBytes(utf8, characters));
}

std::string_view utf8Left(std::string_view utf8, std::size_t characters)
{
    return utf8.substr(0, utf8PrefixBytes(utf8, characters));
}

std::size_t utf8CharacterCount(std::string_view utf8)
{
    const auto length = std::int32_t(utf8.size());
    std::size_t count = 0;
    for (std::int32_t offset = 0; offset < length; ++count)
        U8_FWD_1(bytesOf(utf8), offset, length);
    return count;
}

std::size_t firstInvalidUtf8Byte(std::string_view bytes)
{
    const auto length = std::int32_t(bytes.size());
    std::int32_t offset = 0;
    while (offset < length) {
        // Decoding moves the offset past an ill-formed piece, so its beginning has to be kept
        // beforehand.
        const std::int32_t start = offset;
        UChar32 character = 0;
        U8_NEXT(bytesOf(bytes), offset, length, character);
        if (character < 0)
            return std::size_t(start);
    }
    return std::string_view::npos;
}
