#include "app/windowfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString msSansSerifFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
    }();
    return family;
}

} // namespace

QFont windowFont()
{
    QFont font(msSansSerifFamily());
    font.setPixelSize(11);
    font.setBold(true);
    font.setItalic(true);
    return font;
}
