// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"
#include "field/raster/polyline.h"

#include <vector>

class Picture;

// Antialiased drawing of polylines and discs into a picture, at any scale:
// `scale` device pixels to a picture pixel, so the same polylines draw a
// screen's device pixels and a printer's. A pixel's coverage is the part of
// it within the stroke, approximated by its centre's distance from the
// line; where strokes of one call overlap, a pixel takes the largest
// coverage, so joints and crossings do not darken and the result does not
// depend on the order of the lines or on the threads.

struct Stroke {
    Colour colour = clWhite;
    // Width in picture pixels.
    double width = 1;
    // Device pixels to a picture pixel.
    double scale = 1;
    // Threads as threadCount takes them.
    int threads = 1;
};

void strokePolylines(Picture &picture, const std::vector<Polyline> &lines, const Stroke &stroke);

// A filled disc of `radius` picture pixels around (x, y), antialiased.
void fillDisc(Picture &picture, PathPoint centre, double radius, Colour colour, double scale = 1);

// A filled convex polygon, antialiased: a pixel's coverage is 1/2 less its
// centre's distance outside the nearest edge, clamped to [0, 1].
void fillConvexPolygon(Picture &picture, const Polyline &outline, Colour colour, double scale = 1);
