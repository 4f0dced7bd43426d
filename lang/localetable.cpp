#include "lang/localetable.h"

#include <unicode/uloc.h>

#include <string>

int languageForLocale(int lcid)
{
    switch (lcid) {
    case 0x0410: case 0x0810:
        return 0;
    case 0x040C: case 0x080C: case 0x0C0C: case 0x100C: case 0x140C:
        return 1;
    case 0x040A: case 0x080A: case 0x0C0A: case 0x100A: case 0x140A:
    case 0x180A: case 0x1C0A: case 0x200A: case 0x240A: case 0x280A:
    case 0x2C0A: case 0x300A: case 0x340A: case 0x380A: case 0x3C0A:
    case 0x400A: case 0x440A: case 0x480A: case 0x4C0A: case 0x500A:
        return 3;
    case 0x0416: case 0x0816:
        return 4;
    case 0x0407: case 0x0807: case 0x0C07: case 0x1007: case 0x1407:
        return 5;
    default:
        return 2;
    }
}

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
