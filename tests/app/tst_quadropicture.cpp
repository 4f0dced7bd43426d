// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "tests/app/windowfixture.h"
#include "tests/support/savetargets.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {

// Drives the main window with synthetic mouse and key events and checks that copying and saving
// give exactly the pixels of the window's picture. The copy and save tests draw their scenes from
// one shared table; the save test also runs the renderer program on the same scene and compares
// the two files. The pixel comparison serves the copy, save and menu tests, while the failure test
// compares the picture with a copy taken before the save. Each test builds its own window, and a
// file chooser must be installed before Ctrl+S is sent.
bool sameAsWindowPicture(const QImage &image, const Picture &window)
{
    // Converting first guarantees 32 bits a pixel, whatever format the clipboard or the PNG reader
    // delivers, so a row can be read as quint32.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Checked before the loops so that window.pixel is never asked for a point outside the window;
    // a null image, 0 by 0, fails here too.
    if (rgb.size() != QSize(window.width(), window.height()))
        return false;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Format_RGB32 keeps 0xFF in the top byte: pure red reads as 0xFFFF0000 and is
            // compared as 0xFF0000.
            if ((row[x] & 0xFFFFFF) != window.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

class QuadroPictureTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data to fill the table, then runs its namesake once for each
    // row.
    void copyGivesTheWindowPicture_data();
    void copyGivesTheWindowPicture();
    void saveWritesWhatTheRendererWrites_data();
    void saveWritesWhatTheRendererWrites();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void menuKeyOffersCopyAndSave();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    void fillData();
};

// Clicks and moves from the centre, then the probe's last arrow, and the
// keyboard cross over it, which belongs to the screen and not the picture.
void QuadroPictureTest::fillData()
{
    // Each row must stream its values in the order and with the exact types of these columns, as
    // QFETCH looks them up by name and type.
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("components");
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<QPoint>("move");

    QTest::newRow("positive charge, no marks") << 0 << false << false << QList<QPoint>{} << QPoint(30, 40);
    // Offsets are in pixels with y growing downwards, so the marks fall on the centre, 140 above
    // it, and 290 left and 150 below it.
    QTest::newRow("dipole with lines and three marks")
        << 2 << true << true << QList<QPoint>{{0, 0}, {0, -140}, {-290, 150}} << QPoint(150, -150);
    QTest::newRow("wire with components") << 5 << false << true << QList<QPoint>{{40, 60}} << QPoint(-100, -80);
}

void QuadroPictureTest::copyGivesTheWindowPicture_data()
{
    fillData();
}

void QuadroPictureTest::copyGivesTheWindowPicture()
{
    QFETCH(int, configuration);
    QFETCH(bool, lines);
    QFETCH(bool, components);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QPoint, move);

    Tfmain fmain;
    fmain.linee->setChecked(lines);
    QVERIFY(showForInput(fmain, configuration, components));
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    for (const QPoint &click : clicks)
        QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, centre + click);
    QTest::mouseMove(fmain.drawingArea, centre + move);
    // Setting focus on a widget that already has it sends no focus event, so it is dropped first
    // to make the Tab reason arrive.
    fmain.drawingArea->clearFocus();
    fmain.drawingArea->setFocus(Qt::TabFocusReason);
    // Without the cross on screen, the comparison below would pass without showing that the copy
    // leaves it out.
    QVERIFY(fmain.drawingArea->crossShown());

    // An emptied clipboard yields a null image, so a picture left from an earlier row cannot pass
    // for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(&fmain, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(sameAsWindowPicture(QApplication::clipboard()->image(), fmain.fieldView.window));
}

void QuadroPictureTest::saveWritesWhatTheRendererWrites_data()
{
    fillData();
}

void QuadroPictureTest::saveWritesWhatTheRendererWrites()
{
    QFETCH(int, configuration);
    QFETCH(bool, lines);
    QFETCH(bool, components);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QPoint, move);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Tfmain fmain;
    QString offered;
    // Stands in for the file dialog: it records the suggested name for the check below and answers
    // with a path in the temporary folder.
    fmain.choosePictureFile = [&](const QString &suggested) {
        offered = suggested;
        return folder.filePath(QStringLiteral("window.png"));
    };
    fmain.linee->setChecked(lines);
    QVERIFY(showForInput(fmain, configuration, components));
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    QStringList arguments{"--size", QStringLiteral("%1x%2").arg(fmain.width()).arg(fmain.height()), "--config",
                          QString::number(configuration)};
    if (lines)
        arguments << "--lines";
    if (components)
        arguments << "--components";
    // Window and renderer get the same clicks in the same order, the renderer in absolute
    // coordinates: with the centre at 400,300, the click 0,-140 becomes "400,160".
    for (const QPoint &click : clicks) {
        QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, centre + click);
        arguments << "--click" << QStringLiteral("%1,%2").arg(centre.x() + click.x()).arg(centre.y() + click.y());
    }
    QTest::mouseMove(fmain.drawingArea, centre + move);
    arguments << "--move" << QStringLiteral("%1,%2").arg(centre.x() + move.x()).arg(centre.y() + move.y());
    arguments << "--out" << folder.filePath(QStringLiteral("render.png"));

    QTest::keyClick(&fmain, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(offered, fmain.cariche->currentText() + QStringLiteral(".png"));

    QProcess render;
    render.start(QStringLiteral(VOLTARIA_RENDER), arguments);
    // False if the program did not start or is still running after two minutes.
    QVERIFY(render.waitForFinished(120000));
    QCOMPARE(render.exitCode(), 0);
    const QImage saved(folder.filePath(QStringLiteral("window.png")));
    const QImage rendered(folder.filePath(QStringLiteral("render.png")));
    // Two images that failed to load would compare equal below, so the saved one must be proved
    // readable first.
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), rendered.convertToFormat(QImage::Format_RGB32));
    QVERIFY(sameAsWindowPicture(saved, fmain.fieldView.window));
}

void QuadroPictureTest::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    for (const savetargets::Kind &kind : savetargets::unwritableKinds)
        QTest::newRow(kind.row) << QString::fromLatin1(kind.kind) << QString::fromLatin1(kind.reason);
}

// The message names the file and gives the system's reason; the old file,
// the window and its picture stay as they were, and the window never waits.
void QuadroPictureTest::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Tfmain fmain;
    QString reported;
    keepMessageText(fmain, reported);
    // With lines the picture takes more than the one block the old file
    // holds on the full file system.
    fmain.linee->setChecked(true);
    QVERIFY(showForInput(fmain, Dipole));
    QTest::mouseRelease(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, QPoint(450, 200));
    const Picture before = fmain.fieldView.background;

    // Held in an optional so that it can be destroyed before the checks, which leave the function
    // at the first failure.
    std::optional<savetargets::Target> target(std::in_place, folder.path(), kind);
    if (const QString unavailable = target->unavailable(); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    const QString path = target->path();
    fmain.choosePictureFile = [&](const QString &) { return path; };
    const savetargets::Deadline deadline(20);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&fmain, Qt::Key_S, Qt::ControlModifier);
    // Read at once, so that inspecting and releasing the target do not count towards the limit.
    const qint64 elapsed = timer.elapsed();
    // Must be asked before the reset, which destroys the target; path is a separate string and
    // stays usable.
    const bool untouched = target->untouched();
    target.reset();

    QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    QVERIFY2(reported.contains(QDir::toNativeSeparators(path)), qPrintable(reported));
    QVERIFY2(reported.endsWith(QStringLiteral(": ") + reason), qPrintable(reported));
    QVERIFY(untouched);
    QVERIFY(samePixels(fmain.fieldView.background, before));
}

// The menu key opens the view's menu with the picture's two commands first;
// choosing one runs it.
void QuadroPictureTest::menuKeyOffersCopyAndSave()
{
    Tfmain fmain;
    QVERIFY(showForInput(fmain, Quadrupole));
    QTest::mouseMove(fmain.drawingArea, QPoint(200, 200));
    fmain.drawingArea->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->clear();

    QList<QAction *> offered;
    // Queued before the event is sent, because the list is read as soon as sendEvent returns: the
    // callback has to run while the menu is open.
    QTimer::singleShot(0, this, [&] {
        // With no menu open the list stays empty, and the size check fails.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The menu's separators die with the menu: keep them as null.
        for (QAction *action : menu->actions())
            offered.append(action->isSeparator() ? nullptr : action);
        menu->close();
        // Triggers the first entry directly; the clipboard was cleared above, so the final
        // comparison shows that this entry copied the picture.
        offered.constFirst()->trigger();
    });
    const QPoint inside(100, 300);
    QContextMenuEvent byMenuKey(QContextMenuEvent::Keyboard, inside, fmain.drawingArea->mapToGlobal(inside));
    QApplication::sendEvent(fmain.drawingArea, &byMenuKey);

    // Then printing, its preview and the paper style; then, apart, the
    // arrangement files and undo; saving one is offered only while the own
    // arrangement shows.
    QCOMPARE(offered.size(), 9);
    QCOMPARE(offered.mid(0, 5), (QList<QAction *>{fmain.copyPictureAction, fmain.savePictureAction, fmain.printAction,
                                                  fmain.printPreviewAction, fmain.paperStyleAction}));
    // The size check has already passed, so index 5 exists: five actions, one separator and three
    // actions make the nine.
    QCOMPARE(offered.at(5), nullptr);
    QCOMPARE(offered.mid(6), (QList<QAction *>{fmain.openArrangementAction, fmain.undoAction, fmain.redoAction}));
    QCOMPARE(fmain.copyPictureAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(fmain.savePictureAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(fmain.printAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(fmain.paperStyleAction->isCheckable());
    QVERIFY(sameAsWindowPicture(QApplication::clipboard()->image(), fmain.fieldView.window));
}

QTEST_MAIN(QuadroPictureTest)
#include "tst_quadropicture.moc"
