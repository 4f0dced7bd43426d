// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing layer under random abuse: lines, triangles and ellipses with
// coordinates from anywhere in the 64-bit range, and from floats (infinities
// and NaN included) rounded to pixels. Nothing may be written outside the
// picture, and no shape may cost time in proportion to its size.

#include "field/model/numbers.h"
#include "field/raster/picture.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
// The border of the larger canvas that shows where a shape would go beyond
// the picture.
constexpr int margin = 7;

enum class Coordinates { nearby, int32Range, int64Range, extremes, roundedFloats };

// Random coordinates of one kind. `reach` is the largest value the caller may
// still shift by `margin` without overflow.
class CoordinateSource
{
public:
    CoordinateSource(Coordinates kind, int width, int height, std::uint64_t seed, std::int64_t reach)
        : m_kind(kind), m_width(width), m_height(height), m_random(seed), m_reach(reach)
    {
    }

    std::int64_t next()
    {
        switch (m_kind) {
        case Coordinates::nearby:
            return uniform(-3 * std::int64_t(std::max(m_width, m_height)) - 5,
                           4 * std::int64_t(std::max(m_width, m_height)) + 5);
        case Coordinates::int32Range:
            return uniform(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        case Coordinates::int64Range:
            return uniform(int64Min, m_reach);
        case Coordinates::extremes: {
            const std::array<std::int64_t, 16> landmarks{
                int64Min, int64Min + 1, -(std::int64_t(1) << 62), -(std::int64_t(1) << 40) - 1,
                -(std::int64_t(1) << 40), -(std::int64_t(1) << 31), -1, 0, 1, m_width - 1, m_width,
                m_height, std::int64_t(1) << 31, std::int64_t(1) << 40, std::int64_t(1) << 62, m_reach};
            const std::int64_t landmark = landmarks[std::size_t(uniform(0, landmarks.size() - 1))];
            const std::int64_t jitter = uniform(-2, 2);
            if ((jitter < 0 && landmark < int64Min - jitter) || (jitter > 0 && landmark > m_reach - jitter))
                return landmark;
            return landmark + jitter;
        }
        case Coordinates::roundedFloats:
            return roundedFloat();
        }
        return 0;
    }

private:
    std::int64_t uniform(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(m_random);
    }

    // Every float, infinities and NaN among them, as the probe and the tracing
    // hand them over; half of them near the picture, where rounding matters.
    std::int64_t roundedFloat()
    {
        float value;
        switch (uniform(0, 3)) {
        case 0:
            value = std::bit_cast<float>(std::uint32_t(uniform(0, 0xFFFFFFFF)));
            break;
        case 1: {
            const std::array<float, 6> specials{std::numeric_limits<float>::infinity(),
                                                -std::numeric_limits<float>::infinity(),
                                                std::numeric_limits<float>::quiet_NaN(),
                                                std::numeric_limits<float>::max(),
                                                -std::numeric_limits<float>::max(),
                                                std::numeric_limits<float>::denorm_min()};
            value = specials[std::size_t(uniform(0, specials.size() - 1))];
            break;
        }
        default:
            value = std::uniform_real_distribution<float>(-2.0f * m_width, 3.0f * m_width)(m_random);
            break;
        }
        return roundToPixel((long double)value);
    }

    Coordinates m_kind;
    int m_width;
    int m_height;
    std::mt19937_64 m_random;
    std::int64_t m_reach;
};

enum class Shape { line, triangle, ellipse };

struct Primitive {
    Shape shape = Shape::line;
    std::array<std::int64_t, 6> at{};
    Colour pen = clWhite;
    Colour brush = clWhite;
};

Primitive randomPrimitive(CoordinateSource &source, std::mt19937_64 &random)
{
    Primitive primitive;
    primitive.shape = Shape(std::uniform_int_distribution<int>(0, 2)(random));
    for (std::int64_t &value : primitive.at)
        value = source.next();
    // Distinct colours, so that a pixel painted twice still tells which shape was last.
    primitive.pen = Colour(random() & 0xFFFFFF);
    primitive.brush = Colour(random() & 0xFFFFFF);
    return primitive;
}

void draw(Picture &picture, const Primitive &p, std::int64_t shift)
{
    picture.pen = p.pen;
    picture.brush = p.brush;
    const auto at = [&](int i) { return p.at[std::size_t(i)] + shift; };
    switch (p.shape) {
    case Shape::line:
        picture.moveTo(at(0), at(1));
        picture.lineTo(at(2), at(3));
        break;
    case Shape::triangle:
        picture.polygon(at(0), at(1), at(2), at(3), at(4), at(5));
        break;
    case Shape::ellipse:
        picture.ellipse(at(0), at(1), at(2), at(3));
        break;
    }
}

QString describe(const Primitive &p)
{
    const char *names[] = {"line", "triangle", "ellipse"};
    QString text = QString::fromLatin1(names[int(p.shape)]);
    for (const std::int64_t value : p.at)
        text += QLatin1Char(' ') + QString::number(value);
    return text;
}

} // namespace

class PictureAbuseTest : public QObject
{
    Q_OBJECT

private slots:
    void shapesStayInsideThePicture_data();
    void shapesStayInsideThePicture();
    void roundedFloatsArePinned();
    void shapesInBoundedTime_data();
    void shapesInBoundedTime();
};

void PictureAbuseTest::shapesStayInsideThePicture_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Coordinates>("coordinates");

    QTest::newRow("near the picture") << 61 << 47 << Coordinates::nearby;
    QTest::newRow("32-bit range") << 61 << 47 << Coordinates::int32Range;
    QTest::newRow("64-bit range") << 61 << 47 << Coordinates::int64Range;
    QTest::newRow("extremes and their neighbours") << 61 << 47 << Coordinates::extremes;
    QTest::newRow("rounded floats") << 61 << 47 << Coordinates::roundedFloats;
    QTest::newRow("one pixel, extremes") << 1 << 1 << Coordinates::extremes;
    QTest::newRow("one column, near") << 1 << 40 << Coordinates::nearby;
    QTest::newRow("one row, 64-bit range") << 40 << 1 << Coordinates::int64Range;
    QTest::newRow("no pixels, extremes") << 0 << 0 << Coordinates::extremes;
    QTest::newRow("negative size") << -3 << 9 << Coordinates::nearby;
}

// Each shape is drawn on the picture and, shifted by a margin, on a larger
// canvas. Both draw exactly, so the canvas's inner part must equal the
// picture after every shape: a pixel that wrapped to another row, or fell
// off an edge into the buffer, would differ. Every changed pixel must also
// lie in the rectangle the picture reports as touched.
void PictureAbuseTest::shapesStayInsideThePicture()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Coordinates, coordinates);

    Picture picture(width, height, clBlack);
    Picture canvas(std::max(width, 0) + 2 * margin, std::max(height, 0) + 2 * margin, clBlack);
    QCOMPARE(picture.width(), std::max(width, 0));
    QCOMPARE(picture.height(), std::max(height, 0));
    picture.takeTouched();

    CoordinateSource source(coordinates, width, height, 20240601, int64Max - margin);
    std::mt19937_64 random(7);
    std::vector<std::uint32_t> before;
    for (int n = 0; n < 3000; ++n) {
        const Primitive primitive = randomPrimitive(source, random);
        before.assign(picture.bits(), picture.bits() + std::size_t(picture.width()) * picture.height());
        draw(picture, primitive, 0);
        draw(canvas, primitive, margin);

        const PixelRect touched = picture.takeTouched();
        QVERIFY2(touched.isEmpty()
                     || (touched.left >= 0 && touched.top >= 0 && touched.right <= picture.width()
                         && touched.bottom <= picture.height()),
                 qPrintable(describe(primitive)));
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Colour pixel = picture.pixel(x, y);
                if (pixel != canvas.pixel(x + margin, y + margin))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs from the larger canvas after %3")
                                         .arg(x).arg(y).arg(describe(primitive))));
                const bool inside = x >= touched.left && x < touched.right && y >= touched.top
                                    && y < touched.bottom;
                if (pixel != before[std::size_t(y) * picture.width() + x] && !inside)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed outside the touched area after %3")
                                         .arg(x).arg(y).arg(describe(primitive))));
            }
        }
    }
}

// Whatever float the field computes, its pixel stays where 128-bit clipping
// has room: within 2^40 of the origin, NaN and the infinities included.
void PictureAbuseTest::roundedFloatsArePinned()
{
    constexpr std::int64_t pin = std::int64_t(1) << 40;
    std::mt19937 random(11);
    for (int n = 0; n < 200000; ++n) {
        const float value = std::bit_cast<float>(std::uint32_t(random()));
        const std::int64_t pixel = roundToPixel((long double)value);
        QVERIFY2(pixel >= -pin && pixel <= pin, qPrintable(QString::number(double(value))));
    }
    QCOMPARE(roundToPixel(std::numeric_limits<long double>::infinity()), pin);
    QCOMPARE(roundToPixel(-std::numeric_limits<long double>::infinity()), -pin);
    QCOMPARE(std::abs(roundToPixel(std::numeric_limits<long double>::quiet_NaN())), pin);
}

void PictureAbuseTest::shapesInBoundedTime_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("count");
    // A shape of the same kind whose visible part is the largest the picture
    // holds: a diagonal, a triangle over all of it, the inscribed ellipse.
    QTest::addColumn<Primitive>("largest");

    const auto shape = [](Shape kind, std::array<std::int64_t, 6> at) {
        Primitive primitive;
        primitive.shape = kind;
        primitive.at = at;
        return primitive;
    };
    QTest::newRow("lines") << Shape::line << 100000 << shape(Shape::line, {0, 0, 639, 479, 0, 0});
    QTest::newRow("triangles") << Shape::triangle << 50000
                               << shape(Shape::triangle, {-1, -1, 1400, -1, -1, 1400});
    QTest::newRow("ellipses") << Shape::ellipse << 20000 << shape(Shape::ellipse, {0, 0, 640, 480, 0, 0});
}

// Random shapes of one kind on a window-sized picture, with coordinates of
// every kind in turn: the time is bounded by the picture, not by how far
// away the corners lie. The measure is as many of the largest shapes the
// picture shows (timed for a tenth of them, just before, on the same machine
// and build, so that a busy machine or a sanitizer slows both alike); a shape
// that walked its full length would take hours.
void PictureAbuseTest::shapesInBoundedTime()
{
    QFETCH(Shape, shape);
    QFETCH(int, count);
    QFETCH(Primitive, largest);

    Picture picture(640, 480, clBlack);
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < count / 10; ++n)
        draw(picture, largest, 0);
    const qint64 measure = 10 * timer.elapsed();

    std::mt19937_64 random(3);
    std::array<CoordinateSource, 5> sources{
        CoordinateSource(Coordinates::nearby, 640, 480, 1, int64Max),
        CoordinateSource(Coordinates::int32Range, 640, 480, 2, int64Max),
        CoordinateSource(Coordinates::int64Range, 640, 480, 3, int64Max),
        CoordinateSource(Coordinates::extremes, 640, 480, 4, int64Max),
        CoordinateSource(Coordinates::roundedFloats, 640, 480, 5, int64Max)};
    timer.restart();
    for (int n = 0; n < count; ++n) {
        Primitive primitive = randomPrimitive(sources[std::size_t(n) % sources.size()], random);
        primitive.shape = shape;
        draw(picture, primitive, 0);
    }
    const qint64 elapsed = timer.elapsed();
    qInfo("%d shapes in %lld ms; as many of the largest in %lld ms", count, elapsed, measure);
    QVERIFY2(elapsed < 2 * measure + 1000, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(elapsed).arg(measure)));
}

QTEST_APPLESS_MAIN(PictureAbuseTest)

#include "tst_pictureabuse.moc"
