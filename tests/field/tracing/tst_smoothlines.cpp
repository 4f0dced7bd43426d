// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/arrangementfield.h"
#include "field/tracing/smoothlines.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

Q_DECLARE_METATYPE(Arrangement)

namespace {

constexpr int width = 640;
constexpr int height = 480;
constexpr double centreX = width / 2;
constexpr double centreY = height / 2;

struct Point {
    double x = 0;
    double y = 0;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double s, Point a) { return {s * a.x, s * a.y}; }
double distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }
Point pointOf(PathPoint p) { return {p.x, p.y}; }
Point centreOf(const ArrangedCharge &charge) { return {centreX + charge.x, centreY + charge.y}; }

// The field's direction straight from Coulomb's law, q (p − c) / |p − c|³
// summed over the charges: the reference knows nothing of the tracer.
Point fieldDirection(const Arrangement &arrangement, Point p)
{
    Point e;
    for (const ArrangedCharge &charge : arrangement.charges) {
        const Point d = p - centreOf(charge);
        const double r = std::sqrt(d.x * d.x + d.y * d.y);
        e = e + (charge.q / (r * r * r)) * d;
    }
    const double magnitude = std::sqrt(e.x * e.x + e.y * e.y);
    return (1 / magnitude) * e;
}

struct Deviation {
    double vertex = 0;
    double midpoint = 0;
};

// How far a segment's end and midpoint lie from the field line through its
// start, that line followed by plain RK4 in steps of 0.001 px, along or
// against the field as the segment goes.
Deviation deviationFromFieldLine(const Arrangement &arrangement, Point from, Point to)
{
    constexpr double step = 0.001;
    const Point midpoint = 0.5 * (from + to);
    const Point start = fieldDirection(arrangement, from);
    const double sense = start.x * (to.x - from.x) + start.y * (to.y - from.y) >= 0 ? 1 : -1;
    const auto slope = [&](Point p) { return sense * fieldDirection(arrangement, p); };
    Deviation nearest{distance(from, to), distance(from, midpoint)};
    const double reach = 1.5 * distance(from, to) + 1;
    Point p = from;
    for (double travelled = 0; travelled < reach; travelled += step) {
        const Point k1 = slope(p);
        const Point k2 = slope(p + (step / 2) * k1);
        const Point k3 = slope(p + (step / 2) * k2);
        const Point k4 = slope(p + step * k3);
        p = p + (step / 6) * (k1 + 2 * k2 + 2 * k3 + k4);
        if (std::ranges::any_of(arrangement.charges,
                                [&](const ArrangedCharge &charge) { return distance(p, centreOf(charge)) < 1; }))
            break;
        nearest.vertex = std::min(nearest.vertex, distance(p, to));
        nearest.midpoint = std::min(nearest.midpoint, distance(p, midpoint));
    }
    return nearest;
}

std::vector<Polyline> linesOf(const Arrangement &arrangement, int threads = 0)
{
    return traceSmoothLines(ArrangementField(arrangement, int(centreX), int(centreY)), width, height, threads);
}

// Lines that start or end on the charge's circle.
int linesTouching(const std::vector<Polyline> &lines, const ArrangedCharge &charge)
{
    const auto onCircle = [&](PathPoint p) {
        return std::abs(distance(pointOf(p), centreOf(charge)) - smoothLineChargeRadius) < 1e-6;
    };
    return int(std::ranges::count_if(
        lines, [&](const Polyline &line) { return onCircle(line.points.front()) || onCircle(line.points.back()); }));
}

// Of `lines` lines evenly spaced in angle round a charge, the first along an
// axis, those inside the cone about that axis that holds `share` of the
// charge's flux: a cone of half-angle a holds (1 − cos a) / 2 of it.
int linesInsideFluxCone(int lines, double share)
{
    const double halfAngle = std::acos(1 - 2 * share);
    return 1 + 2 * int(std::floor(halfAngle / (2 * std::numbers::pi / lines)));
}

enum class Mirror { AcrossVertical, AcrossHorizontal };

Point mirrored(Point p, Mirror mirror)
{
    return mirror == Mirror::AcrossVertical ? Point{2 * centreX - p.x, p.y} : Point{p.x, 2 * centreY - p.y};
}

bool isMirrorImage(const Polyline &a, const Polyline &b, Mirror mirror)
{
    constexpr double tolerance = 1e-6;
    return a.points.size() == b.points.size()
        && std::ranges::equal(a.points, b.points, [&](PathPoint p, PathPoint q) {
               return distance(mirrored(pointOf(p), mirror), pointOf(q)) < tolerance;
           });
}

Arrangement dipole() { return {{{-120, 0, 1}, {120, 0, -1}}}; }
Arrangement unequalDipole() { return {{{-100, 0, 2}, {100, 0, -1}}}; }
Arrangement negativeOutweighs() { return {{{-100, 0, -2}, {100, 0, 1}}}; }
Arrangement triangle() { return {{{0, -100, 1}, {-87, 50, 1}, {87, 50, -1}}}; }
Arrangement quadrupole() { return {{{-90, -90, 1}, {90, -90, -1}, {-90, 90, -1}, {90, 90, 1}}}; }

} // namespace

class TestSmoothLines : public QObject
{
    Q_OBJECT

private slots:
    void everyChargeHasItsShareOfLines_data();
    void everyChargeHasItsShareOfLines();
    void positiveChargesStartEvenlyFromTheRight();
    void verticesFollowTheFieldLine_data();
    void verticesFollowTheFieldLine();
    void dipoleLinesKeepTheirFlux();
    void lineLeavingThePictureComesBack();
    void mirroredArrangementsGiveMirroredLines_data();
    void mirroredArrangementsGiveMirroredLines();
    void threadCountChangesNothing();
    void zerosOfTheFieldEndLines_data();
    void zerosOfTheFieldEndLines();
};

void TestSmoothLines::everyChargeHasItsShareOfLines_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("arriving");
    QTest::newRow("single unit charge") << Arrangement{{{0, 0, 1}}} << 0;
    QTest::newRow("single charge +2") << Arrangement{{{30, -20, 2}}} << 0;
    QTest::newRow("single negative charge") << Arrangement{{{0, 0, -3}}} << 0;
    QTest::newRow("dipole") << dipole() << 0;
    QTest::newRow("unequal dipole +2 -1") << unequalDipole() << 0;
    QTest::newRow("negative outweighs -2 +1") << negativeOutweighs() << 0;
    QTest::newRow("negative outweighs, a weaker positive's lines all return")
        << Arrangement{{{-80, 0, -3}, {80, 0, 2}}} << 0;
    QTest::newRow("negative outweighs, beside a negative and a positive")
        << Arrangement{{{-60, 0, -3}, {0, 0, 1}, {60, 0, -1}}} << 0;
    QTest::newRow("lonely negative, part of its circle a positive's")
        << Arrangement{{{186, -76, -3}, {117, 146, 1}, {24, -51, -3}, {169, -92, -2}}} << 0;
    QTest::newRow("triangle") << triangle() << 0;
    QTest::newRow("quadrupole") << quadrupole() << 0;
    // In a field of 1/r², lines evenly spaced in angle in the plane of the
    // picture carry the flux of cones about an axis, not of equal wedges: a
    // negative charge all of whose lines come from the positive charges on
    // its axis receives those inside the cone that holds its flux.
    // Each +3 gives the -1 a sixth of its flux.
    QTest::newRow("weak negative between strong")
        << Arrangement{{{-150, 0, 3}, {0, 0, -1}, {150, 0, 3}}} << 2 * linesInsideFluxCone(48, 1.0 / 6);
    // The +3 gives the -2 two thirds of its flux.
    QTest::newRow("negative beside a stronger positive")
        << Arrangement{{{0, 0, 3}, {40, 0, -2}}} << linesInsideFluxCone(48, 2.0 / 3);
}

// 16 lines for each unit of charge, within one where lines start in gaps;
// where arriving lines alone decide, as many as the flux cone holds.
void TestSmoothLines::everyChargeHasItsShareOfLines()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(int, arriving);
    const std::vector<Polyline> lines = linesOf(arrangement);
    for (const ArrangedCharge &charge : arrangement.charges) {
        const int touching = linesTouching(lines, charge);
        const int wanted = arriving > 0 && charge.q < 0 ? arriving : 16 * std::abs(charge.q);
        QVERIFY2(std::abs(touching - wanted) <= 1,
                 qPrintable(QStringLiteral("charge %1 at (%2, %3): %4 lines, %5 wanted")
                                .arg(charge.q)
                                .arg(charge.x)
                                .arg(charge.y)
                                .arg(touching)
                                .arg(wanted)));
    }
}

void TestSmoothLines::positiveChargesStartEvenlyFromTheRight()
{
    const Arrangement arrangement{{{-60, 10, 2}, {80, -30, 1}}};
    const std::vector<Polyline> lines = linesOf(arrangement);
    std::size_t line = 0;
    for (const ArrangedCharge &charge : arrangement.charges) {
        const int count = 16 * charge.q;
        for (int k = 0; k < count; ++k, ++line) {
            const double angle = 2 * std::numbers::pi * k / count;
            const Point expected = centreOf(charge) + smoothLineChargeRadius * Point{std::cos(angle), std::sin(angle)};
            QVERIFY(line < lines.size());
            QVERIFY(distance(pointOf(lines[line].points.front()), expected) < 1e-9);
        }
    }
}

void TestSmoothLines::verticesFollowTheFieldLine_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::newRow("dipole") << dipole();
    QTest::newRow("unequal dipole") << unequalDipole();
    QTest::newRow("negative outweighs") << negativeOutweighs();
    QTest::newRow("triangle") << triangle();
    QTest::newRow("quadrupole") << quadrupole();
}

// Every vertex within 0.05 px of the field line through the vertex before
// it, every segment's midpoint within 0.25 px: no corners, no staircase.
void TestSmoothLines::verticesFollowTheFieldLine()
{
    QFETCH(Arrangement, arrangement);
    Deviation largest;
    for (const Polyline &line : linesOf(arrangement))
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const Deviation deviation
                = deviationFromFieldLine(arrangement, pointOf(line.points[i - 1]), pointOf(line.points[i]));
            largest.vertex = std::max(largest.vertex, deviation.vertex);
            largest.midpoint = std::max(largest.midpoint, deviation.midpoint);
        }
    qInfo("largest vertex deviation %.5f px, midpoint deviation %.5f px", largest.vertex, largest.midpoint);
    QVERIFY(largest.vertex <= 0.05);
    QVERIFY(largest.midpoint <= 0.25);
}

// The flux through a circle around the axis of two opposite unit charges is
// constant along a field line: cos θ₁ − cos θ₂, θ measured at each charge
// from the axis, holds its value at the start all the way to the end. Its
// change over its gradient is how far a vertex has drifted off the line
// through the start, errors of all the steps before it together.
void TestSmoothLines::dipoleLinesKeepTheirFlux()
{
    const Arrangement arrangement = dipole();
    const Point positive = centreOf(arrangement.charges[0]);
    const Point negative = centreOf(arrangement.charges[1]);
    const auto flux = [&](Point p) {
        const Point a = p - positive;
        const Point b = p - negative;
        return a.x / std::hypot(a.x, a.y) - b.x / std::hypot(b.x, b.y);
    };
    const auto gradient = [&](Point p) {
        constexpr double h = 1e-4;
        return std::hypot(flux(p + Point{h, 0}) - flux(p - Point{h, 0}), flux(p + Point{0, h}) - flux(p - Point{0, h}))
            / (2 * h);
    };
    double largest = 0;
    for (const Polyline &line : linesOf(arrangement)) {
        const double atStart = flux(pointOf(line.points.front()));
        for (const PathPoint p : line.points)
            largest = std::max(largest, std::abs(flux(pointOf(p)) - atStart) / gradient(pointOf(p)));
    }
    qInfo("largest drift off a dipole line %.5f px", largest);
    QVERIFY(largest < 0.01);
}

// Between close opposite charges, the line leaving the positive one up and
// to the left loops out above the picture's top edge, beyond the picture's
// own height, and comes back down onto the negative charge: its second
// piece enters through the top edge and ends at the mirror image of where
// the first began.
void TestSmoothLines::lineLeavingThePictureComesBack()
{
    const Arrangement arrangement{{{-60, 0, 1}, {60, 0, -1}}};
    const std::vector<Polyline> lines = linesOf(arrangement);
    const Point positive = centreOf(arrangement.charges[0]);
    const Point negative = centreOf(arrangement.charges[1]);
    const double upLeft = 5 * std::numbers::pi / 4;
    const Point start = positive + smoothLineChargeRadius * Point{std::cos(upLeft), std::sin(upLeft)};
    const Point end = negative + smoothLineChargeRadius * Point{-std::cos(upLeft), std::sin(upLeft)};

    const auto leaving = std::ranges::find_if(
        lines, [&](const Polyline &line) { return distance(pointOf(line.points.front()), start) < 1e-9; });
    QVERIFY(leaving != lines.end());
    QVERIFY(leaving->points.back().y < 0);
    const auto returning = std::ranges::find_if(
        lines, [&](const Polyline &line) { return distance(pointOf(line.points.back()), end) < 1e-3; });
    QVERIFY(returning != lines.end());
    QVERIFY(returning != leaving);
    QVERIFY(returning->points.front().y < 0);
}

void TestSmoothLines::mirroredArrangementsGiveMirroredLines_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<Mirror>("mirror");
    QTest::newRow("two equal charges, across the vertical")
        << Arrangement{{{-100, 0, 1}, {100, 0, 1}}} << Mirror::AcrossVertical;
    QTest::newRow("two equal charges, across the horizontal")
        << Arrangement{{{100, 0, 1}, {-100, 0, 1}}} << Mirror::AcrossHorizontal;
    QTest::newRow("dipole, across the horizontal") << dipole() << Mirror::AcrossHorizontal;
    QTest::newRow("unequal triangle, across the vertical")
        << Arrangement{{{130, 60, -1}, {0, -90, 2}, {-130, 60, -1}}} << Mirror::AcrossVertical;
    QTest::newRow("negatives outweigh, across the horizontal")
        << Arrangement{{{-90, 70, -2}, {120, 0, 1}, {-90, -70, -2}}} << Mirror::AcrossHorizontal;
    QTest::newRow("square of alternating charges, across the vertical")
        << Arrangement{{{90, 90, -1}, {-90, -90, 1}, {90, -90, 1}, {-90, 90, -1}}} << Mirror::AcrossVertical;
}

void TestSmoothLines::mirroredArrangementsGiveMirroredLines()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(Mirror, mirror);
    const std::vector<Polyline> lines = linesOf(arrangement);
    for (const Polyline &line : lines) {
        const bool hasImage = std::ranges::any_of(
            lines, [&](const Polyline &other) { return isMirrorImage(line, other, mirror); });
        QVERIFY2(hasImage, qPrintable(QStringLiteral("no mirror image of the line from (%1, %2)")
                                          .arg(line.points.front().x)
                                          .arg(line.points.front().y)));
    }
}

// The arrangement asks for lines from its negative charge as well, so both
// passes are spread over the threads.
void TestSmoothLines::threadCountChangesNothing()
{
    const Arrangement arrangement{{{-150, 40, 1}, {20, -60, -3}, {140, 80, 1}}};
    const std::vector<Polyline> alone = linesOf(arrangement, 1);
    for (const int threads : {2, 3, 7}) {
        const std::vector<Polyline> spread = linesOf(arrangement, threads);
        QCOMPARE(spread.size(), alone.size());
        for (std::size_t i = 0; i < alone.size(); ++i)
            QVERIFY(std::ranges::equal(alone[i].points, spread[i].points,
                                       [](PathPoint a, PathPoint b) { return a.x == b.x && a.y == b.y; }));
    }
}

void TestSmoothLines::zerosOfTheFieldEndLines_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<double>("zeroX");
    QTest::addColumn<double>("zeroY");
    QTest::addColumn<int>("lines");
    // Equal charges: the line from the left one to the right runs into the
    // zero halfway between them.
    QTest::newRow("two equal charges") << Arrangement{{{-100, 0, 1}, {100, 0, 1}}} << centreX << centreY << 32;
    // +4 at 0 and +1 at 90 cancel at 60: 2/d² = 1/(90 − d)².
    QTest::newRow("unequal charges") << Arrangement{{{-60, 0, 4}, {30, 0, 1}}} << centreX << centreY << 80;
    // Opposite charges on one pixel cancel everywhere: no line anywhere.
    QTest::newRow("opposite charges on one pixel")
        << Arrangement{{{0, 0, 1}, {0, 0, -1}}} << qQNaN() << qQNaN() << 0;
}

void TestSmoothLines::zerosOfTheFieldEndLines()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(double, zeroX);
    QFETCH(double, zeroY);
    QFETCH(int, lines);
    const std::vector<Polyline> traced = linesOf(arrangement);
    QCOMPARE(int(traced.size()), lines);
    if (std::isnan(zeroX))
        return;
    const Point zero{zeroX, zeroY};
    const auto endsAtZero = std::ranges::count_if(
        traced, [&](const Polyline &line) { return distance(pointOf(line.points.back()), zero) < 0.5; });
    QCOMPARE(endsAtZero, 2);
}

QTEST_GUILESS_MAIN(TestSmoothLines)
#include "tst_smoothlines.moc"
