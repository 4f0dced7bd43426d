// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/languages.h"
#include "windows/avviso.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The notice window: its texts in the current language, the centring of its
// two lines on the outer width, which areas beep and how it closes.
class TestNotice : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void centredLeftRoundsTowardZero_data();
    void centredLeftRoundsTowardZero();
    void labelsCentredOnOuterWidth();
    void design();
    void pressBeepsOnlyOverTheBareWindow_data();
    void pressBeepsOnlyOverTheBareWindow();
    void onlyOkCloses();
};

void TestNotice::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");

    // The backslash has to count as a separator on every platform, also where the system itself
    // would take it for part of the name.
    QTest::newRow("English, Windows path") << englishColumn << QByteArray("C:\\lang\\xx.lng")
                                           << QStringLiteral("to load an other language")
                                           << QStringLiteral("The program cannot load the file:")
                                           << QStringLiteral("xx.lng");
    QTest::newRow("Italian, accented message") << italianColumn << QByteArray("/home/u/lingue/x.lng")
                                               << QStringLiteral("per caricare un altra lingua")
                                               << QStringLiteral(u"Il programma non può caricare l'archivio:")
                                               << QStringLiteral("x.lng");
    // Without any separator the whole text is the name.
    QTest::newRow("French, bare name") << frenchColumn << QByteArray("x.lng")
                                       << QStringLiteral("pour charger une autre langue")
                                       << QStringLiteral("Le programme ne peut pas charger le fichier:")
                                       << QStringLiteral("x.lng");
    // The name keeps its unclosed tag and its entity letter for letter. A closing tag could not be
    // used, as its slash would be taken for a folder separator.
    QTest::newRow("loaded language, UTF-8 name, markup and [*] shown as written")
        << loadedLanguageColumn << QByteArray("/d/<b>vtspa\xC3\xB1ol&amp;.lng") << QStringLiteral(u"cargar [*] otro idioma €")
        << QStringLiteral(u"<i>No</i> se puede cargar el archivo:") << QStringLiteral(u"<b>vtspañol&amp;.lng");
    // With no file the message stays as it is and the second line is empty.
    QTest::newRow("empty file name") << englishColumn << QByteArray() << QStringLiteral("to load an other language")
                                     << QStringLiteral("The program cannot load the file:") << QString();
}

void TestNotice::texts()
{
    QFETCH(int, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(QString, name);

    Languages languages;
    // These texts fill the loaded language's column in every row, but may appear only in the row
    // that selects it.
    languages.uiStrings.set(UiEntry::hintLoadLanguage, 3, "cargar [*] otro idioma €");
    languages.uiStrings.set(UiEntry::msgCannotLoad, 3, "<i>No</i> se puede cargar el archivo:");
    languages.languageIndex = std::uint8_t(language);
    // The texts, language and file are set before the notice is built, because its labels and
    // caption are checked straight after construction.
    languages.languageFile = file.toStdString();

    Tversione notice(languages, nullptr);
    // Creates the native window without showing it, so that the caption can be read as the window
    // system gets it.
    notice.winId();
    QCOMPARE(notice.windowHandle()->title(), caption);
    QCOMPARE(notice.Label1->text(), message);
    QCOMPARE(notice.Label2->text(), name);
    // With Qt's automatic format "<i>No</i>" would be taken for markup and shown as an italic
    // "No".
    QCOMPARE(notice.Label1->textFormat(), Qt::PlainText);
    QCOMPARE(notice.Label2->textFormat(), Qt::PlainText);
    QVERIFY(notice.Label1->font().bold());
    QVERIFY(notice.Label2->font().bold());
    // The labels size themselves to their texts.
    QCOMPARE(notice.Label1->width(), notice.Label1->sizeHint().width());
    QCOMPARE(notice.Label2->width(), notice.Label2->sizeHint().width());
}

void TestNotice::centredLeftRoundsTowardZero_data()
{
    // The outer width, the label's width and the left edge expected from half their difference.
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("left");
    // (309 - 101) / 2 is exactly 104. The next row has 209 / 2, which drops the half and gives 104
    // again.
    QTest::newRow("even difference") << 309 << 101 << 104;
    QTest::newRow("odd difference rounds down") << 309 << 100 << 104;
    // A frame adding 8 to the width moves the label: (317 - 100) / 2 gives 108 instead of 104.
    QTest::newRow("frame included") << 317 << 100 << 108;
    QTest::newRow("as wide as the window") << 309 << 309 << 0;
    // Rounding down would give -4 here and -1 in the next row. Truncation, as C++ integer division
    // does it, gives -3 and 0.
    QTest::newRow("-7 / 2 is -3") << 309 << 316 << -3;
    QTest::newRow("-1 / 2 is 0") << 309 << 310 << 0;
    QTest::newRow("-8 / 2 is -4") << 309 << 317 << -4;
}

void TestNotice::centredLeftRoundsTowardZero()
{
    QFETCH(int, outer);
    QFETCH(int, label);
    QFETCH(int, left);
    // The function is static and takes both widths, so the rounding is tested without a window and
    // whatever the fonts are.
    QCOMPARE(Tversione::centredLeft(outer, label), left);
}

void TestNotice::labelsCentredOnOuterWidth()
{
    Languages languages;
    // The long name makes the second label wider than the window, to cover a negative left edge in
    // a real window.
    languages.languageFile = "/d/" + std::string(120, 'W') + ".lng";
    Tversione notice(languages, nullptr);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));

    // The width including the frame is known reliably only once the window is on screen, hence the
    // wait before it.
    const int outer = notice.frameGeometry().width();
    QVERIFY(outer >= 309);
    // The labels have to be placed anew for the real frame: the left edge follows the outer width,
    // although it counts from the inner area.
    QCOMPARE(notice.Label1->x(), Tversione::centredLeft(outer, notice.Label1->width()));
    QCOMPARE(notice.Label2->x(), Tversione::centredLeft(outer, notice.Label2->width()));
    // The name is wider than the window.
    QVERIFY(notice.Label2->x() < 0);
    // Only the horizontal place depends on the texts; the two lines keep fixed heights.
    QCOMPARE(notice.Label1->y(), 40);
    QCOMPARE(notice.Label2->y(), 64);
}

void TestNotice::design()
{
    Languages languages;
    Tversione notice(languages, nullptr);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));

    QCOMPARE(notice.size(), QSize(309, 134));
    const Qt::WindowFlags flags = notice.windowFlags();
    // The window has a title but neither a close button nor a system menu, which agrees with OK
    // being the way to close it.
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(notice.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(notice.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(notice.Image1->geometry(), QRect(0, 0, 34, 39));
    // The button is centred in the inner width: 117 + 75 leaves 117 of the 309 on its right.
    QCOMPARE(notice.BitBtn1->geometry(), QRect(117, 96, 75, 25));
    QVERIFY(notice.BitBtn1->isDefault());
    QVERIFY(!notice.BitBtn1->icon().isNull());

    // The sign: white bubble with a blue letter in it.
    const QImage sign = notice.Image1->pixmap().toImage();
    QCOMPARE(sign.size(), QSize(34, 39));
    // Two sample points are enough to tell the drawing: one near the middle lies on the letter,
    // the other left of it in the bubble.
    QCOMPARE(sign.pixelColor(17, 18), QColor(0, 0, 0xFF));
    QCOMPARE(sign.pixelColor(8, 15), QColor(Qt::white));

    const QRect screen = notice.screen()->geometry();
    const QRect frame = notice.frameGeometry();
    // QRect::center() works in whole pixels, so two centred rectangles of even and odd size can
    // differ by one.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
}

void TestNotice::pressBeepsOnlyOverTheBareWindow_data()
{
    QTest::addColumn<QString>("target");
    // The beeps expected for one click, that is one press together with its release.
    QTest::addColumn<int>("beeps");
    QTest::newRow("bare window, right of the sign") << QStringLiteral("window") << 1;
    QTest::newRow("message line") << QStringLiteral("Label1") << 0;
    QTest::newRow("file name") << QStringLiteral("Label2") << 0;
    QTest::newRow("information sign") << QStringLiteral("Image1") << 0;
    QTest::newRow("OK button") << QStringLiteral("BitBtn1") << 0;
}

void TestNotice::pressBeepsOnlyOverTheBareWindow()
{
    QFETCH(QString, target);
    QFETCH(int, beeps);

    Languages languages;
    languages.languageFile = "xx.lng";
    Tversione notice(languages, nullptr);
    int beeped = 0;
    // The counter takes the place of the sound, so the test can count the calls.
    notice.setBeeper([&beeped] { ++beeped; });
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));

    QWidget *const widgets[] = {notice.Label1, notice.Label2, notice.Image1, notice.BitBtn1};
    QWidget *receiver = &notice;
    // Finds the widget by comparing pointers and giving the matching name. If no name fits, the
    // window itself stays the receiver, which is what "window" relies on.
    for (QWidget *widget : widgets)
        if (target == QLatin1String(widget == notice.Label1   ? "Label1"
                                    : widget == notice.Label2 ? "Label2"
                                    : widget == notice.Image1 ? "Image1"
                                                              : "BitBtn1"))
            receiver = widget;
    // The point (200, 10) is right of the sign, which ends at x 34, and above the message line at
    // y 40. For a child the point is its own centre, in its own coordinates.
    const QPoint at = receiver == &notice ? QPoint(200, 10) : receiver->rect().center();
    // Makes sure that the chosen spot is really bare. A child there would turn this row into a
    // test of that child.
    QVERIFY(receiver != &notice || notice.childAt(at) == nullptr);
    // Qt hands a mouse press that a child does not handle to its parent, so the window must tell
    // its own bare area from its labels. Both buttons are tried, hence twice the row's number; a
    // beep on release as well would double it.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(receiver, button, {}, at);
        QTest::mouseRelease(receiver, button, {}, at);
    }
    QCOMPARE(beeped, 2 * beeps);
}

void TestNotice::onlyOkCloses()
{
    Languages languages;
    Tversione notice(languages, nullptr);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));

    // Escape normally rejects a QDialog. Here neither it nor a request to close may hide the
    // window, and close() reports the refusal by returning false.
    QTest::keyClick(&notice, Qt::Key_Escape);
    QVERIFY(!notice.close());
    QVERIFY(notice.isVisible());

    QTest::mouseClick(notice.BitBtn1, Qt::LeftButton);
    QVERIFY(!notice.isVisible());
    QCOMPARE(notice.result(), int(QDialog::Accepted));

    // Enter presses the default button.
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    // Clears the Accepted left by the click above. Without this the last comparison would hold
    // even if Enter had set no result.
    notice.setResult(0);
    QTest::keyClick(&notice, Qt::Key_Return);
    QVERIFY(!notice.isVisible());
    QCOMPARE(notice.result(), int(QDialog::Accepted));
}

// The notice is a widget and needs a QApplication, which this main function creates before it runs
// the tests.
QTEST_MAIN(TestNotice)
#include "tst_avviso.moc"
