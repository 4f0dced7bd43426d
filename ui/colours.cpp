// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colours.h"

// Sets the alpha byte to 255: 0x00112233 becomes 0xff112233.
QColor qColour(Colour colour)
{
    return QColor::fromRgb(QRgb(colour) | 0xff000000u);
}
