// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/arrangementfile.h"

#include "field/model/reason.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::json;

// Every reason a file is refused for has one context, shared with the
// page's address, whose charges are refused in the same words.
Reason refusal(const char *pattern, std::vector<std::string> arguments = {})
{
    return {"Arrangement", pattern, std::move(arguments)};
}

// Where a byte is: its line and column, counted from 1 and in bytes, as the
// JSON reader counts.
struct Place {
    std::string line;
    std::string column;
};

Place placeOf(std::string_view bytes, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {std::to_string(line), std::to_string(offset - lineStart + 1)};
}

// Where the first byte sequence that is not well-formed UTF-8 begins (by
// Unicode's table of well-formed sequences: no overlong forms, no
// surrogates, nothing past U+10FFFF); npos when there is none. The JSON
// reader checks only inside strings and calls a bad byte elsewhere a syntax
// error, which would hide from the teacher that the editor saved another
// encoding.
std::size_t firstBadUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 1;
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            secondLow = lead == 0xE0 ? 0xA0 : 0x80;
            secondHigh = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            secondLow = lead == 0xF0 ? 0x90 : 0x80;
            secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return at;
        }
        if (bytes.size() - at < length)
            return at;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            const unsigned char low = i == 1 ? secondLow : 0x80;
            const unsigned char high = i == 1 ? secondHigh : 0xBF;
            if (next < low || next > high)
                return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

std::string hexByte(char byte)
{
    std::array<char, 5> text{};
    std::snprintf(text.data(), text.size(), "0x%02X", static_cast<unsigned char>(byte));
    return text.data();
}

// A value as the file spells it, in ASCII so that the message is safe on any
// terminal, and short enough for one line.
std::string shown(const Json &value)
{
    constexpr std::size_t longest = 40;
    std::string text = value.dump(-1, ' ', true);
    if (text.size() > longest)
        text = text.substr(0, longest) + "...";
    return text;
}

// The JSON reader's own account without its "[json.exception.parse_error.101]
// parse error at " prefix: "line 1, column 7: syntax error while parsing ...".
std::string readerMessage(std::string_view what)
{
    if (const std::size_t end = what.find("] "); what.starts_with('[') && end != std::string_view::npos)
        what.remove_prefix(end + 2);
    if (constexpr std::string_view parseError = "parse error at "; what.starts_with(parseError))
        what.remove_prefix(parseError.size());
    return std::string(what);
}

// Why the reader refused the text: its place, put into a sentence of ours,
// and what it found wrong there, which stays in the reader's English. An
// account without a place is given whole.
Reason notJson(const Json::parse_error &error)
{
    const std::string message = readerMessage(error.what());
    std::size_t line = 0;
    std::size_t column = 0;
    int detail = 0;
    if (std::sscanf(message.c_str(), "line %zu, column %zu: %n", &line, &column, &detail) != 2 || detail == 0)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "not JSON: %1"), {message});
    return refusal(QT_TRANSLATE_NOOP("Arrangement", "not JSON: line %1, column %2: %3"),
                   {std::to_string(line), std::to_string(column), message.substr(std::size_t(detail))});
}

// The reader's refusal of a number beyond any double, such as 1e400, which
// it quotes; any other account of its is given whole.
Reason beyondDoubles(const Json::exception &error)
{
    constexpr int numberOverflow = 406;
    const std::string message = readerMessage(error.what());
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (error.id != numberOverflow || open == close)
        return wordsAsGiven(message);
    return refusal(QT_TRANSLATE_NOOP("Arrangement", "number overflow parsing '%1'"),
                   {message.substr(open + 1, close - open - 1)});
}

// A whole number as JSON Schema counts them: 2 and 2.0 are whole, 2.5, "2"
// and true are not. Values beyond any limit here are clamped, which keeps
// them beyond it.
std::optional<std::int64_t> wholeNumber(const Json &value)
{
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    if (value.is_number_unsigned())
        return std::int64_t(std::min<std::uint64_t>(value.get<std::uint64_t>(), largest));
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    if (number != std::trunc(number))
        return std::nullopt;
    constexpr double bound = 1e18;
    return std::int64_t(std::clamp(number, -bound, bound));
}

// Reads charge `number`'s `key` as a whole number within low..high into
// `out`; empty when it is one, otherwise why not.
Reason readWhole(const Json &charge, int number, const char *key, int low, int high, int &out)
{
    const auto found = charge.find(key);
    if (found == charge.end())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1 has no \"%2\""), {std::to_string(number), key});
    const std::optional<std::int64_t> whole = wholeNumber(*found);
    if (!whole)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1's %2 is %3, not a whole number"),
                       {std::to_string(number), key, shown(*found)});
    if (*whole < low || *whole > high)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1's %2 is %3, outside %4 to %5"),
                       {std::to_string(number), key, shown(*found), std::to_string(low), std::to_string(high)});
    out = int(*whole);
    return {};
}

Reason readVersion(const Json &top)
{
    const auto found = top.find("voltaria");
    if (found == top.end())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "no \"voltaria\" version: not a Voltaria arrangement file"));
    const std::optional<std::int64_t> version = wholeNumber(*found);
    if (!version)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "the \"voltaria\" version is %1, not a whole number"),
                       {shown(*found)});
    if (*version > arrangementFileVersion)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "the file is version %1, newer than this program reads (%2); "
                                                        "a newer Voltaria reads it"),
                       {shown(*found), std::to_string(arrangementFileVersion)});
    if (*version < 1)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "the \"voltaria\" version is %1; versions start at 1"),
                       {shown(*found)});
    return {};
}

Reason readCharge(const Json &entry, int number, ArrangedCharge &charge)
{
    if (!entry.is_object())
        return refusal(QT_TRANSLATE_NOOP("Arrangement",
                                         "charge %1 is %2, not an object like {\"x\": 0, \"y\": 0, \"q\": 1}"),
                       {std::to_string(number), shown(entry)});
    if (Reason error = readWhole(entry, number, "x", -maxArrangedCoordinate, maxArrangedCoordinate, charge.x);
        !error.empty())
        return error;
    if (Reason error = readWhole(entry, number, "y", -maxArrangedCoordinate, maxArrangedCoordinate, charge.y);
        !error.empty())
        return error;
    if (Reason error = readWhole(entry, number, "q", -maxChargeSize, maxChargeSize, charge.q); !error.empty())
        return error;
    if (charge.q == 0)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1's q is 0; a charge is %2 to %3 other than 0"),
                       {std::to_string(number), std::to_string(-maxChargeSize), std::to_string(maxChargeSize)});
    return {};
}

Reason readCharges(const Json &top, Arrangement &arrangement)
{
    const auto found = top.find("charges");
    if (found == top.end())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "no \"charges\""));
    if (!found->is_array())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "\"charges\" is %1, not a list"), {shown(*found)});
    const std::string most = std::to_string(maxArrangedCharges);
    if (found->empty())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "\"charges\" is empty; an arrangement has 1 to %1 charges"),
                       {most});
    if (found->size() > std::size_t(maxArrangedCharges))
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "\"charges\" holds %1; an arrangement has 1 to %2 charges"),
                       {std::to_string(found->size()), most});

    for (const Json &entry : *found) {
        ArrangedCharge charge;
        if (Reason error = readCharge(entry, int(arrangement.charges.size()) + 1, charge); !error.empty())
            return error;
        arrangement.charges.push_back(charge);
    }
    // Two charges on one point would make the field there infinite twice over.
    const auto &charges = arrangement.charges;
    for (std::size_t first = 0; first < charges.size(); ++first) {
        for (std::size_t second = first + 1; second < charges.size(); ++second) {
            if (charges[first].x == charges[second].x && charges[first].y == charges[second].y)
                return refusal(QT_TRANSLATE_NOOP("Arrangement", "charges %1 and %2 are at the same point (%3, %4)"),
                               {std::to_string(first + 1), std::to_string(second + 1),
                                std::to_string(charges[first].x), std::to_string(charges[first].y)});
        }
    }
    return {};
}

Reason readToggles(const Json &top, ArrangementToggles &toggles)
{
    const std::array<std::pair<const char *, bool *>, 3> keys{{{"lines", &toggles.lines},
                                                               {"equipotentials", &toggles.equipotentials},
                                                               {"components", &toggles.components}}};
    for (const auto &[key, toggle] : keys) {
        const auto found = top.find(key);
        if (found == top.end())
            continue;
        if (!found->is_boolean())
            return refusal(QT_TRANSLATE_NOOP("Arrangement", "\"%1\" is %2, not true or false"), {key, shown(*found)});
        *toggle = found->get<bool>();
    }
    return {};
}

Reason readContents(std::string_view bytes, ArrangementFile &file)
{
    if (bytes.empty())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "the file is empty"));
    if (const std::size_t bad = firstBadUtf8(bytes); bad != std::string_view::npos) {
        const Place place = placeOf(bytes, bad);
        return refusal(QT_TRANSLATE_NOOP("Arrangement",
                                         "not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character"),
                       {hexByte(bytes[bad]), place.line, place.column});
    }
    Json top;
    try {
        top = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error &error) {
        // The reader counts the end of the input as one byte past it.
        if (error.byte > bytes.size()) {
            const Place end = placeOf(bytes, bytes.size());
            return refusal(QT_TRANSLATE_NOOP("Arrangement", "not JSON: the file ends at line %1, column %2 before "
                                                            "its JSON does (is it cut short?)"),
                           {end.line, end.column});
        }
        return notJson(error);
    } catch (const Json::exception &error) {
        return beyondDoubles(error);
    }
    if (!top.is_object())
        return refusal(QT_TRANSLATE_NOOP("Arrangement",
                                         "the file holds %1, not a JSON object {\"voltaria\": 1, \"charges\": [...]}"),
                       {shown(top)});
    if (Reason error = readVersion(top); !error.empty())
        return error;
    if (Reason error = readCharges(top, file.arrangement); !error.empty())
        return error;
    return readToggles(top, file.toggles);
}

} // namespace

ParsedArrangementFile parseArrangementFile(std::string_view bytes)
{
    ParsedArrangementFile parsed;
    ArrangementFile file;
    parsed.error = readContents(bytes, file);
    if (parsed.error.empty())
        parsed.contents = std::move(file);
    return parsed;
}

std::string arrangementFileText(const ArrangementFile &file)
{
    // Only whole numbers and booleans: nothing needs escaping, so the text
    // is laid out here as a teacher should see it.
    const auto flag = [](bool on) { return on ? "true" : "false"; };
    const ArrangementToggles &toggles = file.toggles;
    std::string text = "{\n  \"voltaria\": " + std::to_string(arrangementFileVersion) + ",\n";
    text += std::string("  \"lines\": ") + flag(toggles.lines) + ",\n";
    text += std::string("  \"equipotentials\": ") + flag(toggles.equipotentials) + ",\n";
    text += std::string("  \"components\": ") + flag(toggles.components) + ",\n";
    text += "  \"charges\": [\n";
    const auto &charges = file.arrangement.charges;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        text += "    {\"x\": " + std::to_string(charges[i].x) + ", \"y\": " + std::to_string(charges[i].y)
            + ", \"q\": " + std::to_string(charges[i].q) + '}';
        text += i + 1 < charges.size() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}
