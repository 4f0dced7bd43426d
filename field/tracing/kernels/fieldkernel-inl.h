// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fast evaluation of one charge per lane, shared by every build of it:
// SSE2, AVX (each also with FMA) and AVX-512 on x86-64, plain C++ on double
// on every processor.
//
// The including source first includes field/tracing/kernels/builds.h and
// field/model/numbers.h, then defines:
// - `Lanes` (the doubles, with + - * / on them) and `Mask` (a yes or no per
//   lane);
// - divisionsToSpare: whether a division more costs less than a wait for one;
// - constant, absolute, negated, squareRoot, toFloat (rounded to float and
//   back), multiplyAdd, withSignOfQuotient (|magnitude| with the sign of
//   dy / dx);
// - equal, notEqual, less, lessEqual, greater, both, butNot, select, and
//   sameFloat (the lanes where lo and hi round to the same float).
// lanes128-inl.h and lanes256-inl.h hold most of them for x86-64. Each
// source gets its own copy (internal linkage), compiled for its own
// instruction set. This header includes nothing itself: a shared header
// included here could be compiled for the wide instruction set, and the
// linker might then keep that copy of one of its inline functions for every
// caller, on processors without it.
//
// Each stored float is checked with an error bound: when both ends of
// value ± bound round to the same float, so does the extended value. A lane
// whose check fails is redone in extended precision by the caller. The
// bounds, by name, and why they hold: field/tracing/EXACTNESS.md.
//
// multiplyAdd(a, b, c) is a * b + c: rounded once where a build fuses it,
// twice where it does not. Each bound counts both roundings; the fused
// result lies inside it as well.

namespace {

constexpr double tanEighthPi = 0.41421356237309503;
constexpr double halfPi = 1.5707963267948966;
constexpr double quarterPi = 0.7853981633974483;
// The true 2π as high and low parts: the period of sine and cosine.
constexpr double twoPiHigh = 0x1.921fb54442d18p+2;
constexpr double twoPiLow = 0x1.1a62633145c07p-52;
// The full turn that the extended evaluation subtracts, split the same way.
constexpr double fullTurnHigh = double(fullTurn);
constexpr double fullTurnLow = double(fullTurn - static_cast<long double>(fullTurnHigh));

// atan(u) = u + u z P(z) with z = u², for |u| <= tan(π/8): a Chebyshev fit
// of P on [0, tan²(π/8)], relative error of atan below 2e-16. Highest first.
constexpr double arctanCoefficients[] = {
    0x1.74bea059cee82p-6,  -0x1.6f4657797fec4p-5, 0x1.d5eb9ad0804d0p-5, -0x1.105e40d85ead1p-4,
    0x1.3b068efc532d3p-4,  -0x1.745c7f8421f5cp-4, 0x1.c71c6dd1ca28cp-4, -0x1.2492491dd4b29p-3,
    0x1.9999999990a9fp-3,  -0x1.5555555555546p-2,
};

template <int I>
inline Lanes coefficient()
{
    return constant(arctanCoefficients[I]);
}

// base + atan(u), with the sign of dy / dx; u is negative in the steep
// octants, where the base is π/2.
inline Lanes arctanOfQuotient(Lanes u, Lanes base, Lanes dy, Lanes dx)
{
    const Lanes z = u * u;
    // Estrin's scheme: the steps depend on each other, so depth counts more than operations.
    const Lanes z2 = z * z;
    const Lanes z4 = z2 * z2;
    const Lanes z8 = z4 * z4;
    const Lanes p98 = multiplyAdd(coefficient<0>(), z, coefficient<1>());
    const Lanes p76 = multiplyAdd(coefficient<2>(), z, coefficient<3>());
    const Lanes p54 = multiplyAdd(coefficient<4>(), z, coefficient<5>());
    const Lanes p32 = multiplyAdd(coefficient<6>(), z, coefficient<7>());
    const Lanes p10 = multiplyAdd(coefficient<8>(), z, coefficient<9>());
    const Lanes p = multiplyAdd(p98, z8, multiplyAdd(multiplyAdd(p76, z2, p54), z4, multiplyAdd(p32, z2, p10)));
    // base + u first, off the chain of the polynomial: one addition less
    // after it.
    const Lanes theta = multiplyAdd(u * z, p, base + u);
    // theta >= 0 here; it gets the sign of dy / dx, zeros included.
    return withSignOfQuotient(theta, dy, dx);
}

inline Lanes arctan(Lanes dy, Lanes dx)
{
    // Octants: |dy/dx| up to tan(π/8) directly, beyond tan(3π/8) as π/2
    // minus the inverse, between as π/4 plus atan((|dy|-|dx|)/(|dy|+|dx|)).
    const Lanes ax = absolute(dx);
    const Lanes ay = absolute(dy);
    const Mask flat = lessEqual(ay, constant(tanEighthPi) * ax);
    const Mask steep = butNot(lessEqual(ax, constant(tanEighthPi) * ay), flat);
    const Lanes base = select(flat, constant(0.0), select(steep, constant(halfPi), constant(quarterPi)));
    // Where the divider has time to spare (few lanes, a chain of steps that
    // waits), all three quotients, so that the division need not wait for
    // the comparisons; else the one chosen.
    if constexpr (divisionsToSpare) {
        const Lanes u = select(flat, ay / ax, select(steep, negated(ax) / ay, (ay - ax) / (ay + ax)));
        return arctanOfQuotient(u, base, dy, dx);
    }
    const Lanes numerator = select(flat, ay, select(steep, negated(ax), ay - ax));
    const Lanes denominator = select(flat, ax, select(steep, ay, ay + ax));
    return arctanOfQuotient(numerator / denominator, base, dy, dx);
}

// The charges of each lane, in the layout of ChargePairLanes.
struct ChargeLanes {
    Lanes x;
    Lanes y;
    Lanes numerator;
    Lanes gainRight;
    Lanes gainLeft;
};

struct LaneValues {
    Lanes angle;
    Lanes distSquared;
    Lanes fieldX;
    Lanes fieldY;
    // Set in the lanes whose values are proven.
    Mask proven;
};

inline LaneValues evaluateLanes(const ChargeLanes &charges, Lanes x, Lanes y)
{
    const Lanes zero = constant(0.0);
    // x, y are floats and the charge's position whole numbers: the
    // differences are exact but for tiny coordinates (bound `difference`,
    // field/tracing/EXACTNESS.md).
    const Lanes dx = x - charges.x;
    const Lanes dy = y - charges.y;
    // Straight above or below a charge the angle is a constant: left to the
    // extended evaluation, as it is rare.
    Mask proven = notEqual(dx, zero);

    // The arctangent, within bound `arctan-relative`
    // (field/tracing/EXACTNESS.md).
    const Lanes theta = arctan(dy, dx);
    const Lanes thetaError = absolute(theta) * constant(fastArctanRelativeError);
    proven = both(proven, sameFloat(theta - thetaError, theta + thetaError));
    const Lanes angle = toFloat(theta);

    // Above the charge a full turn is subtracted from the stored angle:
    // float(angle - fullTurn), within bound `full-turn`
    // (field/tracing/EXACTNESS.md).
    const Mask above = less(dy, zero);
    const Lanes shifted = angle - constant(fullTurnHigh);
    const Lanes turned = shifted - constant(fullTurnLow);
    const Lanes turnError = constant(0x1p-48);
    proven = butNot(proven, butNot(above, sameFloat(turned - turnError, turned + turnError)));
    // That float without a conversion, as it lies in a known range: shifted
    // rounded to the floats of (-8, -4), the multiples of 2^-21, by adding
    // and taking away 3·2^30 (bound `turn-grid`,
    // field/tracing/EXACTNESS.md).
    const Lanes turnGrid = constant(0x1.8p31);
    const Lanes storedTurned = (shifted + turnGrid) - turnGrid;
    const Lanes storedAngle = select(above, storedTurned, angle);

    // dx² + dy², within bound `dist-squared` (field/tracing/EXACTNESS.md).
    const Lanes d2 = multiplyAdd(dx, dx, dy * dy);
    proven = both(proven, sameFloat(d2 * constant(1 - 0x1p-49), d2 * constant(1 + 0x1p-49)));
    const Lanes distSquared = toFloat(d2);
    proven = both(proven, notEqual(distSquared, zero));

    // The stored angle is θ + δ with δ below a float's rounding (plus the
    // full turn); (ux, uy) = s (cos θ, sin θ) is the unit vector towards the
    // point, so s (cos, sin) of the stored angle is that vector turned by δ.
    // This needs no sine or cosine of a large argument. δ and its error:
    // bound `delta` (field/tracing/EXACTNESS.md). Above the charge the sum
    // is grouped so that it waits for the stored float only at its last
    // addition.
    static_assert(fullTurnHigh == twoPiHigh);
    const Lanes roundingDelta = angle - theta;
    const Lanes shiftError = angle - (shifted + constant(fullTurnHigh));
    const Lanes turnDelta = (storedTurned - shifted) + (roundingDelta + (constant(twoPiLow) - shiftError));
    const Lanes delta = select(above, turnDelta, roundingDelta);
    const Lanes deltaError =
        thetaError + absolute(delta) * constant(0x1p-51) + select(above, constant(0x1p-76), zero);
    // The field is (xs, ys) = s (cos θ, sin θ) times the charge's strength
    // turned by δ, with cos δ and sin δ by their first two terms, and
    // grouped so that after δ comes only a multiply-add and then another:
    //   fieldX = (xs - ys δ) + δ² (ys δ / 6 - xs / 2),
    //   fieldY = (ys + xs δ) + δ² (-xs δ / 6 - ys / 2).
    // Within bound `field` (field/tracing/EXACTNESS.md).
    const Lanes gain = select(greater(dx, zero), charges.gainRight, charges.gainLeft);
    const Lanes scale = charges.numerator / distSquared * gain;
    const Lanes inverseDistance = constant(1.0) / squareRoot(d2);
    const Lanes scaleByDistance = inverseDistance * scale;
    const Lanes xs = dx * scaleByDistance;
    const Lanes ys = dy * scaleByDistance;
    const Lanes deltaSquared = delta * delta;
    const Lanes fieldX = multiplyAdd(deltaSquared, multiplyAdd(ys * constant(1.0 / 6), delta, xs * constant(-0.5)),
                                     multiplyAdd(negated(ys), delta, xs));
    // Floats are compared bit for bit, so a zero field needs the extended
    // evaluation's sign of zero, that of (dx δ + dy) scaleByDistance; the
    // sums above, scaled first, may lose it. Proven zeros come only with
    // δ = 0, where this is ys itself (bound `zero-sign`,
    // field/tracing/EXACTNESS.md).
    const Lanes straightFieldY = multiplyAdd(dx, delta, dy) * scaleByDistance;
    const Lanes fieldY = select(equal(delta, zero), straightFieldY,
                                multiplyAdd(deltaSquared, multiplyAdd(xs * constant(-1.0 / 6), delta, ys * constant(-0.5)),
                                            multiplyAdd(xs, delta, ys)));
    // Bound `field`, grouped to share |ys| and |xs|; its own few roundings
    // take a few u of it, inside the margins.
    const Lanes acrossError = multiplyAdd(absolute(delta), constant(0x1p-49), deltaError);
    const Lanes fieldXError = multiplyAdd(
        absolute(ys), acrossError, multiplyAdd(absolute(xs), constant(0x1p-49), absolute(fieldX) * constant(0x1p-50)));
    const Lanes fieldYError = multiplyAdd(
        absolute(xs), acrossError, multiplyAdd(absolute(ys), constant(0x1p-49), absolute(fieldY) * constant(0x1p-50)));
    proven = both(proven, sameFloat(fieldX - fieldXError, fieldX + fieldXError));
    proven = both(proven, sameFloat(fieldY - fieldYError, fieldY + fieldYError));
    return {storedAngle, distSquared, fieldX, fieldY, proven};
}

} // namespace
