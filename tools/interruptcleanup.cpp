// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/interruptcleanup.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {

// The handler only reads these, and only while `removing` says the name is whole.
std::string removedName;
std::atomic<bool> removing = false;

extern "C" void removeAndStop(int signal)
{
    if (removing)
        ::unlink(removedName.c_str());
    // The handler was reset on entry: once it returns, the signal ends the program.
    std::raise(signal);
}

void installHandlers()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action{};
        if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = removeAndStop;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

void removeOnInterrupt(const std::string &fileName)
{
    removing = false;
    removedName = fileName;
    removing = !removedName.empty();
    installHandlers();
}
