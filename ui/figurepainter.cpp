// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/figurepainter.h"

#include "ui/colours.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace {

// The CSS pixel: 96 to the inch, 3/4 of a point.
constexpr int pixelsPerInch = 96;
constexpr double pointsPerPixel = 0.75;

// A positive radius gives a circle and the lines are ignored. Otherwise all the polylines go into
// one path, so they are filled together and, by the path's default odd-even rule, an inner one
// cuts a hole.
QPainterPath outline(const FigureShape &shape)
{
    QPainterPath path;
    if (shape.radius > 0) {
        path.addEllipse(QPointF(shape.centre.x, shape.centre.y), shape.radius, shape.radius);
        return path;
    }
    for (const Polyline &line : shape.lines) {
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const QPointF p(line.points[i].x, line.points[i].y);
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        // Closing gives the first point a join like the others, where an open line would end in
        // two flat caps.
        if (line.closed)
            path.closeSubpath();
    }
    return path;
}

} // namespace

void paintFigure(QPainter &painter, const ViewFigure &figure)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Filled before the half-pixel shift, so that it covers exactly 0 to the width and 0 to the
    // height.
    painter.fillRect(QRectF(0, 0, figure.width, figure.height), qColour(figure.background));
    // Puts coordinate 0 in the middle of the first pixel: an upright line one wide at x = 3 covers
    // 3 to 4.
    painter.translate(0.5, 0.5);
    for (const FigureShape &shape : figure.shapes) {
        QPen pen(Qt::NoPen);
        if (shape.stroked) {
            pen = QPen(qColour(shape.stroke), shape.width == deviceHairline ? 1 : shape.width, Qt::SolidLine,
                       Qt::FlatCap, Qt::RoundJoin);
        }
        painter.setPen(pen);
        painter.setBrush(shape.filled ? QBrush(qColour(shape.fill)) : QBrush(Qt::NoBrush));
        painter.drawPath(outline(shape));
    }
    painter.restore();
}

QByteArray figurePdfDocument(const ViewFigure &figure)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block destroys the painter and then the writer before the bytes are returned,
        // because the PDF is complete only once painting has ended.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Voltaria"));
        writer.setResolution(pixelsPerInch);
        // A figure 800 pixels wide gives a page of 600 points, which is 800 dots at this
        // resolution, so paintFigure needs no scale. ExactMatch stops Qt from taking a standard
        // paper size close to it.
        writer.setPageSize(QPageSize(QSizeF(figure.width * pointsPerPixel, figure.height * pointsPerPixel),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        paintFigure(painter, figure);
    }
    return pdf;
}
