// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/polyline.h"

#include <vector>

class ArrangementField;

// Smooth lines of force of a teacher's own arrangement, traced in double
// precision with error control and kept as polylines in picture pixels.

// A charge q has smoothLinesPerUnitCharge · |q| lines touching it, as a
// preset's unit charge has, so that line density shows field strength.
constexpr int smoothLinesPerUnitCharge = 16;
// Lines start this far from their charge and end where they reach this
// distance from the charge they run into (the presets start at 5 px too).
constexpr double smoothLineChargeRadius = 5;

// The lines of `field` for a picture of width × height pixels, on `threads`
// threads (0: one per processor); the same lines in the same order on any
// number of threads. First the lines leaving each positive charge along
// the field, in charge order, the first pointing right (+x) and the others
// evenly spaced clockwise on screen (y downwards); then, for each negative
// charge that fewer lines reach than its size asks for, lines traced
// against the field from the widest gaps between the arriving ones, kept
// where they run out to infinity; a gap whose starts run back onto a
// positive charge gives up that part and its starts move to what is left. A line ends on a charge's circle, where
// it leaves a box several pictures wide around the picture and charges, or
// at a zero of the field. It is kept where it runs within a few pixels of
// the picture, in one polyline for each visit, so a line that leaves the
// picture and comes back shows where it comes back; the drawing clips.
std::vector<Polyline> traceSmoothLines(const ArrangementField &field, int width, int height, int threads = 0);
