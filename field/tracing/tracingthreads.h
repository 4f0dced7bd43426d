// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/tracing/tracing.h"

#include <functional>

// The tracing of a redraw's directions over threads.

// Traces every direction of `setup` on `threads` threads (1 traces on the
// calling thread alone). `ended(walk)` runs on the calling thread once for
// each direction, as soon as it has ended, in no particular order; the walk
// is gone when it returns. On one thread, `betweenStretches`, when given,
// runs after every stretch of steps, so that a host with no other thread
// can return to its event loop in the middle of a long direction.
void traceAllDirections(const TraceSetup &setup, int threads, const std::function<void(DirectionWalk &)> &ended,
                        const std::function<void()> &betweenStretches = {});
