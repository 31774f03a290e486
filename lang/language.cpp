#include "language.h"

#include "accessiblenames.h"
#include "site.h"
#include "utf8.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace lang {
namespace {

template <typename Control>
Control *control(QWidget &mainWindow, std::string_view name)
{
    return mainWindow.findChild<Control *>(utf8::toQString(name));
}

void setCaption(QWidget &widget, const QString &caption)
{
    if (auto *const label = qobject_cast<QLabel *>(&widget)) {
        label->setText(caption);
        if (label->property(kAutoSizeProperty).toBool())
            label->adjustSize();
    } else if (auto *const button = qobject_cast<QAbstractButton *>(&widget)) {
        button->setText(caption);
    }
}

void perform(QWidget &mainWindow, const TextWrite &write, Language language)
{
    const QString value = text(write, language);
    if (write.property == Property::Title) {
        mainWindow.setWindowTitle(value);
        return;
    }
    auto *const target = control<QWidget>(mainWindow, write.control);
    if (!target)
        return;
    switch (write.property) {
    case Property::Caption:
        setCaption(*target, value);
        break;
    case Property::ToolTip:
        target->setToolTip(value);
        break;
    case Property::Picture:
        if (auto *const image = qobject_cast<QLabel *>(target)) {
            if (const auto *const source = mainWindow.findChild<QLabel *>(value))
                image->setPixmap(source->pixmap());
        }
        break;
    case Property::Title:
        break;
    }
}

} // namespace

QString text(const TextWrite &write, Language language)
{
    const QString value =
        utf8::toQString(language == Language::Italian ? write.italian : write.english);
    return write.property == Property::Title ? value + utf8::toQString(site::kHostName) : value;
}

QStringList captionsOf(std::string_view control)
{
    QStringList captions;
    for (const TextWrite &write : kSwitchWrites) {
        if (write.control == control && write.property == Property::Caption)
            captions << text(write, Language::Italian) << text(write, Language::English);
    }
    return captions;
}

Language currentLanguage(const QWidget &mainWindow)
{
    // The photo button's caption is where the window keeps its language: exactly "Foto" means
    // Italian, anything else English. This is the one place that reads a caption as state.
    const auto *const photoButton = mainWindow.findChild<const QAbstractButton *>("Command2");
    return photoButton && photoButton->text() == QLatin1String("Foto") ? Language::Italian
                                                                       : Language::English;
}

void switchLanguage(QWidget &mainWindow)
{
    const Language next =
        currentLanguage(mainWindow) == Language::Italian ? Language::English : Language::Italian;
    for (const TextWrite &write : kSwitchWrites)
        perform(mainWindow, write, next);
    nameControls(mainWindow);
}

} // namespace lang
