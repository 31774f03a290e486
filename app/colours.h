#pragma once
// Colours of the window and its drawing: fixed RGB values, or system colours named by their role
// and given the standard scheme's values. The button face alone is the platform's own grey.

#include <QColor>

namespace colours {

enum class Role { WindowFrame, WindowText, MenuText, ButtonFace, ButtonText };

class Colour final
{
public:
    static constexpr Colour system(Role role) { return Colour(role); }
    static constexpr Colour rgb(int red, int green, int blue)
    {
        return Colour(qRgb(red, green, blue));
    }

    QColor toQColor() const;

private:
    constexpr explicit Colour(Role role)
        : m_role(role)
        , m_system(true)
    {}
    constexpr explicit Colour(QRgb rgb)
        : m_rgb(rgb)
    {}

    QRgb m_rgb = 0;
    Role m_role = Role::WindowFrame;
    bool m_system = false;
};

inline constexpr Colour kWindowFrame = Colour::system(Role::WindowFrame);
inline constexpr Colour kWindowText = Colour::system(Role::WindowText);
inline constexpr Colour kMenuText = Colour::system(Role::MenuText);
inline constexpr Colour kButtonFace = Colour::system(Role::ButtonFace);
inline constexpr Colour kButtonText = Colour::system(Role::ButtonText);

inline constexpr Colour kBlack = Colour::rgb(0, 0, 0);
inline constexpr Colour kWhite = Colour::rgb(255, 255, 255);
inline constexpr Colour kLightGrey = Colour::rgb(224, 224, 224);
inline constexpr Colour kRed = Colour::rgb(255, 0, 0);
inline constexpr Colour kYellow = Colour::rgb(255, 255, 0);
inline constexpr Colour kCyan = Colour::rgb(0, 255, 255);

} // namespace colours
