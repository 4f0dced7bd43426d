// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/numbers.h"
#include "field/raster/picture.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// Checks what a Picture draws, pixel by pixel, and which rectangle it reports as changed. Small
// shapes are compared with pixel lists or text rows written out by hand. Shapes that reach past
// the border are compared with an independent result: either 128-bit arithmetic over the picture's
// own pixels, or the same shape drawn whole on a larger picture and cropped. Reading the changed
// rectangle also resets it, so tests that compare it first discard what setting up the picture
// recorded.
Q_DECLARE_METATYPE(std::int64_t)

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// The background has to differ from the pen and brush colours used below, because a drawn pixel is
// recognised by its colour alone.
constexpr Colour paper = clNavy;
// The distance at which roundToPixel pins its results. Differences of two such ends stay near
// 2^41, so the products in the helpers below stay far inside 128 bits.
constexpr std::int64_t farAway = std::int64_t(1) << 40;
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

// The pixels of `colour`, row by row.
Pixels pixelsOf(const Picture &picture, Colour colour)
{
    // The order matters, since QCOMPARE compares the vectors element by element. Expected lists
    // therefore go by row and then by column whatever the drawing direction: the line from (5, 1)
    // to (1, 1) is listed from x = 2 up to x = 5.
    Pixels found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == colour)
                found.emplace_back(x, y);
    return found;
}

// The picture as text, one string per row, for readable failures.
QStringList rowsOf(const Picture &picture)
{
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x) {
            const Colour c = picture.pixel(x, y);
            // An unforeseen colour becomes '?', which no expected row contains, so it fails the
            // comparison instead of passing as background.
            row += c == paper ? '.' : c == clYellow ? 'o' : c == clRed ? '#' : '?';
        }
        rows << row;
    }
    return rows;
}

// The smallest rectangle around the pixels, with right and bottom exclusive: (1, 1) to (4, 1) in
// one row gives {1, 1, 5, 2}. An empty list gives the default rectangle, which is what a picture
// must report when nothing was drawn.
PixelRect boundsOf(const Pixels &pixels)
{
    PixelRect bounds;
    for (const auto &[x, y] : pixels)
        bounds = bounds.united({x, y, x + 1, y + 1});
    return bounds;
}

// A line's pixels straight from their definition, checked column by column
// (row by row for a steep line) over the picture only: at step i along the
// longer axis the line has moved floor((2 i minor + major - 1) / (2 major))
// along the shorter one. Coordinates up to 2^60 keep the products in range.
Pixels referenceLine(int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                     std::int64_t y1)
{
    using Wide = __int128;
    // One operand is widened before the subtraction; two 64-bit ends can lie further apart than 64
    // bits can hold.
    const Wide dx = Wide(x1) - x0;
    const Wide dy = Wide(y1) - y0;
    // Equal extents count as x-major, so an exact diagonal is stepped by column.
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const Wide major = xMajor ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
    const Wide minor = xMajor ? (dy < 0 ? -dy : dy) : (dx < 0 ? -dx : dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const Wide majorStart = xMajor ? x0 : y0;
    const Wide minorStart = xMajor ? y0 : x0;
    Pixels pixels;
    for (int u = 0; u < (xMajor ? width : height); ++u) {
        // Turns a column or row back into its step number from the start. From x = 5 to x = 1,
        // column 5 is step 0 and column 2 is step 3; column 1 is step 4, which equals major, so
        // the end pixel is left out. With zero length major is 0 and every step is skipped, which
        // also keeps the division below from dividing by zero.
        const Wide i = (u - majorStart) * majorSign;
        if (i < 0 || i >= major)
            continue;
        // The numerator is never negative, so the division rounds down. From (0, 0) to (4, 1),
        // step 2 gives (4 + 3) / 8 = 0 and step 3 gives (6 + 3) / 8 = 1. Step 2 is an exact tie,
        // and the - 1 keeps it on the start's side. The sign is applied afterwards, so this holds
        // in both directions.
        const Wide moved = (2 * i * minor + major - 1) / (2 * major);
        const Wide v = minorStart + minorSign * moved;
        // Checked while still 128 bits wide; after this v fits an int, and the narrowing below
        // loses nothing.
        if (v < 0 || v >= (xMajor ? height : width))
            continue;
        pixels.emplace_back(xMajor ? u : int(v), xMajor ? int(v) : u);
    }
    // An x-major line was collected by column, so it is put into the row order that pixelsOf
    // produces.
    std::sort(pixels.begin(), pixels.end(),
              [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
    return pixels;
}

// Whether the lattice point (x, y) lies in the closed triangle.
bool insideTriangle(std::int64_t x, std::int64_t y, const std::int64_t (&p)[6])
{
    using Wide = __int128;
    // The cross product of the edge from corner a to corner b with the vector from a to the point;
    // its sign tells on which side of the edge the point lies. The arguments are offsets of the
    // corners' x values in p, hence 0, 2 and 4.
    const auto side = [&](int a, int b) {
        return (Wide(p[b]) - p[a]) * (Wide(y) - p[a + 1])
               - (Wide(p[b + 1]) - p[a + 1]) * (Wide(x) - p[a]);
    };
    const Wide s1 = side(0, 2);
    const Wide s2 = side(2, 4);
    const Wide s3 = side(4, 0);
    // Both signs are accepted, so the corners may be listed either way round, and zero counts as
    // inside, which makes the triangle closed. The corners must not lie on one line: each point of
    // that line would give three zeros.
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

} // namespace

// Qt Test calls each private slot as a test and runs it once per row of the slot with the same
// name plus _data. The column names and types there must match the QFETCH lines. Each test builds
// its own pictures, so the order of the slots does not matter.
class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void lineMovesThePen();
    void clippedLine_data();
    void clippedLine();
    void hugeLineMatchesShortLine_data();
    void hugeLineMatchesShortLine();
    void fullRangeDiagonal();
    void triangle_data();
    void triangle();
    void clippedTriangle_data();
    void clippedTriangle();
    void ellipseIsRound();
    void clippedEllipse_data();
    void clippedEllipse();
    void emptyEllipse();
    void copyRect();
    void zeroSizePicture();
    void memoryFollowsSize_data();
    void memoryFollowsSize();
};

void TestPicture::line_data()
{
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<Pixels>("expected");

    QTest::newRow("horizontal, end left out") << 1 << 1 << 5 << 1 << Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    QTest::newRow("horizontal leftwards") << 5 << 1 << 1 << 1 << Pixels{{2, 1}, {3, 1}, {4, 1}, {5, 1}};
    QTest::newRow("vertical") << 2 << 2 << 2 << 6 << Pixels{{2, 2}, {2, 3}, {2, 4}, {2, 5}};
    QTest::newRow("vertical upwards") << 2 << 6 << 2 << 2 << Pixels{{2, 3}, {2, 4}, {2, 5}, {2, 6}};
    QTest::newRow("diagonal") << 0 << 0 << 4 << 4 << Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("anti-diagonal") << 4 << 0 << 0 << 4 << Pixels{{4, 0}, {3, 1}, {2, 2}, {1, 3}};
    // The larger extent is 6 in y and the smaller 2 in x. Steps 0 to 5 give 5, 9, 13, 17, 21 and
    // 25 over 12, so x moves by 0, 0, 1, 1, 1 and 2.
    QTest::newRow("steep") << 1 << 1 << 3 << 7
                           << Pixels{{1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 6}};
    QTest::newRow("gentle, tie stays on the start's side")
        << 0 << 0 << 4 << 1 << Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 1}};
    // The same segment as the row above, yet not the same pixels: the tie at x = 2 now falls on
    // row 1 instead of row 0, and the pixel left out is (0, 0) instead of (4, 1).
    QTest::newRow("gentle reversed, tie stays on the start's side")
        << 4 << 1 << 0 << 0 << Pixels{{1, 0}, {2, 1}, {3, 1}, {4, 1}};
    QTest::newRow("one pixel long") << 3 << 3 << 4 << 4 << Pixels{{3, 3}};
    QTest::newRow("zero length draws nothing") << 3 << 3 << 3 << 3 << Pixels{};
}

void TestPicture::line()
{
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(Pixels, expected);

    Picture picture(10, 10, paper);
    // Discards what construction recorded, so the rectangle compared below belongs to the line
    // alone.
    picture.takeTouched();
    picture.pen = clYellow;
    picture.moveTo(x0, y0);
    picture.lineTo(x1, y1);

    QCOMPARE(pixelsOf(picture, clYellow), expected);
    // Equality, not mere containment: the reported rectangle must fit the drawn pixels tightly.
    // The second call shows that the first one cleared it.
    QCOMPARE(picture.takeTouched(), boundsOf(expected));
    QCOMPARE(picture.takeTouched(), PixelRect{});
}

void TestPicture::lineMovesThePen()
{
    // A polyline: each segment starts where the last ended, whose end pixel
    // the next one draws.
    Picture picture(8, 8, paper);
    // There is a single moveTo, so the later segments are right only if lineTo leaves the pen at
    // its end point. The last end pixel, (1, 4), stays blank because no segment follows it.
    picture.pen = clYellow;
    picture.moveTo(1, 1);
    picture.lineTo(4, 1);
    picture.lineTo(4, 4);
    picture.lineTo(1, 4);
    QCOMPARE(rowsOf(picture), QStringList({"........", ".oooo...", "....o...", "....o...",
                                           "..ooo...", "........", "........", "........"}));
}

void TestPicture::clippedLine_data()
{
    QTest::addColumn<std::int64_t>("x0");
    QTest::addColumn<std::int64_t>("y0");
    QTest::addColumn<std::int64_t>("x1");
    QTest::addColumn<std::int64_t>("y1");

    // The slope is 3120 in 81075, so 20 of the steps are visible. Steps 0 to 12 stay on row 13; at
    // step 13 the quotient (2 * 13 * 3120 + 81074) / 162150 reaches 1, and columns 33 to 39 lie on
    // row 14.
    QTest::newRow("an 81081-pixel arrow from inside") << std::int64_t(20) << std::int64_t(13)
                                                      << std::int64_t(20 + 81075) << std::int64_t(13 + 3120);
    QTest::newRow("the same arrow drawn backwards")
        << std::int64_t(20 + 81075) << std::int64_t(13 + 3120) << std::int64_t(20) << std::int64_t(13);
    // Five thousand rows pass before the picture begins. By then x has moved 37 columns, to 30, so
    // the visible part is column 30 from row 0 to row 28; row 29 holds the end pixel, which is
    // left out.
    QTest::newRow("steep, entering through the top") << std::int64_t(-7) << std::int64_t(-5000)
                                                     << std::int64_t(30) << std::int64_t(29);
    QTest::newRow("entering through a side, leaving through the bottom")
        << std::int64_t(-1000) << std::int64_t(-200) << std::int64_t(1000) << std::int64_t(900);
    // Halfway along, the line has moved 2 of its 4 rows, and 40 columns change nothing over this
    // length: the whole visible part is row 9.
    QTest::newRow("pinned ends at 2^40") << -farAway << std::int64_t(7) << farAway << std::int64_t(11);
    QTest::newRow("from inside to a point pinned at 2^40")
        << std::int64_t(5) << std::int64_t(5) << farAway << farAway - 3;
    QTest::newRow("to a traced point at 1e30") << std::int64_t(12) << std::int64_t(9)
                                               << roundToPixel(1e30L) << roundToPixel(-1e30L);
    QTest::newRow("to infinity") << std::int64_t(3) << std::int64_t(20)
                                 << roundToPixel(INFINITY) << std::int64_t(25);
    // Which of the two pinned values NaN becomes does not matter, since the reference line gets
    // the same rounded coordinates.
    QTest::newRow("from a NaN") << roundToPixel(NAN) << roundToPixel(NAN) << std::int64_t(30)
                                << std::int64_t(28);
    QTest::newRow("nowhere near the picture") << std::int64_t(-5000) << std::int64_t(100)
                                              << std::int64_t(5000) << std::int64_t(101);
    // Each pixel of this line has x + y = -2, so it passes outside the top left corner and nothing
    // may be drawn.
    QTest::newRow("passing a corner") << std::int64_t(-10) << std::int64_t(8) << std::int64_t(10)
                                      << std::int64_t(-12);
    // Row 30 is the first one below a picture of height 30, and row 29 in the next case is the
    // last one inside. Together they pin down an off-by-one in clipping.
    QTest::newRow("along the bottom row outside") << std::int64_t(-50) << std::int64_t(30)
                                                  << std::int64_t(90) << std::int64_t(30);
    QTest::newRow("along the last row") << std::int64_t(-50) << std::int64_t(29) << std::int64_t(90)
                                        << std::int64_t(29);
    // The end (0, 0) is the one pixel that would be visible, and ends are left out, so the
    // expected result is empty.
    QTest::newRow("with its end pixel just inside") << std::int64_t(-30) << std::int64_t(-30)
                                                    << std::int64_t(0) << std::int64_t(0);
}

void TestPicture::clippedLine()
{
    QFETCH(std::int64_t, x0);
    QFETCH(std::int64_t, y0);
    QFETCH(std::int64_t, x1);
    QFETCH(std::int64_t, y1);

    Picture picture(40, 30, paper);
    picture.takeTouched();
    picture.pen = clYellow;
    picture.moveTo(x0, y0);
    picture.lineTo(x1, y1);

    const Pixels expected = referenceLine(40, 30, x0, y0, x1, y1);
    QCOMPARE(pixelsOf(picture, clYellow), expected);
    QCOMPARE(picture.takeTouched(), boundsOf(expected));
}

void TestPicture::hugeLineMatchesShortLine_data()
{
    QTest::addColumn<int>("stepX");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<std::int64_t>("times");

    // A line through (20, 15) in the direction (stepX, stepY), reaching
    // `times` steps either side: how far it reaches must not change a pixel.
    QTest::newRow("shallow, 10^11 steps") << 3 << 1 << std::int64_t(100000000000);
    QTest::newRow("steep, 10^11 steps") << -2 << 7 << std::int64_t(100000000000);
    // With a step of 2 by 1, every other column is an exact tie. The side it falls on depends on
    // the start, so the long and the short line must begin on the same side to agree.
    QTest::newRow("with ties, 10^11 steps") << 2 << -1 << std::int64_t(100000000000);
    QTest::newRow("diagonal, 2^38 steps") << 1 << 1 << (std::int64_t(1) << 38);
    QTest::newRow("near-horizontal, 2^30 steps") << 997 << 3 << (std::int64_t(1) << 30);
}

void TestPicture::hugeLineMatchesShortLine()
{
    QFETCH(int, stepX);
    QFETCH(int, stepY);
    QFETCH(std::int64_t, times);

    Picture huge(40, 30, paper);
    huge.pen = clYellow;
    // Both ends lie equally far from (20, 15), so at half its length the line has moved a whole
    // number of steps and passes exactly through that pixel. The short line does the same, which
    // makes the two comparable.
    huge.moveTo(20 - times * stepX, 15 - times * stepY);
    huge.lineTo(20 + times * stepX, 15 + times * stepY);

    // The short line fits a larger picture whole; its middle is the window.
    const int margin = 2000;
    // Whole steps keep the direction exact: for 997 by 3 the reach is 2 steps, or 1994 columns.
    // The longest case, 2000 steps of 1 by 1, covers x from 20 to 4020 in a picture 4040 wide, so
    // nothing is clipped.
    const int reach = margin / std::max(std::abs(stepX), std::abs(stepY));
    Picture whole(40 + 2 * margin, 30 + 2 * margin, paper);
    whole.pen = clYellow;
    whole.moveTo(margin + 20 - reach * stepX, margin + 15 - reach * stepY);
    whole.lineTo(margin + 20 + reach * stepX, margin + 15 + reach * stepY);
    Picture cropped(40, 30, paper);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            cropped.setPixel(x, y, whole.pixel(margin + x, margin + y));

    // Two blank pictures would also compare equal, so the long line must be seen to draw
    // something.
    QVERIFY(!pixelsOf(huge, clYellow).empty());
    QCOMPARE(rowsOf(huge), rowsOf(cropped));
}

void TestPicture::fullRangeDiagonal()
{
    // From one end of the 64-bit range to the other: the visible part is the
    // picture's diagonal, found without walking the 2^64 steps before it.
    Picture picture(6, 4, paper);
    picture.pen = clYellow;
    // The two ends are 2^64 - 1 apart, which no signed 64-bit difference can hold. referenceLine
    // cannot serve here, since its products would reach about 2^128; the expected pixels are
    // written out instead.
    picture.moveTo(int64Min, int64Min);
    picture.lineTo(int64Max, int64Max);
    QCOMPARE(pixelsOf(picture, clYellow), (Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));

    Picture flat(6, 4, paper);
    flat.pen = clYellow;
    // The same range from right to left along one row: each of the six columns must be painted,
    // however far away the start lies.
    flat.moveTo(int64Max, 2);
    flat.lineTo(int64Min, 2);
    QCOMPARE(pixelsOf(flat, clYellow).size(), std::size_t(6));
}

void TestPicture::triangle_data()
{
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QStringList>("expected");

    // Pen red, brush yellow: the outline is red, every pixel centre strictly
    // inside is yellow.
    QTest::newRow("right angle") << QList<int>{0, 0, 6, 0, 0, 6}
                                 << QStringList{"#######.", "#oooo#..", "#ooo#...", "#oo#....",
                                                "#o#.....", "##......", "#.......", "........"};
    // Reversing the corners turns the winding round, which must not change what is filled.
    QTest::newRow("the same, listed the other way round")
        << QList<int>{0, 6, 6, 0, 0, 0}
        << QStringList{"#######.", "#oooo#..", "#ooo#...", "#oo#....", "#o#.....", "##......",
                       "#.......", "........"};
    // The tip at (6, 3) is the left-out end of the first side and the start of the second, so the
    // outline has no gap at a corner.
    QTest::newRow("a spike") << QList<int>{1, 1, 6, 3, 1, 5}
                             << QStringList{"........", ".##.....", ".#o##...", ".#ooo##.",
                                            ".#o##...", ".##.....", "........", "........"};
    // Three sides of zero length draw nothing with the pen, yet the pixel is yellow: the fill
    // includes points on the boundary, and the outline is painted over it afterwards.
    QTest::newRow("all three points on one pixel")
        << QList<int>{3, 2, 3, 2, 3, 2}
        << QStringList{"........", "........", "...o....", "........", "........", "........",
                       "........", "........"};
    // The triangle has no inside, so red covers the whole line. The side back from (5, 5) paints
    // the far end pixel that the other two leave out.
    QTest::newRow("on one line") << QList<int>{1, 1, 3, 3, 5, 5}
                                 << QStringList{"........", ".#......", "..#.....", "...#....",
                                                "....#...", ".....#..", "........", "........"};
}

void TestPicture::triangle()
{
    QFETCH(QList<int>, points);
    QFETCH(QStringList, expected);

    Picture picture(8, 8, paper);
    picture.pen = clRed;
    picture.brush = clYellow;
    picture.polygon(points[0], points[1], points[2], points[3], points[4], points[5]);
    QCOMPARE(rowsOf(picture), expected);
}

void TestPicture::clippedTriangle_data()
{
    QTest::addColumn<QList<qint64>>("points");

    QTest::newRow("covering the whole picture")
        << QList<qint64>{-farAway, -farAway, farAway, -farAway, 0, farAway};
    // All corners lie beyond x = 72000, so the picture must stay blank and the reported rectangle
    // empty.
    QTest::newRow("an arrowhead 80000 pixels out, its sides crossing")
        << QList<qint64>{72967, 2545, 72930, -2546, 81075, 3120};
    // Near the picture the two long sides are less than a pixel apart. The fill alone would give
    // just (30, 20); the outline supplies the rest of row 20, columns 0 to 29.
    QTest::newRow("a thin sliver from far away") << QList<qint64>{-farAway, 3, 30, 20, -farAway, 5};
    QTest::newRow("a vertex in the picture, two far away")
        << QList<qint64>{10, 10, 900000000, -5, 900000000, 400000000};
    QTest::newRow("entirely to the left") << QList<qint64>{-100, 0, -50, 29, -60, 10};
    // The bounding box overlaps the picture, but the triangle does not: its upper side is already
    // below row 33 at x = 0. Testing the box alone would not settle this case.
    QTest::newRow("around a corner") << QList<qint64>{-20, 25, 15, 40, 30, 100};
}

void TestPicture::clippedTriangle()
{
    QFETCH(QList<qint64>, points);

    const std::int64_t p[6] = {points[0], points[1], points[2], points[3], points[4], points[5]};
    Picture picture(40, 30, paper);
    picture.takeTouched();
    // One colour for both, because this test compares the covered area; which pixels belong to the
    // outline is checked by the small triangles above.
    picture.pen = clYellow;
    picture.brush = clYellow;
    picture.polygon(p[0], p[1], p[2], p[3], p[4], p[5]);

    // The closed triangle's lattice points, then the three sides over them.
    Picture expected(40, 30, paper);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (insideTriangle(x, y, p))
                expected.setPixel(x, y, clYellow);
    for (int side = 0; side < 3; ++side) {
        // The sides run from corner 0 to 1, 1 to 2 and 2 back to 0. Their direction matters, since
        // a tie goes to the side of the start and a reversed side could take other pixels.
        const int next = (side + 1) % 3;
        for (const auto &[x, y] :
             referenceLine(40, 30, p[2 * side], p[2 * side + 1], p[2 * next], p[2 * next + 1]))
            expected.setPixel(x, y, clYellow);
    }
    QCOMPARE(rowsOf(picture), rowsOf(expected));
    QCOMPARE(picture.takeTouched(), boundsOf(pixelsOf(expected, clYellow)));
}

void TestPicture::ellipseIsRound()
{
    // A charge's circle: the box from (cx - 5, cy - 5) to (cx + 5, cy + 5)
    // gives ten pixels across, outlined in the pen, filled with the brush.
    Picture picture(12, 12, paper);
    picture.pen = clYellow;
    picture.brush = clRed;
    // Right and bottom are exclusive: the box from 1 to 11 covers columns and rows 1 to 10,
    // leaving a blank border on all four sides.
    picture.ellipse(6 - 5, 6 - 5, 6 + 5, 6 + 5);
    QCOMPARE(rowsOf(picture), QStringList({"............",
                                           "....oooo....",
                                           "..oo####oo..",
                                           "..o######o..",
                                           ".o########o.",
                                           ".o########o.",
                                           ".o########o.",
                                           ".o########o.",
                                           "..o######o..",
                                           "..oo####oo..",
                                           "....oooo....",
                                           "............"}));
}

void TestPicture::clippedEllipse_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("size");

    QTest::newRow("over the top left corner") << -5 << -5 << 10;
    QTest::newRow("over the bottom edge") << 10 << 24 << 10;
    // The circle is centred on (20, 10) with radius 50, and the furthest picture corner is about
    // 28 away, so the whole picture shows brush and no outline.
    QTest::newRow("larger than the picture") << -30 << -40 << 100;
    QTest::newRow("odd size over the right edge") << 33 << 3 << 11;
}

void TestPicture::clippedEllipse()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, size);

    Picture picture(40, 30, paper);
    picture.pen = clYellow;
    picture.brush = clRed;
    picture.ellipse(left, top, left + size, top + size);

    // Wide enough for each row of the table: the largest box becomes 70 to 170 by 60 to 160 in a
    // picture of 240 by 230. The comparison ellipse is therefore never clipped.
    const int margin = 100;
    Picture whole(40 + 2 * margin, 30 + 2 * margin, paper);
    whole.pen = clYellow;
    whole.brush = clRed;
    whole.ellipse(margin + left, margin + top, margin + left + size, margin + top + size);
    Picture cropped(40, 30, paper);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            cropped.setPixel(x, y, whole.pixel(margin + x, margin + y));
    QCOMPARE(rowsOf(picture), rowsOf(cropped));
}

void TestPicture::emptyEllipse()
{
    // A box without width and one without height must draw nothing, not even an outline. The two
    // far boxes do have a size but share no pixel with the picture.
    Picture picture(10, 10, paper);
    picture.takeTouched();
    picture.ellipse(3, 3, 3, 8);
    picture.ellipse(2, 5, 9, 5);
    QCOMPARE(picture.takeTouched(), PixelRect{});
    // Far outside, whatever its size, it is not visited row by row.
    picture.ellipse(-farAway, -farAway, -farAway + 10, farAway);
    picture.ellipse(farAway, 0, farAway + 5, 5);
    QCOMPARE(picture.takeTouched(), PixelRect{});
}

void TestPicture::copyRect()
{
    Picture source(6, 5, clRed);
    Picture target(8, 4, paper);
    target.takeTouched();
    // The rectangle is limited by both pictures: the source is 6 wide and ends the copy at column
    // 6, the target is 4 high and ends it at row 4, and the negative left edge becomes 0.
    target.copyRect(source, {-3, 2, 100, 100});
    QCOMPARE(target.takeTouched(), (PixelRect{0, 2, 6, 4}));
    QCOMPARE(rowsOf(target), QStringList({"........", "........", "######..", "######.."}));

    target.draw(source);
    QCOMPARE(target.takeTouched(), (PixelRect{0, 0, 6, 4}));
}

void TestPicture::zeroSizePicture()
{
    // No pixels at all, no columns, and no rows: each drawing call must cope with a dimension of
    // zero and report nothing as changed.
    for (const auto &[width, height] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
        Picture picture(width, height, paper);
        picture.takeTouched();
        picture.moveTo(-3, -3);
        picture.lineTo(10, 10);
        picture.polygon(-10, -10, 10, 0, 0, 10);
        picture.ellipse(-5, -5, 5, 5);
        picture.fill(clRed);
        picture.draw(Picture(10, 10, clRed));
        QVERIFY(picture.takeTouched().isEmpty());
    }
}

// A picture holds memory for its own pixels and no more: after a huge
// window shrinks, gigabytes would otherwise stay with the program.
void TestPicture::memoryFollowsSize_data()
{
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("after");
    QTest::newRow("large window back to a small one") << QSize(5000, 4000) << QSize(900, 600);
    QTest::newRow("a little larger") << QSize(900, 600) << QSize(901, 601);
    QTest::newRow("much larger") << QSize(300, 200) << QSize(3000, 2000);
    // The pixel count stays at 540000 while the row length changes, so a resize that looked at the
    // count alone would keep the old shape.
    QTest::newRow("the same pixels in another shape") << QSize(600, 900) << QSize(900, 600);
    QTest::newRow("down to nothing") << QSize(2000, 1000) << QSize(0, 0);
}

void TestPicture::memoryFollowsSize()
{
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    Picture picture(before.width(), before.height());
    // Equality rules out spare room as well as missing room. The factors are widened first so that
    // the product is not computed in int.
    QCOMPARE(picture.capacity(), std::size_t(before.width()) * std::size_t(before.height()));
    picture.resize(after.width(), after.height());
    QCOMPARE(picture.capacity(), std::size_t(after.width()) * std::size_t(after.height()));
    // Filling and then reading the last pixel shows that the new size is usable to its far corner.
    // A picture of size zero has no such pixel, and the index would be -1.
    picture.fill(clGray);
    if (!after.isEmpty())
        QCOMPARE(picture.pixel(after.width() - 1, after.height() - 1), clGray);
}

// No application object is created; the tests work on pictures in memory and need no event loop or
// window.
QTEST_APPLESS_MAIN(TestPicture)
#include "tst_picture.moc"
