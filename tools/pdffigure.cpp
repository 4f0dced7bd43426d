// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pdffigure.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <numbers>

namespace {

// Draws a figure with cairo as a one-page PDF collected in memory and returned as a string of
// bytes. figurePdf sets up the page so that shape coordinates stay in picture pixels, paints the
// background and passes the shapes in order to drawShape, so a later shape covers an earlier one.
// drawShape traces the path with outline, then fills and strokes it. A cairo failure gives an
// empty string instead of a partial document.
constexpr double pointsPerPixel = 0.75;

// Cairo hands over the document in pieces; closure is the string in figurePdf that they are added
// to.
cairo_status_t appendTo(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t *cr, Colour colour)
{
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0, (colour & 0xff) / 255.0);
}

void outline(cairo_t *cr, const FigureShape &shape)
{
    cairo_new_path(cr);
    // A positive radius makes the shape a circle, and its lines are then ignored.
    if (shape.radius > 0) {
        cairo_arc(cr, shape.centre.x, shape.centre.y, shape.radius, 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
        return;
    }
    for (const Polyline &line : shape.lines) {
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const PathPoint &p = line.points[i];
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        if (line.closed)
            cairo_close_path(cr);
    }
}

void drawShape(cairo_t *cr, const FigureShape &shape)
{
    outline(cr, shape);
    if (shape.filled) {
        setColour(cr, shape.fill);
        // Filling first keeps the inner half of the stroke visible; preserving the path leaves it
        // for the stroke.
        cairo_fill_preserve(cr);
    }
    if (shape.stroked) {
        setColour(cr, shape.stroke);
        cairo_set_line_width(cr, shape.width == deviceHairline ? 1 : shape.width);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

} // namespace

std::string figurePdf(const ViewFigure &figure)
{
    // Declared before the surface and so destroyed after it, as the surface may write here until
    // it is gone.
    std::string pdf;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(appendTo, &pdf, figure.width * pointsPerPixel,
                                            figure.height * pointsPerPixel),
        cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Voltaria");
    {
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
        cairo_t *cr = context.get();
        cairo_scale(cr, pointsPerPixel, pointsPerPixel);
        setColour(cr, figure.background);
        cairo_paint(cr);
        // Pixel (x, y) covers x - 1/2 .. x + 1/2, as in the SVG.
        cairo_translate(cr, 0.5, 0.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (const FigureShape &shape : figure.shapes)
            drawShape(cr, shape);
        // A cairo context keeps its first error, so one check covers all the drawing above.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            return {};
    }
    // Finishing writes out the rest of the document, so pdf is complete only after this.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {};
    return pdf;
}
