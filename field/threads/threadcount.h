// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many threads a redraw's lines of force and equipotentials run on:
// one setting for both.

constexpr int maxThreads = 16;

// The number of threads to use when `requested` are asked for: 0 is one
// per processor; at most maxThreads.
int threadCount(int requested);
