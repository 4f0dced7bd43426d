#pragma once

// The field of two charges at a point in double precision, fast, for the
// tracing of lines of force. Every float it stores must equal what the
// extended-precision evaluation stores; it proves that with an error bound
// per value, and reports the charges where the bound cannot decide.
//
// Builds: plain C++ on double for every processor (the portable one); on
// x86-64 (VOLTARIA_X86_KERNELS) also SSE2, AVX and AVX-512 ones, and the
// SSE2 and AVX ones again with FMA, which store the same floats; those that
// do not fuse their multiply-adds also prove the same lanes.

// The largest relative error of fastArctan, with a safety margin; every
// check of the kernel (field/fastfieldkernel.h) assumes it.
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

// Evaluates both charges at (x, y) with the fastest build for one pair.
// Returns a mask: bit l set when lane l's values are proven equal to the
// extended evaluation's.
unsigned evaluateChargePair(const ChargePairLanes &charges, float x, float y, ChargeValues &out);

constexpr int maxChargePairs = 4;

// Evaluates `count` (1 to maxChargePairs) pairs, each at its own point, at
// once: independent evaluations overlap in the processor.
void evaluateChargePairs(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                         ChargeValues out[], unsigned proven[]);

// A walk as its quiet steps in vector registers need it, by coordinate x,
// y, xm, ym: its point, the box of floats its quiet steps keep to, and the
// point saved for the cycle search. With two charges ym never moves and is
// left out.
struct QuietLanesWalk {
    float point[4] = {};
    float lowest[4] = {};
    float highest[4] = {};
    float saved[4] = {};
    // Set by the quiet steps: the walk's step after the run's last was
    // quiet too, and taken; the walk went one step further than the others.
    bool tookOneMore = false;
    // Set where a step ended the run: the walk's charges' values at that
    // step and which of them are proven, pair by pair, as
    // evaluateChargePairs gives them; a walk that did not take the step
    // needs them for its full step.
    ChargeValues values[2] = {};
    unsigned proven[2] = {};
};

// Up to `most` steps of `count` walks of `charges` (2 or 4: one or two
// pairs), side by side, for as long as every step of every walk has its
// charges and its move proven, stays in its walk's box and does not meet
// its saved point; the points are moved. Returns how many, or -1 where no
// build takes that many walks (the caller then steps them itself). Where a
// step ends the run, each walk whose own step there was quiet takes it too
// (tookOneMore), and every walk gets its charges' values at that step.
// A walk alone takes its steps at guessed points in the lanes left over
// (field/fastquietkernel.h), where a build has lanes to spare.
int quietStepsInLanes(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);

// The portable build, as evaluateChargePair.
unsigned evaluateChargePairPortable(const ChargePairLanes &charges, float x, float y, ChargeValues &out);

#if VOLTARIA_X86_KERNELS
// The SSE2 build, for every x86-64; its quiet steps take one walk.
unsigned evaluateChargePairBaseline(const ChargePairLanes &charges, float x, float y, ChargeValues &out);
void evaluateChargePairsBaseline(int count, const ChargePairLanes *const charges[], const float x[],
                                 const float y[], ChargeValues out[], unsigned proven[]);
int quietStepsBaseline(const ChargePairLanes &charges, QuietLanesWalk walks[], int most);
// The AVX build; only where the processor has AVX, and for count >= 2;
// its quiet steps take one or two walks of two charges or one of four.
void evaluateChargePairsWide(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                             ChargeValues out[], unsigned proven[]);
int quietStepsWide(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
// The AVX-512 build; only where the processor has AVX-512F; its quiet
// steps take one, three or four walks of two charges, or one or two of
// four.
void evaluateChargePairsWidest(int count, const ChargePairLanes *const charges[], const float x[],
                               const float y[], ChargeValues out[], unsigned proven[]);
int quietStepsWidest(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
// The AVX-512 build's arctangent, as fastArctan: its multiply-adds are
// fused, so it rounds differently and has its own error.
double fastArctanWidest(double dy, double dx);
#endif

#if VOLTARIA_X86_KERNELS
// The SSE2 and AVX builds again with multiply-adds fused, shorter chains
// for lone walks; only where the processor has AVX2 and FMA. Their lanes
// store the same floats, but they prove other lanes than the unfused builds.
unsigned evaluateChargePairFma(const ChargePairLanes &charges, float x, float y, ChargeValues &out);
double fastArctanFma(double dy, double dx);
void evaluateChargePairsWideFma(int count, const ChargePairLanes *const charges[], const float x[],
                                const float y[], ChargeValues out[], unsigned proven[]);
int quietStepsWideFma(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
#endif
