#pragma once
// The window's pictures: the window icon and the hand pointer, stored with the program, and the
// two flags, stored with the languages; each a small icon of 16 colours with its transparency
// mask.

#include "language.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace pictures {

enum class Picture { None, FlagUnitedKingdom, FlagItaly };

// The resource path of a picture's icon file.
QString path(Picture picture);

// The image of the given size from an icon file; null if the file has none of that size.
QImage iconImage(const QString &path, int size);

// The 32 × 32 image of a picture, which an image control shows at its own size.
QPixmap pixmap(Picture picture);

// The 32 × 32 image of a language's flag.
QPixmap flag(lang::Language language);

QIcon windowIcon();

// The pointing hand, with its hot spot at the tip of the index finger.
QCursor handCursor();

} // namespace pictures
