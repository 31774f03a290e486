// Renders the main window as it looks after the calculation for the frequency it starts with, in
// Italian or in English, into a PNG file: the README's screenshots. Each language uses numbers
// as its own country writes them.
// Usage: discone_screenshot it|en FILE

#include "identity.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    identity::describeApplication();

    const QStringList arguments = QApplication::arguments();
    const bool english = arguments.size() == 3 && arguments.at(1) == QLatin1String("en");
    const bool italian = arguments.size() == 3 && arguments.at(1) == QLatin1String("it");
    if (!english && !italian) {
        qCritical("Usage: discone_screenshot it|en FILE");
        return 2;
    }
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Italian, QLocale::Italy));

    MainWindow window;
    if (english)
        window.switchLanguage();
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    window.show();

    const QString file = arguments.at(2);
    if (!window.grab().save(file, "PNG")) {
        qCritical("Cannot write %s", qPrintable(file));
        return 1;
    }
    return 0;
}
