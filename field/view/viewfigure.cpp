// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/viewfigure.h"

#include "field/equipotentials/contours.h"
#include "field/equipotentials/equipotentials.h"
#include "field/model/chargearrangement.h"
#include "field/model/configuration.h"
#include "field/view/arrangementfigure.h"
#include "field/view/chargesymbol.h"
#include "field/view/fieldview.h"
#include "field/view/presetcharges.h"

#include <cmath>

namespace {

// The paper's colours: dark lines that a laser printer draws crisp, a blue
// that stays blue in print for the equipotentials, and charges from a
// palette that reads for the colour-blind and apart in grey: vermillion
// for positive, a deep blue for negative.
constexpr Colour paperLinesOfForce = rgb(64, 64, 64);
constexpr Colour paperEquipotentials = rgb(0, 102, 204);
constexpr Colour paperPositive = rgb(213, 94, 0);
constexpr Colour paperNegative = rgb(0, 70, 150);
constexpr Colour paperParallelogram = rgb(128, 128, 128);
// On paper a charge is a disc big enough to write its sign in.
constexpr double paperChargeRadius = 7;
// Half the disc's radius, so a sign spans 7 of the disc's 14 pixels and keeps a margin all round.
constexpr double paperSignArm = 3.5;
constexpr double paperSignWidth = 1.5;
constexpr double paperLineWidth = 1;
// A label's halo, so that it reads over the lines it stands on.
constexpr double labelHalo = 3;
// With a halo 3 wide beneath it, one pixel of halo shows on each side of a label's stroke.
constexpr double labelWidth = 1;

// Turns what the view holds into shapes appended to a figure that it refers to but does not own,
// so the figure must outlive it. The order of the calls is the drawing order: later shapes cover
// earlier ones. The style is fixed at construction and decides colours, line widths and the form
// of the charges.
class FigureBuilder
{
public:
    FigureBuilder(ViewFigure &figure, FigureStyle style) : m_figure(figure), m_paper(style == FigureStyle::Paper) {}

    void linesOfForce(const std::vector<Polyline> &lines)
    {
        // Each line becomes a shape of its own, so that it is also an element of its own in the
        // SVG.
        for (const Polyline &line : lines)
            add({.role = ShapeRole::LineOfForce, .lines = {line}, .stroke = m_paper ? paperLinesOfForce : clGray,
                 .width = lineWidth()});
    }

    void equipotentials(const std::vector<EquipotentialLine> &lines)
    {
        for (const EquipotentialLine &line : lines)
            add({.role = ShapeRole::Equipotential, .lines = {line.line},
                 .stroke = m_paper ? paperEquipotentials : equipotentialColour, .width = lineWidth(),
                 .potential = line.potential});
    }

    // A charge at whole pixels (x, y) whose screen colour is `colour`. On
    // the screen its ring and sign cover the pixels drawCharge lights: the
    // ring's pixels lie around (x - 1/2, y - 1/2), the sign's from x - 2 to
    // x + 1 and from y - 2 to y + 1.
    void charge(double x, double y, int q, Colour colour)
    {
        // Anything not above 0 is drawn as negative, with a minus sign.
        const bool positive = q > 0;
        std::vector<Polyline> sign;
        if (m_paper) {
            const Colour inside = positive ? paperPositive : paperNegative;
            // Fill and edge share one colour on paper, and the sign stands in white on the disc,
            // so it has to be added after it.
            add({.role = ShapeRole::Charge, .centre = {x, y}, .radius = paperChargeRadius, .stroke = inside,
                 .width = paperLineWidth, .filled = true, .fill = inside, .charge = q});
            sign.push_back({{{x - paperSignArm, y}, {x + paperSignArm, y}}});
            if (positive)
                sign.push_back({{{x, y - paperSignArm}, {x, y + paperSignArm}}});
            add({.role = ShapeRole::ChargeSign, .lines = sign, .stroke = clWhite, .width = paperSignWidth});
        } else {
            add({.role = ShapeRole::Charge, .centre = {x - 0.5, y - 0.5}, .radius = chargeRadius - 0.5,
                 .stroke = colour, .filled = true, .fill = clBlack, .charge = q});
            // Whole coordinates are pixel centres, so a stroke covering pixels x - 2 to x + 1 must
            // run from x - 2.5 to x + 1.5. Both ends therefore carry the same - 0.5.
            sign.push_back({{{x - signArm - 0.5, y}, {x + signArm - 0.5, y}}});
            if (positive)
                sign.push_back({{{x, y - signArm - 0.5}, {x, y + signArm - 0.5}}});
            add({.role = ShapeRole::ChargeSign, .lines = sign, .stroke = colour});
        }
        const std::vector<Polyline> label = chargeLabelStrokes({x, y, q});
        // Without label strokes the charge is finished with its sign.
        if (label.empty())
            return;
        const Colour labelColour = m_paper ? (positive ? paperPositive : paperNegative) : colour;
        // The same strokes are drawn twice, the wide halo first; in the other order it would cover
        // the label.
        add({.role = ShapeRole::ChargeSign, .lines = label, .stroke = m_paper ? clWhite : clBlack,
             .width = labelHalo});
        add({.role = ShapeRole::ChargeSign, .lines = label, .stroke = labelColour, .width = labelWidth});
    }

    // The wire's edges and plus signs on the pixels the redraw lights.
    void wire(int width, int centreX, int centreY)
    {
        const Colour colour = m_paper ? paperPositive : clYellow;
        // Pixel 0 is centred on 0, so a row of `width` pixels reaches from -0.5 to width - 0.5.
        const double left = -0.5;
        const double right = width - 0.5;
        std::vector<Polyline> edges;
        for (const int y : {centreY - wireEdge, centreY + wireEdge})
            edges.push_back({{{left, double(y)}, {right, double(y)}}});
        add({.role = ShapeRole::Charge, .lines = edges, .stroke = colour, .width = lineWidth()});
        std::vector<Polyline> signs;
        const double y = centreY;
        for (int n = 0; n < wirePlusSigns; ++n) {
            const double x = wirePlusX(centreX, n);
            signs.push_back({{{x - signArm - 0.5, y}, {x + signArm - 0.5, y}}});
            signs.push_back({{{x, y - signArm - 0.5}, {x, y + signArm - 0.5}}});
        }
        // All the signs form one shape of 402 lines, two for each plus, and so a single element in
        // the SVG.
        add({.role = ShapeRole::ChargeSign, .lines = signs, .stroke = colour, .width = lineWidth()});
    }

    void marks(const std::vector<MarkShape> &marks, ShapeRole role)
    {
        for (const MarkShape &mark : marks) {
            const auto &p = mark.points;
            // The sides are one open line through three points, stroked but not filled. On paper
            // they turn grey, which sets them apart from the black arrows.
            if (mark.kind == MarkShape::Sides) {
                add({.role = role, .lines = {{{p[0], p[1], p[2]}}},
                     .stroke = m_paper ? paperParallelogram : mark.colour, .width = lineWidth()});
                continue;
            }
            const Colour colour = m_paper ? clBlack : mark.colour;
            // The shaft stays open and the head is closed. drawFigure fills closed lines only, so
            // the fill reaches the head alone.
            add({.role = role, .lines = {{{p[0], p[1]}}, {{p[2], p[3], p[4]}, true}}, .stroke = colour,
                 .width = lineWidth(), .filled = true, .fill = colour});
        }
    }

private:
    // deviceHairline is a marker, not a length: drawFigure replaces it by 1 / scale, and the SVG
    // writes it as 1.
    double lineWidth() const { return m_paper ? paperLineWidth : deviceHairline; }
    void add(FigureShape shape) { m_figure.shapes.push_back(std::move(shape)); }

    ViewFigure &m_figure;
    bool m_paper = false;
};

} // namespace

std::string_view roleClass(ShapeRole role)
{
    switch (role) {
    case ShapeRole::LineOfForce:
        return "line-of-force";
    case ShapeRole::Equipotential:
        return "equipotential";
    case ShapeRole::Charge:
        return "charge";
    case ShapeRole::ChargeSign:
        return "charge-sign";
    case ShapeRole::Mark:
        return "mark";
    case ShapeRole::Probe:
        return "probe";
    }
    // Reached only by a role without a case above; its SVG elements would carry an empty class, so
    // a new role needs its name here.
    return {};
}

// Reads the state that redraw, probe and click left in the view, so a redraw for the same
// configuration must have come first. The order of the calls below follows the window:
// equipotentials, lines of force, charges, then marks.
ViewFigure viewFigure(const FieldView &view, int configuration, FigureStyle style, int threads)
{
    ViewFigure figure;
    figure.width = view.viewWidth;
    figure.height = view.viewHeight;
    figure.background = style == FigureStyle::Paper ? clWhite : clBlack;
    figure.equipotentialStep = view.levelStep;
    FigureBuilder build(figure, style);
    if (configuration == OwnArrangement) {
        // An own arrangement's contours and lines are already stored in the view's figure, so
        // nothing is traced again.
        build.equipotentials(view.figure.equipotentials);
        build.linesOfForce(view.figure.linesOfForce);
        for (const PlacedCharge &charge : view.figure.charges)
            build.charge(charge.x, charge.y, charge.q, charge.q > 0 ? clYellow : clAqua);
    } else {
        if (view.levelStep > 0) {
            // Traced anew from the same values as in redraw, so the contours belong to the same
            // charges and levels as those in the window.
            const ChargeArrangement charges =
                chargeArrangement(configuration, view.centreX, view.centreY, view.chargeOffset, view.fieldGain);
            build.equipotentials(traceContours(charges, view.viewWidth, view.viewHeight, view.levelStep, threads));
        }
        build.linesOfForce(view.presetLines);
        // A preset charge knows only its sign, so it enters the figure as 1 or -1. Its colour is
        // used on the screen only.
        for (const PresetCharge &charge : presetCharges(configuration, view.centreX, view.centreY, view.chargeOffset))
            build.charge(charge.x, charge.y, charge.positive ? 1 : -1, charge.colour);
        if (configuration == ChargedWire)
            build.wire(view.viewWidth, view.centreX, view.centreY);
    }
    build.marks(view.clickMarks, ShapeRole::Mark);
    // The probe comes last, over the click marks, as in the window, where it is drawn on a
    // background that already holds them.
    build.marks(view.probeMarks, ShapeRole::Probe);
    return figure;
}

std::vector<FigureShape> markShapes(const std::vector<MarkShape> &marks, ShapeRole role, FigureStyle style)
{
    // A scratch figure that only collects the shapes; its size and background are not set, since
    // nothing but the shapes leaves this function.
    ViewFigure figure;
    FigureBuilder(figure, style).marks(marks, role);
    // The move has to be written out: a member of a local object is not moved on return by itself,
    // and the shapes would be copied.
    return std::move(figure.shapes);
}
