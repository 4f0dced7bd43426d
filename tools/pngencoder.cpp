// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pngencoder.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// Encodes a picture as PNG bytes in memory. encodePng first has compressRows deflate all the
// pixels, so a zlib failure is known before any of the file is built; it then writes the signature
// and the IHDR, IDAT and IEND chunks in that order. appendChunk frames each chunk, and the numbers
// in it go through appendBigEndian, highest byte first: 1024 becomes 00 00 04 00.
void appendBigEndian(std::vector<unsigned char> &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// A chunk is its length, its type, its data and a CRC over type and data.
void appendChunk(std::vector<unsigned char> &out, std::string_view type,
                 const std::vector<unsigned char> &data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC leaves out the length just written, so it starts from this offset. An offset stays
    // valid when the inserts below reallocate the vector.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Deflates the scanlines one row at a time, so a large picture never needs
// its whole raw image in memory at once.
bool compressRows(const Picture &picture, std::vector<unsigned char> &compressed)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;

    // One filter byte and three bytes a pixel: a width of 1024 gives 3073 bytes. The same row is
    // refilled for each scanline.
    std::vector<unsigned char> row(1 + 3 * std::size_t(picture.width()));
    std::array<unsigned char, 65536> buffer;
    bool ok = true;
    // The extra pass at y == height supplies no row; it only tells zlib to finish the stream.
    for (int y = 0; y <= picture.height() && ok; ++y) {
        const bool last = y == picture.height();
        if (!last) {
            row[0] = 0; // filter type None
            for (int x = 0; x < picture.width(); ++x) {
                const Colour c = picture.pixel(x, y);
                row[1 + 3 * std::size_t(x)] = static_cast<unsigned char>(c >> 16);
                row[2 + 3 * std::size_t(x)] = static_cast<unsigned char>(c >> 8);
                row[3 + 3 * std::size_t(x)] = static_cast<unsigned char>(c);
            }
            stream.next_in = row.data();
            stream.avail_in = static_cast<uInt>(row.size());
        }
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        // A full buffer may mean that more output is waiting, so deflate is called again until it
        // leaves room. By then it has taken in the whole row, which can be overwritten. The last
        // pass goes on until the stream's end is reported.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            status = deflate(&stream, flush);
            // Z_BUF_ERROR is not a failure here: it only says that a further call had nothing left
            // to do.
            if (status == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            compressed.insert(compressed.end(), buffer.data(),
                              buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0 || (last && status != Z_STREAM_END));
    }
    // Reached after an error too, since the loops break instead of returning; otherwise zlib's
    // state would leak.
    deflateEnd(&stream);
    return ok;
}

} // namespace

std::vector<unsigned char> encodePng(const Picture &picture)
{
    std::vector<unsigned char> compressed;
    if (!compressRows(picture, compressed))
        return {};

    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // bit depth, RGB, deflate, adaptive filters, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}
