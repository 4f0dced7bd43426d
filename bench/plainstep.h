// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/numbers.h"
#include "field/raster/picture.h"
#include "field/tracing/tracing.h"

// One step of the plain, unproven tracing that the benchmarks measure
// against: the point moved by the charges' fields summed in Real, and the
// step's segment with its mirror images drawn.

template <class Real>
TracedPoint movedByFields(const TraceSetup &setup, const TracedPoint &p, const TraceSlots &slots)
{
    Real x = p.x;
    Real y = p.y;
    Real xm = p.xm;
    Real ym = p.ym;
    for (std::size_t k = 0; k < std::size_t(setup.chargeCount); ++k) {
        x += slots.fieldX[k];
        y += slots.fieldY[k];
        xm -= slots.fieldX[k];
        ym -= slots.fieldY[k];
    }
    return {float(x), float(y), float(xm), setup.quadrupole ? float(ym) : p.ym};
}

inline void drawStepSegments(Picture &picture, const TraceSetup &setup, const TracedPoint &from,
                             const TracedPoint &to)
{
    const auto segment = [&](float x1, float y1, float x2, float y2) {
        picture.moveTo(roundToPixel(x1), roundToPixel(y1));
        picture.lineTo(roundToPixel(x2), roundToPixel(y2));
    };
    segment(from.x, from.y, to.x, to.y);
    segment(from.xm, from.y, to.xm, to.y);
    if (setup.quadrupole) {
        segment(from.x, from.ym, to.x, to.ym);
        segment(from.xm, from.ym, to.xm, to.ym);
    }
}
