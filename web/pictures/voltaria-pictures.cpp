// SPDX-License-Identifier: GPL-3.0-or-later
// voltaria-pictures: writes the pictures of the desktop program's tool bars
// and secondary windows as PNG files into a folder, so that the browser page
// shows exactly the same ones.

#include "app/imagelist.h"
#include "lang/languages.h"
#include "windows/aboutpictures.h"
#include "windows/avviso.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyle>

#include <cstdio>
#include <utility>

namespace {

constexpr QSize toolPictureSize(16, 16);

bool save(const QPixmap &picture, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (picture.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "voltaria-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: voltaria-pictures FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "voltaria-pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    bool saved = true;
    const ImageList images;
    for (int index = 0; index < images.count(); ++index)
        saved &= save(images.picture(index), folder, QString::number(index));
    // The buttons with pictures of their own: two toggles, the own
    // arrangement's tools and the drawing's download, and the greyed pictures Qt makes of them for the
    // disabled buttons.
    const std::pair<QIcon, QString> ownPictures[] = {
        {componentsPicture(), QStringLiteral("componenti")},
        {equipotentialsPicture(), QStringLiteral("equipotenziali")},
        {addChargePicture(true), QStringLiteral("aggiungipiu")},
        {addChargePicture(false), QStringLiteral("aggiungimeno")},
        {editArrangementPicture(), QStringLiteral("modifica")},
        {openArrangementPicture(), QStringLiteral("apri")},
        {saveArrangementPicture(), QStringLiteral("salva")},
        {drawingPicture(), QStringLiteral("disegno")},
    };
    for (const auto &[icon, name] : ownPictures) {
        saved &= save(icon.pixmap(toolPictureSize), folder, name);
        saved &= save(icon.pixmap(toolPictureSize, QIcon::Disabled), folder, name + QStringLiteral("-disabled"));
    }
    saved &= save(chargeIcon(), folder, QStringLiteral("charge32"));
    // The about box's button is disabled, so it shows its greyed picture.
    saved &= save(chargeGlyph().pixmap(toolPictureSize, QIcon::Disabled), folder, QStringLiteral("charge16"));
    const Languages languages;
    const Tversione notice(languages, nullptr);
    saved &= save(notice.Image1->pixmap(), folder, QStringLiteral("information"));
    saved &= save(application.style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(toolPictureSize), folder,
                  QStringLiteral("ok"));
    return saved ? 0 : 1;
}
