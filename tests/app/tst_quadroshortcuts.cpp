// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "tests/app/windowfixture.h"
#include "windows/aiuto.h"

#include <QProgressBar>
#include <QToolButton>

namespace {

// What a shortcut may change: the windows opened, the lines button, the
// marks, the main window's visibility.
struct Effects {
    // The rows fill the members by position: Effects{0, true, false, true} means no help window,
    // lines down, mark gone, window visible.
    int helpWindows = 0;
    bool linesDown = false;
    bool markKept = false;
    bool visible = false;
    // QCOMPARE needs this; it compares member by member.
    bool operator==(const Effects &) const = default;
};

} // namespace

// Lets the struct be a column type of the data table; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Effects)

namespace QTest {
template <>
char *toString(const Effects &e)
{
    return qstrdup(QStringLiteral("help %1, lines %2, mark %3, visible %4")
                       .arg(e.helpWindows)
                       .arg(e.linesDown)
                       .arg(e.markKept)
                       .arg(e.visible)
                       .toUtf8());
}
} // namespace QTest

class QuadroShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void shortcutDoesWhatItsButtonDoes_data();
    void shortcutDoesWhatItsButtonDoes();
    void noShortcutDuringRedraw();
};

void QuadroShortcutsTest::shortcutDoesWhatItsButtonDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Effects>("effects");

    // The mark goes whenever the picture is redrawn: help (on its close), lines, eraser.
    QTest::newRow("F1 opens the help window") << int(Qt::Key_F1) << int(Qt::NoModifier)
                                              << Effects{1, false, false, true};
    QTest::newRow("Ctrl+L puts the lines down") << int(Qt::Key_L) << int(Qt::ControlModifier)
                                                << Effects{0, true, false, true};
    QTest::newRow("Delete clears the marks") << int(Qt::Key_Delete) << int(Qt::NoModifier)
                                             << Effects{0, false, false, true};
    // Closing redraws nothing, so this row expects the mark to survive.
    QTest::newRow("Ctrl+Q closes the window") << int(Qt::Key_Q) << int(Qt::ControlModifier)
                                              << Effects{0, false, true, false};
    QTest::newRow("L alone is no shortcut") << int(Qt::Key_L) << int(Qt::NoModifier)
                                            << Effects{0, false, true, true};
}

void QuadroShortcutsTest::shortcutDoesWhatItsButtonDoes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Effects, effects);

    Tfmain fmain;
    int helpWindows = 0;
    fmain.runModal = [&](QDialog &window) {
        // The comparison adds 1 for a help window and 0 for any other dialog.
        helpWindows += qobject_cast<Taggiudu *>(&window) != nullptr;
        return 0;
    };
    QVERIFY(showForInput(fmain, PositiveCharge));
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    // Lies almost on the line from the centre through the click at (30, 40): 53/30 is about 1.77
    // and 71/40 about 1.78. A yellow pixel here stands for the mark.
    const QPoint tip = centre + QPoint(53, 71);

    // Wherever the focus is: on the picture, or on a list.
    for (QWidget *focus : {static_cast<QWidget *>(fmain.drawingArea), static_cast<QWidget *>(fmain.cariche)}) {
        // The second pass must start from the same state as the first, whatever the key did.
        fmain.linee->setChecked(false);
        fmain.FormActivate();
        QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, 40));
        // Without a mark here first, the rows that expect it gone would pass for nothing.
        QCOMPARE(fmain.fieldView.background.pixel(tip.x(), tip.y()), clYellow);
        helpWindows = 0;
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const Effects seen{helpWindows, fmain.linee->isChecked(),
                           fmain.fieldView.background.pixel(tip.x(), tip.y()) == clYellow, fmain.isVisible()};
        QCOMPARE(seen, effects);
        // Ctrl+Q has hidden the window; the next pass needs it shown and active again, since
        // shortcuts work only in an active window.
        if (!fmain.isVisible()) {
            fmain.show();
            fmain.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fmain));
        }
    }
}

// Keys pressed while a redraw traces its lines do nothing, not even afterwards.
void QuadroShortcutsTest::noShortcutDuringRedraw()
{
    Tfmain fmain;
    int windows = 0;
    fmain.runModal = [&](QDialog &) { return ++windows; };
    QVERIFY(showForInput(fmain, Dipole));
    fmain.drawingArea->setFocus(Qt::TabFocusReason);

    int pressedDuringRedraw = 0;
    connect(fmain.progressivo, &QProgressBar::valueChanged, this, [&] {
        // Only the first progress signal sends the keys; the count also stops a signal raised
        // while they are handled from sending them again.
        if (pressedDuringRedraw++ > 0)
            return;
        for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F1), QKeyCombination(Qt::Key_Delete),
                                           QKeyCombination(Qt::CTRL, Qt::Key_L), QKeyCombination(Qt::CTRL, Qt::Key_Q),
                                           QKeyCombination(Qt::CTRL, Qt::Key_S)})
            QTest::keyClick(&fmain, keys.key(), keys.keyboardModifiers());
    });
    QTest::mouseClick(fmain.linee, Qt::LeftButton);
    // Proves the keys were sent during the redraw; otherwise the checks below would prove nothing.
    QVERIFY(pressedDuringRedraw > 0);
    // Gives any key held back in the event queue its chance to act before the results are read.
    QCoreApplication::processEvents();
    QCOMPARE(windows, 0);
    // The click put the button down; a Ctrl+L that got through would have raised it again.
    QVERIFY(fmain.linee->isChecked());
    QVERIFY(fmain.isVisible());

    // And once it has ended they work again.
    QTest::keyClick(&fmain, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!fmain.linee->isChecked());
}

QTEST_MAIN(QuadroShortcutsTest)
#include "tst_quadroshortcuts.moc"
