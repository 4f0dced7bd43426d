// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/raster/picture.h"
#include "field/view/viewfigure.h"

#include <cstddef>

class FieldView;

// The field view at a screen's own resolution, where a picture pixel is
// more than one device pixel: drawn from the view's shapes, antialiased,
// lines one device pixel wide, never scaled up from the view's pixels. As
// the view keeps two pictures, this keeps `background`, everything but the
// probe's arrows, drawn once per redraw with the marks added on top as they
// come, and `window`, that with the last probe's arrows, so that a move of
// the pointer draws only its arrows. At a ratio of 1 it holds nothing: the
// view's own pixels are exact there.
class DevicePicture
{
public:
    // Draws everything again after the view's redraw, at `ratio` device
    // pixels to a picture pixel.
    void redraw(const FieldView &view, int configuration, double ratio, int threads = 0);
    // After the view's probe: the window shows the new arrows. Returns the
    // area that changed, in picture pixels.
    PixelRect probe(const FieldView &view);
    // After the view's click: the window loses the probe's arrows and the
    // new marks go into the background, shown with the next probe, as the
    // view shows them.
    PixelRect click(const FieldView &view);
    // Holds nothing, as at a ratio of 1.
    void clear();

    bool isEmpty() const { return m_window.width() == 0; }
    double ratio() const { return m_ratio; }
    const Picture &window() const { return m_window; }

private:
    // Draws shapes over `picture`; returns the device pixels they may touch.
    PixelRect drawShapes(Picture &picture, std::vector<FigureShape> shapes) const;
    // Copies the stale area from the background: the window as it was before the last probe.
    void restoreWindow();
    PixelRect inPicturePixels(const PixelRect &device) const;

    Picture m_background;
    Picture m_window;
    double m_ratio = 1;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    // The click marks already in the background.
    std::size_t m_marksDrawn = 0;
    // Where the window may differ from the background, in device pixels.
    PixelRect m_stale;
};
