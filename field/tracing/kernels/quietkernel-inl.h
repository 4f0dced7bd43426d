// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Quiet steps in vector registers, one point a lane, shared by every build
// of the kernel. The including source includes and defines what
// field/tracing/kernels/fieldkernel-inl.h needs (every build includes that
// first), and beside it: lanesPerVector (points a vector); either (a or
// b); reciprocalSquareRoot (1 / sqrt(v), within bound `inverse-sqrt` of
// field/tracing/EXACTNESS.md); loadFloats (lanesPerVector floats into the
// lanes), storeFloats and storeDoubles (the lanes out again) and bitsOf (a
// mask as bit l for lane l). Like that header it includes nothing itself.
//
// A quiet step stores nothing but its point: no slot, no pixel, no saved
// point. So it needs no more of its charges' fields than the sum that moves
// the point, and that sum needs each field only closely enough to round to
// one float: far less than the stored values, whose every float is proven.

namespace {

// One charge in every lane, with its numerator times the gain on either
// side of it.
struct ChargeInLanes {
    Lanes x;
    Lanes y;
    Lanes strengthRight;
    Lanes strengthLeft;
};

struct MovedLanes {
    Lanes value;
    Mask proven;
};

// One coordinate moved by the charges' fields, c + f0 + f1 + ... (minus for
// the mirror images), as movePoint in field/tracing/tracing.cpp sums the
// stored floats, from fields each within its share of `uncertainty` of its
// stored float: within bound `quiet-move` (field/tracing/EXACTNESS.md).
// The sum's roundings are bounded by Charges * (|c| + Σ m), m being each
// field's magnitude, whose share `uncertainty` carries: no partial sum is
// larger than |c| + Σ m, and this spares summing their sizes.
// An interval that reaches zero is left to the full step: comparing floats
// cannot tell the signs of zero apart.
template <int Charges>
inline MovedLanes moveCoordinate(Lanes coordinate, const Lanes field[], bool mirrored, Lanes uncertainty)
{
    const Lanes zero = constant(0.0);
    Lanes sum = coordinate;
    for (int k = 0; k < Charges; ++k)
        sum = mirrored ? sum - field[k] : sum + field[k];
    const Lanes bound = multiplyAdd(absolute(coordinate), constant(Charges * 0x1.01p-52), uncertainty);
    const Lanes low = sum - bound;
    const Lanes high = sum + bound;
    const Mask oneSign = either(greater(low, zero), less(high, zero));
    return {toFloat(sum), both(sameFloat(low, high), oneSign)};
}

inline Mask within(Lanes value, Lanes lowest, Lanes highest)
{
    return both(lessEqual(lowest, value), lessEqual(value, highest));
}

// A point's quiet step: where it goes, whether it is quiet, and the sums
// of the fields, x and y, that moved it.
struct QuietStep {
    MovedLanes next[4];
    Mask quiet;
    Lanes moveX;
    Lanes moveY;
};

// Each stored field, fieldX = cos(a) * N / float(d²) * g rounded to float
// (sine for y), with a the stored angle, is within 2^-20 m of
// (dx, dy) / d * N / d² * g computed here in double, m = |N g| / d² being
// its magnitude: bound `quiet-field` (field/tracing/EXACTNESS.md). The unit
// vector (cos a, sin a) is (dx, dy) / d turned into the half-plane dx > 0,
// which the gain, chosen by the side of the charge (see ChargePairLanes),
// turns back. Straight above or below a charge (dx = 0) the angle is a
// constant, and within a unit of a charge the field is huge: both are left
// to the full step. That also keeps a quiet step from landing on a charge,
// whose pixel lies within a unit of it.
// Always inlined: its result stays in registers, where a call would pass
// every lane of it through memory.
template <int Charges>
[[gnu::always_inline]] inline QuietStep stepQuietly(const ChargeInLanes charges[], const Lanes at[],
                                                    const Lanes lowest[], const Lanes highest[], const Lanes saved[])
{
    enum { X, Y, Xm, Ym };
    const Lanes zero = constant(0.0);
    Lanes fieldX[Charges];
    Lanes fieldY[Charges];
    Lanes magnitudes = zero;
    Mask quiet{};
    for (int k = 0; k < Charges; ++k) {
        const ChargeInLanes &charge = charges[k];
        const Lanes dx = at[X] - charge.x;
        const Lanes dy = at[Y] - charge.y;
        const Lanes d2 = multiplyAdd(dx, dx, dy * dy);
        const Lanes strength = select(greater(dx, zero), charge.strengthRight, charge.strengthLeft);
        const Lanes inverseDistance = reciprocalSquareRoot(d2);
        const Lanes inverseSquare = inverseDistance * inverseDistance;
        const Lanes perDistance = strength * (inverseSquare * inverseDistance);
        fieldX[k] = dx * perDistance;
        fieldY[k] = dy * perDistance;
        magnitudes = multiplyAdd(absolute(strength), inverseSquare, magnitudes);
        const Mask fine = both(notEqual(dx, zero), greater(d2, constant(1.0)));
        quiet = k == 0 ? fine : both(quiet, fine);
    }
    // Bound `quiet-field` for each field, and its few roundings here; and
    // each field's share of the bound on the move's roundings.
    const Lanes uncertainty = magnitudes * constant(0x1.01p-20 + Charges * 0x1.01p-52);
    QuietStep step;
    constexpr int coordinates = Charges == 4 ? 4 : 3;
    Mask atSaved{};
    for (int i = 0; i < coordinates; ++i) {
        MovedLanes &next = step.next[i];
        next = moveCoordinate<Charges>(at[i], i % 2 == X ? fieldX : fieldY, i >= Xm, uncertainty);
        quiet = both(quiet, both(next.proven, within(next.value, lowest[i], highest[i])));
        // Equal values, signs of zero aside: proven points are not zero.
        const Mask same = equal(next.value, saved[i]);
        atSaved = i == X ? same : both(atSaved, same);
    }
    step.quiet = butNot(quiet, atSaved);
    step.moveX = fieldX[0];
    step.moveY = fieldY[0];
    for (int k = 1; k < Charges; ++k) {
        step.moveX = step.moveX + fieldX[k];
        step.moveY = step.moveY + fieldY[k];
    }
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
    ChargeInLanes charges[Charges];
    for (int k = 0; k < Charges; ++k) {
        const ChargePairLanes &pair = pairs[k / 2];
        const int lane = k % 2;
        charges[k] = {constant(pair.x[lane]), constant(pair.y[lane]),
                      constant(pair.numerator[lane] * pair.gainRight[lane]),
                      constant(pair.numerator[lane] * pair.gainLeft[lane])};
    }
    // Each lane's walk's box and saved point; the lanes left over copy the
    // first walk's.
    Lanes lowest[maxLanes / lanesPerVector][4];
    Lanes highest[maxLanes / lanesPerVector][4];
    Lanes saved[maxLanes / lanesPerVector][4];
    for (int i = 0; i < coordinates; ++i) {
        float lowestOf[maxLanes];
        float highestOf[maxLanes];
        float savedOf[maxLanes];
        for (int l = 0; l < vectors * lanesPerVector; ++l) {
            const QuietLanesWalk &walk = walks[l < count * slots ? l / slots : 0];
            lowestOf[l] = walk.lowest[i];
            highestOf[l] = walk.highest[i];
            savedOf[l] = walk.saved[i];
        }
        for (int v = 0; v < vectors; ++v) {
            lowest[v][i] = loadFloats(lowestOf + v * lanesPerVector);
            highest[v][i] = loadFloats(highestOf + v * lanesPerVector);
            saved[v][i] = loadFloats(savedOf + v * lanesPerVector);
        }
    }
    // The sums of the fields of each walk's last two steps, x and y; the
    // mirror images move by their negatives.
    double move[maxChargePairs][2]{};
    double moveBefore[maxChargePairs][2]{};
    for (int w = 0; w < count; ++w) {
        walks[w].taken = 0;
        walks[w].stopped = false;
    }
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
            Lanes at[4];
            for (int i = 0; i < coordinates; ++i)
                at[i] = loadFloats(guess[i] + first);
            const QuietStep step = stepQuietly<Charges>(charges, at, lowest[v], highest[v], saved[v]);
            // Whether each lane's step reached the point the next lane
            // started from.
            Mask right{};
            for (int i = 0; i < coordinates; ++i) {
                const Mask same = equal(step.next[i].value, loadFloats(guess[i] + first + 1));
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
