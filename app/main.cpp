// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/programwindows.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // The arguments are read before anything needs a display, so --help and a
    // refusal work anywhere and no window ever flashes up for a wrong option.
    const CommandLine commandLine = [&] {
        QCoreApplication reader(argc, argv);
        // The bytes themselves: Qt's own list holds them as UTF-8 text, in
        // which a file name that is not UTF-8 has lost its bytes.
        return readCommandLine(QByteArrayList(argv, argv + argc));
    }();
    switch (commandLine.action) {
    case CommandLine::help:
    case CommandLine::version:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        // A help that never arrived, on a full disk or a closed pipe, is a failure.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "voltaria: cannot write standard output: %s\n", std::strerror(errno));
            return exitFailure;
        }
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
