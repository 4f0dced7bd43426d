// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/quadro.h"

#include <QComboBox>
#include <QTest>

// The main window shown at a size where the whole field view fits, with
// `configuration` chosen and drawn, as a user leaves it before pointing
// at the picture. False when the window never appeared.
[[nodiscard]] inline bool showWithConfiguration(Tfmain &fmain, int configuration)
{
    fmain.resize(900, 640);
    fmain.show();
    if (!QTest::qWaitForWindowExposed(&fmain))
        return false;
    fmain.cariche->setCurrentIndex(configuration);
    fmain.FormActivate();
    return true;
}
