// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/flagfile.h"

#include <QTest>

#include <cstdint>
#include <string>

namespace {

// Lowest byte first. Negative values arrive as two's complement: a height of -16 becomes F0 FF FF
// FF. A size above 4 would shift a 32-bit value too far, which C++ leaves undefined.
void putLittle(std::string &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

// A BMP with a 40-byte header: `palette` colours, then `data` at the offset
// the header gives (or at `offset`, when one is given).
std::string bmp(int width, int height, int bits, int compression, const std::string &data, int palette = 0,
                int offset = -1)
{
    // Without an offset the data follows the palette: at 54 with no colours, at 54 + 4 * 256 =
    // 1078 with 256.
    const int dataOffset = offset >= 0 ? offset : 14 + 40 + 4 * palette;
    std::string bytes = "BM";
    putLittle(bytes, std::uint32_t(dataOffset + int(data.size())), 4);
    putLittle(bytes, 0, 4);
    putLittle(bytes, std::uint32_t(dataOffset), 4);
    putLittle(bytes, 40, 4);
    putLittle(bytes, std::uint32_t(width), 4);
    putLittle(bytes, std::uint32_t(height), 4);
    putLittle(bytes, 1, 2);
    putLittle(bytes, std::uint32_t(bits), 2);
    putLittle(bytes, std::uint32_t(compression), 4);
    putLittle(bytes, std::uint32_t(data.size()), 4);
    putLittle(bytes, 2835, 4);
    putLittle(bytes, 2835, 4);
    putLittle(bytes, std::uint32_t(palette), 4);
    putLittle(bytes, 0, 4);
    bytes += std::string(std::size_t(4 * palette), '\x40');
    // With an offset given, the data counts only towards the size fields; its bytes are left out,
    // and the caller appends what the file is to hold.
    if (offset < 0)
        bytes += data;
    return bytes;
}

// The 822-byte shape of the shipped flags: 16 x 16 pixels of 24 bits.
std::string flag24(std::size_t dataBytes = 16 * 16 * 3)
{
    return bmp(16, 16, 24, 0, std::string(dataBytes, '\x7F'));
}

// Run-length rows of 16 pixels each: a run of 16, then the end of the row.
std::string runRows(int rows)
{
    // The length of each piece is spelled out because the row's end is two zero bytes, at which a
    // plain literal would stop, leaving 2 bytes of the 4.
    std::string data;
    for (int row = 0; row < rows; ++row)
        data += std::string("\x10\x05\x00\x00", 4);
    return data;
}

const std::string endOfPicture("\x00\x01", 2);

} // namespace

// Each row is a whole file in memory. An empty refusal means that bmpShortfall() must find
// nothing; otherwise its answer must contain the given words.
class TestFlagFile : public QObject
{
    Q_OBJECT

private slots:
    void wholeOrNone_data();
    void wholeOrNone();
};

void TestFlagFile::wholeOrNone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char *name, const std::string &bytes, const char *refusal = "") {
        QTest::newRow(name) << QByteArray(bytes.data(), qsizetype(bytes.size())) << QString::fromLatin1(refusal);
    };

    row("16 x 16, 24 bits: 822 bytes", flag24());
    QCOMPARE(flag24().size(), std::size_t(822));
    // 54 header bytes leave 46 of the 768 pixel bytes.
    row("16 x 16, 24 bits: the first 100 bytes", flag24().substr(0, 100), "ends before its last row");
    row("16 x 16, 24 bits: one byte short", flag24(16 * 16 * 3 - 1), "ends before its last row");
    row("bytes beyond the data are no harm", flag24() + "trailing");
    row("rows from the top down", bmp(16, -16, 24, 0, std::string(768, '\x10')));
    // 720 bytes are 15 rows of 48; the sign of the height only turns the order of the rows, not
    // their number.
    row("rows from the top down, one row short", bmp(16, -16, 24, 0, std::string(720, '\x10')),
        "ends before its last row");
    // 17 pixels take 51 bytes, padded to 52. The next case lacks just the last padding byte, and
    // even that counts as missing.
    row("rows padded to four bytes", bmp(17, 16, 24, 0, std::string(16 * 52, '\x10')));
    row("rows padded to four bytes, padding of the last row missing",
        bmp(17, 16, 24, 0, std::string(16 * 52 - 1, '\x10')), "ends before its last row");
    row("1 bit, two colours", bmp(16, 16, 1, 0, std::string(16 * 4, '\x55'), 2));
    row("8 bits: the palette cut short", bmp(16, 16, 8, 0, "").substr(0, 14 + 40 + 300),
        "ends before its pixels begin");
    // The header's offset of 20 points into the header itself, so the pixels count from the end of
    // the palette, where 255 of the 256 needed bytes follow.
    row("a data offset into the header: the data read after the palette",
        bmp(16, 16, 8, 0, std::string(256, '\x01'), 256, 20) + std::string(255, '\x01'),
        "ends before its last row");
    row("run-length rows, each ended", bmp(16, 16, 8, 1, runRows(16) + endOfPicture, 256));
    row("run-length rows, the last ended by the end of the picture",
        bmp(16, 16, 8, 1, runRows(15) + std::string("\x10\x05", 2) + endOfPicture, 256));
    row("run-length, four bits", bmp(16, 16, 4, 2, runRows(16) + endOfPicture, 16));
    // A zero byte and a count of 16 introduce 16 separate colour numbers; as the count is even, no
    // padding byte follows.
    row("run-length rows given pixel by pixel",
        bmp(16, 16, 8, 1, [] {
            std::string data;
            for (int row = 0; row < 16; ++row)
                data += std::string("\x00\x10", 2) + std::string(16, '\x03') + std::string("\x00\x00", 2);
            return data;
        }() + endOfPicture, 256));
    row("run-length data that stops after four rows", bmp(16, 16, 8, 1, runRows(4), 256),
        "ends after 4 of 16 rows");
    row("run-length: the end of the picture after four rows", bmp(16, 16, 8, 1, runRows(4) + endOfPicture, 256),
        "ends after 4 of 16 rows");
    row("run-length: a row ended after eight pixels",
        bmp(16, 16, 8, 1, std::string("\x08\x05\x00\x00", 4) + runRows(15) + endOfPicture, 256),
        "row ends before its last pixel");
    // Zero and 2 move the position, here 3 pixels across and 1 row on, leaving pixels with no
    // colour.
    row("run-length: a jump over pixels",
        bmp(16, 16, 8, 1, std::string("\x00\x02\x03\x01", 4) + runRows(16) + endOfPicture, 256),
        "jumps over pixels");
    // 5 of the 16 promised pixels are there, so not even the first row is complete.
    row("run-length: pixels given one by one, cut short",
        bmp(16, 16, 8, 1, std::string("\x00\x10", 2) + std::string(5, '\x03'), 256), "ends after 0 of 16 rows");
    row("run-length: a repeated run past the right edge",
        bmp(16, 16, 8, 1, std::string("\xff\x05", 2) + runRows(16) + endOfPicture, 256), "past its last one");
    // 0x12 is 18, two more than the width.
    row("run-length: pixels given one by one past the right edge",
        bmp(16, 16, 8, 1, std::string("\x00\x12", 2) + std::string(18, '\x03') + runRows(16) + endOfPicture, 256),
        "past its last one");
    row("no BMP at all", "not a picture\n", "not a BMP file");
    row("empty", "", "not a BMP file");
    row("a header of no known size", [] {
        std::string bytes = flag24();
        // Byte 14 is the lowest byte of the header size, so 40 becomes 41.
        bytes[14] = 41;
        return bytes;
    }(), "of no known version");
    row("the header cut short", flag24().substr(0, 30), "header is cut short");
    row("no pixels", bmp(0, 16, 24, 0, ""), "gives no pixels");
}

void TestFlagFile::wholeOrNone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const QString shortfall = QString::fromStdString(bmpShortfall(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    if (refusal.isEmpty())
        QVERIFY2(shortfall.isEmpty(), qPrintable(shortfall));
    else
        QVERIFY2(shortfall.contains(refusal), qPrintable(shortfall));
}

QTEST_GUILESS_MAIN(TestFlagFile)
#include "tst_flagfile.moc"
