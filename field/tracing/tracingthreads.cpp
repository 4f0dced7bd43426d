// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/tracingthreads.h"

#include "field/threads/joinedthreads.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// Split, trace, merge. The 16 directions are independent walks, each a
// chain of dependent steps. They wait in a pool, ranked by how long they
// are likely to be; a thread takes the first of them and steps them side by
// side (the processor overlaps independent steps) for a stretch of steps,
// then gives back those still running, so that a thread left without work
// takes over from a busy one at the next stretch. Ended walks go to the
// calling thread, which draws their steps and keeps their slots; since
// every direction keeps its own slots, the redraw can apply them in the
// order of the directions, the last one last, whatever the order in which
// they ended.

namespace {

// Steps a thread takes with its walks before it gives them back.
constexpr int stretchSteps = 16384;

// Lines leaving outwards along the axis, or along it towards the partner
// charge (where they may run into a point without field), take by far the
// most steps; those near the vertical soon curve round.
std::array<int, tracedDirections> directionsLongestFirst()
{
    constexpr int outward = tracedDirections / 2;
    std::array<int, tracedDirections> ranked{};
    std::size_t n = 0;
    ranked[n++] = outward;
    ranked[n++] = 0;
    for (int distance = 1; distance < outward; ++distance) {
        ranked[n++] = outward - distance;
        ranked[n++] = outward + distance;
    }
    return ranked;
}

class WalkPool
{
public:
    WalkPool(const TraceSetup &setup, int threads) : m_threads(threads)
    {
        for (const int direction : directionsLongestFirst()) {
            m_walks.push_back(std::make_unique<DirectionWalk>(setup, direction));
            if (m_walks.back()->running(setup))
                m_waiting.push_back(m_walks.back().get());
            else
                m_ended.push_back(m_walks.back().get());
        }
        m_tracing = int(m_waiting.size());
    }

    // Up to `together` walks for a thread, none when every walk has ended.
    // Waits while the other threads hold every running walk.
    int take(DirectionWalk *walks[], int together)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_waiting.empty() || m_tracing == 0; });
        if (m_waiting.empty())
            return 0;
        // The longest first, so that the walks that decide when the redraw
        // ends start at once; up to an even share of the walks still
        // running: walks side by side share a vector's lanes, and a walk
        // kept in a thread's vector while the other threads have none
        // shares lanes it could have had to itself.
        const int share = (m_tracing + m_threads - 1) / m_threads;
        const int count = std::min({together, share, int(m_waiting.size())});
        std::copy_n(m_waiting.begin(), count, walks);
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + count);
        return count;
    }

    // The walks a thread took: those still running wait again in their
    // rank, the others are handed to the calling thread.
    void giveBack(const TraceSetup &setup, DirectionWalk *const walks[], int count)
    {
        {
            const std::lock_guard lock(m_mutex);
            for (int w = 0; w < count; ++w) {
                DirectionWalk *walk = walks[w];
                if (walk->running(setup)) {
                    m_waiting.insert(std::upper_bound(m_waiting.begin(), m_waiting.end(), walk, earlierRank), walk);
                } else {
                    m_ended.push_back(walk);
                    --m_tracing;
                }
            }
        }
        m_changed.notify_all();
    }

    // Hands the ended walks to `ended` on the calling thread; with `wait`,
    // until every walk has ended.
    void reportEnded(const std::function<void(DirectionWalk &)> &ended, bool wait)
    {
        for (;;) {
            std::vector<DirectionWalk *> batch;
            {
                std::unique_lock lock(m_mutex);
                if (wait)
                    m_changed.wait(lock, [&] { return !m_ended.empty() || m_reported == tracedDirections; });
                batch.swap(m_ended);
                m_reported += int(batch.size());
            }
            for (DirectionWalk *walk : batch) {
                ended(*walk);
                release(walk);
            }
            if (!wait || m_reported == tracedDirections)
                return;
        }
    }

private:
    static bool earlierRank(const DirectionWalk *a, const DirectionWalk *b) { return rankOf(a) < rankOf(b); }
    static int rankOf(const DirectionWalk *walk)
    {
        static const std::array<int, tracedDirections> ranks = [] {
            std::array<int, tracedDirections> r{};
            const auto order = directionsLongestFirst();
            for (int i = 0; i < tracedDirections; ++i)
                r[std::size_t(order[std::size_t(i)])] = i;
            return r;
        }();
        return ranks[std::size_t(walk->direction())];
    }

    void release(DirectionWalk *walk)
    {
        for (std::unique_ptr<DirectionWalk> &owned : m_walks)
            if (owned.get() == walk)
                owned.reset();
    }

    std::vector<std::unique_ptr<DirectionWalk>> m_walks;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Running walks no thread holds, best rank first.
    std::vector<DirectionWalk *> m_waiting;
    std::vector<DirectionWalk *> m_ended;
    int m_threads = 1;
    int m_tracing = 0;
    int m_reported = 0;
};

// One thread's work: take walks, step them together for a stretch, give
// them back; `afterStretch` between stretches.
template <class AfterStretch>
void traceShare(const TraceSetup &sharedSetup, WalkPool &pool, AfterStretch &&afterStretch)
{
    // A copy of its own, away from what the other threads write.
    const TraceSetup setup = sharedSetup;
    DirectionWalk *walks[directionsTogether];
    for (;;) {
        const int count = pool.take(walks, directionsTogether);
        if (count == 0)
            return;
        for (int s = 0; s < stretchSteps;) {
            bool allRunning = true;
            for (int w = 0; w < count; ++w)
                allRunning = allRunning && walks[w]->running(setup);
            if (!allRunning)
                break;
            s += stepTogether(setup, count, walks, stretchSteps - s);
        }
        pool.giveBack(setup, walks, count);
        afterStretch();
    }
}

} // namespace

void traceAllDirections(const TraceSetup &setup, int threads, const std::function<void(DirectionWalk &)> &ended,
                        const std::function<void()> &betweenStretches)
{
    WalkPool pool(setup, std::max(threads, 1));
    if (threads <= 1) {
        pool.reportEnded(ended, false);
        traceShare(setup, pool, [&] {
            pool.reportEnded(ended, false);
            if (betweenStretches)
                betweenStretches();
        });
        return;
    }
    // The workers end by themselves once every walk has ended, whatever
    // happens on this thread: they are joined on every way out.
    JoinedThreads workers;
    for (int t = 0; t < threads; ++t)
        workers.start([&] { traceShare(setup, pool, [] {}); });
    pool.reportEnded(ended, true);
}
