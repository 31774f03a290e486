#pragma once
// Where the windows save their files: the name first offered, made one way for every file, and
// the save dialog with the chosen format's suffix on whatever name is typed.

#include <QLatin1String>
#include <QString>

class QWidget;

namespace files {

// The name a design's file is first offered under: its frequency as typed, with neither
// exponent nor group separator, and the format's suffix, as discone-433.5MHz.pdf.
QString suggestedName(double frequency, QLatin1String suffix);

// Asks where to save a file of the format of this suffix; empty when the user gives up. Qt's
// dialog adds the suffix only to a name without a dot, so a name such as antenna-433.5MHz
// gets it here; and since the dialog asked about replacing the name as typed, a file under the
// name with the suffix is asked about again, in Qt's own words.
QString askSavePath(QWidget *parent, const QString &caption, const QString &suggested,
                    const QString &filter, QLatin1String suffix);

} // namespace files
