// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/mainpage.h"

#include "web/catalogues.h"

#include "field/view/figuresvg.h"
#include "lang/filenames.h"
#include "lang/helppagename.h"
#include "lang/languagefile.h"
#include "lang/localetable.h"
#include "lang/textdirection.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// The built-in flags in the image list; language i shows picture 7 + i.
constexpr int italianFlagPicture = 7;

// The SVG's file name for each item of the configuration list; the own
// arrangement's matches the arrangement file the page saves.
constexpr std::array<const char *, OwnArrangement + 1> figureNames{
    "positive-charge", "negative-charge", "dipole", "two-positive-charges", "quadrupole", "charged-wire",
    "arrangement"};

} // namespace

// Settles on one language before anything is drawn, and falls back to built-in item 2 when the
// start-up file can't be opened or is rejected. appendFlagPicture has to be set before the call,
// since a missing callback leaves the loaded language with flag index -1.
void MainPage::startUp(std::string_view languageTag)
{
    browserCatalogue = std::string(catalogueForTag(languageTag));
    languages.languageLines.clear();
    languages.languageAdded = false;
    languages.languageFileValid = true;
    languages.languageIndex = std::uint8_t(languageForLocale(localeIdForLanguageTag(languageTag)));
    if (languages.languageIndex >= loadedLanguageColumn) {
        languages.languageFile = std::string(startUpLanguageFile(languages.languageIndex));
        switch (ReadLanguageFile(languages)) {
        case LanguageFileOutcome::cannotOpen:
            languages.languageIndex = 2;
            break;
        case LanguageFileOutcome::rejected:
            languages.languageFileValid = false;
            languages.languageIndex = 2;
            break;
        case LanguageFileOutcome::accepted:
            // Whatever start-up index the tag gave, the file's language now counts as the single
            // loaded one. The list grows by one item and the index moves to loadedLanguageColumn,
            // the value ApplyLanguage and translate test for.
            languageItems = loadedLanguageColumn + 1;
            languages.languageIndex = loadedLanguageColumn;
            break;
        }
        if (languages.languageFileValid)
            LoadLanguageFlag();
    }
    configuration = PositiveCharge;
    ApplyLanguage(languages.languageIndex);
    // The about box the desktop program creates at start sets the caption last.
    infoClick();
    // The page runs on the browser's one thread.
    fieldView.threads = 1;
    fieldView.background.brush = clBlack;
    fieldView.window.pen = clWhite;
    fieldView.window.brush = clWhite;
}

PixelRect MainPage::FormActivate(int clientWidth, int clientHeight, const RedrawProgress &progress)
{
    // The page is told before the redraw starts, because the progress callbacks may return to the
    // browser midway and the controls must already show as disabled by then.
    fieldControlsEnabled = false;
    componentsEnabled = false;
    if (controlsChanged)
        controlsChanged();
    if (configuration == OwnArrangement) {
        own.chooseAtFirst(lastPreset);
        fieldView.arrangement = own.arrangement();
    } else {
        // Kept only for presets, so it still names the last one while the own arrangement is
        // redrawn. Going from the dipole to the own arrangement hands chooseAtFirst the dipole.
        lastPreset = configuration;
    }
    lastClick.reset();
    const PixelRect changed =
        fieldView.redraw(configuration, linesDown, clientWidth, clientHeight, progress, equipotentialsDown);
    // Comes after the view's own redraw, since the device picture is made from fieldView.
    devicePicture.redraw(fieldView, configuration, deviceRatio, fieldView.threads);
    fieldControlsEnabled = true;
    componentsEnabled = configuration >= Dipole;
    return changed;
}

PixelRect MainPage::FormMouseMove(int x, int y)
{
    // The view's probe runs before the device picture's, which is passed the view as that probe
    // left it. The union covers what either of them changed.
    return fieldView.probe(configuration, componentsDown, x, y).united(devicePicture.probe(fieldView));
}

PixelRect MainPage::FormMouseUp(int x, int y)
{
    return fieldView.click(configuration, componentsDown, x, y).united(devicePicture.click(fieldView));
}

void MainPage::changeDeviceRatio(double ratio)
{
    if (ratio == deviceRatio)
        return;
    deviceRatio = ratio;
    // While the view has no width there is nothing to draw again, so the ratio is only stored.
    if (fieldView.viewWidth > 0)
        devicePicture.redraw(fieldView, configuration, deviceRatio, fieldView.threads);
}

const Picture &MainPage::shownPicture() const
{
    return devicePicture.isEmpty() ? fieldView.window : devicePicture.window();
}

PixelRect MainPage::shownArea(const PixelRect &viewArea) const
{
    // An empty area must skip the rounding below: from 3 to 3 at a ratio of 1.5 it would become 4
    // to 5 and no longer be empty.
    if (devicePicture.isEmpty() || viewArea.isEmpty())
        return viewArea;
    const double ratio = devicePicture.ratio();
    // Rounds outwards so that partly covered device pixels are included. At a ratio of 1.5, left 3
    // and right 5 give 4.5 and 7.5, hence 4 and 8.
    return {int(std::floor(viewArea.left * ratio)), int(std::floor(viewArea.top * ratio)),
            int(std::ceil(viewArea.right * ratio)), int(std::ceil(viewArea.bottom * ratio))};
}

std::string MainPage::figureSvgText() const
{
    return figureSvg(viewFigure(fieldView, configuration, FigureStyle::Screen, fieldView.threads));
}

std::string MainPage::figureFileName() const
{
    // The configuration is stored as the page sends it, so the range is checked before it indexes
    // the table: 2 gives dipole.svg, -1 gives voltaria.svg.
    const bool listed = configuration >= 0 && configuration <= OwnArrangement;
    return std::string(listed ? figureNames[std::size_t(configuration)] : "voltaria") + ".svg";
}

void MainPage::tipolinguaChange(int item)
{
    // Until a language file has been accepted languageItems is 3, so item 3 is ignored.
    if (item >= 0 && item < languageItems)
        ApplyLanguage(item);
}

MainPage::LoadOutcome MainPage::limbaClick(std::string_view chosenName, std::optional<std::string> copyPath)
{
    // Compared byte for byte: ".LNG" is not a language file.
    const bool isLanguageFile = fileExtension(chosenName) == ".lng";
    // Holds the name the user chose, not the copy's path, because LoadLanguageFlag derives the
    // flag's file name from it.
    languages.languageFile = std::string(chosenName);
    languages.languageFileValid = true;
    LoadOutcome outcome = LoadOutcome::notRead;
    if (isLanguageFile) {
        // A file the page refused to copy is over the size limit, which
        // reading it would reject.
        LanguageFileRead read{.outcome = LanguageFileOutcome::rejected};
        if (copyPath)
            read = loadLanguageFile(*copyPath);
        switch (read.outcome) {
        case LanguageFileOutcome::cannotOpen:
            // Leaves before the flag and ApplyLanguage, so the language, flag and caption on show
            // stay as they were.
            return LoadOutcome::cannotOpen;
        case LanguageFileOutcome::rejected:
            // Keeps the flag step below from running. Lines stored from an earlier accepted file
            // also survive, since only acceptance replaces them.
            languages.languageFileValid = false;
            outcome = LoadOutcome::rejected;
            break;
        case LanguageFileOutcome::accepted:
            storeLanguageLines(languages, std::move(read.parsed.lines));
            languageItems = loadedLanguageColumn + 1;
            outcome = LoadOutcome::accepted;
            break;
        }
    }
    // Has to precede ApplyLanguage, which copies flagImageIndex into flagPicture for the loaded
    // language. A name with another extension gets here too, though no lines were read.
    if (languages.languageFileValid)
        LoadLanguageFlag();
    // Before any file was accepted there is no loaded language to show: the
    // current one stays, with its own flag.
    ApplyLanguage(languageItems > loadedLanguageColumn ? loadedLanguageColumn : languages.languageIndex);
    return outcome;
}

void MainPage::infoClick()
{
    caption = languages.text(UiEntry::titleSpaced);
}

std::string MainPage::helpPageName() const
{
    const std::string &title = languages.text(UiEntry::titlePlain);
    return isHelpPageName(title) ? title + ".htm" : std::string();
}

std::string MainPage::translate(const char *context, const char *source) const
{
    // The built-in languages' catalogues; English is the sources' own.
    constexpr std::string_view builtIn[] = {"it", "fr", ""};
    const int language = languages.languageIndex;
    // The comparison also keeps the index inside the array: 1 picks "fr", while a loaded language
    // uses the catalogue startUp chose from the browser's tag.
    return std::string(catalogueText(language < loadedLanguageColumn ? builtIn[language] : browserCatalogue,
                                     context, source));
}

std::string MainPage::translate(const Reason &reason) const
{
    // As in the window: right to left, each value keeps its own direction.
    const Reason shown = readsRightToLeft(languages) ? withValuesIsolated(reason) : reason;
    // The pattern is looked up before its values are filled in, as the catalogue is searched by
    // the source text.
    return filledIn(translate(shown.context, shown.pattern), shown.arguments);
}

void MainPage::ApplyLanguage(int item)
{
    // Set before the caption is read, because text() is given no language of its own.
    languages.languageIndex = std::uint8_t(item);
    // Item 1 shows picture 7 + 1 = 8; the loaded language shows whatever LoadLanguageFlag last
    // stored, which may be -1.
    flagPicture = item < loadedLanguageColumn ? italianFlagPicture + item : flagImageIndex;
    caption = languages.text(UiEntry::titlePlain);
}

void MainPage::LoadLanguageFlag()
{
    flagImageIndex = appendFlagPicture ? appendFlagPicture(flagFileName(languages.languageFile)) : -1;
    flagPicture = flagImageIndex;
}
