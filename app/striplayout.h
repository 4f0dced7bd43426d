#pragma once

#include <array>

// Where the separators and readout panels of the status strip go, derived
// from the strip's height alone (twice the text height of the window font).
struct StripPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    bool operator==(const StripPlace &) const = default;
};

struct StripLayout {
    int height = 0;
    // Readout panels: r, E, V, and E of each of two charges.
    StripPlace panel1, panel2, panel3, panel4, panel5;
    StripPlace bevel1, bevel2, bevel3, bevel4, bevel5;
};

StripLayout layOutStrip(int stripHeight);
