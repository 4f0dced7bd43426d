#include "field/fieldview.h"
#include "field/numbers.h"
#include "field/tracing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int innerRayRadius = 6;
constexpr int chargeRadius = 5;
constexpr int signArm = 2;
constexpr int wireLineSpacing = 20;
constexpr int wireFirstLine = 10;
constexpr int wireEdge = 3;
constexpr int wirePlusSigns = 201;
constexpr int wirePlusSpacing = 10;
constexpr int progressStep = 10;
constexpr int longWalkSteps = 100000;
constexpr int firstWalks = 2;

long double rayAngle(int direction)
{
    return direction * fullTurn / tracedDirections;
}

void drawStraightLines(FieldView &view)
{
    const long double outer = view.viewWidth / 2.0L;
    for (int i = 0; i < tracedDirections; ++i) {
        const long double cosine = std::cos(rayAngle(i));
        const long double sine = std::sin(rayAngle(i));
        view.background.moveTo(roundToPixel(view.centreX + innerRayRadius * cosine),
                               roundToPixel(view.centreY + innerRayRadius * sine));
        view.background.lineTo(roundToPixel(view.centreX + outer * cosine),
                               roundToPixel(view.centreY + outer * sine));
    }
}

void drawWireLines(FieldView &view)
{
    for (int k = 0; k <= (view.viewWidth + 1) / wireLineSpacing; ++k) {
        const int x = wireLineSpacing * k + wireFirstLine;
        view.background.moveTo(x, 0);
        view.background.lineTo(x, view.viewHeight);
    }
}

// One direction being traced. It keeps its own slots: written in a shared
// array with every step, the slots of one thread's directions would share
// cache lines with another thread's, which costs more than the step itself.
struct TraceWalk {
    int direction = -1;
    TracedPoint point;
    int steps = 0;
    TraceSlots slots;
};

// The order in which the directions are handed out, and which thread
// starts with which. Lines leaving outwards along the axis, or along it
// towards the partner charge (where they may run into a point without
// field), take by far the most steps; those near the vertical soon curve
// round. Every direction is a chain of dependent steps, so the longest
// must start first, and on different threads.
struct TraceSchedule {
    std::array<int, tracedDirections> order{};
    int count = 0;
    int threads = 1;
    int together = 1;
    // The next entry of `order` for a thread whose first walks have ended.
    std::atomic<int> next{0};

    // Entry `walk` of thread t's first walks, or -1.
    int firstOf(int thread, int walk) const
    {
        const int index = walk * threads + thread;
        return index < count ? order[std::size_t(index)] : -1;
    }
    int takeNext()
    {
        const int index = next++;
        return index < count ? order[std::size_t(index)] : -1;
    }

    // Once every direction is handed out, a thread whose walks have ended
    // takes over one of another thread's: the lines' lengths differ too
    // much for any order to share them out evenly.
    std::atomic<int> waiting{0};
    std::mutex handoverMutex;
    std::condition_variable handedOver;
    // The threads not waiting for a walk.
    int running = 0;
    bool filled = false;
    TraceWalk handover;

    // Hands `walk` to a waiting thread, if any; then `walk` is left empty.
    void give(TraceWalk &walk)
    {
        const std::lock_guard lock(handoverMutex);
        if (waiting == 0 || filled)
            return;
        handover = walk;
        filled = true;
        ++running;
        walk.direction = -1;
        handedOver.notify_all();
    }
    // Waits for a walk of another thread; false when no thread has any left.
    bool receive(TraceWalk &walk)
    {
        std::unique_lock lock(handoverMutex);
        --running;
        ++waiting;
        if (running == 0)
            handedOver.notify_all();
        handedOver.wait(lock, [&] { return filled || running == 0; });
        --waiting;
        if (!filled)
            return false;
        walk = handover;
        filled = false;
        return true;
    }
};

// Fills the schedule with every direction that starts inside the traced
// region; `skipped(i)` for those that do not.
template <class Skipped>
void planDirections(TraceSchedule &schedule, const TraceSetup &setup, int threads, Skipped &&skipped)
{
    constexpr int outward = tracedDirections / 2;
    std::array<int, tracedDirections> ranked{};
    int n = 0;
    ranked[std::size_t(n++)] = outward;
    ranked[std::size_t(n++)] = 0;
    for (int distance = 1; distance < outward; ++distance) {
        ranked[std::size_t(n++)] = outward - distance;
        ranked[std::size_t(n++)] = outward + distance;
    }
    schedule.count = 0;
    for (const int direction : ranked) {
        if (insideTracedRegion(setup, startPoint(setup, direction)))
            schedule.order[std::size_t(schedule.count++)] = direction;
        else
            skipped(direction);
    }
    schedule.threads = threads;
    schedule.together = directionsTogether(setup);
    schedule.next = std::min(schedule.threads * std::min(schedule.together, firstWalks), schedule.count);
    schedule.running = threads;
}

// Traces thread `thread`'s share of the schedule into `picture`, a few
// directions side by side; `finished(i)` when direction i has ended.
template <class Finished>
void traceDirections(Picture &picture, const TraceSetup &sharedSetup, TraceSchedule &schedule, int thread,
                     std::array<TraceSlots, tracedDirections> &slots, Finished &&finished)
{
    // A copy of its own, away from what the other threads write.
    const TraceSetup setup = sharedSetup;
    const auto start = [&](TraceWalk &walk, int direction) {
        walk.direction = direction;
        walk.steps = 0;
        walk.slots = {};
        if (direction >= 0)
            walk.point = startPoint(setup, direction);
    };
    std::array<TraceWalk, maxDirectionsTogether> walks;
    // Each walk more on a thread slows the others there. A walk that has
    // gone on for long will likely go on for longer still and decide when
    // the redraw ends: it gets at most one companion, the other threads
    // take the rest. A thread starts with two walks only, so that the
    // lines first in the order, the likely long ones, start at full pace;
    // it takes more as walks end.
    const auto mayTakeMore = [&] {
        int active = 0;
        bool longWalk = false;
        for (const TraceWalk &walk : walks) {
            if (walk.direction < 0)
                continue;
            ++active;
            longWalk = longWalk || walk.steps >= longWalkSteps;
        }
        return !longWalk || active < 2;
    };
    const auto refill = [&] {
        for (int w = 0; w < schedule.together && mayTakeMore(); ++w) {
            TraceWalk &walk = walks[std::size_t(w)];
            if (walk.direction >= 0)
                continue;
            const int direction = schedule.takeNext();
            if (direction < 0)
                return;
            start(walk, direction);
        }
    };
    for (int w = 0; w < std::min(schedule.together, firstWalks); ++w)
        start(walks[std::size_t(w)], schedule.firstOf(thread, w));
    TraceCounters counters;
    for (;;) {
        std::array<TraceWalk *, maxDirectionsTogether> active;
        std::array<TracedPoint, maxDirectionsTogether> points;
        std::array<TraceSlots *, maxDirectionsTogether> targets;
        int count = 0;
        for (TraceWalk &walk : walks) {
            if (walk.direction < 0)
                continue;
            active[count] = &walk;
            points[count] = walk.point;
            targets[count] = &walk.slots;
            ++count;
        }
        if (count == 0) {
            if (!schedule.receive(walks[0]))
                return;
            continue;
        }
        if (count > 1 && schedule.waiting.load(std::memory_order_relaxed) > 0) {
            schedule.give(*active[count - 1]);
            if (active[count - 1]->direction < 0)
                --count;
        }
        if (count == 1) {
            // The last walk of this thread: nothing is left to hand out, so
            // it runs on alone, without the bookkeeping of several.
            TraceWalk &walk = *active[0];
            for (;;) {
                TracedPoint next = walk.point;
                if (!traceStep(setup, next, walk.slots, counters))
                    break;
                drawTracedStep(picture, setup, walk.point, next);
                walk.point = next;
                if (!insideTracedRegion(setup, next) || ++walk.steps >= maxTraceSteps)
                    break;
            }
            slots[std::size_t(walk.direction)] = walk.slots;
            finished(walk.direction);
            start(walk, schedule.takeNext());
            continue;
        }
        std::array<bool, maxDirectionsTogether> moved;
        traceSteps(setup, count, points.data(), targets.data(), moved.data(), counters);
        bool ended = false;
        for (int c = 0; c < count; ++c) {
            TraceWalk &walk = *active[c];
            if (moved[c]) {
                drawTracedStep(picture, setup, walk.point, points[c]);
                walk.point = points[c];
                ++walk.steps;
                if (insideTracedRegion(setup, walk.point) && walk.steps < maxTraceSteps)
                    continue;
            }
            slots[std::size_t(walk.direction)] = walk.slots;
            finished(walk.direction);
            walk.direction = -1;
            ended = true;
        }
        if (ended)
            refill();
    }
}

// Every line is grey, so the pictures of the helper threads merge by colour;
// the layer is left black again for the next redraw.
void mergeLines(Picture &background, Picture &layer)
{
    const PixelRect touched = layer.takeTouched();
    for (int y = std::max(touched.top, 0); y < std::min(touched.bottom, layer.height()); ++y) {
        std::uint32_t *source = layer.bits() + std::size_t(y) * layer.width();
        std::uint32_t *target = background.bits() + std::size_t(y) * background.width();
        for (int x = std::max(touched.left, 0); x < std::min(touched.right, layer.width()); ++x) {
            target[x] = source[x] != clBlack ? clGray : target[x];
            source[x] = clBlack;
        }
    }
}

// The helper threads' own pictures, kept from one redraw to the next: a new
// picture of this size costs more in fresh memory pages than the merge.
std::vector<Picture> &lineLayers(int count, int width, int height)
{
    thread_local std::vector<Picture> layers;
    layers.resize(std::size_t(count));
    for (Picture &layer : layers) {
        if (layer.width() != width || layer.height() != height) {
            layer.resize(width, height);
            layer.fill(clBlack);
        }
        layer.takeTouched();
        layer.pen = clGray;
    }
    return layers;
}

// The directions are independent; helper threads trace them while this
// thread reports each finished one, in order, to the progress bar.
void traceAllDirections(FieldView &view, const TraceSetup &setup, const RedrawProgress &progress,
                        std::array<TraceSlots, tracedDirections> &slots)
{
    std::array<bool, tracedDirections> done{};
    int reported = 0;
    // The directions before the first unfinished one, not yet reported.
    const auto finishedInOrder = [&] {
        int last = reported;
        while (last < tracedDirections && done[last])
            ++last;
        return last;
    };
    const auto reportUpTo = [&](int last) {
        for (; reported < last; ++reported) {
            if (progress.setPosition)
                progress.setPosition(progressStep * reported);
        }
    };
    const unsigned threadCount = std::min<unsigned>(std::thread::hardware_concurrency(), tracedDirections);
    TraceSchedule schedule;
    planDirections(schedule, setup, int(std::max(threadCount, 1u)), [&](int direction) { done[direction] = true; });
    if (threadCount < 2) {
        reportUpTo(finishedInOrder());
        traceDirections(view.background, setup, schedule, 0, slots, [&](int direction) {
            done[direction] = true;
            reportUpTo(finishedInOrder());
        });
        return;
    }

    // The first thread draws straight into the background, which nothing
    // else touches until the threads are done.
    std::vector<Picture> &layers = lineLayers(int(threadCount) - 1, view.viewWidth, view.viewHeight);
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            traceDirections(t == 0 ? view.background : layers[t - 1], setup, schedule, int(t), slots,
                            [&](int direction) {
                const std::lock_guard lock(mutex);
                done[direction] = true;
                finished.notify_one();
            });
        });
    }
    while (reported < tracedDirections) {
        int last = 0;
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return done[reported]; });
            last = finishedInOrder();
        }
        reportUpTo(last);
    }
    for (std::thread &thread : threads)
        thread.join();
    for (Picture &layer : layers)
        mergeLines(view.background, layer);
}

void storeSlots(FieldView &view, const TraceSlots &slots)
{
    for (int k = 0; k < 4; ++k) {
        if (slots.written & (1u << k)) {
            view.fieldAngle[k] = slots.fieldAngle[k];
            view.distSquared[k] = slots.distSquared[k];
        }
        if (slots.written & (1u << (4 + k))) {
            view.fieldX[k] = slots.fieldX[k];
            view.fieldY[k] = slots.fieldY[k];
        }
    }
}

void traceLines(FieldView &view, int configuration, const RedrawProgress &progress)
{
    if (configuration != Quadrupole)
        view.signIndex = 3 - configuration;
    const TraceSetup setup = traceSetup(configuration, view.viewWidth, view.viewHeight, view.centreX,
                                        view.centreY, view.chargeOffset, view.fieldGain, view.signIndex);
    if (progress.show)
        progress.show();
    if (progress.setPosition)
        progress.setPosition(0);
    std::array<TraceSlots, tracedDirections> slots;
    traceAllDirections(view, setup, progress, slots);
    // The slots hold what the last step that wrote each of them left there.
    for (const TraceSlots &direction : slots)
        storeSlots(view, direction);
    if (configuration == Quadrupole) {
        // Between the negative charges and the centre the field is vertical;
        // drawn after every direction, always the same pixels.
        Picture &picture = view.background;
        const int offset = view.chargeOffset;
        picture.moveTo(view.centreX, view.centreY - offset + traceStartRadius);
        picture.lineTo(view.centreX, view.centreY - 1);
        picture.moveTo(view.centreX, view.centreY + offset - traceStartRadius);
        picture.lineTo(view.centreX, view.centreY + 1);
    }
    if (progress.hide)
        progress.hide();
}

void drawCharge(Picture &picture, int x, int y, Colour pen, bool positive)
{
    picture.pen = pen;
    picture.ellipse(x - chargeRadius, y - chargeRadius, x + chargeRadius, y + chargeRadius);
    picture.moveTo(x - signArm, y);
    picture.lineTo(x + signArm, y);
    if (positive) {
        picture.moveTo(x, y - signArm);
        picture.lineTo(x, y + signArm);
    }
}

void drawCharges(FieldView &view, int configuration)
{
    Picture &picture = view.background;
    const int left = view.centreX - view.chargeOffset;
    const int right = view.centreX + view.chargeOffset;
    const int y = view.centreY;
    if (configuration == PositiveCharge || configuration == Dipole || configuration == TwoPositive
        || configuration == Quadrupole)
        drawCharge(picture, left, y, clYellow, true);
    if (configuration == NegativeCharge || configuration == Dipole)
        drawCharge(picture, right, y, clAqua, false);
    if (configuration == TwoPositive || configuration == Quadrupole)
        drawCharge(picture, right, y, configuration == TwoPositive ? clYellow : clRed, true);
    if (configuration == Quadrupole) {
        drawCharge(picture, view.centreX, y + view.chargeOffset, clLime, false);
        drawCharge(picture, view.centreX, y - view.chargeOffset, clAqua, false);
    }
    if (configuration == ChargedWire) {
        view.panels.visible[2] = false;
        picture.pen = clYellow;
        picture.moveTo(0, y - wireEdge);
        picture.lineTo(view.viewWidth, y - wireEdge);
        picture.moveTo(0, y + wireEdge);
        picture.lineTo(view.viewWidth, y + wireEdge);
        for (int n = 0; n < wirePlusSigns; ++n) {
            view.chargeOffset = wirePlusSpacing * (n - wirePlusSigns / 2);
            const int x = view.centreX + view.chargeOffset;
            picture.moveTo(x - signArm, y);
            picture.lineTo(x + signArm, y);
            picture.moveTo(x, y - signArm);
            picture.lineTo(x, y + signArm);
        }
    }
}

} // namespace

PixelRect FieldView::redraw(int configuration, bool linesDown, int clientWidth, int clientHeight,
                            const RedrawProgress &progress)
{
    viewHeight = clientHeight;
    viewWidth = clientWidth;
    centreX = viewWidth / 2;
    centreY = viewHeight / 2;
    panels.visible[1] = true;
    panels.visible[2] = true;
    background.resize(viewWidth, viewHeight);
    background.brush = clBlack;
    background.fill(clBlack);

    const bool twoCharges = configuration == Dipole || configuration == TwoPositive;
    panels.visible[3] = twoCharges;
    panels.visible[4] = twoCharges;
    const bool apart = twoCharges || configuration == Quadrupole;
    fieldGain = apart ? 30 : 1;
    spacingFactor = apart ? 3 : 1;
    const bool centred =
        configuration == PositiveCharge || configuration == NegativeCharge || configuration == ChargedWire;
    chargeOffset = centred ? 0 : 70 * spacingFactor;
    panels.visible[0] = centred;

    if (linesDown) {
        background.pen = clGray;
        switch (configuration) {
        case PositiveCharge:
        case NegativeCharge:
            drawStraightLines(*this);
            break;
        case Dipole:
        case TwoPositive:
        case Quadrupole:
            traceLines(*this, configuration, progress);
            break;
        case ChargedWire:
            drawWireLines(*this);
            break;
        default:
            break;
        }
    }
    drawCharges(*this, configuration);

    window.resize(viewWidth, viewHeight);
    window.draw(background);
    background.takeTouched();
    return window.takeTouched();
}
