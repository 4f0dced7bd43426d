// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six charge arrangements, in the order of the configuration list.
enum Configuration : int {
    PositiveCharge = 0,
    NegativeCharge = 1,
    Dipole = 2,
    TwoPositive = 3,
    Quadrupole = 4,
    ChargedWire = 5,
    // A teacher's own arrangement, which the field view holds.
    OwnArrangement = 6,
};
// The presets, 0 to ChargedWire.
constexpr int configurationCount = 6;
