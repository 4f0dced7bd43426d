// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string>

// A language's flag: a BMP file of at least 16 x 16 pixels, whose top-left
// 16 x 16 corner is the tool-bar picture. Anything else gives a null image:
// a file that is not a regular one, and a BMP whose data ends before the
// last pixel its header announces, as well as what does not decode.
// The name is in the system's bytes, as the language file's is.
QImage loadFlagPicture(const std::string &fileName);
