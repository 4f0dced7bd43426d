#include "app/programwindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ProgramWindows windows;
    windows.fmain.showMaximized();
    return application.exec();
}
