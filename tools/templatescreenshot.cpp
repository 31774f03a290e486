// Renders the template window for the 433 MHz design, in Italian or in English, into a PNG
// file: the README's screenshots of the cutting template. Each language uses numbers as its
// own country writes them.
// Usage: discone_template_screenshot it|en FILE

#include "discone.h"
#include "templatereference.h"
#include "templatewindow.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool english = arguments.size() == 3 && arguments.at(1) == QLatin1String("en");
    const bool italian = arguments.size() == 3 && arguments.at(1) == QLatin1String("it");
    if (!english && !italian) {
        qCritical("Usage: discone_template_screenshot it|en FILE");
        return 2;
    }
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Italian, QLocale::Italy));

    const auto design = std::get<calc::Design>(calc::design("433", calc::NumberSymbols{}));
    TemplateReference reference;
    reference.show(design, english ? lang::Language::English : lang::Language::Italian);
    TemplateWindow *const window = reference.window();
    window->resize(960, 600);

    const QString file = arguments.at(2);
    if (!window->grab().save(file, "PNG")) {
        qCritical("Cannot write %s", qPrintable(file));
        return 1;
    }
    return 0;
}
