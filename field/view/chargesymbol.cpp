// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/chargesymbol.h"

#include "field/model/arrangementedit.h"
#include "field/raster/picture.h"

// A press on a teacher's charge is one within the ring drawn here.
static_assert(chargeRadius == arrangedChargeRadius);

void drawCharge(Picture &picture, int x, int y, Colour pen, bool positive)
{
    picture.pen = pen;
    picture.ellipse(x - chargeRadius, y - chargeRadius, x + chargeRadius, y + chargeRadius);
    picture.moveTo(x - signArm, y);
    picture.lineTo(x + signArm, y);
    if (positive) {
        picture.moveTo(x, y - signArm);
        picture.lineTo(x, y + signArm);
    }
}
