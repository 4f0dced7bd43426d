// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/chargevector.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The probe evaluates these for up to 701 charges on every mouse move, and
// extended-precision trigonometry is several times slower than double.
// Whenever the whole interval around the double result rounds to one float,
// the extended-precision result rounds to that float as well: bounds
// `probe-angle` and `probe-vector` (field/tracing/EXACTNESS.md). Otherwise
// the value is evaluated again in extended precision.

namespace {

// Of the value's scale: bounds `probe-angle` and `probe-vector`.
constexpr double errorBound = 0x1p-44;

const double cosTurn = double(std::cos(arrowheadTurn));
const double sinTurn = double(std::sin(arrowheadTurn));

std::uint32_t floatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Stores `approx` when every value within `bound` of it rounds to the same float.
bool settle(double approx, double bound, float &stored)
{
    // Compared bit for bit, so that an interval around zero never passes.
    if (floatBits(float(approx - bound)) != floatBits(float(approx + bound)))
        return false;
    stored = float(approx);
    return true;
}

} // namespace

Direction pixelDirection(std::int64_t dx, std::int64_t dy)
{
    if (dx == 0)
        return directionOf(dx, dy);
    // arctan(±0) is that zero, with the sign of the quotient.
    if (dy == 0)
        return {dx > 0 ? 0.0f : -0.0f, dx > 0 ? 1 : -1};
    const double angle = std::atan(double(dy) / double(dx));
    float stored;
    if (settle(angle, std::abs(angle) * errorBound, stored))
        return {stored, dx > 0 ? 1 : -1};
    return directionOf(dx, dy);
}

ChargeVector chargeVector(Direction direction, float distSquared, long double field,
                          long double head, int gain)
{
    const double angle = direction.angle;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    // cos(a ± δ) and sin(a ± δ) from the sum formulas: a few roundings of
    // values at most 1, far inside bound `probe-vector`.
    const double cosPlus = cosA * cosTurn - sinA * sinTurn;
    const double sinPlus = sinA * cosTurn + cosA * sinTurn;
    const double cosMinus = cosA * cosTurn + sinA * sinTurn;
    const double sinMinus = sinA * cosTurn - cosA * sinTurn;
    const int sign = direction.sign;
    const double fieldScale = double(field) / distSquared * sign * gain;
    const double headScale = double(head) / distSquared * sign * gain;
    const double fieldBound = std::abs(fieldScale) * errorBound;
    const double headBound = std::abs(headScale) * errorBound;

    const long double a = direction.angle;
    const long double d = distSquared;
    ChargeVector v;
    if (!settle(cosA * fieldScale, fieldBound, v.x))
        v.x = float(std::cos(a) * (field / d) * sign * gain);
    if (!settle(sinA * fieldScale, fieldBound, v.y))
        v.y = float(std::sin(a) * (field / d) * sign * gain);
    if (!settle(cosPlus * headScale, headBound, v.headAX))
        v.headAX = float(std::cos(a + arrowheadTurn) * (head / d) * sign * gain);
    if (!settle(sinPlus * headScale, headBound, v.headAY))
        v.headAY = float(std::sin(a + arrowheadTurn) * (head / d) * sign * gain);
    if (!settle(cosMinus * headScale, headBound, v.headBX))
        v.headBX = float(std::cos(a - arrowheadTurn) * (head / d) * sign * gain);
    if (!settle(sinMinus * headScale, headBound, v.headBY))
        v.headBY = float(std::sin(a - arrowheadTurn) * (head / d) * sign * gain);
    return v;
}
