// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/languagefile.h"

#include "lang/cp1252.h"
#include "lang/regularfile.h"
#include "lang/utf8text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Tested only against the start of the first line. The three bytes hold no CR or LF, so the
// splitter keeps them together even when they arrive in separate chunks.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Splits bytes into lines as they arrive, so that a reader can stop as soon
// as a line beyond the last one wanted begins.
class LineSplitter
{
public:
    explicit LineSplitter(std::size_t maxLines) : m_maxLines(maxLines) {}

    // False once a line beyond maxLines has begun: nothing more is needed.
    bool feed(std::string_view bytes)
    {
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            // A CR may end one chunk and its LF begin the next, so the flag lives on between
            // calls. The LF is dropped before a line can open: "a\r\nb" gives "a" and "b", while
            // "a\n\rb" gives "a", an empty line and "b".
            if (m_afterCarriageReturn) {
                m_afterCarriageReturn = false;
                if (bytes[pos] == '\n') {
                    ++pos;
                    continue;
                }
            }
            if (!m_lineOpen) {
                // Tested only when a byte of a new line is at hand, so a break after the last line
                // allowed, CR LF included, is no overflow.
                if (m_lines.size() == m_maxLines) {
                    m_overflow = true;
                    return false;
                }
                m_lineOpen = true;
            }
            const std::size_t end = bytes.find_first_of("\r\n", pos);
            if (end == std::string_view::npos) {
                // The line may go on in the next chunk: it stays open, and the next call appends
                // to it.
                m_current.append(bytes.substr(pos));
                return true;
            }
            m_current.append(bytes.substr(pos, end - pos));
            m_lines.push_back(std::exchange(m_current, {}));
            m_lineOpen = false;
            m_afterCarriageReturn = bytes[end] == '\r';
            pos = end + 1;
        }
        return true;
    }

    // The last line needs no line break.
    void finish()
    {
        // "a\nb" leaves "b" open and gives two lines, "a\n" leaves nothing open and gives one, and
        // empty input gives none.
        if (m_lineOpen) {
            m_lines.push_back(std::exchange(m_current, {}));
            m_lineOpen = false;
        }
    }

    bool overflow() const { return m_overflow; }
    std::vector<std::string> takeLines() { return std::exchange(m_lines, {}); }

private:
    std::size_t m_maxLines;
    std::vector<std::string> m_lines;
    std::string m_current;
    bool m_lineOpen = false;
    bool m_afterCarriageReturn = false;
    bool m_overflow = false;
};

std::string lineName(std::size_t line)
{
    return "line " + std::to_string(line) + " (editor line " + std::to_string(line + 1) + ")";
}

std::string describeByte(char byte)
{
    // Where char is signed, a byte such as 0xE9 is negative; unsigned, it prints as 0xE9.
    const auto value = static_cast<unsigned char>(byte);
    char text[32];
    if (value >= 0x20 && value < 0x7F)
        std::snprintf(text, sizeof text, "\"%c\"", byte);
    else
        std::snprintf(text, sizeof text, "the byte 0x%02X", unsigned(value));
    return text;
}

// The fifth character of a line, or empty when it is shorter; in a UTF-8
// file that character may take several bytes.
std::string_view fifthCharacter(std::string_view line, LanguageFileEncoding encoding)
{
    // In Windows-1252 a byte is a character, so the fifth one is at offset 4.
    if (encoding == LanguageFileEncoding::windows1252)
        return line.size() < 5 ? std::string_view{} : line.substr(4, 1);
    return utf8Left(utf8After(line, 4), 1);
}

std::string describeCharacter(std::string_view character)
{
    // A single byte may be a control character or a raw Windows-1252 byte, which must not enter
    // the message as it is: 0xE9 becomes "the byte 0xE9".
    if (character.size() == 1)
        return describeByte(character[0]);
    return "\"" + std::string(character) + "\"";
}

std::string formatMarkProblem(std::string_view markLine, LanguageFileEncoding encoding)
{
    const std::string_view fifth = fifthCharacter(markLine, encoding);
    if (fifth.empty())
        return lineName(formatMarkLine) + " is shorter than five characters, so it has "
               "no \"m\" mark as its fifth character";
    if (fifth != "m")
        return "the fifth character of " + lineName(formatMarkLine) + " is " + describeCharacter(fifth)
               + ", not the mark \"m\"";
    return {};
}

std::string invalidUtf8Problem(const std::vector<std::string> &lines)
{
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::size_t bad = firstInvalidUtf8Byte(lines[line]);
        // Only the bytes before the bad one are counted: "ab" followed by 0xFF is reported as
        // being after the first 2 characters.
        if (bad != std::string_view::npos)
            return lineName(line) + " is not valid UTF-8: " + describeByte(lines[line][bad]) + " after its first "
                   + std::to_string(utf8CharacterCount(std::string_view(lines[line]).substr(0, bad)))
                   + " characters";
    }
    return {};
}

ParsedLanguageFile judgeLines(LineSplitter &splitter)
{
    // Must come before the lines are taken, or a last line without a break would be lost.
    splitter.finish();
    ParsedLanguageFile parsed;
    parsed.lines = splitter.takeLines();
    // The mark goes before any check, so that it counts neither as a character of the first line
    // nor as text.
    if (!parsed.lines.empty() && parsed.lines.front().starts_with(byteOrderMark)) {
        parsed.encoding = LanguageFileEncoding::utf8;
        parsed.lines.front().erase(0, byteOrderMark.size());
    }
    // The line too many is counted but not stored: 112 lines and an overflow give 113.
    parsed.lineCount = parsed.lines.size() + (splitter.overflow() ? 1 : 0);
    parsed.lineCountComplete = !splitter.overflow();
    if (splitter.overflow()) {
        parsed.reason = "the file has more than 112 lines; a language file has exactly 112";
    } else if (parsed.lineCount != languageFileLineCount) {
        parsed.reason = "the file has " + std::to_string(parsed.lineCount)
                        + (parsed.lineCount == 1 ? " line" : " lines")
                        + "; a language file has exactly 112";
    } else if (parsed.encoding == LanguageFileEncoding::utf8) {
        parsed.reason = invalidUtf8Problem(parsed.lines);
    }
    if (parsed.reason.empty() && parsed.lineCount == languageFileLineCount)
        parsed.reason = formatMarkProblem(parsed.lines[formatMarkLine], parsed.encoding);
    // Converted once here, so that everything after the reader sees UTF-8.
    if (parsed.encoding == LanguageFileEncoding::windows1252)
        for (std::string &line : parsed.lines)
            line = windows1252ToUtf8(line);
    parsed.accepted = parsed.reason.empty();
    return parsed;
}

// From the fourth character on; a shorter line gives an empty text.
std::string_view afterPrefix(std::string_view line)
{
    return utf8After(line, linePrefixLength);
}

} // namespace

ParsedLanguageFile parseLanguageFile(std::string_view bytes)
{
    LineSplitter splitter(languageFileLineCount);
    // The result can be ignored: the splitter remembers an overflow, and judgeLines asks for it.
    splitter.feed(bytes);
    return judgeLines(splitter);
}

LanguageFileRead loadLanguageFile(const std::string &fileName)
{
    LanguageFileRead read;
    RegularFile file(fileName);
    if (!file.isOpen()) {
        read.error = file.error();
        return read;
    }

    LineSplitter splitter(languageFileLineCount);
    std::array<char, 64 * 1024> chunk;
    std::size_t total = 0;
    bool tooLarge = false;
    for (;;) {
        const std::size_t count = file.read(chunk.data(), chunk.size());
        if (count == 0)
            break;
        // total never passes the limit, so the subtraction cannot wrap. A file of exactly the
        // limit is not too large; one more byte makes usable smaller than count.
        const std::size_t usable = std::min(count, languageFileByteLimit - total);
        total += usable;
        // Comes before the size test, so a file with too many lines within the limit is rejected
        // for its lines, not its size.
        if (!splitter.feed(std::string_view(chunk.data(), usable)))
            break;
        if (usable < count) {
            tooLarge = true;
            break;
        }
    }
    // A count of 0 means the end or an error, and only error() tells them apart. After an error
    // the lines read so far are dropped and the outcome stays cannotOpen.
    if (!file.error().empty()) {
        read.error = file.error();
        return read;
    }

    read.parsed = judgeLines(splitter);
    if (tooLarge)
        read.parsed.lineCountComplete = false;
    // The verdict rests on a file cut at the limit, so the size replaces whatever reason it gave,
    // or its acceptance.
    if (tooLarge && read.parsed.lineCount <= languageFileLineCount) {
        read.parsed.accepted = false;
        read.parsed.reason = "the file is larger than 16 MiB; a language file is a few kilobytes";
    }
    read.outcome = read.parsed.accepted ? LanguageFileOutcome::accepted : LanguageFileOutcome::rejected;
    return read;
}

void storeLanguageLines(Languages &languages, std::vector<std::string> lines)
{
    // The lines are indexed below without a check, so the caller must pass all 112.
    languages.languageLines = std::move(lines);
    const std::vector<std::string> &stored = languages.languageLines;
    UiStrings &table = languages.uiStrings;
    for (int entry = 0; entry < uiEntryCount - 1; ++entry)
        table.set(UiEntry(entry), loadedLanguageColumn, afterPrefix(stored[firstInterfaceLine + std::size_t(entry)]));
    for (int column = 0; column < languageColumns; ++column)
        table.set(UiEntry::nameLoadedLanguage, column,
                  afterPrefix(stored[firstLanguageNameLine + std::size_t(column)]));
    // Column 3 drops one more character than the names in columns 0 to 2.
    for (int entry = 0; entry < uiEntryCount; ++entry) {
        // A copy, so that the view given to set does not point into the entry being overwritten. A
        // line "abcdXYZ" ends as "XYZ" in column 3, but as "dXYZ" in the name's other columns.
        const std::string text = table.get(UiEntry(entry), loadedLanguageColumn);
        table.set(UiEntry(entry), loadedLanguageColumn, utf8After(text, 1));
    }
    languages.languageAdded = true;
}

LanguageFileOutcome ReadLanguageFile(Languages &languages, Reason *error)
{
    LanguageFileRead read = loadLanguageFile(languages.languageFile);
    // Written on success too, which clears an earlier reason. A rejected file also leaves it
    // empty: its reason is in read.parsed and is not passed on.
    if (error)
        *error = read.error;
    if (read.outcome == LanguageFileOutcome::accepted)
        storeLanguageLines(languages, std::move(read.parsed.lines));
    return read.outcome;
}

std::string_view memoLineText(std::string_view line)
{
    return afterPrefix(line);
}

std::string_view startUpLanguageFile(int languageIndex)
{
    switch (languageIndex) {
    case 3:
        // A hex escape takes in every hex digit that follows, so the next plain character must not
        // be one; here it is "o".
        return "vtspa\xC3\xB1ol.lng";
    case 4:
        return "vtportugu\xC3\xAAs.lng";
    case 5:
        return "vtdeutsch.lng";
    case 6: // vtελληνικά.lng
        return "vt\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC.lng";
    case 7: // vtрусский.lng
        return "vt\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9.lng";
    case 8: // vtعربية.lng
        return "vt\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9.lng";
    case lastStartUpLanguage: // vt中文.lng
        return "vt\xE4\xB8\xAD\xE6\x96\x87.lng";
    default:
        return {};
    }
}

LanguageFileOutcome ReadStartUpLanguageFile(Languages &languages, int languageIndex,
                                            std::string_view programFolder)
{
    const std::string bareName(startUpLanguageFile(languageIndex));
    languages.languageFile = bareName;
    const LanguageFileOutcome here = ReadLanguageFile(languages);
    // A rejected file ends the search. A name that exists but cannot be read, such as a folder,
    // counts as cannotOpen and lets the search go on.
    if (here != LanguageFileOutcome::cannotOpen || programFolder.empty())
        return here;

    // ReadLanguageFile takes the name from the state, so the full path has to be stored before the
    // call.
    languages.languageFile = std::string(programFolder);
    if (!languages.languageFile.ends_with('/'))
        languages.languageFile += '/';
    languages.languageFile += bareName;
    const LanguageFileOutcome besideProgram = ReadLanguageFile(languages);
    // Undoes the path only if nothing could be opened; a file rejected in the program's folder
    // keeps its full path.
    if (besideProgram == LanguageFileOutcome::cannotOpen)
        languages.languageFile = bareName;
    return besideProgram;
}
