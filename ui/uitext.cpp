// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uitext.h"

#include <QTextDocument>

// Prepares texts so that Qt shows them unaltered, by decoding UTF-8, doubling caption marks or
// escaping markup.
QString uiText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString literalCaption(const QString &text)
{
    return QString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // The pre style keeps line breaks and runs of spaces, which HTML would fold.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
