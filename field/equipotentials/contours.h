// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/polyline.h"

#include <vector>

class ArrangementField;
struct ChargeArrangement;

// The equipotential lines of a teacher's own arrangement as polylines over
// a picture of width x height pixels, (0, 0) to (width - 1, height - 1).

// The potential difference between neighbouring lines: the smallest step of
// the 1-2-5 series (0.01, 0.02, 0.05, 0.1, ...) at which the levels stay
// minimumLevelSpacing apart over nine tenths of the picture and the picture
// shows at most maxShownLevels levels. Both are judged from the potential
// at a grid of samples over the picture and on a ring round each charge
// where its own field brings the levels to minimumLevelSpacing, leaving out
// the samples where they crowd closer, as the lines do. The presets' dipole
// gets the presets' own step, 1000. The step follows what the picture
// shows, not the charges alone, so that charges far outside it still get a
// readable family; a bigger or smaller picture may get another step.
constexpr int maxShownLevels = 20;
double arrangementPotentialStep(const ArrangementField &field, int width, int height);

struct EquipotentialLine {
    double potential = 0;
    Polyline line;
};

// Where the potential equals k · step for a whole k, as polylines: every
// vertex lies within 0.05 px of the exact line and every segment's midpoint
// within 0.25 px. A line that closes inside the picture is `closed`, its
// first vertex not repeated at the end; a line that leaves the picture ends
// on its border.
// Where neighbouring levels lie closer than minimumLevelSpacing (step / |∇V|
// below it, near the charges) a line is cut: it stops where the spacing
// reaches the minimum, so a level may come as several pieces, and a level
// too close to a charge everywhere not at all.
// Ordered by potential, and within a level by the grid cells the lines are
// traced from, those that leave the picture first; the same for any
// `threads`, taken as threadCount takes it.
std::vector<EquipotentialLine> traceContours(const ArrangementField &field, int width, int height, double step,
                                             int threads = 0);
// The same for a preset's charges, the wire as its elements: the lines
// its pixels show (drawEquipotentials), as polylines.
std::vector<EquipotentialLine> traceContours(const ChargeArrangement &charges, int width, int height, double step,
                                             int threads = 0);
