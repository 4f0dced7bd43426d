// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pageinstance.h"

#include "web/canvaspixels.h"
#include "web/mainpage.h"

MainPage &mainPage()
{
    // Built at the first call: exports.cpp binds references to it during static initialisation,
    // when a plain global might not be constructed yet.
    static MainPage page;
    return page;
}

CanvasPixels &canvasPixels()
{
    static CanvasPixels canvas;
    return canvas;
}

void showOnCanvas(const PixelRect &viewArea)
{
    const MainPage &page = mainPage();
    canvasPixels().update(page.shownPicture(), page.shownArea(viewArea));
}
