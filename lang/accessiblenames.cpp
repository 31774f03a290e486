#include "accessiblenames.h"

#include "language.h"

#include <QWidget>

namespace lang {

void nameControls(QWidget &mainWindow)
{
    const bool italian = currentLanguage(mainWindow) == Language::Italian;
    for (const AccessibleName &row : kAccessibleNames) {
        const std::string_view name = italian ? row.italian : row.english;
        if (auto *const control = mainWindow.findChild<QWidget *>(
                QString::fromUtf8(row.control.data(), static_cast<qsizetype>(row.control.size()))))
            control->setAccessibleName(
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
}

} // namespace lang
