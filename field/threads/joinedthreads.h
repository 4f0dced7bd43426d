// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>
#include <utility>
#include <vector>

// Threads joined on every way out of the scope that holds them, as
// std::jthread's are; not every standard library has std::jthread
// (Emscripten's does not).
class JoinedThreads
{
public:
    JoinedThreads() = default;
    JoinedThreads(const JoinedThreads &) = delete;
    JoinedThreads &operator=(const JoinedThreads &) = delete;
    ~JoinedThreads()
    {
        for (std::thread &thread : m_threads)
            thread.join();
    }

    template <class Function, class... Arguments>
    void start(Function &&function, Arguments &&...arguments)
    {
        m_threads.emplace_back(std::forward<Function>(function), std::forward<Arguments>(arguments)...);
    }

private:
    std::vector<std::thread> m_threads;
};
