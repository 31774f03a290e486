#pragma once
// The window's four fonts, and the fallback that keeps every caption whole in its fixed box
// where the named faces are missing.

#include <QFont>
#include <QStringList>

namespace fonts {

enum class Face {
    Window, // "MS Sans Serif" 8.25 pt: the window and every control without a font of its own
    Entry,  // "MS Sans Serif" 9.75 pt: the frequency box
    Result, // "MS Sans Serif" 8.25 pt bold: the four results
    Link,   // "Arial" 14.25 pt bold italic: the home page link
};

QFont font(Face face);

// The font narrowed, where needed, so that each caption fits width logical pixels on one line.
// Where the named face is missing, a wider substitute could otherwise cut a caption short.
QFont fitted(QFont font, const QStringList &captions, qreal width);

} // namespace fonts
