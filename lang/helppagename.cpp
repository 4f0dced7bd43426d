// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/helppagename.h"

bool isHelpPageName(std::string_view utf8Title)
{
    for (std::size_t i = 0; i < utf8Title.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8Title[i]);
        if (byte == '/' || byte == '\\' || byte == ':' || byte < 0x20 || byte == 0x7F)
            return false;
        // U+0080 to U+009F are the bytes C2 80 to C2 9F.
        if (byte == 0xC2 && i + 1 < utf8Title.size()) {
            const auto next = static_cast<unsigned char>(utf8Title[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return false;
        }
    }
    return true;
}
