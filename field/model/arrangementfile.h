// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangement.h"
#include "field/model/reason.h"

#include <optional>
#include <string>
#include <string_view>

// A teacher's arrangement as a `.voltaria` file: UTF-8 JSON such as
//   {"voltaria": 1, "charges": [{"x": -210, "y": 0, "q": 2}, {"x": 210, "y": 0, "q": -1}]}
// with the view's toggles ("lines", "equipotentials", "components") as
// optional booleans beside the charges. Keys this program does not know are
// skipped, so that a later version's additions still read.

// The version this program writes, and the newest it reads.
constexpr int arrangementFileVersion = 1;

struct ArrangementFile {
    Arrangement arrangement;
    ArrangementToggles toggles;

    friend bool operator==(const ArrangementFile &, const ArrangementFile &) = default;
};

// Either the file's contents or, when they are refused, why: one line that
// names what is wrong and where ("charge 3's q is 0"), which the window and
// the page put into their user's language.
struct ParsedArrangementFile {
    std::optional<ArrangementFile> contents;
    Reason error;
};

// Reads a whole file's bytes. Every charge is checked against the limits of
// arrangement.h, so accepted contents are always drawable.
ParsedArrangementFile parseArrangementFile(std::string_view bytes);

// The file's text: the version first, then the toggles, then one charge per
// line, so that a teacher can read and edit it and a saved file changes only
// where the arrangement did.
std::string arrangementFileText(const ArrangementFile &file);
