// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/reason.h"

#include <QString>

// A reason of the core's in the language of the window's catalogues: its
// pattern translated, then filled in with its values, each kept in its own
// reading direction (directionIsolated).
QString reasonText(const Reason &reason);

// A value set into a sentence, kept left to right where the window reads
// right to left (leftToRightIsolated); left to right it is as it is.
QString directionIsolated(const QString &value);
