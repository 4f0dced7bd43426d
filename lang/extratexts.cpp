// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/extratexts.h"

#include <array>

namespace {

struct BuiltIn {
    std::string_view italian;
    std::string_view french;
    std::string_view english;
};

// Windows-1252 bytes: \xE9 é.
constexpr std::array<BuiltIn, 1> extraTexts{{
    {"linee equipotenziali", "lignes \xE9quipotentielles", "equipotential lines"},
}};

} // namespace

std::string_view extraText(ExtraText text, int languageColumn)
{
    const BuiltIn &texts = extraTexts[std::size_t(text)];
    switch (languageColumn) {
    case 0:
        return texts.italian;
    case 1:
        return texts.french;
    default:
        return texts.english;
    }
}
