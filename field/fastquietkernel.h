#pragma once

// Quiet steps of walks side by side in vector registers, each walk's
// charges in consecutive lanes: Charges (2 or 4) lanes a walk. Included by
// the x86-64 builds of the kernel after field/fastfieldkernel.h, each
// defining beside its operations: lanesPerVector; either; negated;
// allLanes; and, for each number of charges it takes, chargeOfWalk<k,
// Charges> (lane k of each walk in all of the walk's lanes), spread<Charges>
// (one float per walk into its lanes) and firstLanes<Charges> (a walk's
// first lane as a float per walk).

namespace {

struct MovedLanes {
    Lanes value;
    Mask proven;
};

// One coordinate of each walk moved by its charges' fields, c + f0 + f1 + ...
// in every lane of the walk, as moveProven in field/tracing.cpp sums it and
// with its bound: each addition rounds by at most 2^-53 of its partial sum
// in double and 2^-64 of it in extended precision, so 2^-52 times the sum
// of the partial sums' magnitudes covers both. An interval that reaches
// zero is left to the full step: comparing floats cannot tell the signs of
// zero apart.
template <int Charges>
inline MovedLanes moveCoordinate(Lanes coordinate, Lanes field)
{
    const Lanes zero = constant(0.0);
    Lanes sum = coordinate + chargeOfWalk<0, Charges>(field);
    Lanes partials = absolute(sum);
    sum = sum + chargeOfWalk<1, Charges>(field);
    partials = partials + absolute(sum);
    if constexpr (Charges == 4) {
        sum = sum + chargeOfWalk<2, Charges>(field);
        partials = partials + absolute(sum);
        sum = sum + chargeOfWalk<3, Charges>(field);
        partials = partials + absolute(sum);
    }
    const Lanes bound = partials * constant(0x1p-52);
    const Lanes low = sum - bound;
    const Lanes high = sum + bound;
    const Mask oneSign = either(greater(low, zero), less(high, zero));
    return {toFloat(sum), both(sameFloat(low, high), oneSign)};
}

inline Mask within(Lanes value, Lanes lowest, Lanes highest)
{
    return both(lessEqual(lowest, value), lessEqual(value, highest));
}

template <int Charges>
inline Lanes spreadOf(const QuietLanesWalk walks[], const float (QuietLanesWalk::*field)[4], int coordinate)
{
    float perWalk[lanesPerVector / Charges];
    for (int w = 0; w < lanesPerVector / Charges; ++w)
        perWalk[w] = (walks[w].*field)[coordinate];
    return spread<Charges>(perWalk);
}

// Charge K's values at the step that ends a run, walk by walk, rounded to
// float as the evaluation of pairs stores them.
template <int K, int Charges>
inline void handBackCharge(const LaneValues &values, QuietLanesWalk walks[])
{
    constexpr int walksPerVector = lanesPerVector / Charges;
    float angle[walksPerVector];
    float distSquared[walksPerVector];
    float fieldX[walksPerVector];
    float fieldY[walksPerVector];
    float proven[walksPerVector];
    firstLanes<Charges>(chargeOfWalk<K, Charges>(values.angle), angle);
    firstLanes<Charges>(chargeOfWalk<K, Charges>(values.distSquared), distSquared);
    firstLanes<Charges>(chargeOfWalk<K, Charges>(values.fieldX), fieldX);
    firstLanes<Charges>(chargeOfWalk<K, Charges>(values.fieldY), fieldY);
    firstLanes<Charges>(chargeOfWalk<K, Charges>(select(values.proven, constant(1.0), constant(0.0))), proven);
    constexpr int lane = K % 2;
    for (int w = 0; w < walksPerVector; ++w) {
        ChargeValues &v = walks[w].values[K / 2];
        v.angle[lane] = angle[w];
        v.distSquared[lane] = distSquared[w];
        v.fieldX[lane] = fieldX[w];
        v.fieldY[lane] = fieldY[w];
        if (proven[w] != 0)
            walks[w].proven[K / 2] |= 1u << lane;
    }
}

// At the step that ends a run: the walks whose step was quiet in all their
// lanes take it, so that only the others need a full step, which takes
// their values there.
template <int Charges>
inline void takeQuietWalksStep(const LaneValues &values, Mask quietLanes, const MovedLanes next[], Lanes point[],
                               QuietLanesWalk walks[])
{
    for (int w = 0; w < lanesPerVector / Charges; ++w)
        walks[w].proven[0] = walks[w].proven[1] = 0;
    handBackCharge<0, Charges>(values, walks);
    handBackCharge<1, Charges>(values, walks);
    if constexpr (Charges == 4) {
        handBackCharge<2, Charges>(values, walks);
        handBackCharge<3, Charges>(values, walks);
    }
    constexpr int coordinates = Charges == 4 ? 4 : 3;
    const Lanes notQuiet = select(quietLanes, constant(0.0), constant(1.0));
    Lanes notQuietInWalk = chargeOfWalk<0, Charges>(notQuiet) + chargeOfWalk<1, Charges>(notQuiet);
    if constexpr (Charges == 4)
        notQuietInWalk = notQuietInWalk + chargeOfWalk<2, Charges>(notQuiet) + chargeOfWalk<3, Charges>(notQuiet);
    const Mask quietWalks = equal(notQuietInWalk, constant(0.0));
    for (int i = 0; i < coordinates; ++i)
        point[i] = select(quietWalks, next[i].value, point[i]);
    float tookOneMore[lanesPerVector / Charges];
    firstLanes<Charges>(select(quietWalks, constant(1.0), constant(0.0)), tookOneMore);
    for (int w = 0; w < lanesPerVector / Charges; ++w)
        walks[w].tookOneMore = tookOneMore[w] != 0;
}

// lanesPerVector / Charges walks; see quietStepsInLanes. With two charges
// ym stays as it is. The step that ends the run is computed for every walk
// anyway: those whose step was quiet take it there and then.
template <int Charges>
inline int quietStepsOf(const ChargeLanes &charges, QuietLanesWalk walks[], int most)
{
    constexpr int walksPerVector = lanesPerVector / Charges;
    constexpr int coordinates = Charges == 4 ? 4 : 3;
    Lanes point[4];
    Lanes lowest[4];
    Lanes highest[4];
    Lanes saved[4];
    for (int i = 0; i < coordinates; ++i) {
        point[i] = spreadOf<Charges>(walks, &QuietLanesWalk::point, i);
        lowest[i] = spreadOf<Charges>(walks, &QuietLanesWalk::lowest, i);
        highest[i] = spreadOf<Charges>(walks, &QuietLanesWalk::highest, i);
        saved[i] = spreadOf<Charges>(walks, &QuietLanesWalk::saved, i);
    }
    for (int w = 0; w < walksPerVector; ++w)
        walks[w].tookOneMore = false;
    int taken = 0;
    for (; taken < most; ++taken) {
        enum { X, Y, Xm, Ym };
        const LaneValues values = evaluateLanes(charges, point[X], point[Y]);
        const Lanes fieldX = toFloat(values.fieldX);
        const Lanes fieldY = toFloat(values.fieldY);
        const Lanes fields[4] = {fieldX, fieldY, negated(fieldX), negated(fieldY)};
        MovedLanes next[4];
        for (int i = 0; i < coordinates; ++i)
            next[i] = moveCoordinate<Charges>(point[i], fields[i]);
        Mask quiet = values.proven;
        // Equal values, signs of zero aside: left to the full step, which
        // compares bits.
        Mask atSaved = equal(next[X].value, saved[X]);
        for (int i = 0; i < coordinates; ++i) {
            quiet = both(quiet, both(next[i].proven, within(next[i].value, lowest[i], highest[i])));
            if (i > X)
                atSaved = both(atSaved, equal(next[i].value, saved[i]));
        }
        const Mask quietLanes = butNot(quiet, atSaved);
        if (!allLanes(quietLanes)) {
            takeQuietWalksStep<Charges>(values, quietLanes, next, point, walks);
            break;
        }
        for (int i = 0; i < coordinates; ++i)
            point[i] = next[i].value;
    }
    for (int i = 0; i < coordinates; ++i) {
        float perWalk[walksPerVector];
        firstLanes<Charges>(point[i], perWalk);
        for (int w = 0; w < walksPerVector; ++w)
            walks[w].point[i] = perWalk[w];
    }
    return taken;
}

} // namespace

namespace {

// One walk's quiet steps, several a vector: the walk's next points are
// guessed from its last two moves, each slot of lanes evaluates one of
// them, and the steps are taken for as long as each guess turns out to be
// the point the step before reaches. A step is a function of its point
// alone, so the values at a point guessed right are those the step there
// computes; a wrong guess costs the slots after it, never a float.
template <int Charges>
inline int quietStepsAhead(const ChargeLanes &charges, QuietLanesWalk &walk, int most)
{
    constexpr int slots = lanesPerVector / Charges;
    constexpr int coordinates = Charges == 4 ? 4 : 3;
    Lanes lowest[4];
    Lanes highest[4];
    Lanes saved[4];
    for (int i = 0; i < coordinates; ++i) {
        lowest[i] = constant(walk.lowest[i]);
        highest[i] = constant(walk.highest[i]);
        saved[i] = constant(walk.saved[i]);
    }
    float point[4];
    for (int i = 0; i < 4; ++i)
        point[i] = walk.point[i];
    // The sums of the fields of the last two steps, x and y; the mirror
    // images move by their negatives.
    double move[2] = {0, 0};
    double moveBefore[2] = {0, 0};
    walk.tookOneMore = false;
    int taken = 0;
    bool ended = false;
    while (!ended && taken < most) {
        enum { X, Y, Xm, Ym };
        float guess[4][slots];
        for (int i = 0; i < coordinates; ++i) {
            const int axis = i % 2;
            const double sign = i < Xm ? 1 : -1;
            guess[i][0] = point[i];
            for (int j = 1; j < slots; ++j)
                guess[i][j] = float(guess[i][j - 1] + sign * (move[axis] + j * (move[axis] - moveBefore[axis])));
        }
        Lanes at[4];
        for (int i = 0; i < coordinates; ++i)
            at[i] = spread<Charges>(guess[i]);
        const LaneValues values = evaluateLanes(charges, at[X], at[Y]);
        const Lanes fieldX = toFloat(values.fieldX);
        const Lanes fieldY = toFloat(values.fieldY);
        const Lanes fields[4] = {fieldX, fieldY, negated(fieldX), negated(fieldY)};
        MovedLanes next[4];
        for (int i = 0; i < coordinates; ++i)
            next[i] = moveCoordinate<Charges>(at[i], fields[i]);
        Mask quiet = values.proven;
        Mask atSaved = equal(next[X].value, saved[X]);
        for (int i = 0; i < coordinates; ++i) {
            quiet = both(quiet, both(next[i].proven, within(next[i].value, lowest[i], highest[i])));
            if (i > X)
                atSaved = both(atSaved, equal(next[i].value, saved[i]));
        }
        const Lanes notQuiet = select(butNot(quiet, atSaved), constant(0.0), constant(1.0));
        Lanes notQuietInSlot = chargeOfWalk<0, Charges>(notQuiet) + chargeOfWalk<1, Charges>(notQuiet);
        Lanes moveX = chargeOfWalk<0, Charges>(fieldX) + chargeOfWalk<1, Charges>(fieldX);
        Lanes moveY = chargeOfWalk<0, Charges>(fieldY) + chargeOfWalk<1, Charges>(fieldY);
        if constexpr (Charges == 4) {
            notQuietInSlot =
                notQuietInSlot + chargeOfWalk<2, Charges>(notQuiet) + chargeOfWalk<3, Charges>(notQuiet);
            moveX = moveX + chargeOfWalk<2, Charges>(fieldX) + chargeOfWalk<3, Charges>(fieldX);
            moveY = moveY + chargeOfWalk<2, Charges>(fieldY) + chargeOfWalk<3, Charges>(fieldY);
        }
        float reached[4][slots];
        for (int i = 0; i < coordinates; ++i)
            firstLanes<Charges>(next[i].value, reached[i]);
        float notQuietOf[slots];
        float movesX[slots];
        float movesY[slots];
        firstLanes<Charges>(notQuietInSlot, notQuietOf);
        firstLanes<Charges>(moveX, movesX);
        firstLanes<Charges>(moveY, movesY);
        for (int j = 0; j < slots && taken < most; ++j) {
            if (notQuietOf[j] != 0) {
                QuietLanesWalk bySlot[slots];
                handBackCharge<0, Charges>(values, bySlot);
                handBackCharge<1, Charges>(values, bySlot);
                if constexpr (Charges == 4) {
                    handBackCharge<2, Charges>(values, bySlot);
                    handBackCharge<3, Charges>(values, bySlot);
                }
                for (int pair = 0; pair < 2; ++pair) {
                    walk.values[pair] = bySlot[j].values[pair];
                    walk.proven[pair] = bySlot[j].proven[pair];
                }
                ended = true;
                break;
            }
            ++taken;
            for (int i = 0; i < coordinates; ++i)
                point[i] = reached[i][j];
            moveBefore[0] = move[0];
            moveBefore[1] = move[1];
            move[0] = movesX[j];
            move[1] = movesY[j];
            if (j + 1 == slots)
                break;
            // The points reached are proven, never zero: equal floats are
            // the same bits.
            bool guessedRight = true;
            for (int i = 0; i < coordinates; ++i)
                guessedRight = guessedRight && point[i] == guess[i][j + 1];
            if (!guessedRight)
                break;
        }
    }
    for (int i = 0; i < 4; ++i)
        walk.point[i] = point[i];
    return taken;
}

} // namespace
