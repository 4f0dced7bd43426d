// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/quadro.h"
#include "windows/aiuto.h"
#include "windows/avviso.h"
#include "windows/riguardo.h"

// The four windows the program creates at start, in this order. The three
// secondary ones are never shown (each button makes a fresh one), but their
// set-up runs once: the about box's gives the main window its caption.
struct ProgramWindows {
    explicit ProgramWindows(const StartOptions &start = {}) : fmain(start) {}

    Tfmain fmain;
    Taggiudu aggiudu{fmain.languages, nullptr};
    Tinfo info{fmain.languages, &fmain, nullptr};
    Tversione versione{fmain.languages, nullptr};
};
