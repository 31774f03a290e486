#pragma once
// The interface's two languages: the texts that the language switch writes into the main window,
// in the order it writes them, and the flag of each language. The window applies the writes to
// its own controls; this is only their data and the look-ups over it.

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace lang {

enum class Language { Italian, English };

// The controls of the main window that the texts of this folder go to, by their names in the
// window's table of controls, and the window itself.
enum class Target {
    Form1,
    Text1,
    Text3,
    Text4,
    Command1,
    Command2,
    Image3,
    Picture1,
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label7,
    Label8,
    Label9,
    Label10,
    Label12,
};

enum class Property {
    Caption, // the text of a label or button
    Flag,    // the picture of the flag: the other language's, which the next click brings
    ToolTip,
    Title, // the window title; the site's host name follows the text
};

struct TextWrite {
    Target target;
    Property property;
    std::string_view italian;
    std::string_view english;
};

inline constexpr std::string_view kCutHintItalian =
    "Ritagliare da un foglio di rame da basso-rilievo da acquistare in cartoleria";
inline constexpr std::string_view kCutHintEnglish =
    "Cut from a copper sheet for low-relief to acquire in stationery store";

// The writes of one switch, in the order they are made. The Italian column is also what the
// window shows at start, except for the title and Label12, which start with texts of their own.
inline constexpr std::array kSwitchWrites = std::to_array<TextWrite>({
    {Target::Command2, Property::Caption, "Foto", "Picture"},
    {Target::Image3, Property::Flag, "", ""},
    {Target::Label5, Property::Caption, "Frequenza minima inferiore :", "Lower frequency :"},
    {Target::Command1, Property::Caption, "Calcola", "Calculation"},
    {Target::Text4, Property::ToolTip, "Arrotolare e saldare la linguetta all'interno",
     "Bind and weld the little flag below the other edge"},
    {Target::Picture1, Property::ToolTip, kCutHintItalian, kCutHintEnglish},
    {Target::Text3, Property::ToolTip, kCutHintItalian, kCutHintEnglish},
    {Target::Label7, Property::Caption, "Semi-rigido", "Semi-rigid"},
    {Target::Label8, Property::Caption, "Saldare il disco forato", "Weld the drilled dish"},
    {Target::Label9, Property::Caption, "Saldare il cono forato al vertice",
     "Weld the cone drilled on the vertex"},
    {Target::Form1, Property::Title, "Calcolo antenna discone by Arvenzo  - ",
     "Discone antenna calculation by Arvenzo  - "},
    {Target::Label12, Property::Caption, "Discone all'opera su access point DWL-900AP+",
     "Discone installed on a DWL-900AP+ access point"},
});

// The Italian text that the switch writes into a control's property, which is also the text the
// control starts with; empty where the switch writes none.
constexpr std::string_view italian(Target target, Property property)
{
    for (const TextWrite &write : kSwitchWrites) {
        if (write.target == target && write.property == property)
            return write.italian;
    }
    return {};
}

// The text that a write puts in place for a language.
QString text(const TextWrite &write, Language language);

// Every caption that the switch can give a control, in either language.
QStringList captionsOf(Target target);

// The language that a window speaks whose photo button shows this caption.
Language languageShownBy(const QString &photoButtonCaption);

Language other(Language language);

// The resource path of a language's flag: a small icon of 16 colours with its transparency mask.
QString flagPath(Language language);

} // namespace lang
