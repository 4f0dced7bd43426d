// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <optional>

class Picture;

// Shows the field view's window picture, unsmoothed, and reports the
// pointer's moves and button releases over it. From the keyboard, a probe
// point moved by the arrow keys is reported as the same moves and releases;
// it shows as a small cross over the picture, never drawn into it.
class FieldViewWidget : public QWidget
{
    Q_OBJECT

public:
    FieldViewWidget(const Picture &picture, QWidget *parent);

    // The part of the picture that the bars leave open: the keyboard probe
    // stays inside it and the focus frame runs along its edge.
    void setOpenArea(const QRect &area);
    // The keyboard probe's point: the centre of the picture until a key or
    // the pointer moves it.
    QPoint probePoint() const;
    bool crossShown() const;
    bool focusFrameShown() const;
    // What the view shows now, as a picture of its own.
    QImage shownPicture() const;

signals:
    void pointerMoved(QPoint position);
    void buttonReleased(QPoint position);
    // The menu key or Shift+F10: the menu belongs at `globalPosition`.
    void menuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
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
    void updateFrame();

    const Picture &m_picture;
    QRect m_openArea;
    std::optional<QPoint> m_probePoint;
    bool m_keyboardInUse = false;
    // Set once the user has come to the view (a key, Tab or a click), so that
    // the focus it gets by itself when the window opens shows nothing.
    bool m_engaged = false;
};
