// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window worked as a user works them: a click on a
// button, an arrow key on a list, the pointer over the picture. Each row
// checks what the user would see of the handler, so a control that is not
// connected to its handler fails its row.

#include "app/fieldviewwidget.h"
#include "app/quadro.h"
#include "tests/support/shownwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>

class ControlsTest : public QObject
{
    Q_OBJECT

public:
    enum class Control { cariche, componenti, pulisce, linee, tipolingua, limba, aiuto, info, drawingArea };
    Q_ENUM(Control)
    enum class UserAction { click, nextEntry, previousEntry, pointerMove, buttonRelease };
    Q_ENUM(UserAction)
    enum class Effect {
        redraw,             // the click marks are gone
        componentsToggled,  // the toggle is down, and the picture is left as it was
        languageChanged,    // the texts are those of the language picked
        languageFileAsked,  // the open dialog for a language file is shown
        helpWindow,         // the help window is shown, then the picture redrawn
        aboutBox,           // the about box is shown, then the picture redrawn
        readouts,           // the status strip reads the field at the pointer
        mark,               // arrows are left on the picture
    };
    Q_ENUM(Effect)

private slots:
    void userActionReachesHandler_data();
    void userActionReachesHandler();
};

namespace {

// A mark left by a release at `markAt`: the tip of its yellow arrow.
const QPoint markAt(30, 40);
const QPoint markTip(53, 71);

QWidget *controlOf(Tfmain &fmain, ControlsTest::Control control)
{
    using Control = ControlsTest::Control;
    switch (control) {
    case Control::cariche:
        return fmain.cariche;
    case Control::componenti:
        return fmain.componenti;
    case Control::pulisce:
        return fmain.pulisce;
    case Control::linee:
        return fmain.linee;
    case Control::tipolingua:
        return fmain.tipolingua;
    case Control::limba:
        return fmain.limba;
    case Control::aiuto:
        return fmain.aiuto;
    case Control::info:
        return fmain.info;
    case Control::drawingArea:
        return fmain.drawingArea;
    }
    return nullptr;
}

QByteArray pictureBytes(const Picture &picture)
{
    return QByteArray(reinterpret_cast<const char *>(picture.bits()), qsizetype(picture.width()) * picture.height() * 4);
}

void act(QWidget *widget, ControlsTest::UserAction action, QPoint at)
{
    using UserAction = ControlsTest::UserAction;
    switch (action) {
    case UserAction::click:
        QTest::mouseClick(widget, Qt::LeftButton);
        break;
    case UserAction::nextEntry:
        QTest::keyClick(widget, Qt::Key_Down);
        break;
    case UserAction::previousEntry:
        QTest::keyClick(widget, Qt::Key_Up);
        break;
    case UserAction::pointerMove:
        QTest::mouseMove(widget, at);
        break;
    case UserAction::buttonRelease:
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        break;
    }
}

} // namespace

void ControlsTest::userActionReachesHandler_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<UserAction>("action");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<Effect>("effect");

    QTest::newRow("cariche, arrow down") << Control::cariche << UserAction::nextEntry << int(NegativeCharge)
                                         << Effect::redraw;
    QTest::newRow("cariche, arrow up") << Control::cariche << UserAction::previousEntry << int(Dipole)
                                       << Effect::redraw;
    QTest::newRow("componenti, click") << Control::componenti << UserAction::click << int(Dipole)
                                       << Effect::componentsToggled;
    QTest::newRow("pulisce, click") << Control::pulisce << UserAction::click << int(PositiveCharge)
                                    << Effect::redraw;
    QTest::newRow("linee, click") << Control::linee << UserAction::click << int(PositiveCharge) << Effect::redraw;
    QTest::newRow("tipolingua, arrow up") << Control::tipolingua << UserAction::previousEntry
                                          << int(PositiveCharge) << Effect::languageChanged;
    QTest::newRow("limba, click") << Control::limba << UserAction::click << int(PositiveCharge)
                                  << Effect::languageFileAsked;
    QTest::newRow("aiuto, click") << Control::aiuto << UserAction::click << int(PositiveCharge)
                                  << Effect::helpWindow;
    QTest::newRow("info, click") << Control::info << UserAction::click << int(PositiveCharge) << Effect::aboutBox;
    QTest::newRow("picture, pointer move") << Control::drawingArea << UserAction::pointerMove
                                           << int(PositiveCharge) << Effect::readouts;
    QTest::newRow("picture, button release") << Control::drawingArea << UserAction::buttonRelease
                                             << int(PositiveCharge) << Effect::mark;
}

void ControlsTest::userActionReachesHandler()
{
    QFETCH(Control, control);
    QFETCH(UserAction, action);
    QFETCH(int, configuration);
    QFETCH(Effect, effect);

    Tfmain fmain;
    QStringList modalWindows;
    fmain.runModal = [&](QDialog &window) {
        modalWindows << window.objectName();
        return int(QDialog::Accepted);
    };
    int filesAsked = 0;
    fmain.chooseLanguageFile = [&] {
        ++filesAsked;
        return QString();
    };
    QVERIFY(showWithConfiguration(fmain, configuration));
    const QPoint centre(fmain.fieldView.centreX, fmain.fieldView.centreY);
    const Picture &background = fmain.fieldView.background;
    const auto marked = [&] { return background.pixel(centre.x() + markTip.x(), centre.y() + markTip.y()) == clYellow; };
    // Every row but the one that makes it starts with a mark on the picture.
    if (effect != Effect::mark)
        fmain.FormMouseUp(centre.x() + markAt.x(), centre.y() + markAt.y());
    const QString clearHint = fmain.pulisce->toolTip();
    const QByteArray beforeAction = pictureBytes(background);

    act(controlOf(fmain, control), action, centre + markAt);

    switch (effect) {
    case Effect::redraw:
        QVERIFY(!marked());
        QCOMPARE(fmain.componenti->isEnabled(), fmain.cariche->currentIndex() >= Dipole);
        break;
    case Effect::componentsToggled:
        QVERIFY(fmain.componenti->isChecked());
        QCOMPARE(pictureBytes(background), beforeAction);
        break;
    case Effect::languageChanged:
        QCOMPARE(int(fmain.languages.languageIndex), frenchColumn);
        QCOMPARE(fmain.pulisce->toolTip(), QString::fromUtf8("nettoyer l'écran"));
        QVERIFY(fmain.pulisce->toolTip() != clearHint);
        break;
    case Effect::languageFileAsked:
        QCOMPARE(filesAsked, 1);
        break;
    case Effect::helpWindow:
        QCOMPARE(modalWindows, QStringList{QStringLiteral("aggiudu")});
        QVERIFY(!marked());
        break;
    case Effect::aboutBox:
        QCOMPARE(modalWindows, QStringList{QStringLiteral("info")});
        QVERIFY(!marked());
        break;
    case Effect::readouts:
        QCOMPARE(fmain.Panel2->text(), QStringLiteral("E = 40.0"));
        QCOMPARE(fmain.Panel1->text(), QStringLiteral("r = 1.6"));
        break;
    case Effect::mark:
        QVERIFY(marked());
        break;
    }
    if (effect != Effect::languageFileAsked)
        QCOMPARE(filesAsked, 0);
    if (effect != Effect::helpWindow && effect != Effect::aboutBox)
        QVERIFY(modalWindows.isEmpty());
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
