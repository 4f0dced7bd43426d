#pragma once

#include <QImage>

class QString;

// A language's flag: a BMP file of at least 16 x 16 pixels, whose top-left
// 16 x 16 corner is the tool-bar picture. Anything else gives a null image:
// a file that is not a regular one, and a BMP whose data ends before the
// last pixel its header announces, as well as what does not decode.
QImage loadFlagPicture(const QString &fileName);
