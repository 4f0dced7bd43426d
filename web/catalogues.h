// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The window's Qt Linguist catalogues as the page reads them: every
// translated text of translations/*.ts, UTF-8, in a table made at build time.
struct CatalogueEntry {
    std::string_view language;
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};
std::span<const CatalogueEntry> catalogueEntries();

// The catalogue for a browser's language tag ("pt-BR" takes "pt"); empty
// where there is none, and the texts stay the English of the sources.
std::string_view catalogueForTag(std::string_view tag);

// The text in the catalogue's language, or the English source where the
// catalogue has none.
std::string_view catalogueText(std::string_view catalogue, std::string_view context, std::string_view source);
