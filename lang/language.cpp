#include "language.h"

#include "site.h"
#include "utf8.h"

namespace lang {

QString text(const TextWrite &write, Language language)
{
    const QString value =
        utf8::toQString(language == Language::Italian ? write.italian : write.english);
    return write.property == Property::Title ? value + utf8::toQString(site::kHostName) : value;
}

QStringList captionsOf(Target target)
{
    QStringList captions;
    for (const TextWrite &write : kSwitchWrites) {
        if (write.target == target && write.property == Property::Caption)
            captions << text(write, Language::Italian) << text(write, Language::English);
    }
    return captions;
}

Language languageShownBy(const QString &photoButtonCaption)
{
    // The photo button's caption is where the window keeps its language: exactly "Foto" means
    // Italian, anything else English. This is the one place that reads a caption as state.
    return photoButtonCaption == QLatin1String("Foto") ? Language::Italian : Language::English;
}

Language other(Language language)
{
    return language == Language::Italian ? Language::English : Language::Italian;
}

QString flagPath(Language language)
{
    return language == Language::Italian ? QStringLiteral(":/lang/pictures/flag-it.ico")
                                         : QStringLiteral(":/lang/pictures/flag-uk.ico");
}

} // namespace lang
