// SPDX-License-Identifier: GPL-3.0-or-later
// The core's redraws timed inside one process, without a browser: the same
// program natively (bench/) and in each of the page's WebAssembly modules
// under node (web/), so that the kernel's speed shows apart from the page's
// canvas and returns to the browser. For the dipole, the two positive
// charges and the quadrupole at 1920 x 1000, the redraw with lines less the
// redraw without, one thread; and the redraw of a teacher's arrangement of
// four charges, as each move of a drag redraws it, and its picture at a
// screen's resolution of two device pixels to a pixel. The best and the median
// of the runs, in ms of CPU time (of wall-clock time with VOLTARIA_WALL_CLOCK set).
//   bench_core [RUNS]            (node bench_core.js [RUNS] in the page's build)
#include "field/view/devicepicture.h"
#include "field/view/fieldview.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ctime>
#endif

namespace {

// The process's CPU time, so that a busy machine counts less: node's own
// for the page's modules (its compiler threads, idle once the code is hot,
// count too).
#ifdef __EMSCRIPTEN__
EM_JS(double, processCpuMs, (), {
    const usage = process.cpuUsage();
    return (usage.user + usage.system) / 1000;
});
#else
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
#endif

double nowMs()
{
    return std::getenv("VOLTARIA_WALL_CLOCK")
        ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count()
        : processCpuMs();
}

struct Times {
    double best;
    double median;
};

template <class Redraw>
Times timed(int runs, Redraw redraw)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = nowMs();
        redraw();
        times.push_back(nowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

// Four charges of |q| <= 2, as bench/bench_arrangement.cpp has them.
const Arrangement fourCharges{{{-260, -40, 2}, {230, 10, -1}, {40, 220, -2}, {-30, -260, 1}}};

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    for (const int configuration : {2, 3, 4}) {
        FieldView view;
        view.threads = 1;
        const Times with = timed(runs, [&] { view.redraw(configuration, true, 1920, 1000); });
        const Times without = timed(runs, [&] { view.redraw(configuration, false, 1920, 1000); });
        std::printf("configuration %d: tracing %.1f ms best, %.1f ms median (redraw with lines %.1f, without %.1f)\n",
                    configuration, with.best - without.best, with.median - without.median, with.median,
                    without.median);
    }
    FieldView view;
    view.threads = 1;
    view.arrangement = fourCharges;
    const Times drag = timed(runs, [&] { view.redraw(OwnArrangement, true, 1920, 1000, {}, true); });
    std::printf("own arrangement, four charges: redraw %.1f ms best, %.1f ms median\n", drag.best, drag.median);
    DevicePicture sharp;
    const Times dense = timed(runs, [&] { sharp.redraw(view, OwnArrangement, 2, view.threads); });
    std::printf("  and its picture at a device ratio of 2: %.1f ms best, %.1f ms median\n", dense.best, dense.median);
}
