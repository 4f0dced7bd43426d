// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A Windows-1252 language file's lines become UTF-8, the program's one text
// encoding, once, as they are read.
std::string windows1252ToUtf8(std::string_view bytes);
