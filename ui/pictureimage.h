// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class Picture;

// The picture's memory as a QImage: nothing is copied until someone draws
// it or copies it, so it lives no longer than the picture unless copied.
QImage wrapPicture(const Picture &picture);
