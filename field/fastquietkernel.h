#pragma once

// Quiet steps of walks of one pair of charges (the dipole, the two positive
// charges) side by side in vector registers: lanes 2w and 2w + 1 hold walk
// w's two charges. Included by the x86-64 builds of the kernel after
// field/fastfieldkernel.h, each defining beside its operations:
// walksPerVector; swapInPairs (the two lanes of each pair exchanged);
// lowOfPairs (lane 2w in both lanes of the pair, for values and masks);
// either; negated; allLanes; spread (one float per walk into its pair);
// and lowestLanes (lane 2w of each pair as a float per walk).

namespace {

struct MovedLanes {
    Lanes value;
    Mask proven;
};

// One coordinate of each walk moved by its pair's two fields, (c + f0) + f1
// in the lane of f0, as moveProven in field/tracing.cpp sums it and with
// its bound: each addition rounds by at most 2^-53 of its partial sum in
// double and 2^-64 of it in extended precision, so 2^-52 times the sum of
// the partial sums' magnitudes covers both. Then in both lanes of the pair.
// An interval that reaches zero is left to the full step: comparing floats
// cannot tell the signs of zero apart.
inline MovedLanes moveCoordinate(Lanes coordinate, Lanes field)
{
    const Lanes zero = constant(0.0);
    const Lanes first = coordinate + field;
    const Lanes sum = first + swapInPairs(field);
    const Lanes bound = (absolute(first) + absolute(sum)) * constant(0x1p-52);
    const Lanes low = sum - bound;
    const Lanes high = sum + bound;
    const Mask oneSign = either(greater(low, zero), less(high, zero));
    return {lowOfPairs(toFloat(sum)), lowOfPairs(both(sameFloat(low, high), oneSign))};
}

inline Mask within(Lanes value, Lanes lowest, Lanes highest)
{
    return both(lessEqual(lowest, value), lessEqual(value, highest));
}

inline Lanes spreadOf(const QuietLanesWalk walks[], const float (QuietLanesWalk::*field)[3], int coordinate)
{
    float perWalk[walksPerVector];
    for (int w = 0; w < walksPerVector; ++w)
        perWalk[w] = (walks[w].*field)[coordinate];
    return spread(perWalk);
}

// walksPerVector walks; see quietStepsInLanes.
inline int quietStepsOf(const ChargeLanes &charges, QuietLanesWalk walks[], int most)
{
    enum { X, Y, Xm };
    Lanes x = spreadOf(walks, &QuietLanesWalk::point, X);
    Lanes y = spreadOf(walks, &QuietLanesWalk::point, Y);
    Lanes xm = spreadOf(walks, &QuietLanesWalk::point, Xm);
    const Lanes lowestX = spreadOf(walks, &QuietLanesWalk::lowest, X);
    const Lanes lowestY = spreadOf(walks, &QuietLanesWalk::lowest, Y);
    const Lanes lowestXm = spreadOf(walks, &QuietLanesWalk::lowest, Xm);
    const Lanes highestX = spreadOf(walks, &QuietLanesWalk::highest, X);
    const Lanes highestY = spreadOf(walks, &QuietLanesWalk::highest, Y);
    const Lanes highestXm = spreadOf(walks, &QuietLanesWalk::highest, Xm);
    const Lanes savedX = spreadOf(walks, &QuietLanesWalk::saved, X);
    const Lanes savedY = spreadOf(walks, &QuietLanesWalk::saved, Y);
    const Lanes savedXm = spreadOf(walks, &QuietLanesWalk::saved, Xm);
    int taken = 0;
    for (; taken < most; ++taken) {
        const LaneValues values = evaluateLanes(charges, x, y);
        const Lanes fieldX = toFloat(values.fieldX);
        const Lanes fieldY = toFloat(values.fieldY);
        const MovedLanes nextX = moveCoordinate(x, fieldX);
        const MovedLanes nextY = moveCoordinate(y, fieldY);
        const MovedLanes nextXm = moveCoordinate(xm, negated(fieldX));
        const Mask proven = both(values.proven, both(nextX.proven, both(nextY.proven, nextXm.proven)));
        const Mask inBox = both(within(nextX.value, lowestX, highestX),
                                both(within(nextY.value, lowestY, highestY),
                                     within(nextXm.value, lowestXm, highestXm)));
        // Equal values, signs of zero aside: left to the full step, which
        // compares bits.
        const Mask atSaved = both(equal(nextX.value, savedX),
                                  both(equal(nextY.value, savedY), equal(nextXm.value, savedXm)));
        if (!allLanes(butNot(both(proven, inBox), atSaved)))
            break;
        x = nextX.value;
        y = nextY.value;
        xm = nextXm.value;
    }
    float perWalk[3][walksPerVector];
    lowestLanes(x, perWalk[X]);
    lowestLanes(y, perWalk[Y]);
    lowestLanes(xm, perWalk[Xm]);
    for (int w = 0; w < walksPerVector; ++w)
        for (int i = 0; i < 3; ++i)
            walks[w].point[i] = perWalk[i][w];
    return taken;
}

} // namespace
