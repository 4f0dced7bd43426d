// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/raster/smoothstroke.h"

#include "field/raster/picture.h"
#include "field/threads/joinedthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// Each segment is cut into pieces a few pixels long, and each piece lights
// the pixels of its bounding box that its stroke covers: short pieces keep
// the box close to the stroke at any slope. The coverage of a pixel is
// 1 - (distance - half width + 1/2), clamped to [0, 1]: a one-pixel line
// through a pixel's centre covers it fully and fades over one pixel either
// side. Rows are split between threads; each thread keeps its own rows.

namespace {

constexpr double pieceLength = 4;

// `over` laid on `under` with `alpha` of 255, channel by channel, rounded.
Colour blend(Colour under, Colour over, unsigned alpha)
{
    Colour result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned a = (under >> shift) & 0xff;
        const unsigned b = (over >> shift) & 0xff;
        result |= Colour((a * (255 - alpha) + b * alpha + 127) / 255) << shift;
    }
    return result;
}

struct Piece {
    double ax, ay, bx, by;
};

// The pixels a stroke may touch: left/top inclusive, right/bottom exclusive.
struct Window {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A coverage of 0 to 255 per pixel of a window of the picture: only the
// pixels near the strokes are kept, so a charge's label costs its own
// few pixels, not the picture's.
class CoverageBand
{
public:
    explicit CoverageBand(const Window &window)
        : m_left(window.left), m_width(window.right - window.left), m_top(window.top), m_bottom(window.bottom),
          m_cover(std::size_t(m_width) * std::size_t(m_bottom - m_top), 0)
    {
    }

    void add(const Piece &piece, double halfWidth)
    {
        const double reach = halfWidth + 0.5;
        const int left = std::max(m_left, int(std::floor(std::min(piece.ax, piece.bx) - reach)));
        const int right = std::min(m_left + m_width - 1, int(std::ceil(std::max(piece.ax, piece.bx) + reach)));
        const int top = std::max(m_top, int(std::floor(std::min(piece.ay, piece.by) - reach)));
        const int bottom = std::min(m_bottom - 1, int(std::ceil(std::max(piece.ay, piece.by) + reach)));
        const double dx = piece.bx - piece.ax;
        const double dy = piece.by - piece.ay;
        const double length2 = dx * dx + dy * dy;
        for (int y = top; y <= bottom; ++y) {
            std::uint8_t *row = &m_cover[std::size_t(y - m_top) * m_width] - m_left;
            for (int x = left; x <= right; ++x) {
                const double px = x - piece.ax;
                const double py = y - piece.ay;
                const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
                const double ex = px - t * dx;
                const double ey = py - t * dy;
                const double distance2 = ex * ex + ey * ey;
                if (distance2 >= reach * reach)
                    continue;
                const double coverage = std::min(1.0, reach - std::sqrt(distance2));
                const auto level = std::uint8_t(coverage * 255 + 0.5);
                row[x] = std::max(row[x], level);
            }
        }
    }

    void paint(Picture &picture, Colour colour) const
    {
        for (int y = m_top; y < m_bottom; ++y) {
            const std::uint8_t *row = &m_cover[std::size_t(y - m_top) * m_width];
            int x = 0;
            while (x < m_width) {
                // Lines light a small part of a picture-wide band: eight
                // untouched pixels are passed over at once.
                if (x + 8 <= m_width && noneCovered(row + x)) {
                    x += 8;
                    continue;
                }
                if (row[x] != 0)
                    picture.setPixel(m_left + x, y, blend(picture.pixel(m_left + x, y), colour, row[x]));
                ++x;
            }
        }
    }

private:
    static bool noneCovered(const std::uint8_t *eight)
    {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, eight, sizeof bytes);
        return bytes == 0;
    }

    int m_left;
    int m_width;
    int m_top;
    int m_bottom;
    std::vector<std::uint8_t> m_cover;
};

// The part of the segment a-b within `margin` of the picture, by the
// parametric (Liang-Barsky) clip; false where none is.
bool clipToPicture(double &ax, double &ay, double &bx, double &by, int width, int height, double margin)
{
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    if (!(edge(-dx, ax + margin) && edge(dx, width - 1 + margin - ax) && edge(-dy, ay + margin)
          && edge(dy, height - 1 + margin - ay)))
        return false;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax += t0 * dx;
    ay += t0 * dy;
    return true;
}

// The pieces of every segment in device pixels, within `margin` of a
// picture of `width` x `height` device pixels.
std::vector<Piece> piecesOf(const std::vector<Polyline> &lines, double scale, int width, int height, double margin)
{
    // A picture pixel's centre (x, y) is the centre of the device pixels it
    // covers: ((x + 1/2) · scale - 1/2).
    const auto device = [scale](double v) { return (v + 0.5) * scale - 0.5; };
    std::vector<Piece> pieces;
    for (const Polyline &line : lines) {
        const std::size_t n = line.points.size();
        const std::size_t segments = line.closed && n > 2 ? n : n - (n > 0);
        for (std::size_t i = 0; i < segments; ++i) {
            const PathPoint &a = line.points[i];
            const PathPoint &b = line.points[(i + 1) % n];
            double ax = device(a.x), ay = device(a.y), bx = device(b.x), by = device(b.y);
            if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)
                || !clipToPicture(ax, ay, bx, by, width, height, margin))
                continue;
            const int count = std::max(1, int(std::ceil(std::hypot(bx - ax, by - ay) / pieceLength)));
            for (int k = 0; k < count; ++k) {
                const double t0 = double(k) / count;
                const double t1 = double(k + 1) / count;
                pieces.push_back({ax + (bx - ax) * t0, ay + (by - ay) * t0, ax + (bx - ax) * t1, ay + (by - ay) * t1});
            }
        }
        if (n == 1) {
            double x = device(line.points[0].x), y = device(line.points[0].y), x2 = x, y2 = y;
            if (std::isfinite(x) && std::isfinite(y) && clipToPicture(x, y, x2, y2, width, height, margin))
                pieces.push_back({x, y, x2, y2});
        }
    }
    return pieces;
}

} // namespace

void strokePolylines(Picture &picture, const std::vector<Polyline> &lines, const Stroke &stroke)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0)
        return;
    const double halfWidth = stroke.width * stroke.scale / 2;
    const std::vector<Piece> pieces = piecesOf(lines, stroke.scale, width, height, halfWidth + 1);
    if (pieces.empty())
        return;
    // The pixels within reach of any piece.
    double left = width, top = height, right = 0, bottom = 0;
    for (const Piece &piece : pieces) {
        left = std::min({left, piece.ax, piece.bx});
        right = std::max({right, piece.ax, piece.bx});
        top = std::min({top, piece.ay, piece.by});
        bottom = std::max({bottom, piece.ay, piece.by});
    }
    const double reach = halfWidth + 1;
    const Window touched{std::max(0, int(std::floor(left - reach))), std::max(0, int(std::floor(top - reach))),
                         std::min(width, int(std::ceil(right + reach)) + 1),
                         std::min(height, int(std::ceil(bottom + reach)) + 1)};
    if (touched.left >= touched.right || touched.top >= touched.bottom)
        return;
    const int rows = touched.bottom - touched.top;
    const int bandCount = std::clamp(stroke.threads, 1, rows);
    const auto topOf = [&](int band) { return touched.top + int(std::int64_t(rows) * band / bandCount); };
    const auto drawBand = [&](int band) {
        const int bandTop = topOf(band);
        const int bandBottom = topOf(band + 1);
        CoverageBand cover({touched.left, bandTop, touched.right, bandBottom});
        for (const Piece &piece : pieces) {
            if (std::max(piece.ay, piece.by) + reach >= bandTop && std::min(piece.ay, piece.by) - reach < bandBottom)
                cover.add(piece, halfWidth);
        }
        cover.paint(picture, stroke.colour);
    };
    JoinedThreads helpers;
    for (int band = 1; band < bandCount; ++band)
        helpers.start(drawBand, band);
    drawBand(0);
}

void fillDisc(Picture &picture, PathPoint centre, double radius, Colour colour, double scale)
{
    const double cx = (centre.x + 0.5) * scale - 0.5;
    const double cy = (centre.y + 0.5) * scale - 0.5;
    const double r = radius * scale;
    const int left = std::max(0, int(std::floor(cx - r - 1)));
    const int right = std::min(picture.width() - 1, int(std::ceil(cx + r + 1)));
    const int top = std::max(0, int(std::floor(cy - r - 1)));
    const int bottom = std::min(picture.height() - 1, int(std::ceil(cy + r + 1)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double coverage = std::clamp(r + 0.5 - std::hypot(x - cx, y - cy), 0.0, 1.0);
            if (coverage <= 0)
                continue;
            picture.setPixel(x, y, blend(picture.pixel(x, y), colour, unsigned(std::lround(coverage * 255))));
        }
    }
}

void fillConvexPolygon(Picture &picture, const Polyline &outline, Colour colour, double scale)
{
    const std::size_t n = outline.points.size();
    if (n < 3)
        return;
    struct Edge {
        double x, y, normalX, normalY;
    };
    std::vector<Edge> edges;
    double area = 0;
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (std::size_t i = 0; i < n; ++i) {
        const PathPoint &a = outline.points[i];
        const PathPoint &b = outline.points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
        const double ax = (a.x + 0.5) * scale - 0.5, ay = (a.y + 0.5) * scale - 0.5;
        const double bx = (b.x + 0.5) * scale - 0.5, by = (b.y + 0.5) * scale - 0.5;
        const double length = std::hypot(bx - ax, by - ay);
        if (!std::isfinite(length))
            return;
        if (length > 0)
            edges.push_back({ax, ay, (by - ay) / length, -(bx - ax) / length});
        left = std::min(left, ax);
        right = std::max(right, ax);
        top = std::min(top, ay);
        bottom = std::max(bottom, ay);
    }
    if (area == 0)
        return;
    // (dy, -dx) points out of an outline whose shoelace sum is positive,
    // clockwise on the screen; the other way round it points in.
    const double outward = area > 0 ? 1 : -1;
    const int x0 = std::max(0, int(std::floor(left - 1)));
    const int x1 = std::min(picture.width() - 1, int(std::ceil(right + 1)));
    const int y0 = std::max(0, int(std::floor(top - 1)));
    const int y1 = std::min(picture.height() - 1, int(std::ceil(bottom + 1)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double outside = -INFINITY;
            for (const Edge &e : edges)
                outside = std::max(outside, outward * ((x - e.x) * e.normalX + (y - e.y) * e.normalY));
            const double coverage = std::clamp(0.5 - outside, 0.0, 1.0);
            if (coverage > 0)
                picture.setPixel(x, y, blend(picture.pixel(x, y), colour, unsigned(std::lround(coverage * 255))));
        }
    }
}
