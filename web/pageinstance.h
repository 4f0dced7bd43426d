// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CanvasPixels;
class MainPage;
struct PixelRect;

// The page's one main window and the pixels its canvas shows, shared by the
// entry points of the page and of its editor.
MainPage &mainPage();
CanvasPixels &canvasPixels();
// Brings the canvas's pixels up to date after a handler changed `viewArea`
// of the view, in the view's pixels, whatever the picture shown.
void showOnCanvas(const PixelRect &viewArea);
