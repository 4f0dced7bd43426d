// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/catalogues.h"

#include <algorithm>
#include <cctype>
#include <string>

// Searches the catalogue table from start to end, first for a language and then for a text. The
// tag is cut at its first "-" or "_" and lowercased, and the first entry that matches gives its
// full name, region included, which is the form catalogueText compares with.
std::string_view catalogueForTag(std::string_view tag)
{
    std::string language(tag.substr(0, tag.find_first_of("-_")));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // A catalogue may name a region (zh_CN); the browser's language decides.
    for (const CatalogueEntry &entry : catalogueEntries()) {
        if (entry.language.substr(0, entry.language.find('_')) == language)
            return entry.language;
    }
    return {};
}

std::string_view catalogueText(std::string_view catalogue, std::string_view context, std::string_view source)
{
    // All three must match exactly. The fallback is the caller's own view, valid only as long as
    // its text.
    for (const CatalogueEntry &entry : catalogueEntries()) {
        if (entry.language == catalogue && entry.context == context && entry.source == source)
            return entry.translation;
    }
    return source;
}
