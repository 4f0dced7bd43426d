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
constexpr std::array<NamedLocale, 40> namedLocales{{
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
}};

// The territory a bare language is spoken in most, as a system that is
// told only the language assumes.
constexpr std::array<NamedLocale, 6> likelyTerritories{{
    {"it", "IT", 0}, {"fr", "FR", 0}, {"en", "US", 0}, {"es", "ES", 0}, {"pt", "BR", 0}, {"de", "DE", 0},
}};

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
    return defaultLocaleId;
}
