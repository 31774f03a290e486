#include "simulationtexts.h"

#include <QCoreApplication>

namespace lang {

SimulationTexts simulationTexts(Wording wording)
{
    const auto text = [wording](const char *source) {
        return wording == Wording::Source ? QString::fromUtf8(source)
                                          : QCoreApplication::translate("Simulation", source);
    };
    return {
        .menuEntry = text(QT_TRANSLATE_NOOP("Simulation", "Working band (simulation)…")),
        //: %1: the lowest frequency in MHz
        .title = text(QT_TRANSLATE_NOOP("Simulation", "Simulated working band – %1 MHz")),
        //: %1: rods in the disc and in the cone each; %2: the cone's top rim diameter, %3 the feed
        //: gap and %4 the inner conductor's diameter, in millimetres.
        .assumptions = text(QT_TRANSLATE_NOOP(
            "Simulation", "NEC-2 model (nec2c) in free space of the antenna as the template builds "
                          "it: disc and cone of %1 rods each, the cone from the rim of its %2 mm "
                          "top hole, %3 mm below the disc, the cable's inner conductor (%4 mm) "
                          "across the gap; rod radii for the sheet's surface; 50 Ω line.")),
        .swrName = text(QT_TRANSLATE_NOOP("Simulation", "SWR")),
        .frequencyAxis = text(QT_TRANSLATE_NOOP("Simulation", "Frequency (MHz)")),
        .lowestMark = text(QT_TRANSLATE_NOOP("Simulation", "f low")),
        .edge = QStringLiteral("%1 ± %2"),
        //: %1 and %2: the edges in MHz; %3 and %4: the gain at the horizon there, dBi.
        .band = text(QT_TRANSLATE_NOOP("Simulation", "%1 – %2 MHz (horizon %3 and %4 dBi)")),
        .within = QStringLiteral("%1 ≤ %2: %3"),
        .noBand = text(QT_TRANSLATE_NOOP("Simulation", "no band")),
        //: %1: the figures, each "%1 at %2 MHz", separated by commas.
        .averageGain = text(QT_TRANSLATE_NOOP("Simulation", "Average gain: %1")),
        //: %1: the average gain, %2: the frequency in MHz
        .averageAt = text(QT_TRANSLATE_NOOP("Simulation", "%1 at %2 MHz")),
        //: %1 and %2: the range accepted
        .unbalanced =
            text(QT_TRANSLATE_NOOP("Simulation", " – outside %1–%2: the model is unreliable")),
        //: %1: the frequency in MHz above which the feed decides
        .feedDecides = text(QT_TRANSLATE_NOOP(
            "Simulation", "Above %1 MHz the result depends on how the cable is joined to the disc "
                          "and the cone more than on the antenna: halving the inner conductor's "
                          "diameter moves the SWR by 10 to 21 %, doubling it by 7 to 16 %.")),
        .horizonAxis = text(QT_TRANSLATE_NOOP("Simulation", "Gain at the horizon (dBi)")),
        .elevationAxis = text(QT_TRANSLATE_NOOP("Simulation", "Peak elevation (°)")),
        .patternTitle = text(QT_TRANSLATE_NOOP("Simulation", "Elevation pattern (dBi)")),
        .patternMultiple = QStringLiteral("%1 f"),
        //: %1: frequency (MHz); %2: resistance, %3: the reactance's sign, %4: its size (Ω); %5: the
        //: quantity and %6 its value; %7: the gain at the horizon (dBi), %8: the peak's elevation
        //: (°).
        .pointTip = text(QT_TRANSLATE_NOOP(
            "Simulation", "%1 MHz\nZ = %2 %3 j%4 Ω\n%5 %6\nHorizon %7 dBi, peak at %8°")),
        //: a QProgressBar format: %v done of %m
        .progress = text(QT_TRANSLATE_NOOP("Simulation", "Frequencies done: %v of %m")),
        .cancel = text(QT_TRANSLATE_NOOP("Simulation", "C&ancel")),
        .cancelled = text(QT_TRANSLATE_NOOP("Simulation", "Simulation cancelled.")),
        .runAgain = text(QT_TRANSLATE_NOOP("Simulation", "&Run again")),
        //: %1 the file's name
        .saved = text(QT_TRANSLATE_NOOP("Simulation", "Saved to “%1”.")),
        .exportCsv = text(QT_TRANSLATE_NOOP("Simulation", "Export &CSV…")),
        .exportNec = text(QT_TRANSLATE_NOOP("Simulation", "Export .&nec…")),
        .csvFilter = text(QT_TRANSLATE_NOOP("Simulation", "Comma-separated values (*.csv)")),
        .necFilter = text(QT_TRANSLATE_NOOP("Simulation", "NEC-2 model (*.nec)")),
        .missing = text(QT_TRANSLATE_NOOP(
            "Simulation", "The nec2c program, which runs the simulation, is missing: the nec2c "
                          "package installs it (apt install nec2c).")),
        .crashed = text(QT_TRANSLATE_NOOP("Simulation", "nec2c stopped abnormally at %1 MHz.")),
        .timedOut =
            text(QT_TRANSLATE_NOOP("Simulation", "nec2c did not finish within %2 s at %1 MHz.")),
        .unreadable =
            text(QT_TRANSLATE_NOOP("Simulation", "nec2c's answer at %1 MHz cannot be read.")),
        .wrongFrequency = text(QT_TRANSLATE_NOOP(
            "Simulation", "nec2c answered for another frequency when asked for %1 MHz.")),
        .noFolder = text(QT_TRANSLATE_NOOP(
            "Simulation", "Cannot write nec2c's files in the temporary folder %1.")),
        .notModelled =
            text(QT_TRANSLATE_NOOP("Simulation", "The dimensions are too small to model.")),
        //: %1: the diameter of the cone's top hole, %2: that of the cable's inner conductor, mm
        .holeNotModelled = text(QT_TRANSLATE_NOOP(
            "Simulation", "The template's cone hole of %1 mm leaves no cone to model: it must be "
                          "wider than the cable's inner conductor (%2 mm) and narrower than the "
                          "cone's base.")),
    };
}

} // namespace lang
