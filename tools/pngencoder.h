// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/picture.h"

#include <vector>

// The picture as a complete PNG file: 8-bit RGB, no alpha, no interlacing.
// Empty if the compressor fails.
std::vector<unsigned char> encodePng(const Picture &picture);
