// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/threads/threadcount.h"

#include <algorithm>
#include <thread>

// Turns a request into 1 to 16 threads; an unknown processor count, 0, gives 1.
int threadCount(int requested)
{
    const int wanted = requested > 0 ? requested : int(std::thread::hardware_concurrency());
    return std::clamp(wanted, 1, maxThreads);
}
