// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

// A language text (UTF-8) as the screen shows it.
QString uiText(std::string_view utf8);

// A window caption that shows as written: Qt takes "[*]" for the place of
// the modified mark and drops it, but shows a doubled one as itself.
QString literalCaption(const QString &text);

// Tool tips take text that looks like markup as rich text; a language file's
// hint must show as written.
QString plainToolTip(const QString &text);
