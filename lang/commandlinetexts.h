#pragma once
// What the program says when it is started from a terminal with options, in either language:
// the help, the errors about the options and the names of the four dimensions it prints.

#include "language.h"

#include <array>
#include <optional>
#include <string_view>

namespace lang {

struct CommandLineTexts {
    std::string_view usage; // the first line of the help, after the program's name
    std::string_view description;
    std::string_view optionsHeading;
    std::string_view helpOption;
    std::string_view versionOption;
    std::string_view frequencyOption;
    std::string_view frequencyValue;
    std::string_view languageOption;
    std::string_view languageValue;
    // Errors; %1 stands for the option or the argument concerned.
    std::string_view unknownOption;
    std::string_view missingValue;
    std::string_view unknownLanguage;
    std::string_view unexpectedArgument;
    std::string_view needsFrequency;
    // The disc diameter, the height and the radius of the cone pattern and the feed gap.
    std::array<std::string_view, 4> dimensionNames;
};

const CommandLineTexts &commandLineTexts(Language language);

// The language an option value names ("it" or "en"), if it names one.
std::optional<Language> languageNamed(std::string_view value);

} // namespace lang
