// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/fieldmarks.h"

#include "field/model/chargevector.h"
#include "field/model/numbers.h"
#include "field/model/chargearrangement.h"
#include "field/view/readout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Arrow length of a point charge's field, and of its arrowhead's base points
// (nine tenths of the way to the tip).
constexpr long double pointField = 100000;
constexpr long double pointHead = 90000;
// The same for one of the wire's elementary charges.
constexpr long double elementField = 10000;
constexpr long double elementHead = 9000;
// The distance readout shows a shortened distance: r = sqrt(d² / this).
constexpr long double distanceReadoutDivisor = 1000;
// A point charge closer than this (squared, in pixels) is left out.
constexpr float nearestSquared = 36;
// A point closer than this to the wire's line gets no arrows.
constexpr int wireBand = 5;
constexpr int wireMiddle = wireElements / 2;

// dx² + dy² as a float. Each square fits 64 bits but their sum may not; in
// extended precision the sum is exact wherever it is below 2^64.
float squaredDistance(std::int64_t dx, std::int64_t dy)
{
    return float((long double)dx * dx + (long double)dy * dy);
}

enum Panel { PanelR = 0, PanelE = 1, PanelV = 2, PanelLeftE = 3, PanelRightE = 4 };

} // namespace

FieldMarks::FieldMarks(FieldView &view, Picture &canvas, bool componentsDown, int x, int y,
                       StatusPanels *panels, std::vector<MarkShape> *shapes)
    : m_view(view), m_canvas(canvas), m_componentsDown(componentsDown), m_x(x), m_y(y),
      m_panels(panels), m_shapes(shapes)
{
}

void FieldMarks::run(int configuration)
{
    const int centreX = m_view.centreX;
    const int centreY = m_view.centreY;
    const int offset = m_view.chargeOffset;
    switch (configuration) {
    case PositiveCharge:
        chargeStep(0, centreX - offset, centreY, +1, clYellow, true, true);
        break;
    case NegativeCharge:
        chargeStep(1, centreX + offset, centreY, -1, clAqua, true, true);
        break;
    case Dipole:
        chargeStep(0, centreX - offset, centreY, +1, clYellow, false, false);
        chargeStep(1, centreX + offset, centreY, -1, clAqua, false, false);
        twoChargeResultant(true);
        break;
    case TwoPositive:
        chargeStep(0, centreX - offset, centreY, +1, clYellow, false, false);
        chargeStep(1, centreX + offset, centreY, +1, clYellow, false, false);
        twoChargeResultant(false);
        break;
    case Quadrupole:
        chargeStep(0, centreX - offset, centreY, +1, clYellow, false, false);
        chargeStep(1, centreX + offset, centreY, +1, clRed, false, false);
        chargeStep(2, centreX, centreY + offset, -1, clLime, false, false);
        chargeStep(3, centreX, centreY - offset, -1, clAqua, false, false);
        fourChargeResultant();
        break;
    case ChargedWire:
        wire();
        break;
    case OwnArrangement:
        ownArrangement();
        break;
    default:
        break;
    }
}

bool FieldMarks::chargeStep(int slot, int chargeX, int chargeY, int sign, Colour colour,
                            bool alwaysDrawn, bool singleReadouts)
{
    // In 64 bits: voltaria-render passes any int as the point.
    const std::int64_t dx = std::int64_t(m_x) - chargeX;
    const std::int64_t dy = std::int64_t(m_y) - chargeY;
    const Direction direction = pixelDirection(dx, dy);
    m_view.fieldAngle[slot] = direction.angle;
    m_view.distSquared[slot] = squaredDistance(dx, dy);
    const float distSquared = m_view.distSquared[slot];
    if (distSquared <= nearestSquared)
        return false;
    if (singleReadouts)
        singleChargeReadouts(distSquared, sign);

    const ChargeVector v = chargeVector(direction, distSquared, pointField * sign,
                                        pointHead * sign, m_view.fieldGain);
    m_view.fieldX[slot] = v.x;
    m_view.fieldY[slot] = v.y;
    m_view.headAX[slot] = v.headAX;
    m_view.headAY[slot] = v.headAY;
    m_view.headBX[slot] = v.headBX;
    m_view.headBY[slot] = v.headBY;
    if (alwaysDrawn || m_componentsDown)
        arrow(v.x, v.y, v.headAX, v.headAY, v.headBX, v.headBY, colour);
    return true;
}

void FieldMarks::singleChargeReadouts(long double distSquared, int sign)
{
    // The gain is 1 for a single charge and does not enter.
    write(PanelR, readoutText("r = ", std::sqrt(distSquared / distanceReadoutDivisor)));
    write(PanelV, readoutText("V = ", potentialScale * sign / std::sqrt(distSquared)));
    write(PanelE, readoutText("E = ", pointField / distSquared));
}

void FieldMarks::twoChargeResultant(bool dipole)
{
    FieldView &v = m_view;
    const long double d0 = v.distSquared[0];
    const long double d1 = v.distSquared[1];
    if (!(d0 > nearestSquared && d1 > nearestSquared))
        return;
    const long double gain = v.fieldGain;
    // The right-hand charge counts against the left one for the dipole.
    const int against = dipole ? 1 : -1;
    const long double sumX = (long double)v.fieldX[0] + v.fieldX[1];
    const long double sumY = (long double)v.fieldY[0] + v.fieldY[1];
    write(PanelV, readoutText("V = ", gain * (potentialScale / std::sqrt(d0)
                                              - against * potentialScale / std::sqrt(d1))));
    write(PanelE, readoutText("E = ", std::sqrt(sumX * sumX + sumY * sumY)));
    if (m_panels)
        m_panels->panel5Font = dipole ? clAqua : clYellow;
    write(PanelLeftE, readoutText("E = ", pointField / d0 * gain));
    write(PanelRightE, readoutText("E = ", pointField / d1 * gain));

    if (m_componentsDown) {
        // The two far sides of the components' parallelogram.
        sides(atX(v.fieldX[0]), atY(v.fieldY[0]), atX(sumX), atY(sumY), atX(v.fieldX[1]), atY(v.fieldY[1]),
              clGray);
    }
    // Each base point is the same linear map of its vector, so the summed base
    // points are those of the resultant.
    arrow(sumX, sumY, (long double)v.headAX[0] + v.headAX[1],
          (long double)v.headAY[0] + v.headAY[1], (long double)v.headBX[0] + v.headBX[1],
          (long double)v.headBY[0] + v.headBY[1], clWhite);
}

void FieldMarks::fourChargeResultant()
{
    // Runs whatever the distances: a slot skipped in this pass adds what it last held.
    FieldView &v = m_view;
    const auto sum = [](const SlotTable &table) {
        return (long double)table[0] + table[1] + table[2] + table[3];
    };
    const long double gain = v.fieldGain;
    const auto potential = [&](int slot) { return potentialScale / std::sqrt((long double)v.distSquared[slot]); };
    const long double voltage = gain * (potential(0) + potential(1) - potential(2) - potential(3));
    const long double sumX = sum(v.fieldX);
    const long double sumY = sum(v.fieldY);
    // On a charge its term is 10000/0: the readout then keeps its last text.
    if (std::isfinite(voltage))
        write(PanelV, readoutText("V = ", voltage));
    write(PanelE, readoutText("E = ", std::sqrt(sumX * sumX + sumY * sumY)));
    arrow(sumX, sumY, sum(v.headAX), sum(v.headAY), sum(v.headBX), sum(v.headBY), clWhite);
}

// Each charge in its slot as the presets' charges, by the same evaluation,
// so that an arrangement of the presets' charges reads out as the preset:
// the same vectors, summed in the same order.
void FieldMarks::ownArrangement()
{
    FieldView &v = m_view;
    const std::vector<ArrangedCharge> &charges = v.arrangement.charges;
    const std::size_t count = std::min(charges.size(), std::size_t(slotCount));
    bool clear = true;
    for (std::size_t k = 0; k < count; ++k) {
        const ArrangedCharge &charge = charges[k];
        clear &= chargeStep(int(k), v.centreX + charge.x, v.centreY + charge.y, charge.q,
                            charge.q > 0 ? clYellow : clAqua, false, false);
    }
    if (!clear || count == 0)
        return;
    long double sumX = 0, sumY = 0, headAX = 0, headAY = 0, headBX = 0, headBY = 0, voltage = 0;
    long double nearest = v.distSquared[0];
    for (std::size_t k = 0; k < count; ++k) {
        sumX += v.fieldX[k];
        sumY += v.fieldY[k];
        headAX += v.headAX[k];
        headAY += v.headAY[k];
        headBX += v.headBX[k];
        headBY += v.headBY[k];
        voltage += charges[k].q * potentialScale / std::sqrt((long double)v.distSquared[k]);
        nearest = std::min<long double>(nearest, v.distSquared[k]);
    }
    write(PanelR, readoutText("r = ", std::sqrt(nearest / distanceReadoutDivisor)));
    write(PanelV, readoutText("V = ", v.fieldGain * voltage));
    write(PanelE, readoutText("E = ", std::sqrt(sumX * sumX + sumY * sumY)));
    arrow(sumX, sumY, headAX, headAY, headBX, headBY, clWhite);
}

void FieldMarks::wire()
{
    FieldView &v = m_view;
    v.wireSumX = 0;
    v.wireSumY = 0;
    const bool clear = std::abs(std::int64_t(m_y) - v.centreY) > wireBand;
    for (int i = 0; i < slotCount; ++i) {
        const int elementOffset = wireSpacing * (i - wireMiddle);
        const std::int64_t dx = std::int64_t(m_x) - (v.centreX - elementOffset);
        const std::int64_t dy = std::int64_t(m_y) - v.centreY;
        const Direction direction = pixelDirection(dx, dy);
        v.fieldAngle[i] = direction.angle;
        v.distSquared[i] = squaredDistance(dx, dy);
        if (!clear)
            continue;
        const ChargeVector element =
            chargeVector(direction, v.distSquared[i], elementField, elementHead, 1);
        v.fieldX[i] = element.x;
        v.fieldY[i] = element.y;
        v.headAX[i] = element.headAX;
        v.headAY[i] = element.headAY;
        v.headBX[i] = element.headBX;
        v.headBY[i] = element.headBY;
        v.wireSumX = float((long double)v.wireSumX + element.x);
        v.wireSumY = float((long double)v.wireSumY + element.y);
    }
    if (!clear)
        return;

    const long double sumX = v.wireSumX;
    const long double sumY = v.wireSumY;
    write(PanelR, readoutText("r = ", std::abs(std::int64_t(v.centreY) - m_y)));
    write(PanelE, readoutText("E = ", std::sqrt(sumX * sumX + sumY * sumY)));
    if (m_componentsDown) {
        for (int i = 0; i < slotCount; ++i) {
            const std::int64_t tipX = atX(v.fieldX[i]);
            const std::int64_t tipY = atY(v.fieldY[i]);
            head(atX(v.headAX[i]), atY(v.headAY[i]), tipX, tipY, atX(v.headBX[i]), atY(v.headBY[i]), tipX, tipY,
                 clYellow);
        }
    }
    // The resultant at half size. The wire's field is nearly vertical, so the
    // arrowhead is laid out for a vertical arrow: its base lies a twentieth of
    // Sy before the tip and is a thirtieth of Sy wide.
    const std::int64_t tipX = atX(sumX / 2);
    const std::int64_t tipY = atY(sumY / 2);
    const std::int64_t baseY = atY(sumY / 2 - sumY / 20);
    head(atX(sumX / 2 - sumY / 60), baseY, tipX, tipY, atX(sumX / 2 + sumY / 60), baseY, tipX, tipY, clWhite);
}

void FieldMarks::arrow(long double vx, long double vy, long double ax, long double ay,
                       long double bx, long double by, Colour colour)
{
    const std::int64_t tipX = atX(vx);
    const std::int64_t tipY = atY(vy);
    head(atX(ax), atY(ay), atX(bx), atY(by), tipX, tipY, tipX, tipY, colour);
}

void FieldMarks::head(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x3,
                      std::int64_t y3, std::int64_t tipX, std::int64_t tipY, Colour colour)
{
    m_canvas.pen = colour;
    m_canvas.brush = colour;
    m_canvas.moveTo(m_x, m_y);
    m_canvas.lineTo(tipX, tipY);
    m_canvas.polygon(x1, y1, x2, y2, x3, y3);
    if (m_shapes) {
        const auto at = [](std::int64_t x, std::int64_t y) { return PathPoint{double(x), double(y)}; };
        m_shapes->push_back(
            {MarkShape::Arrow, colour, {at(m_x, m_y), at(tipX, tipY), at(x1, y1), at(x2, y2), at(x3, y3)}});
    }
}

void FieldMarks::sides(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x3,
                       std::int64_t y3, Colour colour)
{
    m_canvas.pen = colour;
    m_canvas.moveTo(x1, y1);
    m_canvas.lineTo(x2, y2);
    m_canvas.lineTo(x3, y3);
    if (m_shapes) {
        const auto at = [](std::int64_t x, std::int64_t y) { return PathPoint{double(x), double(y)}; };
        m_shapes->push_back({MarkShape::Sides, colour, {at(x1, y1), at(x2, y2), at(x3, y3)}});
    }
}

std::int64_t FieldMarks::atX(long double offset) const
{
    return m_x + roundToPixel(offset);
}

std::int64_t FieldMarks::atY(long double offset) const
{
    return m_y + roundToPixel(offset);
}

void FieldMarks::write(int panel, std::string caption)
{
    if (m_panels)
        m_panels->caption[std::size_t(panel)] = std::move(caption);
}
