// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/arrangementfigure.h"

#include "field/equipotentials/equipotentials.h"
#include "field/raster/picture.h"
#include "field/raster/smoothstroke.h"
#include "field/raster/strokefont.h"
#include "field/threads/threadcount.h"
#include "field/tracing/smoothlines.h"
#include "field/view/chargesymbol.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// The label's cap height and its place up and to the right of the ring.
constexpr double labelHeight = 9;
constexpr double labelGap = 2;

Colour chargeColour(int q)
{
    return q > 0 ? clYellow : clAqua;
}

// A charge at a scale other than 1: the ring and sign as strokes over a
// black disc, the same shape the pixels show at scale 1.
void strokeCharge(Picture &picture, const PlacedCharge &charge, double scale)
{
    // The disc goes down first and reaches half a picture pixel past the ring's radius, so lines
    // of the field drawn earlier do not show through the charge.
    fillDisc(picture, {charge.x, charge.y}, chargeRadius + 0.5, clBlack, scale);
    Polyline ring;
    ring.closed = true;
    constexpr int corners = 48;
    // A corner every 7.5 degrees. At radius 5 the polygon's sides stay within about 0.011 of a
    // picture pixel of the true circle. The closed flag joins the last corner to the first, so no
    // point is repeated.
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        ring.points.push_back({charge.x + chargeRadius * std::cos(angle), charge.y + chargeRadius * std::sin(angle)});
    }
    std::vector<Polyline> strokes{ring, {{{charge.x - signArm, charge.y}, {charge.x + signArm, charge.y}}}};
    if (charge.q > 0)
        strokes.push_back({{{charge.x, charge.y - signArm}, {charge.x, charge.y + signArm}}});
    strokePolylines(picture, strokes, {chargeColour(charge.q), 1, scale, 1});
}

} // namespace

std::string chargeLabel(int q)
{
    if (q == 1 || q == -1)
        return {};
    return (q > 0 ? "+" : "-") + std::to_string(std::abs(q));
}

std::vector<Polyline> chargeLabelStrokes(const PlacedCharge &charge)
{
    // y grows downwards, so the label's height is subtracted too. For a charge at (100, 100) the
    // corner is (107, 84): the text ends at y = 93, two pixels above the ring's top at 95.
    const PathPoint topLeft{charge.x + chargeRadius + labelGap, charge.y - chargeRadius - labelGap - labelHeight};
    return strokeText(chargeLabel(charge.q), topLeft, labelHeight);
}

ArrangementFigure arrangementFigure(const Arrangement &arrangement, int width, int height, bool linesDown,
                                    bool equipotentialsDown, int threads)
{
    const ArrangementField field(arrangement, width / 2, height / 2);
    ArrangementFigure figure;
    figure.width = width;
    figure.height = height;
    figure.charges = field.charges();
    if (equipotentialsDown) {
        // The step comes first because the contours are traced at its multiples or offsets as the
        // tracer needs it; without equipotentials it stays 0.
        figure.equipotentialStep = arrangementPotentialStep(field, width, height);
        figure.equipotentials = traceContours(field, width, height, figure.equipotentialStep, threads);
    }
    if (linesDown)
        figure.linesOfForce = traceSmoothLines(field, width, height, threads);
    return figure;
}

std::vector<double> equipotentialLevelsOf(const ArrangementFigure &figure)
{
    std::vector<double> levels;
    for (const EquipotentialLine &line : figure.equipotentials)
        levels.push_back(line.potential);
    // A level can have several separate contours, and unique drops only equal neighbours, so the
    // sort must precede it: 2, 1, 2 becomes 1, 2, 2 and then 1, 2.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

void drawArrangementFigure(Picture &picture, const ArrangementFigure &figure, double scale, int threads)
{
    const int threadsToUse = threadCount(threads);
    std::vector<Polyline> contours;
    contours.reserve(figure.equipotentials.size());
    for (const EquipotentialLine &line : figure.equipotentials)
        contours.push_back(line.line);
    // Later strokes cover earlier ones, so the order of these calls is the stacking order.
    strokePolylines(picture, contours, {equipotentialColour, 1, scale, threadsToUse});
    strokePolylines(picture, figure.linesOfForce, {clGray, 1, scale, threadsToUse});
    for (const PlacedCharge &charge : figure.charges) {
        // At exactly 1 the charge is drawn with the pixel routine, which sets the pen but not the
        // brush; the black fill has to be chosen before the call.
        if (scale == 1) {
            picture.brush = clBlack;
            drawCharge(picture, int(charge.x), int(charge.y), chargeColour(charge.q), charge.q > 0);
        } else {
            strokeCharge(picture, charge, scale);
        }
        // On a black halo, so that it reads over the lines it stands on.
        const std::vector<Polyline> label = chargeLabelStrokes(charge);
        strokePolylines(picture, label, {clBlack, 3, scale, 1});
        strokePolylines(picture, label, {chargeColour(charge.q), 1, scale, 1});
    }
}
