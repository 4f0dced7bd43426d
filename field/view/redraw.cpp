// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/equipotentials.h"
#include "field/view/arrangementfigure.h"
#include "field/view/chargesymbol.h"
#include "field/view/fieldview.h"
#include "field/model/numbers.h"
#include "field/tracing/tracing.h"
#include "field/threads/threadcount.h"
#include "field/tracing/tracingthreads.h"

#include <array>
#include <cmath>

namespace {

constexpr int innerRayRadius = 6;
constexpr int wireLineSpacing = 20;
constexpr int wireFirstLine = 10;
constexpr int wireEdge = 3;
constexpr int wirePlusSigns = 201;
constexpr int wirePlusSpacing = 10;
static_assert(redrawProgressEnd == redrawProgressStep * (tracedDirections - 1));

long double rayAngle(int direction)
{
    return direction * fullTurn / tracedDirections;
}

void drawStraightLines(FieldView &view)
{
    const long double outer = view.viewWidth / 2.0L;
    for (int i = 0; i < tracedDirections; ++i) {
        const long double cosine = std::cos(rayAngle(i));
        const long double sine = std::sin(rayAngle(i));
        view.background.moveTo(roundToPixel(view.centreX + innerRayRadius * cosine),
                               roundToPixel(view.centreY + innerRayRadius * sine));
        view.background.lineTo(roundToPixel(view.centreX + outer * cosine),
                               roundToPixel(view.centreY + outer * sine));
    }
}

void drawWireLines(FieldView &view)
{
    for (int k = 0; k <= (view.viewWidth + 1) / wireLineSpacing; ++k) {
        const int x = wireLineSpacing * k + wireFirstLine;
        view.background.moveTo(x, 0);
        view.background.lineTo(x, view.viewHeight);
    }
}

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
    int reported = 0;
    std::array<TraceSlots, tracedDirections> slots;
    const auto drawEnded = [&](DirectionWalk &walk) {
        for (const PixelStep &step : walk.drawn())
            drawPixelStep(view.background, setup, step);
        slots[std::size_t(walk.direction())] = walk.slotValues();
        ended[std::size_t(walk.direction())] = true;
        for (; reported < tracedDirections && ended[std::size_t(reported)]; ++reported) {
            if (progress.setPosition)
                progress.setPosition(redrawProgressStep * reported);
        }
    };
    traceAllDirections(setup, threadCount(view.threads), drawEnded, view.betweenTracingStretches);
    // The slots hold what the last step that wrote each of them left there.
    for (const TraceSlots &direction : slots)
        storeSlots(view, direction);
    if (configuration == Quadrupole) {
        // Between the negative charges and the centre the field is vertical;
        // drawn after every direction, always the same pixels.
        Picture &picture = view.background;
        const int offset = view.chargeOffset;
        picture.moveTo(view.centreX, view.centreY - offset + traceStartRadius);
        picture.lineTo(view.centreX, view.centreY - 1);
        picture.moveTo(view.centreX, view.centreY + offset - traceStartRadius);
        picture.lineTo(view.centreX, view.centreY + 1);
    }
    if (progress.hide)
        progress.hide();
}

void drawCharges(FieldView &view, int configuration)
{
    Picture &picture = view.background;
    const int left = view.centreX - view.chargeOffset;
    const int right = view.centreX + view.chargeOffset;
    const int y = view.centreY;
    if (configuration == PositiveCharge || configuration == Dipole || configuration == TwoPositive
        || configuration == Quadrupole)
        drawCharge(picture, left, y, clYellow, true);
    if (configuration == NegativeCharge || configuration == Dipole)
        drawCharge(picture, right, y, clAqua, false);
    if (configuration == TwoPositive || configuration == Quadrupole)
        drawCharge(picture, right, y, configuration == TwoPositive ? clYellow : clRed, true);
    if (configuration == Quadrupole) {
        drawCharge(picture, view.centreX, y + view.chargeOffset, clLime, false);
        drawCharge(picture, view.centreX, y - view.chargeOffset, clAqua, false);
    }
    if (configuration == ChargedWire) {
        view.panels.visible[2] = false;
        picture.pen = clYellow;
        picture.moveTo(0, y - wireEdge);
        picture.lineTo(view.viewWidth, y - wireEdge);
        picture.moveTo(0, y + wireEdge);
        picture.lineTo(view.viewWidth, y + wireEdge);
        for (int n = 0; n < wirePlusSigns; ++n) {
            const int x = view.centreX + wirePlusSpacing * (n - wirePlusSigns / 2);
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
    fieldGain = own ? arrangementGain : apart ? 30 : 1;
    const int spacingFactor = apart ? 3 : 1;
    // An own arrangement places its charges itself; its strip reads r to
    // the nearest one.
    const bool centred = configuration == PositiveCharge || configuration == NegativeCharge
                         || configuration == ChargedWire || own;
    chargeOffset = centred ? 0 : 70 * spacingFactor;
    panels.visible[0] = centred;

    equipotentialLevels.clear();
    levelStep = 0;
    figure = {};
    if (own) {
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
    drawCharges(*this, configuration);

    window.resize(viewWidth, viewHeight);
    window.draw(background);
    background.takeTouched();
    return window.takeTouched();
}
