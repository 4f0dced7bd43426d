// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class MainPage;

// What the page shows, as JSON for its script: texts in UTF-8, taken from
// the language tables exactly as the desktop program takes them.

// The controls of the main window: caption, hints, lists, toggles, flag,
// readout panels and the places of the status strip for its height.
std::string pageStateJson(const MainPage &page, int stripHeight);
// The readout panels alone, after a pointer move.
std::string panelsJson(const MainPage &page);
// The about box's texts and links in the current language.
std::string aboutJson(const MainPage &page);
// The notice for a rejected language file.
std::string noticeJson(const MainPage &page);
