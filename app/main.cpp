#include "identity.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    identity::describeApplication();
    MainWindow window;
    window.show();
    return QApplication::exec();
}
