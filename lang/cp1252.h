// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Language texts are Windows-1252 bytes; the screen and the tools want UTF-8.
std::string windows1252ToUtf8(std::string_view bytes);
