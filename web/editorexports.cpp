// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the page's editor of the own arrangement. Points are
// the pointer's, in picture pixels from the picture's top left; the editor
// takes them from the picture's centre. A change of the arrangement while it
// is shown redraws it at once, with the probe where the pointer is, so the
// page only paints: it never waits for a redraw nor queues one.

#include "field/model/arrangementedit.h"
#include "field/model/arrangementfile.h"
#include "field/model/reason.h"
#include "lang/arrangementfilereader.h"
#include "tools/jsonstring.h"
#include "web/mainpage.h"
#include "web/pageinstance.h"

#include <emscripten.h>

#include <optional>
#include <string>

namespace {

MainPage &page = mainPage();
std::string reply;
// Where the pointer is over the picture, for the probe after each redraw.
std::optional<ArrangementPoint> pointerAt;

const char *answer(std::string text)
{
    reply = std::move(text);
    return reply.c_str();
}

std::string boolean(bool value)
{
    return value ? "true" : "false";
}

bool ownShown()
{
    return page.configuration == OwnArrangement && page.fieldControlsEnabled && page.own.chosen();
}

double fromCentreX(int x)
{
    return double(x) - page.fieldView.centreX;
}

double fromCentreY(int y)
{
    return double(y) - page.fieldView.centreY;
}

// The arrangement's picture again, at the size shown, and the probe's arrows
// and readouts at the pointer where it is over the picture.
void redrawOwn()
{
    FieldView &view = page.fieldView;
    view.arrangement = page.own.arrangement();
    PixelRect changed = view.redraw(OwnArrangement, page.linesDown, view.viewWidth, view.viewHeight, {},
                                    page.equipotentialsDown);
    if (pointerAt)
        changed = changed.united(view.probe(OwnArrangement, page.componentsDown, pointerAt->x, pointerAt->y));
    page.devicePicture.redraw(view, OwnArrangement, page.deviceRatio, view.threads);
    showOnCanvas(changed);
}

// The result of an edit for the page: 0 not taken, 1 taken, 2 taken and the
// picture redrawn.
int edited(bool changed)
{
    if (!changed)
        return 1;
    redrawOwn();
    return 2;
}

// The add buttons and keys put a charge of q at the last click, or at the centre.
int addAtLastClick(int q)
{
    const ArrangementPoint centre{page.fieldView.centreX, page.fieldView.centreY};
    const ArrangementPoint at = page.lastClick.value_or(centre);
    return edited(page.own.add(q, fromCentreX(at.x), fromCentreY(at.y)));
}

void replaceOwn(const Arrangement &arrangement)
{
    page.own.replace(arrangement);
    page.configuration = OwnArrangement;
    page.lastClick.reset();
}

std::string selectionDescription()
{
    const OwnEditor &own = page.own;
    if (!ownShown() || own.selected() < 0)
        return {};
    const ArrangedCharge &charge = own.arrangement().charges[std::size_t(own.selected())];
    return filledIn(page.translate("Tfmain", "charge %1 of %2 selected: q = %3, x = %4, y = %5"),
                    {std::to_string(own.selected() + 1), std::to_string(own.arrangement().charges.size()),
                     (charge.q > 0 ? "+" : "") + std::to_string(charge.q), std::to_string(charge.x),
                     std::to_string(charge.y)});
}

} // namespace

extern "C" {

// The pointer moved, over the picture (`over` 1) or off it.
EMSCRIPTEN_KEEPALIVE void voltariaEditorPointerAt(int x, int y, int over)
{
    pointerAt = over ? std::optional(ArrangementPoint{x, y}) : std::nullopt;
}

// A press on the picture: 1 when it holds a charge of the own arrangement,
// whose drag it begins.
EMSCRIPTEN_KEEPALIVE int voltariaEditorPress(int x, int y)
{
    return ownShown() && page.own.press(fromCentreX(x), fromCentreY(y)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int voltariaEditorDrag(int x, int y)
{
    if (!ownShown() || !page.own.dragging())
        return 0;
    pointerAt = ArrangementPoint{x, y};
    return edited(page.own.dragTo(fromCentreX(x), fromCentreY(y)));
}

// The release that ends a drag: `inside` false where it is off the picture,
// which removes the charge. 0 for a release that ends none, which leaves a
// mark as it always did.
EMSCRIPTEN_KEEPALIVE int voltariaEditorRelease(int x, int y, int inside)
{
    if (!page.own.dragging()) {
        page.lastClick = ArrangementPoint{x, y};
        return 0;
    }
    const bool changed = page.own.endDrag(fromCentreX(x), fromCentreY(y), inside != 0);
    pointerAt = inside ? std::optional(ArrangementPoint{x, y}) : std::nullopt;
    return edited(changed);
}

EMSCRIPTEN_KEEPALIVE int voltariaEditorWheel(int x, int y, int steps)
{
    if (!ownShown())
        return 0;
    const int selected = page.own.selected();
    const bool changed = page.own.wheel(fromCentreX(x), fromCentreY(y), steps);
    if (!changed && page.own.selected() == selected)
        return 0;
    pointerAt = ArrangementPoint{x, y};
    return edited(changed);
}

// A key pressed on the picture, by its KeyboardEvent.key: N (Shift+N
// backwards) selects the next charge, Escape none, the arrows move the
// selected one a pixel (ten with Shift), + and - step its q, Delete removes
// it, P and M add a charge of +1 and -1.
EMSCRIPTEN_KEEPALIVE int voltariaEditorKey(const char *key, int shift)
{
    if (!ownShown() || page.own.dragging())
        return 0;
    OwnEditor &own = page.own;
    const std::string name(key);
    const bool hasSelection = own.selected() >= 0;
    const int step = shift ? 10 : 1;
    if (name == "n" || name == "N") {
        own.selectNext(shift != 0);
        return 1;
    }
    if (name == "Escape" && hasSelection) {
        own.deselect();
        return 1;
    }
    if ((name == "p" || name == "m") && !shift)
        return addAtLastClick(name == "p" ? 1 : -1);
    if (!hasSelection)
        return 0;
    if (name == "ArrowLeft" || name == "ArrowRight" || name == "ArrowUp" || name == "ArrowDown") {
        const int dx = name == "ArrowLeft" ? -step : name == "ArrowRight" ? step : 0;
        const int dy = name == "ArrowUp" ? -step : name == "ArrowDown" ? step : 0;
        return edited(own.moveSelected(dx, dy));
    }
    if (name == "+" || name == "-")
        return edited(own.stepSelected(name == "+"));
    if (name == "Delete" && !shift)
        return edited(own.removeSelected());
    return 0;
}

// The add buttons.
EMSCRIPTEN_KEEPALIVE int voltariaEditorAdd(int q)
{
    if (!ownShown())
        return 0;
    return addAtLastClick(q);
}

// The touch menu of the selected charge: +1 or -1 steps its q, 0 removes it.
EMSCRIPTEN_KEEPALIVE int voltariaEditorMenu(int action)
{
    if (!ownShown())
        return 0;
    return edited(action == 0 ? page.own.removeSelected() : page.own.stepSelected(action > 0));
}

EMSCRIPTEN_KEEPALIVE int voltariaEditorUndo(int redo)
{
    if (!ownShown())
        return 0;
    return edited(redo ? page.own.redo() : page.own.undo());
}

// "Edit this arrangement": the preset's charges become the own arrangement,
// which the list then selects; the page redraws it.
EMSCRIPTEN_KEEPALIVE int voltariaEditorEditPreset()
{
    const std::optional<Arrangement> preset = presetArrangement(page.configuration);
    if (!preset || !page.fieldControlsEnabled)
        return 0;
    page.lastPreset = page.configuration;
    replaceOwn(*preset);
    return 1;
}

// An arrangement file the page copied into the program's files (null for
// one over the size limit, which the page did not copy): empty when it is
// the own arrangement now, with its toggles, else why it is refused. A
// refused file changes nothing.
EMSCRIPTEN_KEEPALIVE const char *voltariaEditorOpen(const char *copyPath)
{
    if (!copyPath)
        return answer(page.translate(arrangementFileTooLarge()));
    const ParsedArrangementFile file = readArrangementFile(copyPath);
    if (!file.contents)
        return answer(page.translate(file.error));
    page.linesDown = file.contents->toggles.lines;
    page.equipotentialsDown = file.contents->toggles.equipotentials;
    page.componentsDown = file.contents->toggles.components;
    replaceOwn(file.contents->arrangement);
    return answer({});
}

// The file that saves the own arrangement with the view's toggles.
EMSCRIPTEN_KEEPALIVE const char *voltariaEditorFileText()
{
    page.own.chooseAtFirst(page.lastPreset);
    return answer(arrangementFileText({page.own.arrangement(), {page.linesDown, page.equipotentialsDown,
                                                                 page.componentsDown}}));
}

// The address's charges, "x,y,q;x,y,q": why they cannot be taken, or empty.
EMSCRIPTEN_KEEPALIVE const char *voltariaEditorChargesFault(const char *text)
{
    return answer(page.translate(parseArrangementText(text).error));
}

EMSCRIPTEN_KEEPALIVE void voltariaEditorSetCharges(const char *text)
{
    if (const ParsedArrangementText parsed = parseArrangementText(text); parsed.arrangement)
        replaceOwn(*parsed.arrangement);
}

EMSCRIPTEN_KEEPALIVE int voltariaEditorFileLimit()
{
    return int(arrangementFileByteLimit);
}

// What the editor's controls show: which are enabled, their hints, the
// selected charge's place for its ring (null for none) and what the picture
// is called for assistive technology.
EMSCRIPTEN_KEEPALIVE const char *voltariaEditorState()
{
    const OwnEditor &own = page.own;
    const bool shown = ownShown();
    const bool ready = page.fieldControlsEnabled;
    const bool room = own.arrangement().charges.size() < std::size_t(maxArrangedCharges);
    std::string selection = "null";
    if (shown && own.selected() >= 0) {
        const ArrangedCharge &charge = own.arrangement().charges[std::size_t(own.selected())];
        selection = "[" + std::to_string(page.fieldView.centreX + charge.x) + ", "
            + std::to_string(page.fieldView.centreY + charge.y) + "]";
    }
    const std::string selected = selectionDescription();
    return answer("{\"own\": " + boolean(shown) + ", \"selection\": " + selection
                  + ", \"selected\": " + std::to_string(shown ? own.selected() : -1)
                  + ", \"charges\": " + std::to_string(own.arrangement().charges.size())
                  + ", \"description\": " + jsonString(selected)
                  + ", \"enabled\": {\"aggiungipiu\": " + boolean(shown && room)
                  + ", \"aggiungimeno\": " + boolean(shown && room)
                  + ", \"modifica\": " + boolean(ready && presetArrangement(page.configuration).has_value())
                  + ", \"apri\": " + boolean(ready) + ", \"salva\": " + boolean(ready && shown)
                  + ", \"annulla\": " + boolean(shown && own.canUndo())
                  + ", \"ripristina\": " + boolean(shown && own.canRedo()) + "}"
                  + ", \"hints\": {\"aggiungipiu\": " + jsonString(page.translate("Tfmain", "add a charge of +1"))
                  + ", \"aggiungimeno\": " + jsonString(page.translate("Tfmain", "add a charge of -1"))
                  + ", \"modifica\": " + jsonString(page.translate("Tfmain", "edit this arrangement"))
                  + ", \"apri\": " + jsonString(page.translate("Tfmain", "open an arrangement (Ctrl+O)"))
                  + ", \"salva\": " + jsonString(page.translate("Tfmain", "save the arrangement (Ctrl+Shift+S)"))
                  + ", \"annulla\": " + jsonString(page.translate("Tfmain", "Undo") + " (Ctrl+Z)")
                  + ", \"ripristina\": " + jsonString(page.translate("Tfmain", "Redo") + " (Ctrl+Shift+Z)")
                  + ", \"charge-more\": " + jsonString(page.translate("MainPage", "raise the charge"))
                  + ", \"charge-less\": " + jsonString(page.translate("MainPage", "lower the charge"))
                  + ", \"charge-remove\": " + jsonString(page.translate("MainPage", "remove the charge")) + "}}");
}

} // extern "C"
