// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pagetexts.h"

#include "tools/jsonstring.h"
#include "web/mainpage.h"

#include <string_view>
#include <utility>

// Translates a fixed table of messages through the page, then joins the keys and translations into
// one JSON object in table order, leaving the placeholders unfilled.
std::string pageTextsJson(const MainPage &page)
{
    // The keys are views of string literals, which outlive the table, while each translation is
    // held as a string of its own.
    const std::pair<std::string_view, std::string> texts[] = {
        {"cannotOpenFile", page.translate("Tfmain", "Cannot open file \"%1\".")},
        {"cannotOpenArrangement", page.translate("Tfmain", "Cannot open \"%1\": %2")},
        {"closeNotice", page.translate("MainPage", "Click to close")},
        {"ok", page.translate("MainPage", "OK")},
        {"addressSetsNothing", page.translate("MainPage", "The address sets nothing: %1.")},
        {"noSetting", page.translate("MainPage", "\"%1\" is no setting of the page")},
        {"givenTwice", page.translate("MainPage", "%1 is given more than once")},
        {"takes", page.translate("MainPage", "%1 takes %2, not \"%3\"")},
        {"zeroOrOne", page.translate("MainPage", "0 or 1")},
        {"zeroTo", page.translate("MainPage", "0 to %1")},
        {"configAndCharges", page.translate("MainPage", "config and charges both choose the charges; give one of them")},
        {"chargesRefused", page.translate("MainPage", "charges \"%1\": %2")},
    };
    std::string out = "{";
    // `out` holds only the brace, size 1, before the first pair, so that pair gets no comma and
    // each later one does. No quotes are added here, so jsonString must supply them.
    for (const auto &[key, text] : texts)
        out += (out.size() > 1 ? ", " : "") + jsonString(key) + ": " + jsonString(text);
    return out + "}";
}
