#pragma once
// The calculation reads and writes numbers in the notation of the user's locale; this gives it
// that notation's symbols.

#include "numbertext.h"

#include <QLocale>

inline calc::NumberSymbols numberSymbols(const QLocale &locale)
{
    return {locale.decimalPoint().toStdString(), locale.negativeSign().toStdString(),
            locale.positiveSign().toStdString()};
}
