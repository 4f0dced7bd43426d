#pragma once

#include <QString>

#include <string_view>

// A language text (Windows-1252 bytes) as the screen shows it.
QString uiText(std::string_view windows1252);

// Tool tips take text that looks like markup as rich text; a language file's
// hint must show as written.
QString plainToolTip(const QString &text);
