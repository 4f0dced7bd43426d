// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/languages.h"
#include "lang/aboutsettings.h"
#include "tests/support/languagefixture.h"
#include "ui/uitext.h"
#include "windows/riguardo.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

// The about box: its texts and their placing, the caption it gives the main
// window, which areas beep, the hover state of the links and what a link does,
// with an address and without one.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void builtInTexts_data();
    void builtInTexts();
    void loadedLanguageTexts();
    void designAndCentring();
    void widerLabelGetsNegativeLeftEdge();
    void pressBeepsOnlyOverTheRestingAreas_data();
    void pressBeepsOnlyOverTheRestingAreas();
    void hoverUnderlinesUntilARestingArea_data();
    void hoverUnderlinesUntilARestingArea();
    void clickFollowsOnlyAnAddress_data();
    void clickFollowsOnlyAnAddress();
    void captionWithoutAddressIsPlainText_data();
    void captionWithoutAddressIsPlainText();
    void linkNeedsALeftClickOnTheLabel_data();
    void linkNeedsALeftClickOnTheLabel();
    void okButtonClosesWithOk();
};

namespace {

// Every link with an address, in the domain kept for tests: the box the
// tests see does not depend on how the build was configured.
const aboutSettings::Links everyAddress{"mailto:authors@school.test", "https://authors.school.test/",
                                        "https://voltaria.school.test/"};

// Every address but those of the links named.
aboutSettings::Links addressesWithout(const QStringList &links)
{
    // Starts from a copy with all three addresses and empties those named. The box treats an empty
    // address as none.
    aboutSettings::Links addresses = everyAddress;
    // The links go by the names of their labels: Label1 is the mail, Label5 the home page and
    // Label7 the web site.
    if (links.contains(QLatin1String("Label1")))
        addresses.mail = "";
    if (links.contains(QLatin1String("Label5")))
        addresses.homePage = "";
    if (links.contains(QLatin1String("Label7")))
        addresses.webSite = "";
    return addresses;
}

// An about box on screen with a main-window stand-in and the beep and the
// shell replaced by recorders.
struct AboutBoxFixture {
    // Builds the box without showing it. Tests that read texts or geometry work straight away;
    // those that send mouse events call show() first.
    explicit AboutBoxFixture(const Languages &languages, const aboutSettings::Links &links = everyAddress)
    {
        // The title is set before the box is built, so a different caption afterwards can only
        // come from the box.
        mainWindow.setWindowTitle(QStringLiteral("Voltaria"));
        box = std::make_unique<Tinfo>(languages, &mainWindow, &mainWindow, links);
        // Both recorders keep the address of the fixture. It stays valid because the QWidget
        // member keeps the fixture from being copied or moved.
        box->setBeeper([this] { ++beeps; });
        box->setUrlOpener([this](const QUrl &address) { opened << address; });
    }

    // Gives false when the window does not appear in time, so callers have to check the result
    // before sending events.
    bool show()
    {
        box->show();
        return QTest::qWaitForWindowExposed(box.get());
    }

    // Turns a name from the test tables into the widget that gets the mouse there. Apart from
    // "form" it must be the object name of a child: an unknown name gives null, which pointOver()
    // does not expect.
    QWidget *widget(const QString &name)
    {
        if (name == QLatin1String("form"))
            return box.get();
        // In a scrolling text widget the mouse events arrive at the viewport, not at the widget
        // itself.
        if (name == QLatin1String("Memo1"))
            return box->Memo1->viewport();
        return box->findChild<QWidget *>(name);
    }

    // A point of the form over `name` that no child of it covers: the
    // centre, or the free spots of the form and the panels.
    QPoint pointOver(const QString &name)
    {
        // The centre serves for labels, buttons and the memo. The form and the panels have
        // children, so a fixed free spot replaces it: (5, 5) on the form lies outside Panel1,
        // which starts at (17, 16), and (150, 12) is at half the height of Panel2.
        QWidget *target = widget(name);
        QPoint local = target->rect().center();
        if (name == QLatin1String("form"))
            local = QPoint(5, 5);
        else if (name == QLatin1String("Panel1"))
            local = QPoint(100, 40);
        else if (name == QLatin1String("Panel2"))
            local = QPoint(150, 12);
        else if (name == QLatin1String("Panel3"))
            local = QPoint(5, 36);
        // The spot is local to the widget and is converted to the form's coordinates, which send()
        // expects. For the form itself it stays the same.
        return target->mapTo(box.get(), local);
    }

    // Delivers a mouse event where the platform would: to the deepest widget
    // under the point.
    QWidget *send(QEvent::Type type, const QPoint &formPoint, Qt::MouseButton button = Qt::NoButton)
    {
        // Looking up the receiver again makes this an honest delivery: if the spot were covered by
        // another child, that child would get the event. Null means that no child is there, so the
        // form gets it.
        QWidget *receiver = box->childAt(formPoint);
        if (!receiver)
            receiver = box.get();
        const QPoint local = receiver->mapFrom(box.get(), formPoint);
        // The held buttons describe the state after the event: a press includes its own button,
        // while a release and a plain move leave none.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                                                          : Qt::MouseButtons();
        QMouseEvent event(type, QPointF(local), QPointF(receiver->mapToGlobal(local)), button, buttons,
                          Qt::NoModifier);
        // Delivery is immediate, so results can be checked on return. Qt passes an unhandled press
        // on to the parent, and a move without a button held reaches only widgets with mouse
        // tracking on, so both rules are tested along with the box.
        QApplication::sendEvent(receiver, &event);
        return receiver;
    }

    // Both halves go to the same point of the form, and each looks up its receiver for itself.
    void click(const QPoint &formPoint, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, formPoint, button);
        send(QEvent::MouseButtonRelease, formPoint, button);
    }

    // Declared before the box and so destroyed after it: the box is given pointers to this window
    // and must not outlive it, and the unique_ptr has to be the one to delete the box.
    QWidget mainWindow;
    std::unique_ptr<Tinfo> box;
    int beeps = 0;
    // The addresses in the order in which the box asked to open them; nothing is really opened.
    QList<QUrl> opened;
};

QString memoLine(const QPlainTextEdit *memo, int row)
{
    // In a plain text document each line is one block. A row past the end gives an invalid block
    // with empty text, so the tests check the number of blocks before they read rows.
    return memo->document()->findBlockByNumber(row).text();
}

} // namespace

void TestAboutBox::builtInTexts_data()
{
    QTest::addColumn<int>("languageIndex");

    // The index is the language column used by the text table.
    QTest::newRow("Italian") << 0;
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

void TestAboutBox::builtInTexts()
{
    QFETCH(int, languageIndex);

    Languages languages;
    languages.languageIndex = std::uint8_t(languageIndex);
    AboutBoxFixture fixture(languages);
    Tinfo &box = *fixture.box;
    // Reads the expected text from the same language table as the box, through the same
    // conversion. The test thus checks which entry each label shows, not its wording.
    const auto text = [&](UiEntry entry) { return uiText(languages.text(entry)); };

    // The fixture set the title without a blank, so the leading one shows that the box has
    // replaced it.
    QCOMPARE(fixture.mainWindow.windowTitle(), QStringLiteral(" Voltaria"));
    QCOMPARE(box.ProductName->text(), QStringLiteral("VOLTARIA"));
    QCOMPARE(box.Version->text(), QString::fromUtf8(aboutSettings::authorName));
    QCOMPARE(box.Label1->text(), QStringLiteral("e-mail"));
    QCOMPARE(box.Label4->text(), text(UiEntry::creditTranslation));
    QCOMPARE(box.Label5->text(), text(UiEntry::labelHomePage));
    QCOMPARE(box.Label6->text(), text(UiEntry::labelVisitSite));
    QCOMPARE(box.Label7->text(), text(UiEntry::labelSiteName));
    QCOMPARE(box.Label8->text(), text(UiEntry::labelSiteDescription));
    // The Italian text has no translation credit, so the label is there but empty. The placing
    // rules below hold for it all the same.
    if (languageIndex == 0)
        QVERIFY(box.Label4->text().isEmpty());

    QCOMPARE(box.Memo1->document()->blockCount(), infoLineCount);
    // The count was checked first, so an empty expected line cannot be matched by a row that does
    // not exist.
    for (int row = 0; row < infoLineCount; ++row)
        QCOMPARE(memoLine(box.Memo1, row), uiText(infoLine(row, languageIndex)));

    // Placed after taking the width of their captions.
    QCOMPARE(box.ProductName->x(), (408 - 371) / 2);
    // 408 is the width of the panels. The label is centred by its real width, which depends on the
    // language and the font.
    QCOMPARE(box.Version->x(), (408 - box.Version->width()) / 2);
    // The extra 10 moves the credit 5 to the left of the centre: a width of 100 gives 149 instead
    // of 154.
    QCOMPARE(box.Label4->x(), (408 - box.Label4->width() - 10) / 2);
    // This link is aligned on the right: whatever its width, it ends 10 before the panel's edge,
    // at 398.
    QCOMPARE(box.Label5->x() + box.Label5->width(), 408 - 10);
    QCOMPARE(box.Label5->width(), box.Label5->sizeHint().width());
    QCOMPARE(box.Label7->x(), (408 - box.Label7->width()) / 2);
    QCOMPARE(box.Label8->x(), (408 - box.Label8->width()) / 2);
    QCOMPARE(box.Label6->pos(), QPoint(10, 4));
}

void TestAboutBox::loadedLanguageTexts()
{
    Languages languages;
    // The callback is given the line number, so each line of the made-up file says where it comes
    // from and a shifted row would be noticed.
    languages.languageLines = languageFileLines([](int line) { return "memo " + std::to_string(line); });
    // Rows 5 to 7 are shown without their first three characters. "abc" leaves nothing, "ab" is
    // shorter than the cut and must give an empty row rather than fail, and "xy <b>Café</b>" keeps
    // all from the tag on. Rows 0, 4, 81 and 82 are expected whole.
    languages.languageLines[5] = "abc";
    languages.languageLines[6] = "ab";
    languages.languageLines[7] = "xy <b>Café</b>";
    // The three titles and names go to different places: the spaced title to the main window's
    // caption, the upper-case one to the product label, the site name to Label7.
    languages.uiStrings.set(UiEntry::titleSpaced, loadedLanguageColumn, " Voltaria [*] ES");
    languages.uiStrings.set(UiEntry::titleUpper, loadedLanguageColumn, "VOLTARIA ES");
    languages.uiStrings.set(UiEntry::labelSiteName, loadedLanguageColumn, "<i>sitio</i>");
    languages.languageIndex = loadedLanguageColumn;
    AboutBoxFixture fixture(languages);
    Tinfo &box = *fixture.box;

    QCOMPARE(box.Memo1->document()->blockCount(), infoLineCount);
    QCOMPARE(memoLine(box.Memo1, 0), QStringLiteral("memo 0"));
    QCOMPARE(memoLine(box.Memo1, 4), QStringLiteral("memo 4"));
    QCOMPARE(memoLine(box.Memo1, 5), QString());
    QCOMPARE(memoLine(box.Memo1, 6), QString());
    QCOMPARE(memoLine(box.Memo1, 7), QStringLiteral("<b>Caf\u00E9</b>"));
    QCOMPARE(memoLine(box.Memo1, 81), QStringLiteral("memo 81"));
    QCOMPARE(memoLine(box.Memo1, 82), QStringLiteral("memo 82"));

    // Shown as written: Qt would take "[*]" for the modified mark's place.
    fixture.mainWindow.winId();
    QCOMPARE(fixture.mainWindow.windowHandle()->title(), QStringLiteral(" Voltaria [*] ES"));
    QCOMPARE(box.ProductName->text(), QStringLiteral("VOLTARIA ES"));
    QCOMPARE(box.Label7->text(), QStringLiteral("<i>sitio</i>"));
    // The texts of a loaded file are free, so no label may leave it to Qt to guess whether they
    // are markup.
    for (QLabel *label : {box.ProductName, box.Version, box.Label1, box.Label4, box.Label5, box.Label6,
                          box.Label7, box.Label8})
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestAboutBox::designAndCentring()
{
    Languages languages;
    AboutBoxFixture fixture(languages);
    Tinfo &box = *fixture.box;

    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(box.size(), QSize(438, 426));
    const QRect screen = box.screen()->geometry();
    // Without a frame pos() is also the corner of the contents, and the centring can be compared
    // exactly. The box has not been shown yet, so its construction has to place it.
    QCOMPARE(box.pos(), QPoint(screen.x() + (screen.width() - 438) / 2, screen.y() + (screen.height() - 426) / 2));
    QCOMPARE(box.palette().color(QPalette::Window), QColor(128, 128, 0));
    QCOMPARE(box.Panel1->geometry(), QRect(17, 16, 408, 193));
    // The parts overlap on purpose: the memo starts at 144, inside Panel1, and ends at 313, one
    // pixel into Panel2. Panel2 ends at 337, one pixel into Panel3.
    QCOMPARE(box.Memo1->geometry(), QRect(17, 144, 407, 169));
    QCOMPARE(box.Panel2->geometry(), QRect(17, 312, 408, 25));
    QCOMPARE(box.Panel3->geometry(), QRect(17, 336, 408, 41));
    QCOMPARE(box.BitBtn1->geometry(), QRect(176, 394, 75, 25));
    QVERIFY(box.BitBtn1->isDefault());
    QVERIFY(box.Memo1->isReadOnly());
    QCOMPARE(box.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box.Memo1->palette().color(QPalette::Base), QColor(192, 192, 192));
    QVERIFY(box.Memo1->font().bold());
    QCOMPARE(box.Image1->pixmap().size(), QSize(32, 32));
    // The button is decoration and stays disabled, so what counts is that its icon has a picture
    // for the disabled state.
    QVERIFY(!box.SpeedButton1->isEnabled());
    QVERIFY(!box.SpeedButton1->icon().pixmap(16, QIcon::Disabled).isNull());
    QCOMPARE(box.Label7->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(box.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The underline belongs to hovering and must be absent when the box opens.
    QVERIFY(box.Label1->font().bold() && !box.Label1->font().underline());
}

void TestAboutBox::widerLabelGetsNegativeLeftEdge()
{
    // Halving a negative odd difference must round toward zero (-7 gives -3),
    // so look for a text whose difference is odd.
    bool sawOddDifference = false;
    // Text widths depend on the font, so one text might give only an even difference. Adding
    // narrow letters of different widths makes an odd one likely in at least one round.
    for (int tail = 0; tail < 4; ++tail) {
        Languages languages;
        const std::string text = std::string(58, 'W') + std::string("iIl.").substr(0, std::size_t(tail));
        languages.uiStrings.set(UiEntry::labelSiteDescription, loadedLanguageColumn, text);
        languages.languageIndex = loadedLanguageColumn;
        AboutBoxFixture fixture(languages);
        const QLabel *label = fixture.box->Label8;

        const int difference = 408 - label->width();
        // Without a negative difference both ways of rounding agree and the round would show
        // nothing.
        QVERIFY2(difference < 0, "the test text must be wider than Panel3");
        // Truncation is spelled out in floating point, independently of integer division: -7 / 2.0
        // is -3.5 and becomes -3, where rounding down would give -4.
        QCOMPARE(label->x(), int(std::trunc(difference / 2.0)));
        sawOddDifference = sawOddDifference || difference % 2 != 0;
    }
    // If all the differences were even, the rounding has not been tested, and the test says so by
    // failing.
    QVERIFY(sawOddDifference);
}

void TestAboutBox::pressBeepsOnlyOverTheRestingAreas_data()
{
    // The areas that beep are the form, Panel1, Panel2 and the memo. Panel3 looks alike but is
    // silent, and so are the labels on it.
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("beeps");

    QTest::newRow("bare form") << QStringLiteral("form") << true;
    QTest::newRow("Panel1") << QStringLiteral("Panel1") << true;
    QTest::newRow("memo text") << QStringLiteral("Memo1") << true;
    QTest::newRow("Panel2") << QStringLiteral("Panel2") << true;
    // A disabled widget does not take the press, so Qt passes it on to Panel1, which beeps.
    QTest::newRow("decoration button, part of Panel1") << QStringLiteral("SpeedButton1") << true;
    QTest::newRow("Panel3") << QStringLiteral("Panel3") << false;
    QTest::newRow("image") << QStringLiteral("Image1") << false;
    QTest::newRow("OK button") << QStringLiteral("BitBtn1") << false;
    QTest::newRow("product label") << QStringLiteral("ProductName") << false;
    QTest::newRow("credit label") << QStringLiteral("Label4") << false;
    QTest::newRow("mail link") << QStringLiteral("Label1") << false;
    QTest::newRow("label in Panel3") << QStringLiteral("Label8") << false;
}

void TestAboutBox::pressBeepsOnlyOverTheRestingAreas()
{
    QFETCH(QString, over);
    QFETCH(bool, beeps);

    Languages languages;
    AboutBoxFixture fixture(languages);
    QVERIFY(fixture.show());

    // The count starts from zero for each button, so each of the three has to give the result by
    // itself. Only presses are sent: without a release the OK button and the links do nothing, and
    // the box stays open.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        fixture.beeps = 0;
        fixture.send(QEvent::MouseButtonPress, fixture.pointOver(over), button);
        QCOMPARE(fixture.beeps, beeps ? 1 : 0);
    }
}

void TestAboutBox::hoverUnderlinesUntilARestingArea_data()
{
    // The path lists the places the mouse visits, in order. The flags are the underlines left at
    // its end, for Label1, Label5 and Label7 in this order.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QList<bool>>("underlined");

    const QList<bool> none{false, false, false};
    QTest::newRow("nothing hovered") << QStringList() << none;
    QTest::newRow("mail link") << QStringList{"Label1"} << QList<bool>{true, false, false};
    QTest::newRow("home-page link") << QStringList{"Label5"} << QList<bool>{false, true, false};
    // Panel3 does not clear the underline, just as it does not beep. The next row goes on to the
    // form, which does clear it.
    QTest::newRow("site link then Panel3") << QStringList{"Label7", "Panel3"} << QList<bool>{false, false, true};
    QTest::newRow("site link, Panel3, form") << QStringList{"Label7", "Panel3", "form"} << none;
    QTest::newRow("site link, plain label") << QStringList{"Label7", "Label8"} << QList<bool>{false, false, true};
    QTest::newRow("mail link then Panel2") << QStringList{"Label1", "Panel2"} << none;
    QTest::newRow("home page then memo") << QStringList{"Label5", "Memo1"} << none;
    QTest::newRow("home page then Panel1") << QStringList{"Label5", "Panel1"} << none;
    QTest::newRow("home page then credit label") << QStringList{"Label5", "Label4"}
                                                 << QList<bool>{false, true, false};
    // Reaching a second link does not clear the first, so both stay underlined until a resting
    // area is reached.
    QTest::newRow("two links in turn") << QStringList{"Label1", "Label7"} << QList<bool>{true, false, true};
    QTest::newRow("over the OK button") << QStringList{"Label1", "BitBtn1"} << QList<bool>{true, false, false};
}

void TestAboutBox::hoverUnderlinesUntilARestingArea()
{
    QFETCH(QStringList, path);
    QFETCH(QList<bool>, underlined);

    Languages languages;
    AboutBoxFixture fixture(languages);
    QVERIFY(fixture.show());
    // Each place gets a single move, with nothing sent for the way between them. A path therefore
    // touches exactly the widgets it names.
    for (const QString &over : path)
        fixture.send(QEvent::MouseMove, fixture.pointOver(over));

    // The order has to match that of the flags in the table.
    const QList<QLabel *> links{fixture.box->Label1, fixture.box->Label5, fixture.box->Label7};
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(links[i]->font().underline(), underlined[i]);
        // Changing the underline must not cost the caption its bold type.
        QVERIFY(links[i]->font().bold());
    }
    // Moving over a resting area clears underlines but does not beep; that takes a press.
    QCOMPARE(fixture.beeps, 0);
}

void TestAboutBox::clickFollowsOnlyAnAddress_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("withoutAddress");
    // Empty when the click must do nothing.
    QTest::addColumn<QUrl>("followed");

    // An empty list takes no address away, so each of the three links can be followed.
    const QStringList allAddressed;
    const QStringList noneAddressed{"Label1", "Label5", "Label7"};
    QTest::newRow("mail") << u"Label1"_s << allAddressed << QUrl(u"mailto:authors@school.test"_s);
    QTest::newRow("home page") << u"Label5"_s << allAddressed << QUrl(u"https://authors.school.test/"_s);
    QTest::newRow("web site") << u"Label7"_s << allAddressed << QUrl(u"https://voltaria.school.test/"_s);
    // Links are independent: one without an address must not disable another.
    QTest::newRow("web site, the mail without address") << u"Label7"_s << QStringList{"Label1"}
                                                         << QUrl(u"https://voltaria.school.test/"_s);
    QTest::newRow("mail without address") << u"Label1"_s << QStringList{"Label1"} << QUrl();
    QTest::newRow("home page without address") << u"Label5"_s << QStringList{"Label5"} << QUrl();
    QTest::newRow("web site without address") << u"Label7"_s << QStringList{"Label7"} << QUrl();
    QTest::newRow("no address at all, mail") << u"Label1"_s << noneAddressed << QUrl();
    QTest::newRow("no address at all, web site") << u"Label7"_s << noneAddressed << QUrl();
}

// A link with an address closes the box, opens the address and minimises
// the main window; a caption without one leaves everything as it was.
void TestAboutBox::clickFollowsOnlyAnAddress()
{
    QFETCH(QString, link);
    QFETCH(QStringList, withoutAddress);
    QFETCH(QUrl, followed);

    Languages languages;
    AboutBoxFixture fixture(languages, addressesWithout(withoutAddress));
    // The main window starts maximised to show that it is minimised from that state too. The
    // states are flags that may be combined, so the checks below test the one bit instead of
    // comparing the whole value.
    fixture.mainWindow.setWindowState(Qt::WindowMaximized);
    QVERIFY(fixture.show());

    // A full left click, because a press alone does not show whether the link is followed.
    fixture.click(fixture.pointOver(link));

    // An empty address in the table stands for a click without effect: the box stays open, nothing
    // is opened and the main window is not minimised.
    if (followed.isEmpty()) {
        QVERIFY(fixture.box->isVisible());
        QVERIFY(fixture.opened.isEmpty());
        QVERIFY(!(fixture.mainWindow.windowState() & Qt::WindowMinimized));
    } else {
        // Following a link ends the dialog with the same result as the OK button, so the caller
        // cannot tell them apart by it.
        QCOMPARE(fixture.box->result(), int(QDialog::Accepted));
        QVERIFY(!fixture.box->isVisible());
        // Comparing the whole list also catches an address opened twice.
        QCOMPARE(fixture.opened, QList<QUrl>{followed});
        QVERIFY(fixture.mainWindow.windowState() & Qt::WindowMinimized);
    }
    QCOMPARE(fixture.beeps, 0);
}

void TestAboutBox::captionWithoutAddressIsPlainText_data()
{
    QTest::addColumn<QString>("link");

    QTest::newRow("mail") << u"Label1"_s;
    QTest::newRow("home page") << u"Label5"_s;
    QTest::newRow("web site") << u"Label7"_s;
}

// The window looks the same without an address: the caption keeps its
// text, place, font and colour. Only the hand cursor and the underline of
// hovering go, and a press does not beep, as over any plain label.
void TestAboutBox::captionWithoutAddressIsPlainText()
{
    QFETCH(QString, link);

    Languages languages;
    AboutBoxFixture linked(languages);
    // Two boxes with the same texts, differing in this one address, are compared directly. The
    // test needs no fixed sizes or colours that way.
    AboutBoxFixture plain(languages, addressesWithout({link}));
    QVERIFY(linked.show());
    QVERIFY(plain.show());
    const QLabel *withAddress = linked.box->findChild<QLabel *>(link);
    const QLabel *without = plain.box->findChild<QLabel *>(link);

    QCOMPARE(without->text(), withAddress->text());
    QCOMPARE(without->geometry(), withAddress->geometry());
    // Compared before any mouse move, as hovering would underline the link that has an address.
    QCOMPARE(without->font(), withAddress->font());
    QCOMPARE(without->palette().color(QPalette::WindowText), withAddress->palette().color(QPalette::WindowText));
    QCOMPARE(withAddress->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(without->cursor().shape(), Qt::ArrowCursor);
    // Taking away one address must leave the hand cursor on the other two links.
    for (const char *other : {"Label1", "Label5", "Label7"}) {
        if (link != QLatin1String(other))
            QCOMPARE(plain.box->findChild<QLabel *>(QLatin1String(other))->cursor().shape(), Qt::PointingHandCursor);
    }

    // A real link would be underlined by this move. The caption without an address has to ignore
    // it and stay bold.
    plain.send(QEvent::MouseMove, plain.pointOver(link));
    QVERIFY(!without->font().underline());
    QVERIFY(without->font().bold());
    // A label normally lets an unhandled press go on to its parent. The press must still not end
    // in a beep, even with the link's own handling gone.
    plain.send(QEvent::MouseButtonPress, plain.pointOver(link), Qt::LeftButton);
    QCOMPARE(plain.beeps, 0);
}

void TestAboutBox::linkNeedsALeftClickOnTheLabel_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedOutside");

    QTest::newRow("right button") << Qt::RightButton << false;
    QTest::newRow("left button released outside the label") << Qt::LeftButton << true;
}

void TestAboutBox::linkNeedsALeftClickOnTheLabel()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedOutside);

    Languages languages;
    AboutBoxFixture fixture(languages);
    QVERIFY(fixture.show());
    // One link is enough here; its address is present, so nothing but the kind of click can keep
    // it from being followed.
    QLabel *link = fixture.box->Label7;

    // The events are made by hand because send() would give the release to the widget under the
    // pointer. Here both must go to the label. The point (2, 2) lies just inside its corner.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(link->mapToGlobal(QPoint(2, 2))), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(link, &press);
    // The pressed label keeps the mouse until the release, wherever it is.
    const QPoint releasePoint = releasedOutside ? QPoint(-20, 30) : QPoint(2, 2);
    // A negative x is left of the label whatever its size, so (-20, 30) is outside. For the right
    // button the release stays at (2, 2), so only the button differs from a valid click.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(releasePoint),
                        QPointF(link->mapToGlobal(releasePoint)), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &release);

    // All three effects of a link have to be absent, as a link might do one of them without the
    // others.
    QVERIFY(fixture.box->isVisible());
    QVERIFY(fixture.opened.isEmpty());
    QVERIFY(!(fixture.mainWindow.windowState() & Qt::WindowMinimized));
}

void TestAboutBox::okButtonClosesWithOk()
{
    Languages languages;
    AboutBoxFixture fixture(languages);
    QVERIFY(fixture.show());

    QTest::mouseClick(fixture.box->BitBtn1, Qt::LeftButton);

    QCOMPARE(fixture.box->result(), int(QDialog::Accepted));
    QVERIFY(!fixture.box->isVisible());
    // OK gives the same result as a link but must leave out the other two effects: no address is
    // opened and the main window is not minimised.
    QVERIFY(fixture.opened.isEmpty());
    QVERIFY(!(fixture.mainWindow.windowState() & Qt::WindowMinimized));
}

QTEST_MAIN(TestAboutBox)
#include "tst_riguardo.moc"
