// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the separators and readout panels of the status strip go, derived
// from the strip's height alone (twice the text height of the window font),
// in the window and on the page alike.
struct StripPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    bool operator==(const StripPlace &) const = default;
};

struct StripLayout {
    int height = 0;
    // Readout panels: r, E, V, and E of each of two charges.
    StripPlace panel1, panel2, panel3, panel4, panel5;
    StripPlace bevel1, bevel2, bevel3, bevel4, bevel5;
};

constexpr StripLayout layOutStrip(int h)
{
    constexpr int panelHeight = 20;
    constexpr int bevelWidth = 2;
    // The outer three separators are taller than any strip and reach past both of
    // its edges, so they show full height whatever the font.
    constexpr int tallBevelHeight = 50;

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
