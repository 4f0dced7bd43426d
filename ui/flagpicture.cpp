#include "ui/flagpicture.h"

#include <QString>

QImage loadFlagPicture(const QString &fileName)
{
    constexpr int flagSize = 16;
    QImage flag;
    if (!flag.load(fileName, "BMP") || flag.width() < flagSize || flag.height() < flagSize)
        return {};
    return flag.copy(0, 0, flagSize, flagSize);
}
