#include "app/commandline.h"
#include "app/programwindows.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The arguments are read before anything needs a display, so --help and a
    // refusal work anywhere and no window ever flashes up for a wrong option.
    const CommandLine commandLine = [&] {
        QCoreApplication reader(argc, argv);
        return readCommandLine(QCoreApplication::arguments());
    }();
    switch (commandLine.action) {
    case CommandLine::help:
    case CommandLine::version:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::refuse:
        std::fprintf(stderr, "%s\n", commandLine.text.toLocal8Bit().constData());
        return exitBadArguments;
    case CommandLine::start:
        break;
    }

    QApplication application(argc, argv);
    ProgramWindows windows(commandLine.options);
    windows.fmain.showMaximized();
    return application.exec();
}
