// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/figurepage.h"

#include "ui/figurepainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Fits a figure and its optional caption onto a page. The caption's height is taken off first, the
// picture is scaled into what remains, and the frame and caption are then drawn in page
// coordinates.
constexpr double pointsPerInch = 72;
constexpr double captionPoints = 10;
constexpr double framePoints = 0.5;
// The gap between the picture and its caption, in caption lines.
constexpr double captionGap = 0.5;

} // namespace

void paintFigurePage(QPainter &painter, const QRectF &page, const ViewFigure &figure, const QString &caption)
{
    // The scale below divides by both sides.
    if (figure.width <= 0 || figure.height <= 0)
        return;
    painter.save();
    // The frame's width is in points but the painter draws in dots: at 600 dpi, 0.5 point is about
    // 4.2 dots.
    const double dotsPerPoint = painter.device()->logicalDpiY() / pointsPerInch;
    QFont font = painter.font();
    font.setPointSizeF(captionPoints);
    painter.setFont(font);
    const double line = QFontMetricsF(font, painter.device()).height();
    const double captionHeight = caption.isEmpty() ? 0 : line * (1 + captionGap);

    // The smaller ratio fits both ways: a 400 x 300 figure in a space of 800 x 450 gets 1.5,
    // becomes 600 x 450 and starts 100 from the left.
    const double scale = std::min(page.width() / figure.width, (page.height() - captionHeight) / figure.height);
    const QSizeF size(figure.width * scale, figure.height * scale);
    const QRectF area(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(), size.height());

    // This inner save keeps the clip and the scale off the frame and caption.
    painter.save();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    paintFigure(painter, figure);
    painter.restore();

    painter.setPen(QPen(Qt::black, framePoints * dotsPerPoint));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    if (!caption.isEmpty())
        painter.drawText(QRectF(page.left(), area.bottom() + line * captionGap, page.width(), line),
                         Qt::AlignHCenter | Qt::AlignTop, caption);
    painter.restore();
}
