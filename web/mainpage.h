// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangementedit.h"
#include "field/model/reason.h"
#include "field/view/devicepicture.h"
#include "field/view/fieldview.h"
#include "lang/languages.h"
#include "web/owneditor.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The main window as the browser page shows it: the state of its controls
// and the handlers the page's events run, over the same core as the desktop
// program. The page draws what this holds; it computes nothing itself.
class MainPage
{
public:
    Languages languages;
    FieldView fieldView;
    // The browser's device pixels to a CSS pixel, which the redraws take;
    // above 1 the canvas shows the view drawn at the device's resolution.
    double deviceRatio = 1;
    DevicePicture devicePicture;

    // The configuration list's selected item, and the three toggles.
    int configuration = PositiveCharge;
    bool componentsDown = false;
    bool linesDown = false;
    bool equipotentialsDown = false;
    // The own arrangement, which the seventh list item shows, and the preset
    // shown last, whose charges it starts from.
    OwnEditor own;
    int lastPreset = PositiveCharge;
    // Where the last press that was no charge's was released: the add
    // buttons put their charge there, or at the centre before any. Each
    // redraw forgets it with the marks.
    std::optional<ArrangementPoint> lastClick;
    // The field-view controls are disabled while the picture is redrawn;
    // componenti also wherever the arrangement has a single charge.
    bool fieldControlsEnabled = true;
    bool componentsEnabled = false;
    // Items in the language list: the three built-in ones, then the loaded one.
    int languageItems = 3;
    // The picture the flag button shows: an index of the page's image list,
    // -1 for none.
    int flagPicture = -1;
    // The loaded language's flag in the page's image list, -1 when it has none.
    int flagImageIndex = -1;
    std::string caption;
    // The catalogue of the browser's language, for a loaded language: the
    // page cannot read a language file's companion .qm.
    std::string browserCatalogue;

    // Adds the flag picture in the file of this name (read by the page from
    // the page's files) to the image list: its index, or -1 when the file is
    // missing or no 16 x 16 bitmap.
    std::function<int(const std::string &fileName)> appendFlagPicture;
    // The state of the controls changed while a handler runs.
    std::function<void()> controlsChanged;

    // The language start-up: the language of the browser's tag, with the
    // start-up language file for the seven shipped translations.
    void startUp(std::string_view languageTag);

    // The window's activation, the configuration list, the clear button and
    // the lines and equipotentials toggles all redraw the picture. Returns
    // the changed area.
    PixelRect FormActivate(int clientWidth, int clientHeight, const RedrawProgress &progress);
    PixelRect FormMouseMove(int x, int y);
    PixelRect FormMouseUp(int x, int y);
    // The ratio changed while the size did not: only the picture at the
    // device's resolution is drawn again, marks and probe included, as the
    // window does when it moves to another screen.
    void changeDeviceRatio(double ratio);

    // What the canvas shows: the view's own pixels at a ratio of 1, exact
    // as ever, else the view drawn at the device's resolution.
    const Picture &shownPicture() const;
    // An area of the view's pixels as the area of the shown picture that
    // holds it.
    PixelRect shownArea(const PixelRect &viewArea) const;

    // What the view shows, as the window's save writes it in the screen
    // style, and the name it is offered under.
    std::string figureSvgText() const;
    std::string figureFileName() const;

    void tipolinguaChange(int item);

    enum class LoadOutcome { notRead, cannotOpen, rejected, accepted };
    // The load-language button once the user has chosen a file: its name as
    // the user sees it (UTF-8), and the copy of its bytes that the page made
    // in the program's file system, none for a file over the size limit
    // that the page refused to copy. Reads the copy when the name's
    // extension is ".lng", then makes the loaded language current; a file
    // with no copy is rejected as reading it would be. The caller shows the
    // notice for a rejected file, for one that cannot be opened an error
    // naming it, and for a ".lng" name that the cut of a chosen path would
    // lose its extension to an error that says so.
    LoadOutcome limbaClick(std::string_view chosenName, std::optional<std::string> copyPath);

    // The about box is being opened: its set-up gives the main window the
    // title with a leading blank.
    void infoClick();

    // The help page of the current language (UTF-8): the title followed by
    // ".htm", or empty for a title that would name anything but a file
    // beside the page.
    std::string helpPageName() const;

    // A text that language files have no line for, from the catalogue of the
    // language shown (UTF-8), as the window's tr() gives it.
    std::string translate(const char *context, const char *source) const;
    // A reason of the core's in the language shown, as the window gives it.
    std::string translate(const Reason &reason) const;

private:
    void ApplyLanguage(int item);
    void LoadLanguageFlag();
};
