// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class DevicePicture;
class Picture;

// Shows the field view's window picture and reports the pointer's moves and
// button releases over it, in the picture's pixels. Where a pixel is more
// than one device pixel it shows the view drawn at the device's resolution,
// once the window has drawn it for this screen; until then the picture
// scaled up, unsmoothed. From the keyboard, a probe
// point moved by the arrow keys is reported as the same moves and releases;
// it shows as a small cross over the picture, never drawn into it.
class FieldViewWidget : public QWidget
{
    Q_OBJECT

public:
    FieldViewWidget(const Picture &picture, const DevicePicture &sharp, QWidget *parent);

    // The part of the picture that the bars leave open: the keyboard probe
    // stays inside it and the focus frame runs along its edge.
    void setOpenArea(const QRect &area);
    // The keyboard probe's point: the centre of the picture until a key or
    // the pointer moves it.
    QPoint probePoint() const;
    bool crossShown() const;
    bool focusFrameShown() const;
    // What the view shows now, as a picture of its own, in its pixels.
    QImage shownPicture() const;
    // Whether it shows the view drawn at the device's resolution.
    bool showsDevicePixels() const;
    QRect openArea() const;
    // A ring around the selected charge of a teacher's arrangement, on the
    // screen only like the cross; none without a selection.
    void setSelectionMark(std::optional<QPoint> centre);
    std::optional<QPoint> selectionMark() const { return m_selectionMark; }

    // Editing keys, tried before the probe's: true when the key is taken.
    // With `apply` false only asks, so that a key the window also uses as a
    // shortcut (Delete) goes to the picture while it edits.
    std::function<bool(const QKeyEvent &key, bool apply)> editKeys;

signals:
    void pointerMoved(QPoint position);
    void buttonPressed(QPoint position);
    void buttonReleased(QPoint position);
    // The wheel turned by `steps` notches, positive away from the user.
    void wheelTurned(QPoint position, int steps);
    // The menu key or Shift+F10: the menu belongs at `globalPosition`.
    void menuRequested(QPoint globalPosition);
    // The screen's device pixel ratio is not the one the view was drawn at.
    void deviceRatioChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void moveProbe(QPoint to);
    // The keyboard drives the probe (the cross shows) or the pointer does.
    void useKeyboard(bool inUse);
    QRect crossRect() const;
    QRect selectionRect() const;
    void updateFrame();

    const Picture &m_picture;
    const DevicePicture &m_sharp;
    QRect m_openArea;
    std::optional<QPoint> m_probePoint;
    std::optional<QPoint> m_selectionMark;
    // Eighths of a degree turned and not yet a whole notch (a fine wheel).
    int m_wheelRest = 0;
    bool m_keyboardInUse = false;
    // Set once the user has come to the view (a key, Tab or a click), so that
    // the focus it gets by itself when the window opens shows nothing.
    bool m_engaged = false;
};
