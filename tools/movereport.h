// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/fieldview.h"

#include <string>

// The readouts after one move: every panel shown, with its caption, and the
// font colour of Panel5 where it is shown. Neither ends in a newline.
std::string moveReportJson(int x, int y, const StatusPanels &panels);
std::string moveReportText(int x, int y, const StatusPanels &panels);

// "#RRGGBB", upper case.
std::string colourName(Colour colour);
