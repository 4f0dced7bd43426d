// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/raster/strokefont.h"

#include <cstddef>

namespace {

// Each glyph's strokes on a grid 4 wide and 6 high, seven-segment style:
// a point is two digits (x, y), strokes are parted by a space.
std::string_view glyphOf(char c)
{
    // Strokes stay open, so a closed shape repeats its first point: '0' ends at 00, where it
    // began.
    switch (c) {
    case '0': return "0040460600";
    case '1': return "112026";
    case '2': return "004043030646";
    case '3': return "00404606 0343";
    case '4': return "000343 4046";
    case '5': return "400003434606";
    case '6': return "400006464303";
    case '7': return "004046";
    case '8': return "0040460600 0343";
    case '9': return "430300404606";
    case '+': return "0343 2125";
    case '-': return "0343";
    default: return {};
    }
}

} // namespace

std::vector<Polyline> strokeText(std::string_view text, PathPoint topLeft, double height)
{
    const double unit = height / 6;
    std::vector<Polyline> strokes;
    double left = topLeft.x;
    for (const char c : text) {
        Polyline line;
        const std::string_view glyph = glyphOf(c);
        for (std::size_t i = 0; i + 1 < glyph.size(); i += 2) {
            if (glyph[i] == ' ') {
                strokes.push_back(std::move(line));
                line = {};
                // The space is one character, not a pair: in "00404606 0343" it sits at i = 8, and
                // stepping back to 7 lets the loop's += 2 land on 9, the next stroke's first
                // digit.
                --i;
                continue;
            }
            line.points.push_back({left + (glyph[i] - '0') * unit, topLeft.y + (glyph[i + 1] - '0') * unit});
        }
        // Empty for a character without a glyph, which adds no stroke but still takes up a cell.
        if (!line.points.empty())
            strokes.push_back(std::move(line));
        // A glyph is at most 4/6 of the height wide, so a third remains as gap.
        left += strokeAdvance * height;
    }
    return strokes;
}
