#pragma once
// The interface's two languages: the text set of each, which one is current, and the switch
// from one to the other. The switch writes into the main window's controls by their names, so
// it needs nothing of the window but the window itself.

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

class QWidget;

namespace lang {

enum class Language { Italian, English };

enum class Property {
    Caption, // the text of a label or button
    Picture, // the picture of an image, taken from the control named as the text
    ToolTip,
    Title, // the window title; the site's host name follows the text
};

struct TextWrite {
    std::string_view control; // the control's object name; empty for the window itself
    Property property;
    std::string_view italian;
    std::string_view english;
};

// The writes of one switch, in the order they are made.
inline constexpr std::array<TextWrite, 12> kSwitchWrites{{
    {"Command2", Property::Caption, "Foto", "Picture"},
    {"Image3", Property::Picture, "Image1", "Image2"},
    {"Label5", Property::Caption, "Frequenza minima inferiore :", "Lower frequency :"},
    {"Command1", Property::Caption, "Calcola", "Calculation"},
    {"Text4", Property::ToolTip, "Arrotolare e saldare la linguetta all'interno",
     "Bind and weld the little flag below the other edge"},
    {"Picture1", Property::ToolTip,
     "Ritagliare da un foglio di rame da basso-rilievo da acquistare in cartoleria",
     "Cut from a copper sheet for low-relief to acquire in stationery store"},
    {"Text3", Property::ToolTip,
     "Ritagliare da un foglio di rame da basso-rilievo da acquistare in cartoleria",
     "Cut from a copper sheet for low-relief to acquire in stationery store"},
    {"Label7", Property::Caption, "Semi-rigido", "Semi-rigid"},
    {"Label8", Property::Caption, "Saldare il disco forato", "Weld the drilled dish"},
    {"Label9", Property::Caption, "Saldare il cono forato al vertice",
     "Weld the cone drilled on the vertex"},
    {"", Property::Title, "Calcolo antenna discone by Arvenzo  - ",
     "Discone antenna calculation by Arvenzo  - "},
    {"Label12", Property::Caption, "Discone all'opera su access point DWL-900AP+",
     "Discone installed on a DWL-900AP+ access point"},
}};

// A label with this property set to true takes the width of its caption whenever the
// caption changes, and the height of one line.
inline constexpr char kAutoSizeProperty[] = "autoSize";

// The text that a write puts in place for a language (a picture write gives the name of the
// control that holds the picture).
QString text(const TextWrite &write, Language language);

// Every caption that a control can show in either language.
QStringList captionsOf(std::string_view control);

// The language the main window speaks now.
Language currentLanguage(const QWidget &mainWindow);

// Rewrites the main window's texts and flag in the other language, then names its controls for
// a screen reader in it.
void switchLanguage(QWidget &mainWindow);

} // namespace lang
