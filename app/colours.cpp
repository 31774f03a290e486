#include "colours.h"

#include <QApplication>
#include <QPalette>

namespace colours {

QColor Colour::toQColor() const
{
    if (!m_system)
        return QColor::fromRgb(m_rgb);
    switch (m_role) {
    case Role::ButtonFace:
        return QApplication::palette().color(QPalette::Active, QPalette::Button);
    case Role::WindowFrame:
    case Role::WindowText:
    case Role::MenuText:
    case Role::ButtonText:
        break;
    }
    return Qt::black;
}

} // namespace colours
