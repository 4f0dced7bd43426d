// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/uistrings.h"

#include <cstdint>
#include <string>
#include <vector>

// The language state shared by the main window and the secondary windows.
struct Languages {
    // The column of the current language: Italian, French, English or the
    // one loaded from a file.
    std::uint8_t languageIndex = englishColumn;
    UiStrings uiStrings;
    // The lines of the language file last accepted; empty until then.
    std::vector<std::string> languageLines;
    // The name of the language file last tried, in the system's bytes for it.
    std::string languageFile;
    bool languageAdded = false;
    bool languageFileValid = true;

    const std::string &text(UiEntry entry) const { return uiStrings.get(entry, languageIndex); }
};
