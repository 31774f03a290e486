#include "measurementtexts.h"

#include <QCoreApplication>

namespace lang {

MeasurementTexts measurementTexts()
{
    return {
        .cannotOpen =
            QCoreApplication::translate("Measurement", "The measurement file cannot be opened."),
        //: %2: the size in bytes
        .tooLarge = QCoreApplication::translate(
            "Measurement", "The file (%2 bytes) is too large to be a measurement."),
        .tooManyPoints = QCoreApplication::translate(
            "Measurement", "Line %1: the measurement goes beyond %2 points, more than are read."),
        .noData = QCoreApplication::translate(
            "Measurement", "The file holds nothing but comments: no measurement."),
        .missingOptionLine = QCoreApplication::translate(
            "Measurement", "Line %1: expected the option line, which starts with “#”; found “%2”."),
        .unknownOption = QCoreApplication::translate(
            "Measurement", "Line %1: unknown option “%2”; expected Hz, kHz, MHz, GHz, S, Z, Y, MA, "
                           "DB, RI, or R and a resistance."),
        .repeatedOption = QCoreApplication::translate(
            "Measurement", "Line %1: the option “%2” repeats one already given."),
        .badResistance = QCoreApplication::translate(
            "Measurement", "Line %1: expected a positive resistance in ohms after R; found “%2”."),
        .twoPortParameter = QCoreApplication::translate(
            "Measurement", "Line %1: %2 parameters describe a two-port; an antenna's measurement "
                           "is a one-port file (S, Z or Y parameters)."),
        .morePorts = QCoreApplication::translate(
            "Measurement", "Line %1: the file has %2 ports; only one-port files (.s1p) are read."),
        .tooManyNumbers = QCoreApplication::translate(
            "Measurement", "Line %1: %2 numbers where a one-port file has three (the frequency and "
                           "a pair of values); it may be a file of more ports."),
        .unsupportedVersion = QCoreApplication::translate(
            "Measurement",
            "Line %1: version “%2” is not read; expected version 1 (no [Version]) or 2.0."),
        .unknownKeyword =
            QCoreApplication::translate("Measurement", "Line %1: unknown keyword “%2”."),
        .misplacedKeyword = QCoreApplication::translate(
            "Measurement", "Line %1: “%2” is out of place in a one-port file."),
        .missingKeyword = QCoreApplication::translate(
            "Measurement", "Line %1: %2 is missing, which version 2.0 requires."),
        .badKeywordValue =
            QCoreApplication::translate("Measurement", "Line %1: invalid value “%2”."),
        .countMismatch = QCoreApplication::translate(
            "Measurement", "Line %1: [Number of Frequencies] declares %2 points, but the data "
                           "holds a different number."),
        .notANumber =
            QCoreApplication::translate("Measurement", "Line %1: expected a number; found “%2”."),
        .notFinite =
            QCoreApplication::translate("Measurement", "Line %1: “%2” is not a finite value."),
        .incompletePoint = QCoreApplication::translate(
            "Measurement", "Line %1: the frequency is not followed by both values of its pair."),
        .frequencyNotPositive = QCoreApplication::translate(
            "Measurement", "Line %1: the frequency %2 is not positive."),
        .notIncreasing = QCoreApplication::translate(
            "Measurement",
            "Line %1: the frequency %2 is not above the previous one; frequencies must increase."),
        //: %2: how many points there are
        .tooFewPoints = QCoreApplication::translate(
            "Measurement",
            "The measurement has only %2 points: too few to compare with the simulation."),
        .afterEnd = QCoreApplication::translate(
            "Measurement", "Line %1: “%2” after [End], where the file must end."),
        .noCable = QCoreApplication::translate("Measurement", "none"),
        //: %1: the frequency in MHz
        .clamped = QCoreApplication::translate(
            "Measurement", "At %1 MHz the cable's loss would take the antenna's reflection beyond "
                           "what is possible: the cable's loss figure is larger than the real one, "
                           "or the measurement is noisy."),
        //: %1: the frequency in MHz, %2: the cable
        .extrapolated = QCoreApplication::translate(
            "Measurement",
            "%1 MHz lies outside the published figures for %2: its loss is extrapolated."),
        //: %1: the length in metres, %2: the cable, %3: the frequency in MHz, %4: the SWR at the
        //: antenna, %5: the SWR at the analyser.
        .looksBetter = QCoreApplication::translate(
            "Measurement",
            "A lossy cable makes the SWR look better at the analyser than it is at the antenna: "
            "through %1 m of %2, at %3 MHz an SWR of %4 at the antenna reads %5 at the analyser."),
        .loadMeasurement = QCoreApplication::translate("Measurement", "&Load measurement…"),
        .touchstoneFilter = QCoreApplication::translate(
            "Measurement", "Touchstone one-port (*.s1p *.ts);;All files (*)"),
        .cableLabel = QCoreApplication::translate("Measurement", "Ca&ble:"),
        .lengthLabel = QCoreApplication::translate("Measurement", "Len&gth:"),
        .metres = QStringLiteral(" m"),
        .simulatedLegend = QCoreApplication::translate("Measurement", "Simulated"),
        .measuredLegend = QCoreApplication::translate("Measurement", "Measured, at the antenna"),
        //: %1: the file's name, %2: how many points lie in the sweep
        .measuredFile = QCoreApplication::translate(
            "Measurement", "Measurement: %1, %2 points within the simulated band."),
        //: %1: the file's reference resistance in ohms
        .referenceConverted =
            QCoreApplication::translate("Measurement", "Reference %1 Ω converted to 50 Ω."),
        //: %1: the limit, %2: the bands, or "no band".
        .measuredWithin = QCoreApplication::translate("Measurement", "Measured SWR ≤ %1: %2"),
        .measuredBand = QStringLiteral("%1 – %2 MHz"),
        //: %1: the shift in per cent, signed; %2: the measured edge, %3: the simulated one, in MHz.
        .lowEdgeShift = QCoreApplication::translate(
            "Measurement",
            "Low edge of SWR ≤ 2 shifted by %1 %: %2 MHz measured against %3 MHz simulated."),
        //: %1 and %2: the measured range, %3 and %4: the sweep's, in MHz.
        .noOverlap = QCoreApplication::translate(
            "Measurement", "The measurement (%1 – %2 MHz) covers none of the simulated frequencies "
                           "(%3 – %4 MHz): there is nothing to compare."),
        .fitButton = QCoreApplication::translate("Measurement", "&What to change?"),
        //: a QProgressBar format: %v done of %m
        .fitProgress = QCoreApplication::translate("Measurement",
                                                   "Runs of the model around the design: %v of %m"),
        .fitCancelled = QCoreApplication::translate("Measurement",
                                                    "The search for what to change was cancelled."),
        //: %1 and %2: the range the fit needs, in MHz
        .fitTooNarrow = QCoreApplication::translate(
            "Measurement", "The measurement covers too little of %1 – %2 MHz, where the model "
                           "looks for what to change."),
        //: %1: the fitted value, %2: the drawn one, %3: by how much to change it (millimetres).
        .gapRaise = QCoreApplication::translate("Measurement",
                                                "The measurement is best explained by a gap of %1 "
                                                "mm instead of %2 mm: raise the disc by %3 mm."),
        .gapLower = QCoreApplication::translate("Measurement",
                                                "The measurement is best explained by a gap of %1 "
                                                "mm instead of %2 mm: lower the disc by %3 mm."),
        .slantTrim = QCoreApplication::translate(
            "Measurement", "The measurement is best explained by a cone slant of %1 cm instead of "
                           "%2 cm: trim %3 mm off the cone's base."),
        .slantShort = QCoreApplication::translate(
            "Measurement", "The measurement is best explained by a cone slant of %1 cm instead of "
                           "%2 cm: it is %3 mm short; cut it again."),
        .discTrim = QCoreApplication::translate(
            "Measurement", "The measurement is best explained by a disc of %1 cm instead of %2 cm: "
                           "trim %3 mm off its diameter."),
        .discSmall = QCoreApplication::translate(
            "Measurement", "The measurement is best explained by a disc of %1 cm instead of %2 cm: "
                           "it is %3 mm small; cut it again."),
        .noChange = QCoreApplication::translate(
            "Measurement",
            "No single change of the gap, the cone or the disc explains the measurement."),
        .agrees = QCoreApplication::translate("Measurement",
                                              "The measurement agrees with the simulation as far "
                                              "as either can tell: nothing to change."),
        //: %1 and %2: the features' residual before and after, %3 and %4: the curves' RMS
        //: difference.
        .fitQuality = QCoreApplication::translate(
            "Measurement", "Features off by %1 before and %2 after (1 is as close as the "
                           "measurement can tell); SWR curves %3 apart before and %4 after (RMS)."),
        //: %1: the fitted gap, %2: the drawn one, in millimetres
        .fittedGap =
            QCoreApplication::translate("Measurement", "Fitted feed gap: %1 mm (drawn %2 mm)"),
        //: %1 to %9: the low edge, first minimum (per cent) and level (SWR) per millimetre of gap,
        //: per cent of slant and per cent of disc.
        .sensitivities = QCoreApplication::translate(
            "Measurement",
            "Sensitivities (low edge, first minimum, SWR level): per mm of gap %1 %, %2 %, %3; per "
            "% of cone slant %4 %, %5 %, %6; per % of disc %7 %, %8 %, %9."),
        .measuredOption = QCoreApplication::translate(
            "Measurement",
            "Compares the simulation with a one-port Touchstone measurement (with --sweep)."),
        .measuredValue = QStringLiteral("file.s1p"),
        //: %1: the cables' words
        .cableOption = QCoreApplication::translate(
            "Measurement", "The cable between the analyser and the antenna: %1."),
        .cableValue = QCoreApplication::translate("Measurement", "cable"),
        .cableLengthOption =
            QCoreApplication::translate("Measurement", "The cable's length in metres."),
        .cableLengthValue = QCoreApplication::translate("Measurement", "metres"),
        //: %1: the word given, %2: the cables' words
        .unknownCable =
            QCoreApplication::translate("Measurement", "Unknown cable “%1”; known cables: %2."),
        //: %1: the length given
        .badLength = QCoreApplication::translate(
            "Measurement", "Invalid cable length “%1”: expected metres, 0 or more."),
        .inFile = QStringLiteral("%1: %2"),
    };
}

QString tooFewInOverlap(int points)
{
    //: %n: the points within the sweep, %1 and %2: its range
    return QCoreApplication::translate(
        "Measurement",
        "Only %n measured points lie within the simulation (%1 – %2 MHz): too few to compare.",
        nullptr, points);
}

QString faultText(measurement::TouchstoneError error)
{
    const MeasurementTexts texts = measurementTexts();
    using measurement::TouchstoneError;
    switch (error) {
    case TouchstoneError::CannotOpen:
        return texts.cannotOpen;
    case TouchstoneError::TooLarge:
        return texts.tooLarge;
    case TouchstoneError::TooManyPoints:
        return texts.tooManyPoints;
    case TouchstoneError::NoData:
        return texts.noData;
    case TouchstoneError::MissingOptionLine:
        return texts.missingOptionLine;
    case TouchstoneError::UnknownOption:
        return texts.unknownOption;
    case TouchstoneError::RepeatedOption:
        return texts.repeatedOption;
    case TouchstoneError::BadResistance:
        return texts.badResistance;
    case TouchstoneError::TwoPortParameter:
        return texts.twoPortParameter;
    case TouchstoneError::MorePorts:
        return texts.morePorts;
    case TouchstoneError::TooManyNumbers:
        return texts.tooManyNumbers;
    case TouchstoneError::UnsupportedVersion:
        return texts.unsupportedVersion;
    case TouchstoneError::UnknownKeyword:
        return texts.unknownKeyword;
    case TouchstoneError::MisplacedKeyword:
        return texts.misplacedKeyword;
    case TouchstoneError::MissingKeyword:
        return texts.missingKeyword;
    case TouchstoneError::BadKeywordValue:
        return texts.badKeywordValue;
    case TouchstoneError::CountMismatch:
        return texts.countMismatch;
    case TouchstoneError::NotANumber:
        return texts.notANumber;
    case TouchstoneError::NotFinite:
        return texts.notFinite;
    case TouchstoneError::IncompletePoint:
        return texts.incompletePoint;
    case TouchstoneError::FrequencyNotPositive:
        return texts.frequencyNotPositive;
    case TouchstoneError::NotIncreasing:
        return texts.notIncreasing;
    case TouchstoneError::TooFewPoints:
        return texts.tooFewPoints;
    case TouchstoneError::AfterEnd:
        return texts.afterEnd;
    }
    return {};
}

} // namespace lang
