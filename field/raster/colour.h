// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A colour as 0x00RRGGBB, the layout of one pixel of a Picture.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b)
{
    return (Colour(r) << 16) | (Colour(g) << 8) | Colour(b);
}

// The classic sixteen-colour palette names the field view draws with.
constexpr Colour clBlack = rgb(0, 0, 0);
constexpr Colour clWhite = rgb(255, 255, 255);
constexpr Colour clGray = rgb(128, 128, 128);
constexpr Colour clYellow = rgb(255, 255, 0);
constexpr Colour clAqua = rgb(0, 255, 255);
constexpr Colour clRed = rgb(255, 0, 0);
constexpr Colour clLime = rgb(0, 255, 0);
constexpr Colour clNavy = rgb(0, 0, 128);
constexpr Colour clSilver = rgb(192, 192, 192);
constexpr Colour clOlive = rgb(128, 128, 0);
constexpr Colour clBlue = rgb(0, 0, 255);
