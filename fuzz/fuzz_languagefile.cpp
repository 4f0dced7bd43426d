// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes given to the language-file reader get a
// verdict, and an accepted file is stored within the cells' capacity, as
// UTF-8 whichever encoding it came in.

#include "lang/languagefile.h"
#include "lang/languages.h"
#include "lang/utf8text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Lines counted another way: every CR LF, LF or CR ends one, and bytes after
// the last break make one more.
std::size_t referenceLineCount(std::string_view bytes)
{
    std::size_t count = 0;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            ++count;
            open = false;
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            open = true;
        }
    }
    return count + (open ? 1 : 0);
}

std::string_view from(std::string_view line, std::size_t start, std::size_t length)
{
    return utf8Left(utf8After(line, start), length);
}

bool isUtf8(std::string_view text)
{
    return firstInvalidUtf8Byte(text) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const ParsedLanguageFile parsed = parseLanguageFile(bytes);

    const std::size_t expectedCount = std::min<std::size_t>(referenceLineCount(bytes), 113);
    check(parsed.lineCount == expectedCount);
    check(parsed.lines.size() == std::min<std::size_t>(expectedCount, 112));
    for (const std::string &line : parsed.lines)
        check(line.find_first_of("\r\n") == std::string::npos);
    check(parsed.accepted == parsed.reason.empty());
    check(parsed.encoding == (bytes.starts_with("\xEF\xBB\xBF") ? LanguageFileEncoding::utf8
                                                                 : LanguageFileEncoding::windows1252));
    bool allUtf8 = true;
    for (const std::string &line : parsed.lines)
        allUtf8 = allUtf8 && isUtf8(line);
    // A Windows-1252 file always converts to valid UTF-8.
    check(allUtf8 || parsed.encoding == LanguageFileEncoding::utf8);
    check(parsed.accepted == (parsed.lineCount == 112 && allUtf8 && from(parsed.lines[82], 4, 1) == "m"));

    Languages languages;
    if (!parsed.accepted)
        return 0;
    storeLanguageLines(languages, parsed.lines);
    check(languages.languageAdded && languages.languageLines == parsed.lines);
    for (int entry = 0; entry < uiEntryCount; ++entry) {
        const std::string &text = languages.uiStrings.get(UiEntry(entry), 3);
        check(utf8CharacterCount(text) <= 59 && isUtf8(text));
        const std::size_t line = entry < 25 ? 83 + std::size_t(entry) : 111;
        check(text == from(parsed.lines[line], 4, 59));
    }
    for (int column = 0; column < 3; ++column)
        check(languages.uiStrings.get(UiEntry::nameLoadedLanguage, column)
              == from(parsed.lines[108 + std::size_t(column)], 3, 60));
    return 0;
}
