// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over many redraws: Ctrl+L, as a pupil toggling the lines of force
// all lesson long, redraws the picture and repaints the controls each time.
// What the heap holds after 10 000 redraws must be what it held after 1 000,
// with Qt's pixmap cache at its usual size, so that whatever the style keeps
// there for each repaint shows.

#include "app/quadro.h"
#include "tests/support/addresssanitizer.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <malloc.h>

namespace {

// Allocations that Qt makes once, late, fit in this; a leak of a few hundred
// bytes a redraw passes it within a thousand redraws.
constexpr qint64 heapSlackBytes = 64 * 1024;

qint64 heapInUse()
{
    malloc_trim(0);
    return qint64(mallinfo2().uordblks);
}

} // namespace

class RedrawMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void heapStaysFlat();
};

void RedrawMemoryTest::heapStaysFlat()
{
    // A small picture keeps 10 000 redraws to seconds; VOLTARIA_REDRAW_SIZE
    // (as 1920x1080) measures a full screen by hand.
    const QStringList size = qEnvironmentVariable("VOLTARIA_REDRAW_SIZE", QStringLiteral("300x200")).split(u'x');
    QCOMPARE(size.size(), 2);
    constexpr int settledAfter = 1000;
    constexpr int redraws = 10000;

    QVERIFY(QApplication::setStyle(QStringLiteral("Fusion")));
    Tfmain fmain;
    fmain.resize(size[0].toInt(), size[1].toInt());
    fmain.show();
    // The window's shortcuts answer only while it is active.
    fmain.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fmain));

    qint64 settled = 0;
    for (int redraw = 1; redraw <= redraws; ++redraw) {
        QTest::keyClick(&fmain, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(fmain.linee->isChecked(), redraw % 2 == 1);
        // Lets the controls repaint, as they do between a pupil's key presses.
        QCoreApplication::processEvents();
        if (redraw == settledAfter)
            settled = heapInUse();
    }
    const qint64 end = heapInUse();
    qInfo("%dx%d picture: heap in use after %d redraws: %lld bytes; after %d: %lld bytes",
          fmain.fieldView.background.width(), fmain.fieldView.background.height(), settledAfter, settled, redraws, end);
    if (!memoryIsMeaningful)
        return;
    QVERIFY2(end - settled < heapSlackBytes, "the heap grew with the redraws");
}

QTEST_MAIN(RedrawMemoryTest)
#include "tst_redrawmemory.moc"
