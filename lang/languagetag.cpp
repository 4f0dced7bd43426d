// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/localetable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

struct NamedLocale {
    std::string_view language;
    std::string_view territory;
    int lcid;
};

// The Windows locales of the locale table under their language and
// territory codes; the table maps no other identifier to a language.
constexpr auto namedLocales = std::to_array<NamedLocale>({
    {"it", "IT", 0x0410}, {"it", "CH", 0x0810},
    {"fr", "FR", 0x040C}, {"fr", "BE", 0x080C}, {"fr", "CA", 0x0C0C}, {"fr", "CH", 0x100C},
    {"fr", "LU", 0x140C},
    {"en", "US", 0x0409}, {"en", "GB", 0x0809}, {"en", "AU", 0x0C09}, {"en", "CA", 0x1009},
    {"en", "NZ", 0x1409}, {"en", "IE", 0x1809}, {"en", "ZA", 0x1C09},
    {"es", "MX", 0x080A}, {"es", "ES", 0x0C0A}, {"es", "GT", 0x100A}, {"es", "CR", 0x140A},
    {"es", "PA", 0x180A}, {"es", "DO", 0x1C0A}, {"es", "VE", 0x200A}, {"es", "CO", 0x240A},
    {"es", "PE", 0x280A}, {"es", "AR", 0x2C0A}, {"es", "EC", 0x300A}, {"es", "CL", 0x340A},
    {"es", "UY", 0x380A}, {"es", "PY", 0x3C0A}, {"es", "BO", 0x400A}, {"es", "SV", 0x440A},
    {"es", "HN", 0x480A}, {"es", "NI", 0x4C0A}, {"es", "PR", 0x500A},
    {"pt", "BR", 0x0416}, {"pt", "PT", 0x0816},
    {"de", "DE", 0x0407}, {"de", "CH", 0x0807}, {"de", "AT", 0x0C07}, {"de", "LU", 0x1007},
    {"de", "LI", 0x1407},
    {"el", "GR", 0x0408}, {"ru", "RU", 0x0419}, {"ru", "MD", 0x0819},
    // Chinese names its script before the territory, as the locale library does.
    {"zh", "CN", 0x0804}, {"zh", "SG", 0x1004}, {"zh", "HANS", 0x0804}, {"zh", "HANS-CN", 0x0804},
    {"zh", "HANS-SG", 0x1004},
});

// The territory a bare language is spoken in most, as a system that is
// told only the language assumes.
constexpr auto likelyTerritories = std::to_array<NamedLocale>({
    {"it", "IT", 0}, {"fr", "FR", 0}, {"en", "US", 0}, {"es", "ES", 0}, {"pt", "BR", 0}, {"de", "DE", 0},
    {"el", "GR", 0}, {"ru", "RU", 0}, {"zh", "CN", 0},
});

// Languages whose every territory has an identifier: the neutral one
// that the locale library gives where Windows names no country.
constexpr auto neutralLocales = std::to_array<NamedLocale>({
    {"ar", "", 0x0001}, {"el", "", 0x0008}, {"ru", "", 0x0019},
});

std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

int localeIdForLanguageTag(std::string_view tag)
{
    std::string normalised(tag);
    std::replace(normalised.begin(), normalised.end(), '_', '-');
    const std::size_t dash = normalised.find('-');
    const std::string language = lower(std::string_view(normalised).substr(0, dash));
    std::string territory = dash == std::string::npos ? std::string() : upper(normalised.substr(dash + 1));
    if (territory.empty()) {
        for (const NamedLocale &likely : likelyTerritories) {
            if (likely.language == language)
                territory = likely.territory;
        }
    }
    for (const NamedLocale &locale : namedLocales) {
        if (locale.language == language && locale.territory == territory)
            return locale.lcid;
    }
    for (const NamedLocale &neutral : neutralLocales) {
        if (neutral.language == language)
            return neutral.lcid;
    }
    return defaultLocaleId;
}
