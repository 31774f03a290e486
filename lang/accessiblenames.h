#pragma once
// The names a screen reader gives the main window's controls, in either language: the frequency
// box, the flag, the link and the four results, which show only a number. The window puts them in
// place when it is made and again after each language switch. The buttons need no row: a button
// is named by its caption, which the switch rewrites.

#include "language.h"

#include <array>
#include <string_view>

namespace lang {

struct AccessibleName {
    Target target;
    std::string_view italian;
    std::string_view english;
};

inline constexpr std::array kAccessibleNames = std::to_array<AccessibleName>({
    {Target::Text1, "Frequenza minima inferiore in MHz", "Lower frequency in MHz"},
    {Target::Image3, "Passa all'inglese", "Switch to Italian"},
    {Target::Label10, "Home page dell'autore", "The author's home page"},
    {Target::Label1, "Diametro del disco", "Disc diameter"},
    {Target::Label2, "Altezza dello sviluppo del cono", "Height of the cone pattern"},
    {Target::Label3, "Raggio dello sviluppo del cono", "Radius of the cone pattern"},
    {Target::Label4, "Distanza di alimentazione", "Feed gap"},
});

QString accessibleName(const AccessibleName &row, Language language);

} // namespace lang
