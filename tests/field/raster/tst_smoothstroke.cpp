// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/raster/picture.h"
#include "field/raster/smoothstroke.h"
#include "field/raster/strokefont.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The share of white in a pixel drawn white over black, 0 to 1.
double whiteIn(const Picture &picture, int x, int y)
{
    // White over black leaves the three channels equal, so the low byte alone gives the share.
    return (picture.pixel(x, y) & 0xff) / 255.0;
}

// The exact share of the pixel at `centre` that a band of `width` around
// `line` covers, both along one axis: the overlap of two intervals.
double bandOverlap(double centre, double line, double width)
{
    // For a line at 10.25 of width 1, the pixel at 10 spans 9.5 to 10.5 and the band 9.75 to
    // 10.75: they share 0.75. The pixel at 11 gets the other 0.25.
    const double low = std::max(centre - 0.5, line - width / 2);
    const double high = std::min(centre + 0.5, line + width / 2);
    // A negative difference means that the two intervals do not meet.
    return std::max(0.0, high - low);
}

Picture blank(int width, int height)
{
    return Picture(width, height, clBlack);
}

} // namespace

class TestSmoothStroke : public QObject
{
    Q_OBJECT

private slots:
    void axisLinesCoverTheirBand_data();
    void axisLinesCoverTheirBand();
    void sameAnyOrderAndThreads();
    void closedLineJoinsItsEnds();
    void scaleKeepsTheBandInPicturePixels();
    void discCoversItsArea();
    void clippedAndEmptyLinesAreSafe();
    void labelStrokesStayInTheirCell();
};

void TestSmoothStroke::axisLinesCoverTheirBand_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("scale");
    QTest::newRow("through the centres") << 10.0 << 1.0 << 1.0;
    QTest::newRow("between two rows") << 10.5 << 1.0 << 1.0;
    QTest::newRow("a quarter off") << 10.25 << 1.0 << 1.0;
    QTest::newRow("two pixels wide") << 10.0 << 2.0 << 1.0;
    QTest::newRow("scale 2") << 10.0 << 1.0 << 2.0;
    QTest::newRow("scale 1.5, a third off") << 9.33 << 1.0 << 1.5;
}

// A horizontal line against the exact area of its band in each pixel: for
// lines along an axis the centre distance gives the area exactly.
void TestSmoothStroke::axisLinesCoverTheirBand()
{
    QFETCH(double, y);
    QFETCH(double, width);
    QFETCH(double, scale);
    Picture picture = blank(int(40 * scale), int(24 * scale));
    strokePolylines(picture, {{{{2, y}, {30, y}}}}, {clWhite, width, scale, 1});
    // Pixel centres lie on whole coordinates, so the picture's edge is at -0.5, and scaling keeps
    // that edge in place, not the first centre: y = 10 at scale 2 gives 10.5 * 2 - 0.5 = 20.5.
    const double deviceY = (y + 0.5) * scale - 0.5;
    // Well between the line's ends at x = 2 and x = 30, which would change the coverage near them.
    const int column = int(16 * scale);
    for (int row = 0; row < picture.height(); ++row) {
        const double expected = bandOverlap(row, deviceY, width * scale);
        // One level of 255 for rounding the coverage to a byte, and a little more for the doubles.
        QVERIFY2(std::abs(whiteIn(picture, column, row) - expected) <= 1 / 255.0 + 1e-9,
                 qPrintable(QStringLiteral("row %1: %2, expected %3").arg(row).arg(whiteIn(picture, column, row)).arg(expected)));
    }
}

void TestSmoothStroke::sameAnyOrderAndThreads()
{
    std::mt19937 random(7);
    // Wider than the 200 by 150 picture on every side, so that clipping takes part too.
    std::uniform_real_distribution<double> anywhere(-20, 220);
    std::vector<Polyline> lines(30);
    for (Polyline &line : lines) {
        for (int i = 0; i < 6; ++i)
            line.points.push_back({anywhere(random), anywhere(random)});
    }
    Picture reference = blank(200, 150);
    strokePolylines(reference, lines, {clGray, 1, 1, 1});
    std::vector<Polyline> reversed(lines.rbegin(), lines.rend());
    // One thread tests the order by itself; the other counts add the sharing out of the work.
    for (const int threads : {1, 2, 7, 16}) {
        Picture picture = blank(200, 150);
        strokePolylines(picture, reversed, {clGray, 1, 1, threads});
        // No tolerance: where lines cross, a pixel must not depend on which was drawn first.
        QVERIFY(std::equal(picture.bits(), picture.bits() + 200 * 150, reference.bits()));
    }
}

void TestSmoothStroke::closedLineJoinsItsEnds()
{
    Polyline square{{{5, 5}, {15, 5}, {15, 15}, {5, 15}}, true};
    Picture picture = blank(20, 20);
    strokePolylines(picture, {square}, {clWhite, 1, 1, 1});
    // The closing side, from (5, 15) back to (5, 5).
    QCOMPARE(picture.pixel(5, 10), clWhite);
    // The same four points left open: the pixel stays black, so the white above came from the
    // closing side.
    square.closed = false;
    Picture open = blank(20, 20);
    strokePolylines(open, {square}, {clWhite, 1, 1, 1});
    QCOMPARE(open.pixel(5, 10), clBlack);
}

void TestSmoothStroke::scaleKeepsTheBandInPicturePixels()
{
    // A vertical line at x = 3 at scale 3 covers device columns 9 to 11.
    Picture picture = blank(30, 30);
    // The line's centre is at (3 + 0.5) * 3 - 0.5 = 10 and its band runs from 8.5 to 11.5, which
    // fills the three columns exactly.
    strokePolylines(picture, {{{{3, 0}, {3, 9}}}}, {clWhite, 1, 3, 1});
    for (int x = 0; x < 30; ++x)
        QCOMPARE(picture.pixel(x, 15) == clWhite, x >= 9 && x <= 11);
}

// The disc's total coverage against its area.
void TestSmoothStroke::discCoversItsArea()
{
    // The largest disc reaches from 7.75 to 32.25, inside the 40 pixels, so no area is lost to
    // clipping.
    for (const double radius : {3.0, 5.5, 12.25}) {
        Picture picture = blank(40, 40);
        fillDisc(picture, {20, 20}, radius, clWhite);
        double covered = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                covered += whiteIn(picture, x, y);
        const double area = M_PI * radius * radius;
        QVERIFY2(std::abs(covered - area) < 0.02 * area, qPrintable(QString::number(covered)));
    }
}

void TestSmoothStroke::clippedAndEmptyLinesAreSafe()
{
    Picture picture = blank(10, 10);
    // In turn: no points, ends far outside, coordinates whose squares overflow a double, a NaN,
    // and a short line wholly outside.
    strokePolylines(picture,
                    {{}, {{{1e6, 5}, {-1e6, 5}}}, {{{1e300, -1e300}, {1e300, 1e300}}}, {{{NAN, 1}, {2, 2}}},
                    {{{-50, -50}, {-40, -60}}}},
                    {clWhite, 1, 1, 4});
    // The long line crosses row 5; nothing else is drawn.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(picture.pixel(x, y), y == 5 ? clWhite : clBlack);
    Picture none;
    // No check follows: the call just has to return.
    strokePolylines(none, {{{{0, 0}, {5, 5}}}}, {clWhite, 1, 1, 1});
}

void TestSmoothStroke::labelStrokesStayInTheirCell()
{
    const std::vector<Polyline> strokes = strokeText("+9", {100, 50}, 7);
    // Without strokes the loops below would check nothing and pass.
    QVERIFY(!strokes.empty());
    for (const Polyline &stroke : strokes) {
        for (const PathPoint &p : stroke.points) {
            // Two characters, so the bound is two advances, scaled by the text size 7.
            QVERIFY(p.x >= 100 && p.x <= 100 + 2 * strokeAdvance * 7);
            QVERIFY(p.y >= 50 && p.y <= 57);
        }
    }
    QVERIFY(strokeText("x?", {0, 0}, 7).empty());
}

QTEST_APPLESS_MAIN(TestSmoothStroke)
#include "tst_smoothstroke.moc"
