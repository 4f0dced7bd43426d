// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pngencoder.h"

#include <QImage>
#include <QTest>

// Qt's own decoder is the judge: every pixel must come back as written.
class TestPngEncoder : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestPngEncoder::roundTrip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("odd sizes") << 37 << 23;
    // Three colour bytes for each of 30000 pixels make 90000 bytes in a single row.
    QTest::newRow("one row wider than the deflate buffer") << 30000 << 2;
    QTest::newRow("one column") << 1 << 500;
    QTest::newRow("a window") << 1024 << 768;
}

void TestPngEncoder::roundTrip()
{
    QFETCH(int, width);
    QFETCH(int, height);

    // Every channel varies on its own, so swapped or shifted bytes show.
    Picture picture(width, height);
    // Pixel (1, 2), for example, gets red 9, green 19 and blue 3. The mask wraps larger values, so
    // wide pictures still use the whole range of a byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, rgb((x * 7 + y) & 0xFF, (x * 13 + y * 3) & 0xFF, (x ^ y) & 0xFF));

    const std::vector<unsigned char> png = encodePng(picture);
    QImage image;
    QVERIFY(image.loadFromData(png.data(), int(png.size()), "PNG"));
    QCOMPARE(image.size(), QSize(width, height));
    QVERIFY(!image.hasAlphaChannel());
    // In this format each pixel reads as 0xffRRGGBB. The comparison masks off the top byte,
    // because a Picture's pixel holds the colour alone.
    image = image.convertToFormat(QImage::Format_RGB32);
    // Compares by hand and fails at the first difference, so the message can name the pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != picture.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
}

QTEST_APPLESS_MAIN(TestPngEncoder)
#include "tst_pngencoder.moc"
