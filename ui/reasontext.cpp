// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reasontext.h"

#include <QCoreApplication>
#include <QGuiApplication>

QString reasonText(const Reason &reason)
{
    const Reason shown = QGuiApplication::isRightToLeft() ? withValuesIsolated(reason) : reason;
    // Filled in by the core, in one pass: QString::arg, one value at a time,
    // would take a "%1" inside a file's own text for a place to fill.
    const QString pattern = QCoreApplication::translate(shown.context, shown.pattern);
    return QString::fromStdString(filledIn(pattern.toStdString(), shown.arguments));
}

QString directionIsolated(const QString &value)
{
    if (!QGuiApplication::isRightToLeft())
        return value;
    return QString::fromStdString(leftToRightIsolated(value.toStdString()));
}
