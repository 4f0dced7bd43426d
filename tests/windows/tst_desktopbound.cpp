// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/languages.h"
#include "windows/aiuto.h"
#include "windows/desktopbound.h"
#include "windows/riguardo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <memory>

// A window never grows beyond the desktop, whatever size it is asked for:
// a window larger than every screen would hold memory for pixels nobody
// can see. The test platform's desktop is a 4K screen with a wall beside it.
class TestDesktopBound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeStopsAtDesktop_data();
    void sizeStopsAtDesktop();
    void secondaryWindowsStopAtDesktop();
};

namespace {

QSize desktopSize()
{
    return QGuiApplication::primaryScreen()->virtualSize();
}

} // namespace

void TestDesktopBound::initTestCase()
{
    // Side by side screens: a window may span them, not just fill one.
    QVERIFY(desktopSize().width() > QGuiApplication::primaryScreen()->size().width());
}

void TestDesktopBound::sizeStopsAtDesktop_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("expected");
    const QSize desktop = desktopSize();
    QTest::newRow("wider") << QSize(16000, 500) << QSize(desktop.width(), 500);
    QTest::newRow("taller") << QSize(500, 16000) << QSize(500, desktop.height());
    QTest::newRow("both") << QSize(16000, 16000) << desktop;
    QTest::newRow("across the screens") << QSize(desktop.width() - 1, 300) << QSize(desktop.width() - 1, 300);
    QTest::newRow("the whole desktop") << desktop << desktop;
}

void TestDesktopBound::sizeStopsAtDesktop()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, expected);
    QWidget window;
    keepWithinDesktop(&window);
    window.resize(asked);
    QCOMPARE(window.size(), expected);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), expected);
}

void TestDesktopBound::secondaryWindowsStopAtDesktop()
{
    const Languages languages;
    QWidget mainWindow;
    std::unique_ptr<QWidget> windows[] = {std::make_unique<Taggiudu>(languages, nullptr),
                                          std::make_unique<Tinfo>(languages, &mainWindow, nullptr)};
    for (const auto &window : windows) {
        window->resize(16000, 16000);
        QCOMPARE(window->size(), desktopSize());
    }
}

QTEST_MAIN(TestDesktopBound)
#include "tst_desktopbound.moc"
