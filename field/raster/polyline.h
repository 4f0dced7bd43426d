// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// A line as its vertices, in picture pixels: (0, 0) is the centre of the
// top-left pixel, x to the right and y downwards. Drawn antialiased at any
// scale, and written to vector formats as it is.
struct PathPoint {
    double x = 0;
    double y = 0;
};

struct Polyline {
    std::vector<PathPoint> points;
    // The last vertex joins the first.
    bool closed = false;
};
