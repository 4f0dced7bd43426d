// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictureimage.h"

#include "field/raster/picture.h"

// Rows are four bytes a pixel without padding; Format_RGB32 ignores each pixel's top byte.
QImage wrapPicture(const Picture &picture)
{
    return QImage(reinterpret_cast<const uchar *>(picture.bits()), picture.width(), picture.height(),
                  picture.width() * 4, QImage::Format_RGB32);
}
