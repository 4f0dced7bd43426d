// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/filenames.h"

// Takes path strings apart as text, without asking the file system; both name builders go through
// withExtension, which needs the extension to be a suffix of the path.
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

namespace {

std::string withExtension(std::string_view path, std::string_view extension)
{
    // "a.b/it.lng" loses 4 characters and keeps "a.b/it"; "a.b/it" loses none, its dot being in
    // the folder.
    return std::string(path.substr(0, path.size() - fileExtension(path).size())) + std::string(extension);
}

} // namespace

std::string flagFileName(std::string_view path)
{
    return withExtension(path, ".bmp");
}

std::string catalogueFileName(std::string_view path)
{
    return withExtension(path, ".qm");
}
