// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A readout caption: the prefix ("E = " and the like) followed by the value in
// fixed point with one decimal, "." as the separator and no grouping, the
// number cut to ten characters. The same in every language and locale.
std::string readoutText(std::string_view prefix, long double value);

// The same for a whole number, written without decimals.
std::string readoutText(std::string_view prefix, std::int64_t value);
