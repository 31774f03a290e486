#include "templatetexts.h"

#include <QCoreApplication>

namespace lang {

TemplateTexts templateTexts()
{
    return {
        .menuEntry = QCoreApplication::translate("Template", "Cutting template…"),
        //: The template window's title; %1 is the frequency.
        .windowTitle = QCoreApplication::translate("Template", "Cutting template – %1 MHz"),
        .paper = QCoreApplication::translate("Template", "&Paper size:"),
        .a4 = QStringLiteral("A4"),
        .letter = QStringLiteral("Letter"),
        .tabWidth = QCoreApplication::translate("Template", "&Tab width:"),
        .discHole = QCoreApplication::translate("Template", "&Disc hole:"),
        .coneHole = QCoreApplication::translate("Template", "&Cone's top rim:"),
        .kerf = QCoreApplication::translate("Template", "Cutter's &kerf:"),
        .savePdf = QCoreApplication::translate("Template", "Save PD&F…"),
        .saveSvg = QCoreApplication::translate("Template", "Save &SVG…"),
        .print = QCoreApplication::translate("Template", "P&rint…"),
        .pdfFiles = QCoreApplication::translate("Template", "PDF documents (*.pdf)"),
        .svgFiles = QCoreApplication::translate("Template", "SVG drawings (*.svg)"),
        //: one page of paper %1
        .onePage = QCoreApplication::translate("Template", "1 %1 page"),
        //: %1 pages of paper %2
        .pages = QCoreApplication::translate("Template", "%1 %2 pages"),
        //: More than a handful of pages: %1 is their number.
        .manyPages = QCoreApplication::translate(
            "Template", "The template takes %1 pages: it is easier to mark it straight on the "
                        "copper with a string and a nail."),
        .stringAndNail = QCoreApplication::translate(
            "Template", "Put the nail at the apex and draw the arc with the string taut at the "
                        "radius; the two edges' ends lie the chord apart."),
        //: %1 the number of pages, %2 the most that are written
        .tooManyPages = QCoreApplication::translate(
            "Template", "The template would take %1 pages, more than the %2 that can be printed: "
                        "save it as SVG or mark it with a string and a nail."),
        //: %1 the file
        .unknownFormat =
            QCoreApplication::translate("Template", "“%1” does not end in .pdf or .svg."),
        //: %1 the file's name
        .saved = QCoreApplication::translate("Template", "Saved to “%1”."),
        .stopped = QCoreApplication::translate("Template", "Saving cancelled: no file written."),
        .writing = QCoreApplication::translate("Template", "Writing the template's pages…"),
        //: A typed value outside a box's range: %1 the box's name, %2 and %3 the range's ends.
        .outOfRange = QCoreApplication::translate("Template",
                                                  "%1 goes from %2 to %3: set to the nearer end."),
        //: A design whose pieces cannot be cut: %1 the reason.
        .refused = QCoreApplication::translate("Template", "The pieces cannot be cut: %1"),
        //: The sheet's heading; %1 is the frequency.
        .heading = QCoreApplication::translate("Template", "Discone antenna – %1 MHz"),
        .sectorAngle = QCoreApplication::translate("Template", "Sector angle"),
        .coneBase = QCoreApplication::translate("Template", "Diameter of the cone's base"),
        .coneHeight = QCoreApplication::translate("Template", "Height of the cone"),
        .coneHalfAngle = QCoreApplication::translate("Template", "Half-angle of the cone"),
        .chord = QCoreApplication::translate("Template", "Chord between the edges' ends"),
        .arc = QCoreApplication::translate("Template", "Length of the arc"),
        //: %1 the width: by the rule, as chosen, and cut to half the radius.
        .tabByRule =
            QCoreApplication::translate("Template", "Tab %1 wide (R / 20, between 5 and 15 mm)"),
        .tabChosen = QCoreApplication::translate("Template", "Tab %1 wide"),
        .tabHalfRadius = QCoreApplication::translate(
            "Template", "Tab %1 wide (half the radius: any wider leaves no room for both bevels)"),
        //: %1 the diameter
        .discHoleMark = QCoreApplication::translate("Template", "Hole at the disc's centre: Ø %1"),
        //: %1 the rim's diameter, %2 the diameter cut on the flat piece
        .coneHoleMark = QCoreApplication::translate(
            "Template", "Rolled cone's top rim: Ø %1, cut on the flat piece as a Ø %2 hole"),
        //: %1 the offset, %2 the kerf
        .kerfMark =
            QCoreApplication::translate("Template", "Cut lines moved %1 outwards for a %2 kerf"),
        //: %1 the feed gap
        .feedGapMark = QCoreApplication::translate(
            "Template", "Feed gap: %1 from the disc's underside to the cone's top rim"),
        //: %1 the feed gap
        .assembly = QCoreApplication::translate(
            "Template", "Roll the cone and solder the tab inside, under the other edge; pass the "
                        "semi-rigid cable through the cone's top rim and solder the drilled disc "
                        "to its inner conductor with its underside %1 above the rim (detail)."),
        .detailDisc = QCoreApplication::translate("Template", "disc"),
        .detailCone = QCoreApplication::translate("Template", "cone"),
        .detailCable = QCoreApplication::translate("Template", "cable"),
        //: A reason the pieces cannot be cut, after "The pieces cannot be cut: ". %1 the hole,
        //: %2 the disc.
        .discHoleTooLarge = QCoreApplication::translate(
            "Template", "the disc's hole, Ø %1, is no smaller than the disc, Ø %2."),
        //: %1 the hole on the flat piece, %2 the sector's radius
        .coneHoleTooLarge = QCoreApplication::translate(
            "Template", "the apex hole, Ø %1 on the flat piece, leaves nothing of the cone of "
                        "radius %2 and its tab."),
        //: %1 the hole, %2 the kerf
        .discHoleUnderKerf = QCoreApplication::translate(
            "Template", "the disc's hole, Ø %1, is no wider than the kerf, %2."),
        //: %1 the hole on the flat piece, %2 the kerf
        .coneHoleUnderKerf = QCoreApplication::translate(
            "Template", "the apex hole, Ø %1 on the flat piece, is no wider than the kerf, %2."),
        .noFeedGap = QCoreApplication::translate("Template", "the feed gap rounds to nothing."),
        //: %1 the tab, %2 the sector's radius
        .tabTooWide = QCoreApplication::translate(
            "Template", "Beware: the tab, %1 wide, is more than a third of the cone's radius (%2): "
                        "little of it is straight to solder along."),
        //: %1 the tab, %2 the sector's radius
        .tabAllBevel = QCoreApplication::translate(
            "Template", "Beware: the tab, %1 wide, is half the cone's radius (%2): its two bevels "
                        "meet and none of it is straight to solder along."),
        //: %1 the feed gap, %2 the narrowest
        .narrowGap = QCoreApplication::translate(
            "Template", "Beware: the feed gap, %1, is under %2: too narrow to solder the disc "
                        "without touching the cone."),
        //: %1 the ring's width, %2 the hole, %3 the disc, %4 the narrowest ring
        .narrowDiscRing = QCoreApplication::translate(
            "Template", "Beware: the disc's hole, Ø %2, leaves a ring of %1 round it on the disc "
                        "of Ø %3, under %4: it tears when cut and holds no solder."),
        //: %1 the hole on the flat piece, %2 the sector's radius
        .wideApexHole = QCoreApplication::translate(
            "Template", "Beware: the apex hole, Ø %1 on the flat piece, takes more than half the "
                        "cone's radius (%2): the rolled cone is cut far below its tip, where the "
                        "feed should be."),
        .lines = QCoreApplication::translate("Template",
                                             "Solid line: cut. Dashed line: fold and solder."),
        //: %1 the diameter
        .discLabel = QCoreApplication::translate("Template", "Disc Ø %1"),
        //: %1 the radius, %2 the angle
        .sectorLabel = QCoreApplication::translate("Template", "Cone R %1, %2"),
        //: Printed on each page; "100 %" is a percentage, not an argument.
        .scaleCheck = QCoreApplication::translate(
            "Template", "Print at 100 %, not “fit to page”: this square measures 50 mm."),
        .inchLine = QCoreApplication::translate("Template", "2 inches = 50.8 mm"),
        //: %1 the label, %2 the page's number, %3 the number of pages
        .pageOf = QCoreApplication::translate("Template", "%1 – page %2 of %3"),
        .taping = QCoreApplication::translate(
            "Template", "Trim along the solid frame, lay it over the grey strip of the page next "
                        "to it with the targets matched, and tape."),
    };
}

} // namespace lang
