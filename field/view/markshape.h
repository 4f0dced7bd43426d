// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"
#include "field/raster/polyline.h"

#include <array>
#include <cstdint>

// One mark of the probe or of a click as its pixels lie, in picture pixels,
// for drawing at other scales and for vector files. Whole pixels, as the
// arrows are drawn: the shapes cover the same pixels.
struct MarkShape {
    enum Kind : std::uint8_t {
        // points[0] is the probed point, points[1] the tip, points[2..4] the
        // corners of the filled head.
        Arrow,
        // The far sides of the components' parallelogram: the path through
        // points[0..2].
        Sides,
    };
    Kind kind = Arrow;
    Colour colour = clWhite;
    std::array<PathPoint, 5> points{};
};
