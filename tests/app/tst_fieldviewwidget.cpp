// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "tests/app/windowfixture.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMainWindow>
#include <QToolButton>

namespace {

// Checks the keyboard use of the field view by making the same visit twice: with keys in one
// Tfmain, then with the pointer in a fresh one, comparing readout texts and pictures pixel by
// pixel. Data tables hold the keys and the offset from the view's centre where they must act.
// Three further tests work on a single window and look at what the view paints over its picture,
// when its focus shows and which events ask for the menu. The first window is hidden before its
// counterpart is used, since both share one pointer.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

// The lists can be joined with +, so three Shift+Right and four Shift+Down make one walk of seven
// presses.
Keys repeat(int times, Key key)
{
    return Keys(times, key);
}

// The order is Panel1 to Panel5, not the order on the screen, and the text of a hidden panel is
// included too.
QStringList captions(const Tfmain &fmain)
{
    return {fmain.Panel1->text(), fmain.Panel2->text(), fmain.Panel3->text(), fmain.Panel4->text(),
            fmain.Panel5->text()};
}

const QColor crossColour(255, 0, 255);

} // namespace

// Lets Keys travel through Qt Test's data table. The macro must stand at global scope, hence after
// the unnamed namespace that defines the type.
Q_DECLARE_METATYPE(Keys)

class FieldViewWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared; one ending in _data fills the table, and its
    // namesake then runs once for each row.
    void arrowsProbeAsThePointerDoes_data();
    void arrowsProbeAsThePointerDoes();
    void keyMarksAsAClickDoes_data();
    void keyMarksAsAClickDoes();
    void crossIsOnTheScreenOnly();
    void focusShowsOnlyOnceUsed();
    void onlyTheKeyboardOpensTheMenu();
};

// Keys from the centre against the pointer moved straight to the same point:
// the same readouts and the same window picture.
void FieldViewWidgetTest::arrowsProbeAsThePointerDoes_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("components");
    QTest::addColumn<QPoint>("pointerFirst"); // from the centre; (0, 0) for none
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QPoint>("fromCentre");

    const Key right{Qt::Key_Right}, left{Qt::Key_Left}, up{Qt::Key_Up}, down{Qt::Key_Down};
    const Key bigRight{Qt::Key_Right, Qt::ShiftModifier}, bigDown{Qt::Key_Down, Qt::ShiftModifier};
    const Key bigLeft{Qt::Key_Left, Qt::ShiftModifier}, bigUp{Qt::Key_Up, Qt::ShiftModifier};

    // A Shift step is 10 pixels and a plain step 1: three right and four down give (30, 40), at
    // distance 50.
    QTest::newRow("positive charge, Shift steps to distance 50")
        << 0 << false << QPoint() << repeat(3, bigRight) + repeat(4, bigDown) << QPoint(30, 40);
    // Doubles back on itself: x runs 1, 2, 2, 1, 2 while y drops to -1 at the third key and stays
    // there.
    QTest::newRow("dipole with components, single steps")
        << 2 << true << QPoint() << Keys{right, right, up, left, right} << QPoint(2, -1);
    QTest::newRow("inside the 6-pixel circle: readouts stay")
        << 1 << false << QPoint() << Keys{down, down, right} << QPoint(1, 2);
    QTest::newRow("wire, 100 below") << 5 << true << QPoint() << repeat(10, bigDown) << QPoint(0, 100);
    // The keys count from the pointer's last place, not from the centre: -120 + 1 = -119 and 80 -
    // 10 = 70.
    QTest::newRow("on from where the pointer left it")
        << 4 << true << QPoint(-120, 80) << Keys{right, bigUp} << QPoint(-119, 70);
    // Sixty big steps ask for 600 pixels, but the probe must stop 450 left of the centre.
    QTest::newRow("left edge stops the probe") << 3 << false << QPoint() << repeat(60, bigLeft) << QPoint(-450, 0);
}

void FieldViewWidgetTest::arrowsProbeAsThePointerDoes()
{
    QFETCH(int, configuration);
    QFETCH(bool, components);
    QFETCH(QPoint, pointerFirst);
    QFETCH(Keys, keys);
    QFETCH(QPoint, fromCentre);

    Tfmain byKeys;
    QVERIFY(showForInput(byKeys, configuration, components));
    // Serves the second window as well, which the same call opens with the same arguments.
    const QPoint centre(byKeys.fieldView.centreX, byKeys.fieldView.centreY);
    byKeys.drawingArea->setFocus(Qt::TabFocusReason);
    if (!pointerFirst.isNull())
        QTest::mouseMove(byKeys.drawingArea, centre + pointerFirst);
    for (const Key &key : keys)
        QTest::keyClick(byKeys.drawingArea, key.key, key.modifiers);
    const QPoint point = centre + fromCentre;
    // Checked before the readouts, so that a wrong step is not taken for a wrong calculation.
    QCOMPARE(byKeys.drawingArea->probePoint(), point);
    QVERIFY(byKeys.drawingArea->crossShown());
    // Out of the way: the offscreen platform gives the pointer to the window on top.
    byKeys.hide();

    Tfmain byPointer;
    QVERIFY(showForInput(byPointer, configuration, components));
    if (!pointerFirst.isNull())
        QTest::mouseMove(byPointer.drawingArea, centre + pointerFirst);
    QTest::mouseMove(byPointer.drawingArea, point);

    // The labels keep their texts although the first window is hidden by now.
    QCOMPARE(captions(byKeys), captions(byPointer));
    QVERIFY(samePixels(byKeys.fieldView.window, byPointer.fieldView.window));
}

// Enter, Return and Space at the probe leave the marks a button release there leaves.
void FieldViewWidgetTest::keyMarksAsAClickDoes_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("components");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("fromCentre");

    QTest::newRow("Return, positive charge") << 0 << false << int(Qt::Key_Return) << QPoint(30, 40);
    QTest::newRow("keypad Enter, dipole with components") << 2 << true << int(Qt::Key_Enter) << QPoint(0, 60);
    QTest::newRow("Space, wire with components") << 5 << true << int(Qt::Key_Space) << QPoint(20, -30);
    QTest::newRow("Space on the charge: no mark") << 0 << false << int(Qt::Key_Space) << QPoint(0, 0);
}

void FieldViewWidgetTest::keyMarksAsAClickDoes()
{
    QFETCH(int, configuration);
    QFETCH(bool, components);
    QFETCH(int, key);
    QFETCH(QPoint, fromCentre);

    Tfmain byKeys;
    QVERIFY(showForInput(byKeys, configuration, components));
    const QPoint centre(byKeys.fieldView.centreX, byKeys.fieldView.centreY);
    // The pointer puts the probe in place; the key must then mark there without an arrow key
    // before it.
    QTest::mouseMove(byKeys.drawingArea, centre + fromCentre);
    // setFocus() does nothing on a widget that has the focus already, so it is dropped first to
    // make the view receive a focus event with the Tab reason.
    byKeys.drawingArea->clearFocus();
    byKeys.drawingArea->setFocus(Qt::TabFocusReason);
    QTest::keyClick(byKeys.drawingArea, Qt::Key(key));
    byKeys.hide();

    Tfmain byPointer;
    QVERIFY(showForInput(byPointer, configuration, components));
    // The pointer is already there from the other window; a move there alone is no move.
    QTest::mouseMove(byPointer.drawingArea, centre + fromCentre + QPoint(1, 1));
    QTest::mouseMove(byPointer.drawingArea, centre + fromCentre);
    // No press comes before it: the release alone leaves the mark.
    QTest::mouseRelease(byPointer.drawingArea, Qt::LeftButton, Qt::NoModifier, centre + fromCentre);

    // The two pictures are compared separately, so a mark that reached one and not the other would
    // be noticed.
    QVERIFY(samePixels(byKeys.fieldView.background, byPointer.fieldView.background));
    QVERIFY(samePixels(byKeys.fieldView.window, byPointer.fieldView.window));
    QCOMPARE(captions(byKeys), captions(byPointer));
}

// The cross must appear in what the widget paints but not in the view's own two pictures, where it
// would stay behind like a mark.
void FieldViewWidgetTest::crossIsOnTheScreenOnly()
{
    Tfmain fmain;
    QVERIFY(showForInput(fmain, Dipole));
    FieldViewWidget *view = fmain.drawingArea;
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Space);
    // Kept as a copy, because the probe moves on below while the old place is still examined.
    const QPoint at = view->probePoint();
    const QPoint arm = at + QPoint(5, 0);

    // Device pixel ratio 1 on the offscreen platform: one logical pixel, one pixel.
    QCOMPARE(view->grab().toImage().pixelColor(arm), crossColour);
    // crossColour written as a number: red 255, green 0, blue 255.
    QVERIFY(fmain.fieldView.background.pixel(arm.x(), arm.y()) != 0xFF00FF);
    QVERIFY(fmain.fieldView.window.pixel(arm.x(), arm.y()) != 0xFF00FF);

    // The pointer takes over: the cross goes, and the keys go on from the pointer.
    QTest::mouseMove(view, at + QPoint(40, 40));
    QVERIFY(!view->crossShown());
    QVERIFY(view->grab().toImage().pixelColor(arm) != crossColour);
    // One step left of the pointer's (40, 40) gives (39, 40), and using a key brings the cross
    // back.
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(view->probePoint(), at + QPoint(39, 40));
    QVERIFY(view->crossShown());
}

// The window's own choice of a focus widget at start shows nothing; Tab
// into the view, or a key there, shows the frame along the open picture.
void FieldViewWidgetTest::focusShowsOnlyOnceUsed()
{
    Tfmain fmain;
    QVERIFY(showForInput(fmain, PositiveCharge));
    FieldViewWidget *view = fmain.drawingArea;
    // A point on the frame's left side, halfway between the bottom of the tool bar and the top of
    // the strip, so that neither covers it.
    const QPoint frameSide(1, (fmain.barrasotto->height() + fmain.sotto->y()) / 2);
    const QColor highlight = view->palette().color(QPalette::Highlight);

    view->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(!view->focusFrameShown());
    QVERIFY(view->grab().toImage().pixelColor(frameSide) != highlight);

    fmain.pulisce->setFocus(Qt::TabFocusReason);
    // The limit of 20 makes a view that Tab cannot reach fail the test instead of looping forever.
    // Each Tab goes to the widget that has the focus at that moment.
    for (int tab = 0; tab < 20 && !view->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(view->hasFocus());
    QVERIFY(view->focusFrameShown());
    QVERIFY(view->crossShown());
    QCOMPARE(view->grab().toImage().pixelColor(frameSide), highlight);

    // Another window for a while keeps it; another control of this one ends it.
    view->clearFocus();
    // Once the frame is gone, getting the focus back with the window does not restore it; the key
    // press below does.
    view->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(!view->focusFrameShown());
    QTest::keyClick(view, Qt::Key_Up);
    QVERIFY(view->focusFrameShown());
}

void FieldViewWidgetTest::onlyTheKeyboardOpensTheMenu()
{
    Tfmain fmain;
    QVERIFY(showForInput(fmain, PositiveCharge));
    FieldViewWidget *view = fmain.drawingArea;
    QList<QPoint> requests;
    connect(view, &FieldViewWidget::menuRequested, this, [&](QPoint at) { requests.append(at); });
    // Takes away the window's own reaction to the request, so that the requests are just recorded.
    // The connection above has this test as its receiver and stays.
    fmain.drawingArea->disconnect(&fmain);

    const QPoint inside(300, 300);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, inside, view->mapToGlobal(inside));
    QApplication::sendEvent(view, &byMouse);
    QVERIFY(requests.isEmpty());

    view->clearFocus();
    view->setFocus(Qt::TabFocusReason);
    // The event carries the point `inside`, but the request is expected at the probe.
    QContextMenuEvent byMenuKey(QContextMenuEvent::Keyboard, inside, view->mapToGlobal(inside));
    QApplication::sendEvent(view, &byMenuKey);
    // Shift+F10 asks for the menu as the menu key does and plain F10 does not, so three key events
    // give two requests.
    QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_F10);
    // At the keyboard probe, where the user's attention is.
    QCOMPARE(requests, (QList<QPoint>{view->mapToGlobal(view->probePoint()), view->mapToGlobal(view->probePoint())}));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here for the
// program to link.
QTEST_MAIN(FieldViewWidgetTest)
#include "tst_fieldviewwidget.moc"
