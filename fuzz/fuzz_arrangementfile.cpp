// SPDX-License-Identifier: GPL-3.0-or-later
// An arrangement file's bytes: either a refusal with a one-line reason and no
// contents, or charges inside the limits of arrangement.h that write out and
// read back the same.

#include "field/model/arrangementfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Calls abort instead of using assert, so the checks also hold in builds with NDEBUG, and
// libFuzzer reports the input as a crash; the message on stderr tells which rule broke.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The view carries the length, so zero bytes inside the input reach the parser too.
    const ParsedArrangementFile parsed =
        parseArrangementFile(std::string_view(reinterpret_cast<const char *>(data), size));
    // A refusal is a normal outcome: its error is checked and the run ends here, so the code below
    // can dereference the contents.
    if (!parsed.contents) {
        require(!parsed.error.empty(), "a refusal gives a reason");
        require(englishText(parsed.error).find('\n') == std::string::npos, "the reason is one line");
        return 0;
    }
    require(parsed.error.empty(), "accepted contents carry no error");
    const auto &charges = parsed.contents->arrangement.charges;
    require(!charges.empty() && charges.size() <= std::size_t(maxArrangedCharges), "1 to 12 charges");
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const ArrangedCharge &charge = charges[i];
        require(std::abs(charge.x) <= maxArrangedCoordinate && std::abs(charge.y) <= maxArrangedCoordinate,
                "coordinates within the limit");
        require(charge.q != 0 && std::abs(charge.q) <= maxChargeSize, "q within the limit, not 0");
        // Compares each charge only with those before it, so each pair is met once: charge 2
        // against 0 and 1, charge 0 against none.
        for (std::size_t j = 0; j < i; ++j)
            require(charges[j].x != charge.x || charges[j].y != charge.y, "no two charges on one point");
    }
    // Compares parsed contents, not bytes, so the written text may differ from the input.
    const ParsedArrangementFile again = parseArrangementFile(arrangementFileText(*parsed.contents));
    require(again.contents && *again.contents == *parsed.contents, "written contents read back the same");
    return 0;
}
