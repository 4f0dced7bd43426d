// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Fallback family for both kinds of screen: when the bitmap font cannot be loaded, and after the
// scalable face.
const QString systemSans = QStringLiteral("Sans Serif");

QString msSansSerifFamily()
{
    // Static, so the font file is registered once, on the first call; a failed load yields no
    // families.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? systemSans : families.first();
    }();
    return family;
}

} // namespace

QFont windowFont(qreal devicePixelRatio)
{
    QFont font;
    // Only exactly 1.0 takes the bitmap font; 1.25 already goes scalable.
    if (devicePixelRatio == 1.0)
        font.setFamily(msSansSerifFamily());
    else
        font.setFamilies({QStringLiteral("Aerial"), systemSans});
    font.setPixelSize(11);
    font.setBold(true);
    font.setItalic(true);
    return font;
}
