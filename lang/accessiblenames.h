#pragma once
// The names a screen reader gives the main window's controls, in either language: the frequency
// box, the flag, the link and the four results, which show only a number. They are put in place
// when the window is made and again by each language switch, after its twelve writes. The
// buttons need no row: a button is named by its caption, which the switch rewrites.

#include <array>
#include <string_view>

class QWidget;

namespace lang {

struct AccessibleName {
    std::string_view control; // the control's object name
    std::string_view italian;
    std::string_view english;
};

inline constexpr std::array kAccessibleNames = std::to_array<AccessibleName>({
    {"Text1", "Frequenza minima inferiore in MHz", "Lower frequency in MHz"},
    {"Image3", "Passa all'inglese", "Switch to Italian"},
    {"Label10", "Home page dell'autore", "The author's home page"},
    {"Label1", "Diametro del disco", "Disc diameter"},
    {"Label2", "Altezza dello sviluppo del cono", "Height of the cone pattern"},
    {"Label3", "Raggio dello sviluppo del cono", "Radius of the cone pattern"},
    {"Label4", "Distanza di alimentazione", "Feed gap"},
});

// Names the main window's controls in the language the window speaks now.
void nameControls(QWidget &mainWindow);

} // namespace lang
