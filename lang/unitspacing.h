#pragma once
// Texts shown where lines wrap keep each number on the line of its unit: "15 mm", never
// "15" at the end of one line and "mm" at the start of the next.

#include <QString>

namespace lang {

// The text with a no-break space between every number and the unit after it. Only for texts
// shown in a window or on the sheet: files and the command line keep plain spaces, which other
// programs read.
QString keepUnitsWithNumbers(QString text);

} // namespace lang
