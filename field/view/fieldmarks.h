// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/fieldview.h"
#include "field/view/markshape.h"

#include <cstdint>
#include <string>
#include <vector>

// The field arrows at one point, shared by the pointer probe and the click
// marks: fills the slots, draws the arrows onto `canvas`, when given the
// panels writes the readouts, and when given `shapes` appends the arrows
// drawn as shapes.
class FieldMarks
{
public:
    FieldMarks(FieldView &view, Picture &canvas, bool componentsDown, int x, int y,
               StatusPanels *panels, std::vector<MarkShape> *shapes = nullptr);

    // Draws what `configuration` shows at the point; anything outside 0 to
    // OwnArrangement draws nothing.
    void run(int configuration);

private:
    // Slot `slot` for the charge of `sign` at (chargeX, chargeY). False when the
    // point is too close to it: then the slot keeps its old vector.
    bool chargeStep(int slot, int chargeX, int chargeY, int sign, Colour colour, bool alwaysDrawn,
                    bool singleReadouts);
    void singleChargeReadouts(long double distSquared, int sign);
    void twoChargeResultant(bool dipole);
    void fourChargeResultant();
    void ownArrangement();
    void wire();
    // A line from the point to the tip of (vx, vy), then the arrowhead with its
    // base points (ax, ay) and (bx, by), all relative to the point.
    void arrow(long double vx, long double vy, long double ax, long double ay, long double bx,
               long double by, Colour colour);
    // A filled triangle and a path of two sides, drawn and recorded.
    void head(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x3, std::int64_t y3,
              std::int64_t tipX, std::int64_t tipY, Colour colour);
    void sides(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x3, std::int64_t y3,
               Colour colour);
    std::int64_t atX(long double offset) const;
    std::int64_t atY(long double offset) const;
    void write(int panel, std::string caption);

    FieldView &m_view;
    Picture &m_canvas;
    bool m_componentsDown = false;
    int m_x = 0;
    int m_y = 0;
    StatusPanels *m_panels = nullptr;
    std::vector<MarkShape> *m_shapes = nullptr;
};
