// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/svgfigure.h"

#include "field/equipotentials/equipotentials.h"
#include "field/view/chargesymbol.h"

#include <cstdio>
#include <string_view>

namespace {

// Builds an SVG document as one string from an arrangement's figure. svgOfFigure writes the
// background, the equipotentials, the lines of force and then the charges; SVG paints in document
// order, so the charges end up on top. Lines go through polyline and pointsOf, which moves them by
// half a pixel, while circle centres are moved in svgOfFigure itself. All coordinates are
// formatted by number.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    // A small negative such as -0.0004 rounds to "-0.000".
    std::string_view shown = text;
    // "-0.000" is 0.
    if (shown == "-0.000")
        shown = "0.000";
    return std::string(shown);
}

std::string colourOf(Colour colour)
{
    // Room for "#", six digits and the terminating zero. The mask keeps the number to six digits,
    // so the text always fits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(colour & 0xFFFFFF));
    return text;
}

// The centre of a pixel (x, y) is at (x + 1/2, y + 1/2) in the SVG.
std::string pointsOf(const Polyline &line)
{
    std::string points;
    const auto add = [&](const PathPoint &p) {
        if (!points.empty())
            points += ' ';
        points += number(p.x + 0.5) + ',' + number(p.y + 0.5);
    };
    for (const PathPoint &p : line.points)
        add(p);
    // A polyline element doesn't close itself, so the first point is repeated at the end. An empty
    // line has no front to repeat.
    if (line.closed && !line.points.empty())
        add(line.points.front());
    return points;
}

// The attributes are inserted as they stand, so a caller passes them complete with their quotes.
std::string polyline(const Polyline &line, std::string_view attributes)
{
    return "<polyline " + std::string(attributes) + " points=\"" + pointsOf(line) + "\"/>\n";
}

} // namespace

std::string svgOfFigure(const ArrangementFigure &figure)
{
    const std::string width = std::to_string(figure.width);
    const std::string height = std::to_string(figure.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
                      + width + ' ' + height + "\" width=\"" + width + "\" height=\"" + height + "\">\n";
    svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#000000\"/>\n";
    // Colour and width are set once on the group, and the lines inside inherit them.
    svg += "<g fill=\"none\" stroke=\"" + colourOf(equipotentialColour) + "\" stroke-width=\"1\">\n";
    for (const EquipotentialLine &line : figure.equipotentials)
        svg += polyline(line.line, "class=\"equipotential\" data-potential=\"" + number(line.potential) + '"');
    svg += "</g>\n<g fill=\"none\" stroke=\"" + colourOf(clGray) + "\" stroke-width=\"1\">\n";
    for (const Polyline &line : figure.linesOfForce)
        svg += polyline(line, "class=\"line-of-force\"");
    svg += "</g>\n";
    for (const PlacedCharge &charge : figure.charges) {
        // Any charge that is not positive gets the second colour.
        const std::string colour = colourOf(charge.q > 0 ? clYellow : clAqua);
        const double x = charge.x + 0.5;
        const double y = charge.y + 0.5;
        svg += "<g stroke=\"" + colour + "\" stroke-width=\"1\">\n";
        svg += "<circle class=\"charge\" cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\""
               + number(chargeRadius) + "\" data-charge=\"" + std::to_string(charge.q) + "\" fill=\"#000000\"/>\n";
        // The sign uses the charge's own coordinates, not x and y: pointsOf adds the half pixel,
        // and it would otherwise be added twice.
        Polyline sign{{{charge.x - signArm, charge.y}, {charge.x + signArm, charge.y}}};
        svg += polyline(sign, "fill=\"none\"");
        // The horizontal bar alone is a minus; a positive charge gets the upright to make it a
        // plus.
        if (charge.q > 0) {
            Polyline upright{{{charge.x, charge.y - signArm}, {charge.x, charge.y + signArm}}};
            svg += polyline(upright, "fill=\"none\"");
        }
        // The label is drawn twice, first as a wide black edge that sets it off from the lines
        // beneath, then in the charge's colour. Two loops are needed so that no stroke's edge
        // covers a neighbouring stroke already coloured.
        for (const Polyline &stroke : chargeLabelStrokes(charge))
            svg += polyline(stroke, "fill=\"none\" stroke=\"#000000\" stroke-width=\"3\"");
        for (const Polyline &stroke : chargeLabelStrokes(charge))
            svg += polyline(stroke, "fill=\"none\"");
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}
