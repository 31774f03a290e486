#include "commandline.h"

#include "commandlinetexts.h"
#include "discone.h"
#include "identity.h"
#include "localenumbers.h"
#include "messages.h"
#include "utf8.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <array>
#include <optional>

namespace commandline {
namespace {

// The options with their descriptions in one language. QCommandLineParser keeps copies of the
// options, so the texts have to be chosen before it parses.
class Options final
{
public:
    explicit Options(const lang::CommandLineTexts &texts)
        : texts(texts)
        , help({QStringLiteral("h"), QStringLiteral("help")}, text(texts.helpOption))
        , version({QStringLiteral("v"), QStringLiteral("version")}, text(texts.versionOption))
        , frequency({QStringLiteral("f"), QStringLiteral("frequency")}, text(texts.frequencyOption),
                    text(texts.frequencyValue))
        , language({QStringLiteral("l"), QStringLiteral("language")}, text(texts.languageOption),
                   text(texts.languageValue))
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QCommandLineOption *const option : all())
            parser.addOption(*option);
    }

    std::array<const QCommandLineOption *, 4> all() const
    {
        return {&help, &version, &frequency, &language};
    }

    static QString text(std::string_view text) { return utf8::toQString(text); }

    // The help in the texts' language; Qt's own help would head it in English.
    QString helpText() const
    {
        QStringList names;
        for (const QCommandLineOption *const option : all()) {
            QStringList spelled;
            for (const QString &name : option->names())
                spelled << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            QString entry = spelled.join(QStringLiteral(", "));
            if (!option->valueName().isEmpty())
                entry += QStringLiteral(" <%1>").arg(option->valueName());
            names << entry;
        }
        qsizetype width = 0;
        for (const QString &entry : names)
            width = std::max(width, entry.size());

        QString help = text(texts.usage).arg(QCoreApplication::applicationName()) +
                       QLatin1Char('\n') + text(texts.description) + QStringLiteral("\n\n") +
                       text(texts.optionsHeading) + QLatin1Char('\n');
        const auto options = all();
        for (std::size_t i = 0; i < options.size(); ++i)
            help += QStringLiteral("  %1  %2\n")
                        .arg(names[static_cast<qsizetype>(i)].leftJustified(width),
                             options[i]->description());
        return help;
    }

    // What went wrong in parsing, in the texts' language. Besides unknown options,
    // QCommandLineParser fails only on a missing value or a value given to a switch, and names
    // the option between quotes.
    QString parseError() const
    {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            const QString &name = unknown.constFirst();
            return text(texts.unknownOption)
                .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        }
        const QString error = parser.errorText();
        const qsizetype open = error.indexOf(QLatin1Char('\''));
        const qsizetype close = error.lastIndexOf(QLatin1Char('\''));
        const QString option =
            open >= 0 && close > open ? error.mid(open + 1, close - open - 1) : error;
        return error.startsWith(QStringLiteral("Missing value"))
                   ? text(texts.missingValue).arg(option)
                   : text(texts.unexpectedArgument).arg(option);
    }

    const lang::CommandLineTexts &texts;
    QCommandLineParser parser;
    const QCommandLineOption help;
    const QCommandLineOption version;
    const QCommandLineOption frequency;
    const QCommandLineOption language;
};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString &message)
{
    err() << message << Qt::endl;
    return kUsageError;
}

// The first "it" or "en" given with --language, for the texts of the help and of the errors.
std::optional<lang::Language> requestedLanguage(const QStringList &arguments, QString *unknown)
{
    Options probe(lang::commandLineTexts(lang::Language::Italian));
    probe.parser.parse(arguments);
    if (!probe.parser.isSet(probe.language))
        return std::nullopt;
    const QString value = probe.parser.value(probe.language);
    const auto language = lang::languageNamed(value.toStdString());
    if (!language)
        *unknown = value;
    return language;
}

int printDimensions(const QString &frequencyText, lang::Language language,
                    const lang::CommandLineTexts &texts)
{
    const QLocale locale;
    const calc::DesignOutcome outcome =
        calc::design(frequencyText.toStdString(), numberSymbols(locale));
    if (const auto *const error = std::get_if<calc::Error>(&outcome))
        return fail(lang::errorMessage(*error, frequencyText, language));
    const calc::Captions captions =
        calc::captions(std::get<calc::Design>(outcome), numberSymbols(locale));
    for (std::size_t i = 0; i < captions.size(); ++i)
        out() << utf8::toQString(texts.dimensionNames[i]) << ": "
              << QString::fromStdString(captions[i]) << Qt::endl;
    return kDone;
}

} // namespace

int run(int argc, char *argv[])
{
    // Printing needs no window system, so no display is needed either.
    const QCoreApplication application(argc, argv);
    identity::describeApplication();

    QString unknownLanguage;
    const std::optional<lang::Language> requested =
        requestedLanguage(QCoreApplication::arguments(), &unknownLanguage);
    const lang::Language language = requested.value_or(lang::Language::Italian);
    const lang::CommandLineTexts &texts = lang::commandLineTexts(language);
    Options options(texts);
    QCommandLineParser &parser = options.parser;

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(options.parseError());
    if (parser.isSet(options.help)) {
        out() << options.helpText();
        return kDone;
    }
    if (parser.isSet(options.version)) {
        out() << QCoreApplication::applicationName() << ' '
              << QCoreApplication::applicationVersion() << Qt::endl;
        return kDone;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(
            Options::text(texts.unexpectedArgument).arg(parser.positionalArguments().constFirst()));
    if (!unknownLanguage.isEmpty())
        return fail(Options::text(texts.unknownLanguage).arg(unknownLanguage));
    if (!parser.isSet(options.frequency)) {
        if (parser.isSet(options.language))
            return fail(Options::text(texts.needsFrequency).arg(QStringLiteral("--language")));
        err() << options.helpText();
        return kUsageError;
    }
    return printDimensions(parser.value(options.frequency), language, texts);
}

} // namespace commandline
