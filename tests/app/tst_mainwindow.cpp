// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldviewwidget.h"
#include "app/programwindows.h"
#include "tests/support/shownwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Drives the main window through its members and handlers and reads back what a user would meet:
// texts in three languages, enabled controls, readouts, window geometry, pixels of the picture and
// the words a screen reader gets. Each test builds its own window, so no state passes from one to
// the next. Choosing a language in the list does nothing until tipolinguaChange is called, and a
// chosen configuration is drawn by calling FormActivate. Where the window system may answer late,
// the checks wait with the QTRY macros.
QImage iconImage(const QIcon &icon)
{
    // QImage compares formats as well as pixels, so both sides of a comparison are brought to the
    // same one. A null icon gives a null image.
    return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startsInEnglishWithFirstConfiguration();
    void centredWhenNotMaximised();
    void captionAfterStartHasLeadingBlank();
    void languageRewritesTexts_data();
    void languageRewritesTexts();
    void languageChangeKeepsConfiguration();
    void selectionOfListsRunsNoHandler();
    void redrawFollowsConfiguration_data();
    void redrawFollowsConfiguration();
    void pictureCoversClientArea();
    void pictureStopsAtItsLimit();
    void windowStopsAtDesktop();
    void toolBarHasNoMenu();
    void pointerShowsReadouts_data();
    void pointerShowsReadouts();
    void releaseLeavesMarkUntilCleared();
    void closingSecondaryWindowRedraws();
    void probeIsDescribed_data();
    void probeIsDescribed();
    void controlsHaveAccessibleNames();
};

void MainWindowTest::startsInEnglishWithFirstConfiguration()
{
    Tfmain fmain;
    // The six presets, then the teacher's own arrangement.
    QCOMPARE(fmain.cariche->count(), 7);
    // Entry 0 is the single positive charge.
    QCOMPARE(fmain.cariche->currentIndex(), 0);
    QCOMPARE(fmain.tipolingua->count(), 3);
    QVERIFY(!fmain.linee->isChecked());
    QVERIFY(!fmain.componenti->isChecked());
    // These two show the separate E of two charges, which a single charge does not have.
    QVERIFY(fmain.Panel4->isHidden());
    QVERIFY(fmain.Panel5->isHidden());
    QCOMPARE(fmain.ImageList2.count(), 12);
    // The tool bar lies over the top edge of the picture, inside the window.
    QVERIFY(!fmain.barrasotto->isWindow());
    // The picture starts at the window's top edge too, so the bar covers part of it instead of
    // pushing it down.
    QCOMPARE(fmain.barrasotto->pos(), QPoint(0, 0));
}

void MainWindowTest::centredWhenNotMaximised()
{
    Tfmain fmain;
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    // The whole screen counts, including any part that a task bar takes.
    const QRect screen = fmain.screen()->geometry();
    // Integer division rounds an odd remainder down: on a screen 1920 wide, (1920 - 685) / 2 puts
    // the left edge at 617.
    const QRect centred(screen.x() + (screen.width() - 685) / 2, screen.y() + (screen.height() - 436) / 2, 685, 436);
    QCOMPARE(fmain.frameGeometry(), centred);

    fmain.showMaximized();
    QTRY_VERIFY(fmain.isMaximized());
    // Leaving the maximised state must give back the very same rectangle. The state changes
    // through the window system, hence the waiting comparisons.
    fmain.showNormal();
    QTRY_COMPARE(fmain.frameGeometry(), centred);
}

void MainWindowTest::captionAfterStartHasLeadingBlank()
{
    ProgramWindows windows;
    // The blank comes from the start of the whole program; setting the language writes the caption
    // without it, even when the language stays the same.
    QCOMPARE(windows.fmain.windowTitle(), QStringLiteral(" Voltaria"));
    windows.fmain.tipolinguaChange();
    QCOMPARE(windows.fmain.windowTitle(), QStringLiteral("Voltaria"));
}

void MainWindowTest::languageRewritesTexts_data()
{
    // Used both as the value expected in languageIndex and as the entry in the language list, so
    // the two numberings must agree.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("clearHint");
    QTest::addColumn<QString>("dipole");
    QTest::addColumn<QString>("wire");
    // The entries begin with a blank, and each language names all three in its own words.
    QTest::addColumn<QStringList>("languageNames");
    QTest::addColumn<int>("flag");
    // Tells whether Qt's own translation was switched too, not just the program's texts.
    QTest::addColumn<QString>("qtCancel");

    QTest::newRow("Italian") << italianColumn << "pulisce lo schermo" << "dipolo" << "filo carico positivamente"
                             << QStringList{" Italiano", " Francese", " Inglese"} << ImageList::italianFlag
                             << "Annulla";
    QTest::newRow("French") << frenchColumn << QString::fromUtf8("nettoyer l'écran") << QString::fromUtf8("dipôle")
                            << QString::fromUtf8("fil chargé positivament")
                            << QStringList{" Italien", QString::fromUtf8(" Français"), " Anglais"}
                            << ImageList::frenchFlag << "Annuler";
    QTest::newRow("English") << englishColumn << "clear screen" << "dipole" << "positive charged wire"
                             << QStringList{" Italian", " French", " English"} << ImageList::britishFlag
                             << "Cancel";
}

void MainWindowTest::languageRewritesTexts()
{
    QFETCH(int, language);
    QFETCH(QString, clearHint);
    QFETCH(QString, dipole);
    QFETCH(QString, wire);
    QFETCH(QStringList, languageNames);
    QFETCH(int, flag);
    QFETCH(QString, qtCancel);

    Tfmain fmain;
    // Starting from another language, so that Qt's texts must change.
    fmain.tipolingua->setCurrentIndex((language + 1) % 3);
    // Selecting an entry in code does not run the handler, so it is called by hand after each
    // selection.
    fmain.tipolinguaChange();
    fmain.tipolingua->setCurrentIndex(language);
    fmain.tipolinguaChange();

    QCOMPARE(int(fmain.languages.languageIndex), language);
    QCOMPARE(fmain.windowTitle(), QStringLiteral("Voltaria"));
    QCOMPARE(fmain.pulisce->toolTip(), clearHint);
    // Entries 2 and 5 are the dipole and the wire; they stand for the list of configurations.
    QCOMPARE(fmain.cariche->itemText(2), dipole);
    QCOMPARE(fmain.cariche->itemText(5), wire);
    for (int item = 0; item < 3; ++item)
        QCOMPARE(fmain.tipolingua->itemText(item), languageNames.at(item));
    // Rewriting the entries must not lose the selection.
    QCOMPARE(fmain.tipolingua->currentIndex(), language);
    // The button's icon is compared by its pixels with the picture at the expected place in the
    // image list.
    QCOMPARE(iconImage(fmain.bandera->icon()), iconImage(fmain.ImageList2.icon(flag)));
    QVERIFY(fmain.aiuto->toolTip().size() > 0);
    QVERIFY(fmain.info->toolTip().size() > 0);
    QVERIFY(fmain.limba->toolTip().size() > 0);
    QVERIFY(fmain.linee->toolTip().size() > 0);
    QVERIFY(fmain.componenti->toolTip().size() > 0);
    // Qt's own dialogs and buttons speak the program's language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
}

// Rewriting the list of configurations in another language must leave the chosen entry alone.
void MainWindowTest::languageChangeKeepsConfiguration()
{
    Tfmain fmain;
    fmain.cariche->setCurrentIndex(Dipole);
    fmain.FormActivate();
    fmain.tipolingua->setCurrentIndex(0);
    fmain.tipolinguaChange();
    // The probe must go on computing the dipole the picture shows.
    QCOMPARE(fmain.cariche->currentIndex(), int(Dipole));
    // Shows that the entries really were rewritten; otherwise the unchanged index above would
    // prove little.
    QCOMPARE(fmain.cariche->itemText(Dipole), QStringLiteral("dipolo"));
}

// Setting the index from code must not set off a language change; the window stays English, which
// is language 2.
void MainWindowTest::selectionOfListsRunsNoHandler()
{
    Tfmain fmain;
    fmain.tipolingua->setCurrentIndex(1);
    QCOMPARE(int(fmain.languages.languageIndex), 2);
    QCOMPARE(fmain.pulisce->toolTip(), QStringLiteral("clear screen"));
}

void MainWindowTest::redrawFollowsConfiguration_data()
{
    QTest::addColumn<int>("configuration");
    // A single charge has nothing to split into components, so the button is off for the first two
    // rows.
    QTest::addColumn<bool>("componentsEnabled");
    QTest::addColumn<QList<bool>>("shown"); // Panel1 .. Panel5

    QTest::newRow("positive") << int(PositiveCharge) << false << QList<bool>{true, true, true, false, false};
    QTest::newRow("negative") << int(NegativeCharge) << false << QList<bool>{true, true, true, false, false};
    QTest::newRow("dipole") << int(Dipole) << true << QList<bool>{false, true, true, true, true};
    QTest::newRow("two positive") << int(TwoPositive) << true << QList<bool>{false, true, true, true, true};
    // The quadrupole has components to draw, yet no separate E readouts for its charges.
    QTest::newRow("quadrupole") << int(Quadrupole) << true << QList<bool>{false, true, true, false, false};
    // The wire shows a distance and E but no potential.
    QTest::newRow("wire") << int(ChargedWire) << true << QList<bool>{true, true, false, false, false};
}

void MainWindowTest::redrawFollowsConfiguration()
{
    QFETCH(int, configuration);
    QFETCH(bool, componentsEnabled);
    QFETCH(QList<bool>, shown);

    Tfmain fmain;
    fmain.resize(800, 600);
    fmain.cariche->setCurrentIndex(configuration);
    fmain.FormActivate();

    // When FormActivate returns the drawing is done: the controls can be used again and the
    // progress bar is gone.
    QCOMPARE(fmain.componenti->isEnabled(), componentsEnabled);
    QVERIFY(fmain.pulisce->isEnabled());
    QVERIFY(fmain.linee->isEnabled());
    QVERIFY(fmain.cariche->isEnabled());
    QVERIFY(fmain.progressivo->isHidden());
    const QList<QLabel *> panels{fmain.Panel1, fmain.Panel2, fmain.Panel3, fmain.Panel4, fmain.Panel5};
    // The test does not show the window, so isVisible() would be false for all five; isHidden()
    // tells each panel's own state.
    for (int i = 0; i < panels.size(); ++i)
        QCOMPARE(!panels[i]->isHidden(), shown[i]);
}

void MainWindowTest::pictureCoversClientArea()
{
    Tfmain fmain;
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    QCOMPARE(fmain.fieldView.viewWidth, fmain.width());
    // Uneven amounts, different in width and height, so that swapped sides would not go unnoticed.
    fmain.resize(fmain.width() + 37, fmain.height() + 11);
    // The resize may reach the view late, so the width is awaited; once it is right, the height
    // and the picture must be right as well.
    QTRY_COMPARE(fmain.fieldView.viewWidth, fmain.width());
    QCOMPARE(fmain.fieldView.viewHeight, fmain.height());
    QCOMPARE(fmain.fieldView.background.width(), fmain.width());
}

// Beyond the limit the window colour shows; a smaller window afterwards
// leaves the pictures holding no more memory than they need.
void MainWindowTest::pictureStopsAtItsLimit()
{
    Tfmain fmain;
    // The wire has straight edges that run across the full width, which makes the picture's last
    // column easy to find.
    fmain.cariche->setCurrentIndex(ChargedWire);
    fmain.linee->setChecked(true);
    // Wider than the limit by 300 but low, so that the width alone is cut and the height must come
    // through as 200.
    fmain.resize(pictureSideLimit + 300, 200);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    QTRY_COMPARE(fmain.width(), pictureSideLimit + 300);
    QTRY_COMPARE(fmain.fieldView.viewWidth, pictureSideLimit);
    QCOMPARE(fmain.fieldView.viewHeight, 200);
    QCOMPARE(fmain.fieldView.background.width(), pictureSideLimit);
    QCOMPARE(fmain.fieldView.window.width(), pictureSideLimit);

    // The wire's yellow edge runs to the picture's last column, then stops.
    const int edge = fmain.fieldView.centreY - 3;
    // Starts four columns before the limit: column 3 of the strip is the picture's last one and
    // columns 4 to 299 lie beyond it, still inside the window.
    const QImage shown = fmain.drawingArea->grab(QRect(pictureSideLimit - 4, edge, 300, 1)).toImage();
    QCOMPARE(shown.pixelColor(3, 0), QColor(Qt::yellow));
    for (int x = 4; x < shown.width(); ++x)
        QCOMPARE(shown.pixelColor(x, 0), QColor(Qt::black));

    fmain.resize(300, 200);
    QTRY_COMPARE(fmain.fieldView.viewWidth, 300);
    // The capacity is checked, not the size: 300 * 200 = 60000 pixels and nothing kept from the
    // wide picture.
    QCOMPARE(fmain.fieldView.background.capacity(), std::size_t(300 * 200));
    QCOMPARE(fmain.fieldView.window.capacity(), std::size_t(300 * 200));
}

// Asked for far more than the desktop, the window fills the desktop and no
// more; its picture stops at its own limit inside that.
void MainWindowTest::windowStopsAtDesktop()
{
    Tfmain fmain;
    fmain.resize(16000, 16000);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    // The size of all screens of the desktop together, not of one.
    const QSize desktop = fmain.screen()->virtualSize();
    QTRY_COMPARE(fmain.size(), desktop);
    // On a desktop narrower than the limit the picture is as wide as the window; on a wider one it
    // stops at the limit.
    QTRY_COMPARE(fmain.fieldView.viewWidth, std::min(desktop.width(), pictureSideLimit));
    QVERIFY(fmain.fieldView.background.capacity()
            <= std::size_t(pictureSideLimit) * std::size_t(std::min(desktop.height(), pictureSideLimit)));
}

// A main window offers a menu that hides its tool bars; the bands of this
// one are always there, and the menu would show their internal names.
void MainWindowTest::toolBarHasNoMenu()
{
    Tfmain fmain;
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    QStringList menus;
    // A menu that runs its own event loop would hold up sendEvent below until it closes. The timer
    // still fires inside such a loop, notes the menu's entries and closes it, so the test goes on
    // and can report what it found.
    QTimer closer;
    connect(&closer, &QTimer::timeout, &fmain, [&menus] {
        // No popup is the expected case, and then nothing is recorded.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QStringList entries;
            if (auto *menu = qobject_cast<QMenu *>(popup))
                for (const QAction *action : menu->actions())
                    entries << action->text();
            menus << entries.join(QLatin1Char(','));
            popup->close();
        }
    });
    closer.start(20);
    // An ignored context menu event goes on to the parent widget, so the buttons also test what
    // lies above them.
    for (QWidget *target : std::initializer_list<QWidget *>{fmain.pulisce, fmain.bandera, fmain.limba, fmain.ToolBar4,
                                                            fmain.ToolBar1, fmain.barrasotto}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &event);
    }
    // Three timer periods, to catch a menu that opens after the event has been handled.
    QTest::qWait(60);
    QVERIFY2(menus.isEmpty(), qPrintable(menus.join(QLatin1Char('|'))));
    QVERIFY(fmain.ToolBar4->isVisible());
    QVERIFY(fmain.ToolBar1->isVisible());
    // The title is the text a tool bar's entry in such a menu would carry.
    QVERIFY(fmain.ToolBar4->windowTitle().isEmpty());
    QVERIFY(fmain.ToolBar1->windowTitle().isEmpty());
}

void MainWindowTest::pointerShowsReadouts_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QPoint>("fromCentre");
    QTest::addColumn<QStringList>("captions"); // Panel1 .. Panel5

    // An offset of (30, 40) is 50 pixels long, shown as r = 1.6. The next row doubles the
    // distance: r doubles to 3.2, E falls to a quarter, 40.0 to 10.0, and V to half in size, with
    // the sign of the charge.
    QTest::newRow("positive charge, distance 50") << int(PositiveCharge) << QPoint(30, 40)
                                                  << QStringList{"r = 1.6", "E = 40.0", "V = 200.0", "", ""};
    QTest::newRow("negative charge, distance 100") << int(NegativeCharge) << QPoint(0, 100)
                                                   << QStringList{"r = 3.2", "E = 10.0", "V = -100.0", "", ""};
    // The potentials cancel while the fields add up. Each value is rounded by itself, so 68.0
    // twice stands beside 136.1.
    QTest::newRow("dipole centre") << int(Dipole) << QPoint(0, 0)
                                   << QStringList{"", "E = 136.1", "V = 0.0", "E = 68.0", "E = 68.0"};
    // For the wire r is the distance in pixels, unlike the scaled r of a single charge.
    QTest::newRow("wire, 100 below") << int(ChargedWire) << QPoint(0, 100) << QStringList{"r = 100", "E = 66.4", "", "", ""};
}

void MainWindowTest::pointerShowsReadouts()
{
    QFETCH(int, configuration);
    QFETCH(QPoint, fromCentre);
    QFETCH(QStringList, captions);

    Tfmain fmain;
    QVERIFY(showWithConfiguration(fmain, configuration));

    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    QTest::mouseMove(fmain.drawingArea, centre + fromCentre);
    const QList<QLabel *> panels{fmain.Panel1, fmain.Panel2, fmain.Panel3, fmain.Panel4, fmain.Panel5};
    // A panel that the configuration does not use must have an empty text, not one left over.
    for (int i = 0; i < panels.size(); ++i)
        QCOMPARE(panels[i]->text(), captions[i]);
}

void MainWindowTest::releaseLeavesMarkUntilCleared()
{
    Tfmain fmain;
    fmain.resize(900, 640);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    const QPoint at = centre + QPoint(30, 40);
    // The tip of the mark's arrow, 23 right and 31 down: straight away from the charge, along
    // nearly the same 3 to 4 slope as (30, 40).
    const QPoint tipPixel = at + QPoint(23, 31);

    // Leaves the readouts at another point, so that the comparison after the release can show a
    // change.
    QTest::mouseMove(fmain.drawingArea, centre + QPoint(-200, 0));
    const QString before = fmain.Panel2->text();
    // Right button with Shift, to show that the mark does not depend on a plain left click. No
    // move leads there, and the release must not probe: E stays that of the earlier point.
    QTest::mouseRelease(fmain.drawingArea, Qt::RightButton, Qt::ShiftModifier, at);
    QCOMPARE(fmain.fieldView.background.pixel(tipPixel.x(), tipPixel.y()), clYellow);
    QCOMPARE(fmain.Panel2->text(), before);

    fmain.pulisce->click();
    QCOMPARE(fmain.fieldView.background.pixel(tipPixel.x(), tipPixel.y()), clBlack);
}

void MainWindowTest::closingSecondaryWindowRedraws()
{
    Tfmain fmain;
    fmain.resize(900, 640);
    int shown = 0;
    // Stands in for running the dialog, which would wait for a user; it counts the calls and
    // returns at once.
    fmain.runModal = [&](QDialog &) { return ++shown; };
    fmain.FormActivate();
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    for (const auto &open : {&Tfmain::aiutoClick, &Tfmain::infoClick}) {
        fmain.FormActivate();
        // The handler is called directly with the view's coordinates. The tip lies (23, 31)
        // further on, at (53, 71) from the centre.
        fmain.FormMouseUp(centre.x() + 30, centre.y() + 40);
        QCOMPARE(fmain.fieldView.background.pixel(centre.x() + 53, centre.y() + 71), clYellow);
        (fmain.*open)();
        QCOMPARE(fmain.fieldView.background.pixel(centre.x() + 53, centre.y() + 71), clBlack);
    }
    // Both handlers really opened a dialog, so each redraw followed a closed one.
    QCOMPARE(shown, 2);
    // The about box gives the main window its caption with the leading blank.
    QCOMPARE(fmain.windowTitle(), QStringLiteral(" Voltaria"));
}

// A screen reader reads the readouts in the strip's order after each probe,
// by mouse or by key.
void MainWindowTest::probeIsDescribed_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("byKeys");
    // The keys row and the pointer row for the positive charge expect the same sentence.
    QTest::addColumn<QPoint>("fromCentre");
    QTest::addColumn<QString>("description");

    QTest::newRow("positive charge, pointer") << 0 << false << QPoint(30, 40)
                                              << "total E = 40.0, potential V = 200.0, distance r = 1.6";
    QTest::newRow("positive charge, keys") << 0 << true << QPoint(30, 40)
                                           << "total E = 40.0, potential V = 200.0, distance r = 1.6";
    // The order is Panel2, Panel4, Panel5, Panel3, Panel1, as they stand from left to right.
    QTest::newRow("dipole centre: both charges' E between") << 2 << false << QPoint(0, 0)
                                                            << "total E = 136.1, E of the positive charge = 68.0, E of the "
                                                               "negative charge = 68.0, potential V = 0.0";
    // Readouts that the configuration does not show are left out of the sentence; here that leaves
    // two.
    QTest::newRow("quadrupole centre") << 4 << true << QPoint(0, 0) << "total E = 0.0, potential V = 0.0";
    QTest::newRow("wire, 100 below") << 5 << false << QPoint(0, 100) << "total E = 66.4, distance r = 100";
}

void MainWindowTest::probeIsDescribed()
{
    QFETCH(int, configuration);
    QFETCH(bool, byKeys);
    QFETCH(QPoint, fromCentre);
    QFETCH(QString, description);

    Tfmain fmain;
    QVERIFY(showWithConfiguration(fmain, configuration));
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    // Start away from the point, so that getting there changes the readouts.
    QTest::mouseMove(fmain.drawingArea, centre + fromCentre + QPoint(-100, 40));
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(fmain.drawingArea);
    const QString before = view->text(QAccessible::Description);
    QVERIFY(!before.isEmpty());
    // Without a different text at the start, a description that never changes would pass.
    QVERIFY(before != description);

    if (byKeys) {
        fmain.drawingArea->setFocus(Qt::TabFocusReason);
        // Undoes the starting offset of (-100, 40): ten big steps right are 100 pixels, four big
        // steps up are 40.
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(fmain.drawingArea, Qt::Key_Right, Qt::ShiftModifier);
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(fmain.drawingArea, Qt::Key_Up, Qt::ShiftModifier);
    } else {
        QTest::mouseMove(fmain.drawingArea, centre + fromCentre);
    }
    // The interface fetched before the move is asked again, so it must give the current text and
    // not one kept from then.
    QCOMPARE(view->text(QAccessible::Description), description);
    // The view's name is the configuration as the list shows it, in the current language.
    QCOMPARE(view->text(QAccessible::Name), fmain.cariche->currentText());
}

void MainWindowTest::controlsHaveAccessibleNames()
{
    Tfmain fmain;
    fmain.cariche->setCurrentIndex(Dipole);
    fmain.FormActivate();
    QCOMPARE(fmain.drawingArea->accessibleName(), QStringLiteral("dipole"));
    QCOMPARE(fmain.linee->accessibleName(), QStringLiteral("lines of force"));
    // Without the leading blank that the list's entry has.
    QCOMPARE(fmain.bandera->accessibleName(), QStringLiteral("English"));

    fmain.tipolingua->setCurrentIndex(0);
    // From here on the names must have followed the language, the view's and the buttons' alike.
    fmain.tipolinguaChange();
    QCOMPARE(fmain.drawingArea->accessibleName(), QStringLiteral("dipolo"));
    QCOMPARE(fmain.bandera->accessibleName(), QStringLiteral("Italiano"));
    // The name a screen reader reads is the hint itself, so the two cannot drift apart between
    // languages.
    for (QToolButton *button : {fmain.componenti, fmain.pulisce, fmain.linee, fmain.aiuto, fmain.info, fmain.limba})
        QCOMPARE(button->accessibleName(), button->toolTip());
    QCOMPARE(fmain.pulisce->accessibleName(), QStringLiteral("pulisce lo schermo"));
    // Asked through the interface, as a screen reader does; that there is a name is enough, its
    // words are left open.
    for (QComboBox *list : {fmain.cariche, fmain.tipolingua})
        QVERIFY(!QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name).isEmpty());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
