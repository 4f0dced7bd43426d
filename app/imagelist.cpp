// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/imagelist.h"

#include "field/equipotentials/equipotentials.h"
#include "ui/colours.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

using Painting = std::function<void(QPainter &)>;

// Paints in the picture's own 16 x 16 coordinates, at any resolution.
QPixmap paintPicture(const Painting &paint, qreal devicePixelRatio = 1)
{
    // The pixmap is sized in device pixels, while the ratio set on it keeps the painter's
    // coordinates at 16 x 16: at a ratio of 2 it holds 32 x 32 pixels and a line to x = 16 still
    // ends at the right edge. The ratio has to be set before the painter is opened.
    QPixmap pixmap(QSize(16, 16) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined, so it has to be cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter);
    return pixmap;
}

// Scaling a 16 x 16 picture up blurs it; the icon carries it drawn afresh at
// the resolution of the finest screen as well, where that is not 1.
QIcon paintIcon(const Painting &paint)
{
    QIcon icon(paintPicture(paint));
    // This asks the application object, so an icon can be made only once a QGuiApplication exists.
    const qreal finest = qGuiApp->devicePixelRatio();
    if (finest != 1)
        icon.addPixmap(paintPicture(paint, finest));
    return icon;
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour)
{
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The line starts at the tip and runs back along the shaft, because setLength() and setAngle()
    // keep the start point. Both copies therefore turn about the tip, by 28 degrees each way, and
    // their far ends are the head's back corners.
    const QLineF shaft(to, from);
    QLineF side1 = shaft;
    side1.setLength(4.5);
    side1.setAngle(shaft.angle() + 28);
    QLineF side2 = shaft;
    side2.setLength(4.5);
    side2.setAngle(shaft.angle() - 28);
    p.setBrush(colour);
    // The pen is left off and the brush set to the arrow's colour, so a caller that draws on has
    // to choose its own again.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{to, side1.p2(), side2.p2()});
}

void flag(QPainter &p, const QColor &a, const QColor &b, const QColor &c)
{
    p.fillRect(1, 3, 5, 10, a);
    p.fillRect(6, 3, 4, 10, b);
    p.fillRect(10, 3, 5, 10, c);
    p.setPen(QColor(64, 64, 64));
    // A one-pixel outline covers one pixel more than the size given, here x 0 to 15 and y 2 to 13,
    // so it runs just outside the bands, which fill x 1 to 14 and y 3 to 12.
    p.drawRect(0, 2, 15, 11);
}

void britishFlag(QPainter &p)
{
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(0, 2, 16, 12, blue);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(0, 2), QPointF(16, 14));
    p.drawLine(QPointF(16, 2), QPointF(0, 14));
    p.setPen(QPen(red, 1));
    p.drawLine(QPointF(0, 2), QPointF(16, 14));
    p.drawLine(QPointF(16, 2), QPointF(0, 14));
    // The diagonals need smoothing, but the upright cross lies on whole pixels and stays sharp
    // without it. It comes after the diagonals to cover their crossing, and its red bars, 2 wide
    // on white ones of 4, leave a white pixel on each side.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(6, 2, 4, 12, Qt::white);
    p.fillRect(0, 6, 16, 4, Qt::white);
    p.fillRect(7, 2, 2, 12, red);
    p.fillRect(0, 7, 16, 2, red);
}

void letter(QPainter &p, const QString &text, const QColor &colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 240));
    p.setPen(QColor(96, 96, 96));
    // The half pixels put the one-pixel outline on the centres of pixels, where smoothing does not
    // spread it over two.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

void magnifier(QPainter &p, bool plus)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    // The handle starts just inside the rim, 4.95 from the lens's centre against a radius of 5,
    // and the lens painted afterwards hides that end.
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setBrush(QColor(220, 240, 255));
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    if (plus)
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

// Returns the painting and not a pixmap, so that the same steps can be run again at another
// resolution. An index without a case gets the letter L.
Painting toolPicture(int index)
{
    switch (index) {
    case ImageList::framePicture: // a framed square with two bars
        return [](QPainter &p) {
            p.setPen(QColor(64, 64, 64));
            p.setBrush(Qt::white);
            p.drawRect(1, 1, 13, 13);
            p.fillRect(4, 5, 8, 2, QColor(0, 0, 128));
            p.fillRect(4, 9, 8, 2, QColor(0, 0, 128));
        };
    case ImageList::helpPicture:
        return [](QPainter &p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(255, 255, 160));
            p.setPen(QColor(128, 128, 0));
            p.drawEllipse(QRectF(1, 1, 14, 14));
            QFont font(QStringLiteral("Sans"));
            font.setPixelSize(13);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0, 0, 160));
            p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        };
    case ImageList::clearScreenPicture: // an eraser wiping out black marks
        return [](QPainter &p) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(1, 14, 5, 11);
            p.drawLine(2, 12, 4, 15);
            p.setRenderHint(QPainter::Antialiasing);
            QPolygonF body{{5, 9}, {11, 2}, {15, 6}, {9, 13}};
            p.setBrush(QColor(240, 120, 140));
            p.setPen(QColor(120, 40, 60));
            p.drawPolygon(body);
            p.setBrush(QColor(100, 130, 230));
            // The second colour covers the lower end of the same body: it shares the corners (5,
            // 9) and (9, 13) and cuts both long sides about 45% of the way up.
            p.drawPolygon(QPolygonF{{5, 9}, {7.7, 5.8}, {11.7, 9.8}, {9, 13}});
        };
    case ImageList::zoomInPicture:
        return [](QPainter &p) { magnifier(p, true); };
    case ImageList::zoomOutPicture:
        return [](QPainter &p) { magnifier(p, false); };
    case ImageList::linesPicture: // curved lines of force between a red and a blue charge
        return [](QPainter &p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(90, 90, 90), 1));
            p.setBrush(Qt::NoBrush);
            for (double bend : {-7.0, -3.5, 3.5, 7.0}) {
                QPainterPath path(QPointF(3, 8));
                // A quadratic curve reaches halfway to its control point, hence the factor 2: a
                // bend of 7 puts the control point at y = 22 and the middle of the curve at y =
                // 15, still inside the picture.
                path.quadTo(QPointF(8, 8 + 2 * bend), QPointF(13, 8));
                p.drawPath(path);
            }
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
            // The charges come last, to cover the ends of the lines.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 0, 0));
            p.drawEllipse(QPointF(3, 8), 2.6, 2.6);
            p.setBrush(QColor(0, 0, 220));
            p.drawEllipse(QPointF(13, 8), 2.6, 2.6);
        };
    case ImageList::penPicture: // a faint pen drawing
        return [](QPainter &p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(170, 170, 200), 1));
            p.drawLine(QPointF(1, 14), QPointF(7, 12));
            p.setPen(QPen(QColor(150, 150, 150), 2));
            p.drawLine(QPointF(6, 11), QPointF(14, 3));
        };
    case ImageList::italianFlag:
        return [](QPainter &p) { flag(p, QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)); };
    case ImageList::frenchFlag:
        return [](QPainter &p) { flag(p, QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)); };
    case ImageList::britishFlag:
        return britishFlag;
    case ImageList::aboutPicture:
        return [](QPainter &p) { letter(p, QStringLiteral("I"), QColor(0, 0, 160)); };
    default: // ImageList::loadLanguagePicture
        return [](QPainter &p) { letter(p, QStringLiteral("L"), QColor(0, 110, 0)); };
    }
}

} // namespace

ImageList::ImageList()
{
    for (int index = 0; index < ownPictureCount; ++index) {
        // Both lists are filled in the order of the picture numbers, so one index serves for
        // either. Pictures added later through append() come after these.
        const Painting paint = toolPicture(index);
        m_pictures.append(paintPicture(paint));
        m_icons.append(paintIcon(paint));
    }
}

int ImageList::append(const QPixmap &picture)
{
    m_pictures.append(picture);
    // This icon has the given pixmap alone; there is no painting to repeat for a finer screen.
    m_icons.append(QIcon(picture));
    return count() - 1;
}

QIcon ImageList::icon(int index) const
{
    // A number outside the list gives an empty icon, since at() must not be called with one.
    if (index < 0 || index >= count())
        return {};
    return m_icons.at(index);
}

QIcon componentsPicture()
{
    return paintIcon([](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The points form a parallelogram, so the black arrow is the true sum of the other two:
        // from the tail, (9, -2) plus (3, -10) is (12, -12), which leads to the tip.
        const QPointF tail(2, 14), first(11, 12), second(5, 4), tip(14, 2);
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
        p.drawLine(first, tip);
        p.drawLine(second, tip);
        arrow(p, tail, first, QColor(220, 0, 0));
        arrow(p, tail, second, QColor(0, 190, 190));
        arrow(p, tail, tip, Qt::black);
    });
}

QIcon equipotentialsPicture()
{
    return paintIcon([](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF charge(6.5, 9.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(qColour(equipotentialColour), 1.3));
        // The outer circle is meant to run off the picture: with a radius of 8.5 about (6.5, 9.5)
        // it passes the left and bottom edges and is cut there.
        for (const double radius : {3.5, 6.0, 8.5})
            p.drawEllipse(charge, radius, radius);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawLine(charge, QPointF(15.5, 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(charge, 2, 2);
    });
}

namespace {

// A charge as the picture draws it: a ring in its colour on black, its sign across.
void chargeSymbol(QPainter &p, QPointF centre, double radius, bool positive)
{
    const QColor colour = qColour(positive ? clYellow : clAqua);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(QPen(colour, 1.3));
    p.drawEllipse(centre, radius, radius);
    // Each stroke of the sign reaches half the radius either way, so it stays clear of the ring at
    // any size.
    const double arm = radius / 2;
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    if (positive)
        p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

} // namespace

QIcon addChargePicture(bool positive)
{
    return paintIcon([positive](QPainter &p) {
        chargeSymbol(p, QPointF(6.5, 9.5), 5.5, positive);
        // This plus stands for adding and is the same for both signs of charge; the charge's own
        // sign is inside the ring.
        p.setPen(QPen(QColor(0, 110, 0), 2));
        p.drawLine(QPointF(12.5, 1), QPointF(12.5, 7));
        p.drawLine(QPointF(9.5, 4), QPointF(15.5, 4));
    });
}

QIcon editArrangementPicture()
{
    return paintIcon([](QPainter &p) {
        // This also turns smoothing on, which the slanted pencil strokes below rely on.
        chargeSymbol(p, QPointF(5.5, 10.5), 4.5, true);
        p.setPen(QPen(QColor(120, 60, 0), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(9, 8), QPointF(15, 2));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(8, 9), QPointF(9.5, 7.5));
    });
}

QIcon openArrangementPicture()
{
    return paintIcon([](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(230, 190, 60));
        p.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(8, 5.5), QPointF(14.5, 5.5),
                                QPointF(14.5, 13.5), QPointF(1.5, 13.5)});
        p.setBrush(QColor(250, 220, 110));
        // The front shares the back's bottom edge and leans to the right, so it has to be painted
        // over it for the folder to look open.
        p.drawPolygon(QPolygonF{QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(14.5, 13.5), QPointF(1.5, 13.5)});
    });
}

QIcon saveArrangementPicture()
{
    return paintIcon([](QPainter &p) {
        p.fillRect(1, 1, 14, 14, QColor(40, 60, 150));
        p.fillRect(4, 1, 8, 5, QColor(220, 220, 220));
        p.fillRect(9, 2, 2, 3, QColor(40, 60, 150));
        p.fillRect(3, 9, 10, 6, Qt::white);
        p.fillRect(4, 11, 8, 1, QColor(150, 150, 150));
        p.fillRect(4, 13, 8, 1, QColor(150, 150, 150));
    });
}

QIcon printerPicture()
{
    return paintIcon([](QPainter &p) {
        // The sheet coming out carries a line of force in the paper's grey.
        p.fillRect(4, 1, 8, 5, Qt::white);
        p.fillRect(1, 6, 14, 6, QColor(120, 120, 120));
        p.fillRect(2, 7, 12, 1, QColor(180, 180, 180));
        p.fillRect(12, 8, 2, 1, QColor(0, 200, 0));
        // Painted after the body, so that the sheet overlaps its lowest two rows and seems to come
        // out of it.
        p.fillRect(4, 10, 8, 5, Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.drawLine(QPointF(5, 13.5), QPointF(11, 11.5));
        p.setPen(QPen(QColor(0, 102, 204), 1));
        p.drawLine(QPointF(5, 3.5), QPointF(11, 3.5));
    });
}

QIcon drawingPicture()
{
    return paintIcon([](QPainter &p) {
        p.fillRect(1, 1, 10, 14, Qt::white);
        p.fillRect(1, 1, 10, 1, QColor(120, 120, 120));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, from three o'clock anticlockwise. The box is
        // centred on (2, 9), so this quarter circle runs from (6.5, 9) up to (2, 4.5), around the
        // charge drawn there next.
        p.drawArc(QRectF(-2.5, 4.5, 9, 9), 0, 90 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(QPointF(2, 9), 1.6, 1.6);
        arrow(p, QPointF(13, 4), QPointF(13, 15), QColor(0, 110, 0));
    });
}
