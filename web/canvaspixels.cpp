// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/canvaspixels.h"

#include <algorithm>

// Converts the changed rectangle from packed colour words to canvas bytes, in a buffer that keeps
// the rest of the picture from earlier calls. Both sides store rows without padding, so one offset
// serves both, times 4 for bytes.
void CanvasPixels::update(const Picture &picture, const PixelRect &area)
{
    PixelRect copied = area;
    // Old pixels do not line up with a new width, so everything is converted whatever the area.
    if (picture.width() != m_width || picture.height() != m_height) {
        m_width = picture.width();
        m_height = picture.height();
        m_rgba.assign(std::size_t(m_width) * std::size_t(m_height) * 4, 0);
        copied = {0, 0, m_width, m_height};
    }
    copied = {std::max(copied.left, 0), std::max(copied.top, 0), std::min(copied.right, m_width),
              std::min(copied.bottom, m_height)};
    // An area beyond the edge clips inside out: 120 to 130 in a width of 100 gives left 120, right
    // 100.
    m_changed = copied.isEmpty() ? PixelRect{} : copied;
    for (int y = m_changed.top; y < m_changed.bottom; ++y) {
        const std::uint32_t *source = picture.bits() + std::size_t(y) * std::size_t(m_width);
        std::uint8_t *target = m_rgba.data() + (std::size_t(y) * std::size_t(m_width)) * 4;
        for (int x = m_changed.left; x < m_changed.right; ++x) {
            const Colour colour = source[x];
            // 0x00123456 is stored as the bytes 12, 34, 56, ff.
            target[4 * x] = std::uint8_t(colour >> 16);
            target[4 * x + 1] = std::uint8_t(colour >> 8);
            target[4 * x + 2] = std::uint8_t(colour);
            target[4 * x + 3] = 255;
        }
    }
}
