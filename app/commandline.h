// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/fieldview.h"

#include <QByteArrayList>
#include <QString>

#include <string>

// The state the main window starts in: what a lesson needs on its first picture.
struct StartOptions {
    int configuration = PositiveCharge;
    bool linesDown = false;
    bool equipotentialsDown = false;
    bool componentsDown = false;
    // A built-in language column (0 to 2), or -1 for the system's choice.
    int language = -1;
    // A language file to load, named in the system's own bytes; it wins over
    // `language`.
    std::string languageFile;
    // A teacher's arrangement file to open, in the system's own bytes; the
    // window reads it, so that a refusal shows where a double-click sees it.
    // Its toggles add to the options' ones.
    std::string arrangementFile;
};

// What the command line asks for: start the window, or print a text and stop.
struct CommandLine {
    enum Action { start, help, version, refuse };
    Action action = start;
    StartOptions options;
    // The usage or version text for stdout, or the one-line complaint for
    // stderr, in which a terminal finds nothing to act on.
    QString text;
};

constexpr int exitBadArguments = 2;
// Anything that went wrong after the arguments were read.
constexpr int exitFailure = 1;

// Reads the program's arguments as the system passed them (the program name
// first): a file name need not be UTF-8. A language file named here is read
// once to check it, so that a wrong one is refused before any window appears.
CommandLine readCommandLine(const QByteArrayList &arguments);
