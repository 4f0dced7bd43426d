// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Quiet steps in vector registers, one point a lane, shared by every build
// of the kernel. The including source includes and defines what
// field/tracing/kernels/fieldkernel-inl.h needs (every build includes that
// first), and beside it: lanesPerVector (points a vector); minimum (of
// two lanes that are not NaN); reciprocalSquareRoot (1 / sqrt(v), within
// bound `inverse-sqrt` of field/tracing/EXACTNESS.md); storeDoubles (the
// lanes out); the same lanes as floats: Floats, FloatMask, toFloats (the
// lanes rounded to float), widened (back to double), loadFloats and
// storeFloats (lanesPerVector floats), floatMaskOf (a Mask for the same
// lanes, where FloatMask is another type), equal and lessEqual on Floats,
// both and butNot on FloatMask, and bitsOf (a FloatMask as bit l for lane
// l); and FieldLanes, the lanes the charges' fields are computed in: Lanes,
// or Floats where the build has for them what the fields take (arithmetic,
// multiplyAdd, reciprocalSquareRoot, minimum, notEqual and greater). Like
// that header it includes nothing itself.
//
// A step's point, box and saved point are floats, and so is every test of
// where it went: those stay in float lanes, which where a vector holds
// twice as many floats as doubles halves their work.
//
// A quiet step stores nothing but its point: no slot, no pixel, no saved
// point. So it needs no more of its charges' fields than the sum that moves
// the point, and that sum needs each field only closely enough to round to
// one float: far less than the stored values, whose every float is proven.

namespace {

// Fields in float are known less closely: bound `quiet-field`, or
// `quiet-field-float` (field/tracing/EXACTNESS.md).
constexpr bool fieldsInFloat = !__is_same(FieldLanes, Lanes);
constexpr double fieldUncertainty = fieldsInFloat ? 0x1.01p-19 : 0x1.01p-20;

// One charge in every lane, with its numerator times the gain, the same on
// either side of it.
struct ChargeInLanes {
    FieldLanes x;
    FieldLanes y;
    FieldLanes strength;
};

// The same values in the field's lanes, given as floats and as doubles.
template <class Field>
inline Field inFieldLanes(Floats asFloats, Lanes asDoubles)
{
    if constexpr (__is_same(Field, Lanes))
        return asDoubles;
    else
        return asFloats;
}

// A constant that a float holds, in the field's lanes.
template <class Field>
inline Field fieldConstant(double v)
{
    return inFieldLanes<Field>(toFloats(constant(v)), constant(v));
}

// A field's values in double.
inline Lanes inDouble(Lanes v)
{
    return v;
}

inline Lanes inDouble(Floats v)
{
    return widened(v);
}

template <class Tested>
inline FloatMask inFloatLanes(Tested mask)
{
    if constexpr (__is_same(Tested, FloatMask))
        return mask;
    else
        return floatMaskOf(mask);
}

struct MovedLanes {
    Floats value;
    FloatMask proven;
};

// One coordinate moved by the sum of the charges' fields, c + (f0 + f1 +
// ...) (minus for the mirror images), against movePoint in
// field/tracing/tracing.cpp, which sums the stored floats one after the
// other: within bound `quiet-move` (field/tracing/EXACTNESS.md) whatever
// the order, as no partial sum is larger than |c| + Σ m. `roundings`
// bounds the sum's roundings by the coordinate's largest size in its box,
// `uncertainty` carries the fields' share.
// A zero is left to the full step: comparing floats cannot tell the signs
// of zero apart, and an interval that rounds to one float reaches zero
// only when that float is zero.
inline MovedLanes moveCoordinate(Lanes coordinate, Lanes fieldSum, bool mirrored, Lanes roundings,
                                 Lanes uncertainty)
{
    const Lanes sum = mirrored ? coordinate - fieldSum : coordinate + fieldSum;
    const Lanes bound = roundings + uncertainty;
    const Floats value = toFloats(sum);
    return {value, butNot(equal(toFloats(sum - bound), toFloats(sum + bound)), equal(value, Floats{}))};
}

inline FloatMask within(Floats value, Floats lowest, Floats highest)
{
    return both(lessEqual(lowest, value), lessEqual(value, highest));
}

// What a vector's lanes keep to, by coordinate: their walks' boxes and
// saved points, and the bound on a move's roundings that the box's largest
// size gives.
struct LaneBounds {
    Floats lowest[4];
    Floats highest[4];
    Floats saved[4];
    Lanes roundings[4];
};

// A point's quiet step: where it goes, whether it is quiet, and the sums
// of the fields, x and y, that moved it.
struct QuietStep {
    MovedLanes next[4];
    FloatMask quiet;
    Lanes moveX;
    Lanes moveY;
};

// Each stored field, fieldX = cos(a) * N / float(d²) * g rounded to float
// (sine for y), with a the stored angle, is within 2^-20 m of
// (dx, dy) / d * N / d² * g computed here in double, m = |N g| / d² being
// its magnitude: bound `quiet-field` (field/tracing/EXACTNESS.md); within
// 2^-19 m computed in float, and summed in float, bound
// `quiet-field-float`. The unit vector (cos a, sin a) is (dx, dy) / d
// turned into the half-plane dx > 0, which the gain on the left of the
// charge (see ChargePairLanes) turns back, as the gain of every traced
// charge does. Straight above or below a charge (dx = 0) the angle is a
// constant, and within a unit of a charge the field is huge: both are left
// to the full step. That also keeps a quiet step from landing on a charge,
// whose pixel lies within a unit of it.
// Always inlined: its result stays in registers, where a call would pass
// every lane of it through memory.
// `uncertaintyScale` turns the sum of the charges' 1 / d² into the
// fields' uncertainty: it holds the largest strength.
template <int Charges>
[[gnu::always_inline]] inline QuietStep stepQuietly(const ChargeInLanes charges[], Lanes uncertaintyScale,
                                                    const Floats atFloats[], const Lanes at[],
                                                    const LaneBounds &bounds)
{
    enum { X, Y, Xm, Ym };
    QuietStep step;
    const FieldLanes x = inFieldLanes<FieldLanes>(atFloats[X], at[X]);
    const FieldLanes y = inFieldLanes<FieldLanes>(atFloats[Y], at[Y]);
    FieldLanes sumX;
    FieldLanes sumY;
    FieldLanes inverseSquares;
    // The nearest charge's d², and the product of every dx: no charge lies
    // within a unit, nor straight above or below, when it is more than 1
    // and this is not zero. No product of four dx below 2^16 overflows, even
    // in float, and one that underflows only leaves a step to the full step.
    FieldLanes nearest;
    FieldLanes across;
    for (int k = 0; k < Charges; ++k) {
        const ChargeInLanes &charge = charges[k];
        const FieldLanes dx = x - charge.x;
        const FieldLanes dy = y - charge.y;
        const FieldLanes d2 = multiplyAdd(dx, dx, dy * dy);
        const FieldLanes inverseDistance = reciprocalSquareRoot(d2);
        const FieldLanes inverseSquare = inverseDistance * inverseDistance;
        const FieldLanes perDistance = charge.strength * (inverseSquare * inverseDistance);
        const FieldLanes fieldX = dx * perDistance;
        const FieldLanes fieldY = dy * perDistance;
        sumX = k == 0 ? fieldX : sumX + fieldX;
        sumY = k == 0 ? fieldY : sumY + fieldY;
        inverseSquares = k == 0 ? inverseSquare : inverseSquares + inverseSquare;
        nearest = k == 0 ? d2 : minimum(nearest, d2);
        across = k == 0 ? dx : across * dx;
    }
    step.moveX = inDouble(sumX);
    step.moveY = inDouble(sumY);
    const Lanes uncertainty = inDouble(inverseSquares) * uncertaintyScale;
    constexpr int coordinates = Charges == 4 ? 4 : 3;
    FloatMask quiet = inFloatLanes(both(notEqual(across, FieldLanes{}), greater(nearest, fieldConstant<FieldLanes>(1))));
    FloatMask atSaved{};
    for (int i = 0; i < coordinates; ++i) {
        MovedLanes &next = step.next[i];
        next = moveCoordinate(at[i], i % 2 == X ? step.moveX : step.moveY, i >= Xm, bounds.roundings[i],
                              uncertainty);
        quiet = both(quiet, both(next.proven, within(next.value, bounds.lowest[i], bounds.highest[i])));
        // Equal values, signs of zero aside: proven points are not zero.
        const FloatMask same = equal(next.value, bounds.saved[i]);
        atSaved = i == X ? same : both(atSaved, same);
    }
    step.quiet = butNot(quiet, atSaved);
    return step;
}

// Up to `count` walks (at most maxChargePairs) in as many lanes as
// there are, a walk's lanes holding its next points: the first is where it
// is, the others are guessed from its last two moves. Each walk takes its
// steps for as long as they are quiet and each guess turns out to be the
// point the step before reaches. A step is a function of its point alone,
// so a point guessed right steps as it would anyway; a wrong guess costs
// the lanes after it, never a float. See quietStepsInLanes, and "Quiet steps
// and guessed lanes" in field/tracing/EXACTNESS.md.
template <int Charges, int count>
inline void quietStepsInLanesOf(const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    constexpr int maxLanes = lanesPerVector > maxChargePairs ? lanesPerVector : maxChargePairs;
    constexpr int coordinates = Charges == 4 ? 4 : 3;
    constexpr int vectors = (count + lanesPerVector - 1) / lanesPerVector;
    constexpr int slots = vectors * lanesPerVector / count;
    for (int w = 0; w < count; ++w) {
        walks[w].taken = 0;
        walks[w].stopped = false;
    }
    ChargeInLanes charges[Charges];
    double largestStrength = 0;
    for (int k = 0; k < Charges; ++k) {
        const ChargePairLanes &pair = pairs[k / 2];
        const int lane = k % 2;
        const double strength = pair.numerator[lane] * pair.gainRight[lane];
        // A charge whose strength depends on the side, or whose place or
        // strength a float cannot hold, is no traced charge's: its steps
        // are left to the full step.
        const auto exactFloat = [](double v) { return double(float(v)) == v; };
        if (pair.numerator[lane] * pair.gainLeft[lane] != strength || !exactFloat(pair.x[lane])
            || !exactFloat(pair.y[lane]) || !exactFloat(strength)) {
            for (int w = 0; w < count; ++w)
                walks[w].stopped = true;
            return;
        }
        charges[k] = {fieldConstant<FieldLanes>(pair.x[lane]), fieldConstant<FieldLanes>(pair.y[lane]),
                      fieldConstant<FieldLanes>(strength)};
        largestStrength = __builtin_fmax(largestStrength, __builtin_fabs(strength));
    }
    // Bound `quiet-field` (or `quiet-field-float`) for each field, m being
    // at most the largest strength over d², and its few roundings here; and
    // each field's share of the bound on the move's roundings.
    const Lanes uncertaintyScale = constant(largestStrength * (fieldUncertainty + Charges * 0x1.01p-52));
    // Each lane's walk's box and saved point; the lanes left over copy the
    // first walk's.
    LaneBounds bounds[maxLanes / lanesPerVector];
    for (int i = 0; i < coordinates; ++i) {
        float lowestOf[maxLanes];
        float highestOf[maxLanes];
        float savedOf[maxLanes];
        float sizeOf[maxLanes];
        for (int l = 0; l < vectors * lanesPerVector; ++l) {
            const QuietLanesWalk &walk = walks[l < count * slots ? l / slots : 0];
            lowestOf[l] = walk.lowest[i];
            highestOf[l] = walk.highest[i];
            savedOf[l] = walk.saved[i];
            sizeOf[l] = __builtin_fmaxf(__builtin_fabsf(walk.lowest[i]), __builtin_fabsf(walk.highest[i]));
        }
        for (int v = 0; v < vectors; ++v) {
            LaneBounds &lanes = bounds[v];
            lanes.lowest[i] = loadFloats(lowestOf + v * lanesPerVector);
            lanes.highest[i] = loadFloats(highestOf + v * lanesPerVector);
            lanes.saved[i] = loadFloats(savedOf + v * lanesPerVector);
            // Every point a lane's step is taken from lies in its box.
            lanes.roundings[i] = widened(loadFloats(sizeOf + v * lanesPerVector)) * constant(Charges * 0x1.01p-52);
        }
    }
    // The sums of the fields of each walk's last two steps, x and y; the
    // mirror images move by their negatives.
    double move[maxChargePairs][2]{};
    double moveBefore[maxChargePairs][2]{};
    for (bool done = false; !done;) {
        // One more than the lanes: the lane after the last never matches.
        float guess[4][maxLanes + 1];
        for (int i = 0; i < coordinates; ++i) {
            const int axis = i % 2;
            const double sign = i < 2 ? 1 : -1;
            for (int w = 0; w < count; ++w) {
                // Each guess one float addition after the last, so that
                // the guesses wait for nothing else: the move rounded to
                // float changes the sum's rounding only where it is close
                // to a tie, which costs a wrong guess at worst.
                float *at = guess[i] + w * slots;
                float guessed = walks[w].point[i];
                at[0] = guessed;
                const double change = move[w][axis] - moveBefore[w][axis];
                for (int s = 1; s < slots; ++s) {
                    guessed += float(sign * (move[w][axis] + s * change));
                    at[s] = guessed;
                }
            }
            for (int l = count * slots; l < vectors * lanesPerVector; ++l)
                guess[i][l] = guess[i][0];
            guess[i][vectors * lanesPerVector] = __builtin_nanf("");
        }
        float reached[4][maxLanes];
        double movesX[maxLanes];
        double movesY[maxLanes];
        unsigned quietBits = 0;
        unsigned rightBits = 0;
        for (int v = 0; v < vectors; ++v) {
            const int first = v * lanesPerVector;
            Floats atFloats[4];
            Lanes at[4];
            for (int i = 0; i < coordinates; ++i) {
                atFloats[i] = loadFloats(guess[i] + first);
                at[i] = widened(atFloats[i]);
            }
            const QuietStep step = stepQuietly<Charges>(charges, uncertaintyScale, atFloats, at, bounds[v]);
            // Whether each lane's step reached the point the next lane
            // started from.
            FloatMask right{};
            for (int i = 0; i < coordinates; ++i) {
                const FloatMask same = equal(step.next[i].value, loadFloats(guess[i] + first + 1));
                right = i == 0 ? same : both(right, same);
                storeFloats(step.next[i].value, reached[i] + first);
            }
            storeDoubles(step.moveX, movesX + first);
            storeDoubles(step.moveY, movesY + first);
            quietBits |= bitsOf(step.quiet) << first;
            rightBits |= bitsOf(right) << first;
        }
        constexpr unsigned walkLanes = (1u << slots) - 1;
        for (int w = 0; w < count; ++w) {
            QuietLanesWalk &walk = walks[w];
            const int first = w * slots;
            // The lanes up to the first step that is not quiet, and those
            // up to the first wrong guess, whose own step is still right.
            const int quietRun = __builtin_ctz(~((quietBits >> first) & walkLanes));
            const int guessedRun = __builtin_ctz(~((rightBits >> first) & (walkLanes >> 1))) + 1;
            const bool metLoudStep = quietRun < guessedRun && quietRun < slots;
            int taken = quietRun < guessedRun ? quietRun : guessedRun;
            taken = taken < most - walk.taken ? taken : most - walk.taken;
            if (taken > 0) {
                const int last = first + taken - 1;
                for (int i = 0; i < coordinates; ++i)
                    walk.point[i] = reached[i][last];
                moveBefore[w][0] = taken > 1 ? movesX[last - 1] : move[w][0];
                moveBefore[w][1] = taken > 1 ? movesY[last - 1] : move[w][1];
                move[w][0] = movesX[last];
                move[w][1] = movesY[last];
                walk.taken += taken;
            }
            walk.stopped = metLoudStep && taken == quietRun;
            done = done || walk.stopped || walk.taken == most;
        }
    }
}

// With the number of walks known, the loops over their lanes unroll.
template <int Charges>
inline void quietStepsOfCharges(int count, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most)
{
    switch (count) {
    case 1:
        return quietStepsInLanesOf<Charges, 1>(pairs, walks, most);
    case 2:
        return quietStepsInLanesOf<Charges, 2>(pairs, walks, most);
    case 3:
        return quietStepsInLanesOf<Charges, 3>(pairs, walks, most);
    default:
        return quietStepsInLanesOf<Charges, 4>(pairs, walks, most);
    }
}

// The entry point of each build: walks of two charges or of four.
inline void quietStepsOfWalks(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[],
                              int most)
{
    if (charges == 4)
        quietStepsOfCharges<4>(count, pairs, walks, most);
    else
        quietStepsOfCharges<2>(count, pairs, walks, most);
}

} // namespace
