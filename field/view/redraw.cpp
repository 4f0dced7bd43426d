// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/equipotentials.h"
#include "field/view/arrangementfigure.h"
#include "field/view/chargesymbol.h"
#include "field/view/fieldview.h"
#include "field/view/presetcharges.h"
#include "field/model/numbers.h"
#include "field/tracing/tracing.h"
#include "field/threads/threadcount.h"
#include "field/tracing/tracingthreads.h"

#include <array>
#include <cmath>

namespace {

// Rebuilds the whole picture for a configuration. FieldView::redraw first sets the size, centre,
// gain and charge offset, because the drawing helpers read them from the view, and then draws into
// background: equipotentials, lines of force, and the charges on top. The helpers for the presets
// also append each line to presetLines, from which viewFigure builds the same picture for other
// scales. At the end background is copied to window, and the area touched there is returned.
constexpr int innerRayRadius = 6;
constexpr int wireLineSpacing = 20;
constexpr int wireFirstLine = 10;
// The last direction reports this position, so the bar ends exactly at its end. Changing one of
// the three constants alone stops the build.
static_assert(redrawProgressEnd == redrawProgressStep * (tracedDirections - 1));

long double rayAngle(int direction)
{
    return direction * fullTurn / tracedDirections;
}

void drawStraightLines(FieldView &view)
{
    // The rays are as long as half the width in every direction. In a view 800 wide and 600 high
    // they end 400 pixels from the centre, so the steep ones run past the top and bottom.
    const long double outer = view.viewWidth / 2.0L;
    for (int i = 0; i < tracedDirections; ++i) {
        const long double cosine = std::cos(rayAngle(i));
        const long double sine = std::sin(rayAngle(i));
        const long double innerX = view.centreX + innerRayRadius * cosine;
        const long double innerY = view.centreY + innerRayRadius * sine;
        const long double outerX = view.centreX + outer * cosine;
        const long double outerY = view.centreY + outer * sine;
        view.background.moveTo(roundToPixel(innerX), roundToPixel(innerY));
        view.background.lineTo(roundToPixel(outerX), roundToPixel(outerY));
        // The picture gets rounded ends, the stored line the exact ones, so that it keeps its true
        // angle at larger scales.
        view.presetLines.push_back({{{double(innerX), double(innerY)}, {double(outerX), double(outerY)}}});
    }
}

void drawWireLines(FieldView &view)
{
    // The lines stand at x = 10, 30, 50 and so on. For a width of 800 the last k is 40, which
    // gives x = 810, just past the right edge; the line before it is at 790.
    for (int k = 0; k <= (view.viewWidth + 1) / wireLineSpacing; ++k) {
        const int x = wireLineSpacing * k + wireFirstLine;
        view.background.moveTo(x, 0);
        view.background.lineTo(x, view.viewHeight);
        view.presetLines.push_back({{{double(x), 0}, {double(x), double(view.viewHeight)}}});
    }
}

// Bits 0 to 3 of `written` mark the angles and distances, bits 4 to 7 the field components. With
// 0x21, slot 0 gets its angle and distance and slot 1 its field; the others keep what an earlier
// direction or redraw left in them.
void storeSlots(FieldView &view, const TraceSlots &slots)
{
    for (int k = 0; k < 4; ++k) {
        if (slots.written & (1u << k)) {
            view.fieldAngle[k] = slots.fieldAngle[k];
            view.distSquared[k] = slots.distSquared[k];
        }
        if (slots.written & (1u << (4 + k))) {
            view.fieldX[k] = slots.fieldX[k];
            view.fieldY[k] = slots.fieldY[k];
        }
    }
}

void traceLines(FieldView &view, int configuration, const RedrawProgress &progress)
{
    const TraceSetup setup = traceSetup(configuration, view.viewWidth, view.viewHeight, view.centreX,
                                        view.centreY, view.chargeOffset, view.fieldGain);
    if (progress.show)
        progress.show();
    if (progress.setPosition)
        progress.setPosition(0);
    // The progress bar advances by direction, in order, as each direction
    // and all before it have ended.
    std::array<bool, tracedDirections> ended{};
    // Counts the unbroken run of ended directions from 0. If 0 and then 2 end, it stays at 1; when
    // 1 ends, the loop reports 1 and 2 together and it becomes 3.
    int reported = 0;
    std::array<TraceSlots, tracedDirections> slots;
    // By direction, so that the order does not follow the threads.
    std::array<std::vector<Polyline>, tracedDirections> lines;
    const auto drawEnded = [&](DirectionWalk &walk) {
        for (const PixelStep &step : walk.drawn())
            drawPixelStep(view.background, setup, step);
        // Results go to the entry of their own direction, so the walks may end in any order.
        lines[std::size_t(walk.direction())] = tracedPolylines(setup, walk);
        slots[std::size_t(walk.direction())] = walk.slotValues();
        ended[std::size_t(walk.direction())] = true;
        for (; reported < tracedDirections && ended[std::size_t(reported)]; ++reported) {
            if (progress.setPosition)
                progress.setPosition(redrawProgressStep * reported);
        }
    };
    // The loops below read slots and lines, so every direction must have gone through drawEnded by
    // the time this returns.
    traceAllDirections(setup, threadCount(view.threads), drawEnded, view.betweenTracingStretches);
    // The slots hold what the last step that wrote each of them left there.
    for (const TraceSlots &direction : slots)
        storeSlots(view, direction);
    for (std::vector<Polyline> &direction : lines) {
        for (Polyline &line : direction) {
            // A line of a single point has no length and is left out.
            if (line.points.size() > 1)
                view.presetLines.push_back(std::move(line));
        }
    }
    if (configuration == Quadrupole) {
        // Between the negative charges and the centre the field is vertical;
        // drawn after every direction, always the same pixels.
        Picture &picture = view.background;
        // redraw makes the offset 210 for this configuration. Each half starts traceStartRadius
        // from its charge and runs to one pixel short of the centre.
        const int offset = view.chargeOffset;
        picture.moveTo(view.centreX, view.centreY - offset + traceStartRadius);
        picture.lineTo(view.centreX, view.centreY - 1);
        picture.moveTo(view.centreX, view.centreY + offset - traceStartRadius);
        picture.lineTo(view.centreX, view.centreY + 1);
        const double x = view.centreX;
        view.presetLines.push_back({{{x, double(view.centreY - offset + traceStartRadius)}, {x, double(view.centreY - 1)}}});
        view.presetLines.push_back({{{x, double(view.centreY + offset - traceStartRadius)}, {x, double(view.centreY + 1)}}});
    }
    if (progress.hide)
        progress.hide();
}

void drawCharges(FieldView &view, int configuration)
{
    Picture &picture = view.background;
    for (const PresetCharge &charge : presetCharges(configuration, view.centreX, view.centreY, view.chargeOffset))
        drawCharge(picture, charge.x, charge.y, charge.colour, charge.positive);
    if (configuration == ChargedWire) {
        const int y = view.centreY;
        // redraw shows this panel for every configuration, so hiding it has to come after that.
        view.panels.visible[2] = false;
        picture.pen = clYellow;
        picture.moveTo(0, y - wireEdge);
        picture.lineTo(view.viewWidth, y - wireEdge);
        picture.moveTo(0, y + wireEdge);
        picture.lineTo(view.viewWidth, y + wireEdge);
        // 201 signs ten pixels apart reach 1000 pixels to each side of the centre, so in a
        // narrower view the outer ones fall outside the picture.
        for (int n = 0; n < wirePlusSigns; ++n) {
            const int x = wirePlusX(view.centreX, n);
            picture.moveTo(x - signArm, y);
            picture.lineTo(x + signArm, y);
            picture.moveTo(x, y - signArm);
            picture.lineTo(x, y + signArm);
        }
    }
}

} // namespace

PixelRect FieldView::redraw(int configuration, bool linesDown, int clientWidth, int clientHeight,
                            const RedrawProgress &progress, bool equipotentialsDown)
{
    viewHeight = clientHeight;
    viewWidth = clientWidth;
    centreX = viewWidth / 2;
    centreY = viewHeight / 2;
    panels.visible[1] = true;
    panels.visible[2] = true;
    background.resize(viewWidth, viewHeight);
    background.brush = clBlack;
    background.fill(clBlack);

    const bool twoCharges = configuration == Dipole || configuration == TwoPositive;
    panels.visible[3] = twoCharges;
    panels.visible[4] = twoCharges;
    const bool own = configuration == OwnArrangement;
    const bool apart = twoCharges || configuration == Quadrupole;
    // Must be set before the tracing setup and the equipotentials below, which both take the gain
    // from here.
    fieldGain = own ? arrangementGain : apart ? 30 : 1;
    const int spacingFactor = apart ? 3 : 1;
    // An own arrangement places its charges itself; its strip reads r to
    // the nearest one.
    const bool centred = configuration == PositiveCharge || configuration == NegativeCharge
                         || configuration == ChargedWire || own;
    // Charges set apart lie 70 · 3 = 210 pixels from the centre. With an offset of 0,
    // presetCharges puts a single charge on the centre itself.
    chargeOffset = centred ? 0 : 70 * spacingFactor;
    panels.visible[0] = centred;

    // Whatever the last redraw and the marks since then left is emptied, or presetLines would go
    // on growing. A levelStep of 0 also tells viewFigure that a preset shows no equipotentials.
    equipotentialLevels.clear();
    levelStep = 0;
    figure = {};
    presetLines.clear();
    clickMarks.clear();
    probeMarks.clear();
    if (own) {
        // The arrangement's figure holds both its lines of force and its equipotentials, as the
        // two switches ask, which is why the line drawing below leaves this configuration out.
        figure = arrangementFigure(arrangement, viewWidth, viewHeight, linesDown, equipotentialsDown, threads);
        drawArrangementFigure(background, figure, 1, threads);
        equipotentialLevels = equipotentialLevelsOf(figure);
        levelStep = figure.equipotentialStep;
    } else if (equipotentialsDown) {
        const ChargeArrangement charges =
            chargeArrangement(configuration, centreX, centreY, chargeOffset, fieldGain);
        levelStep = equipotentialStep(configuration);
        equipotentialLevels = drawEquipotentials(background, charges, levelStep, equipotentialColour, threads);
    }
    if (linesDown && !own) {
        background.pen = clGray;
        switch (configuration) {
        case PositiveCharge:
        case NegativeCharge:
            drawStraightLines(*this);
            break;
        case Dipole:
        case TwoPositive:
        case Quadrupole:
            traceLines(*this, configuration, progress);
            break;
        case ChargedWire:
            drawWireLines(*this);
            break;
        default:
            break;
        }
    }
    // Comes after the lines so that the charges cover them. An own arrangement has no preset
    // charges, so nothing is added to it here.
    drawCharges(*this, configuration);

    window.resize(viewWidth, viewHeight);
    // From here window equals background, which probe and click rely on when they restore only the
    // stale area.
    window.draw(background);
    // The area touched in background is dropped; the caller needs only the window's.
    background.takeTouched();
    return window.takeTouched();
}
