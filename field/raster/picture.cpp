// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/raster/picture.h"

#include "field/raster/int128.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

// Shapes may be given with coordinates anywhere in the 64-bit range (an arrow
// 80 000 pixels long, a point pinned at 2^40), so all clipping is done
// analytically in 128-bit integers and only the visible pixels are visited.

namespace {

using Wide = Int128;
using UWide = UInt128;

UWide magnitude(Wide value)
{
    return value < 0 ? UWide(-value) : UWide(value);
}

// A line walks `major` steps along its longer axis; at step i it has moved
// floor((2 i minor + major - 1) / (2 major)) pixels along the shorter axis.
// This is the first step at which it has moved `moved` pixels, 1 <= moved <= minor.
UWide firstStepReaching(UWide moved, UWide major, UWide minor)
{
    // Split (moved - 1) * major by minor first so that nothing overflows.
    const UWide product = (moved - 1) * major;
    const UWide quotient = product / minor;
    const UWide remainder = product % minor;
    const UWide rest = 2 * remainder + major + 1;
    return quotient + (rest + 2 * minor - 1) / (2 * minor);
}

// Plots `count` pixels of a line from `index`, the error term `rem` counting
// towards `wrap`. Returns how many times it moved along the minor axis.
template<typename Int>
std::int64_t walkLine(std::uint32_t *bits, std::ptrdiff_t index, std::ptrdiff_t majorStep,
                      std::ptrdiff_t minorStep, std::int64_t count, Int rem, Int rise, Int wrap,
                      Colour colour)
{
    std::int64_t moves = 0;
    bits[index] = colour;
    for (std::int64_t k = 1; k < count; ++k) {
        index += majorStep;
        rem += rise;
        if (rem >= wrap) {
            rem -= wrap;
            index += minorStep;
            ++moves;
        }
        bits[index] = colour;
    }
    return moves;
}

// Where one edge of a triangle crosses successive rows, exactly: the crossing
// on row `top` + t is xTop + t * run / rise.
class EdgeCrossing
{
public:
    EdgeCrossing() = default;
    // The edge from (xa, ya) down to (xb, yb), ya < yb, starting at `row`.
    EdgeCrossing(std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb, Wide row)
        : m_xTop(xa),
          m_rise(UWide(Wide(yb) - ya)),
          m_leftward(xb < xa)
    {
        const UWide run = magnitude(Wide(xb) - xa);
        m_stepQuotient = run / m_rise;
        m_stepRemainder = run % m_rise;
        const UWide product = UWide(row - ya) * run;
        m_quotient = product / m_rise;
        m_remainder = product % m_rise;
    }

    Wide floorX() const
    {
        return m_leftward ? m_xTop - Wide(m_quotient) - (m_remainder != 0)
                          : m_xTop + Wide(m_quotient);
    }
    Wide ceilX() const
    {
        return m_leftward ? m_xTop - Wide(m_quotient)
                          : m_xTop + Wide(m_quotient) + (m_remainder != 0);
    }
    void nextRow()
    {
        m_quotient += m_stepQuotient;
        m_remainder += m_stepRemainder;
        if (m_remainder >= m_rise) {
            m_remainder -= m_rise;
            ++m_quotient;
        }
    }

private:
    Wide m_xTop = 0;
    UWide m_rise = 1;
    bool m_leftward = false;
    UWide m_stepQuotient = 0;
    UWide m_stepRemainder = 0;
    UWide m_quotient = 0;
    UWide m_remainder = 0;
};

// The pixels of one row whose centres lie inside the ellipse inscribed in a
// box of `width` by `height` pixels at (left, top).
class EllipseRows
{
public:
    EllipseRows(Wide left, Wide top, UWide width, UWide height)
        : m_left(left), m_top(top), m_width(width), m_height(height)
    {
    }

    // False when row y has no pixel inside.
    bool span(Wide y, Wide &first, Wide &last) const
    {
        if (y < m_top || y >= m_top + Wide(m_height))
            return false;
        // Twice the offsets from the centre, so that pixel centres are integers:
        // column x has X = 2 (x - left) + 1 - width, row y has Y likewise, and
        // the pixel is inside when X² height² + Y² width² <= width² height².
        const Wide twiceY = 2 * (y - m_top) + 1 - Wide(m_height);
        UWide xMax;
        // Below 2^31 the products fit 128 bits and the edge is exact; beyond
        // that no real picture goes, and extended precision is close enough.
        constexpr UWide exactLimit = UWide(1) << 31;
        if (m_width < exactLimit && m_height < exactLimit) {
            const UWide hSquared = m_height * m_height;
            const UWide bound = m_width * m_width * (hSquared - UWide(twiceY * twiceY));
            xMax = UWide(std::floor(std::sqrt((long double)bound / (long double)hSquared)));
            while ((xMax + 1) * (xMax + 1) * hSquared <= bound)
                ++xMax;
            while (xMax > 0 && xMax * xMax * hSquared > bound)
                --xMax;
        } else {
            const long double ratio = (long double)twiceY / (long double)m_height;
            const long double half = (long double)m_width * std::sqrt(1.0L - ratio * ratio);
            xMax = UWide(std::clamp(std::floor(half), 0.0L, (long double)m_width));
        }
        first = m_left + (Wide(m_width) - Wide(xMax)) / 2;
        last = m_left + (Wide(m_width) - 1 + Wide(xMax)) / 2;
        return first <= last;
    }

private:
    Wide m_left;
    Wide m_top;
    UWide m_width;
    UWide m_height;
};

// A column for fillSpan: anything left or right of the picture stays so.
std::int64_t clampColumn(Wide x)
{
    constexpr Wide limit = Wide(1) << 40;
    return std::int64_t(std::clamp(x, -limit, limit));
}

} // namespace

PixelRect PixelRect::united(const PixelRect &other) const
{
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
    const std::size_t count = std::size_t(m_width) * std::size_t(m_height);
    if (count == m_pixels.size())
        return;
    // Exactly the pixels needed: a vector keeps its capacity when it shrinks
    // and may double it when it grows, which for a picture the size of a
    // large window means gigabytes held for nothing.
    std::vector<std::uint32_t>().swap(m_pixels);
    m_pixels.reserve(count);
    m_pixels.resize(count);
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
    plotLine(m_penX, m_penY, x, y, pen);
    moveTo(x, y);
}

void Picture::plotLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                       Colour colour)
{
    if (m_width == 0 || m_height == 0 || (x0 == x1 && y0 == y1))
        return;
    const Wide dx = Wide(x1) - x0;
    const Wide dy = Wide(y1) - y0;
    const bool xMajor = magnitude(dx) >= magnitude(dy);
    const Wide majorDelta = xMajor ? dx : dy;
    const Wide minorDelta = xMajor ? dy : dx;
    const UWide major = magnitude(majorDelta);
    const UWide minor = magnitude(minorDelta);
    if (major == 0)
        return;
    const Wide majorStart = xMajor ? x0 : y0;
    const Wide minorStart = xMajor ? y0 : x0;
    const int majorSign = majorDelta > 0 ? 1 : -1;
    const int minorSign = minorDelta < 0 ? -1 : 1;
    const Wide majorLast = Wide(xMajor ? m_width : m_height) - 1;
    const Wide minorLast = Wide(xMajor ? m_height : m_width) - 1;

    // The steps whose major coordinate lies inside the picture...
    Wide first = 0;
    Wide last = Wide(major) - 1;
    if (majorSign > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorLast - majorStart);
    } else {
        first = std::max(first, majorStart - majorLast);
        last = std::min(last, majorStart);
    }
    // ...and whose minor offset keeps the minor coordinate inside.
    Wide lowOffset = minorSign > 0 ? -minorStart : minorStart - minorLast;
    Wide highOffset = minorSign > 0 ? minorLast - minorStart : minorStart;
    lowOffset = std::max(lowOffset, Wide(0));
    highOffset = std::min(highOffset, Wide(minor));
    if (lowOffset > highOffset)
        return;
    if (lowOffset > 0)
        first = std::max(first, Wide(firstStepReaching(UWide(lowOffset), major, minor)));
    if (highOffset < Wide(minor))
        last = std::min(last, Wide(firstStepReaching(UWide(highOffset) + 1, major, minor)) - 1);
    if (first > last)
        return;

    // Enter at step `first` with the error term the whole line would have there.
    const UWide product = UWide(first) * minor;
    UWide offset = product / major;
    UWide rem = 2 * (product % major) + major - 1;
    if (rem >= 2 * major) {
        rem -= 2 * major;
        ++offset;
    }
    const int u = int(majorStart + majorSign * first);
    const int v = int(minorStart + minorSign * Wide(offset));
    const std::int64_t count = std::int64_t(last - first + 1);
    const std::ptrdiff_t stride = m_width;
    const std::ptrdiff_t majorStep = xMajor ? majorSign : majorSign * stride;
    const std::ptrdiff_t minorStep = xMajor ? minorSign * stride : minorSign;
    const std::ptrdiff_t index = xMajor ? std::ptrdiff_t(v) * stride + u
                                        : std::ptrdiff_t(u) * stride + v;
    std::int64_t moves;
    if (major < (UWide(1) << 61))
        moves = walkLine<std::int64_t>(bits(), index, majorStep, minorStep, count,
                                       std::int64_t(rem), std::int64_t(2 * minor),
                                       std::int64_t(2 * major), colour);
    else
        moves = walkLine<UWide>(bits(), index, majorStep, minorStep, count, rem, 2 * minor,
                                2 * major, colour);

    const int uEnd = int(u + majorSign * (count - 1));
    const int vEnd = int(v + minorSign * moves);
    const PixelRect majorMinor{std::min(u, uEnd), std::min(v, vEnd), std::max(u, uEnd) + 1,
                               std::max(v, vEnd) + 1};
    m_touched = m_touched.united(xMajor ? majorMinor
                                        : PixelRect{majorMinor.top, majorMinor.left,
                                                    majorMinor.bottom, majorMinor.right});
}

void Picture::fillSpan(std::int64_t y, std::int64_t left, std::int64_t right, Colour colour)
{
    if (y < 0 || y >= m_height || right < 0 || left >= m_width || left > right)
        return;
    const int first = int(std::max<std::int64_t>(left, 0));
    const int last = int(std::min<std::int64_t>(right, m_width - 1));
    std::uint32_t *row = bits() + std::size_t(y) * m_width;
    std::fill(row + first, row + last + 1, colour);
    m_touched = m_touched.united({first, int(y), last + 1, int(y) + 1});
}

void Picture::polygon(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      std::int64_t x3, std::int64_t y3)
{
    if (m_width > 0 && m_height > 0) {
        // The interior: every pixel whose centre lies in the closed triangle.
        const std::int64_t xs[3] = {x1, x2, x3};
        const std::int64_t ys[3] = {y1, y2, y3};
        const Wide firstRow = std::max<Wide>(std::min({y1, y2, y3}), 0);
        const Wide lastRow = std::min<Wide>(std::max({y1, y2, y3}), m_height - 1);
        if (y1 == y2 && y2 == y3) {
            // Flat, as an arrowhead shrunk to its point is.
            fillSpan(y1, std::min({x1, x2, x3}), std::max({x1, x2, x3}), brush);
        } else if (firstRow <= lastRow) {
            struct Edge {
                EdgeCrossing crossing;
                Wide top = 0;
                Wide bottom = 0;
            };
            Edge edges[3];
            Wide flatRow[3];
            Wide flatFirst[3];
            Wide flatLast[3];
            int edgeCount = 0;
            int flatCount = 0;
            for (int k = 0; k < 3; ++k) {
                std::int64_t xa = xs[k], ya = ys[k];
                std::int64_t xb = xs[(k + 1) % 3], yb = ys[(k + 1) % 3];
                if (ya == yb) {
                    flatRow[flatCount] = ya;
                    flatFirst[flatCount] = std::min(xa, xb);
                    flatLast[flatCount] = std::max(xa, xb);
                    ++flatCount;
                    continue;
                }
                if (ya > yb) {
                    std::swap(xa, xb);
                    std::swap(ya, yb);
                }
                if (yb < firstRow || ya > lastRow)
                    continue;
                const Wide start = std::max<Wide>(ya, firstRow);
                edges[edgeCount++] = {EdgeCrossing(xa, ya, xb, yb, start), start, yb};
            }
            for (Wide row = firstRow; row <= lastRow; ++row) {
                Wide left = 0;
                Wide right = -1;
                bool any = false;
                const auto take = [&](Wide low, Wide high) {
                    left = any ? std::min(left, low) : low;
                    right = any ? std::max(right, high) : high;
                    any = true;
                };
                for (int k = 0; k < edgeCount; ++k) {
                    Edge &edge = edges[k];
                    if (row < edge.top || row > edge.bottom)
                        continue;
                    take(edge.crossing.ceilX(), edge.crossing.floorX());
                    edge.crossing.nextRow();
                }
                for (int k = 0; k < flatCount; ++k)
                    if (flatRow[k] == row)
                        take(flatFirst[k], flatLast[k]);
                if (any)
                    fillSpan(std::int64_t(row), clampColumn(left), clampColumn(right), brush);
            }
        }
    }
    plotLine(x1, y1, x2, y2, pen);
    plotLine(x2, y2, x3, y3, pen);
    plotLine(x3, y3, x1, y1, pen);
}

void Picture::ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (left == right || top == bottom || m_width == 0 || m_height == 0)
        return;
    const EllipseRows rows(left, top, UWide(Wide(right) - left), UWide(Wide(bottom) - top));
    const Wide firstRow = std::max<Wide>(top, 0);
    const Wide lastRow = std::min<Wide>(Wide(bottom) - 1, m_height - 1);
    for (Wide row = firstRow; row <= lastRow; ++row) {
        Wide first, last;
        if (!rows.span(row, first, last))
            continue;
        // The outline is every inside pixel with a neighbour outside, above,
        // below or beside it; the rest is the interior.
        Wide above0, above1, below0, below1;
        Wide inner0 = first + 1;
        Wide inner1 = last - 1;
        if (rows.span(row - 1, above0, above1) && rows.span(row + 1, below0, below1)) {
            inner0 = std::max({inner0, above0, below0});
            inner1 = std::min({inner1, above1, below1});
        } else {
            inner1 = inner0 - 1;
        }
        const std::int64_t y = std::int64_t(row);
        if (inner0 > inner1) {
            fillSpan(y, clampColumn(first), clampColumn(last), pen);
            continue;
        }
        fillSpan(y, clampColumn(first), clampColumn(inner0 - 1), pen);
        fillSpan(y, clampColumn(inner0), clampColumn(inner1), brush);
        fillSpan(y, clampColumn(inner1 + 1), clampColumn(last), pen);
    }
}

void Picture::draw(const Picture &source)
{
    copyRect(source, {0, 0, source.width(), source.height()});
}

void Picture::copyRect(const Picture &source, const PixelRect &rect)
{
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min({rect.right, m_width, source.width()});
    const int bottom = std::min({rect.bottom, m_height, source.height()});
    if (right <= left || bottom <= top)
        return;
    for (int y = top; y < bottom; ++y)
        std::copy_n(source.bits() + std::size_t(y) * source.width() + left, right - left,
                    bits() + std::size_t(y) * m_width + left);
    m_touched = m_touched.united({left, top, right, bottom});
}

PixelRect Picture::takeTouched()
{
    return std::exchange(m_touched, PixelRect{});
}
