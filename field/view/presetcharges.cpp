// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/presetcharges.h"

#include "field/model/configuration.h"

// Builds the list by testing the configuration once for each place: left, right, then the two
// above and below the centre. The tests overlap, so a dipole takes its left charge from the first
// and its right one from the second. A configuration named in none of them gets an empty list.
std::vector<PresetCharge> presetCharges(int configuration, int centreX, int centreY, int chargeOffset)
{
    const int left = centreX - chargeOffset;
    const int right = centreX + chargeOffset;
    const int y = centreY;
    std::vector<PresetCharge> charges;
    if (configuration == PositiveCharge || configuration == Dipole || configuration == TwoPositive
        || configuration == Quadrupole)
        charges.push_back({left, y, clYellow, true});
    if (configuration == NegativeCharge || configuration == Dipole)
        charges.push_back({right, y, clAqua, false});
    if (configuration == TwoPositive || configuration == Quadrupole)
        charges.push_back({right, y, configuration == TwoPositive ? clYellow : clRed, true});
    if (configuration == Quadrupole) {
        charges.push_back({centreX, y + chargeOffset, clLime, false});
        charges.push_back({centreX, y - chargeOffset, clAqua, false});
    }
    return charges;
}
