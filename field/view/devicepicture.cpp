// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/devicepicture.h"

#include "field/view/figureraster.h"
#include "field/view/fieldview.h"

#include <algorithm>
#include <cmath>

namespace {

// A few arrows are drawn on the caller's thread: helpers would cost more
// than they save.
constexpr int arrowThreads = 1;
// Beyond a stroke's half width, what antialiasing may light, in device
// pixels; the snap to device pixels moves a shape by less than a picture
// pixel besides.
constexpr double edgeReach = 2;

// Probe arrows must stay out of the background: the window is restored by copying from it, so an
// arrow left there would never be erased.
std::vector<FigureShape> withoutProbe(std::vector<FigureShape> shapes)
{
    std::erase_if(shapes, [](const FigureShape &shape) { return shape.role == ShapeRole::Probe; });
    return shapes;
}

} // namespace

void DevicePicture::redraw(const FieldView &view, int configuration, double ratio, int threads)
{
    if (ratio <= 1) {
        clear();
        return;
    }
    m_ratio = ratio;
    m_pictureWidth = view.viewWidth;
    m_pictureHeight = view.viewHeight;
    ViewFigure figure = viewFigure(view, configuration, FigureStyle::Screen, threads);
    figure.shapes = withoutProbe(std::move(figure.shapes));
    m_background = figurePicture(figure, ratio, threads);
    // The figure just drawn counts as holding all the view's click marks so far, so the next click
    // adds only later ones.
    m_marksDrawn = view.clickMarks.size();
    // Window and background are equal at this point, hence the empty stale area. The probe then
    // lays the current arrows over the window alone.
    m_window = m_background;
    m_stale = {};
    probe(view);
}

PixelRect DevicePicture::probe(const FieldView &view)
{
    if (isEmpty())
        return {};
    // Kept before the restore, which empties it. The changed area covers both the arrows erased
    // and the arrows drawn.
    const PixelRect before = m_stale;
    restoreWindow();
    m_stale = drawShapes(m_window, markShapes(view.probeMarks, ShapeRole::Probe, FigureStyle::Screen));
    return inPicturePixels(before.united(m_stale));
}

PixelRect DevicePicture::click(const FieldView &view)
{
    if (isEmpty())
        return {};
    const PixelRect before = m_stale;
    // After two clicks with no probe between, this copy brings the first click's marks into the
    // window.
    restoreWindow();
    // With 3 marks drawn and 5 in the view, the last two are new. The minimum keeps the range
    // valid, and empty, if the view's list has become shorter.
    const std::vector<MarkShape> newMarks(view.clickMarks.begin() + std::ptrdiff_t(std::min(m_marksDrawn, view.clickMarks.size())),
                                          view.clickMarks.end());
    m_marksDrawn = view.clickMarks.size();
    // The window shows the new marks only with the next probe, which
    // restores this area.
    m_stale = drawShapes(m_background, markShapes(newMarks, ShapeRole::Mark, FigureStyle::Screen));
    return inPicturePixels(before);
}

void DevicePicture::clear()
{
    m_background = {};
    m_window = {};
    m_ratio = 1;
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    m_marksDrawn = 0;
    m_stale = {};
}

PixelRect DevicePicture::drawShapes(Picture &picture, std::vector<FigureShape> shapes) const
{
    // Starting from reversed infinities, a call without any points leaves left above right and
    // returns an empty area below.
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const FigureShape &shape : shapes) {
        const double reach = shape.width / 2 + shape.radius;
        const auto take = [&](const PathPoint &p) {
            left = std::min(left, p.x - reach);
            right = std::max(right, p.x + reach);
            top = std::min(top, p.y - reach);
            bottom = std::max(bottom, p.y + reach);
        };
        // Only a shape with a radius uses its centre; taking it for others could stretch the area
        // to a point they do not draw.
        if (shape.radius > 0)
            take(shape.centre);
        for (const Polyline &line : shape.lines)
            std::for_each(line.points.begin(), line.points.end(), take);
    }
    if (!(left <= right && top <= bottom))
        return {};
    // The shapes are moved away here, so their bounds had to be measured first.
    drawFigure(picture, {m_pictureWidth, m_pictureHeight, clBlack, std::move(shapes), 0}, m_ratio, arrowThreads);
    // A picture pixel's centre (x, y) lies at ((x + 1/2) · ratio - 1/2) in
    // device pixels.
    const auto device = [this](double v) { return (v + 0.5) * m_ratio - 0.5; };
    // Clamped while still a double, since a long arrow's tip may lie beyond the range of int.
    const auto clampTo = [](double v, int limit) { return int(std::clamp(v, 0.0, double(limit))); };
    // At ratio 2 the margin is 4 device pixels: a left bound of 10 maps to 20.5 and gives 16, a
    // right bound of 10 gives 26.
    const double reach = edgeReach + m_ratio;
    return {clampTo(std::floor(device(left) - reach), picture.width()),
            clampTo(std::floor(device(top) - reach), picture.height()),
            clampTo(std::ceil(device(right) + reach) + 1, picture.width()),
            clampTo(std::ceil(device(bottom) + reach) + 1, picture.height())};
}

void DevicePicture::restoreWindow()
{
    if (!m_stale.isEmpty())
        m_window.copyRect(m_background, m_stale);
    m_stale = {};
}

PixelRect DevicePicture::inPicturePixels(const PixelRect &device) const
{
    if (device.isEmpty())
        return {};
    // Rounded outwards so that partly covered picture pixels are included: at ratio 1.5, device
    // columns 16 to 26 become 10 to 18.
    return {int(std::floor(device.left / m_ratio)), int(std::floor(device.top / m_ratio)),
            int(std::ceil(device.right / m_ratio)), int(std::ceil(device.bottom / m_ratio))};
}
