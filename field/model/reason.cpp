// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/reason.h"

#include <utility>

// Keeps a message's values apart from its sentence until filledIn joins them, so isolation must
// come first, while each value can still be told from the pattern.
Reason wordsAsGiven(std::string words)
{
    // Passed as an argument, the words keep their own percent signs, and empty() is false even for
    // an empty string.
    return {"", "%1", {std::move(words)}};
}

std::string filledIn(std::string_view pattern, const std::vector<std::string> &arguments)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t number = std::size_t(next - '0');
        // Only one digit is read: %12 is %1 followed by a 2. With two arguments, %3 stays in the
        // text as written.
        if (pattern[at] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            text += arguments[number - 1];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

std::string englishText(const Reason &reason)
{
    return filledIn(reason.pattern, reason.arguments);
}

std::string leftToRightIsolated(std::string_view value)
{
    // LEFT-TO-RIGHT ISOLATE and POP DIRECTIONAL ISOLATE, in UTF-8.
    constexpr std::string_view leftToRightIsolate = "\xE2\x81\xA6";
    constexpr std::string_view popDirectionalIsolate = "\xE2\x81\xA9";
    std::string isolated;
    isolated.reserve(leftToRightIsolate.size() + value.size() + popDirectionalIsolate.size());
    isolated.append(leftToRightIsolate).append(value).append(popDirectionalIsolate);
    return isolated;
}

// Changes its own copy; a second pass would wrap each value again.
Reason withValuesIsolated(Reason reason)
{
    for (std::string &argument : reason.arguments)
        argument = leftToRightIsolated(argument);
    return reason;
}
