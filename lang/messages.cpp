#include "messages.h"

namespace lang {
namespace {

constexpr qsizetype kQuotedCharacters = 40;

// The first 40 characters of text, with an ellipsis where it goes on; a surrogate pair is never
// cut in two.
QString shortened(const QString &text)
{
    qsizetype end = 0;
    for (qsizetype characters = 0; end < text.size() && characters < kQuotedCharacters;
         ++characters)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return end < text.size() ? text.left(end) + QChar(0x2026) : text;
}

} // namespace

QString errorMessage(calc::Error error, const QString &text, Language language)
{
    const bool italian = language == Language::Italian;
    const QString prompt =
        italian ? QStringLiteral("Scrivere la frequenza minima in MHz, per esempio 2300.")
                : QStringLiteral("Type the lowest frequency in MHz, for example 2300.");
    switch (error) {
    case calc::Error::Empty:
        return prompt;
    case calc::Error::NotANumber:
        return italian ? QStringLiteral("\u00AB%1\u00BB non \u00E8 un numero. %2")
                             .arg(shortened(text), prompt)
                       : QStringLiteral("\u201C%1\u201D is not a number. %2")
                             .arg(shortened(text), prompt);
    case calc::Error::NotPositive:
        return italian ? QStringLiteral("La frequenza deve essere maggiore di zero.")
                       : QStringLiteral("The frequency must be greater than zero.");
    case calc::Error::OutOfRange:
        return italian ? QStringLiteral("La frequenza \u00E8 troppo bassa per il calcolo.")
                       : QStringLiteral("The frequency is too low to calculate.");
    case calc::Error::TooHigh:
        return italian ? QStringLiteral("La frequenza \u00E8 troppo alta per il calcolo.")
                       : QStringLiteral("The frequency is too high to calculate.");
    }
    return prompt;
}

} // namespace lang
