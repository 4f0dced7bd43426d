#include "lang/filenames.h"

#include <unicode/utf8.h>

#include <cstdint>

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
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(utf8.data());
    std::size_t pos = 0;
    for (std::size_t characters = 0; characters < maxCharacters && pos < utf8.size(); ++characters)
        U8_FWD_1(bytes, pos, utf8.size());
    return std::string(utf8.substr(0, pos));
}
