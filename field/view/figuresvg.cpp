// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/figuresvg.h"

#include <cstdio>
#include <string_view>

namespace {

// Writes a figure out as SVG text by appending to strings. figureSvg takes the shapes in their
// drawing order and compares each one's paint attributes with those of the open group, so a new
// group starts only where the paint changes; elementOf then chooses the element from the shape's
// geometry. Points and circle centres gain their half pixel as they are written, so the figure
// itself is left unchanged.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string_view shown = text;
    // "-0.000" is 0.
    if (shown == "-0.000")
        shown = "0.000";
    return std::string(shown);
}

std::string colourOf(Colour colour)
{
    char text[8];
    // The mask keeps the low 24 bits, so the text is "#", six digits and the terminator: exactly
    // the eight chars of the buffer.
    std::snprintf(text, sizeof text, "#%06X", unsigned(colour & 0xFFFFFF));
    return text;
}

// The centre of a pixel (x, y) is at (x + 1/2, y + 1/2) in the SVG.
std::string pointOf(const PathPoint &p)
{
    return number(p.x + 0.5) + ',' + number(p.y + 0.5);
}

std::string pointsOf(const Polyline &line)
{
    std::string points;
    for (const PathPoint &p : line.points) {
        if (!points.empty())
            points += ' ';
        points += pointOf(p);
    }
    return points;
}

// Each line begins with its own M, so open and closed lines can share one path, and a Z closes
// only the line before it. A line without points adds nothing.
std::string pathOf(const std::vector<Polyline> &lines)
{
    std::string path;
    for (const Polyline &line : lines) {
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            if (!path.empty())
                path += ' ';
            path += (i == 0 ? 'M' : 'L') + pointOf(line.points[i]);
        }
        if (line.closed && !line.points.empty())
            path += " Z";
    }
    return path;
}

// The attributes a group gives its shapes.
std::string paintOf(const FigureShape &shape)
{
    // "none" has to be written out, because SVG fills a shape black when no fill is given.
    std::string paint = "fill=\"" + (shape.filled ? colourOf(shape.fill) : std::string("none")) + '"';
    if (shape.stroked) {
        paint += " stroke=\"" + colourOf(shape.stroke) + "\" stroke-width=\""
                 + number(shape.width == deviceHairline ? 1 : shape.width) + '"';
    } else {
        paint += " stroke=\"none\"";
    }
    return paint;
}

std::string elementOf(const FigureShape &shape)
{
    std::string attributes = "class=\"" + std::string(roleClass(shape.role)) + '"';
    if (shape.role == ShapeRole::Equipotential)
        attributes += " data-potential=\"" + number(shape.potential) + '"';
    // A charge of 0 stands for no value to give, so the attribute is left out.
    if (shape.role == ShapeRole::Charge && shape.charge != 0)
        attributes += " data-charge=\"" + std::to_string(shape.charge) + '"';
    // A radius above 0 makes the shape a circle, whatever its lines hold.
    if (shape.radius > 0)
        return "<circle " + attributes + " cx=\"" + number(shape.centre.x + 0.5) + "\" cy=\""
               + number(shape.centre.y + 0.5) + "\" r=\"" + number(shape.radius) + "\"/>\n";
    if (shape.lines.size() == 1 && !shape.lines.front().closed)
        return "<polyline " + attributes + " points=\"" + pointsOf(shape.lines.front()) + "\"/>\n";
    if (shape.lines.size() == 1)
        return "<polygon " + attributes + " points=\"" + pointsOf(shape.lines.front()) + "\"/>\n";
    // Several lines make one path, for instance an arrow's open shaft and closed head.
    return "<path " + attributes + " d=\"" + pathOf(shape.lines) + "\"/>\n";
}

} // namespace

std::string figureSvg(const ViewFigure &figure)
{
    const std::string width = std::to_string(figure.width);
    const std::string height = std::to_string(figure.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
                      + width + ' ' + height + "\" width=\"" + width + "\" height=\"" + height + "\">\n";
    svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + colourOf(figure.background)
           + "\"/>\n";
    std::string paint;
    for (const FigureShape &shape : figure.shapes) {
        const std::string shapePaint = paintOf(shape);
        // Only the open group is compared, and the shapes are not sorted by paint, since later
        // ones must cover earlier ones. The same paint can therefore open more than one group.
        if (shapePaint != paint) {
            if (!paint.empty())
                svg += "</g>\n";
            paint = shapePaint;
            svg += "<g " + paint + ">\n";
        }
        svg += elementOf(shape);
    }
    if (!paint.empty())
        svg += "</g>\n";
    svg += "</svg>\n";
    return svg;
}
