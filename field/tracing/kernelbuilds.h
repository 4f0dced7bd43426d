// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/tracing/kernel.h"

#include <span>

// The builds of the kernel, one for each instruction set, fastest first.
// The entry points of field/tracing/kernel.h each take the first build that
// the processor has and that serves them; the tests walk the same list, so
// that each build is checked, or reported skipped by its name.

using EvaluatePair = unsigned (*)(const ChargePairLanes &charges, float x, float y, ChargeValues &out);
using EvaluatePairs = void (*)(int count, const ChargePairLanes *const charges[], const float x[],
                               const float y[], ChargeValues out[], unsigned proven[]);
using QuietSteps = void (*)(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[],
                            int most);
using Arctan = double (*)(double dy, double dx);

struct KernelBuild {
    const char *name = "";
    // Whether this processor runs it, and its system saves the registers.
    bool (*available)() = nullptr;
    // Fused multiply-adds round differently in the last bit of a double:
    // the build stores the same floats but may prove other lanes
    // ("The builds" in field/tracing/EXACTNESS.md).
    bool fused = false;
    // One pair at one point; null where the build has none.
    EvaluatePair evaluatePair = nullptr;
    // `count` pairs at once, from fewestPairs up to maxChargePairs; null
    // where the build has none and evaluates pair after pair instead.
    EvaluatePairs evaluatePairs = nullptr;
    int fewestPairs = 1;
    // Quiet steps; null where the build has none.
    QuietSteps quietSteps = nullptr;
    // Whether they compute their fields in float, within a bound twice as
    // wide (`quiet-field-float`), and so stop a little more often.
    bool quietFieldsInFloat = false;
    // The build's own arctangent, where it has one (fastArctan for the
    // portable build); its error is bounded by fastArctanRelativeError.
    Arctan arctan = nullptr;
};

// Every build compiled in, fastest first; the portable one, which every
// processor has, is last.
std::span<const KernelBuild> kernelBuilds();
