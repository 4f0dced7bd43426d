// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/chargearrangement.h"

#include "field/model/configuration.h"

// Builds a preset's charges by switching on the configuration, the sign of each charge carried in
// its strength. A configuration outside the cases gives no points and no rows, with only mirrorY
// set.
ChargeArrangement chargeArrangement(int configuration, int centreX, int centreY, int chargeOffset,
                                    int fieldGain)
{
    const double positive = double(potentialScale) * fieldGain;
    const int left = centreX - chargeOffset;
    const int right = centreX + chargeOffset;
    ChargeArrangement arrangement;
    arrangement.mirrorY = centreY;
    switch (configuration) {
    case PositiveCharge:
        arrangement.points = {{left, centreY, positive}};
        break;
    case NegativeCharge:
        arrangement.points = {{right, centreY, -positive}};
        break;
    case Dipole:
        arrangement.points = {{left, centreY, positive}, {right, centreY, -positive}};
        break;
    case TwoPositive:
        arrangement.points = {{left, centreY, positive}, {right, centreY, positive}};
        break;
    case Quadrupole:
        // The two negative charges lie equally far below and above centreY with equal strength;
        // moving only one would break the symmetry that mirrorY promises.
        arrangement.points = {{left, centreY, positive},
                              {right, centreY, positive},
                              {centreX, centreY + chargeOffset, -positive},
                              {centreX, centreY - chargeOffset, -positive}};
        break;
    case ChargedWire: {
        // Integer division leaves 350 elements on each side of the middle one: 3 · 350 = 1050, so
        // the row runs from centreX - 1050 to centreX + 1050.
        const int halfLength = wireSpacing * (wireElements / 2);
        arrangement.rows = {{centreX - halfLength, centreY, wireSpacing, wireElements, positive}};
        break;
    }
    default:
        break;
    }
    return arrangement;
}
