// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"
#include "field/raster/polyline.h"
#include "field/view/markshape.h"

#include <cstdint>
#include <string_view>
#include <vector>

class FieldView;

// A view as vector shapes in picture pixels, which every back end draws
// alike: the antialiased raster at any scale (figureraster.h), SVG
// (figuresvg.h), and, outside the core, cairo's PDF and a QPainter. The
// shapes keep what the redraw, the probe and the clicks drew: the presets'
// traced lines through the points their pixels come from, the straight
// lines and the wire straight, the arrows and marks on their own pixels.

// What a shape shows; each is a class of the SVG.
enum class ShapeRole : std::uint8_t { LineOfForce, Equipotential, Charge, ChargeSign, Mark, Probe };

std::string_view roleClass(ShapeRole role);

// The screen's picture, or a page: white, dark lines, print-safe charges
// with their signs inside, black arrows.
enum class FigureStyle : std::uint8_t { Screen, Paper };

// A stroke this wide is one device pixel wide at any scale, as the screen
// draws its lines.
constexpr double deviceHairline = 0;

struct FigureShape {
    ShapeRole role = ShapeRole::LineOfForce;
    // The outline: the polylines, or a circle when `radius` is above 0.
    std::vector<Polyline> lines{};
    PathPoint centre{};
    double radius = 0;
    // The outline's colour and width in picture pixels (deviceHairline for
    // one device pixel); not stroked when `stroked` is false.
    Colour stroke = clWhite;
    double width = deviceHairline;
    bool stroked = true;
    // The inside of the circle and of the closed polylines, where filled.
    bool filled = false;
    Colour fill = clBlack;
    // An equipotential's potential, a charge's q (0 for the wire).
    double potential = 0;
    int charge = 0;
};

struct ViewFigure {
    int width = 0;
    int height = 0;
    Colour background = clBlack;
    // In the order they are drawn, later over earlier.
    std::vector<FigureShape> shapes;
    // Where equipotentials are shown, the potential between neighbouring
    // lines, for a caption; 0 otherwise.
    double equipotentialStep = 0;
};

// What `view` shows after its last redraw of `configuration`, its clicks
// and its last probe, in `style`. A preset's equipotentials are traced here
// as contours of the same levels (the redraw keeps only their pixels), on
// `threads` as threadCount takes them.
ViewFigure viewFigure(const FieldView &view, int configuration, FigureStyle style, int threads = 0);

// The shapes of click marks (role Mark) or of the probe's arrows (Probe),
// as viewFigure draws them last, so that a picture of the rest can take
// new marks and arrows on top without being drawn again.
std::vector<FigureShape> markShapes(const std::vector<MarkShape> &marks, ShapeRole role, FigureStyle style);
