#include "commandline.h"

#include "commandlinesweep.h"
#include "commandlinetexts.h"
#include "dimensionnames.h"
#include "discone.h"
#include "identity.h"
#include "interruption.h"
#include "localenumbers.h"
#include "measurementtexts.h"
#include "messages.h"
#include "roundingnote.h"
#include "templatewriter.h"
#include "translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace commandline {
namespace {

// The options with their descriptions in the catalog installed. QCommandLineParser keeps copies of
// the options, so the texts have to be chosen before it parses.
class Options final
{
public:
    Options()
        : texts(lang::commandLineTexts())
        , measuredTexts(lang::measurementTexts())
        , help({QStringLiteral("h"), QStringLiteral("help")}, texts.helpOption)
        , version({QStringLiteral("v"), QStringLiteral("version")}, texts.versionOption)
        , frequency({QStringLiteral("f"), QStringLiteral("frequency")}, texts.frequencyOption,
                    texts.frequencyValue)
        , language({QStringLiteral("l"), QStringLiteral("language")}, texts.languageOption,
                   texts.languageValue)
        , cuttingTemplate({QStringLiteral("t"), QStringLiteral("template")}, texts.templateOption,
                          texts.templateValue)
        , paper({QStringLiteral("p"), QStringLiteral("paper")}, texts.paperOption, texts.paperValue)
        , sweep({QStringLiteral("s"), QStringLiteral("sweep")}, texts.sweepOption, texts.sweepValue)
        , kerf({QStringLiteral("k"), QStringLiteral("kerf")}, texts.kerfOption, texts.kerfValue)
        , measured(QStringLiteral("measured"), measuredTexts.measuredOption,
                   measuredTexts.measuredValue)
        , cable(QStringLiteral("cable"), measuredTexts.cableOption.arg(cableWords()),
                measuredTexts.cableValue)
        , cableLength(QStringLiteral("cable-length"), measuredTexts.cableLengthOption,
                      measuredTexts.cableLengthValue)
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QCommandLineOption *const option : all())
            parser.addOption(*option);
    }

    std::array<const QCommandLineOption *, 11> all() const
    {
        return {&help, &version, &frequency, &language, &cuttingTemplate, &paper,
                &kerf, &sweep,   &measured,  &cable,    &cableLength};
    }

    // The words --cable takes, as the help lists them.
    static QString cableWords()
    {
        QStringList words;
        for (const measurement::CableData &data : measurement::cables())
            words << QString::fromLatin1(data.key.data(), static_cast<qsizetype>(data.key.size()));
        return words.join(QStringLiteral(", "));
    }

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

        QString page = texts.usage.arg(QCoreApplication::applicationName()) + QLatin1Char('\n') +
                       texts.description + QStringLiteral("\n\n") + texts.optionsHeading +
                       QLatin1Char('\n');
        const auto options = all();
        for (std::size_t i = 0; i < options.size(); ++i)
            page += QStringLiteral("  %1  %2\n")
                        .arg(names[static_cast<qsizetype>(i)].leftJustified(width),
                             options[i]->description());
        return page;
    }

    // The option one of its names stands for, if any.
    const QCommandLineOption *named(const QString &name) const
    {
        for (const QCommandLineOption *const option : all())
            if (option->names().contains(name))
                return option;
        return nullptr;
    }

    // What went wrong in parsing, in the texts' language. Besides unknown options,
    // QCommandLineParser fails only on an option that takes a value and ends the arguments
    // without one, or on a value given to a switch with "="; its message is in English, so the
    // arguments are read again for which of these it was.
    QString parseError(const QStringList &arguments) const
    {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            const QString &name = unknown.constFirst();
            return texts.unknownOption.arg(
                (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        }
        for (qsizetype at = 1; at < arguments.size(); ++at) {
            const QString &argument = arguments[at];
            if (argument == QLatin1String("--"))
                break;
            if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
                continue;
            const QString spelled = argument.section(QLatin1Char('='), 0, 0);
            const QCommandLineOption *const option =
                named(spelled.mid(spelled.startsWith(QLatin1String("--")) ? 2 : 1));
            if (!option)
                continue;
            const bool assigned = argument.contains(QLatin1Char('='));
            if (option->valueName().isEmpty() && assigned)
                return texts.unexpectedArgument.arg(spelled);
            // An option that takes a value takes the next argument as it, whatever it is.
            if (!option->valueName().isEmpty() && !assigned && ++at == arguments.size())
                return texts.missingValue.arg(argument);
        }
        return texts.unexpectedArgument.arg(arguments.join(QLatin1Char(' ')));
    }

    const lang::CommandLineTexts texts;
    const lang::MeasurementTexts measuredTexts;
    QCommandLineParser parser;
    const QCommandLineOption help;
    const QCommandLineOption version;
    const QCommandLineOption frequency;
    const QCommandLineOption language;
    const QCommandLineOption cuttingTemplate;
    const QCommandLineOption paper;
    const QCommandLineOption sweep;
    const QCommandLineOption kerf;
    const QCommandLineOption measured;
    const QCommandLineOption cable;
    const QCommandLineOption cableLength;
};

// The files asked for besides the dimensions, written once the options have all been read.
struct Files {
    calc::Design design{};
    lang::Language language = lang::Language::Italian;
    QString cuttingTemplate;
    std::optional<cutting::Paper> paper{};
    double kerf = 0.0;
    QString sweep;
    std::optional<simulation::MeasuredRequest> measured;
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
    Options probe;
    probe.parser.parse(arguments);
    if (!probe.parser.isSet(probe.language))
        return std::nullopt;
    const QString value = probe.parser.value(probe.language);
    const auto language = lang::languageNamed(value.toLower());
    if (!language)
        *unknown = value;
    return language;
}

std::optional<cutting::Paper> paperNamed(const QString &given)
{
    const QString name = given.toLower();
    if (name == QLatin1String("a4"))
        return cutting::Paper::A4;
    if (name == QLatin1String("letter"))
        return cutting::Paper::Letter;
    return std::nullopt;
}

// A kerf in millimetres, in the locale's notation or with a point.
std::optional<double> kerfNamed(const QString &text)
{
    bool read = false;
    double kerf = QLocale().toDouble(text, &read);
    if (!read)
        kerf = QLocale::c().toDouble(text, &read);
    if (!read || !(kerf >= 0.0 && kerf <= calc::kMostKerf))
        return std::nullopt;
    return kerf;
}

std::optional<measurement::Cable> cableNamed(const QString &name)
{
    for (const measurement::CableData &data : measurement::cables())
        if (name.toLower() ==
            QString::fromLatin1(data.key.data(), static_cast<qsizetype>(data.key.size())))
            return data.cable;
    return std::nullopt;
}

// The measurement and its cable as the options give them, or the message for the first wrong
// one.
std::variant<std::optional<simulation::MeasuredRequest>, QString>
measuredRequest(const Options &options)
{
    const QCommandLineParser &parser = options.parser;
    const lang::MeasurementTexts &texts = options.measuredTexts;
    if (!parser.isSet(options.measured)) {
        for (const QCommandLineOption *const option : {&options.cable, &options.cableLength})
            if (parser.isSet(*option))
                return options.texts.needsOption.arg(QStringLiteral("--") +
                                                         option->names().constLast(),
                                                     QStringLiteral("--measured"));
        return std::nullopt;
    }
    if (!parser.isSet(options.sweep))
        return options.texts.needsOption.arg(QStringLiteral("--measured"),
                                             QStringLiteral("--sweep"));
    simulation::MeasuredRequest request{.path = parser.value(options.measured)};
    if (parser.isSet(options.cable)) {
        const std::optional<measurement::Cable> cable = cableNamed(parser.value(options.cable));
        if (!cable)
            return texts.unknownCable.arg(parser.value(options.cable), Options::cableWords());
        request.cable = *cable;
    }
    if (parser.isSet(options.cableLength)) {
        bool number = false;
        request.length = QLocale::c().toDouble(parser.value(options.cableLength), &number);
        if (!number || !std::isfinite(request.length) || request.length < 0.0)
            return texts.badLength.arg(parser.value(options.cableLength));
    }
    return request;
}

// An option as the help spells it, by its long name.
QString spelled(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().constLast();
}

// The first option given more than once, if any: only one of its values would count.
const QCommandLineOption *repeated(const Options &options)
{
    const QStringList given = options.parser.optionNames();
    for (const QCommandLineOption *const option : options.all()) {
        const auto times = std::count_if(given.begin(), given.end(), [option](const QString &name) {
            return option->names().contains(name);
        });
        if (times > 1)
            return option;
    }
    return nullptr;
}

// What is answered before the frequency is read, or refused: a parse error, an option given
// twice, the help, the version, a stray argument, an unknown language, no frequency. Nothing when
// the frequency is there to be read.
std::optional<int> answerBeforeTheFrequency(Options &options, const QString &unknownLanguage)
{
    const lang::CommandLineTexts &texts = options.texts;
    QCommandLineParser &parser = options.parser;
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(options.parseError(QCoreApplication::arguments()));
    if (const QCommandLineOption *const option = repeated(options))
        return fail(texts.repeatedOption.arg(spelled(*option)));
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
        return fail(texts.unexpectedArgument.arg(parser.positionalArguments().constFirst()));
    if (!unknownLanguage.isEmpty())
        return fail(texts.unknownLanguage.arg(unknownLanguage));
    if (parser.isSet(options.frequency))
        return std::nullopt;
    for (const QCommandLineOption *const option :
         {&options.language, &options.cuttingTemplate, &options.paper, &options.kerf,
          &options.sweep, &options.measured, &options.cable, &options.cableLength}) {
        if (parser.isSet(*option))
            return fail(texts.needsOption.arg(spelled(*option), QStringLiteral("--frequency")));
    }
    err() << options.helpText();
    return kUsageError;
}

// The files the options ask for, and how, all but the design; or the message for the first
// wrong option. A paper given for an SVG is said, and let pass.
std::variant<Files, QString> filesAsked(const Options &options, lang::Language language)
{
    const lang::CommandLineTexts &texts = options.texts;
    const QCommandLineParser &parser = options.parser;
    const auto needs = [&texts](const QString &option, const QString &needed) {
        return texts.needsOption.arg(option, needed);
    };
    for (const QCommandLineOption *const option : {&options.cuttingTemplate, &options.sweep}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return texts.emptyPath.arg(spelled(*option));
    }
    Files files{.design = {},
                .language = language,
                .cuttingTemplate = parser.value(options.cuttingTemplate),
                .paper = std::nullopt,
                .kerf = 0.0,
                .sweep = parser.value(options.sweep),
                .measured = std::nullopt};
    if (parser.isSet(options.paper)) {
        if (!parser.isSet(options.cuttingTemplate))
            return needs(spelled(options.paper), spelled(options.cuttingTemplate));
        files.paper = paperNamed(parser.value(options.paper));
        if (!files.paper)
            return texts.unknownPaper.arg(parser.value(options.paper));
    }
    if (parser.isSet(options.kerf)) {
        if (!parser.isSet(options.cuttingTemplate))
            return needs(QStringLiteral("--kerf"), QStringLiteral("--template"));
        const std::optional<double> kerf = kerfNamed(parser.value(options.kerf));
        if (!kerf)
            return texts.badKerf.arg(parser.value(options.kerf)).arg(calc::kMostKerf);
        files.kerf = *kerf;
    }
    const cutting::OutputFormat *const format = cutting::formatOf(files.cuttingTemplate);
    if (parser.isSet(options.cuttingTemplate) && !format)
        return texts.templateFormat.arg(files.cuttingTemplate);
    if (files.paper && !format->paged)
        err() << texts.paperNotApplying.arg(spelled(options.paper)) << Qt::endl;
    auto measured = measuredRequest(options);
    if (const auto *const message = std::get_if<QString>(&measured))
        return *message;
    files.measured = std::get<std::optional<simulation::MeasuredRequest>>(std::move(measured));
    return files;
}

// Reads the options under a bare QCoreApplication, so that help, version and the dimensions
// need no window system, and answers them. Gives the exit status when that is all there is to
// do, or the files still to write.
std::variant<int, Files> answer(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    identity::describeApplication();

    QString unknownLanguage;
    const std::optional<lang::Language> requested =
        requestedLanguage(QCoreApplication::arguments(), &unknownLanguage);
    const lang::Language language = requested.value_or(lang::Language::Italian);
    const lang::Translation translation(language);
    Options options;
    if (const std::optional<int> status = answerBeforeTheFrequency(options, unknownLanguage))
        return *status;
    std::variant<Files, QString> asked = filesAsked(options, language);
    if (const auto *const message = std::get_if<QString>(&asked))
        return fail(*message);
    Files files = std::get<Files>(std::move(asked));

    const QString frequencyText = options.parser.value(options.frequency);
    const QLocale locale;
    const calc::DesignOutcome outcome =
        calc::design(frequencyText.toStdString(), numberSymbols(locale));
    if (const auto *const error = std::get_if<calc::Error>(&outcome))
        return fail(lang::errorMessage(*error, frequencyText, language));
    files.design = std::get<calc::Design>(outcome);
    const calc::Captions captions = calc::captions(files.design, numberSymbols(locale));
    for (std::size_t i = 0; i < captions.size(); ++i)
        out() << lang::dimensionNames()[i] << ": " << QString::fromStdString(captions[i])
              << Qt::endl;
    if (const QString note = lang::roundingNote(files.design); !note.isEmpty())
        err() << note << Qt::endl;
    if (files.cuttingTemplate.isEmpty() && files.sweep.isEmpty())
        return kDone;
    return files;
}

// Writes the template and the sweep. The template is painted, which takes a QGuiApplication;
// away from Windows it runs on the offscreen platform, which needs no display.
int write(const Files &files, char *program)
{
    std::vector<char *> arguments{program};
#ifndef Q_OS_WIN
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.insert(arguments.end(), {platformOption, offscreen});
#endif
    int count = static_cast<int>(arguments.size());
    const QGuiApplication application(count, arguments.data());
    identity::describeApplication();
    const lang::Translation translation(files.language);
    const Interruption interruption;

    int status = kDone;
    if (!files.cuttingTemplate.isEmpty()) {
        const cutting::Paper paper = files.paper.value_or(cutting::defaultPaper(QLocale()));
        calc::CuttingOptions options = calc::defaultCuttingOptions(files.design);
        options.kerf = files.kerf;
        const cutting::TemplateSheet sheet(files.design, options, paper);
        const lang::CommandLineTexts texts = lang::commandLineTexts();
        const QString path = QDir::toNativeSeparators(files.cuttingTemplate);
        if (const std::optional<QString> error =
                cutting::writeTemplate(sheet, files.cuttingTemplate)) {
            err() << *error << Qt::endl;
            status = kFileError;
        } else if (cutting::formatOf(files.cuttingTemplate)->paged) {
            const std::int64_t pages = sheet.sheet().pageCount();
            out() << (pages == 1 ? texts.templatePageWritten : texts.templatePagesWritten)
                         .arg(path, cutting::paperName(paper), QString::number(pages))
                  << Qt::endl;
        } else {
            out() << texts.templateWritten.arg(path) << Qt::endl;
        }
    }
    if (!files.sweep.isEmpty() &&
        simulation::sweepToCsv(files.design, files.sweep, out(), err(), files.measured) != 0)
        status = kFileError;
    // A signal that came while the template was written, outside any event loop, is answered
    // here; the files are whole either way.
    QCoreApplication::processEvents();
    return interruption.exitStatus(status);
}

} // namespace

int run(int argc, char *argv[])
{
    std::variant<int, Files> answered = answer(argc, argv);
    if (const int *const status = std::get_if<int>(&answered))
        return *status;
    return write(std::get<Files>(answered), argv[0]);
}

} // namespace commandline
