// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class MainPage;

// What assistive technology hears of the status strip, in the current
// language (UTF-8): the strip's name and each panel's, which tell the two
// charges' E apart by sign, or by side where both are positive, as the strip
// does only by colour.
std::string readoutNamesJson(const MainPage &page);
// The shown readouts, left to right, each by its name:
// "total E = 135.0, E of the positive charge = 12.8, ...".
std::string readoutsDescription(const MainPage &page);
