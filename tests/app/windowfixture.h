// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/quadro.h"

#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>

// A main window shown, active and redrawn for one configuration, as a test
// that sends it keys and pointer events needs it.
inline bool showForInput(Tfmain &fmain, int configuration, bool componentsDown = false)
{
    fmain.resize(900, 640);
    fmain.show();
    fmain.activateWindow();
    if (!QTest::qWaitForWindowActive(&fmain))
        return false;
    fmain.cariche->setCurrentIndex(configuration);
    fmain.componenti->setChecked(componentsDown);
    fmain.FormActivate();
    return true;
}

inline bool samePixels(const Picture &a, const Picture &b)
{
    return a.width() == b.width() && a.height() == b.height()
        && std::equal(a.bits(), a.bits() + std::size_t(a.width()) * a.height(), b.bits());
}

// Answers every modal window of `fmain` at once, keeping the text of the last
// message box it showed in `text`.
inline void keepMessageText(Tfmain &fmain, QString &text)
{
    fmain.runModal = [&text](QDialog &window) {
        if (auto *box = qobject_cast<QMessageBox *>(&window))
            text = box->text();
        return 0;
    };
}
