// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIcon;
class QPixmap;

// The about box's pictures, drawn rather than shipped: a positive charge with
// its lines of force, as the program draws one.
QPixmap chargeIcon();
// The same motif for a 16 x 16 button glyph, with its greyed image for the
// disabled state.
QIcon chargeGlyph();
