#include "ui/flagpicture.h"

#include "lang/flagfile.h"

#include <QString>

QImage loadFlagPicture(const QString &fileName)
{
    constexpr int flagSize = 16;
    const FlagFileRead file = readFlagFile(fileName.toStdString());
    if (!file.error.empty())
        return {};
    QImage flag;
    if (!flag.loadFromData(QByteArrayView(file.bytes.data(), qsizetype(file.bytes.size())), "BMP")
        || flag.width() < flagSize || flag.height() < flagSize)
        return {};
    return flag.copy(0, 0, flagSize, flagSize);
}
