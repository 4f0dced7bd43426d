// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The about box's fixed texts and link targets, the same in every language.
namespace aboutSettings {

inline constexpr char authorName[] = "The Voltaria authors";

// Where the about box's three links lead. A link without an address keeps
// its caption, as plain text that leads nowhere.
struct Links {
    const char *mail = "";
    const char *homePage = "";
    const char *webSite = "";
};

// The maker's addresses, given when the build is configured
// (cmake/VoltariaAddresses.cmake); none unless the maker gives them.
inline constexpr Links configuredLinks{VOLTARIA_MAIL_LINK, VOLTARIA_AUTHORS_PAGE, VOLTARIA_WEB_SITE};

} // namespace aboutSettings
