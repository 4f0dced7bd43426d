// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"

#include "field/view/devicepicture.h"
#include "field/raster/picture.h"
#include "ui/pictureimage.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The cross's arms leave the probe point itself free, where the arrow starts.
constexpr int crossGap = 3;
constexpr int crossArm = 5;
constexpr int crossReach = crossGap + crossArm - 1;
// Magenta is no colour of the field view, so the cross never hides in it.
constexpr QColor crossColour(255, 0, 255);
constexpr int focusFrameWidth = 2;
// The selection ring: dashes in the cross's colour around the charge's.
constexpr int selectionReach = 9;
constexpr int wheelNotch = 120;
constexpr int smallStep = 1;
constexpr int largeStep = 10;

bool keepsEngagement(Qt::FocusReason reason)
{
    // Another window or a menu took the focus for a while; it comes back here.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason;
}

} // namespace

FieldViewWidget::FieldViewWidget(const Picture &picture, const DevicePicture &sharp, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_sharp(sharp)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // Physics has no reading direction: a right-to-left language mirrors the
    // tool bar and the status strip around the field, never the field.
    setLayoutDirection(Qt::LeftToRight);
}

void FieldViewWidget::setOpenArea(const QRect &area)
{
    updateFrame();
    m_openArea = area;
    updateFrame();
    if (m_probePoint && !m_openArea.contains(*m_probePoint))
        m_probePoint.reset();
}

QPoint FieldViewWidget::probePoint() const
{
    return m_probePoint.value_or(QPoint(width() / 2, height() / 2));
}

bool FieldViewWidget::crossShown() const
{
    return hasFocus() && m_engaged && m_keyboardInUse;
}

bool FieldViewWidget::focusFrameShown() const
{
    return hasFocus() && m_engaged;
}

QImage FieldViewWidget::shownPicture() const
{
    return wrapPicture(m_picture).copy();
}

bool FieldViewWidget::showsDevicePixels() const
{
    return !m_sharp.isEmpty() && m_sharp.ratio() == devicePixelRatioF();
}

QRect FieldViewWidget::openArea() const
{
    return m_openArea.isEmpty() ? rect() : m_openArea;
}

void FieldViewWidget::setSelectionMark(std::optional<QPoint> centre)
{
    if (centre == m_selectionMark)
        return;
    update(selectionRect());
    m_selectionMark = centre;
    update(selectionRect());
}

void FieldViewWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = devicePixelRatioF();
    QRect inside;
    if (showsDevicePixels()) {
        // Device pixels one to one: the target in the widget's pixels is the
        // source in the picture's, divided by the ratio.
        QImage image = wrapPicture(m_sharp.window());
        image.setDevicePixelRatio(ratio);
        const QRectF source = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                                  .intersected(QRectF(image.rect()));
        if (!source.isEmpty())
            painter.drawImage(QRectF(source.topLeft() / ratio, source.size() / ratio), image, source);
        inside = area & QRect(0, 0, m_picture.width(), m_picture.height());
    } else {
        if (ratio != m_sharp.ratio() && m_picture.width() > 0)
            emit deviceRatioChanged();
        // Until the view is drawn for this screen each of its pixels is a
        // sharp block, never a blur.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QImage image = wrapPicture(m_picture);
        inside = area & image.rect();
        if (!inside.isEmpty())
            painter.drawImage(inside.topLeft(), image, inside);
    }
    // The window colour shows wherever the picture does not reach.
    for (const QRect &rest : QRegion(area).subtracted(inside))
        painter.fillRect(rest, Qt::black);

    if (focusFrameShown()) {
        const QRect open = openArea();
        const QRegion frame = QRegion(open).subtracted(
            open.adjusted(focusFrameWidth, focusFrameWidth, -focusFrameWidth, -focusFrameWidth));
        for (const QRect &side : frame)
            painter.fillRect(side, palette().color(QPalette::Highlight));
    }
    if (m_selectionMark) {
        const QPoint at = *m_selectionMark;
        // Every other pixel along a square, so that lines show through it.
        for (int d = -selectionReach; d <= selectionReach; d += 2) {
            for (const QPoint pixel : {QPoint(at.x() + d, at.y() - selectionReach), QPoint(at.x() + d, at.y() + selectionReach),
                                       QPoint(at.x() - selectionReach, at.y() + d), QPoint(at.x() + selectionReach, at.y() + d)})
                painter.fillRect(pixel.x(), pixel.y(), 1, 1, crossColour);
        }
    }
    if (crossShown()) {
        const QPoint at = probePoint();
        painter.fillRect(at.x() - crossReach, at.y(), crossArm, 1, crossColour);
        painter.fillRect(at.x() + crossGap, at.y(), crossArm, 1, crossColour);
        painter.fillRect(at.x(), at.y() - crossReach, 1, crossArm, crossColour);
        painter.fillRect(at.x(), at.y() + crossGap, 1, crossArm, crossColour);
    }
}

bool FieldViewWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && editKeys && editKeys(*static_cast<QKeyEvent *>(event), false)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void FieldViewWidget::mousePressEvent(QMouseEvent *event)
{
    emit buttonPressed(event->position().toPoint());
}

void FieldViewWidget::wheelEvent(QWheelEvent *event)
{
    m_wheelRest += event->angleDelta().y();
    const int steps = m_wheelRest / wheelNotch;
    m_wheelRest -= steps * wheelNotch;
    if (steps != 0)
        emit wheelTurned(event->position().toPoint(), steps);
    event->accept();
}

void FieldViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer takes over the probe: the keyboard goes on from here.
    useKeyboard(false);
    m_probePoint = event->position().toPoint();
    emit pointerMoved(event->position().toPoint());
}

void FieldViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit buttonReleased(event->position().toPoint());
}

void FieldViewWidget::keyPressEvent(QKeyEvent *event)
{
    if (editKeys && editKeys(*event, true))
        return;
    const int step = event->modifiers() & Qt::ShiftModifier ? largeStep : smallStep;
    switch (event->key()) {
    case Qt::Key_Left:
        moveProbe(probePoint() + QPoint(-step, 0));
        return;
    case Qt::Key_Right:
        moveProbe(probePoint() + QPoint(step, 0));
        return;
    case Qt::Key_Up:
        moveProbe(probePoint() + QPoint(0, -step));
        return;
    case Qt::Key_Down:
        moveProbe(probePoint() + QPoint(0, step));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Holding the key down makes one mark, as one click does.
        if (!event->isAutoRepeat()) {
            useKeyboard(true);
            emit buttonReleased(probePoint());
        }
        return;
    case Qt::Key_F10:
        if (event->modifiers() == Qt::ShiftModifier) {
            emit menuRequested(mapToGlobal(crossShown() ? probePoint() : rect().center()));
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void FieldViewWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Only the menu key opens the menu: every mouse button makes a mark on
    // its release.
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit menuRequested(mapToGlobal(crossShown() ? probePoint() : rect().center()));
    event->accept();
}

void FieldViewWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason) {
        m_engaged = true;
    } else if (!keepsEngagement(event->reason())) {
        m_engaged = true;
        m_keyboardInUse = true;
    }
    updateFrame();
    update(crossRect());
}

void FieldViewWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (!keepsEngagement(event->reason())) {
        m_engaged = false;
        m_keyboardInUse = false;
    }
    updateFrame();
    update(crossRect());
}

void FieldViewWidget::moveProbe(QPoint to)
{
    const QRect open = openArea();
    to.setX(std::clamp(to.x(), open.left(), open.right()));
    to.setY(std::clamp(to.y(), open.top(), open.bottom()));
    update(crossRect());
    m_probePoint = to;
    useKeyboard(true);
    update(crossRect());
    emit pointerMoved(to);
}

void FieldViewWidget::useKeyboard(bool inUse)
{
    const bool wasEngaged = m_engaged;
    m_engaged = m_engaged || inUse;
    if (m_keyboardInUse == inUse && wasEngaged == m_engaged)
        return;
    m_keyboardInUse = inUse;
    update(crossRect());
    if (wasEngaged != m_engaged)
        updateFrame();
}

QRect FieldViewWidget::crossRect() const
{
    const QPoint at = probePoint();
    return QRect(at.x() - crossReach, at.y() - crossReach, 2 * crossReach + 1, 2 * crossReach + 1);
}

QRect FieldViewWidget::selectionRect() const
{
    if (!m_selectionMark)
        return {};
    return QRect(m_selectionMark->x() - selectionReach, m_selectionMark->y() - selectionReach,
                 2 * selectionReach + 1, 2 * selectionReach + 1);
}

void FieldViewWidget::updateFrame()
{
    const QRect open = openArea();
    update(QRegion(open).subtracted(
        open.adjusted(focusFrameWidth, focusFrameWidth, -focusFrameWidth, -focusFrameWidth)));
}
