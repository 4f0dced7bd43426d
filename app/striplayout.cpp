#include "app/striplayout.h"

namespace {

constexpr int panelHeight = 20;
constexpr int bevelWidth = 2;
// The outer three separators are taller than any strip and reach past both of
// its edges, so they show full height whatever the font.
constexpr int tallBevelHeight = 50;

} // namespace

StripLayout layOutStrip(int h)
{
    StripLayout strip;
    strip.height = h;
    const int panelTop = (h - panelHeight) / 2;
    auto panel = [&](int left, int width) { return StripPlace{left, panelTop, width, panelHeight}; };
    auto bevelAfter = [&](const StripPlace &panel, int top, int height) {
        return StripPlace{panel.right() + 10, top, bevelWidth, height};
    };

    strip.panel2 = panel(10, 85);
    strip.bevel1 = bevelAfter(strip.panel2, -1, h);
    strip.panel4 = panel(strip.bevel1.left + 11, 85);
    strip.bevel2 = bevelAfter(strip.panel4, -1, h);
    strip.panel5 = panel(strip.bevel2.left + 11, 85);
    strip.bevel3 = bevelAfter(strip.panel5, -12, tallBevelHeight);
    strip.panel3 = panel(strip.bevel3.left + 11, 86);
    strip.bevel4 = bevelAfter(strip.panel3, -20, tallBevelHeight);
    strip.panel1 = panel(strip.bevel4.left + 11, 60);
    strip.bevel5 = bevelAfter(strip.panel1, -12, tallBevelHeight);
    return strip;
}
