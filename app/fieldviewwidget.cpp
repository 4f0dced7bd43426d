#include "app/fieldviewwidget.h"

#include "field/picture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

FieldViewWidget::FieldViewWidget(const Picture &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FieldViewWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // On a screen of more than one device pixel per pixel the picture is
    // scaled up; each of its pixels stays a sharp block, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    // Wraps the picture's memory; nothing is copied before the painter does.
    const QImage image(reinterpret_cast<const uchar *>(m_picture.bits()), m_picture.width(),
                       m_picture.height(), m_picture.width() * 4, QImage::Format_RGB32);
    const QRect inside = area & image.rect();
    if (!inside.isEmpty())
        painter.drawImage(inside.topLeft(), image, inside);
    // The window colour shows wherever the picture does not reach.
    for (const QRect &rest : QRegion(area).subtracted(inside))
        painter.fillRect(rest, Qt::black);
}

void FieldViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position().toPoint());
}

void FieldViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit buttonReleased(event->position().toPoint());
}
