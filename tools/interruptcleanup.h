// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A file the program must not leave behind when it is interrupted (Ctrl+C)
// or told to stop (SIGTERM, or SIGHUP from a closed terminal): the signal
// removes it, then ends the program as it would have. A new name takes the
// place of the last; an empty one removes nothing. Signals the program was
// started to ignore stay ignored.
void removeOnInterrupt(const std::string &fileName);
