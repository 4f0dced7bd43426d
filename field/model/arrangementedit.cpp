// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/arrangementedit.h"

#include "field/model/configuration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// The reasons share the file reader's context: the same sentences, such as
// two charges at one point, are translated once.
Reason refusal(const char *pattern, std::vector<std::string> arguments)
{
    // The context has to be the one the QT_TRANSLATE_NOOP marks below name, since a translation is
    // looked up by context and pattern together. The pattern stays untranslated here, with its
    // arguments kept apart for %1, %2 and so on.
    return {"Arrangement", pattern, std::move(arguments)};
}

bool validIndex(const Arrangement &arrangement, int index)
{
    // The sign is tested before the cast to unsigned, so -1, which nextCharge gives for an empty
    // arrangement, is never a valid index.
    return index >= 0 && std::size_t(index) < arrangement.charges.size();
}

bool validCharge(int q)
{
    return q != 0 && q >= -maxChargeSize && q <= maxChargeSize;
}

// Whether a charge other than `except` lies at (x, y).
bool occupied(const Arrangement &arrangement, int x, int y, int except = -1)
{
    // The default of -1 for `except` matches no index, so every charge counts. A caller that asks
    // about a charge already in the list passes its index, or the charge would be found to block
    // itself.
    for (std::size_t i = 0; i < arrangement.charges.size(); ++i) {
        if (int(i) != except && arrangement.charges[i].x == x && arrangement.charges[i].y == y)
            return true;
    }
    return false;
}

long long squaredDistance(long long ax, long long ay, long long bx, long long by)
{
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

bool farFromAll(const Arrangement &arrangement, int x, int y, int spacing)
{
    // Squares are compared, which spares the root and keeps the test exact. A charge exactly
    // `spacing` away is far enough, and an empty arrangement passes. The spacing is widened before
    // it is multiplied: 50000 squared is 2.5e9, beyond a 32-bit int.
    return std::all_of(arrangement.charges.begin(), arrangement.charges.end(), [&](const ArrangedCharge &charge) {
        return squaredDistance(charge.x, charge.y, x, y) >= (long long)spacing * spacing;
    });
}

// The compact form's pieces.

std::string_view trimmed(std::string_view text)
{
    // Only spaces go; a tab or a line break stays and is later refused as part of a number.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    // The parts are views into the caller's text and copy nothing, so that text must outlive them.
    // Empty parts are kept: n separators give n + 1 parts, "1,2," gives "1", "2" and "", and an
    // empty text gives one empty part.
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        // At the last part `at` is npos, and substr then takes all that is left.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// A piece of the text as the message shows it: quoted, in ASCII (any other
// byte as \xNN) so that it is safe anywhere, and short enough for one line.
std::string shown(std::string_view text)
{
    // Counts bytes of the input, not of the output, where an escaped byte takes four characters.
    constexpr std::size_t longest = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < longest; ++i) {
        // Without the cast a byte from 0x80 up could be a negative char and would be sign-extended
        // on its way to %02X.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            out += char(byte);
        } else {
            // Room for the backslash, the x, two hex digits and the terminating zero; a quote in
            // the text comes out as \x22.
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
            out += escaped.data();
        }
    }
    if (text.size() > longest)
        out += "...";
    return out + '"';
}

// An optional sign and digits; the value clamped far beyond any limit, which
// keeps it beyond it.
std::optional<long long> wholeNumber(std::string_view text)
{
    bool negative = false;
    // One sign at most is taken off: the second one in "+-5" meets the digit test below and is
    // refused.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Tested after the sign is removed, so that a lone "-" is no number either.
    if (text.empty())
        return std::nullopt;
    constexpr long long bound = 1'000'000'000'000LL;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Clamped at every digit, so value * 10 never passes 1e13 and cannot overflow however many
        // digits follow. Once at the bound the value stays there, and the range check in readWhole
        // still refuses it.
        value = std::min(bound, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

// Reads charge `number`'s `key` from its piece of the text as a whole
// number within low..high into `out`; empty when it is one, otherwise why not.
Reason readWhole(std::string_view piece, int number, const char *key, int low, int high, int &out)
{
    const std::string_view text = trimmed(piece);
    if (text.empty())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1's %2 is missing; a charge is x,y,q, three whole "
                                                        "numbers such as -210,0,2"),
                       {std::to_string(number), key});
    const std::optional<long long> whole = wholeNumber(text);
    if (!whole)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1's %2 is %3, not a whole number"),
                       {std::to_string(number), key, shown(text)});
    // By now the text is known to be a sign and digits, so the message quotes it as typed, without
    // the escapes of shown. The clamped value would be the wrong one to show.
    if (*whole < low || *whole > high)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1's %2 is %3, outside %4 to %5"),
                       {std::to_string(number), key, std::string(text), std::to_string(low), std::to_string(high)});
    // Written only on success, and the check against the int limits low and high makes the
    // narrowing exact.
    out = int(*whole);
    return {};
}

Reason readCharge(std::string_view entry, int number, ArrangedCharge &charge)
{
    const std::vector<std::string_view> parts = split(entry, ',');
    // Comes before the count of parts, because a blank entry splits into one part and would
    // otherwise be reported as malformed. The entry after the last semicolon of "0,0,1;" ends
    // here, as charge 2.
    if (trimmed(entry).empty())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1 is empty; a charge is x,y,q, three whole numbers "
                                                        "such as -210,0,2"),
                       {std::to_string(number)});
    if (parts.size() != 3)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1 is %2, not x,y,q: three whole numbers such as "
                                                        "-210,0,2"),
                       {std::to_string(number), shown(entry)});
    if (Reason error = readWhole(parts[0], number, "x", -maxArrangedCoordinate, maxArrangedCoordinate, charge.x);
        !error.empty())
        return error;
    if (Reason error = readWhole(parts[1], number, "y", -maxArrangedCoordinate, maxArrangedCoordinate, charge.y);
        !error.empty())
        return error;
    if (Reason error = readWhole(parts[2], number, "q", -maxChargeSize, maxChargeSize, charge.q); !error.empty())
        return error;
    // The range -9 to 9 given to readWhole lets 0 through, so it is refused separately.
    if (charge.q == 0)
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "charge %1's q is 0; a charge is %2 to %3 other than 0"),
                       {std::to_string(number), std::to_string(-maxChargeSize), std::to_string(maxChargeSize)});
    return {};
}

Reason readText(std::string_view text, Arrangement &arrangement)
{
    const std::string most = std::to_string(maxArrangedCharges);
    // A blank text would split into one blank entry and be blamed on charge 1.
    if (trimmed(text).empty())
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "no charges; an arrangement has 1 to %1 charges, written "
                                                        "x,y,q;x,y,q such as -210,0,2;210,0,-1"),
                       {most});
    const std::vector<std::string_view> entries = split(text, ';');
    // Entries are counted before any is read, so a text with too many is refused for that even if
    // some are malformed too. A trailing semicolon counts: 12 charges and one more ";" make 13.
    if (entries.size() > std::size_t(maxArrangedCharges))
        return refusal(QT_TRANSLATE_NOOP("Arrangement", "%1 charges; an arrangement has 1 to %2 charges"),
                       {std::to_string(entries.size()), most});
    for (const std::string_view entry : entries) {
        ArrangedCharge charge;
        // The number is the entry's place counted from 1. That holds because the arrangement comes
        // in empty and each earlier entry was either appended or ended the reading.
        if (Reason error = readCharge(entry, int(arrangement.charges.size()) + 1, charge); !error.empty())
            return error;
        arrangement.charges.push_back(charge);
    }
    const auto &charges = arrangement.charges;
    // Each pair is compared once, and the first clash in reading order is reported. It waits until
    // all entries are read, so a malformed charge is named before a shared point.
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

} // namespace

bool isValidArrangement(const Arrangement &arrangement)
{
    const auto &charges = arrangement.charges;
    if (charges.empty() || charges.size() > std::size_t(maxArrangedCharges))
        return false;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const ArrangedCharge &charge = charges[i];
        // Passing the charge's own index leaves only the others to clash with.
        if (!validCharge(charge.q) || std::abs(charge.x) > maxArrangedCoordinate
            || std::abs(charge.y) > maxArrangedCoordinate || occupied(arrangement, charge.x, charge.y, int(i)))
            return false;
    }
    return true;
}

int clampedCoordinate(long long coordinate)
{
    // Taking a long long lets a caller pass a sum too large for int and still land on the edge:
    // 12000 becomes 5000.
    return int(std::clamp<long long>(coordinate, -maxArrangedCoordinate, maxArrangedCoordinate));
}

bool moveCharge(Arrangement &arrangement, int index, long long x, long long y)
{
    if (!validIndex(arrangement, index))
        return false;
    // The clamped point is the one tested: a move to (6000, 0) is refused if another charge lies
    // at (5000, 0). A refused move changes nothing, while a move to the charge's present place
    // succeeds.
    const int toX = clampedCoordinate(x);
    const int toY = clampedCoordinate(y);
    if (occupied(arrangement, toX, toY, index))
        return false;
    arrangement.charges[std::size_t(index)].x = toX;
    arrangement.charges[std::size_t(index)].y = toY;
    return true;
}

int steppedCharge(int q, bool up)
{
    int next = q + (up ? 1 : -1);
    // Steps over 0, which is no charge: -1 goes up to 1. At the ends the step is dropped, so 9 up
    // stays 9.
    if (next == 0)
        next += up ? 1 : -1;
    return validCharge(next) ? next : q;
}

bool stepCharge(Arrangement &arrangement, int index, bool up)
{
    if (!validIndex(arrangement, index))
        return false;
    int &q = arrangement.charges[std::size_t(index)].q;
    const int next = steppedCharge(q, up);
    // An unchanged charge means it was at its limit, and the caller learns that nothing happened.
    if (next == q)
        return false;
    q = next;
    return true;
}

std::optional<int> addCharge(Arrangement &arrangement, long long x, long long y, int q)
{
    const int atX = clampedCoordinate(x);
    const int atY = clampedCoordinate(y);
    if (arrangement.charges.size() >= std::size_t(maxArrangedCharges) || !validCharge(q)
        || occupied(arrangement, atX, atY))
        return std::nullopt;
    // Appended at the end, so the indexes of the charges already there stay as they are.
    arrangement.charges.push_back({atX, atY, q});
    return int(arrangement.charges.size()) - 1;
}

std::optional<ArrangementPoint> freePointNear(const Arrangement &arrangement, long long x, long long y, int spacing)
{
    const int atX = clampedCoordinate(x);
    const int atY = clampedCoordinate(y);
    // The spacing divides below, so it must not be 0. At 1 or more it also makes farFromAll refuse
    // a point that is already taken.
    spacing = std::max(spacing, 1);
    if (farFromAll(arrangement, atX, atY, spacing))
        return ArrangementPoint{atX, atY};
    // Squares of half-side k·spacing, each searched nearest first and, among
    // equally near points, clockwise from the right (y points down).
    const int largest = 2 * maxArrangedCoordinate / spacing + 1;
    // The allowed square is 10000 pixels wide, so no ring past `largest` can reach into it: a
    // spacing of 70 gives 10000 / 70 + 1 = 143, and 143 · 70 = 10010. The order is by distance
    // only within a ring: the corners of ring 3 (squared distance 18) come before the sides of
    // ring 4 (16).
    for (int k = 1; k <= largest; ++k) {
        std::vector<std::pair<int, int>> ring;
        for (int dx = -k; dx <= k; ++dx) {
            for (int dy = -k; dy <= k; ++dy) {
                // Keeps the outline of the square alone, 8k steps, as the inside was searched by
                // the smaller rings.
                if (std::max(std::abs(dx), std::abs(dy)) == k)
                    ring.emplace_back(dx, dy);
            }
        }
        // atan2 gives -π to π; a negative angle gets a full turn added, so straight up sorts at
        // 3π/2, after right (0), down (π/2) and left (π).
        const auto angle = [](const std::pair<int, int> &step) {
            const double a = std::atan2(double(step.second), double(step.first));
            return a < 0 ? a + 2 * 3.14159265358979323846 : a;
        };
        // No two steps of a ring share both distance and angle, so the order is fully determined
        // although std::sort is not stable. The squares fit an int: k is at most 10001, which
        // makes the sum about 2e8.
        std::sort(ring.begin(), ring.end(), [&](const auto &a, const auto &b) {
            const int da = a.first * a.first + a.second * a.second;
            const int db = b.first * b.first + b.second * b.second;
            return da != db ? da < db : angle(a) < angle(b);
        });
        for (const auto &[dx, dy] : ring) {
            // In long long because a huge spacing still gets one ring, and its points can lie
            // beyond the range of int.
            const long long cx = (long long)atX + (long long)dx * spacing;
            const long long cy = (long long)atY + (long long)dy * spacing;
            // Points outside are skipped, not clamped, which keeps the candidates on the grid
            // around the start.
            if (std::abs(cx) > maxArrangedCoordinate || std::abs(cy) > maxArrangedCoordinate)
                continue;
            if (farFromAll(arrangement, int(cx), int(cy), spacing))
                return ArrangementPoint{int(cx), int(cy)};
        }
    }
    // Says that no grid point around the start is free, not that no pixel is.
    return std::nullopt;
}

bool removeCharge(Arrangement &arrangement, int index)
{
    // The last charge cannot be removed, as an arrangement without charges is not valid.
    if (!validIndex(arrangement, index) || arrangement.charges.size() <= 1)
        return false;
    // Every later charge moves down one index, so an index held from before may now mean another
    // charge.
    arrangement.charges.erase(arrangement.charges.begin() + index);
    return true;
}

std::optional<int> chargeAt(const Arrangement &arrangement, double x, double y, double radius)
{
    std::optional<int> found;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < arrangement.charges.size(); ++i) {
        const double dx = x - arrangement.charges[i].x;
        const double dy = y - arrangement.charges[i].y;
        const double squared = dx * dx + dy * dy;
        // The radius is inclusive, and among equally near charges the later one wins: with charges
        // at (0, 0) and (10, 0), a point at (5, 0) and radius 6, both have 25 <= 36 and index 1 is
        // found.
        if (squared <= radius * radius && squared <= nearest) {
            nearest = squared;
            found = int(i);
        }
    }
    return found;
}

int nextCharge(const Arrangement &arrangement, int selected, bool backwards)
{
    const int count = int(arrangement.charges.size());
    if (count == 0)
        return -1;
    // With nothing selected, going forwards starts at the first charge and going backwards at the
    // last.
    if (!validIndex(arrangement, selected))
        return backwards ? count - 1 : 0;
    // Adding count - 1 instead of taking 1 away keeps the remainder from going negative: from 0 of
    // 3 backwards, (0 + 2) % 3 = 2.
    return backwards ? (selected + count - 1) % count : (selected + 1) % count;
}

std::optional<Arrangement> presetArrangement(int configuration)
{
    // The apart presets' offset: 70 pixels times their spacing factor of 3.
    constexpr int apart = 210;
    switch (configuration) {
    case PositiveCharge:
        return Arrangement{{{0, 0, 1}}};
    case NegativeCharge:
        return Arrangement{{{0, 0, -1}}};
    case Dipole:
        return Arrangement{{{-apart, 0, 1}, {apart, 0, -1}}};
    case TwoPositive:
        return Arrangement{{{-apart, 0, 1}, {apart, 0, 1}}};
    case Quadrupole:
        // The positive charges lie left and right and the negative ones below and above, as y
        // points down.
        return Arrangement{{{-apart, 0, 1}, {apart, 0, 1}, {0, apart, -1}, {0, -apart, -1}}};
    default:
        return std::nullopt;
    }
}

ParsedArrangementText parseArrangementText(std::string_view text)
{
    ParsedArrangementText parsed;
    Arrangement arrangement;
    parsed.error = readText(text, arrangement);
    // A failed reading may leave the first few charges in the local arrangement; they are dropped,
    // so the result carries either an error or a whole arrangement.
    if (parsed.error.empty())
        parsed.arrangement = std::move(arrangement);
    return parsed;
}

std::string arrangementText(const Arrangement &arrangement)
{
    std::string text;
    for (const ArrangedCharge &charge : arrangement.charges) {
        if (!text.empty())
            text += ';';
        // The form readText takes, without spaces or plus signs, so a valid arrangement reads back
        // equal, in the same order: "-210,0,1;210,0,-1" for the dipole. An empty one gives an
        // empty text, which readText refuses.
        text += std::to_string(charge.x) + ',' + std::to_string(charge.y) + ',' + std::to_string(charge.q);
    }
    return text;
}
