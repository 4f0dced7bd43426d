// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points the page's script calls, and the page's functions the
// handlers call back. The page holds no state of the field view or the
// languages; every call here runs a handler and leaves what to show.

#include "lang/filenames.h"
#include "lang/flagfile.h"
#include "lang/languagefile.h"
#include "web/canvaspixels.h"
#include "web/mainpage.h"
#include "web/pageinstance.h"
#include "web/pagestate.h"

#include <emscripten.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Milliseconds of tracing between two returns to the browser: the progress
// bar still moves several times a second.
constexpr double browserReturnInterval = 50;
double lastReturnToBrowser = 0;

MainPage &page = mainPage();
CanvasPixels &canvas = canvasPixels();
std::array<int, 8> changedArea{};
std::string reply;

const char *answer(std::string text)
{
    reply = std::move(text);
    return reply.c_str();
}

// The start-up language files and their flags come embedded under their
// start-up index and take their names in the current folder, where the
// start-up sequence looks for them.
void nameShippedLanguages()
{
    for (int index = loadedLanguageColumn; index <= lastStartUpLanguage; ++index) {
        const std::string name(startUpLanguageFile(index));
        const std::string embedded = "/shipped/" + std::to_string(index);
        std::rename((embedded + ".lng").c_str(), name.c_str());
        std::rename((embedded + ".bmp").c_str(), flagFileName(name).c_str());
    }
}

// Returns to the browser while the lines of force are traced, so that the
// progress bar moves and the page stays alive during a long redraw: as
// directions end, and between stretches of steps inside a long direction.
// Each return costs a timer turn, so it comes once an interval of tracing
// has passed, not at every chance; directions often end in a burst. The
// timer waits a millisecond: one of zero may overtake the page's own timers
// that fell due during the stretch.
void returnToBrowserWhenDue()
{
    if (emscripten_get_now() - lastReturnToBrowser >= browserReturnInterval) {
        emscripten_sleep(1);
        lastReturnToBrowser = emscripten_get_now();
    }
}

} // namespace

EM_JS(int, pageAppendFlagPicture, (const char *fileName), {
    return Module.page.appendFlagPicture(UTF8ToString(fileName));
});
EM_JS(void, pageControlsChanged, (), { Module.page.controlsChanged(); });
EM_JS(void, pageShowProgress, (int position), { Module.page.showProgress(position); });
EM_JS(void, pageHideProgress, (), { Module.page.hideProgress(); });

extern "C" {

// Before the start: the page reads the shipped flags once they have their names.
EMSCRIPTEN_KEEPALIVE void voltariaUnpack()
{
    nameShippedLanguages();
}

EMSCRIPTEN_KEEPALIVE void voltariaStart(const char *languageTag)
{
    page.appendFlagPicture = [](const std::string &fileName) { return pageAppendFlagPicture(fileName.c_str()); };
    page.controlsChanged = [] { pageControlsChanged(); };
    page.fieldView.betweenTracingStretches = returnToBrowserWhenDue;
    page.startUp(languageTag);
}

// The client area in CSS pixels, and the browser's device pixels to one.
EMSCRIPTEN_KEEPALIVE void voltariaRedraw(int clientWidth, int clientHeight, double deviceRatio)
{
    page.deviceRatio = deviceRatio;
    const RedrawProgress progress{
        [] {
            pageShowProgress(0);
            lastReturnToBrowser = emscripten_get_now();
        },
        [](int position) {
            pageShowProgress(position);
            returnToBrowserWhenDue();
        },
        [] { pageHideProgress(); },
    };
    showOnCanvas(page.FormActivate(clientWidth, clientHeight, progress));
}

EMSCRIPTEN_KEEPALIVE void voltariaMove(int x, int y)
{
    showOnCanvas(page.FormMouseMove(x, y));
}

EMSCRIPTEN_KEEPALIVE void voltariaRelease(int x, int y)
{
    showOnCanvas(page.FormMouseUp(x, y));
}

// The browser's device pixels to a CSS pixel changed, the size did not.
EMSCRIPTEN_KEEPALIVE void voltariaDeviceRatio(double deviceRatio)
{
    page.changeDeviceRatio(deviceRatio);
    showOnCanvas({0, 0, page.fieldView.viewWidth, page.fieldView.viewHeight});
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t *voltariaPixels()
{
    return canvas.data();
}

// Read by the page straight from memory after every pointer move, so no
// text to parse: the canvas's width and height in its own pixels, the
// changed area's left, top, right and bottom in them, and the canvas's
// width and height in CSS pixels.
EMSCRIPTEN_KEEPALIVE const int *voltariaChanged()
{
    const PixelRect &area = canvas.changed();
    changedArea = {canvas.width(),          canvas.height(),         area.left, area.top, area.right, area.bottom,
                   page.fieldView.viewWidth, page.fieldView.viewHeight};
    return changedArea.data();
}

EMSCRIPTEN_KEEPALIVE void voltariaSetConfiguration(int configuration)
{
    page.configuration = configuration;
}

EMSCRIPTEN_KEEPALIVE void voltariaSetLines(int down)
{
    page.linesDown = down != 0;
}

EMSCRIPTEN_KEEPALIVE void voltariaSetComponents(int down)
{
    page.componentsDown = down != 0;
}

EMSCRIPTEN_KEEPALIVE void voltariaSetEquipotentials(int down)
{
    page.equipotentialsDown = down != 0;
}

EMSCRIPTEN_KEEPALIVE void voltariaSelectLanguage(int item)
{
    page.tipolinguaChange(item);
}

// 0 nothing read, 1 cannot be opened, 2 rejected, 3 accepted, 4 a name too
// long to keep its extension. copyPath is null when the page refused to copy
// a file over the size limit.
EMSCRIPTEN_KEEPALIVE int voltariaLoadLanguage(const char *chosenName, const char *copyPath)
{
    return int(page.limbaClick(chosenName, copyPath ? std::optional<std::string>(copyPath) : std::nullopt));
}

// The largest language file and flag the program reads: the page refuses
// larger ones before it reads any of their bytes.
EMSCRIPTEN_KEEPALIVE const char *voltariaFileLimits()
{
    return answer("{\"languageFile\": " + std::to_string(languageFileByteLimit)
                  + ", \"flagFile\": " + std::to_string(flagFileByteLimit) + "}");
}

EMSCRIPTEN_KEEPALIVE const char *voltariaState(int stripHeight)
{
    return answer(pageStateJson(page, stripHeight));
}

EMSCRIPTEN_KEEPALIVE const char *voltariaPanels()
{
    return answer(panelsJson(page));
}

EMSCRIPTEN_KEEPALIVE const char *voltariaAbout()
{
    page.infoClick();
    return answer(aboutJson(page));
}

EMSCRIPTEN_KEEPALIVE const char *voltariaNotice()
{
    return answer(noticeJson(page));
}

// The view as an SVG drawing, and the name its download is offered under.
EMSCRIPTEN_KEEPALIVE const char *voltariaFigureSvg()
{
    return answer(page.figureSvgText());
}

EMSCRIPTEN_KEEPALIVE const char *voltariaFigureFileName()
{
    return answer(page.figureFileName());
}

EMSCRIPTEN_KEEPALIVE const char *voltariaHelpPage()
{
    return answer(page.helpPageName());
}

} // extern "C"
