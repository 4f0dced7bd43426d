// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/localetable.h"

#include <unicode/uloc.h>

#include <string>

int localeIdForPosixLocale(std::string_view posixLocale)
{
    // "de_DE.UTF-8@euro": the encoding and the modifier say nothing of the language.
    const std::string name(posixLocale.substr(0, posixLocale.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX")
        return defaultLocaleId;

    std::string locale = name;
    UErrorCode status = U_ZERO_ERROR;
    char country[ULOC_COUNTRY_CAPACITY] = {};
    uloc_getCountry(name.c_str(), country, sizeof country, &status);
    if (U_SUCCESS(status) && country[0] == '\0') {
        // Only the territory is added: ICU knows no identifier for a
        // locale that names its default script ("it_Latn_IT").
        char likely[ULOC_FULLNAME_CAPACITY] = {};
        uloc_addLikelySubtags(name.c_str(), likely, sizeof likely, &status);
        uloc_getCountry(likely, country, sizeof country, &status);
        if (U_SUCCESS(status) && country[0] != '\0')
            locale = name + "_" + country;
    }
    const auto lcid = uloc_getLCID(locale.c_str());
    return lcid == 0 ? defaultLocaleId : int(lcid);
}
