// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/filenames.h"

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
