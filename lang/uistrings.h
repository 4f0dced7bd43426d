// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The roles of the interface texts, in the order of their table entries.
enum class UiEntry : int {
    hintComponents,
    hintClearScreen,
    hintZoom,
    hintLines,
    hintHelp,
    hintAbout,
    hintLoadLanguage,
    msgCannotLoad,
    creditTranslation,
    labelHomePage,
    nameItalian,
    nameFrench,
    nameEnglish,
    labelVisitSite,
    labelSiteName,
    labelSiteDescription,
    titleSpaced,
    titleUpper,
    configPositive,
    configNegative,
    configDipole,
    configTwoPositive,
    configQuadrupole,
    configWire,
    titlePlain,
    nameLoadedLanguage,
};

constexpr int uiEntryCount = 26;
constexpr int languageColumns = 4;
constexpr int italianColumn = 0;
constexpr int frenchColumn = 1;
constexpr int englishColumn = 2;
constexpr int loadedLanguageColumn = 3;
constexpr int infoLineCount = 83;
constexpr std::size_t uiCellCapacity = 60;
constexpr std::size_t infoCellCapacity = 65;

// The short interface texts: 26 entries by 4 language columns (Italian,
// French, English, loaded). Cells hold UTF-8 and are cut, never
// refused, when a longer text is stored.
class UiStrings
{
public:
    // Columns 0 to 2 hold the built-in texts; column 3 and entry 25 are empty.
    UiStrings();

    const std::string &get(UiEntry entry, int column) const;
    void set(UiEntry entry, int column, std::string_view text);

private:
    std::array<std::array<std::string, languageColumns>, uiEntryCount> m_cells;
};

// Row `row` (0 to 82) of the about box's built-in memo in column 0, 1 or 2.
const std::string &infoLine(int row, int column);
