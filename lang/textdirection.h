// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

struct Languages;

// Whether a language's own name (UTF-8) is written in a right-to-left
// script. The first character that belongs to a script of its own decides:
// digits, punctuation, blanks and combining marks belong to every script and
// decide nothing, so a name without letters reads left to right.
bool isRightToLeftName(std::string_view utf8);

// Whether the current language reads right to left: only a loaded language
// can, by its name in itself (its file's last line).
bool readsRightToLeft(const Languages &languages);
