// SPDX-License-Identifier: GPL-3.0-or-later
// A language's flag on arbitrary bytes, loaded and accepted the way the main
// window does it: a BMP of at least 16 x 16 pixels, whose top-left 16 x 16
// corner becomes the tool-bar picture. Anything else is refused.

#include "ui/flagpicture.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int flagSize = 16;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Kept to the end of the process: Qt's own statics are gone by the time a
// global QGuiApplication would be destroyed.
QGuiApplication *application = nullptr;
QString scratchFolder;

// Qt's decoder is not instrumented, so libFuzzer sees none of its paths and
// would keep a single input of each verdict. A branch per value of the header
// fields that steer the decoder, and per format it decodes to, stands in for
// them, so that inputs of every kind stay in the corpus.
volatile int feature = 0;

unsigned readLittle(const std::uint8_t *at, int bytes)
{
    unsigned value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

void noteHeader(const std::uint8_t *data, std::size_t size)
{
    if (size < 30)
        return;
    switch (readLittle(data + 14, 4)) {
    case 12: feature = 1; break;
    case 40: feature = 2; break;
    case 52: feature = 3; break;
    case 56: feature = 4; break;
    case 64: feature = 5; break;
    case 108: feature = 6; break;
    case 124: feature = 7; break;
    default: feature = 8; break;
    }
    switch (readLittle(data + 28, 2)) {
    case 1: feature = 11; break;
    case 4: feature = 12; break;
    case 8: feature = 13; break;
    case 16: feature = 14; break;
    case 24: feature = 15; break;
    case 32: feature = 16; break;
    default: feature = 17; break;
    }
    if (size < 34)
        return;
    switch (readLittle(data + 30, 4)) {
    case 0: feature = 20; break;
    case 1: feature = 21; break;
    case 2: feature = 22; break;
    case 3: feature = 23; break;
    case 4: feature = 24; break;
    case 5: feature = 25; break;
    case 6: feature = 26; break;
    default: feature = 27; break;
    }
    if (std::int32_t(readLittle(data + 22, 4)) < 0)
        feature = 30;
}

void noteFormat(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Invalid: feature = 40; break;
    case QImage::Format_Mono: feature = 41; break;
    case QImage::Format_Indexed8: feature = 42; break;
    case QImage::Format_RGB32: feature = 43; break;
    case QImage::Format_ARGB32: feature = 44; break;
    default: feature = 45; break;
    }
    if (image.width() < flagSize || image.height() < flagSize)
        feature = 46;
}

// The file decoded over a picture of the decoded size and format that was
// filled with `fill` beforehand: Qt's reader writes into such a picture.
QImage decodedOver(const QString &fileName, const QImage &like, uint fill)
{
    QImage image(like.size(), like.format());
    image.setColorTable(like.colorTable());
    image.fill(fill);
    QImageReader(fileName, "BMP").read(&image);
    return image;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(*argc, *argv);
    QTemporaryDir scratch;
    require(scratch.isValid(), "a scratch folder");
    scratch.setAutoRemove(false);
    scratchFolder = scratch.path();
    std::atexit([] { std::filesystem::remove_all(scratchFolder.toStdString()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString flagName = scratchFolder + QStringLiteral("/flag.bmp");
    {
        QFile file(flagName);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the flag file is written");
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    noteHeader(data, size);
    QImage decoded;
    decoded.load(flagName, "BMP");
    noteFormat(decoded);
    const QImage corner = loadFlagPicture(QFile::encodeName(flagName).toStdString());
    if (corner.isNull())
        return 0;
    require(corner.size() == QSize(flagSize, flagSize), "the flag is 16 x 16");
    // A flag is a whole picture: every pixel comes from the file, none from
    // what the decoder's memory held before.
    require(decodedOver(flagName, decoded, 0) == decodedOver(flagName, decoded, ~0u),
            "every pixel of an accepted flag comes from the file");
    const QPixmap picture = QPixmap::fromImage(corner);
    require(picture.size() == QSize(flagSize, flagSize), "the tool-bar picture is 16 x 16");
    // Touch every pixel, so that a decoder that left the buffer short shows up.
    const QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flagSize; ++y)
        for (int x = 0; x < flagSize; ++x)
            static_cast<void>(shown.pixel(x, y));
    return 0;
}
