// SPDX-License-Identifier: GPL-3.0-or-later
// The language-file reader on arbitrary bytes read through a file, as the
// program reads them, into a state that already holds an accepted language:
// the verdict is the one the bytes get in memory, a rejected file leaves the
// loaded language exactly as it was, and an accepted one replaces it without
// any cell ever exceeding its capacity.

#include "lang/languagefile.h"
#include "lang/languages.h"
#include "lang/utf8text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

std::filesystem::path scratchFolder;
std::string scratchFile;
Languages loaded;

std::string lineOf(int number, char marker)
{
    return "L" + std::to_string(number) + std::string(70, marker);
}

// A language already accepted, against which each input is then read.
void loadReference()
{
    std::string text;
    for (int line = 0; line < int(languageFileLineCount); ++line)
        text += (line == int(formatMarkLine) ? std::string("82 om accepted") : lineOf(line, 'x')) + "\r\n";
    std::ofstream(scratchFile, std::ios::binary) << text;
    loaded.languageFile = scratchFile;
    require(ReadLanguageFile(loaded) == LanguageFileOutcome::accepted, "the reference file is accepted");
    loaded.languageIndex = 3;
}

bool sameLanguages(const Languages &a, const Languages &b)
{
    if (a.languageLines != b.languageLines || a.languageAdded != b.languageAdded
        || a.languageIndex != b.languageIndex)
        return false;
    for (int entry = 0; entry < uiEntryCount; ++entry)
        for (int column = 0; column < languageColumns; ++column)
            if (a.uiStrings.get(UiEntry(entry), column) != b.uiStrings.get(UiEntry(entry), column))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/tmp/voltaria-fuzz-XXXXXX";
    require(mkdtemp(folder) != nullptr, "a scratch folder");
    scratchFolder = folder;
    std::atexit([] { std::filesystem::remove_all(scratchFolder); });
    scratchFile = (scratchFolder / "input.lng").string();
    loadReference();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const ParsedLanguageFile parsed = parseLanguageFile(bytes);

    std::ofstream(scratchFile, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(size));
    Languages languages = loaded;
    languages.languageFile = scratchFile;
    const LanguageFileOutcome outcome = ReadLanguageFile(languages);
    require(outcome != LanguageFileOutcome::cannotOpen, "an existing file opens");
    require((outcome == LanguageFileOutcome::accepted) == parsed.accepted, "the file verdict matches the bytes");
    if (parsed.accepted) {
        require(languages.languageLines == parsed.lines, "the accepted lines are kept whole");
        for (int entry = 0; entry < uiEntryCount; ++entry)
            for (int column = 0; column < languageColumns; ++column)
                require(utf8CharacterCount(languages.uiStrings.get(UiEntry(entry), column)) <= uiCellCapacity,
                        "no cell exceeds 60 bytes");
    } else {
        languages.languageFile = loaded.languageFile;
        require(sameLanguages(languages, loaded), "a rejected file changes nothing");
    }
    return 0;
}
