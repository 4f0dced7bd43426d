// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/tracing/kernel.h"

// The entry points of each build of the kernel, named after its source in
// this folder. Only the table in field/tracing/kernelbuilds.cpp calls them;
// everything else goes through it.

unsigned evaluateChargePairPortable(const ChargePairLanes &charges, float x, float y, ChargeValues &out);
void quietStepsPortable(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);

// SSE2 on x86-64, and in the page's SIMD build lowered to WebAssembly SIMD.
#if VOLTARIA_X86_KERNELS || VOLTARIA_WASM_SIMD
unsigned evaluateChargePairSse2(const ChargePairLanes &charges, float x, float y, ChargeValues &out);
void evaluateChargePairsSse2(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                             ChargeValues out[], unsigned proven[]);
void quietStepsSse2(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
#endif

// The page's SIMD build: eight lanes as four WebAssembly SIMD vectors.
#if VOLTARIA_WASM_SIMD
void quietStepsWasm512(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
#endif

#if VOLTARIA_X86_KERNELS
void evaluateChargePairsAvx(int count, const ChargePairLanes *const charges[], const float x[], const float y[],
                            ChargeValues out[], unsigned proven[]);
void quietStepsAvx(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);

void evaluateChargePairsAvx512(int count, const ChargePairLanes *const charges[], const float x[],
                               const float y[], ChargeValues out[], unsigned proven[]);
void quietStepsAvx512(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
double fastArctanAvx512(double dy, double dx);

unsigned evaluateChargePairFma128(const ChargePairLanes &charges, float x, float y, ChargeValues &out);
double fastArctanFma128(double dy, double dx);

void evaluateChargePairsFma256(int count, const ChargePairLanes *const charges[], const float x[],
                               const float y[], ChargeValues out[], unsigned proven[]);
void quietStepsFma256(int count, int charges, const ChargePairLanes pairs[], QuietLanesWalk walks[], int most);
#endif
