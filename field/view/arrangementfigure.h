// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/equipotentials/contours.h"
#include "field/model/arrangement.h"
#include "field/model/arrangementfield.h"
#include "field/raster/polyline.h"

#include <string>
#include <vector>

class Picture;

// A teacher's arrangement as lines: its equipotentials, its lines of force
// and its charges, in picture pixels. The window's picture at any scale and
// the vector files are drawn from the same figure.
struct ArrangementFigure {
    int width = 0;
    int height = 0;
    std::vector<PlacedCharge> charges;
    // Empty where not asked for.
    std::vector<EquipotentialLine> equipotentials;
    double equipotentialStep = 0;
    std::vector<Polyline> linesOfForce;
};

ArrangementFigure arrangementFigure(const Arrangement &arrangement, int width, int height, bool linesDown,
                                    bool equipotentialsDown, int threads);

// The levels the figure draws, ascending, each once.
std::vector<double> equipotentialLevelsOf(const ArrangementFigure &figure);

// Draws the figure over what `picture` holds, `scale` device pixels to a
// picture pixel: equipotentials under lines of force under the charges,
// each charge with its q beside it where it is not ±1.
void drawArrangementFigure(Picture &picture, const ArrangementFigure &figure, double scale, int threads);

// The label beside a charge of `q`: "+2", "-3"; empty for ±1.
std::string chargeLabel(int q);
// Its strokes, up and to the right of the charge's ring.
std::vector<Polyline> chargeLabelStrokes(const PlacedCharge &charge);
