// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/aboutpictures.h"

#include "ui/colours.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace {

// Paints the about box's pictures onto transparent pixmaps. Both public functions start from an
// empty picture and pass a painter to one shared routine, which scales the charge to the given
// size and takes ray count, colours and fill from the caller. The large picture sets the charge on
// a black rounded square; the glyph joins a coloured and a grey embossed drawing in one icon.
QPixmap emptyPicture(int size)
{
    QPixmap picture(size, size);
    // A new QPixmap has undefined contents, so it must be cleared before anything is painted on
    // it.
    picture.fill(Qt::transparent);
    return picture;
}

// A charge circle with its plus sign and `rays` straight lines of force, in
// a square of `size` pixels.
void drawCharge(QPainter &painter, int size, int rays, const QColor &lines, const QColor &charge,
                const QBrush &fill)
{
    const QPointF centre(size / 2.0, size / 2.0);
    const qreal radius = size / 6.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lines, 1));
    for (int i = 0; i < rays; ++i) {
        const qreal angle = 2 * M_PI * i / rays;
        const QPointF direction(qCos(angle), qSin(angle));
        // For size 32 the radius is about 5.33, so each ray runs from about 6.83 to 15.5 pixels
        // from the centre: clear of the circle and just inside the edge.
        painter.drawLine(centre + direction * (radius + 1.5), centre + direction * (size / 2.0 - 0.5));
    }
    painter.setPen(QPen(charge, 1));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    const qreal arm = radius / 2;
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

} // namespace

QPixmap chargeIcon()
{
    QPixmap picture = emptyPicture(32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColour(clBlack));
    painter.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
    drawCharge(painter, 32, 8, qColour(clGray), qColour(clYellow), qColour(clBlack));
    return picture;
}

QIcon chargeGlyph()
{
    QPixmap normal = emptyPicture(16);
    {
        // The block ends the painter before the finished pixmap goes into the icon.
        QPainter painter(&normal);
        drawCharge(painter, 16, 4, qColour(clBlue), qColour(clRed), qColour(clWhite));
    }
    // The greyed image: the motif in grey over a white shadow, embossed.
    QPixmap greyed = emptyPicture(16);
    {
        QPainter painter(&greyed);
        // The shadow lies one pixel right and down, so the motif is drawn at 15 instead of 16 to
        // leave room for it. The grey copy must come second to lie on top.
        painter.translate(1, 1);
        drawCharge(painter, 15, 4, qColour(clWhite), qColour(clWhite), Qt::NoBrush);
        painter.resetTransform();
        drawCharge(painter, 15, 4, qColour(clGray), qColour(clGray), Qt::NoBrush);
    }
    QIcon glyph;
    glyph.addPixmap(normal, QIcon::Normal);
    glyph.addPixmap(greyed, QIcon::Disabled);
    return glyph;
}
