// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/viewfigure.h"

#include <string>

// The figure as a one-page PDF drawn by cairo, a picture pixel to a CSS
// pixel (3/4 of a point), so that the page is as large as the picture at
// 96 dots per inch. Lines one device pixel wide are one picture pixel wide.
// Empty when cairo fails.
std::string figurePdf(const ViewFigure &figure);
