#include "fonts.h"

#include <QFontMetricsF>

#include <algorithm>

namespace fonts {
namespace {

// Faces with the metrics of the named ones, in order of preference, for systems without them.
void installSubstitutes()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                    QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Helvetica")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"),
                                                             QStringLiteral("Helvetica")});
        return true;
    }();
    Q_UNUSED(installed);
}

QFont make(const QString &family, qreal points, bool bold = false, bool italic = false)
{
    installSubstitutes();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool fits(const QFont &font, const QStringList &captions, qreal width)
{
    const QFontMetricsF metrics(font);
    return std::all_of(captions.cbegin(), captions.cend(), [&](const QString &caption) {
        return metrics.horizontalAdvance(caption) <= width;
    });
}

} // namespace

QFont font(Face face)
{
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    switch (face) {
    case Face::Window:
        break;
    case Face::Entry:
        return make(sansSerif, 9.75);
    case Face::Result:
        return make(sansSerif, 8.25, true);
    case Face::Link:
        return make(QStringLiteral("Arial"), 14.25, true, true);
    }
    return make(sansSerif, 8.25);
}

QFont fitted(QFont font, const QStringList &captions, qreal width)
{
    // Narrow a percent at a time, no further than a condensed face would be.
    constexpr int narrowest = QFont::Condensed;
    for (int stretch = QFont::Unstretched; stretch > narrowest && !fits(font, captions, width);
         --stretch)
        font.setStretch(stretch - 1);
    return font;
}

} // namespace fonts
