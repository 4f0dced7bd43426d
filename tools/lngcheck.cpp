// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/lngcheck.h"

#include "field/model/reason.h"
#include "lang/filenames.h"
#include "lang/helppagename.h"
#include "lang/languagefile.h"
#include "lang/languages.h"
#include "lang/terminaltext.h"
#include "lang/utf8text.h"
#include "tools/jsonstring.h"
#include "ui/flagpicture.h"
#include "ui/interfacecatalogue.h"

#include <QImage>

#include <array>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Checks one language file from the command line and reports on it as text or as JSON.
// runVoltariaLng hands the arguments to check, which loads the file, gathers the findings in a
// Report and passes that to printText or printJson; runVoltariaLng then flushes the output and may
// replace the exit status. Texts are reported from the string table after storing, not from the
// raw lines, so cuts show as the program makes them. The names below are indexed by UiEntry value
// and also by line offset from firstInterfaceLine, so their order must follow both.
constexpr std::array<std::string_view, uiEntryCount - 1> roleNames{
    "hintComponents", "hintClearScreen", "hintZoom", "hintLines", "hintHelp",
    "hintAbout", "hintLoadLanguage", "msgCannotLoad", "creditTranslation", "labelHomePage",
    "nameItalian", "nameFrench", "nameEnglish", "labelVisitSite", "labelSiteName",
    "labelSiteDescription", "titleSpaced", "titleUpper", "configPositive", "configNegative",
    "configDipole", "configTwoPositive", "configQuadrupole", "configWire", "titlePlain",
};
constexpr std::array<std::string_view, languageColumns> nameColumns{
    "in Italian", "in French", "in English", "in the language itself"};

// Past this many characters a line's text is cut: the text after the prefix
// is stored in a cell of the string table.
constexpr std::size_t lastCharacterTaken = linePrefixLength + uiCellCapacity;

// Goes to the output with status 0 for --help, and to the error stream with status 2 for bad
// arguments. The exit statuses listed here are the ones check and runVoltariaLng return, so they
// have to change together.
const char usage[] =
    "Usage: voltaria-lng [--json] FILE\n"
    "Reads a Voltaria language file as the program does and shows whether it is\n"
    "accepted, every text as the program stores it, and warnings for texts that\n"
    "are cut, lines that lack their prefix, a name the program does not read and\n"
    "a title that names no help page. Lines are counted from 0.\n"
    "\n"
    "Options:\n"
    "  --json     prints the report as one JSON object\n"
    "  --help     prints this text\n"
    "  --version  prints the version\n"
    "\n"
    "A language file is Windows-1252 text, or UTF-8 text that begins with the\n"
    "byte order mark, of exactly 112 lines, each beginning with a three-character\n"
    "prefix: 83 lines of the about box's notes, 25 interface texts and the\n"
    "language's name in Italian, French, English and in itself. The report names\n"
    "the encoding read, and a UTF-8 file's first line that is not valid UTF-8.\n"
    "The flag looked for is FILE with \".bmp\" in place of its extension, and the\n"
    "catalogue of the texts the file has no line for FILE with \".qm\".\n"
    "\n"
    "Exit status:\n"
    "  0  the file is accepted\n"
    "  1  the file is rejected, or the report cannot be written\n"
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

// Works on the raw lines, so a rejected file gets these warnings too. Lengths are counted in
// characters, not bytes: an accented letter counts once although UTF-8 stores it in two bytes.
std::vector<std::string> lineWarnings(const std::vector<std::string> &lines)
{
    std::vector<std::string> warnings;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::string &text = lines[line];
        const bool memo = line < firstInterfaceLine;
        // Interface lines and the loaded language's own name lose their
        // fourth character as well; the names of lines 108 to 110 keep it.
        const bool dropsFourth = !memo && (line < firstLanguageNameLine || line == languageFileLineCount - 1);
        const std::size_t prefix = dropsFourth ? linePrefixLength + 1 : linePrefixLength;
        const std::string where = lineName(line) + ", " + lineRole(line);
        const std::size_t characters = utf8CharacterCount(text);
        if (characters < prefix) {
            // Memo lines are left out because the limit belongs to the string table's cells, and
            // the memo is not kept there.
            warnings.push_back(where + ": shorter than " + std::to_string(prefix)
                               + " characters, so its prefix is missing and its text is empty");
        } else if (!memo && line < languageFileLineCount && characters > lastCharacterTaken) {
            const std::size_t kept = lastCharacterTaken - prefix;
            warnings.push_back(where + ": the text is cut to " + std::to_string(kept) + " characters; \""
                               + std::string(utf8After(text, lastCharacterTaken))
                               + "\" is lost");
        }
    }
    return warnings;
}

std::string_view encodingName(LanguageFileEncoding encoding)
{
    return encoding == LanguageFileEncoding::utf8 ? "UTF-8" : "Windows-1252";
}

// The indent is that of the line holding the array's key: entries go two blanks deeper and the
// closing bracket lines up with the key. An empty list stays on one line as "[]".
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

// All that either printer needs. `stored` and `memo` are filled only for an accepted file, so
// check parsed.accepted before reading them. `flag` is set only when the picture can be shown;
// `flagFileExists` then tells a missing flag from an unusable one.
struct Report {
    std::string file;
    ParsedLanguageFile parsed;
    Languages stored;
    std::vector<std::string> memo;
    std::optional<std::string> flag;
    std::string flagLookedFor;
    bool flagFileExists = false;
    // The companion catalogue the program reads for the texts that the file
    // has no line for; empty when there is none.
    std::string catalogue;
    std::vector<std::string> warnings;
};

// What the program does with the file as a whole: it reads only a name
// ending exactly in ".lng", and opens a help page only under a title that
// stays in its folder.
std::vector<std::string> fileWarnings(const std::string &file, const Report &report)
{
    std::vector<std::string> warnings;
    const std::string_view extension = fileExtension(file);
    // The comparison is case-sensitive, so ".LNG" is not accepted as ".lng".
    if (extension != ".lng")
        warnings.push_back("the name ends in \"" + std::string(extension)
                           + "\", not exactly \".lng\": the program's L button does not read the file");
    constexpr std::size_t titleLine = firstInterfaceLine + std::size_t(UiEntry::titlePlain);
    // A rejected file has stored no texts, so there is no title to judge.
    if (report.parsed.accepted) {
        const std::string &title = report.stored.uiStrings.get(UiEntry::titlePlain, loadedLanguageColumn);
        if (!isHelpPageName(title))
            warnings.push_back(lineName(titleLine) + ", titlePlain: \"" + title
                               + "\" names no help page: it may hold no /, \\, : or control character");
    }
    return warnings;
}

// Reads one table entry across all its columns, in the order of nameColumns. This is the entry
// roleNames leaves out, which is why that array is one shorter than uiEntryCount.
std::vector<std::string> languageNames(const Languages &stored)
{
    std::vector<std::string> names;
    for (int column = 0; column < languageColumns; ++column)
        names.push_back(stored.uiStrings.get(UiEntry::nameLoadedLanguage, column));
    return names;
}

// Keys whose value is missing are written as null, so a reader finds them in every report; only
// "catalogue" is left out when there is none. Names and texts go through jsonString, which keeps
// the output valid whatever bytes the file name or the file holds.
void printJson(std::ostream &stream, const Report &report)
{
    const bool accepted = report.parsed.accepted;
    std::string out = "{\n";
    out += "  \"file\": " + jsonString(report.file) + ",\n";
    out += std::string("  \"accepted\": ") + (accepted ? "true" : "false") + ",\n";
    out += "  \"reason\": " + (accepted ? std::string("null") : jsonString(report.parsed.reason)) + ",\n";
    // A count that stopped early would mislead: no count at all.
    out += "  \"lines\": "
           + (report.parsed.lineCountComplete ? std::to_string(report.parsed.lineCount) : std::string("null"))
           + ",\n";
    out += "  \"encoding\": " + jsonString(encodingName(report.parsed.encoding)) + ",\n";
    if (accepted) {
        out += "  \"texts\": {";
        for (std::size_t entry = 0; entry < roleNames.size(); ++entry) {
            out += entry == 0 ? "\n" : ",\n";
            out += "    " + jsonString(roleNames[entry]) + ": "
                   + jsonString(std::string(
                       report.stored.uiStrings.get(UiEntry(entry), loadedLanguageColumn)));
        }
        out += "\n  },\n";
        out += "  \"languageNames\": " + jsonArray(languageNames(report.stored), "  ") + ",\n";
        out += "  \"memo\": " + jsonArray(report.memo, "  ") + ",\n";
    } else {
        out += "  \"texts\": null,\n  \"languageNames\": null,\n  \"memo\": null,\n";
    }
    out += "  \"flag\": " + (report.flag ? jsonString(*report.flag) : std::string("null")) + ",\n";
    if (!report.catalogue.empty())
        out += "  \"catalogue\": " + jsonString(report.catalogue) + ",\n";
    out += "  \"warnings\": " + jsonArray(report.warnings, "  ") + "\n}\n";
    stream << out;
}

// The texts, names and memo lines come from the file and may hold control characters, so they pass
// through terminalText before they reach a terminal. Here the warnings section is left out when
// empty, where the JSON report prints an empty array.
void printText(std::ostream &out, const Report &report)
{
    out << terminalText(report.file) << ": ";
    if (!report.parsed.accepted)
        out << "rejected: " << report.parsed.reason << "\n";
    else
        out << "accepted (" << report.parsed.lineCount << " lines)\n";
    out << "Encoding: " << encodingName(report.parsed.encoding) << "\n";
    if (report.parsed.accepted) {
        out << "\nInterface texts:\n";
        for (std::size_t entry = 0; entry < roleNames.size(); ++entry)
            out << "  " << roleNames[entry] << ": \""
                      << terminalText(std::string(
                             report.stored.uiStrings.get(UiEntry(entry), loadedLanguageColumn)))
                      << "\"\n";
        out << "\nLanguage name:\n";
        const std::vector<std::string> names = languageNames(report.stored);
        for (int column = 0; column < languageColumns; ++column)
            out << "  " << nameColumns[std::size_t(column)] << ": \"" << terminalText(names[std::size_t(column)]) << "\"\n";
        out << "\nAbout box memo:\n";
        // The extra blank lines up one-digit row numbers with two-digit ones; the last memo row is
        // 82.
        for (std::size_t row = 0; row < report.memo.size(); ++row)
            out << "  " << (row < 10 ? " " : "") << row << " " << terminalText(report.memo[row]) << "\n";
    }
    // Closes the bracket opened in the next statement, as in "none (vtdeutsch.bmp not found)".
    const std::string noFlag = report.flagFileExists ? " is no flag the program shows)" : " not found)";
    out << "\nFlag: " << terminalText(report.flag ? *report.flag : "none (" + report.flagLookedFor + noFlag)
        << "\n";
    if (!report.catalogue.empty())
        out << "Catalogue: " << terminalText(report.catalogue) << "\n";
    if (!report.warnings.empty()) {
        out << "\nWarnings:\n";
        for (const std::string &warning : report.warnings)
            out << "  " << terminalText(warning) << "\n";
    }
}

} // namespace

namespace {

// The path is passed as char8_t so that it is read as UTF-8 whatever the system's encoding. With
// the error_code overload, a failed lookup gives false instead of throwing.
bool fileExists(const std::string &path)
{
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::path(std::u8string(reinterpret_cast<const char8_t *>(path.data()), path.size())), error);
}

// Returns 0 for an accepted file, 1 for a rejected one and 2 for bad arguments or a file that
// cannot be opened. Arguments are taken from left to right, so --help answers at once and later
// ones are not looked at, but a bad argument before it still ends in the usage error.
int check(int argc, const char *const argv[], std::ostream &out, std::ostream &errors)
{
    bool json = false;
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A second --json matches no branch but the last, and so counts as a bad argument.
        if (argument == "--json" && !json) {
            json = true;
        } else if (argument == "--help" || argument == "-h") {
            out << usage;
            return 0;
        } else if (argument == "--version") {
            out << "voltaria-lng " VOLTARIA_VERSION "\n";
            // An empty argument and a lone "-" are taken as file names; a second name, or anything
            // else that begins with "-", is an error.
            return 0;
        } else if (!file && (argument.empty() || argument[0] != '-' || argument == "-")) {
            file = std::string(argument);
        } else {
            errors << usage;
            return 2;
        }
    }
    if (!file) {
        errors << usage;
        return 2;
    }

    LanguageFileRead read = loadLanguageFile(*file);
    // Only this outcome ends without a report; for any other, the parsed result carries the
    // verdict and its reason.
    if (read.outcome == LanguageFileOutcome::cannotOpen) {
        errors << "voltaria-lng: cannot open " << terminalText(*file) << ": " << englishText(read.error) << "\n";
        return 2;
    }

    Report report;
    report.file = *file;
    report.parsed = std::move(read.parsed);
    report.warnings = lineWarnings(report.parsed.lines);
    if (report.parsed.accepted) {
        // Acceptance guarantees the full 112 lines, so the memo rows can be indexed without a
        // check.
        for (std::size_t row = 0; row < firstInterfaceLine; ++row)
            report.memo.emplace_back(memoLineText(report.parsed.lines[row]));
        // Must run before fileWarnings, which reads the title from the stored table.
        storeLanguageLines(report.stored, report.parsed.lines);
    }
    const std::vector<std::string> whole = fileWarnings(*file, report);
    // Warnings about the whole file go ahead of those about single lines; the flag's and the
    // catalogue's follow at the end.
    report.warnings.insert(report.warnings.begin(), whole.begin(), whole.end());
    report.flagLookedFor = flagFileName(*file);
    report.flagFileExists = fileExists(report.flagLookedFor);
    // The flag the program would show, decided as the program decides it.
    if (!loadFlagPicture(report.flagLookedFor).isNull())
        report.flag = report.flagLookedFor;
    else if (report.flagFileExists)
        report.warnings.push_back("flag " + report.flagLookedFor
                                  + ": not a BMP of at least 16 x 16 pixels, so the program shows no flag");
    const std::string catalogueLookedFor = catalogueFileName(*file);
    // An empty result means either no file or one that cannot be used; only the second deserves a
    // warning, hence the separate look for the file.
    if (!companionCatalogue(*file).isEmpty())
        report.catalogue = catalogueLookedFor;
    else if (fileExists(catalogueLookedFor))
        report.warnings.push_back("catalogue " + catalogueLookedFor
                                  + ": not a catalogue Qt reads, so the program shows the texts the file has"
                                    " no line for in the system's language");

    if (json)
        printJson(out, report);
    else
        printText(out, report);
    // Warnings do not change the status: a file with cut texts still returns 0.
    return report.parsed.accepted ? 0 : 1;
}

} // namespace

int runVoltariaLng(int argc, const char *const argv[], std::ostream &out, std::ostream &errors)
{
    const int status = check(argc, argv, out, errors);
    // The report is buffered: a full disk or a closed pipe shows only now,
    // and a report that was lost must not pass for one that was read.
    errno = 0;
    if (!out.flush()) {
        // Taken before anything is written to the error stream, since that may change errno. If an
        // earlier write had already failed, the flush may set no errno, and the message then gives
        // no reason.
        const int reason = errno;
        errors << "voltaria-lng: cannot write the report"
               << (reason != 0 ? ": " + std::generic_category().message(reason) : std::string()) << "\n";
        // Replaces whatever check returned, so even an accepted file ends with 1 when its report
        // was lost.
        return 1;
    }
    return status;
}
