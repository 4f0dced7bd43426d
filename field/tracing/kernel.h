// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The field of two charges at a point in double precision, fast, for the
// tracing of lines of force. Every float it stores must equal what the
// extended-precision evaluation stores; it proves that with an error bound
// per value, and reports the charges where the bound cannot decide. The
// bounds and why they hold: field/tracing/EXACTNESS.md.
//
// The builds that run these, one for each instruction set, are listed in
// field/tracing/kernelbuilds.h.

// The largest relative error of fastArctan, with a safety margin: bound
// `arctan-relative` (field/tracing/EXACTNESS.md), which every check of the
// kernel (field/tracing/kernels/fieldkernel-inl.h) assumes.
constexpr double fastArctanRelativeError = 0x1p-47;

// arctan(dy / dx) for dx != 0, in (-π/2, π/2), with the sign of zero of
// dy / dx; one division, no library call.
double fastArctan(double dy, double dx);

// Two charges, lane by lane.
struct ChargePairLanes {
    double x[2] = {};
    double y[2] = {};
    double numerator[2] = {};
    // factor * fieldGain * s: the direction sign times the charge's factor
    // right of it (s = +1) and left of it (s = -1).
    double gainRight[2] = {};
    double gainLeft[2] = {};
};

// What one charge stores.
struct ChargeValues {
    float angle[2];
    float distSquared[2];
    float fieldX[2];
    float fieldY[2];
};

// Evaluates both charges at (x, y) with the fastest build for one pair
// that the processor has.
// Returns a mask: bit l set when lane l's values are proven equal to the
// extended evaluation's.
unsigned evaluateChargePair(const ChargePairLanes &charges, float x, float y, ChargeValues &out);

constexpr int maxChargePairs = 4;

// Evaluates `count` (1 to maxChargePairs) pairs, each at its own point, at
// once: independent evaluations overlap in the processor.
void evaluateChargePairs(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                         ChargeValues out[], unsigned proven[]);

// A walk as its quiet steps need it, by coordinate x, y, xm, ym: its
// point, the box of floats its quiet steps keep to, and the point saved
// for the cycle search. With two charges ym never moves and is left out.
// The box is finite: its largest size bounds a move's roundings, so the
// wider it is, the fewer moves are proven.
struct QuietLanesWalk {
    float point[4] = {};
    float lowest[4] = {};
    float highest[4] = {};
    float saved[4] = {};
    // Set by the quiet steps: how many the walk took, and whether it
    // stopped at a step that is not quiet, which is left to a full step.
    int taken = 0;
    bool stopped = false;
};

// Quiet steps of `count` (1 to maxChargePairs) walks of `charges`
// (2 or 4: one or two pairs), side by side: each walk takes steps, up to
// `most`, for as long as their moves are proven, they stay in the walk's
// box and do not meet its saved point; the points are moved. It ends once
// a walk has taken `most` or stopped at a step that is not quiet. Lanes
// that no walk needs step a walk ahead of itself, at guessed points
// (field/tracing/kernels/quietkernel-inl.h).
void quietStepsInLanes(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
