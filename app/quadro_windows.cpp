// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include "windows/aiuto.h"
#include "windows/riguardo.h"

// Shows the help and about windows, each built on the stack from the current languages, then calls
// FormActivate once runModal returns.
void Tfmain::aiutoClick()
{
    Taggiudu window(languages, this);
    showSecondaryWindow(window);
}

void Tfmain::infoClick()
{
    Tinfo window(languages, this, this);
    showSecondaryWindow(window);
}

void Tfmain::showSecondaryWindow(QDialog &window)
{
    runModal(window);
    FormActivate();
}
