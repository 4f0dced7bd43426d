// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/equipotentialreport.h"

#include "tools/jsonstring.h"
#include "tools/movereport.h"

#include <array>
#include <charconv>

namespace {

// The shortest text that reads back as the same number: whole levels
// print without a decimal point.
std::string jsonNumber(double value)
{
    std::array<char, 32> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}

} // namespace

std::string equipotentialReportJson(const std::vector<double> &levels, Colour colour, double step)
{
    std::string out = "{\"equipotentialLevels\": [";
    const char *separator = "";
    for (const double level : levels) {
        out += separator + jsonNumber(level);
        separator = ", ";
    }
    return out + "], \"equipotentialColour\": " + jsonString(colourName(colour))
        + ", \"equipotentialStep\": " + jsonNumber(step) + '}';
}
