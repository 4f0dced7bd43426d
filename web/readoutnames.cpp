// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/readoutnames.h"

#include "tools/jsonstring.h"
#include "web/mainpage.h"

#include <array>

namespace {

// The panels' names in the order of StatusPanels, Panel1 to Panel5.
std::array<std::string, 5> panelNames(const MainPage &page)
{
    // Side replaces sign only for TwoPositive; any other configuration falls to the names by sign.
    const bool twoPositive = page.configuration == TwoPositive;
    return {page.translate("Tfmain", "distance r"), page.translate("Tfmain", "total E"),
            page.translate("Tfmain", "potential V"),
            twoPositive ? page.translate("Tfmain", "E of the left charge")
                        : page.translate("Tfmain", "E of the positive charge"),
            twoPositive ? page.translate("Tfmain", "E of the right charge")
                        : page.translate("Tfmain", "E of the negative charge")};
}

} // namespace

std::string readoutNamesJson(const MainPage &page)
{
    const std::array<std::string, 5> names = panelNames(page);
    std::string out = "{\"sotto\": " + jsonString(page.translate("Tfmain", "readouts"));
    // The keys count from 1 and the array from 0: names[0], the distance, becomes Panel1 and
    // names[4] becomes Panel5.
    for (std::size_t i = 0; i < names.size(); ++i)
        out += ", \"Panel" + std::to_string(i + 1) + "\": " + jsonString(names[i]);
    return out + "}";
}

std::string readoutsDescription(const MainPage &page)
{
    const StatusPanels &panels = page.fieldView.panels;
    const std::array<std::string, 5> names = panelNames(page);
    // Left to right on the strip: E, the two charges' E, V, r.
    constexpr std::array<std::size_t, 5> stripOrder{1, 3, 4, 2, 0};
    std::string description;
    for (const std::size_t i : stripOrder) {
        const std::string &caption = panels.caption[i];
        // Hidden or empty panels are skipped, so the comma below depends on what has been written
        // so far and not on the position in the strip.
        if (!panels.visible[i] || caption.empty())
            continue;
        // The text after "= " is the value, and the + 2 steps over the sign and its space. At
        // index 1 a caption "E = 135.0" becomes "total E = 135.0"; a caption without "= " goes in
        // whole, with no name before it.
        const std::size_t value = caption.find("= ");
        description += (description.empty() ? "" : ", ")
            + (value == std::string::npos ? caption : names[i] + " = " + caption.substr(value + 2));
    }
    return description;
}
