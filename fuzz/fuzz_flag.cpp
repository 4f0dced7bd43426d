// A language's flag on arbitrary bytes, loaded and accepted the way the main
// window does it: a BMP of at least 16 x 16 pixels, whose top-left 16 x 16
// corner becomes the tool-bar picture. Anything else is refused.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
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

    QImage flag;
    const bool accepted = flag.load(flagName, "BMP") && flag.width() >= flagSize && flag.height() >= flagSize;
    if (!accepted)
        return 0;
    const QImage corner = flag.copy(0, 0, flagSize, flagSize);
    require(corner.size() == QSize(flagSize, flagSize), "the flag is 16 x 16");
    const QPixmap picture = QPixmap::fromImage(corner);
    require(picture.size() == QSize(flagSize, flagSize), "the tool-bar picture is 16 x 16");
    // Touch every pixel, so that a decoder that left the buffer short shows up.
    const QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flagSize; ++y)
        for (int x = 0; x < flagSize; ++x)
            static_cast<void>(shown.pixel(x, y));
    return 0;
}
