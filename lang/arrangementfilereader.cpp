// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/arrangementfilereader.h"

#include "lang/regularfile.h"

#include <array>

// Gathers a file in chunks of up to 64 KiB and parses it only once it is complete and within the
// limit.
Reason arrangementFileTooLarge()
{
    return {"Arrangement",
            QT_TRANSLATE_NOOP("Arrangement",
                              "the file is larger than 1 MiB; an arrangement file is a few hundred bytes"),
            {}};
}

ParsedArrangementFile readArrangementFile(const std::string &fileName)
{
    RegularFile file(fileName);
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    while (file.isOpen()) {
        const std::size_t count = file.read(chunk.data(), chunk.size());
        if (count == 0)
            break;
        // Tested before appending, so exactly 1 MiB still passes and one byte more is refused.
        if (bytes.size() + count > arrangementFileByteLimit)
            return {std::nullopt, arrangementFileTooLarge()};
        bytes.append(chunk.data(), count);
    }
    // A failed open skips the loop, so the error must be ruled out before the bytes are parsed.
    if (!file.error().empty())
        return {std::nullopt, file.error()};
    return parseArrangementFile(bytes);
}
