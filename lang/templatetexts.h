#pragma once
// What the cutting template says, in the catalog installed: the template window's controls and
// messages, and the texts printed on the pages and in the SVG sheet. English is the source.

#include <QString>

namespace lang {

struct TemplateTexts {
    // The entry of the main window's context menu that opens the window.
    QString menuEntry;
    // The window. %1 in the title is the frequency.
    QString windowTitle;
    QString paper;
    QString a4;
    QString letter;
    QString tabWidth;
    QString discHole;
    QString coneHole;
    QString kerf;
    QString savePdf;
    QString saveSvg;
    QString print;
    QString pdfFiles;
    QString svgFiles;
    QString onePage; // one page of paper %1
    QString pages;   // %1 pages of paper %2
    // More than a handful of pages: %1 is their number.
    QString manyPages;
    QString stringAndNail;
    QString tooManyPages;  // %1 the number of pages, %2 the most that are written
    QString unknownFormat; // %1 the file
    QString saved;         // %1 the file's name
    QString stopped;       // a long write cancelled: nothing written
    QString writing;       // the progress of a long write
    // A typed value outside a box's range: %1 the box's name, %2 and %3 the range's ends.
    QString outOfRange;
    // A design whose pieces cannot be cut: %1 the reason.
    QString refused;

    // The sheet. %1 in the heading is the frequency.
    QString heading;
    QString sectorAngle;
    QString coneBase;
    QString coneHeight;
    QString coneHalfAngle;
    QString chord;
    QString arc;
    // %1 the width: by the rule, as chosen, and cut to half the radius.
    QString tabByRule;
    QString tabChosen;
    QString tabHalfRadius;
    QString discHoleMark; // %1 the diameter
    QString coneHoleMark; // %1 the rim's diameter, %2 the diameter cut on the flat piece
    QString kerfMark;     // %1 the offset, %2 the kerf
    QString feedGapMark;  // %1 the feed gap
    QString assembly;     // %1 the feed gap
    // The assembly detail's names: the disc, the cone and the cable.
    QString detailDisc;
    QString detailCone;
    QString detailCable;

    // What keeps a design from being built (calc::Flaw, in its order).
    QString discHoleTooLarge;  // %1 the hole, %2 the disc
    QString coneHoleTooLarge;  // %1 the hole on the flat piece, %2 the sector's radius
    QString discHoleUnderKerf; // %1 the hole, %2 the kerf
    QString coneHoleUnderKerf; // %1 the hole on the flat piece, %2 the kerf
    QString noFeedGap;
    QString tabTooWide;  // %1 the tab, %2 the sector's radius
    QString tabAllBevel; // the same, the tab at half the radius
    QString narrowGap;   // %1 the feed gap, %2 the narrowest
    // %1 the ring's width, %2 the hole, %3 the disc, %4 the narrowest ring
    QString narrowDiscRing;
    QString wideApexHole; // %1 the hole on the flat piece, %2 the sector's radius
    QString lines;
    QString discLabel;   // %1 the diameter
    QString sectorLabel; // %1 the radius, %2 the angle

    // Each page.
    QString scaleCheck;
    QString inchLine;
    QString pageOf; // %1 the label, %2 the page's number, %3 the number of pages
    QString taping;
};

// In the catalog installed now.
TemplateTexts templateTexts();

} // namespace lang
