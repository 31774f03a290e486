#pragma once
// The template is drawn in millimetres on every device, the preview's included; this is the
// one place where millimetres meet a device's own units.

#include <QFont>
#include <QPainter>

namespace cutting {

inline constexpr double kMillimetresPerInch = 25.4;

// Makes one painter unit a millimetre on a device with this many units to the inch.
inline void useMillimetres(QPainter &painter, double unitsPerInch)
{
    painter.scale(unitsPerInch / kMillimetresPerInch, unitsPerInch / kMillimetresPerInch);
}

// A font whose em is this many millimetres once the painter works in millimetres: point sizes
// are turned into units with the device's resolution before the painter's scale applies.
inline QFont fontOfSize(double millimetres, const QPaintDevice &device, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(millimetres * 72.0 / device.logicalDpiY());
    font.setBold(bold);
    return font;
}

} // namespace cutting
