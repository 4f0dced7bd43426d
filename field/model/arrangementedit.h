// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangement.h"
#include "field/model/reason.h"

#include <optional>
#include <string>
#include <string_view>

// Editing a teacher's arrangement, for the window and the page alike: each
// operation either makes the change and keeps every limit of arrangement.h
// (1 to 12 charges, coordinates within ±5000, q in -9..9 other than 0, no two
// charges on one point), or refuses and leaves the arrangement as it was.
// Positions are in picture pixels relative to the picture's centre, as the
// arrangement holds them; a charge is named by its index in the list.

// The radius of the ring the view draws around a charge (chargeRadius of
// field/view/chargesymbol.h, which checks that the two agree): a press
// within it is a press on the charge.
constexpr int arrangedChargeRadius = 5;

// True when `arrangement` keeps every limit above.
bool isValidArrangement(const Arrangement &arrangement);

// A coordinate clamped to ±maxArrangedCoordinate.
int clampedCoordinate(long long coordinate);

// Moves charge `index` to (x, y), each clamped to the limits. Refused (false)
// for no such charge, or when another charge is at the clamped point; true
// also when the charge is already there.
bool moveCharge(Arrangement &arrangement, int index, long long x, long long y);

// The charge after q changes by one step up (`up`) or down, skipping 0, so
// that -1 and +1 are neighbours; q itself at the end of -9..9.
int steppedCharge(int q, bool up);
// Changes charge `index`'s q by one step; false, changing nothing, for no
// such charge or at the end of -9..9.
bool stepCharge(Arrangement &arrangement, int index, bool up);

// Adds a charge of `q` at (x, y), clamped to the limits, after the others;
// its index, or nothing when refused: the arrangement holds 12 already, q is
// outside -9..9 or 0, or another charge is at that point.
std::optional<int> addCharge(Arrangement &arrangement, long long x, long long y, int q);

// The nearest point to (x, y), within the limits, where a charge added would
// lie at least `spacing` pixels from every other: (x, y) itself when it is
// that far from all of them, else the first such point on squares of
// growing size around it. For an "add" button pressed twice at one place.
// Empty only when no point within the limits is free (never in practice).
struct ArrangementPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const ArrangementPoint &, const ArrangementPoint &) = default;
};
std::optional<ArrangementPoint> freePointNear(const Arrangement &arrangement, long long x, long long y,
                                              int spacing = 4 * arrangedChargeRadius);

// Removes charge `index`; false for no such charge or when it is the only one.
bool removeCharge(Arrangement &arrangement, int index);

// The charge whose ring (of `radius`, edge included) holds the point (x, y),
// which need not be whole; where rings overlap, the nearest charge's, and of
// equally near ones the last, which the view draws on top. Empty for none.
std::optional<int> chargeAt(const Arrangement &arrangement, double x, double y,
                            double radius = arrangedChargeRadius);

// The charge a "next" key selects after `selected`: the following one, the
// first after the last (or `backwards` the one before, the last before the
// first). With no valid selection (-1) the first, or backwards the last.
int nextCharge(const Arrangement &arrangement, int selected, bool backwards = false);

// The charges of preset `configuration` (0 positive charge to 4 quadrupole)
// where the preset draws them, as an arrangement to edit: the dipole is
// "+1 at (-210, 0), -1 at (210, 0)". Empty for the charged wire, whose 701
// elements no arrangement holds, and for anything else. The single charges
// take the arrangements' law, which the presets' two-charge arrangements
// follow, so their readouts are those of a charge 30 times as large.
std::optional<Arrangement> presetArrangement(int configuration);

// The compact form of an arrangement, as a page's address carries it:
// "x,y,q;x,y,q", for example "-210,0,2;210,0,-1". Spaces around a number
// are allowed (an address's "+2" may arrive as " 2"), and so is a "+" sign.
struct ParsedArrangementText {
    std::optional<Arrangement> arrangement;
    // Why it is refused, in one line that names what is wrong and where, in
    // the words of the file reader: "charge 3's q is 0; ...".
    Reason error;
};
ParsedArrangementText parseArrangementText(std::string_view text);
// The compact form of `arrangement`, which parseArrangementText reads back.
std::string arrangementText(const Arrangement &arrangement);
