// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The locale identifier used when the system reports none (English, US).
constexpr int defaultLocaleId = 1033;

// The language index a Windows locale identifier chooses at start:
// 0 Italian, 1 French, 2 English, 3 to 9 the Spanish, Portuguese, German,
// Greek, Russian, Arabic and Simplified Chinese start-up files. Identifiers
// not in the table keep English.
int languageForLocale(int lcid);

// The Windows locale identifier of a POSIX locale name such as
// "it_CH.UTF-8"; a name without a territory takes its likely one. Unset,
// "C", "POSIX" and names that have no identifier give 1033.
int localeIdForPosixLocale(std::string_view posixLocale);

// The same for a browser's language tag such as "it-CH" or "de": a tag
// without a territory takes its likely one; Greek, Russian and Arabic in a
// country the table does not name give their neutral identifier, any other
// unnamed locale 1033. Needs no locale library.
int localeIdForLanguageTag(std::string_view tag);
