#include "unitspacing.h"

#include <QRegularExpression>

namespace lang {

QString keepUnitsWithNumbers(QString text)
{
    // The units the program writes after a number, each a whole word: "5 mm", not "5 metri"; and
    // the diameter sign before one: "Ø 7,05 mm".
    static const QRegularExpression space(
        QStringLiteral("(?<=\\d) (?=(?:mm|cm|m|MHz|dBi|\u03A9|s|%)(?!\\w))|(?<=\u00D8) (?=\\d)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return text.replace(space, QStringLiteral("\u00A0"));
}

} // namespace lang
