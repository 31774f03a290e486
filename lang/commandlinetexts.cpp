#include "commandlinetexts.h"

namespace lang {
namespace {

constexpr CommandLineTexts kItalian{
    .usage = "Uso: %1 [opzioni]",
    .description = "Calcola le misure di un'antenna discone da ritagliare da un foglio di rame.\n"
                   "Senza opzioni apre la finestra del programma.",
    .optionsHeading = "Opzioni:",
    .helpOption = "Mostra questo aiuto ed esce.",
    .versionOption = "Mostra la versione ed esce.",
    .frequencyOption = "Scrive le misure per la frequenza minima data, in MHz, senza aprire "
                       "la finestra.",
    .frequencyValue = "MHz",
    .languageOption = "La lingua dei testi: it (italiano, come la finestra) o en (inglese).",
    .languageValue = "it|en",
    .unknownOption = "Opzione sconosciuta: %1",
    .missingValue = "Manca il valore dopo %1.",
    .unknownLanguage = "Lingua sconosciuta \u00AB%1\u00BB: usare it o en.",
    .unexpectedArgument = "Argomento inatteso: %1",
    .needsFrequency = "%1 vale solo insieme a --frequency.",
    .dimensionNames = {"Diametro del disco", "Altezza dello sviluppo del cono",
                       "Raggio dello sviluppo del cono", "Distanza di alimentazione"},
};

constexpr CommandLineTexts kEnglish{
    .usage = "Usage: %1 [options]",
    .description = "Calculates the dimensions of a discone antenna to cut from copper sheet.\n"
                   "Without options it opens the program's window.",
    .optionsHeading = "Options:",
    .helpOption = "Shows this help and exits.",
    .versionOption = "Shows the version and exits.",
    .frequencyOption = "Writes the dimensions for the given lowest frequency, in MHz, without "
                       "opening the window.",
    .frequencyValue = "MHz",
    .languageOption = "The language of the texts: it (Italian, as the window) or en (English).",
    .languageValue = "it|en",
    .unknownOption = "Unknown option: %1",
    .missingValue = "Missing value after %1.",
    .unknownLanguage = "Unknown language \u201C%1\u201D: use it or en.",
    .unexpectedArgument = "Unexpected argument: %1",
    .needsFrequency = "%1 only applies together with --frequency.",
    .dimensionNames = {"Disc diameter", "Height of the cone pattern", "Radius of the cone pattern",
                       "Feed gap"},
};

} // namespace

const CommandLineTexts &commandLineTexts(Language language)
{
    return language == Language::Italian ? kItalian : kEnglish;
}

std::optional<Language> languageNamed(std::string_view value)
{
    if (value == "it")
        return Language::Italian;
    if (value == "en")
        return Language::English;
    return std::nullopt;
}

} // namespace lang
