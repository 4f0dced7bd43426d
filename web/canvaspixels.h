// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/picture.h"

#include <cstdint>
#include <vector>

// The window's picture in the byte order of a canvas's image data (red,
// green, blue, opaque alpha), kept up to date one changed area at a time so
// that a pointer move converts only what it changed.
class CanvasPixels
{
public:
    // Copies `area` of `picture`; a change of size copies everything.
    void update(const Picture &picture, const PixelRect &area);

    const std::uint8_t *data() const { return m_rgba.data(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The area copied by the last update, clipped to the picture.
    const PixelRect &changed() const { return m_changed; }

private:
    std::vector<std::uint8_t> m_rgba;
    int m_width = 0;
    int m_height = 0;
    PixelRect m_changed;
};
