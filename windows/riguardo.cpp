// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/riguardo.h"

#include "lang/aboutsettings.h"
#include "lang/languagefile.h"
#include "lang/languages.h"
#include "ui/colours.h"
#include "ui/uitext.h"
#include "windows/aboutpictures.h"
#include "windows/desktopbound.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QToolButton>

#include <utility>

namespace {

// Builds the frameless about box and turns mouse events on it into links, beeps and underlines.
// The constructor lays out panels, memo and button, registers the labels that have an address,
// installs the dialog as event filter and finally fills in the texts, which also retitles the main
// window. From then on the filter asks whether the watched object is a link or a resting area and
// calls the matching handler. Following a link closes the box, opens the address and minimizes the
// main window.
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // The change is made on a copy and takes effect only through setPalette.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setFontStyle(QWidget *widget, bool bold, bool italic = false)
{
    QFont font = widget->font();
    font.setBold(bold);
    font.setItalic(italic);
    widget->setFont(font);
}

QLabel *newLabel(QWidget *parent, const char *name, int left, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // A language file's text shows as written, markup included.
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    return label;
}

// A panel with a raised outer and a lowered inner bevel.
QFrame *newBevelledPanel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    setBackground(panel, QApplication::palette().color(QPalette::Button));
    return panel;
}

// Fits the label to its text at once, so that code placing it afterwards reads the new width.
void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
}

// Sets bold along with the underline, so hovering changes nothing but the underline on labels that
// are already bold.
void setUnderline(QLabel *label, bool underline)
{
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

// mainWindow must not be null: the last step of construction sets its title, and following a link
// changes its window state.
Tinfo::Tinfo(const Languages &languages, QWidget *mainWindow, QWidget *owner,
             const aboutSettings::Links &links)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_languages(languages)
    , m_mainWindow(mainWindow)
    , m_beep([] { QApplication::beep(); })
    , m_openUrl([](const QUrl &address) { QDesktopServices::openUrl(address); })
{
    setObjectName(QStringLiteral("info"));
    setWindowTitle(QStringLiteral("  "));
    keepWithinDesktop(this);
    resize(438, 426);
    setBackground(this, qColour(clOlive));
    // The design's sizes and the memo's 65-character lines fit an 11-pixel
    // font of Arial's widths, with real bold and italic faces.
    QFont formFont = font();
    // Qt takes the first of these families that is installed, and the style hint steers the choice
    // when none is.
    formFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    formFont.setStyleHint(QFont::SansSerif);
    // A size in pixels does not grow with the screen's resolution as one in points would, so the
    // text keeps to the fixed geometry below.
    formFont.setPixelSize(11);
    setFont(formFont);

    createPanel1();

    BitBtn1 = new QPushButton(QStringLiteral(" "), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(176, 394, 75, 25);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // The memo starts at 144, inside Panel1, which reaches down to 16 + 193 = 209. Later siblings
    // are stacked above earlier ones, so the memo must be created after Panel1 to cover its lower
    // part.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(17, 144, 407, 169);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, qColour(clSilver));
    Memo1->setPalette(memoPalette);
    setFontStyle(Memo1, true);

    createPanels2And3();
    // Needs Label1, Label5 and Label7 to exist, as their pointers become the keys of the address
    // map.
    makeLinks(links);

    const QRect screenArea = screen()->geometry();
    // The screen's own origin is added because a further screen need not start at 0.
    move(screenArea.x() + (screenArea.width() - width()) / 2,
         screenArea.y() + (screenArea.height() - height()) / 2);

    // The links rest when the pointer crosses the form, Panel1, the memo or
    // Panel2, and those areas beep when pressed. Everything else keeps its
    // mouse to itself, as a control without handlers would.
    for (QWidget *area : {static_cast<QWidget *>(this), static_cast<QWidget *>(Panel1),
                          Memo1->viewport(), static_cast<QWidget *>(Panel2)}) {
        // Without tracking, moves arrive only while a button is held, and plain hovering would not
        // clear the underlines.
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
    // Qt otherwise offers a mouse event that a child ignores to its parent, where the filter would
    // beep or clear the underlines as if the area itself had been hit.
    for (QWidget *quiet : {static_cast<QWidget *>(Memo1), Memo1->viewport(),
                           static_cast<QWidget *>(Panel3), static_cast<QWidget *>(BitBtn1),
                           static_cast<QWidget *>(Image1),
                           static_cast<QWidget *>(ProductName), static_cast<QWidget *>(Version),
                           static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label4),
                           static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label6),
                           static_cast<QWidget *>(Label7), static_cast<QWidget *>(Label8)})
        quiet->setAttribute(Qt::WA_NoMousePropagation);

    // Must follow all the creation above: it fills in the memo and labels and places them by the
    // widths of their panels.
    FormCreate();
}

void Tinfo::createPanel1()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(17, 16, 408, 193);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(Panel1, qColour(clSilver));

    ProductName = newLabel(Panel1, "ProductName", 20, 56);
    ProductName->resize(371, 20);
    // The label keeps a fixed size, so the alignment, not the label's position, centres a short
    // title within it.
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(ProductName, qColour(clBlack));
    QFont productFont = ProductName->font();
    productFont.setBold(true);
    productFont.setPixelSize(16);
    ProductName->setFont(productFont);

    Version = newLabel(Panel1, "Version", 156, 16);
    setFontStyle(Version, true, true);
    // Despite its name this label shows the author's name. Its caption is set just once, here;
    // FormCreate only centres it.
    setCaption(Version, QString::fromUtf8(aboutSettings::authorName));

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(376, 8, 23, 22);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(chargeGlyph());
    SpeedButton1->setIconSize(QSize(16, 16));
    // Being disabled makes the button draw the icon's greyed picture.
    SpeedButton1->setEnabled(false);
    // Decoration only: the panel beneath gets the mouse.
    SpeedButton1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The left edge is provisional, as for the other labels that FormCreate centres or aligns;
    // only the top is kept.
    Label4 = newLabel(Panel1, "Label4", 160, 104);

    Image1 = newLabel(Panel1, "Image1", 16, 16);
    Image1->resize(32, 32);
    Image1->setPixmap(chargeIcon());
}

void Tinfo::createPanels2And3()
{
    Panel2 = newBevelledPanel(this, "Panel2", QRect(17, 312, 408, 25));
    // Labels inherit colour and font from their panel, so Label1 and Label5 turn out blue and bold
    // without settings of their own. The labels of Panel3 differ among themselves and set theirs
    // one by one.
    setTextColour(Panel2, qColour(clBlue));
    setFontStyle(Panel2, true);

    Label1 = newLabel(Panel2, "Label1", 8, 4);
    setCaption(Label1, QStringLiteral("e-mail"));
    Label5 = newLabel(Panel2, "Label5", 264, 3);

    // Starts at 336, one pixel above the end of Panel2 at 312 + 25 = 337, so the two borders
    // overlap.
    Panel3 = newBevelledPanel(this, "Panel3", QRect(17, 336, 408, 41));

    Label6 = newLabel(Panel3, "Label6", 10, 4);
    setTextColour(Label6, qColour(clBlack));
    setFontStyle(Label6, false);
    Label7 = newLabel(Panel3, "Label7", 144, 4);
    setTextColour(Label7, qColour(clBlue));
    setFontStyle(Label7, true);
    Label8 = newLabel(Panel3, "Label8", 112, 20);
    setTextColour(Label8, qColour(clBlack));
    setFontStyle(Label8, false);
}

// Only a label with an address takes the hand cursor and the mouse; one
// without keeps to itself like the plain labels, so that hovering and
// clicking it do nothing.
void Tinfo::makeLinks(const aboutSettings::Links &links)
{
    // The addresses must not be null, since the first character of each is read to see whether it
    // is empty.
    const std::pair<QLabel *, const char *> targets[] = {
        {Label1, links.mail}, {Label5, links.homePage}, {Label7, links.webSite}};
    for (const auto &[label, address] : targets) {
        if (*address == '\0')
            continue;
        // An entry here is also what makes a label a link for the event filter, through isLink.
        m_addresses.insert(label, QUrl(QString::fromUtf8(address)));
        label->setCursor(Qt::PointingHandCursor);
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
}

void Tinfo::FormCreate()
{
    const auto text = [this](UiEntry entry) { return uiText(m_languages.text(entry)); };
    const int language = m_languages.languageIndex;

    QStringList lines;
    // The memo gets infoLineCount lines in any language. If a loaded file has only 3, rows from 3
    // on keep an empty view and add a blank line; lines beyond the count are not used.
    for (int row = 0; row < infoLineCount; ++row) {
        std::string_view line;
        if (language == loadedLanguageColumn) {
            const std::vector<std::string> &fileLines = m_languages.languageLines;
            if (std::size_t(row) < fileLines.size())
                line = memoLineText(fileLines[std::size_t(row)]);
        } else {
            line = infoLine(row, language);
        }
        lines << uiText(line);
    }
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));

    ProductName->setText(text(UiEntry::titleUpper));
    // The width stays 371 whatever the title, so the left edge comes to (408 - 371) / 2 = 18.
    ProductName->move((Panel1->width() - ProductName->width()) / 2, ProductName->y());

    Version->move((Panel1->width() - Version->width()) / 2, Version->y());

    // Reaches outside the box: creating it also sets the main window's title in the current
    // language.
    m_mainWindow->setWindowTitle(literalCaption(text(UiEntry::titleSpaced)));

    // Captions come before the moves below, which read the widths they produce.
    setCaption(Label4, text(UiEntry::creditTranslation));
    setCaption(Label5, text(UiEntry::labelHomePage));

    // The 10 is taken off before halving, so the label sits 5 pixels left of the middle: at a
    // width of 200 it starts at 99, not 104.
    Label4->move((Panel1->width() - Label4->width() - 10) / 2, Label4->y());
    // Aligned right with a margin of 10: a label 60 wide starts at 408 - 60 - 10 = 338.
    Label5->move(Panel2->width() - Label5->width() - 10, Label5->y());

    setCaption(Label6, text(UiEntry::labelVisitSite));
    setCaption(Label7, text(UiEntry::labelSiteName));
    setCaption(Label8, text(UiEntry::labelSiteDescription));

    Label7->move((Panel3->width() - Label7->width()) / 2, Label7->y());
    Label8->move((Panel3->width() - Label8->width()) / 2, Label8->y());
}

// Returning true consumes the event before the watched widget sees it. Events that match neither a
// link nor a resting area go on to QDialog's own filter.
bool Tinfo::eventFilter(QObject *watched, QEvent *event)
{
    // The memo keeps its own mouse handling (selecting text) after ours.
    const bool passOn = watched == Memo1->viewport();
    switch (event->type()) {
    // Qt reports the second press of a double click as a separate event type; handled alike, each
    // of two quick presses beeps or arms a link.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (isLink(watched)) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Only the left button arms a link. Pressing another button clears the pointer, which
            // cancels a click in progress.
            m_pressedLink = mouse->button() == Qt::LeftButton ? static_cast<QLabel *>(watched) : nullptr;
            return true;
        }
        if (isRestingArea(watched)) {
            FormMouseDown();
            // False for the memo's viewport, so a press there beeps and still starts a text
            // selection; for the other areas the event ends here.
            return !passOn;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (isLink(watched)) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            auto *link = static_cast<QLabel *>(watched);
            // Qt sends the release to the label that was pressed even if the pointer has left it.
            // The check of the position lets the user drag off a link to cancel.
            const bool clicked = mouse->button() == Qt::LeftButton && m_pressedLink == link
                && link->rect().contains(mouse->position().toPoint());
            // Cleared before the link is followed, so no old press remains once the box has
            // closed.
            m_pressedLink = nullptr;
            if (clicked)
                linkClick(link);
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (isLink(watched)) {
            linkMouseMove(static_cast<QLabel *>(watched));
            return true;
        }
        if (isRestingArea(watched)) {
            FormMouseMove();
            return !passOn;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Tinfo::FormMouseDown()
{
    m_beep();
}

// Clears all three without knowing which was underlined. Nothing reacts to the pointer leaving a
// label, so an underline lasts until a resting area sees a move.
void Tinfo::FormMouseMove()
{
    for (QLabel *link : {Label1, Label5, Label7})
        setUnderline(link, false);
}

void Tinfo::linkMouseMove(QLabel *link)
{
    setUnderline(link, true);
}

void Tinfo::linkClick(QLabel *link)
{
    // The caller has already checked isLink, so the label has an entry.
    followLink(m_addresses.value(link));
}

void Tinfo::followLink(const QUrl &address)
{
    // The box closes first, before the address is opened and the main window goes out of the way.
    done(QDialog::Accepted);
    m_openUrl(address);
    // Adding the flag to the present state keeps the others, so a maximized window is still marked
    // so when restored.
    m_mainWindow->setWindowState(m_mainWindow->windowState() | Qt::WindowMinimized);
}

bool Tinfo::isLink(const QObject *object) const
{
    // Since makeLinks inserts nothing but labels, a hit also justifies the casts to QLabel in
    // eventFilter.
    return m_addresses.contains(object);
}

bool Tinfo::isRestingArea(const QObject *object) const
{
    // The viewport stands for the memo because a scroll area gets its mouse events there. Panel3
    // is not among these areas, so it neither beeps nor clears underlines.
    return object == this || object == Panel1 || object == Memo1->viewport() || object == Panel2;
}
