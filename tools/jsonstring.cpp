// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/jsonstring.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>

// Walks the text one code point at a time: well-formed characters are copied as they are, while
// quotes, backslashes, controls and ill-formed pieces are rewritten as escapes.
std::string jsonString(std::string_view utf8)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(utf8.data());
    std::string out = "\"";
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        UChar32 character = 0;
        U8_NEXT(bytes, pos, utf8.size(), character);
        if (character < 0) {
            out += "\\uFFFD";
        } else if (character == '"' || character == '\\') {
            out += '\\';
            out += char(character);
        } else if (character < 0x20 || (character >= 0x7F && character <= 0x9F)) {
            char escape[12];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(character));
            out += escape;
        } else {
            // U8_NEXT has moved pos past the character, so the bytes from start to pos are all of
            // it, two for é.
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out + '"';
}
