// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// File-name rules of the language files. A path separator is '/' or '\\',
// and a drive colon ends a folder part as well.

// What follows the last separator: a name without a folder stays whole.
std::string_view fileNamePart(std::string_view path);

// From the last "." of the name part, dot included; empty without one.
std::string_view fileExtension(std::string_view path);

// The flag picture beside a language file: the extension replaced by
// ".bmp", or ".bmp" appended when there is none.
std::string flagFileName(std::string_view path);

// The companion catalogue of a language file, with the texts that language
// files have no line for: the extension replaced by ".qm", or ".qm" appended.
std::string catalogueFileName(std::string_view path);
