// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reading direction of the script a character belongs to. Digits,
// punctuation, blanks and combining marks are shared by every script and
// have none. The desktop asks ICU; the page, which links no ICU library,
// asks the browser's own Unicode tables.
enum class ScriptDirection { none, leftToRight, rightToLeft };

ScriptDirection scriptDirection(char32_t character);
