// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/terminaltext.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>

// Walks the bytes one code point at a time and appends each piece to the result, either as it
// stands or as an escape, so the result may be longer than the input.
std::string terminalText(std::string_view utf8)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(utf8.data());
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        UChar32 character = 0;
        U8_NEXT(bytes, pos, utf8.size(), character);
        char escape[12];
        if (character < 0) {
            // A negative character marks an ill-formed piece, which can span several bytes: E2 82
            // followed by "A" is one such piece and gives \xE2\x82, after which the "A" is read
            // normally.
            for (std::size_t byte = start; byte < pos; ++byte) {
                std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(bytes[byte]));
                out += escape;
            }
        } else if (character < 0x20 || character == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(character));
            out += escape;
        } else if (character >= 0x80 && character <= 0x9F) {
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(character));
            out += escape;
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}
