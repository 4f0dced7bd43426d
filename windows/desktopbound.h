// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps a window no larger than the desktop, all its screens side by side:
// a window beyond them shows nothing more, yet the platform and its picture
// hold memory for every pixel it has. The bound follows the screens as they
// come, go and change.
void keepWithinDesktop(QWidget *window);
