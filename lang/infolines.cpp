#include "lang/uistrings.h"

#include <array>

namespace {

// The about box's memo, in Windows-1252 bytes, at most 65 characters a line.
const std::array<std::array<std::string, infoLineCount>, 3> builtInInfoLines{};

} // namespace

const std::string &infoLine(int row, int column)
{
    return builtInInfoLines[std::size_t(column)][std::size_t(row)];
}
