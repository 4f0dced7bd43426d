// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/numbers.h"

// One charge's field vector at a point and the two base points of its
// arrowhead, relative to the point, as the per-slot tables hold them.
struct ChargeVector {
    float x = 0;
    float y = 0;
    float headAX = 0;
    float headAY = 0;
    float headBX = 0;
    float headBY = 0;
};

// The turn of the arrowhead's base points either side of the vector: 2 degrees.
constexpr long double arrowheadTurn = 0.0349065850398865915L;

// directionOf for a whole-pixel offset, with the same float angle and sign.
Direction pixelDirection(std::int64_t dx, std::int64_t dy);

// With a, s the direction, D the squared distance and g the gain, each of
//   cos(a) · (field / D) · s · g,          sin(a) · (field / D) · s · g,
//   cos(a ± δ) · (head / D) · s · g,       sin(a ± δ) · (head / D) · s · g
// evaluated in extended precision and rounded to float (A takes +δ, B -δ).
ChargeVector chargeVector(Direction direction, float distSquared, long double field,
                          long double head, int gain);
