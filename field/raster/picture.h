// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/colour.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle of pixels, left/top inclusive, right/bottom exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    PixelRect united(const PixelRect &other) const;
    bool operator==(const PixelRect &) const = default;
};

// The longest side a picture may have: a window larger than this shows the
// picture with the window colour beyond it.
constexpr int pictureSideLimit = 10000;

// An off-screen 32-bit picture with a drawing canvas: pen (always 1 pixel
// wide), brush, a current pen position, lines that leave out their end pixel,
// filled triangles and ellipses. Coordinates may lie anywhere in the 64-bit
// range; only what falls inside the picture is drawn.
class Picture
{
public:
    Picture() = default;
    Picture(int width, int height, Colour fill = clBlack);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::uint32_t *bits() const { return m_pixels.data(); }
    std::uint32_t *bits() { return m_pixels.data(); }
    Colour pixel(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }
    void setPixel(int x, int y, Colour c) { m_pixels[std::size_t(y) * m_width + x] = c; }

    // Changes the size; the pixels' contents are unspecified afterwards.
    // Memory follows the size: a smaller picture gives back what it no
    // longer needs.
    void resize(int width, int height);
    // The pixels the picture holds memory for.
    std::size_t capacity() const { return m_pixels.capacity(); }
    void fill(Colour colour);

    Colour pen = clBlack;
    Colour brush = clWhite;

    void moveTo(std::int64_t x, std::int64_t y);
    // A line from the pen position to (x, y) without the pixel at (x, y);
    // the pen position becomes (x, y). One pixel per step along the longer
    // axis, the nearest along the shorter one; a tie stays on the start's side.
    void lineTo(std::int64_t x, std::int64_t y);
    // Every pixel whose centre lies in the closed triangle in the brush, then
    // the three sides as lines in the pen.
    void polygon(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                 std::int64_t x3, std::int64_t y3);
    // An ellipse inscribed in the rectangle (left, top)-(right, bottom), the
    // right and bottom edges excluded: the pixels whose centres lie inside,
    // those with a neighbour outside in the pen, the others in the brush.
    void ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

    // Copies `source` onto this picture at (0, 0), clipped to both sizes.
    void draw(const Picture &source);
    // Copies the part of `source` inside `rect` to the same place here.
    void copyRect(const Picture &source, const PixelRect &rect);

    // The union of every pixel written since the last call, then empty again.
    PixelRect takeTouched();

private:
    // One line of pixels from (x0, y0) towards (x1, y1), its end pixel left out.
    void plotLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  Colour colour);
    // The pixels left..right (inclusive) of row y, clipped to the picture.
    void fillSpan(std::int64_t y, std::int64_t left, std::int64_t right, Colour colour);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
    std::int64_t m_penX = 0;
    std::int64_t m_penY = 0;
    PixelRect m_touched;
};
