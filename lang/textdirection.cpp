// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/textdirection.h"

#include "lang/languages.h"
#include "lang/scriptdirection.h"

#include <unicode/utf8.h>

#include <cstdint>

// Scans a name until a character has a direction and returns at once, so later letters of another
// script have no say. The current language's direction comes from the same scan of the loaded
// column's name.
bool isRightToLeftName(std::string_view utf8)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(utf8.data());
    const auto length = std::int32_t(utf8.size());
    std::int32_t offset = 0;
    while (offset < length) {
        UChar32 character = 0;
        U8_NEXT(bytes, offset, length, character);
        // U8_NEXT has already moved the offset past the ill-formed piece, so the loop still
        // advances.
        if (character < 0)
            continue;
        const ScriptDirection direction = scriptDirection(char32_t(character));
        if (direction != ScriptDirection::none)
            return direction == ScriptDirection::rightToLeft;
    }
    return false;
}

bool readsRightToLeft(const Languages &languages)
{
    // The column is tested first: a loaded right-to-left name has no effect while a built-in
    // language is current.
    return languages.languageIndex == loadedLanguageColumn
           && isRightToLeftName(languages.uiStrings.get(UiEntry::nameLoadedLanguage, loadedLanguageColumn));
}
