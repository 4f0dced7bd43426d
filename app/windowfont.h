#pragma once

#include <QFont>

// The main window's font: MS Sans Serif at an 11-pixel character height, bold
// italic. Debian's fonts-wine package ships a copy; without it the system's
// sans serif stands in.
QFont windowFont();
