// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/systemlocale.h"

#include "lang/localetable.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

// Takes the thread's locale on Windows; elsewhere the first of three variables that is set and not
// empty decides, even when its value merely leads to the default.
int systemLocaleId()
{
#ifdef _WIN32
    const LCID lcid = GetThreadLocale();
    return lcid == 0 ? defaultLocaleId : int(lcid);
#else
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return localeIdForPosixLocale(value);
    }
    return defaultLocaleId;
#endif
}
