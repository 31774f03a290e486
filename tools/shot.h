#pragma once
// What the screenshot tools share: "it|en FILE" read from the command line, numbers written as
// the language's own country writes them, and the window's grab saved as a PNG file.

#include "language.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <optional>

namespace shot {

struct Request {
    lang::Language language = lang::Language::Italian;
    QString file;
};

// Reads the language and the file and sets the default locale to match; on other arguments
// prints the usage and gives nothing.
inline std::optional<Request> request(const char *program)
{
    const QStringList arguments = QApplication::arguments();
    const QString language = arguments.size() == 3 ? arguments.at(1) : QString();
    if (language != QLatin1String("it") && language != QLatin1String("en")) {
        qCritical("Usage: %s it|en FILE", program);
        return std::nullopt;
    }
    const bool english = language == QLatin1String("en");
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Italian, QLocale::Italy));
    return Request{english ? lang::Language::English : lang::Language::Italian, arguments.at(2)};
}

// The program's exit status: 0 when the grab is saved, 1 (with a message) when it is not.
inline int save(QWidget &window, const QString &file)
{
    if (window.grab().save(file, "PNG"))
        return 0;
    qCritical("Cannot write %s", qPrintable(file));
    return 1;
}

} // namespace shot
