/*
 * Keeps a row-major pixel buffer together with one bounding rectangle of the pixels written since
 * that rectangle was last collected. Filling and copying widen it; takeTouched hands it over and
 * starts again from empty.
 */
#include "field/picture.h"

#include <algorithm>
#include <utility>

PixelRect PixelRect::united(const PixelRect &other) const
{
    // An empty rectangle must not take part, or its coordinates would stretch the result.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Picture::Picture(int width, int height, Colour fillColour)
{
    resize(width, height);
    fill(fillColour);
}

void Picture::resize(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Old pixels keep their index, not their row and column, so a new width scrambles the picture
    // until it is filled.
    m_pixels.resize(std::size_t(m_width) * std::size_t(m_height));
}

void Picture::fill(Colour colour)
{
    std::fill(m_pixels.begin(), m_pixels.end(), colour);
    m_touched = m_touched.united({0, 0, m_width, m_height});
}

void Picture::moveTo(std::int64_t x, std::int64_t y)
{
    m_penX = x;
    m_penY = y;
}

void Picture::lineTo(std::int64_t x, std::int64_t y)
{
    moveTo(x, y);
}

void Picture::polygon(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}

void Picture::ellipse(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}

void Picture::draw(const Picture &source)
{
    copyRect(source, {0, 0, source.width(), source.height()});
}

void Picture::copyRect(const Picture &source, const PixelRect &rect)
{
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    // Source and target share coordinates, so one clip serves both: a 100-wide source copied into
    // an 80-wide picture ends before column 80.
    const int right = std::min({rect.right, m_width, source.width()});
    const int bottom = std::min({rect.bottom, m_height, source.height()});
    if (right <= left || bottom <= top)
        return;
    // Each side steps by its own width, as the two may differ.
    for (int y = top; y < bottom; ++y)
        std::copy_n(source.bits() + std::size_t(y) * source.width() + left, right - left,
                    bits() + std::size_t(y) * m_width + left);
    m_touched = m_touched.united({left, top, right, bottom});
}

PixelRect Picture::takeTouched()
{
    return std::exchange(m_touched, PixelRect{});
}
