#include "lang/filenames.h"

namespace {

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Continuation bytes a lead byte announces; 0 for ASCII and for bytes that
// cannot begin a sequence.
std::size_t continuationCount(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return 1;
    if (byte >= 0xE0 && byte <= 0xEF)
        return 2;
    if (byte >= 0xF0 && byte <= 0xF4)
        return 3;
    return 0;
}

} // namespace

std::string_view fileNamePart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view fileExtension(std::string_view path)
{
    const std::string_view name = fileNamePart(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

std::string flagFileName(std::string_view path)
{
    const std::string_view extension = fileExtension(path);
    return std::string(path.substr(0, path.size() - extension.size())) + ".bmp";
}

std::string cutToCharacters(std::string_view utf8, std::size_t maxCharacters)
{
    std::size_t pos = 0;
    for (std::size_t characters = 0; characters < maxCharacters && pos < utf8.size(); ++characters) {
        const std::size_t expected = continuationCount(static_cast<unsigned char>(utf8[pos]));
        ++pos;
        for (std::size_t i = 0; i < expected && pos < utf8.size()
                                && isContinuationByte(static_cast<unsigned char>(utf8[pos]));
             ++i)
            ++pos;
    }
    return std::string(utf8.substr(0, pos));
}
