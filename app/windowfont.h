// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The main window's font: MS Sans Serif at an 11-pixel character height, bold
// italic. Debian's fonts-wine package ships a copy; without it the system's
// sans serif stands in.
//
// That copy holds bitmaps only, drawn at their own size whatever the screen,
// so where a logical pixel is more than one device pixel the text would come
// out tiny and letter-spaced. There a scalable face of the same metrics takes
// its place: Aerial (fonts-arkpandora) has Arial's widths, which MS Sans Serif
// shares, and a 13-pixel line at this size, so the status strip that is laid
// out from the line height keeps its size in logical pixels.
QFont windowFont(qreal devicePixelRatio);
