// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class MainPage;

// The texts that the page's script shows itself (its notices and error
// boxes), in the language shown, as one JSON object; %1, %2, ... stand for
// what the script puts in.
std::string pageTextsJson(const MainPage &page);
