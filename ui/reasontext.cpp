// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reasontext.h"

#include <QCoreApplication>

QString reasonText(const Reason &reason)
{
    // Filled in by the core, in one pass: QString::arg, one value at a time,
    // would take a "%1" inside a file's own text for a place to fill.
    const QString pattern = QCoreApplication::translate(reason.context, reason.pattern);
    return QString::fromStdString(filledIn(pattern.toStdString(), reason.arguments));
}
