// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A flag is a few hundred bytes; a file this large is no flag.
constexpr std::size_t flagFileByteLimit = 16 * 1024 * 1024;

struct FlagFileRead {
    // The whole file; empty when it is refused.
    std::string bytes;
    // Why it is refused; empty when it is read.
    std::string error;
};

// Reads a language's flag: a regular file, within the size limit, whose BMP
// data holds every pixel the header announces. Whether the picture then
// decodes is the decoder's business.
FlagFileRead readFlagFile(const std::string &fileName);

// Empty when the BMP holds every pixel its header announces; otherwise why
// not. A decoder fills the pixels a short file leaves out with whatever its
// memory held, so such a picture differs from one load to the next.
std::string bmpShortfall(std::string_view bytes);
