// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/desktopbound.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

void fitToDesktop(QWidget *window)
{
    QSize desktop;
    // Screens that are not side by side form desktops of their own; the
    // window may move to the largest.
    for (const QScreen *screen : QGuiApplication::screens())
        desktop = desktop.expandedTo(screen->virtualSize());
    if (!desktop.isEmpty())
        window->setMaximumSize(desktop.expandedTo(window->minimumSize()));
}

void followScreen(QWidget *window, QScreen *screen)
{
    QObject::connect(screen, &QScreen::virtualGeometryChanged, window, [window] { fitToDesktop(window); });
}

} // namespace

void keepWithinDesktop(QWidget *window)
{
    for (QScreen *screen : QGuiApplication::screens())
        followScreen(window, screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, window, [window](QScreen *screen) {
        followScreen(window, screen);
        fitToDesktop(window);
    });
    // Queued: the screen being removed may still be on the list.
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, window, [window] { fitToDesktop(window); },
                     Qt::QueuedConnection);
    fitToDesktop(window);
}
