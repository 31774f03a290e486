// Renders the main window as it looks after the calculation for the frequency it starts with, in
// Italian or in English, into a PNG file: the README's screenshots. Each language uses numbers
// as its own country writes them.
// Usage: discone_screenshot it|en FILE

#include "identity.h"
#include "mainwindow.h"
#include "shot.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    identity::describeApplication();

    const std::optional<shot::Request> request = shot::request("discone_screenshot");
    if (!request)
        return 2;

    MainWindow window;
    if (request->language == lang::Language::English)
        window.switchLanguage();
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    window.show();

    return shot::save(window, request->file);
}
