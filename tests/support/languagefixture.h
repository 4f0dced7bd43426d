// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Language files for the tests. Each line begins with its three-character
// prefix, the line's number padded with blanks ("7  ", "82 ", "111"), and
// `text` gives the rest; a file the program accepts has 112 lines.
inline std::vector<std::string> languageFileLines(const std::function<std::string(int line)> &text,
                                                  int lineCount = 112)
{
    std::vector<std::string> lines;
    for (int line = 0; line < lineCount; ++line) {
        std::string prefix = std::to_string(line);
        prefix.resize(3, ' ');
        lines.push_back(prefix + text(line));
    }
    return lines;
}

// A well-formed file: a memo whose last line carries the mark, and texts
// that name their line.
inline std::vector<std::string> validLanguageLines()
{
    return languageFileLines([](int line) {
        if (line == 82)
            return std::string("Amen");
        if (line < 82)
            return "memo " + std::to_string(line);
        if (line >= 108 && line <= 110)
            return " name" + std::to_string(line - 108);
        return "_text " + std::to_string(line);
    });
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

// The bytes that make a language file UTF-8.
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// A UTF-8 language file of these lines (UTF-8 text), with CR LF breaks.
inline std::string utf8LanguageFile(const std::vector<std::string> &lines)
{
    return std::string(utf8ByteOrderMark) + joinLines(lines, "\r\n", true);
}
