#include "commandline.h"
#include "identity.h"
#include "interruption.h"
#include "mainwindow.h"
#include "runtimefolder.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include "console.h"
#endif

int main(int argc, char *argv[])
{
    runtimefolder::keepUnsetWarningOff();
    if (argc > 1) {
#ifdef Q_OS_WIN
        console::attachToParent();
#endif
        return commandline::run(argc, argv);
    }
    QApplication application(argc, argv);
    identity::describeApplication();
    const Interruption interruption;
    MainWindow window;
    window.show();
    const int status = QApplication::exec();
    return interruption.exitStatus(status);
}
