// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pagestate.h"

#include "field/view/striplayout.h"
#include "lang/aboutsettings.h"
#include "lang/filenames.h"
#include "lang/languagefile.h"
#include "lang/textdirection.h"
#include "tools/jsonstring.h"
#include "tools/movereport.h"
#include "web/mainpage.h"
#include "web/pagetexts.h"
#include "web/readoutnames.h"

#include <initializer_list>
#include <utility>

namespace {

// The result is a complete JSON string, quotes included, so callers join it in without adding
// their own.
std::string text(const MainPage &page, UiEntry entry)
{
    return jsonString(page.languages.text(entry));
}

// JSON's bare literals; std::to_string would turn a bool into 1 or 0.
std::string boolean(bool value)
{
    return value ? "true" : "false";
}

// The items must already be JSON, as nothing is quoted or escaped here: the items 1 and 2 give [1,
// 2], and no items give [].
std::string list(std::initializer_list<std::string> items)
{
    std::string out = "[";
    // Only the opening bracket is there before the first item, so a size above 1 means that a
    // separator is due.
    for (const std::string &item : items)
        out += (out.size() > 1 ? ", " : "") + item;
    return out + "]";
}

// The page gets a bare array, so the order is the contract: left, top, width, height, with a size
// and not a right and bottom edge.
std::string place(const StripPlace &where)
{
    return list({std::to_string(where.left), std::to_string(where.top), std::to_string(where.width),
                 std::to_string(where.height)});
}

// The height written is the one the layout returns, not the argument, so that it agrees with the
// places beside it.
std::string stripJson(int stripHeight)
{
    const StripLayout strip = layOutStrip(stripHeight);
    return "{\"height\": " + std::to_string(strip.height) + ", \"Panel1\": " + place(strip.panel1)
        + ", \"Panel2\": " + place(strip.panel2) + ", \"Panel3\": " + place(strip.panel3)
        + ", \"Panel4\": " + place(strip.panel4) + ", \"Panel5\": " + place(strip.panel5)
        + ", \"Bevel1\": " + place(strip.bevel1) + ", \"Bevel2\": " + place(strip.bevel2)
        + ", \"Bevel3\": " + place(strip.bevel3) + ", \"Bevel4\": " + place(strip.bevel4)
        + ", \"Bevel5\": " + place(strip.bevel5) + "}";
}

// A name's position is the item number that tipolinguaChange takes and that languageIndex reports,
// so the order has to stay Italian, French, English, loaded.
std::string languageNames(const MainPage &page)
{
    std::string names = list({text(page, UiEntry::nameItalian), text(page, UiEntry::nameFrench),
                              text(page, UiEntry::nameEnglish)});
    // The list is already closed, so the fourth name goes in just before its last character, the
    // bracket: [a, b, c] becomes [a, b, c, d]. The condition is the one that makes item 3
    // selectable.
    if (page.languageItems > loadedLanguageColumn)
        names.insert(names.size() - 1, ", " + text(page, UiEntry::nameLoadedLanguage));
    return names;
}

} // namespace

// Gives a whole object, used both as the answer to voltariaPanels and as the "readouts" member of
// the full state, so a change of its keys affects both.
std::string panelsJson(const MainPage &page)
{
    const StatusPanels &panels = page.fieldView.panels;
    // Opened here and closed only in the return below. Captions and visibilities are read by the
    // same index, and hidden panels are listed too, which keeps each panel's position fixed.
    std::string out = "[";
    for (std::size_t i = 0; i < panels.caption.size(); ++i) {
        out += (i ? ", " : "");
        out += "{\"caption\": " + jsonString(panels.caption[i])
            + ", \"visible\": " + boolean(panels.visible[i]) + "}";
    }
    return "{\"panels\": " + out + "], \"panel5Colour\": " + jsonString(colourName(panels.panel5Font))
        + ", \"description\": " + jsonString(readoutsDescription(page)) + "}";
}

// Only reads the page, so it can be asked for at any time, also while a redraw has the controls
// disabled. Numbers and booleans go in bare, texts through jsonString, and nested objects as their
// functions return them.
std::string pageStateJson(const MainPage &page, int stripHeight)
{
    // The configuration names have to stand in the order of the configuration numbers, as
    // "configuration" is an index into them. The own arrangement comes last, after the presets;
    // its name and two of the hints come from translate, because language files have no line for
    // them.
    return "{\"caption\": " + jsonString(page.caption)
        + ", \"hints\": {\"componenti\": " + text(page, UiEntry::hintComponents)
        + ", \"pulisce\": " + text(page, UiEntry::hintClearScreen)
        + ", \"linee\": " + text(page, UiEntry::hintLines)
        + ", \"equipotenziali\": "
        + jsonString(page.translate("Tfmain", "equipotential lines"))
        + ", \"disegno\": " + jsonString(page.translate("MainPage", "download the picture as an SVG drawing"))
        + ", \"aiuto\": " + text(page, UiEntry::hintHelp)
        + ", \"info\": " + text(page, UiEntry::hintAbout)
        + ", \"limba\": " + text(page, UiEntry::hintLoadLanguage) + "}"
        + ", \"configurations\": "
        + list({text(page, UiEntry::configPositive), text(page, UiEntry::configNegative),
                text(page, UiEntry::configDipole), text(page, UiEntry::configTwoPositive),
                text(page, UiEntry::configQuadrupole), text(page, UiEntry::configWire),
                jsonString(page.translate("Tfmain", "own arrangement"))})
        + ", \"presetCount\": " + std::to_string(configurationCount)
        + ", \"configuration\": " + std::to_string(page.configuration)
        + ", \"fieldControlsEnabled\": " + boolean(page.fieldControlsEnabled)
        + ", \"componentsEnabled\": " + boolean(page.componentsEnabled)
        + ", \"componentsDown\": " + boolean(page.componentsDown)
        + ", \"linesDown\": " + boolean(page.linesDown)
        + ", \"equipotentialsDown\": " + boolean(page.equipotentialsDown)
        + ", \"languages\": " + languageNames(page)
        + ", \"language\": " + std::to_string(page.languages.languageIndex)
        + ", \"rightToLeft\": " + boolean(readsRightToLeft(page.languages))
        + ", \"flagPicture\": " + std::to_string(page.flagPicture)
        + ", \"readouts\": " + panelsJson(page)
        + ", \"readoutNames\": " + readoutNamesJson(page)
        + ", \"strip\": " + stripJson(stripHeight)
        + ", \"texts\": " + pageTextsJson(page) + "}";
}

std::string aboutJson(const MainPage &page)
{
    const Languages &languages = page.languages;
    std::string memo = "[";
    // The memo has infoLineCount rows in every language, whatever the length of a loaded file.
    for (int row = 0; row < infoLineCount; ++row) {
        std::string_view line;
        if (languages.languageIndex == loadedLanguageColumn) {
            // A loaded language takes its memo from the first lines of its file. The check covers
            // a file with fewer lines: with two lines, rows 0 and 1 have text and the later rows
            // stay empty strings.
            if (std::size_t(row) < languages.languageLines.size())
                line = memoLineText(languages.languageLines[std::size_t(row)]);
        } else {
            // The built-in languages have no file lines; theirs are looked up by row and language.
            line = infoLine(row, languages.languageIndex);
        }
        memo += (row ? ", " : "") + jsonString(line);
    }
    memo += "]";
    // Titles and labels follow the current language, while the links and the value of "Version"
    // come from aboutSettings and are the same in all of them.
    return "{\"memo\": " + memo + ", \"ProductName\": " + text(page, UiEntry::titleUpper)
        + ", \"Version\": " + jsonString(aboutSettings::authorName)
        + ", \"Label4\": " + text(page, UiEntry::creditTranslation)
        + ", \"Label5\": " + text(page, UiEntry::labelHomePage)
        + ", \"Label6\": " + text(page, UiEntry::labelVisitSite)
        + ", \"Label7\": " + text(page, UiEntry::labelSiteName)
        + ", \"Label8\": " + text(page, UiEntry::labelSiteDescription)
        + ", \"mail\": " + jsonString(aboutSettings::configuredLinks.mail)
        + ", \"homePage\": " + jsonString(aboutSettings::configuredLinks.homePage)
        + ", \"webSite\": " + jsonString(aboutSettings::configuredLinks.webSite) + "}";
}

// Describes the file chosen last, whose name limbaClick stores before it reads anything, so this
// is to be asked for after voltariaLoadLanguage and before another file is chosen.
std::string noticeJson(const MainPage &page)
{
    // Only the name part of the stored path is shown. It goes through jsonString because a user's
    // file name may hold quotes or backslashes, which would break the JSON.
    return "{\"caption\": " + text(page, UiEntry::hintLoadLanguage)
        + ", \"Label1\": " + text(page, UiEntry::msgCannotLoad)
        + ", \"Label2\": " + jsonString(std::string(fileNamePart(page.languages.languageFile))) + "}";
}
