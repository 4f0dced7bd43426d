// voltaria-lng: tells a translator whether Voltaria will accept a language
// file, and shows every text as the program will store it.

#include "lang/cp1252.h"
#include "lang/filenames.h"
#include "lang/languagefile.h"
#include "lang/languages.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<std::string_view, uiEntryCount - 1> roleNames{
    "hintComponents", "hintClearScreen", "hintZoom", "hintLines", "hintHelp",
    "hintAbout", "hintLoadLanguage", "msgCannotLoad", "creditTranslation", "labelHomePage",
    "nameItalian", "nameFrench", "nameEnglish", "labelVisitSite", "labelSiteName",
    "labelSiteDescription", "titleSpaced", "titleUpper", "configPositive", "configNegative",
    "configDipole", "configTwoPositive", "configQuadrupole", "configWire", "titlePlain",
};
constexpr std::array<std::string_view, languageColumns> nameColumns{
    "in Italian", "in French", "in English", "in the language itself"};

// The file's line that last character is taken from: the text of an
// interface line or of line 111 starts at character 5 and may run to 63.
constexpr std::size_t lastCharacterTaken = 63;

const char usage[] =
    "Usage: voltaria-lng [--json] FILE\n"
    "Reads a Voltaria language file as the program does and shows whether it is\n"
    "accepted, every text as the program stores it, and warnings for texts that\n"
    "are cut and lines that lack their prefix. Lines are counted from 0.\n"
    "\n"
    "Options:\n"
    "  --json     prints the report as one JSON object\n"
    "  --help     prints this text\n"
    "  --version  prints the version\n"
    "\n"
    "A language file is Windows-1252 text of exactly 112 lines, each beginning\n"
    "with a three-character prefix: 83 lines of the about box's notes, 25\n"
    "interface texts and the language's name in Italian, French, English and in\n"
    "itself. The flag looked for is FILE with \".bmp\" in place of its extension.\n"
    "\n"
    "Exit status:\n"
    "  0  the file is accepted\n"
    "  1  the file is rejected\n"
    "  2  the file cannot be read, or bad arguments\n"
    "\n"
    "Examples:\n"
    "  voltaria-lng --json vtdeutsch.lng\n";

std::string lineName(std::size_t line)
{
    return "line " + std::to_string(line) + " (editor line " + std::to_string(line + 1) + ")";
}

std::string lineRole(std::size_t line)
{
    if (line < firstInterfaceLine)
        return "memo line " + std::to_string(line);
    if (line < firstLanguageNameLine)
        return std::string(roleNames[line - firstInterfaceLine]);
    return "language name " + std::string(nameColumns[line - firstLanguageNameLine]);
}

std::vector<std::string> lineWarnings(const std::vector<std::string> &lines)
{
    std::vector<std::string> warnings;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::string &text = lines[line];
        const bool memo = line < firstInterfaceLine;
        // Interface lines and the loaded language's own name lose their
        // fourth character as well; the names of lines 108 to 110 keep it.
        const bool dropsFourth = !memo && (line < firstLanguageNameLine || line == languageFileLineCount - 1);
        const std::size_t prefix = dropsFourth ? 4 : 3;
        const std::string where = lineName(line) + ", " + lineRole(line);
        if (text.size() < prefix) {
            warnings.push_back(where + ": shorter than " + std::to_string(prefix)
                               + " characters, so its prefix is missing and its text is empty");
        } else if (!memo && line < languageFileLineCount && text.size() > lastCharacterTaken) {
            const std::size_t kept = lastCharacterTaken - prefix;
            warnings.push_back(where + ": the text is cut to " + std::to_string(kept) + " characters; \""
                               + windows1252ToUtf8(std::string_view(text).substr(lastCharacterTaken))
                               + "\" is lost");
        }
    }
    return warnings;
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    const char32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void appendJsonEscaped(std::string &out, std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            if (byte == '"' || byte == '\\') {
                out += '\\';
                out += char(byte);
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(byte));
                out += escaped;
            } else {
                out += char(byte);
            }
            ++pos;
            continue;
        }
        // A byte that begins no well-formed sequence becomes U+FFFD, so the
        // output is valid JSON whatever a file name holds.
        const std::size_t length = utf8SequenceLength(text.substr(pos));
        if (length == 0) {
            out += "\\uFFFD";
            ++pos;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
}

std::string jsonString(std::string_view utf8)
{
    std::string out = "\"";
    appendJsonEscaped(out, utf8);
    out += '"';
    return out;
}

std::string jsonArray(const std::vector<std::string> &utf8Texts, std::string_view indent)
{
    std::string out = "[";
    for (std::size_t i = 0; i < utf8Texts.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += std::string(indent) + "  " + jsonString(utf8Texts[i]);
    }
    out += utf8Texts.empty() ? "]" : "\n" + std::string(indent) + "]";
    return out;
}

// Control characters would act on the terminal; show them as \xNN.
std::string printable(std::string_view utf8)
{
    std::string out;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

struct Report {
    std::string file;
    ParsedLanguageFile parsed;
    Languages stored;
    std::vector<std::string> memo;
    std::optional<std::string> flag;
    std::string flagLookedFor;
    std::vector<std::string> warnings;
};

std::vector<std::string> languageNames(const Languages &stored)
{
    std::vector<std::string> names;
    for (int column = 0; column < languageColumns; ++column)
        names.push_back(windows1252ToUtf8(stored.uiStrings.get(UiEntry::nameLoadedLanguage, column)));
    return names;
}

void printJson(const Report &report)
{
    const bool accepted = report.parsed.accepted;
    std::string out = "{\n";
    out += "  \"file\": " + jsonString(report.file) + ",\n";
    out += std::string("  \"accepted\": ") + (accepted ? "true" : "false") + ",\n";
    out += "  \"reason\": " + (accepted ? std::string("null") : jsonString(report.parsed.reason)) + ",\n";
    out += "  \"lines\": " + std::to_string(report.parsed.lineCount) + ",\n";
    if (accepted) {
        out += "  \"texts\": {";
        for (std::size_t entry = 0; entry < roleNames.size(); ++entry) {
            out += entry == 0 ? "\n" : ",\n";
            out += "    " + jsonString(roleNames[entry]) + ": "
                   + jsonString(windows1252ToUtf8(
                       report.stored.uiStrings.get(UiEntry(entry), loadedLanguageColumn)));
        }
        out += "\n  },\n";
        out += "  \"languageNames\": " + jsonArray(languageNames(report.stored), "  ") + ",\n";
        out += "  \"memo\": " + jsonArray(report.memo, "  ") + ",\n";
    } else {
        out += "  \"texts\": null,\n  \"languageNames\": null,\n  \"memo\": null,\n";
    }
    out += "  \"flag\": " + (report.flag ? jsonString(*report.flag) : std::string("null")) + ",\n";
    out += "  \"warnings\": " + jsonArray(report.warnings, "  ") + "\n}\n";
    std::cout << out;
}

void printText(const Report &report)
{
    std::cout << report.file << ": ";
    if (!report.parsed.accepted) {
        std::cout << "rejected: " << report.parsed.reason << "\n";
    } else {
        std::cout << "accepted (" << report.parsed.lineCount << " lines)\n\nInterface texts:\n";
        for (std::size_t entry = 0; entry < roleNames.size(); ++entry)
            std::cout << "  " << roleNames[entry] << ": \""
                      << printable(windows1252ToUtf8(
                             report.stored.uiStrings.get(UiEntry(entry), loadedLanguageColumn)))
                      << "\"\n";
        std::cout << "\nLanguage name:\n";
        const std::vector<std::string> names = languageNames(report.stored);
        for (int column = 0; column < languageColumns; ++column)
            std::cout << "  " << nameColumns[std::size_t(column)] << ": \"" << printable(names[std::size_t(column)]) << "\"\n";
        std::cout << "\nAbout box memo:\n";
        for (std::size_t row = 0; row < report.memo.size(); ++row)
            std::cout << "  " << (row < 10 ? " " : "") << row << " " << printable(report.memo[row]) << "\n";
    }
    std::cout << "\nFlag: " << (report.flag ? *report.flag : "none (" + report.flagLookedFor + " not found)")
              << "\n";
    if (!report.warnings.empty()) {
        std::cout << "\nWarnings:\n";
        for (const std::string &warning : report.warnings)
            std::cout << "  " << printable(warning) << "\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    bool json = false;
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--json" && !json) {
            json = true;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << usage;
            return 0;
        } else if (argument == "--version") {
            std::cout << "voltaria-lng " VOLTARIA_VERSION "\n";
            return 0;
        } else if (!file && (argument.empty() || argument[0] != '-' || argument == "-")) {
            file = std::string(argument);
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    if (!file) {
        std::cerr << usage;
        return 2;
    }

    LanguageFileRead read = loadLanguageFile(*file);
    if (read.outcome == LanguageFileOutcome::cannotOpen) {
        std::cerr << "voltaria-lng: cannot open " << *file << "\n";
        return 2;
    }

    Report report;
    report.file = *file;
    report.parsed = std::move(read.parsed);
    report.warnings = lineWarnings(report.parsed.lines);
    if (report.parsed.accepted) {
        for (std::size_t row = 0; row < firstInterfaceLine; ++row)
            report.memo.push_back(windows1252ToUtf8(memoLineText(report.parsed.lines[row])));
        storeLanguageLines(report.stored, report.parsed.lines);
    }
    report.flagLookedFor = flagFileName(*file);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(std::u8string(
                                    reinterpret_cast<const char8_t *>(report.flagLookedFor.data()),
                                    report.flagLookedFor.size())),
                                error))
        report.flag = report.flagLookedFor;

    if (json)
        printJson(report);
    else
        printText(report);
    return report.parsed.accepted ? 0 : 1;
}
