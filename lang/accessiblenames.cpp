#include "accessiblenames.h"

#include "language.h"
#include "utf8.h"

#include <QWidget>

namespace lang {

void nameControls(QWidget &mainWindow)
{
    const bool italian = currentLanguage(mainWindow) == Language::Italian;
    for (const AccessibleName &row : kAccessibleNames) {
        const std::string_view name = italian ? row.italian : row.english;
        if (auto *const control = mainWindow.findChild<QWidget *>(utf8::toQString(row.control)))
            control->setAccessibleName(utf8::toQString(name));
    }
}

} // namespace lang
