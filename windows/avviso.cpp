// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/avviso.h"

#include "lang/filenames.h"
#include "lang/languages.h"
#include "ui/colours.h"
#include "ui/uitext.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// Shows a small fixed-size notice with a message, a refused file's name, a painted sign and one
// button. The constructor creates the widgets first and then fills in the texts, sizes both labels
// and centres them. Showing or moving the window centres them again, because they depend on the
// width of the frame. The button closes the dialog through accept, while reject does nothing, and
// a press on the bare window runs a replaceable beep.
constexpr QSize clientSize(309, 134);

// The information sign: a blue letter i in a white speech bubble.
QPixmap informationSign()
{
    QPixmap picture(34, 39);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(1.5, 1.5, 31, 28));
    QPainterPath tail;
    tail.moveTo(9, 24);
    tail.lineTo(5, 37.5);
    tail.lineTo(17, 28);
    tail.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // United, the two shapes get a single outline; drawn one by one, the ellipse's line would cut
    // across the root of the tail.
    painter.drawPath(bubble.united(tail));
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColour(clBlue));
    painter.drawEllipse(QRectF(14.5, 5.5, 5, 5));
    painter.drawRect(QRectF(14.5, 12.5, 5, 12));
    painter.drawRect(QRectF(12.5, 12.5, 3, 2));
    painter.drawRect(QRectF(12.5, 22.5, 9, 2));
    return picture;
}

QLabel *makeLabel(const QPoint &position, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Translated texts and file names may contain markup characters; plain text shows them
    // literally.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->move(position);
    return label;
}

} // namespace

// CustomizeWindowHint turns off the default title bar controls, and only the title itself is asked
// for again, so the bar offers no close button.
Tversione::Tversione(const Languages &languages, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_beep([] { QApplication::beep(); })
{
    setObjectName(QStringLiteral("versione"));
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColour(clSilver));
    setPalette(palette);

    // Only the top, 40, lasts: centreLabels replaces the left edge, here and for Label2.
    Label1 = makeLabel(QPoint(28, 40), this);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 34, 39);
    Image1->setPixmap(informationSign());

    Label2 = makeLabel(QPoint(81, 64), this);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral(" "), this);
    BitBtn1->setGeometry(117, 96, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    // Comes last because it writes to both labels and measures them.
    FormCreate(languages);
}

void Tversione::FormCreate(const Languages &languages)
{
    setWindowTitle(literalCaption(uiText(languages.text(UiEntry::hintLoadLanguage))));
    Label1->setText(uiText(languages.text(UiEntry::msgCannotLoad)));
    Label2->setText(QFile::decodeName(QByteArray::fromStdString(std::string(fileNamePart(languages.languageFile)))));
    // The labels must have their new sizes before centring, which reads their widths.
    Label1->adjustSize();
    Label2->adjustSize();
    centreLabels();
}

void Tversione::centreLabels()
{
    // The outer width, frame included, as the window's own measure.
    const int outerWidth = frameGeometry().width();
    // For an outer width of 315 and a label 200 wide, the left edge is 115 / 2 = 57.
    Label1->move(centredLeft(outerWidth, Label1->width()), Label1->y());
    Label2->move(centredLeft(outerWidth, Label2->width()), Label2->y());
}

void Tversione::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen()) {
        const QRect frame = frameGeometry();
        const QRect area = screen->geometry();
        // Both frame size and move count the window's frame, so the whole window is centred. The
        // screen's left and top are added because a further screen need not start at 0.
        move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
    }
    centreLabels();
}

void Tversione::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // The frame is known only once the window system has decorated the window.
    centreLabels();
}

void Tversione::mousePressEvent(QMouseEvent *event)
{
    // Presses on the labels and the image reach here too; only the bare
    // window beeps.
    if (!childAt(event->position().toPoint()))
        m_beep();
    QDialog::mousePressEvent(event);
}

// QDialog sends Escape and close requests through reject, so an empty body leaves the notice open.
void Tversione::reject() {}

void Tversione::BitBtn1Click()
{
    // Does not pass through reject, so the empty override cannot hold the dialog open here.
    accept();
}
