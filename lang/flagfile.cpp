// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/flagfile.h"

#include "field/model/reason.h"
#include "lang/regularfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// The BMP layout: a 14-byte file header, then an information header whose
// first four bytes give its own size.
constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;

enum Compression : std::uint32_t { uncompressed = 0, rle8 = 1, rle4 = 2, bitFields = 3, alphaBitFields = 6 };

std::uint32_t little(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

// Walks run-length encoded rows and answers whether they write every pixel
// of a width x height picture: a stream that ends early, ends a row early or
// jumps over pixels leaves some unwritten. Decoders differ on runs past the
// right edge (clipped, wrapped, or read on as other codes), so those are refused.
std::string runLengthShortfall(std::string_view data, std::uint64_t width, std::uint64_t height,
                               bool fourBits)
{
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::size_t at = 0;
    const auto rowsDone = [&] { return "the run-length data ends after " + std::to_string(y) + " of "
                                       + std::to_string(height) + " rows"; };
    while (y < height) {
        if (data.size() - at < 2)
            return rowsDone();
        const auto count = static_cast<unsigned char>(data[at]);
        const auto code = static_cast<unsigned char>(data[at + 1]);
        at += 2;
        if (count > 0) {
            if (x + count > width)
                return "a run-length row gives pixels past its last one";
            x += count;
            continue;
        }
        switch (code) {
        case 0: // end of a row
            if (x < width)
                return "a run-length row ends before its last pixel";
            x = 0;
            ++y;
            break;
        case 1: // end of the picture
            if (y + 1 < height || x < width)
                return rowsDone();
            return {};
        case 2: // a jump over pixels
            if (data.size() - at < 2)
                return rowsDone();
            if (data[at] != 0 || data[at + 1] != 0)
                return "the run-length data jumps over pixels";
            at += 2;
            break;
        default: { // `code` pixels given one by one, padded to an even length
            if (x + code > width)
                return "a run-length row gives pixels past its last one";
            std::size_t length = fourBits ? (code + 1u) / 2 : code;
            length += length % 2;
            if (data.size() - at < length)
                return rowsDone();
            at += length;
            x += code;
            break;
        }
        }
    }
    return {};
}

} // namespace

std::string bmpShortfall(std::string_view bytes)
{
    if (bytes.size() < fileHeaderSize + 4 || bytes.substr(0, 2) != "BM")
        return "not a BMP file";
    const std::uint32_t dataOffset = little(bytes, 10, 4);
    const std::uint32_t headerSize = little(bytes, fileHeaderSize, 4);
    static constexpr std::array<std::uint32_t, 7> knownHeaders{coreHeaderSize, infoHeaderSize, 52, 56, 64, 108, 124};
    if (std::find(knownHeaders.begin(), knownHeaders.end(), headerSize) == knownHeaders.end())
        return "a BMP header of " + std::to_string(headerSize) + " bytes, of no known version";
    if (bytes.size() < fileHeaderSize + headerSize)
        return "the BMP header is cut short";

    const bool core = headerSize == coreHeaderSize;
    const std::int64_t width = core ? std::int16_t(little(bytes, 18, 2)) : std::int32_t(little(bytes, 18, 4));
    const std::int64_t height = core ? std::int16_t(little(bytes, 20, 2)) : std::int32_t(little(bytes, 22, 4));
    const std::uint32_t bitsPerPixel = core ? little(bytes, 24, 2) : little(bytes, 28, 2);
    const std::uint32_t compression = core ? uncompressed : little(bytes, 30, 4);
    const std::uint32_t coloursUsed = core ? 0 : little(bytes, 46, 4);
    if (width <= 0 || height == 0)
        return "the BMP header gives no pixels";

    // Where the pixels may begin: the data offset, unless it points into the
    // headers, colour masks and palette, in which case a reader goes on after them.
    std::uint64_t tables = 0;
    if (headerSize == infoHeaderSize && (compression == bitFields || compression == alphaBitFields))
        tables += compression == bitFields ? 12 : 16;
    if (bitsPerPixel <= 8)
        tables += std::uint64_t(coloursUsed ? coloursUsed : 1u << bitsPerPixel) * (core ? 3 : 4);
    const std::uint64_t pixelsStart = std::max<std::uint64_t>(dataOffset, fileHeaderSize + headerSize + tables);
    if (pixelsStart > bytes.size())
        return "the BMP file ends before its pixels begin";
    const std::string_view data = bytes.substr(std::size_t(pixelsStart));
    const std::uint64_t rows = std::uint64_t(std::abs(height));

    if (compression == rle8 || compression == rle4)
        return runLengthShortfall(data, std::uint64_t(width), rows, compression == rle4);
    // Each row is padded to a multiple of four bytes.
    const std::uint64_t rowBytes = (std::uint64_t(width) * bitsPerPixel + 31) / 32 * 4;
    if (rowBytes > data.size() || rows > data.size() / std::max<std::uint64_t>(rowBytes, 1))
        return "the BMP data ends before its last row: " + std::to_string(data.size()) + " bytes of "
               + std::to_string(rowBytes) + " x " + std::to_string(rows);
    return {};
}

FlagFileRead readFlagFile(const std::string &fileName)
{
    FlagFileRead read;
    RegularFile file(fileName);
    std::array<char, 64 * 1024> chunk;
    while (file.isOpen()) {
        const std::size_t count = file.read(chunk.data(), chunk.size());
        if (count == 0)
            break;
        if (read.bytes.size() + count > flagFileByteLimit) {
            read.bytes.clear();
            read.error = "the file is larger than 16 MiB";
            return read;
        }
        read.bytes.append(chunk.data(), count);
    }
    if (!file.error().empty())
        read.error = englishText(file.error());
    else
        read.error = bmpShortfall(read.bytes);
    if (!read.error.empty())
        read.bytes.clear();
    return read;
}
