// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uitext.h"

#include "lang/cp1252.h"

#include <QTextDocument>

QString uiText(std::string_view windows1252)
{
    return QString::fromStdString(windows1252ToUtf8(windows1252));
}

QString literalCaption(const QString &text)
{
    return QString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
