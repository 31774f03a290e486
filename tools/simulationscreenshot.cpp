// Renders the working band window for 433 MHz once its sweep through nec2c is done, in Italian or
// in English, into a PNG file: the README's pictures of the window. Each language uses numbers as
// its own country writes them.
// Usage: discone_simulation_screenshot it|en FILE

#include "discone.h"
#include "simulationwindow.h"
#include "sweepcache.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool english = arguments.size() == 3 && arguments.at(1) == QLatin1String("en");
    const bool italian = arguments.size() == 3 && arguments.at(1) == QLatin1String("it");
    if (!english && !italian) {
        qCritical("Usage: discone_simulation_screenshot it|en FILE");
        return 2;
    }
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Italian, QLocale::Italy));

    simulation::SweepCache cache;
    simulation::SimulationWindow window(cache);
    window.setLanguage(english ? lang::Language::English : lang::Language::Italian);
    QEventLoop loop;
    bool failed = false;
    QObject::connect(&window.runner(), &simulation::SweepRunner::finished, &loop,
                     &QEventLoop::quit);
    QObject::connect(&window.runner(), &simulation::SweepRunner::failed, &loop, [&] {
        failed = true;
        loop.quit();
    });
    window.showDesign(
        std::get<calc::Design>(calc::design("433", calc::NumberSymbols{".", "-", "+"})));
    window.resize(760, 520);
    window.show();
    loop.exec();
    if (failed) {
        qCritical("The sweep through nec2c failed");
        return 1;
    }

    // The labels took their texts in the last signal: let the layout make room for them.
    QCoreApplication::processEvents();
    const QString file = arguments.at(2);
    if (!window.grab().save(file, "PNG")) {
        qCritical("Cannot write %s", qPrintable(file));
        return 1;
    }
    return 0;
}
