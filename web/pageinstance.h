// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CanvasPixels;
class MainPage;

// The page's one main window and the pixels its canvas shows, shared by the
// entry points of the page and of its editor.
MainPage &mainPage();
CanvasPixels &canvasPixels();
