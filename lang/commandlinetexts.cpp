#include "commandlinetexts.h"

#include <QCoreApplication>

namespace lang {

CommandLineTexts commandLineTexts()
{
    return {
        //: the first line of the help, after the program's name
        .usage = QCoreApplication::translate("CommandLine", "Usage: %1 [options]"),
        .description = QCoreApplication::translate(
            "CommandLine",
            "Calculates the dimensions of a discone antenna to cut from copper sheet.\nWithout "
            "options it opens the program's window, whose Tools button (or right-click menu) opens "
            "the cutting template and the working band of the design calculated."),
        .optionsHeading = QCoreApplication::translate("CommandLine", "Options:"),
        .helpOption = QCoreApplication::translate("CommandLine", "Shows this help and exits."),
        .versionOption = QCoreApplication::translate("CommandLine", "Shows the version and exits."),
        .frequencyOption = QCoreApplication::translate(
            "CommandLine", "Writes the dimensions for the given lowest frequency, in MHz, without "
                           "opening the window."),
        .frequencyValue = QStringLiteral("MHz"),
        .languageOption = QCoreApplication::translate(
            "CommandLine",
            "The language of the texts: it (Italian, as the window) or en (English)."),
        .languageValue = QStringLiteral("it|en"),
        .templateOption = QCoreApplication::translate(
            "CommandLine", "Writes the true-scale cutting template to a PDF or SVG file, without "
                           "opening the window."),
        .templateValue = QStringLiteral("file.pdf|file.svg"),
        .paperOption = QCoreApplication::translate(
            "CommandLine",
            "The paper of the PDF template: a4 or letter (by default the system locale's)."),
        .paperValue = QStringLiteral("a4|letter"),
        .sweepOption = QCoreApplication::translate(
            "CommandLine", "Simulates the antenna with nec2c, writes the SWR over frequency to a "
                           "CSV file and tells the bands with an SWR up to 2 and up to 3."),
        .sweepValue = QStringLiteral("file.csv"),
        .kerfOption = QCoreApplication::translate(
            "CommandLine", "The kerf of a laser or plasma cutter: the template's cut lines move "
                           "out by half of it (0 by default)."),
        .kerfValue = QStringLiteral("mm"),
        //: An error; %1 stands for the option concerned.
        .unknownOption = QCoreApplication::translate("CommandLine", "Unknown option: %1"),
        .missingValue = QCoreApplication::translate("CommandLine", "Missing value after %1."),
        .unknownLanguage =
            QCoreApplication::translate("CommandLine", "Unknown language “%1”: use it or en."),
        .unexpectedArgument = QCoreApplication::translate("CommandLine", "Unexpected argument: %1"),
        .unknownPaper =
            QCoreApplication::translate("CommandLine", "Unknown paper “%1”: use a4 or letter."),
        .templateFormat = QCoreApplication::translate(
            "CommandLine",
            "The template is written as PDF or SVG: the name “%1” must end in .pdf or .svg."),
        //: %2 is the option that %1 needs
        .needsOption =
            QCoreApplication::translate("CommandLine", "%1 only applies together with %2."),
        .emptyPath =
            QCoreApplication::translate("CommandLine", "%1 needs a file name, not an empty one."),
        .repeatedOption =
            QCoreApplication::translate("CommandLine", "%1 is given more than once: give it once."),
        //: A note, not an error: the option is left aside and the rest is done.
        .paperNotApplying = QCoreApplication::translate(
            "CommandLine", "%1 does not apply to an SVG template, which is one sheet without "
                           "pages: it is ignored."),
        //: %2 is the most
        .badKerf = QCoreApplication::translate(
            "CommandLine", "--kerf wants a width in millimetres from 0 to %2, not “%1”."),
        //: Said when the template has been written; %1 is the file.
        .templateWritten =
            QCoreApplication::translate("CommandLine", "Cutting template written to %1."),
        //: Said of a PDF: %2 is the paper, %3 the number of pages.
        .templatePageWritten = QCoreApplication::translate(
            "CommandLine", "Cutting template written to %1: %3 %2 page."),
        .templatePagesWritten = QCoreApplication::translate(
            "CommandLine", "Cutting template written to %1: %3 %2 pages."),
    };
}

} // namespace lang
