// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/reason.h"
#include "lang/languages.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t languageFileLineCount = 112;
// Line 82 is the last memo line and carries the format mark.
constexpr std::size_t formatMarkLine = 82;
constexpr std::size_t firstInterfaceLine = 83;
constexpr std::size_t firstLanguageNameLine = 108;
// Every line begins with a prefix of this many characters that is skipped.
constexpr std::size_t linePrefixLength = 3;
// A real language file is a few kilobytes; anything this large is not one.
constexpr std::size_t languageFileByteLimit = 16 * 1024 * 1024;

// A file that begins with the UTF-8 byte order mark is UTF-8; any other is
// Windows-1252.
enum class LanguageFileEncoding { windows1252, utf8 };

// The verdict on the bytes of a language file.
struct ParsedLanguageFile {
    LanguageFileEncoding encoding = LanguageFileEncoding::windows1252;
    bool accepted = false;
    // Why the file was rejected, in plain English; empty when accepted.
    std::string reason;
    // Lines found; counting stops at 113, the first line too many, or at
    // the size limit.
    std::size_t lineCount = 0;
    // Whether lineCount counts the whole file, not only what was read of it.
    bool lineCountComplete = true;
    // The lines as UTF-8, at most 112: a Windows-1252 file's converted, a
    // UTF-8 file's without the byte order mark. Kept for a rejected file too,
    // so that a checker can point at them; a line that is not valid UTF-8
    // stays as read.
    std::vector<std::string> lines;
};

// Reads the bytes of a language file: lines end with CR LF, LF or CR, and a
// final line break starts no further line. Accepts exactly 112 lines whose
// line 82 has "m" as its fifth character and, in a UTF-8 file, that are all
// valid UTF-8.
ParsedLanguageFile parseLanguageFile(std::string_view bytes);

enum class LanguageFileOutcome { cannotOpen, rejected, accepted };

struct LanguageFileRead {
    LanguageFileOutcome outcome = LanguageFileOutcome::cannotOpen;
    ParsedLanguageFile parsed;
    // Why the file could not be opened or read, as RegularFile gives it.
    Reason error;
};

// Opens the file named (in the system's bytes) and reads it, stopping as soon as a 113th
// line begins or the size limit is passed. Only a regular file is read.
LanguageFileRead loadLanguageFile(const std::string &fileName);

// Stores the 112 lines of an accepted file: the lines themselves, column 3 of
// entries 0 to 24 and all of entry 25, and marks the language as added.
void storeLanguageLines(Languages &languages, std::vector<std::string> lines);

// Reads the file named by languages.languageFile; only an accepted file
// changes the state. When the file cannot be opened or read, `error` (if
// given) receives the reason.
LanguageFileOutcome ReadLanguageFile(Languages &languages, Reason *error = nullptr);

// The text a memo line (lines 0 to 82) gives: everything after its prefix.
std::string_view memoLineText(std::string_view line);

// The start-up files' language indices run from loadedLanguageColumn to this.
constexpr int lastStartUpLanguage = 9;

// The start-up file tried for language index 3 to 9 (UTF-8 file names);
// empty for any other index.
std::string_view startUpLanguageFile(int languageIndex);

// Reads the start-up file of language index 3 to 9. Its bare name is
// tried in the current folder first, so that a teacher's own file there
// wins, even one that is rejected; only where no file can be opened there is
// the same name read in the program's folder, where the shipped translations
// lie. languageFile then names the file read, or stays the bare name when
// neither could be opened.
LanguageFileOutcome ReadStartUpLanguageFile(Languages &languages, int languageIndex,
                                            std::string_view programFolder);
