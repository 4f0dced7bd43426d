// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Whether a title (UTF-8) may name a help page in the program's folder. A
// language file chooses the title, so it may not choose a folder: no '/' or
// '\\' (without one even ".." names a file inside the folder), no ':' (a
// drive, or on Windows a stream of the file), and no control character, C1
// controls included.
bool isHelpPageName(std::string_view utf8Title);
