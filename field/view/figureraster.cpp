// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/figureraster.h"

#include "field/raster/smoothstroke.h"
#include "field/threads/threadcount.h"
#include "field/view/fieldview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A circle's outline as a polygon whose corners lie at most a hundredth of
// a device pixel inside it.
Polyline circleOutline(PathPoint centre, double radius, double scale)
{
    const double deviceRadius = std::max(radius * scale, 1.0);
    const int corners = std::clamp(int(std::ceil(std::numbers::pi / std::acos(1 - 0.01 / deviceRadius))), 16, 1024);
    Polyline ring;
    ring.closed = true;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        ring.points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return ring;
}

// How far the figure is moved up and left, in picture pixels, so that a
// picture pixel's centre falls on a device pixel's centre wherever the
// scale allows: a line along a row of pixels is then one device pixel
// wide, not two half-lit ones. A quarter of a picture pixel at scale 2,
// nothing at 1 or 3.
double snapShift(double scale)
{
    const double offset = 0.5 * scale - 0.5;
    return (offset - std::floor(offset)) / scale;
}

Polyline shifted(const Polyline &line, double shift)
{
    Polyline moved = line;
    for (PathPoint &p : moved.points) {
        p.x -= shift;
        p.y -= shift;
    }
    return moved;
}

} // namespace

void drawFigure(Picture &picture, const ViewFigure &figure, double scale, int threads)
{
    const int threadsToUse = threadCount(threads);
    const double shift = snapShift(scale);
    // Neighbouring shapes stroked alike go in one call: crossings of one
    // call do not darken, and the picture is gone through once for all the
    // lines of force.
    std::vector<Polyline> batch;
    Stroke batchStroke;
    const auto flush = [&] {
        if (!batch.empty())
            strokePolylines(picture, batch, batchStroke);
        batch.clear();
    };
    for (const FigureShape &shape : figure.shapes) {
        const Stroke stroke{shape.stroke, shape.width == deviceHairline ? 1 / scale : shape.width, scale, threadsToUse};
        const bool alike = stroke.colour == batchStroke.colour && stroke.width == batchStroke.width;
        if (shape.filled || shape.radius > 0 || !shape.stroked || !alike)
            flush();
        if (shape.filled) {
            if (shape.radius > 0) {
                fillDisc(picture, {shape.centre.x - shift, shape.centre.y - shift}, shape.radius, shape.fill, scale);
            } else {
                for (const Polyline &line : shape.lines) {
                    if (line.closed)
                        fillConvexPolygon(picture, shifted(line, shift), shape.fill, scale);
                }
            }
        }
        if (!shape.stroked)
            continue;
        batchStroke = stroke;
        if (shape.radius > 0) {
            batch.push_back(circleOutline({shape.centre.x - shift, shape.centre.y - shift}, shape.radius, scale));
        } else {
            for (const Polyline &line : shape.lines)
                batch.push_back(shifted(line, shift));
        }
        if (shape.filled || shape.radius > 0)
            flush();
    }
    flush();
}

Picture figurePicture(const ViewFigure &figure, double scale, int threads)
{
    Picture picture(int(std::ceil(figure.width * scale)), int(std::ceil(figure.height * scale)), figure.background);
    drawFigure(picture, figure, scale, threads);
    return picture;
}

Picture viewPicture(const FieldView &view, int configuration, FigureStyle style, double scale, int threads)
{
    if (style == FigureStyle::Screen && scale == 1)
        return view.window;
    return figurePicture(viewFigure(view, configuration, style, threads), scale, threads);
}
