// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>

// voltaria-lng on its command line: reads the language file named there as
// the program would, writes the report for a translator to `out` and any
// complaint to `errors`, and returns the exit status: 0 accepted, 1 rejected,
// 2 unreadable file or bad arguments.
int runVoltariaLng(int argc, const char *const argv[], std::ostream &out, std::ostream &errors);
