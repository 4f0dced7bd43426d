// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// lupdate finds the patterns by this mark; the core builds without Qt, where
// it leaves the text as it is, as Qt's own does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Why a file or a text is refused, in a form that the window and the page
// put into their user's language: one whole English sentence with %1, %2, ...
// for the values that fill it in. The values are data (numbers, a file's
// own text, the system's words) and are never translated.
struct Reason {
    // The translators' context of the pattern.
    const char *context = "";
    // Empty when nothing is wrong.
    const char *pattern = "";
    std::vector<std::string> arguments;

    bool empty() const { return *pattern == '\0'; }
};

// The system's or a library's own words, which have no pattern of ours.
Reason wordsAsGiven(std::string words);

// The pattern with each %1 to %9 replaced by its argument in one pass, so
// that an argument holding "%1" is never read as a place to fill.
std::string filledIn(std::string_view pattern, const std::vector<std::string> &arguments);

// The reason in English: what the command-line programs print.
std::string englishText(const Reason &reason);

// A value set into a right-to-left sentence (a file's name, a number, a
// file's own text), kept left to right by Unicode's isolates: otherwise a
// path would show its slash at the wrong end and -7 its minus after the
// digit. Words of a right-to-left script inside it still read right to left.
std::string leftToRightIsolated(std::string_view value);

// The reason's values, each isolated so.
Reason withValuesIsolated(Reason reason);
