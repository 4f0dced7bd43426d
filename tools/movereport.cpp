// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/movereport.h"

#include "tools/jsonstring.h"

#include <cstdio>

namespace {

// Turns a position and the visible status panels into one JSON object or one line of text. Both
// forms skip hidden panels, and both add the font colour of Panel5, whose index is 4 because
// panelName counts from 1.
constexpr int panel5 = 4;

std::string panelName(std::size_t index)
{
    return "Panel" + std::to_string(index + 1);
}

} // namespace

std::string colourName(Colour colour)
{
    // Holds "#", six digits and the closing null exactly. The mask keeps the low 24 bits, so no
    // seventh digit can appear: 0xFF gives "#0000FF".
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

std::string moveReportJson(int x, int y, const StatusPanels &panels)
{
    std::string out = "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y)
        + ", \"panels\": {";
    const char *separator = "";
    for (std::size_t i = 0; i < panels.caption.size(); ++i) {
        if (!panels.visible[i])
            continue;
        out += separator + jsonString(panelName(i)) + ": "
            + jsonString(panels.caption[i]);
        // Set only after a panel is written, so hidden panels leave no stray comma.
        separator = ", ";
    }
    out += '}';
    if (panels.visible[panel5])
        out += ", \"panel5Colour\": " + jsonString(colourName(panels.panel5Font));
    return out + '}';
}

std::string moveReportText(int x, int y, const StatusPanels &panels)
{
    std::string out = "move " + std::to_string(x) + "," + std::to_string(y) + ":";
    const char *separator = " ";
    for (std::size_t i = 0; i < panels.caption.size(); ++i) {
        if (!panels.visible[i])
            continue;
        out += separator + panelName(i) + " \"" + panels.caption[i] + "\"";
        if (i == panel5)
            out += " in " + colourName(panels.panel5Font);
        separator = ", ";
    }
    return out;
}
