#include "app/quadro.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Tfmain fmain;
    fmain.showMaximized();
    return application.exec();
}
