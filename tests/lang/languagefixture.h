#pragma once

#include <string>
#include <vector>

// The lines of a well-formed language file: prefix "NN " or "NNN", a memo
// whose last line carries the mark, and texts that name their line.
inline std::vector<std::string> validLanguageLines()
{
    std::vector<std::string> lines;
    for (int line = 0; line < 112; ++line) {
        std::string prefix = std::to_string(line);
        prefix.resize(3, ' ');
        std::string text;
        if (line == 82)
            text = "Amen";
        else if (line < 82)
            text = "memo " + std::to_string(line);
        else if (line >= 108 && line <= 110)
            text = " name" + std::to_string(line - 108);
        else
            text = "_text " + std::to_string(line);
        lines.push_back(prefix + text);
    }
    return lines;
}

inline std::string joinLines(const std::vector<std::string> &lines, const std::string &lineBreak,
                             bool finalBreak)
{
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += lines[i];
        if (i + 1 < lines.size() || finalBreak)
            bytes += lineBreak;
    }
    return bytes;
}
