// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/reason.h"

#include <QString>

// A reason of the core's in the language of the window's catalogues: its
// pattern translated, then filled in with its values as they are.
QString reasonText(const Reason &reason);
