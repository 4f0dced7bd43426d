// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/flagpicture.h"

#include "lang/flagfile.h"

// Decodes what readFlagFile returns strictly as BMP, whatever the file's name says, and crops it;
// the size is checked first because copy() would pad a smaller image.
QImage loadFlagPicture(const std::string &fileName)
{
    constexpr int flagSize = 16;
    const FlagFileRead file = readFlagFile(fileName);
    if (!file.error.empty())
        return {};
    QImage flag;
    if (!flag.loadFromData(QByteArrayView(file.bytes.data(), qsizetype(file.bytes.size())), "BMP")
        || flag.width() < flagSize || flag.height() < flagSize)
        return {};
    return flag.copy(0, 0, flagSize, flagSize);
}
