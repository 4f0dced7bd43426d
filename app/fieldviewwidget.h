#pragma once

#include <QWidget>

class Picture;

// Shows the field view's window picture, unsmoothed, and reports the
// pointer's moves and button releases over it.
class FieldViewWidget : public QWidget
{
    Q_OBJECT

public:
    FieldViewWidget(const Picture &picture, QWidget *parent);

signals:
    void pointerMoved(QPoint position);
    void buttonReleased(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const Picture &m_picture;
};
