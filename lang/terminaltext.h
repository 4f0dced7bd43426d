// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Text for a terminal, from bytes meant as UTF-8: control characters would
// act on the terminal (move the cursor, set its title), so C0 controls, DEL
// and every byte of an ill-formed piece become \xNN, and the C1 controls
// (U+0080 to U+009F) become \u00NN. Everything else is kept as it is.
std::string terminalText(std::string_view utf8);
