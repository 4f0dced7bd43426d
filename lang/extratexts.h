// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Interface texts of features that language files have no line for. The
// built-in languages have their own; a loaded language shows the English one.
enum class ExtraText : int {
    hintEquipotentials,
};

// The text in a language column (0 Italian, 1 French, 2 English, 3 the
// loaded language), as Windows-1252 bytes like every interface text.
std::string_view extraText(ExtraText text, int languageColumn);
