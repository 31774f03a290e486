#include "commandline.h"
#include "identity.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (argc > 1)
        return commandline::run(argc, argv);
    QApplication application(argc, argv);
    identity::describeApplication();
    MainWindow window;
    window.show();
    return QApplication::exec();
}
