// The yardstick of the benchmark: the least a Qt window can be, one label, started and painted
// the way the program is.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Discone"));
    const auto reportAndQuit = [] {
        bench::report("startup_ms", bench::millisecondsSinceLaunch());
        QApplication::quit();
    };
    const bench::FirstPaint painted([](const QWidget &widget) { return widget.isWindow(); },
                                    reportAndQuit);
    window.show();
    return QApplication::exec();
}
